/*
 * Turns walkthrough scripts into a static set of HTML pages with one picture per step. Each
 * script's file name gives its room number; the script is then split into steps and played through
 * a Scenario while a watcher keeps the screen before each step and the touches within it. After
 * the run the marked pictures go into the room's folder and the captions into a map of rooms. The
 * pages are written last, from that map alone, so a room that failed shows as unrecorded instead
 * of holding up the others.
 */
#include "app/run/walkthrough_pages.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "app/run/script.h"
#include "app/run/walkthrough_steps.h"
#include "platform/step_marks.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

// Their product, 70, is the highest room accepted by roomOf; the page count, the links and the
// room ranges follow from the same two numbers.
constexpr int kBands = 7;
constexpr int kRoomsPerBand = 10;

// The step pictures are written at half the stage's size: 240 x 400, as the
// pages show them.
constexpr double kPictureScale = 0.5;

struct Step {
    std::string caption;
    std::string image;  // relative to the pages folder
};

// recorded turns true only once every picture is written. A room that failed keeps it false, with
// no steps.
struct Room {
    bool recorded = false;
    std::string intro;
    std::vector<Step> steps;
};

// "s007.scn" -> 7 for the rooms that have a walkthrough page (1-70); 0 otherwise.
int roomOf(const fs::path& script) {
    const std::string name = script.filename().string();
    // The length check comes first because the loop below reads name[1] to name[3] unchecked.
    // "s070.scn" gives 70, while "s000.scn" and "s071.scn" give 0.
    if (name.size() != 8 || name[0] != 's' || script.extension() != ".scn") return 0;
    int n = 0;
    for (int i = 1; i <= 3; ++i) {
        if (name[i] < '0' || name[i] > '9') return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n >= 1 && n <= kBands * kRoomsPerBand ? n : 0;
}

std::string threeDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

// Works in one pass, so the ampersands it adds are not escaped again. Single quotes stay as they
// are, so attribute values built from it must stand in double quotes.
std::string escapeHtml(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Takes each step's picture just before its first action, and keeps what
// the step's lines touched for the marks drawn over it.
class StepRecorder final : public ScenarioWatcher {
public:
    explicit StepRecorder(const WalkthroughSteps& walk) : pictures_(walk.steps.size()), touches_(walk.steps.size()) {
        for (size_t k = 0; k < walk.steps.size(); ++k) {
            // front() needs at least one action in each step; findSteps ensures it by adding the
            // action's line as soon as it makes a step. Both maps are keyed by line number in the
            // script, which is how the callbacks find their step.
            firstAction_[walk.steps[k].actions.front()] = k;
            for (int line : walk.steps[k].actions) stepOf_[line] = k;
        }
    }

    std::string beforeLine(Scenario& scenario, const ScriptLine& line) override {
        const auto it = firstAction_.find(line.number);
        // Lines that do not open a step are left alone, so later actions of a step do not replace
        // its picture.
        if (it == firstAction_.end()) return {};
        // Asked for once, at the first step reached, and used for the labels on all pictures.
        if (font_.empty()) font_ = scenario.labelFont();
        return scenario.picture(pictures_[it->second]);
    }

    void touched(const ScriptLine& line, int repetition, const Touch& touch) override {
        const auto it = stepOf_.find(line.number);
        // A repeated line is kept once, with its count: five runs of one tap become one touch with
        // repeat 5, not five touches on the same spot.
        if (repetition == 1 && it != stepOf_.end()) touches_[it->second].push_back({touch, line.repeat});
    }

    // Writes step k's picture with its marks; "" or what went wrong.
    std::string write(size_t k, const fs::path& file) const {
        // An empty picture means the run never came to the step's first action.
        if (pictures_[k].empty()) return file.string() + ": the step was never reached";
        Image marked;
        if (std::string e = drawStepPicture(pictures_[k], marksFor(touches_[k]), kPictureScale, font_, marked);
            !e.empty())
            return file.string() + ": " + e;
        return writeImagePng(marked, file.string());
    }

private:
    std::map<int, size_t> firstAction_, stepOf_;  // script line -> step
    std::vector<Image> pictures_;
    std::vector<std::vector<StepTouch>> touches_;
    std::string font_;
};

// Plays one walkthrough and writes a picture per step into its folder.
// Returns "" or what went wrong, at the walkthrough's own lines.
std::string record(const RunOptions& base, const fs::path& dir, const fs::path& script, int room, Room& out) {
    std::ifstream in(script, std::ios::binary);
    if (!in) return script.string() + ": cannot read the walkthrough";
    std::stringstream source;
    source << in.rdbuf();
    const WalkthroughSteps walk = findSteps(source.str());
    // Problems in the text end the room here, before its folder is touched or anything is played.
    // Each one begins with its line number, so the joined text reads "s007.scn:12: why".
    if (!walk.problems.empty()) {
        std::string all;
        for (const auto& p : walk.problems) all += (all.empty() ? "" : "\n") + script.string() + ":" + p;
        return all;
    }

    const std::string folder = "s" + threeDigits(room);
    std::error_code ec;
    const fs::path work = dir / ".steps";
    // Clears the old pictures first, or a walkthrough that now has fewer steps would keep the
    // surplus ones. The next call overwrites ec, so only a failure to make the folder counts.
    fs::remove_all(dir / folder, ec);
    fs::create_directories(dir / folder, ec);
    if (ec) return (dir / folder).string() + ": cannot be made: " + ec.message();
    // Changes a copy, so the caller's options stay the same for the next room. The work folder is
    // shared by all rooms and removed by writeWalkthroughPages at the end.
    RunOptions options = base;
    options.outDir = work / "out";  // the walkthrough's own screenshots are not among the pages
    options.dataDir = work / "data";
    options.freshData = true;
    // Declared before the scenario, which is handed a pointer to it, so that it is destroyed after
    // the scenario.
    StepRecorder recorder(walk);
    Scenario scenario(options, script.string());
    scenario.watch(&recorder);
    std::string failure = scenario.run();
    // Skipped altogether when the run failed, and left at the first picture that cannot be
    // written. Files count from 1: k = 0 in room 7 gives s007/step-001.png.
    for (size_t k = 0; failure.empty() && k < walk.steps.size(); ++k) {
        const std::string image = folder + "/step-" + threeDigits(static_cast<int>(k + 1)) + ".png";
        failure = recorder.write(k, dir / image);
        out.steps.push_back({walk.steps[k].caption, image});
    }
    if (failure.empty()) {
        out.recorded = true;
        out.intro = walk.intro;
        return {};
    }
    // The loop adds a step even when its picture failed, so the list is emptied along with the
    // folder.
    out.steps.clear();
    fs::remove_all(dir / folder, ec);  // no half a walkthrough among the pages
    return failure;
}

// ---- Pages ----------------------------------------------------------------------

constexpr const char* kStyle = R"css(
body { margin: 0; font-family: "DejaVu Sans", Verdana, sans-serif; background: #1b2a3c; color: #2a2018; }
header { background: #2b3a67; color: #ffe9b0; padding: 18px 24px; }
header h1 { margin: 0; font-size: 26px; }
header p { margin: 6px 0 0; color: #c8d0f0; }
nav { background: #15232c; padding: 10px 24px; }
nav a { color: #ffd36a; margin-right: 14px; text-decoration: none; white-space: nowrap; display: inline-block; }
nav a.here { color: #ffffff; font-weight: bold; }
main { max-width: 860px; margin: 0 auto; padding: 20px; }
section { background: #f3e6cc; border-radius: 16px; padding: 16px 22px; margin: 0 0 20px; box-shadow: 0 4px 10px #0006; }
h2 { margin: 4px 0 12px; }
p.none { color: #7a6a5a; font-style: italic; }
p.intro { margin: 0 0 14px; }
ol.steps { list-style: none; padding: 0; margin: 0; display: grid; grid-template-columns: repeat(auto-fill, minmax(240px, 1fr)); gap: 18px; }
ol.steps li { margin: 0; }
ol.steps img { display: block; width: 240px; height: 400px; border-radius: 10px; box-shadow: 0 2px 6px #0005; }
ol.steps p { margin: 8px 0 0; max-width: 240px; }
ol.steps b { color: #8a2a55; }
ul.bands li { margin: 8px 0; font-size: 18px; }
ul.bands a { color: #3d5a9a; }
)css";

// Bands count from 0 here but from 1 in file names: band 0 is "Rooms 1-10" in band-1.html, band 6
// is "Rooms 61-70" in band-7.html.
std::string bandTitle(int band) {
    return "Rooms " + std::to_string(band * kRoomsPerBand + 1) + "-" + std::to_string((band + 1) * kRoomsPerBand);
}

// A negative currentBand stands for the index page and highlights its link. The returned text
// leaves main, body and html open; kPageEnd closes them, so every page must end with it.
std::string pageHead(const std::string& title, int currentBand) {
    std::string h =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Latchkey: " + escapeHtml(title) +
        "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<header><h1>Latchkey: " + escapeHtml(title) +
        "</h1><p>Walkthroughs of the rooms, step by step.</p></header>\n<nav>";
    h += std::string("<a href=\"index.html\"") + (currentBand < 0 ? " class=\"here\"" : "") + ">All bands</a>";
    for (int b = 0; b < kBands; ++b)
        h += "<a href=\"band-" + std::to_string(b + 1) + ".html\"" + (b == currentBand ? " class=\"here\"" : "") + ">" +
             bandTitle(b) + "</a>";
    return h + "</nav>\n<main>\n";
}

constexpr const char* kPageEnd = "</main>\n</body>\n</html>\n";

std::string bandPage(int band, const std::map<int, Room>& rooms) {
    std::string page = pageHead(bandTitle(band), band);
    for (int n = band * kRoomsPerBand + 1; n <= (band + 1) * kRoomsPerBand; ++n) {
        page += "<section id=\"room-" + std::to_string(n) + "\">\n<h2>Room " + std::to_string(n) + "</h2>\n";
        const auto it = rooms.find(n);
        // A room may be absent because no script was given for it, or present but failed; both get
        // the same notice.
        if (it == rooms.end() || !it->second.recorded) {
            page += "<p class=\"none\">No walkthrough is recorded for this room yet.</p>\n</section>\n";
            continue;
        }
        if (!it->second.intro.empty()) page += "<p class=\"intro\">" + escapeHtml(it->second.intro) + "</p>\n";
        page += "<ol class=\"steps\">\n";
        // Counts from 1 like the picture names, so step 3 on the page shows step-003.png.
        int k = 0;
        for (const Step& s : it->second.steps) {
            const std::string number = std::to_string(++k);
            page += "<li><img src=\"" + escapeHtml(s.image) + "\" width=\"240\" height=\"400\" alt=\"Room " +
                    std::to_string(n) + " before step " + number + "\" loading=\"lazy\"><p><b>" + number + ".</b> " +
                    escapeHtml(s.caption) + "</p></li>\n";
        }
        page += "</ol>\n</section>\n";
    }
    return page + kPageEnd;
}

std::string indexPage(const std::map<int, Room>& rooms) {
    std::string page = pageHead("walkthroughs", -1);
    page += "<section>\n<h2>Choose your band of rooms</h2>\n<ul class=\"bands\">\n";
    for (int b = 0; b < kBands; ++b) {
        int recorded = 0;
        // Adds 1 for each recorded room of this band. The n - 1 keeps round numbers in the right
        // band: room 10 gives 9 / 10 = 0 and room 11 gives 10 / 10 = 1.
        for (const auto& [n, r] : rooms) recorded += r.recorded && (n - 1) / kRoomsPerBand == b;
        page += "<li><a href=\"band-" + std::to_string(b + 1) + ".html\">" + bandTitle(b) + "</a>: " +
                (recorded ? std::to_string(recorded) + " of " + std::to_string(kRoomsPerBand) + " rooms recorded"
                          : std::string("no walkthrough recorded yet")) +
                "</li>\n";
    }
    page += "</ul>\n<p>Rooms 71-100 are solved by their puzzles alone and have no walkthrough.</p>\n</section>\n";
    return page + kPageEnd;
}

bool writeFile(const fs::path& p, const std::string& text) {
    std::ofstream o(p, std::ios::binary);
    o << text;
    // Closed before the test because buffered text may fail to reach the disk only now. A file
    // that never opened fails the same test.
    o.close();
    if (o) return true;
    std::fprintf(stderr, "latchkey-run: cannot write %s\n", p.string().c_str());
    return false;
}

}  // namespace

int writeWalkthroughPages(RunOptions options, const fs::path& dir, const std::vector<std::string>& scripts) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "latchkey-run: cannot make %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    int status = 0;
    std::map<int, Room> rooms;
    for (const auto& s : scripts) {
        const int room = roomOf(s);
        // A name that does not fit is reported but leaves the exit status alone.
        if (room == 0) {
            std::fprintf(stderr, "latchkey-run: %s: not a room walkthrough (s001.scn to s070.scn); skipped\n",
                         s.c_str());
            continue;
        }
        Room r;
        if (std::string failure = record(options, dir, s, room, r); !failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            status = 1;
        }
        // Stored even after a failure, as an unrecorded room. If two scripts name the same room,
        // the later result replaces the earlier.
        rooms[room] = std::move(r);
    }
    // The result is ignored: a work folder left behind does not make the pages fail.
    fs::remove_all(dir / ".steps", ec);

    // Every band gets its page, even with no room recorded, so the links in the navigation have a
    // target.
    for (int b = 0; b < kBands; ++b)
        if (!writeFile(dir / ("band-" + std::to_string(b + 1) + ".html"), bandPage(b, rooms))) status = 1;
    if (!writeFile(dir / "index.html", indexPage(rooms))) status = 1;
    int recorded = 0;
    for (const auto& [n, r] : rooms) recorded += r.recorded;
    std::printf("walkthrough pages: %d band pages and index.html in %s, %d room(s) recorded\n", kBands,
                dir.string().c_str(), recorded);
    return status;
}

}  // namespace lk
