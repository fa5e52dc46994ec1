// Scenario: plays one scenario script headless, line by line, as a player
// and a device would: pointer input at points computed from clip bounds, a
// virtual clock stepped a frame at a time, the application sent to the back
// and the front, and checks of what the game shows. The script stops at its
// first failure; run() then returns "FILE:LINE: what went wrong". Every line
// is read and checked (command, arguments, the range of every number) before
// the first one runs, by parse(), which needs no game and takes any text.
// Sections (scenario.cpp): command table - checks - lifecycle - time - values
// and clips; pointer commands are in scenario_input.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/run/script.h"
#include "app/shared/app_context.h"
#include "core/game_bridge.h"
#include "platform/headless_platform.h"
#include "platform/image.h"
#include "runtime/stage.h"

namespace lk {

struct RunOptions {
    std::string assetsDir;            // already resolved (flag, environment or default)
    std::filesystem::path dataDir;    // the player's data folder for the game
    std::filesystem::path outDir;     // screenshots are written below it
    bool freshData = false;           // clear the game's files from dataDir before the script
    // dataDir is the player's (named with --data-dir), not the runner's
    // own: a `store game_level` lower than the level it holds is refused.
    bool keepProgress = false;
    uint64_t seed = Random::kDefaultSeed;
};

// A touch of the player's hand that one line made, in stage points.
struct Touch {
    enum class Kind { Tap, Press, Move, Release, Drag, Swipe };
    Kind kind = Kind::Tap;
    Point from, to;  // the same point but for a drag and a swipe
};

class Scenario;

// Watches a scenario play (the walkthrough pages do). Called on the thread
// that runs the script, between and inside its lines.
class ScenarioWatcher {
public:
    virtual ~ScenarioWatcher() = default;
    // Once for each line, before its first run; a message stops the script.
    virtual std::string beforeLine(Scenario&, const ScriptLine&) { return {}; }
    virtual void touched(const ScriptLine&, int /*repetition*/, const Touch&) {}
};

class Scenario {
public:
    Scenario(const RunOptions& options, std::string file);
    ~Scenario();

    // Plays the whole script. Returns "" when every line passed, or when
    // the script says where it must stop (`fails at LINE with "TEXT"`) and
    // it stopped there.
    std::string run();
    // The stage as it stands now, composited at 1x (after run(); "" or why not).
    std::string composite(Image& out);

    // Reads and checks a whole script without playing it. Returns "" or
    // "LINE: why" at the first bad line; `lines` holds the lines up to it.
    static std::string parse(const std::string& source, std::vector<ScriptLine>& lines);

    void watch(ScenarioWatcher* watcher) { watcher_ = watcher; }
    // The stage as it shows now, at 1x; "" or why not.
    std::string picture(Image& out);
    // The library's bold font file (for labels drawn over pictures); "" if none.
    std::string labelFont() const;

    using Args = std::vector<Word>;

private:
    struct Command;
    static const Command* command(const std::string& name);

    // Lifecycle and state (scenario.cpp).
    std::string loadAssets(const std::string& dir);
    std::string cmdStart(const Args&);
    std::string cmdSeed(const Args&);
    std::string cmdStore(const Args&);
    std::string cmdGoto(const Args&);
    std::string cmdAssets(const Args&);
    std::string cmdWait(const Args&);
    std::string cmdActivate(const Args&);
    std::string cmdDeactivate(const Args&);
    std::string cmdAds(const Args&);
    std::string cmdAd(const Args&);
    std::string cmdSpawn(const Args&);
    std::string cmdSet(const Args&);
    std::string cmdPlay(const Args&);
    std::string cmdExpect(const Args&);
    std::string cmdPrint(const Args&);
    std::string cmdScreenshot(const Args&);
    std::string cmdFails(const Args&);
    std::string cmdKey(const Args&);    // scenario_desktop.cpp
    std::string cmdSound(const Args&);  // scenario_desktop.cpp
    std::string play(const std::vector<ScriptLine>& lines);

    // Pointer input (scenario_input.cpp).
    std::string cmdTap(const Args&);
    std::string cmdPress(const Args&);
    std::string cmdRelease(const Args&);
    std::string cmdMove(const Args&);
    std::string cmdTapXY(const Args&);
    std::string cmdPressXY(const Args&);
    std::string cmdReleaseXY(const Args&);
    std::string cmdMoveXY(const Args&);
    std::string cmdDrag(const Args&);
    std::string cmdSwipe(const Args&);
    std::string cmdLeave(const Args&);
    // The stage point at the centre of PATH's bounds; `touchable` also
    // refuses a clip a player could not touch (hidden, or of no size).
    std::string centreOf(const std::string& path, bool touchable, Point& out);
    std::string pointXY(const Args& args, Point& out);
    std::string touchOnce(const char* command, Touch::Kind kind, const Args& args, bool stagePoint);
    void stroke(Touch::Kind kind, Point from, Point to, int steps);
    void touched(Touch::Kind kind, Point from, Point to);

    void advanceUs(int64_t us);  // in steps of at most one frame
    void nextFrame();            // one frame tick of the clock

    RunOptions options_;
    std::string file_;
    std::filesystem::path scriptDir_;
    uint64_t seed_;
    LaunchSettings launch_;  // what the game is configured with for the next start
    bool soundAvailable_ = true;  // false after `sound none`
    // Declared in this order so a stage goes before the library and the game it uses.
    std::unique_ptr<GameBridge> bridge_;
    std::shared_ptr<AppContext> app_;  // shared by the scripts of a run that load the same folder
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Stage> stage_;
    ScenarioWatcher* watcher_ = nullptr;
    const ScriptLine* line_ = nullptr;  // the line running, and its run of `repeat`
    int repetition_ = 0;
    std::optional<double> keptLevel_;  // the data folder's level as the script began, when kept
};

}  // namespace lk
