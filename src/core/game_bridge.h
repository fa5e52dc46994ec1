// GameBridge: the one seam through which the executables reach the game. The
// composition root implements it (makeGameBridge, src/app/assembly/game_bridge.cpp);
// the game executable and the scenario runner hold one for the whole process and
// never include the game's own headers. configure() and onStart() come before
// every Stage::start; the other calls may come at any time and answer with a
// message, never a crash, when the game cannot do what was asked.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/classes.h"
#include "runtime/loader.h"
#include "runtime/clip.h"
#include "runtime/stage.h"

namespace lk {

// Where a launch keeps the player's data and which ad extension it talks to.
struct LaunchSettings {
    enum class Ads { Unsupported, House, Scripted };
    std::filesystem::path dataDir;
    Ads ads = Ads::Unsupported;
    WarningSink warn;  // bad saves and the like; never null once configured
};

enum class AdKind { Interstitial, Rewarded };

// What the player's "back" key (Escape on the desktop) did.
enum class BackStep {
    Went,     // the game went back one screen
    Ignored,  // nothing to go back from just now (input locked, a press held, a screen change running)
    Quit,     // on the menu: there is no screen before it, so the game should close
};

class GameBridge {
public:
    virtual ~GameBridge() = default;

    // Every behaviour class of the game, with what it expects of its symbol
    // and its readable id, from the tables under `assetsDir`/tables. Returns
    // the bad rows of the tables, one line each; the game goes on without them.
    virtual std::vector<std::string> registerClasses(ClassRegistry& registry, const std::string& assetsDir) = 0;
    // Checks the whole library as the art validator does, plus what only the
    // game knows of its rooms and the rows of its tables against the art.
    // Call it after registerClasses and before any level file is read.
    virtual AssetReport validate(Library& library, const ClassRegistry& registry) = 0;
    // Settings for the next start; kept until changed.
    virtual void configure(const LaunchSettings& settings) = 0;
    // Called on a new stage just before Stage::start: the game forgets the
    // run before (a new launch, as on a device) and hands the stage the
    // launch's environment, built from the settings. The bridge must outlive
    // the stage (the launch talks to the bridge's ad extensions).
    virtual void onStart(Stage& stage) = 0;

    // ---- What scenario scripts read and set -----------------------------
    // Sends the game clip to a frame label as the level select would. Returns
    // "" or what went wrong.
    virtual std::string gotoLabel(Stage& stage, const std::string& label) = 0;
    virtual std::optional<Value> dataField(const std::string& name) = 0;
    virtual bool setDataField(const std::string& name, const Value& value) = 0;
    // The progress store on disk in the data folder: a preset is read by the
    // next start; a read shows what would survive a restart. Return "" or why not.
    virtual std::string storePreset(const std::string& key, const Value& value) = 0;
    virtual std::optional<Value> storeValue(const std::string& key) = 0;
    // Whether the clip the input lock acts on takes input; nullopt when no clip is under the lock.
    virtual std::optional<bool> inputOn() = 0;

    // ---- Keys -----------------------------------------------------------
    // The back key: in a room it taps the top bar's back button (so it does
    // exactly what that tap would, and nothing when the tap would not land);
    // on the level select and the "How to escape" card it returns to the menu.
    virtual BackStep goBack(Stage& stage) = 0;

    // ---- The scripted ad extension (LaunchSettings::Ads::Scripted) --------
    virtual void adsSupported(bool supported) = 0;
    virtual void adReady(AdKind kind) = 0;
    virtual void adFail(AdKind kind) = 0;     // the next load of that kind is refused
    virtual std::string adStartRewarded() = 0;  // "" or why no video could start
    // "interstitial.loads", "interstitial.shows", "rewarded.loads",
    // "rewarded.shows" (numbers) and "banner.visible" (true/false).
    virtual std::optional<Value> adValue(const std::string& name) = 0;
};

std::unique_ptr<GameBridge> makeGameBridge();

}  // namespace lk
