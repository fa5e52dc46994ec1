/*
 * Walks argv one argument at a time, settling the shared options itself and handing the caller
 * only the others. `at_` starts on the program's name, so next() steps before it reads. A false
 * from nextOwn() means either the end or an early exit, so the caller has to look at exitCode() to
 * tell them apart.
 */
#include "app/shared/command_line.h"

#include <cstdio>
#include <limits>

#include "app/shared/message_text.h"

namespace lk {

bool CommandLine::next() {
    if (++at_ >= argc_) return false;
    arg_ = argv_[at_];
    return true;
}

bool CommandLine::value(std::string& out) {
    if (at_ + 1 >= argc_) return false;
    out = argv_[++at_];
    return true;
}

bool CommandLine::nextOwn(std::string& assets, std::string& dataDir) {
    while (next()) {
        if (!readShared(assets, dataDir)) return true;
        if (exit_) return false;
    }
    return false;
}

bool CommandLine::readShared(std::string& assets, std::string& dataDir) {
    if (arg_ == "--help" || arg_ == "-h") {
        std::printf("%s", usage_);
        exit_ = 0;
    } else if (arg_ == "--assets") {
        if (!value(assets)) exit_ = usageError("--assets needs a folder");
    } else if (arg_ == "--data-dir") {
        if (!value(dataDir)) exit_ = usageError("--data-dir needs a folder");
    } else {
        return false;
    }
    return true;
}

std::optional<uint64_t> parseWhole(std::string_view t) {
    // Twenty digits is the length of 2^64 - 1, so longer text is refused even when the extra
    // digits are leading zeros.
    if (t.empty() || t.size() > 20 || t.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    uint64_t v = 0;
    for (char c : t) {
        const auto d = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so v cannot wrap: at 1844674407370955161 a next digit of 5
        // passes and 6 is refused.
        if (v > (std::numeric_limits<uint64_t>::max() - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

int usageError(const char* program, const char* usage, const std::string& why) {
    // The reason may quote an argument: cut and escaped, so it cannot flood or end the line.
    std::fprintf(stderr, "%s: %s\n%s", program, shownText(why, kMostShown * 2).c_str(), usage);
    return 2;
}

}  // namespace lk
