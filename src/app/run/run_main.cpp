// latchkey-run: plays scenario scripts headless and checks the assets.
//   latchkey-run [--assets DIR] [--data-dir DIR] [--share-data-dir] [--fresh-data] [--out DIR] [--seed N] SCRIPT...
//   latchkey-run [--assets DIR] --validate
//   latchkey-run [--assets DIR] [--tests DIR] --rooms
//   latchkey-run [--assets DIR] --walkthrough-pages DIR [WALKTHROUGH.scn...]
//   latchkey-run [--assets DIR] --rooms-sheet FILE.png
//   latchkey-run [--assets DIR] --validate-walkthroughs WALKTHROUGH.scn...
//   latchkey-run [--assets DIR] [--data-dir DIR] --monkey SEED N
// Each script stops at its first failure ("FILE:LINE: ..."); the others still
// run. Exit status: 0 all passed, 1 a script or the assets failed, 2 bad usage.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/run/monkey.h"
#include "app/shared/command_line.h"
#include "app/run/room_report.h"
#include "app/run/scenario.h"
#include "app/run/rooms_sheet.h"
#include "app/run/walkthrough_pages.h"
#include "app/run/walkthrough_steps.h"
#include "core/data_folder.h"
#include "runtime/loader.h"

namespace {

constexpr const char* kUsage =
    "usage: latchkey-run [--assets DIR] [--data-dir DIR] [--share-data-dir] [--fresh-data] [--out DIR] [--seed N]\n"
    "                    SCRIPT...\n"
    "       latchkey-run [--assets DIR] --validate\n"
    "       latchkey-run [--assets DIR] [--tests DIR] --rooms\n"
    "       latchkey-run [--assets DIR] --walkthrough-pages DIR [WALKTHROUGH.scn...]\n"
    "       latchkey-run [--assets DIR] --rooms-sheet FILE.png\n"
    "       latchkey-run [--assets DIR] --validate-walkthroughs WALKTHROUGH.scn...\n"
    "       latchkey-run [--assets DIR] [--data-dir DIR] --monkey SEED N\n"
    "  --assets DIR    the assets folder (default: $LATCHKEY_ASSETS, else the one beside the sources)\n"
    "  --data-dir DIR  the game's data folder (default: OUT/data)\n"
    "  --share-data-dir  play even while another game plays from the data folder (else: exit 1);\n"
    "                  progress there is then only ever raised, never lowered\n"
    "  --fresh-data    clear the game's files from the data folder before each script (a folder\n"
    "                  holding anything else is refused); without it, a folder given with\n"
    "                  --data-dir keeps its level: a `store game_level` below it is refused\n"
    "  --out DIR       where screenshots go (default: out)\n"
    "  --seed N        the random seed each script starts with (`seed N` in a script overrides it)\n"
    "  --validate      load and check every symbol and level file, then exit\n"
    "  --rooms         print each room's placed classes, pick-ups, rules that find their clips and\n"
    "                  whether its walkthrough exists, then the placed classes in no room\n"
    "  --tests DIR     where --rooms looks for walkthroughs/sNNN.scn (default: tests beside the assets folder)\n"
    "  --walkthrough-pages DIR  write the walkthrough pages of rooms 1-70 into DIR from the\n"
    "                  room walkthroughs given (tests/walkthroughs/sNNN.scn), a picture per step\n"
    "  --rooms-sheet FILE.png  write the contact sheet of all 100 rooms (docs/rooms.png)\n"
    "  --validate-walkthroughs  check that every player action of each walkthrough is in a\n"
    "                  step: a comment saying what the player does, right above it; and that\n"
    "                  its paths name classes and items by their ids (#hatch_switches, #gear)\n"
    "  --monkey SEED N send N random player actions to every screen and room, from SEED; fails on\n"
    "                  a crash, input off over 10 s unpaused, or a room entry that leaves input off\n";

// Callers return this value straight from main, so it becomes the exit status.
int usageError(const std::string& why) { return lk::usageError("latchkey-run", kUsage, why); }

// The runner plays from its data folder as one game does: while another
// process plays there it stops, unless told to share. Null, after saying
// why, when it must stop.
std::shared_ptr<lk::DataFolderClaim> holdDataFolder(const std::filesystem::path& dir, bool share) {
    if (share) return lk::DataFolderClaim::share(dir);
    auto claim = lk::DataFolderClaim::claim(dir);
    if (claim->state() != lk::DataFolderClaim::State::Busy) return claim;
    std::fprintf(stderr, "latchkey-run: %s; not playing (--share-data-dir plays beside it)\n", claim->why().c_str());
    return nullptr;
}

int validate(const std::string& assetsDir) {
    auto bridge = lk::makeGameBridge();
    lk::AppContext app(assetsDir, *bridge);  // load errors are printed as found
    size_t levelFiles = 0;
    for (const auto& [name, symbol] : app.library().symbols()) levelFiles += symbol.externalFrames.size();
    const lk::AssetReport report = bridge->validate(app.library(), app.classes());
    for (const auto& e : report.errors) std::fprintf(stderr, "%s\n", e.c_str());
    // The tables' bad rows were shown as the context read them; each counts.
    const size_t errors = app.errors().size() + app.tableProblems().size() + report.errors.size();
    if (errors > 0) {
        std::printf("assets: %zu error(s) in %s\n", errors, assetsDir.c_str());
        return 1;
    }
    std::printf("assets: %zu symbols, %zu level files, all valid\n", app.library().symbols().size(), levelFiles);
    return 0;
}

// Reads each walkthrough's steps and the names in its paths without playing
// it; 1 when any action is in no step or a name is not an id of the game's.
int validateWalkthroughs(const std::vector<std::string>& scripts, const std::string& assetsDir) {
    auto bridge = lk::makeGameBridge();
    lk::ClassRegistry classes;
    for (const auto& p : bridge->registerClasses(classes, assetsDir)) std::fprintf(stderr, "%s\n", p.c_str());
    int bad = 0;
    for (const auto& file : scripts) {
        std::string source;
        if (const std::string e = lk::readScript(file, source); !e.empty()) {
            std::fprintf(stderr, "%s\n", e.c_str());
            ++bad;
            continue;
        }
        lk::WalkthroughSteps walk = lk::findSteps(source);
        for (auto& p : lk::nameProblems(source, classes)) walk.problems.push_back(std::move(p));
        for (const auto& p : walk.problems) std::fprintf(stderr, "%s:%s\n", file.c_str(), p.c_str());
        bad += !walk.problems.empty();
        std::printf("%s  %s: %zu steps\n", walk.problems.empty() ? "ok  " : "FAIL", file.c_str(), walk.steps.size());
    }
    std::printf("%zu walkthrough(s), %d with an action in no step or a name to mend\n", scripts.size(), bad);
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string assetsFlag, dataDir, outDir = "out", pagesDir, sheetFile, testsDir;
    bool freshData = false, shareData = false, validateOnly = false, validateSteps = false, roomReport = false;
    uint64_t seed = lk::Random::kDefaultSeed;
    std::vector<std::string> scripts;
    std::string monkeySeed, monkeyActions;

    lk::CommandLine line(argc, argv, "latchkey-run", kUsage);
    // The options that only switch something on, and those that take one value.
    const std::pair<const char*, bool*> kSwitches[] = {
        {"--fresh-data", &freshData},
        {"--share-data-dir", &shareData},
        {"--validate", &validateOnly},
        {"--rooms", &roomReport},
        {"--validate-walkthroughs", &validateSteps},
    };
    const struct {
        const char* flag;
        std::string* value;
        const char* missing;  // the usage error without it
    } kValues[] = {
        {"--out", &outDir, "--out needs a folder"},
        {"--tests", &testsDir, "--tests needs a folder"},
        {"--walkthrough-pages", &pagesDir, "--walkthrough-pages needs a folder"},
        {"--rooms-sheet", &sheetFile, "--rooms-sheet needs a FILE.png"},
    };
    auto option = [&](const std::string& arg, std::string& error) {
        for (const auto& [flag, on] : kSwitches)
            if (arg == flag) {
                *on = true;
                return true;
            }
        for (const auto& o : kValues)
            if (arg == o.flag) {
                if (!line.value(*o.value)) error = o.missing;
                return true;
            }
        return false;
    };

    while (line.nextOwn(assetsFlag, dataDir)) {
        const std::string& arg = line.arg();
        auto value = [&line](std::string& out) { return line.value(out); };
        if (std::string error; option(arg, error)) {
            if (!error.empty()) return usageError(error);
        } else if (arg == "--seed") {
            std::string s;
            if (!value(s)) return usageError("--seed needs a whole number");
            const auto n = lk::parseWhole(s);
            if (!n) return usageError("--seed needs a whole number from 0 to 18446744073709551615, not '" + s + "'");
            seed = *n;
        } else if (arg == "--monkey") {
            if (!value(monkeySeed) || !value(monkeyActions)) return usageError("--monkey needs a SEED and a number N");
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usageError("unknown option '" + arg + "'");
        } else {
            scripts.push_back(arg);
        }
    }
    if (line.exitCode()) return *line.exitCode();

    const std::string assetsDir = lk::resolveAssetsDir(assetsFlag);
    if (validateOnly) return validate(assetsDir);
    if (!monkeySeed.empty()) {
        // Refused past their ranges, never wrapped round to another seed or count.
        const auto monkey = lk::parseWhole(monkeySeed);
        const auto actions = lk::parseWhole(monkeyActions);
        if (!monkey)
            return usageError("--monkey takes a SEED from 0 to 18446744073709551615, not '" + monkeySeed + "'");
        if (!actions || *actions < 1 || *actions > 10'000'000)
            return usageError("--monkey takes a number N of actions from 1 to 10000000, not '" + monkeyActions + "'");
        lk::RunOptions options;
        options.assetsDir = assetsDir;
        options.dataDir =
            dataDir.empty() ? std::filesystem::path(outDir) / "monkey-data" : std::filesystem::path(dataDir);
        const auto folder = holdDataFolder(options.dataDir, shareData);
        if (!folder) return 1;
        return lk::runMonkey(options, *monkey, static_cast<int>(*actions)) == 0 ? 0 : 1;
    }
    if (validateSteps)
        return scripts.empty() ? usageError("--validate-walkthroughs needs the walkthroughs")
                               : validateWalkthroughs(scripts, assetsDir);
    if (roomReport) {
        // The tests folder sits beside the assets folder in the source tree.
        std::filesystem::path assets = std::filesystem::absolute(assetsDir).lexically_normal();
        if (!assets.has_filename()) assets = assets.parent_path();  // "assets/"
        const auto tests = testsDir.empty() ? assets.parent_path() / "tests" : std::filesystem::path(testsDir);
        return lk::printRoomReport(assetsDir, tests);
    }
    if (scripts.empty() && pagesDir.empty() && sheetFile.empty()) return usageError("no script given");

    lk::RunOptions options;
    options.assetsDir = assetsDir;
    options.outDir = outDir;
    options.dataDir = dataDir.empty() ? options.outDir / "data" : std::filesystem::path(dataDir);
    options.freshData = freshData;
    options.keepProgress = !dataDir.empty();  // a folder of the player's, not the runner's own
    options.seed = seed;
    const auto folder = holdDataFolder(options.dataDir, shareData);
    if (!folder) return 1;
    // No walkthrough given is fine: every room's page then says none is recorded.
    if (!pagesDir.empty()) return lk::writeWalkthroughPages(options, pagesDir, scripts);
    if (!sheetFile.empty()) return lk::writeRoomsSheet(options, sheetFile);

    int passed = 0, failed = 0;
    for (const auto& file : scripts) {
        const std::string failure = lk::Scenario(options, file).run();
        std::fflush(stdout);
        if (failure.empty()) {
            ++passed;
            std::printf("pass  %s\n", file.c_str());
        } else {
            ++failed;
            std::fprintf(stderr, "%s\n", failure.c_str());
            std::printf("FAIL  %s\n", file.c_str());
        }
        std::fflush(stdout);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}
