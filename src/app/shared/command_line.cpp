/*
 * Walks argv by index, taking the options both executables share and handing the rest back to the
 * caller. A set exit code ends the walk.
 */
#include "app/shared/command_line.h"

#include <cstdio>

namespace lk {

bool CommandLine::next() {
    // The index starts at 0, so the first call already skips the program name.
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
        // A shared option counts as read even when it ended the program, hence the exit check
        // after it.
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

int usageError(const char* program, const char* usage, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n%s", program, why.c_str(), usage);
    return 2;
}

}  // namespace lk
