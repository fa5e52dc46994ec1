// The monkey's loop. Per screen: a fresh launch with every room open, the
// game sent to the screen as the level select would, then random actions.
// Time only moves a frame at a time, and after every frame the two liveness
// rules are checked: input may be off (a lock during an animation, a board
// zooming, a door opening) but never for long unless the game is paused,
// and a room the player enters must give input back soon after.
#include "app/run/monkey.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <random>

#include <unistd.h>

#include "app/run/test_classes.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

constexpr int64_t kInputOffLimitUs = 10'000'000;  // input off longer than this, unpaused, is a hang
constexpr int64_t kEntryUnlockUs = 3'000'000;     // a room entered gives input back within this
constexpr size_t kReplayLines = 5000;             // actions kept to replay a finding

// What a crash report can say: written by the signal handler with write(2).
char gWhere[256] = "monkey: before the first screen\n";

void onCrash(int sig) {
    const char* what = sig == SIGSEGV   ? "monkey: crashed (SIGSEGV) "
                       : sig == SIGABRT ? "monkey: crashed (SIGABRT) "
                                        : "monkey: crashed ";
    [[maybe_unused]] ssize_t n = ::write(2, what, std::strlen(what));
    n = ::write(2, gWhere, std::strlen(gWhere));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

bool isRoom(const std::string& label) {
    return label.size() > 1 && label[0] == 's' && label.find_first_not_of("0123456789", 1) == std::string::npos;
}

class Monkey {
public:
    Monkey(const RunOptions& options, uint64_t seed) : options_(options), seed_(seed), random_(seed) {}

    // Plays one screen; returns "" or the finding.
    std::string screen(const std::string& label, int actions);
    const std::vector<std::string>& screens();
    uint64_t actionsDone() const { return done_; }
    uint64_t screenChanges() const { return changes_; }  // moves from one screen or room to another
    std::string replay() const;

private:
    std::string launch(const std::string& label);
    std::string act();
    std::string frame();  // one frame of game time, then the checks
    std::string waitMs(int ms);
    Point somewhere();
    Point onSomething();
    void log(std::string line) {
        if (log_.size() == kReplayLines) {
            log_.pop_front();
            cut_ = true;
        }
        log_.push_back(std::move(line));
    }
    bool paused() {
        Clip* pause = stage_->root().child("pauseMclip");
        return pause && pause->frame() != 1;
    }

    const RunOptions& options_;
    uint64_t seed_;
    std::mt19937_64 random_;
    std::unique_ptr<GameBridge> bridge_;
    std::unique_ptr<AppContext> app_;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Stage> stage_;
    std::vector<std::string> screens_;
    std::deque<std::string> log_;
    bool cut_ = false;  // the log lost its first lines
    bool preset_ = false;
    std::string label_;
    uint64_t done_ = 0, changes_ = 0;
    int64_t offSinceUs_ = -1;   // when input went off (unpaused), -1 while on
    int64_t entryByUs_ = -1;    // a room was entered: input must be on by then
};

const std::vector<std::string>& Monkey::screens() {
    if (screens_.empty()) {
        if (!app_) {
            bridge_ = makeGameBridge();
            app_ = std::make_unique<AppContext>(options_.assetsDir, *bridge_, registerTestClasses);
        }
        const Symbol* root = app_->library().find(app_->library().document.rootSymbol);
        const Symbol* game = nullptr;
        if (root)
            for (const auto& layer : root->layers)
                for (const auto& k : layer.keyframes)
                    for (const auto& e : k.elements)
                        if (e.name == "gameMc") game = app_->library().find(e.symbol);
        if (game)
            for (const auto& l : game->labels) screens_.push_back(l.label);
    }
    return screens_;
}

std::string Monkey::launch(const std::string& label) {
    if (!app_->ok()) return "the assets have " + std::to_string(app_->errors().size()) + " error(s)";
    LaunchSettings settings;
    settings.dataDir = options_.dataDir;
    settings.ads = LaunchSettings::Ads::Scripted;
    settings.warn = [](const std::string&) {};  // the monkey's own damage is not news
    bridge_->configure(settings);
    const bool ads = random_() % 2 == 0;
    bridge_->adsSupported(ads);
    // Every room open: the store is set once per run (a write costs two
    // fsyncs), and nothing the game does lowers the level again.
    if (!preset_) {
        std::error_code ec;
        fs::remove_all(options_.dataDir, ec);
        fs::create_directories(options_.dataDir, ec);
        if (std::string e = bridge_->storePreset("game_level", 101.0); !e.empty()) return e;
        preset_ = true;
    }
    stage_.reset();
    platform_ = std::make_unique<HeadlessPlatform>(app_->library(), [](const std::string&) {});
    stage_ = app_->makeStage(*platform_);
    const uint64_t shuffles = random_() % 1000000000;  // small enough for a script's `seed N`
    stage_->random().seed(shuffles);
    bridge_->onStart(*stage_);
    stage_->start();
    log_.clear();
    cut_ = false;
    log_.push_back(ads ? "ads supported" : "ads unsupported");
    log_.push_back("store game_level 101");
    log_.push_back("seed " + std::to_string(shuffles));
    log_.push_back("start");
    offSinceUs_ = entryByUs_ = -1;
    label_.clear();
    if (label != "menu" && !label.empty()) {
        if (std::string e = bridge_->gotoLabel(*stage_, label); !e.empty()) return e;
        log("goto " + label);
    }
    return frame();
}

std::string Monkey::frame() {
    stage_->advanceFrames(1);
    const int64_t now = stage_->nowUs();
    Clip* game = stage_->root().child("gameMc");
    const std::string label = game ? game->label() : std::string();
    if (label != label_) {
        if (isRoom(label)) entryByUs_ = now + kEntryUnlockUs;
        label_ = label;
        ++changes_;
    }
    const auto on = bridge_->inputOn();
    const bool inputOn = !on || *on;
    const bool pausedNow = paused();
    if (inputOn || pausedNow) {
        offSinceUs_ = -1;
        if (inputOn) entryByUs_ = -1;
    } else if (offSinceUs_ < 0) {
        offSinceUs_ = now;
    } else if (now - offSinceUs_ > kInputOffLimitUs) {
        return "input has been off for more than 10 s on " + label + " and the game is not paused";
    }
    if (entryByUs_ >= 0 && now > entryByUs_ && !pausedNow)
        return "entering " + label + " did not turn input on within 3 s";
    return {};
}

std::string Monkey::waitMs(int ms) {
    const int64_t until = stage_->nowUs() + int64_t(ms) * 1000;
    while (stage_->nowUs() < until)
        if (std::string e = frame(); !e.empty()) return e;
    return {};
}

Point Monkey::somewhere() {
    std::uniform_real_distribution<double> x(0, stage_->width()), y(0, stage_->height());
    return {std::round(x(random_)), std::round(y(random_))};
}

// The centre of a random clip that is shown: most taps a player makes are on
// something, and a point anywhere seldom finds a dial.
Point Monkey::onSomething() {
    std::vector<Clip*> shown;
    std::vector<Clip*> todo{&stage_->root()};
    while (!todo.empty()) {
        Clip* c = todo.back();
        todo.pop_back();
        if (!c->visible()) continue;
        if (c != &stage_->root()) shown.push_back(c);
        for (const auto& child : c->children()) todo.push_back(child.get());
    }
    for (int tries = 0; tries < 8 && !shown.empty(); ++tries) {
        const Rect b = shown[random_() % shown.size()]->stageBounds();
        if (b.empty()) continue;
        const Point p = b.centre();
        if (p.x >= 0 && p.y >= 0 && p.x <= stage_->width() && p.y <= stage_->height())
            return {std::round(p.x), std::round(p.y)};
    }
    return somewhere();
}

std::string Monkey::act() {
    ++done_;
    const auto xy = [](Point p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); };
    const unsigned roll = random_() % 100;
    if (roll < 55) {  // a tap, mostly on something shown
        const Point p = roll < 40 ? onSomething() : somewhere();
        log("tapxy " + xy(p));
        stage_->pointerDown(p);
        stage_->pointerUp(p);
        return frame();
    }
    if (roll < 70) {  // a drag, a frame per step
        const Point from = onSomething(), to = roll < 65 ? onSomething() : somewhere();
        log("pressxy " + xy(from));
        stage_->pointerDown(from);
        for (int i = 1; i <= 6; ++i) {
            const Point p{from.x + (to.x - from.x) * i / 6, from.y + (to.y - from.y) * i / 6};
            log("movexy " + xy(p));
            stage_->pointerMove(p);
            if (std::string e = frame(); !e.empty()) return e;
        }
        log("releasexy " + xy(to));
        stage_->pointerUp(to);
        return frame();
    }
    if (roll < 76) {  // a swipe over the middle of the screen
        const bool left = random_() % 2;
        log(std::string("swipe ") + (left ? "left" : "right"));
        const Point from{stage_->width() / 2.0, stage_->height() / 2.0};
        stage_->pointerDown(from);
        for (int i = 1; i <= 4; ++i) {
            stage_->pointerMove({from.x + (left ? -50.0 : 50.0) * i, from.y});
            if (std::string e = frame(); !e.empty()) return e;
        }
        stage_->pointerUp({from.x + (left ? -200.0 : 200.0), from.y});
        return frame();
    }
    if (roll < 94) {  // a pause for thought
        const int ms = 50 + int(random_() % 1500);
        log("wait " + std::to_string(ms) + "ms");
        return waitMs(ms);
    }
    if (roll < 97) {
        log("leave");
        stage_->pointerLeave();
        return frame();
    }
    if (roll < 99) {  // a call comes in, and the player comes back
        log("deactivate");
        stage_->deactivate();
        if (std::string e = frame(); !e.empty()) return e;
        log("activate");
        stage_->activate();
        return frame();
    }
    // An ad answers, if the game asked for one.
    const AdKind kind = random_() % 2 ? AdKind::Interstitial : AdKind::Rewarded;
    const char* name = kind == AdKind::Interstitial ? "interstitial" : "rewarded";
    if (random_() % 3 == 0) {
        log(std::string("ad fail ") + name);
        bridge_->adFail(kind);
    } else {
        log(std::string("ad ready ") + name);
        bridge_->adReady(kind);
    }
    return frame();
}

