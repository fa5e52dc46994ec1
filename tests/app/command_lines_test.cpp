// The two executables' command lines as a player or a maintainer types
// them: a number past its range is refused with the range, never wrapped
// round to another; a usage error names what is wrong and stays one short
// line whatever it quotes; and `latchkey --record FILE` that gets no window
// leaves FILE as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lk {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr
};

Outcome runCommand(const std::string& command) {
    Outcome out;
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.output.append(buf, n);
    const int raw = ::pclose(p);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

std::string quote(const std::string& s) { return "'" + s + "'"; }

const std::string kRunner = quote(LATCHKEY_RUN_EXE);
// The game is built beside the runner; no display, no sound device needed.
const std::string kGame = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " +
                          quote((fs::path(LATCHKEY_RUN_EXE).parent_path() / "latchkey").string());

TEST(CommandLines, BadArgumentsAreRefusedAndSayWhy) {
    const fs::path out = fs::temp_directory_path() / ("latchkey-args-" + std::to_string(::getpid()));
    fs::create_directories(out);
    const struct {
        const char* what;
        std::string command;
        int status;
        const char* said;  // held by the first line of the output
    } cases[] = {
        {"a monkey seed past 2^64 - 1", kRunner + " --monkey 18446744073709551616 5", 2,
         "latchkey-run: --monkey takes a SEED from 0 to 18446744073709551615, not '18446744073709551616'"},
        {"a negative monkey seed", kRunner + " --monkey -1 5", 2, "--monkey takes a SEED from 0"},
        {"monkey actions past the most", kRunner + " --monkey 1 10000001", 2,
         "--monkey takes a number N of actions from 1 to 10000000, not '10000001'"},
        {"monkey actions past 2^64", kRunner + " --monkey 1 99999999999999999999999", 2,
         "--monkey takes a number N of actions"},
        {"a seed past 2^64 - 1", kRunner + " --seed 18446744073709551616 x.scn", 2,
         "--seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {"an option without its folder", kRunner + " --out", 2, "latchkey-run: --out needs a folder"},
        {"frames past a whole int", kGame + " --frames 2147483648", 2,
         "latchkey: --frames needs a whole number from 1 to 2147483647, not '2147483648'"},
        {"frames of a fraction", kGame + " --frames 400.5", 2,
         "--frames needs a whole number from 1 to 2147483647, not '400.5'"},
        {"no frames", kGame + " --frames 0", 2, "not '0'"},
        {"an unknown option of 5000 letters", kRunner + " --" + std::string(5000, 'x'), 2,
         "latchkey-run: unknown option '--xxxx"},
        {"a folder given as a script", kRunner + " --out " + quote(out.string()) + " " + quote(out.string()), 1,
         ": is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = runCommand(c.command);
        EXPECT_EQ(o.status, c.status) << o.output.substr(0, 400);
        const std::string first = o.output.substr(0, o.output.find('\n'));
        EXPECT_NE(first.find(c.said), std::string::npos) << first.substr(0, 400);
        EXPECT_LT(first.size(), 1000u) << "one short line, whatever it quotes";
    }
    fs::remove_all(out);
}

TEST(CommandLines, ARecordingWithoutAWindowLeavesItsFileAsItWas) {
    const fs::path dir = fs::temp_directory_path() / ("latchkey-record-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "bug.scn";
    std::ofstream(file) << "start\n# written by hand\n";
    const Outcome o =
        runCommand("cd " + quote(dir.string()) + " && " + kGame + " --data-dir data --record " + quote(file.string()));
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("--record needs a window to play in, and there is none; nothing recorded"),
              std::string::npos)
        << o.output;
    std::ifstream in(file);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "start\n# written by hand\n");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lk
