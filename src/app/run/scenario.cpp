/*
 * Plays a script of text commands against a game running without a window, and hands back an empty
 * string on success or one message that says where and why it stopped. run() reads the script and
 * prepares the data folder, parse() checks the lines through the command table, and play() then
 * calls the handler the table gives for each line. Assets must be loaded before a stage can be
 * made, and commands marked as needing a stage are refused until `start` has made one. Handlers
 * share the stage, platform, bridge and launch settings held by the object, so a line's effect
 * lasts into later lines. Errors travel as strings, and play() puts the file and line number in
 * front of them, which is the form the `fails` check matches on.
 */
#include "app/run/scenario.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>

#include "app/run/clip_query.h"
#include "app/run/fresh_data.h"
#include "app/run/test_classes.h"
#include "core/data_folder.h"

namespace lk {

namespace fs = std::filesystem;

// ---- Checks: what each command's words may be, before any line runs ---------

namespace {

using Check = std::string (*)(const ScriptLine&);

std::string checkNumber(const Word& w, const char* what) {
    // The value is dereferenced on the next step, so the error test has to come first: an empty
    // valueError is what tells us parseValue has a result.
    if (std::string e = valueError(w); !e.empty()) return std::string(what) + ": " + e;
    if (!std::holds_alternative<double>(parseValue(w)->value))
        return std::string(what) + ": '" + w.text + "' is not a number";
    return {};
}

std::string checkSeed(const ScriptLine& l) {
    // Read as a whole number and not through parseValue, whose numbers are doubles: a double has
    // 53 bits of precision and would round large 64-bit seeds.
    if (parseWhole(l.words[1].text)) return {};
    return "seed takes a whole number from 0 to 18446744073709551615, not '" + l.words[1].text + "'";
}

std::string checkStore(const ScriptLine& l) {
    const std::string e = valueError(l.words[2]);
    return e.empty() ? e : "store " + l.words[1].text + ": " + e;
}

// X is checked first and Y only when X passed, so a line with two bad numbers reports X.
std::string checkXY(const Word& x, const Word& y) {
    std::string e = checkNumber(x, "X");
    return e.empty() ? checkNumber(y, "Y") : e;
}

std::string checkPoint(const ScriptLine& l) { return checkXY(l.words[1], l.words[2]); }

std::string checkWait(const ScriptLine& l) {
    WaitTime t;
    // The repeat count goes along here because the check sees the line once; cmdWait passes 1,
    // since play() calls it once per repetition.
    return parseWait(l.words[1].text, l.repeat, t);
}

std::string checkSpawn(const ScriptLine& l) {
    // Args leaves out the command word, so a[0] is SYMBOL. parse() has already checked the count
    // against the table's 5 to 8, which makes a[0] to a[4] valid to index.
    const Scenario::Args a(l.words.begin() + 1, l.words.end());
    const bool placed = a.size() == 8;
    // The table's range lets 6 and 7 arguments through, but those are a half-written `at X Y`.
    // Only 8 counts as placed, and anything else must be exactly 5, so both get the usage text.
    if (a[1].text != "in" || a[3].text != "as" || (placed && a[5].text != "at") || (!placed && a.size() != 5))
        return "usage: spawn SYMBOL in PATH as NAME [at X Y]";
    return placed ? checkXY(a[6], a[7]) : "";
}

std::string checkSet(const ScriptLine& l) {
    const std::string e = valueError(l.words[2]);
    return e.empty() ? e : "set " + l.words[1].text + ": " + e;
}

std::string checkPlay(const ScriptLine& l) {
    if (l.words.size() < 3) return {};
    const auto f = parseDecimal(l.words[2].text);
    // Rejects what no clip could accept, such as 0, -3 or 2.5. Whether the clip really has that
    // many frames is known only when the line runs, so cmdPlay tests the upper end again.
    if (!f || *f < 1 || *f > kMaxNumber || *f != std::floor(*f))
        return "play " + l.words[1].text + ": '" + l.words[2].text + "' is not a frame number";
    return {};
}

std::string checkExpect(const ScriptLine& l) {
    if (l.words[2].text != "==" && l.words[2].text != "!=")
        return "expect takes == or !=, not '" + l.words[2].text + "'";
    const std::string e = valueError(l.words[3]);
    return e.empty() ? e : "expect " + l.words[1].text + ": " + e;
}

std::string checkFails(const ScriptLine& l) {
    const Scenario::Args a(l.words.begin() + 1, l.words.end());
    const auto n = parseWhole(a[1].text);
    // TEXT must be quoted and not empty: an empty text is found in every message, so the line
    // would accept a stop for whatever reason. LINE counts from 1 and must fit an int.
    if (a[0].text != "at" || a[2].text != "with" || !a[3].quoted || a[3].text.empty() || !n || *n < 1 ||
        *n > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return "usage: fails at LINE with \"TEXT\"";
    return {};
}

// The desktop game's words (scenario_desktop.cpp).
std::string checkKey(const ScriptLine& l) {
    return l.words[1].text == "escape" ? "" : "key takes escape, not '" + l.words[1].text + "'";
}

std::string checkSound(const ScriptLine& l) {
    return l.words[1].text == "none" ? "" : "sound takes none, not '" + l.words[1].text + "'";
}

}  // namespace

// ---- Command table ----------------------------------------------------------

struct Scenario::Command {
    const char* name;
    // Counted without the command word, after a `repeat N` prefix has been taken off. Checks and
    // handlers index their arguments without testing the count, relying on parse() having enforced
    // this range.
    int minArgs, maxArgs;
    bool needsStage;  // refused before the first `start`
    std::string (Scenario::*run)(const Args&);
    const char* usage;
    // Null when the argument count is all that can be judged early. It gets the whole line, so its
    // words[1] is the handler's a[0].
    Check check;  // the words' kinds and ranges, before any line runs
};

// Returns null for an unknown name. parse() turns that into an error, which is why play() can use
// the result without testing it. The table is static, so the pointer stays valid after the call.
const Scenario::Command* Scenario::command(const std::string& name) {
    static const Command kCommands[] = {
        {"start", 0, 0, false, &Scenario::cmdStart, "start", nullptr},
        {"seed", 1, 1, false, &Scenario::cmdSeed, "seed N", checkSeed},
        {"store", 2, 2, false, &Scenario::cmdStore, "store KEY VALUE", checkStore},
        {"assets", 1, 1, false, &Scenario::cmdAssets, "assets DIR   (before start; relative to the script)", nullptr},
        {"goto", 1, 1, true, &Scenario::cmdGoto, "goto LABEL", nullptr},
        {"tap", 1, 1, true, &Scenario::cmdTap, "tap PATH", nullptr},
        {"press", 1, 1, true, &Scenario::cmdPress, "press PATH", nullptr},
        {"release", 1, 1, true, &Scenario::cmdRelease, "release PATH", nullptr},
        {"move", 1, 1, true, &Scenario::cmdMove, "move PATH", nullptr},
        {"tapxy", 2, 2, true, &Scenario::cmdTapXY, "tapxy X Y", checkPoint},
        {"pressxy", 2, 2, true, &Scenario::cmdPressXY, "pressxy X Y", checkPoint},
        {"releasexy", 2, 2, true, &Scenario::cmdReleaseXY, "releasexy X Y", checkPoint},
        {"movexy", 2, 2, true, &Scenario::cmdMoveXY, "movexy X Y", checkPoint},
        {"drag", 2, 2, true, &Scenario::cmdDrag, "drag PATH TO_PATH", nullptr},
        {"swipe", 1, 2, true, &Scenario::cmdSwipe, "swipe left|right [PATH]", nullptr},
        {"leave", 0, 0, true, &Scenario::cmdLeave, "leave", nullptr},
        {"wait", 1, 1, true, &Scenario::cmdWait, "wait 300ms | wait 2.5s | wait 10f", checkWait},
        {"deactivate", 0, 0, true, &Scenario::cmdDeactivate, "deactivate", nullptr},
        {"activate", 0, 0, true, &Scenario::cmdActivate, "activate", nullptr},
        {"ads", 1, 1, false, &Scenario::cmdAds, "ads supported|unsupported|house", nullptr},
        {"ad", 2, 2, false, &Scenario::cmdAd, "ad ready|fail interstitial|rewarded | ad start rewarded", nullptr},
        {"spawn", 5, 8, true, &Scenario::cmdSpawn, "spawn SYMBOL in PATH as NAME [at X Y]", checkSpawn},
        {"set", 2, 2, true, &Scenario::cmdSet, "set PATH.FIELD VALUE", checkSet},
        {"play", 1, 2, true, &Scenario::cmdPlay, "play PATH [N]", checkPlay},
        {"expect", 3, 3, false, &Scenario::cmdExpect, "expect LHS ==|!= VALUE", checkExpect},
        {"print", 1, 1, false, &Scenario::cmdPrint, "print LHS", nullptr},
        {"screenshot", 1, 1, true, &Scenario::cmdScreenshot, "screenshot FILE.png", nullptr},
        {"fails", 4, 4, false, &Scenario::cmdFails, "fails at LINE with \"TEXT\"", checkFails},
        {"key", 1, 1, true, &Scenario::cmdKey, "key escape", checkKey},
        {"sound", 1, 1, false, &Scenario::cmdSound, "sound none   (before start; after start: found late)", checkSound},
    };
    for (const auto& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

// ---- Lifecycle ----------------------------------------------------------------

Scenario::Scenario(const RunOptions& options, std::string file)
    : options_(options), file_(std::move(file)), seed_(options.seed), bridge_(makeGameBridge()) {
    // Kept so that a relative folder in an `assets` line is found from the script's place, not
    // from the directory the program was started in.
    scriptDir_ = fs::path(file_).parent_path();
    launch_.dataDir = options_.dataDir;
    // Ads answer to the script's `ad` lines unless an `ads house` line changes this setting and
    // configures the bridge again.
    launch_.ads = LaunchSettings::Ads::Scripted;
    launch_.warn = warnToStderr;
    bridge_->configure(launch_);
}

Scenario::~Scenario() = default;

std::string Scenario::run() {
    std::string source;
    // Failures from here down to the empty-script test return at once, before the `fails` line is
    // looked at, so a script that expects to fail cannot pass because its file or folder was
    // unusable.
    if (std::string e = readScript(file_, source); !e.empty()) return e;
    // The returned text is a notice for stderr, not a failure: the run carries on with what is
    // left in the source.
    if (const std::string cut = dropCutOffLine(source); !cut.empty())
        std::fprintf(stderr, "%s:%s\n", shownText(file_).c_str(), cut.c_str());

    // Clearing comes before the folder is created and before the kept level is read, so what
    // follows sees the emptied folder.
    if (options_.freshData) {
        // Another game may be playing there: its progress is not this run's to clear.
        if (DataFolderClaim::isShared(options_.dataDir))
            return shownText(file_) + ": --fresh-data does not clear a data folder shared with another game";
        if (std::string e = freshenDataFolder(options_.dataDir); !e.empty()) return shownText(file_) + ": " + e;
    }
    std::error_code ec;
    fs::create_directories(options_.dataDir, ec);
    if (ec)
        return shownText(file_) + ": cannot make the data folder " + shownText(options_.dataDir.string()) + ": " +
               ec.message();
    // The level the folder holds now is the least a preset may leave it at.
    keptLevel_.reset();
    // The floor is set only when progress is to be kept and the folder was not just cleared. With
    // no stored level, or one that is not a number, it stays unset and cmdStore accepts any level.
    if (options_.keepProgress && !options_.freshData)
        if (const auto v = bridge_->storeValue("game_level"); v && std::holds_alternative<double>(*v))
            keptLevel_ = std::get<double>(*v);

    std::vector<ScriptLine> lines;
    const std::string parseError = parse(source, lines);
    // An empty script would pass without testing anything.
    if (parseError.empty() && lines.empty())
        return shownText(file_) + ": holds no command; a script needs at least one (`start` to begin)";
    // A parse error starts with its line number, so adding the file name gives the same
    // "file:line: reason" shape that play() returns. The `fails` test below therefore covers both
    // kinds of stop.
    std::string failure = parseError.empty() ? play(lines) : file_ + ":" + parseError;
    line_ = nullptr;  // the lines go when run() returns

    // A script that must fail passes when it stops at its line, for its reason.
    // What is said is cut and escaped: a script's word or a file's name may
    // be megabytes long or hold a NUL.
    const auto said = [](const std::string& message) { return shownText(message, kMostSaid, true); };
    // parse() lets one `fails` line through at most, and each path in the loop body after the name
    // test returns, so that line decides the result wherever it stands in the script.
    for (const auto& line : lines) {
        if (line.words[0].text != "fails") continue;
        // The words are `fails at LINE with "TEXT"`, so LINE is word 2 and TEXT is word 4.
        // checkFails has made sure they exist.
        const std::string& at = line.words[2].text;
        const std::string& text = line.words[4].text;
        const std::string want = "stop at line " + at + " with \"" + text + "\"";
        if (failure.empty())
            return said(file_ + ":" + std::to_string(line.number) + ": expected the script to " + want +
                        ", but every line passed");
        if (failure.rfind(file_ + ":" + at + ":", 0) == 0 && failure.find(text) != std::string::npos) return {};
        return said(file_ + ":" + std::to_string(line.number) + ": expected the script to " + want +
                    ", got: " + failure);
    }
    return said(failure);
}

std::string Scenario::parse(const std::string& source, std::vector<ScriptLine>& lines) {
    // The split stops at a line it cannot read; the lines before it are
    // checked first, so the first bad line is the one reported.
    std::string splitError;
    // The split error is held back until the lines before it have passed their checks, and is
    // returned at the end if none of them was refused.
    lines = splitScript(source, splitError);
    bool fails = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        ScriptLine& line = lines[i];
        // Cuts the list at the bad line but keeps the earlier ones, so run() can still find a
        // `fails` line that came before it. The number is copied first because the resize destroys
        // that line; `line` must not be used afterwards.
        const auto refuse = [&lines, i](const std::string& why) {
            const std::string where = std::to_string(lines[i].number) + ": ";
            lines.resize(i);
            return where + why;
        };
        if (line.words[0].text == "repeat") {
            // Runs before the word count is tested, hence the guard for a bare `repeat`. The usage
            // test comes next, so words[1] exists by the time the count's message quotes it.
            const auto n = parseWhole(line.words.size() > 1 ? line.words[1].text : "");
            if (line.words.size() < 3) return refuse("usage: repeat N COMMAND...");
            if (!n || *n < 1 || *n > static_cast<uint64_t>(kMaxRepeat))
                return refuse("repeat takes a count from 1 to " + std::to_string(kMaxRepeat) + ", not '" +
                              line.words[1].text + "'");
            if (line.words[2].text == "repeat") return refuse("repeat cannot repeat a repeat: multiply the counts");
            line.repeat = static_cast<int>(*n);
            // `repeat 3 tap a` becomes `tap a` with repeat set to 3, so the lookup, the argument
            // count and the checks below treat it like a plain line.
            line.words.erase(line.words.begin(), line.words.begin() + 2);
        }
        const std::string& name = line.words[0].text;
        const Command* cmd = command(name);
        if (!cmd) return refuse("unknown command '" + name + "'");
        const int n = static_cast<int>(line.words.size()) - 1;
        if (n < cmd->minArgs || n > cmd->maxArgs) return refuse("usage: " + std::string(cmd->usage));
        if (cmd->check)
            if (std::string e = cmd->check(line); !e.empty()) return refuse(e);
        if (name == "fails") {
            if (fails) return refuse("a script stops at one line only: one `fails` line");
            fails = true;
        }
    }
    return splitError;
}

// Stops at the first line that fails. An early return leaves line_ set, and run() clears it before
// the lines are destroyed.
std::string Scenario::play(const std::vector<ScriptLine>& lines) {
    for (const auto& line : lines) {
        const std::string where = file_ + ":" + std::to_string(line.number) + ": ";
        const std::string& name = line.words.front().text;
        const Command* cmd = command(name);
        const Args args(line.words.begin() + 1, line.words.end());
        // The default assets load at the first line that is not `assets`, so a script that names
        // its own folder first does not load the default one. The handlers can count on app_ being
        // set.
        if (name != "assets" && !app_)
            if (std::string e = loadAssets(options_.assetsDir); !e.empty()) return where + e;
        if (cmd->needsStage && !stage_) return where + name + " needs the game started: `start` first";
        line_ = &line;
        // Called once per script line, before the first repetition, and an error from it stops the
        // script before the command runs.
        if (watcher_)
            if (std::string e = watcher_->beforeLine(*this, line); !e.empty()) return where + e;
        // A member rather than a local, so the count can be read elsewhere in the object while a
        // command runs. It starts at 1 to suit the message, as in "repeat 2 of 5".
        for (repetition_ = 1; repetition_ <= line.repeat; ++repetition_) {
            if (std::string e = (this->*cmd->run)(args); !e.empty()) {
                if (line.repeat > 1)
                    return where + "repeat " + std::to_string(repetition_) + " of " + std::to_string(line.repeat) +
                           ": " + e;
                return where + e;
            }
        }
        line_ = nullptr;
    }
    return {};
}

std::string Scenario::picture(Image& out) {
    // The stage alone needs testing: cmdStart makes it from a loaded platform, and loadAssets
    // refuses to replace the platform while a stage exists.
    if (!stage_) return "nothing is on the stage yet";
    DisplayList list;
    stage_->buildDisplayList(list);
    return platform_->composite(list, out);
}

// Gives an empty string when no assets are loaded or the library lists no font. The path is joined
// to the library's root only when it has one.
std::string Scenario::labelFont() const {
    if (!app_ || app_->library().fonts.empty()) return {};
    const Library& lib = app_->library();
    // The interface's bold face (its regular one when there is none).
    const std::string& file = lib.fonts[lib.fonts.size() > 1 ? 1 : 0];
    return lib.root.empty() ? file : lib.root + "/" + file;
}

// Reaching this line does nothing and the script goes on past it. The expectation is judged in
// run(), after the script has stopped or ended.
std::string Scenario::cmdFails(const Args&) { return {}; }

namespace {
// Scripts played in one run share what each assets folder loads to: they all
// read the same files, and what one reads on demand (a level file, the
// deferred libraries) is the same for the next. Loading a folder once per
// run keeps a run of many scripts from reading the whole library for each.
// A folder's faults are listed when it is first loaded.
std::shared_ptr<AppContext> sharedAssets(const std::string& dir, GameBridge& bridge) {
    static std::map<std::string, std::shared_ptr<AppContext>> loaded;
    // A reference into the map, so filling the slot stores the context for the next caller. The
    // key is the path's text, so two spellings of one folder would load twice. A context with
    // errors is kept too, and cmdStart tests for that at each start.
    std::shared_ptr<AppContext>& slot = loaded[dir];
    if (!slot) slot = std::make_shared<AppContext>(dir, bridge, registerTestClasses);
    return slot;
}
}  // namespace

std::string Scenario::loadAssets(const std::string& dir) {
    if (stage_) return "assets must come before start";
    platform_.reset();  // it holds on to the old library
    app_ = sharedAssets(dir, *bridge_);
    platform_ = std::make_unique<HeadlessPlatform>(app_->library(), warnToStderr);
    return {};
}

std::string Scenario::cmdAssets(const Args& a) {
    const fs::path dir = fs::path(a[0].text).is_absolute() ? fs::path(a[0].text) : scriptDir_ / a[0].text;
    if (!fs::is_directory(dir)) return "assets: no folder " + dir.string();
    // Normalised so that different spellings share one entry in sharedAssets: "scripts/../assets"
    // and "assets" both become "assets".
    return loadAssets(dir.lexically_normal().string());
}

std::string Scenario::cmdStart(const Args&) {
    if (!app_->ok())
        return "the assets in " + app_->assetsDir() + " have " + std::to_string(app_->errors().size()) +
               " error(s), listed above; the game cannot start";
    // A new start is a new launch: the old stage, its clips, timers and tweens go first.
    stage_.reset();
    // Set before the stage is made, so the stage meets the right sound state from its first frame.
    platform_->setSoundAvailable(soundAvailable_);
    stage_ = app_->makeStage(*platform_);
    // Seeded before onStart and start, so random numbers drawn from the stage in either come from
    // this seed. seed_ itself does not change, so a second `start` begins the same sequence again.
    stage_->random().seed(seed_);
    bridge_->onStart(*stage_);
    stage_->start();
    return {};
}

std::string Scenario::cmdSeed(const Args& a) {
    // Takes effect at the next `start`; a stage already running keeps the generator it has.
    seed_ = *parseWhole(a[0].text);  // checked by parse()
    return {};
}

std::string Scenario::cmdStore(const Args& a) {
    // checkStore has already tested this word. `store` needs no stage, so presets can be put in
    // place before `start`.
    const auto v = parseValue(a[1]);
    if (!v) return "store " + a[0].text + ": '" + a[1].text + "' is not a value (a number, true/false or \"text\")";
    // A folder the player named keeps its progress: a replay of a game
    // recorded from room 1 must not undo forty rooms.
    if (a[0].text == "game_level" && keptLevel_ && std::holds_alternative<double>(v->value) &&
        std::get<double>(v->value) < *keptLevel_)
        return "store game_level " + a[1].text + " would lower the progress kept in " +
               shownText(options_.dataDir.string()) + " (level " + formatReading({Value{*keptLevel_}}) +
               "); play it there with --fresh-data to start that folder again, or give another --data-dir";
    return bridge_->storePreset(a[0].text, v->value);
}

std::string Scenario::cmdGoto(const Args& a) { return bridge_->gotoLabel(*stage_, a[0].text); }

std::string Scenario::cmdAds(const Args& a) {
    // `house`: the game's own ad panels, as the desktop game plays by default;
    // a recording of a player's game asks for them so it plays the same.
    if (a[0].text == "house") {
        launch_.ads = LaunchSettings::Ads::House;
        bridge_->configure(launch_);
        return {};
    }
    if (a[0].text != "supported" && a[0].text != "unsupported") return "usage: ads supported|unsupported|house";
    // Goes back to scripted ads in case an `ads house` line came earlier, and configures the
    // bridge before telling it whether ads are supported.
    launch_.ads = LaunchSettings::Ads::Scripted;
    bridge_->configure(launch_);
    bridge_->adsSupported(a[0].text == "supported");
    return {};
}

std::string Scenario::cmdAd(const Args& a) {
    const std::string& what = a[0].text;
    const std::string& kind = a[1].text;
    if (what == "start") {
        if (kind != "rewarded") return "usage: ad start rewarded";
        return bridge_->adStartRewarded();
    }
    // `start` was dealt with above, so what remains must be one of two events for one of two
    // kinds. After this test, a kind that is not interstitial has to be rewarded.
    if ((what != "ready" && what != "fail") || (kind != "interstitial" && kind != "rewarded"))
        return "usage: ad ready|fail interstitial|rewarded | ad start rewarded";
    const AdKind k = kind == "interstitial" ? AdKind::Interstitial : AdKind::Rewarded;
    what == "ready" ? bridge_->adReady(k) : bridge_->adFail(k);
    return {};
}

// ---- Time ---------------------------------------------------------------------

void Scenario::advanceUs(int64_t us) {
    // Never more than a frame at once, so ticks, tweens and timers interleave
    // as they would on a device.
    const auto frameUs = static_cast<int64_t>(std::llround(1e6 / stage_->frameRate()));
    while (us > 0) {
        const int64_t step = std::min(us, frameUs);
        stage_->advance(step);
        us -= step;
    }
}

void Scenario::nextFrame() { stage_->advanceFrames(1); }

std::string Scenario::cmdWait(const Args& a) {
    WaitTime t;
    if (std::string e = parseWait(a[0].text, 1, t); !e.empty()) return e;
    if (!t.frames) advanceUs(t.amount);
    // Exactly one of the two branches acts: a time wait passes microseconds to advanceUs, while a
    // frame wait such as `10f` calls nextFrame ten times. The test of t.frames keeps this loop
    // idle for a time wait.
    for (int64_t i = 0; t.frames && i < t.amount; ++i) nextFrame();
    return {};
}

std::string Scenario::cmdActivate(const Args&) {
    stage_->activate();
    return {};
}

std::string Scenario::cmdDeactivate(const Args&) {
    stage_->deactivate();
    return {};
}

// ---- Values and clips ---------------------------------------------------------

std::string Scenario::cmdSpawn(const Args& a) {
    const bool placed = a.size() == 8;
    if (a[1].text != "in" || a[3].text != "as" || (placed && a[5].text != "at") || (!placed && a.size() != 5))
        return "usage: spawn SYMBOL in PATH as NAME [at X Y]";
    const std::string& symbol = a[0].text;
    if (!stage_->findSymbol(symbol)) return "the library has no symbol '" + symbol + "'";
    std::string error;
    Clip* parent = ClipQuery(stage_.get(), *bridge_, *platform_).findClip(a[2].text, error);
    if (!parent) return error;
    // Without `at`, the clip goes to the middle of the stage, converted into the parent's
    // coordinates because that is what setX and setY work in. An X Y from the script is used
    // unconverted, so it is already relative to the parent.
    Point at = parent->globalToLocal({stage_->width() / 2.0, stage_->height() / 2.0});
    if (placed) {
        const auto x = parseValue(a[6]), y = parseValue(a[7]);
        if (!x || !y || !std::holds_alternative<double>(x->value) || !std::holds_alternative<double>(y->value))
            return "spawn ... at X Y takes two numbers";
        at = {std::get<double>(x->value), std::get<double>(y->value)};
    }
    // The position is set before addChild because adding runs the clip's first-frame actions,
    // which would otherwise see it at its initial place.
    auto clip = stage_->create(symbol, a[4].text);
    clip->setX(at.x);
    clip->setY(at.y);
    parent->addChild(clip);  // its frame-1 actions run here
    return {};
}

std::string Scenario::cmdSet(const Args& a) {
    const auto v = parseValue(a[1]);
    if (!v)
        return "set " + a[0].text + ": '" + a[1].text + "' is not a value (a number, true/false, on/off or \"text\")";
    return ClipQuery(stage_.get(), *bridge_, *platform_).set(a[0].text, *v);
}

std::string Scenario::cmdPlay(const Args& a) {
    std::string error;
    Clip* c = ClipQuery(stage_.get(), *bridge_, *platform_).findClip(a[0].text, error);
    if (!c) return error;
    if (a.size() == 1) {
        c->play();
        return {};
    }
    const auto v = parseValue(a[1]);
    // A word that is not a number becomes 0, which the range test refuses along with the rest. For
    // a clip of 10 frames, 0, 11 and 2.5 all get the same message.
    const double f = v && std::holds_alternative<double>(v->value) ? std::get<double>(v->value) : 0;
    if (f < 1 || f > c->totalFrames() || f != std::floor(f))
        return "play " + a[0].text + ": '" + a[1].text + "' is not one of its frames 1.." +
               std::to_string(c->totalFrames());
    c->gotoAndPlay(static_cast<int>(f));
    return {};
}

namespace {

bool sameValue(const Value& got, const Value& want) {
    // Numbers match within 0.01, so a reading of 3.005 equals 3 and 3.02 does not. Both values
    // must be of the same kind, or std::get throws; cmdExpect compares the kinds before calling.
    if (std::holds_alternative<double>(got)) return std::abs(std::get<double>(got) - std::get<double>(want)) <= 0.01;
    return got == want;
}

}  // namespace

std::string Scenario::cmdExpect(const Args& a) {
    const std::string& lhs = a[0].text;
    const std::string& op = a[1].text;
    if (op != "==" && op != "!=") return "expect takes == or !=, not '" + op + "'";
    const auto want = parseValue(a[2]);
    if (!want)
        return "expect " + lhs + ": '" + a[2].text + "' is not a value (a number, true/false, on/off or \"text\")";
    const QueryResult got = ClipQuery(stage_.get(), *bridge_, *platform_).read(lhs);
    if (!got.reading) return got.error;
    const std::string expectation = "expected " + lhs + " " + op + " " + formatReading(*want);
    // A difference in kind fails for `!=` as well: if the reading is the number 3, `!= "3"` is
    // reported as a mistake in the script instead of passing.
    if (got.reading->value.index() != want->value.index())
        return expectation + ", got " + formatReading(*got.reading) + " (" + kindName(got.reading->value) + ", not " +
               kindName(want->value) + ")";
    // Passes when the comparison agrees with the operator: equal values with `==` give true ==
    // true, and different values with `!=` give false == false.
    if (sameValue(got.reading->value, want->value) == (op == "==")) return {};
    return expectation + ", got " + formatReading(*got.reading);
}

std::string Scenario::cmdPrint(const Args& a) {
    const QueryResult got = ClipQuery(stage_.get(), *bridge_, *platform_).read(a[0].text);
    if (!got.reading) return got.error;
    // Goes to stdout, apart from the warnings, which go to stderr.
    std::printf("%s = %s\n", a[0].text.c_str(), formatReading(*got.reading).c_str());
    return {};
}

std::string Scenario::composite(Image& out) {
    if (!stage_ || !platform_) return file_ + ": the game was not started";
    DisplayList list;
    stage_->buildDisplayList(list);
    return platform_->composite(list, out);
}

std::string Scenario::cmdScreenshot(const Args& a) {
    // The extension must be exactly ".png" in lower case. Subfolders are allowed and are created
    // below when they do not exist.
    const fs::path rel(a[0].text);
    // The file stays inside the output folder whatever the script says.
    if (rel.is_absolute() || rel.extension() != ".png" || rel.filename().empty())
        return "screenshot takes a FILE.png below the output folder, not '" + a[0].text + "'";
    // A `..` is refused wherever it stands, even in "a/../b.png", which would end up inside the
    // folder. That way the path need not be resolved to judge it.
    for (const auto& part : rel)
        if (part == "..") return "screenshot: '" + a[0].text + "' would leave the output folder";
    const fs::path file = options_.outDir / rel;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) return "screenshot: cannot make " + file.parent_path().string() + ": " + ec.message();
    return platform_->screenshot(*stage_, file.string());
}

}  // namespace lk
