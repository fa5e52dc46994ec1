// The game tells the back end when a scene ends, so the textures of a room
// left can go: entering a room, the level select or the menu starts a new
// scene; play inside a room does not.
#include <gtest/gtest.h>

#include "../ads/launch.h"

namespace lk {
namespace {

TEST(Scenes, EachRoomAndScreenEnteredIsANewSceneAndPlayInsideOneIsNot) {
    testing::Launch game(LaunchSettings::Ads::Unsupported);
    auto scene = [&] {
        DisplayList list;
        game.stage().buildDisplayList(list);
        return list.scene;
    };
    uint64_t last = scene();
    for (const char* label : {"inst", "s1", "s2", "inst", "menu"}) {
        game.go(label);
        EXPECT_NE(scene(), last) << "entering " << label;
        last = scene();
        game.wait(500);
        EXPECT_EQ(scene(), last) << "half a second in " << label;
    }
}

}  // namespace
}  // namespace lk
