#include "app/run/walkthrough_pages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "app/run/script.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

constexpr int kBands = 7;
constexpr int kRoomsPerBand = 10;

// The commands a player's hand makes; each starts a step of a walkthrough.
bool isInput(const std::string& command) {
    static const char* kInput[] = {"tap",       "press",   "release", "move", "tapxy", "pressxy",
                                   "releasexy", "movexy",  "drag",    "swipe", "leave"};
    for (const char* c : kInput)
        if (command == c) return true;
    return false;
}

struct Step {
    std::string caption;
    std::string image;  // relative to the pages folder
};

struct Room {
    bool recorded = false;
    std::vector<Step> steps;
};

// "s007.scn" -> 7 for the rooms that have a walkthrough page (1-70); 0 otherwise.
int roomOf(const fs::path& script) {
    const std::string name = script.filename().string();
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

// How a caption names the clip at the end of a path, for steps the
// walkthrough does not explain itself: "gameMc.inv2" -> "the item in slot 2".
std::string thing(const std::string& path) {
    const auto dot = path.rfind('.');
    const std::string last = dot == std::string::npos ? path : path.substr(dot + 1);
    const auto numbered = [&last](const char* prefix, int& n) {
        const size_t k = std::strlen(prefix);
        if (last.size() <= k || last.compare(0, k, prefix) != 0) return false;
        n = std::atoi(last.c_str() + k);
        return n > 0 && last.find_first_not_of("0123456789", k) == std::string::npos;
    };
    int n = 0;
    if (path.find("level_mc.") != std::string::npos && numbered("a", n)) return "the button of room " + std::to_string(n);
    if (numbered("inv", n)) return "the item in slot " + std::to_string(n);
    if (numbered("board", n)) return "panel " + std::to_string(n);
    if (last == "door") return "the door";
    if (last == "back_btn" || last == "close_btn") return "the close button";
    return "";  // a name only the art knows: the caption says less
}

// A caption for a step that has no comment above it.
std::string describe(const std::vector<Word>& w) {
    const std::string& c = w[0].text;
    const std::string from = w.size() >= 2 ? thing(w[1].text) : "", to = w.size() >= 3 ? thing(w[2].text) : "";
    if (c == "drag" && !from.empty()) return "Drag " + from + (to.empty() ? "." : " onto " + to + ".");
    if (c == "swipe" && w.size() >= 2) return "Swipe " + w[1].text + ".";
    if (c == "tap" && !from.empty()) return "Tap " + from + ".";
    return "Take the next step; the picture shows what it does.";
}

// Plays one walkthrough with a screenshot after each step: the script runs as
// written, with a screenshot command added after each step's last line.
// Returns "" or what went wrong, at the script's own line.
std::string record(const RunOptions& base, const fs::path& dir, const fs::path& script, int room, Room& out) {
    std::ifstream in(script, std::ios::binary);
    if (!in) return script.string() + ": cannot read the walkthrough";
    std::stringstream source;
    source << in.rdbuf();
    std::string splitError;
    const auto commands = splitScript(source.str(), splitError);
    if (!splitError.empty()) return script.string() + ":" + splitError;

    std::vector<std::string> raw;
    std::istringstream lines(source.str());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        raw.push_back(line);
    }
    // Where each step ends: just before the next input command, or at the end.
    std::vector<size_t> starts;
    for (size_t i = 0; i < commands.size(); ++i)
        if (isInput(commands[i].words[0].text)) starts.push_back(i);
    if (starts.empty()) return script.string() + ": the walkthrough has no step a player makes";

    const std::string folder = "s" + threeDigits(room);
    std::map<int, std::string> shotAfter;  // original line -> screenshot file
    for (size_t s = 0; s < starts.size(); ++s) {
        const ScriptLine& first = commands[starts[s]];
        const size_t lastIndex = s + 1 < starts.size() ? starts[s + 1] - 1 : commands.size() - 1;
        // The caption is the run of whole-line comments right above the step.
        std::string caption;
        for (int l = first.number - 1; l >= 1; --l) {
            const std::string& text = raw[l - 1];
            const auto at = text.find_first_not_of(" \t");
            if (at == std::string::npos || text[at] != '#') break;
            const auto from = text.find_first_not_of("# \t", at);
            const std::string part = from == std::string::npos ? "" : text.substr(from);
            if (!part.empty()) caption = caption.empty() ? part : part + " " + caption;
        }
        Step step;
        step.caption = caption.empty() ? describe(first.words) : caption;
        step.image = folder + "/step-" + threeDigits(static_cast<int>(s + 1)) + ".png";
        shotAfter[commands[lastIndex].number] = step.image;
        out.steps.push_back(step);
    }

    std::error_code ec;
    const fs::path work = dir / ".steps";
    fs::remove_all(dir / folder, ec);
    fs::create_directories(work, ec);
    const fs::path copy = work / (folder + ".scn");
    std::vector<int> origin;  // line of the copy -> line of the script
    {
        std::ofstream o(copy, std::ios::binary);
        // The walkthrough's own screenshots would land among the pages; they are left out.
        std::vector<bool> ownShot(raw.size() + 1, false);
        for (const auto& c : commands)
            if (c.words[0].text == "screenshot") ownShot[c.number] = true;
        for (size_t l = 0; l < raw.size(); ++l) {
            o << (ownShot[l + 1] ? "" : raw[l]) << '\n';
            origin.push_back(static_cast<int>(l + 1));
            if (auto it = shotAfter.find(static_cast<int>(l + 1)); it != shotAfter.end()) {
                o << "screenshot " << it->second << '\n';
                origin.push_back(static_cast<int>(l + 1));
            }
        }
        if (!o) return copy.string() + ": cannot be written";
    }
    RunOptions options = base;
    options.outDir = dir;
    options.dataDir = work / "data";
    options.freshData = true;
    std::string failure = Scenario(options, copy.string()).run();
    if (failure.empty()) {
        out.recorded = true;
        return {};
    }
    // "COPY:LINE: why" -> "SCRIPT:LINE: why", at the line of the walkthrough itself.
    const std::string prefix = copy.string() + ":";
    if (failure.rfind(prefix, 0) == 0) {
        const size_t colon = failure.find(':', prefix.size());
        const int line = std::atoi(failure.substr(prefix.size(), colon - prefix.size()).c_str());
        if (line >= 1 && line <= static_cast<int>(origin.size()) && colon != std::string::npos)
            failure = script.string() + ":" + std::to_string(origin[line - 1]) + failure.substr(colon);
    }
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
nav a { color: #ffd36a; margin-right: 14px; text-decoration: none; }
nav a.here { color: #ffffff; font-weight: bold; }
main { max-width: 860px; margin: 0 auto; padding: 20px; }
section { background: #f3e6cc; border-radius: 16px; padding: 16px 22px; margin: 0 0 20px; box-shadow: 0 4px 10px #0006; }
h2 { margin: 4px 0 12px; }
p.none { color: #7a6a5a; font-style: italic; }
ol.steps { padding-left: 22px; }
ol.steps li { margin: 0 0 18px; }
ol.steps img { display: block; margin-top: 8px; width: 240px; border-radius: 10px; box-shadow: 0 2px 6px #0005; }
ul.bands li { margin: 8px 0; font-size: 18px; }
ul.bands a { color: #3d5a9a; }
)css";

std::string bandTitle(int band) {
    return "Rooms " + std::to_string(band * kRoomsPerBand + 1) + "-" + std::to_string((band + 1) * kRoomsPerBand);
}

std::string pageHead(const std::string& title, int currentBand) {
    std::string h = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Latchkey: " +
                    escapeHtml(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n<header><h1>Latchkey: " +
                    escapeHtml(title) + "</h1><p>Walkthroughs of the rooms, step by step.</p></header>\n<nav>";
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
        if (it == rooms.end() || !it->second.recorded) {
            page += "<p class=\"none\">No walkthrough is recorded for this room yet.</p>\n</section>\n";
            continue;
        }
        page += "<ol class=\"steps\">\n";
        int k = 0;
        for (const Step& s : it->second.steps)
            page += "<li><p>" + escapeHtml(s.caption) + "</p><img src=\"" + escapeHtml(s.image) + "\" alt=\"Room " +
                    std::to_string(n) + ", step " + std::to_string(++k) + "\" loading=\"lazy\"></li>\n";
        page += "</ol>\n</section>\n";
    }
    return page + kPageEnd;
}

std::string indexPage(const std::map<int, Room>& rooms) {
    std::string page = pageHead("walkthroughs", -1);
    page += "<section>\n<h2>Choose your band of rooms</h2>\n<ul class=\"bands\">\n";
    for (int b = 0; b < kBands; ++b) {
        int recorded = 0;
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
        if (room == 0) {
            std::fprintf(stderr, "latchkey-run: %s: not a room walkthrough (s001.scn to s070.scn); skipped\n", s.c_str());
            continue;
        }
        Room r;
        if (std::string failure = record(options, dir, s, room, r); !failure.empty()) {
            std::fprintf(stderr, "%s\n", failure.c_str());
            status = 1;
        }
        rooms[room] = std::move(r);
    }
    fs::remove_all(dir / ".steps", ec);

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
