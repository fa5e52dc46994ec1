// The windowed platform where no real device is needed: a sound file that
// will not load is one warning naming it and the game plays on, and with no
// real display run() refuses at once instead of playing to nobody.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "scoped_env.h"
#include "platform/sdl_platform.h"

namespace lk {
namespace {

Library soundLibrary() {
    Library lib;
    lib.root = LATCHKEY_DEFAULT_ASSETS;
    lib.sounds["click_snd"] = {"click_snd", "sounds/click_snd.wav"};
    lib.sounds["door_open"] = {"door_open", "sounds/no_such_door.wav"};
    return lib;
}

TEST(SdlPlatform, ABadSoundFileIsOneWarningAndPlayGoesOn) {
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    const Library lib = soundLibrary();
    std::vector<std::string> warnings;
    SdlPlatform platform(lib, [&](const std::string& m) { warnings.push_back(m); });
    EXPECT_TRUE(warnings.empty()) << "audio opens only when the window shows its first frame or a sound plays";
    platform.playSound("click_snd");
    ASSERT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings[0]);
    EXPECT_NE(warnings[0].find("sounds/no_such_door.wav"), std::string::npos) << warnings[0];
    platform.playSound("door_open");
    platform.playSound("squeak");
    platform.playSound("squeak");
    platform.stopAllSounds();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("squeak"), std::string::npos);
}

TEST(SdlPlatform, WithoutARealDisplayRunRefusesAtOnce) {
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    EXPECT_FALSE(displayAvailable());
    const Library lib = soundLibrary();
    std::vector<std::string> warnings;
    SdlPlatform platform(lib, [&](const std::string& m) { warnings.push_back(m); });
    ClassRegistry classes;
    Stage stage(lib, classes, platform);
    stage.start();
    warnings.clear();
    EXPECT_EQ(platform.run(stage), 1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no display"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace lk
