// The windowed platform where no real device is needed: a sound file that
// will not load is one warning naming it and the game plays on, audio opens
// beside the game and only when asked, and with no real display run()
// refuses at once instead of playing to nobody.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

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
    platform.playSound("click_snd");
    EXPECT_TRUE(warnings.empty()) << "a sound asked for before audio opens must not open it";
    platform.openSound();
    platform.waitForSound();
    ASSERT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings[0]);
    EXPECT_NE(warnings[0].find("sounds/no_such_door.wav"), std::string::npos) << warnings[0];
    EXPECT_TRUE(platform.soundAvailable());
    platform.playSound("door_open");
    platform.playSound("squeak");
    platform.playSound("squeak");
    platform.stopAllSounds();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("squeak"), std::string::npos);
}

// Audio opens beside the game: until the opening is taken over the device
// counts as having sound, what was asked for meanwhile stays silent, and an
// opening that finds no device tells the game once.
TEST(SdlPlatform, AudioOpensOnlyWhenAskedAndTellsTheGameOnceWhenThereIsNone) {
    struct Case {
        const char* what;
        const char* driver;
        bool audible;
    };
    const Case cases[] = {
        {"a device", "dummy", true},
        {"no device", "no_such_audio_driver", false},
    };
    Library lib;
    lib.root = LATCHKEY_DEFAULT_ASSETS;
    lib.sounds["door_open"] = {"door_open", "sounds/door_open.wav"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv audio("SDL_AUDIODRIVER", c.driver);
        std::vector<std::string> warnings;
        int told = 0;
        {
            SdlPlatform platform(lib, [&](const std::string& m) { warnings.push_back(m); });
            platform.setNoSoundListener([&] { ++told; });
            platform.playSound("door_open");
            EXPECT_TRUE(platform.soundAvailable());
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing opens audio before it is asked to";
            platform.openSound();
            platform.openSound();
            platform.waitForSound();
            EXPECT_EQ(platform.soundAvailable(), c.audible);
            EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, c.audible) << "no device: nothing of audio is kept running";
            EXPECT_EQ(told, c.audible ? 0 : 1);
            EXPECT_EQ(warnings.size(), c.audible ? 0u : 1u);
            if (c.audible) {
                EXPECT_EQ(Mix_Playing(-1), 0) << "the door asked for before audio opened must not play now";
                platform.playSound("door_open");
                EXPECT_EQ(Mix_Playing(-1), 1);
            }
            platform.waitForSound();
            platform.openSound();
            platform.waitForSound();
            EXPECT_EQ(told, c.audible ? 0 : 1) << "the game is told once";
        }
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio closes with the platform";
    }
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
