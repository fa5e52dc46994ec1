// The window's icon drawn from the shipped art: the brass key on its tile,
// filling the square, with the tile's rounded corners left clear.
#include <gtest/gtest.h>

#include "app/shared/app_context.h"
#include "core/game_bridge.h"
#include "platform/window_icon.h"

namespace lk {
namespace {

TEST(WindowIcon, TheKeyTileFillsTheSquareWithClearCorners) {
    auto bridge = makeGameBridge();
    AppContext app(LATCHKEY_DEFAULT_ASSETS, *bridge);
    ASSERT_TRUE(app.ok());
    const Image icon = renderIcon(app.library(), "app_icon", 64);
    ASSERT_EQ(icon.width, 64);
    ASSERT_EQ(icon.height, 64);
    for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
        EXPECT_EQ(alphaOf(icon.at(x, y)), 0) << x << "," << y;
    // The tile's edges and middle are solid.
    for (auto [x, y] : {std::pair{32, 1}, {1, 32}, {32, 62}, {62, 32}, {32, 32}})
        EXPECT_EQ(alphaOf(icon.at(x, y)), 255) << x << "," << y;
    // The key's brass is there: a warm pixel, red well above blue.
    bool brass = false;
    for (uint32_t px : icon.pixels) brass = brass || (alphaOf(px) == 255 && redOf(px) > 180 && blueOf(px) < 120);
    EXPECT_TRUE(brass);
}

TEST(WindowIcon, NoSuchSymbolIsNoIcon) {
    Library lib;
    EXPECT_TRUE(renderIcon(lib, "app_icon", 64).empty());
}

}  // namespace
}  // namespace lk