std::string Monkey::screen(const std::string& label, int actions) {
    std::snprintf(gWhere, sizeof gWhere, "on %s at its launch (seed %llu)\n", label.c_str(),
                  static_cast<unsigned long long>(seed_));
    if (std::string e = launch(label); !e.empty()) return e;
    for (int i = 0; i < actions; ++i) {
        std::snprintf(gWhere, sizeof gWhere, "on %s after action %d (seed %llu): %s\n", label.c_str(), i,
                      static_cast<unsigned long long>(seed_), log_.empty() ? "" : log_.back().c_str());
        if (std::string e = act(); !e.empty()) return e;
    }
    return {};
}

std::string Monkey::replay() const {
    std::string s = cut_ ? "    # (the earlier actions are left out)\n" : "";
    for (const auto& line : log_) s += "    " + line + "\n";
    return s;
}

}  // namespace

int runMonkey(const RunOptions& options, uint64_t seed, int actionsPerScreen) {
    std::signal(SIGSEGV, onCrash);
    std::signal(SIGABRT, onCrash);
    std::signal(SIGFPE, onCrash);
    const auto began = std::chrono::steady_clock::now();
    Monkey monkey(options, seed);
    int findings = 0;
    const auto& screens = monkey.screens();
    if (screens.empty()) {
        std::fprintf(stderr, "monkey: the game clip has no labelled screens to visit\n");
        return 1;
    }
    for (const auto& label : screens) {
        std::string finding;
        try {
            finding = monkey.screen(label, actionsPerScreen);
        } catch (const std::exception& e) { finding = std::string("an exception escaped: ") + e.what(); }
        if (finding.empty()) continue;
        ++findings;
        std::fprintf(stderr, "monkey: seed %llu, %s: %s; the last actions, as a script (from the start):\n%s",
                     static_cast<unsigned long long>(seed), label.c_str(), finding.c_str(), monkey.replay().c_str());
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "monkey: seed %llu: %llu actions on %zu screens in %.1f s (%.0f actions/s), %llu moves between "
        "screens, %d finding(s)\n",
        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(monkey.actionsDone()), screens.size(), s,
        monkey.actionsDone() / std::max(s, 1e-9),
        static_cast<unsigned long long>(monkey.screenChanges() - screens.size()), findings);
    return findings;
}

}  // namespace lk
