// The executables' command lines, read one argument at a time. Both take
// --help (-h), --assets DIR and --data-dir DIR; nextOwn reads those, so the
// two spell and refuse them alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lk {

// A whole number in digits, 0 up to 2^64 - 1; null for anything else (a
// sign, a point, a number past the top), never a number wrapped round.
std::optional<uint64_t> parseWhole(std::string_view text);

// Prints "program: why" and the usage to stderr; returns 2, the exit code of a usage error.
int usageError(const char* program, const char* usage, const std::string& why);

class CommandLine {
public:
    // `program` starts every usage error ("latchkey: ..."); `usage` is printed with it and on --help.
    CommandLine(int argc, char** argv, const char* program, const char* usage)
        : argc_(argc), argv_(argv), program_(program), usage_(usage) {}

    // Steps to the next argument; false past the last.
    bool next();
    const std::string& arg() const { return arg_; }
    // Takes the argument after the current one as its value; false when there is none.
    bool value(std::string& out);

    // Steps to the next argument that is the program's own, reading on the
    // way those both executables take: --help or -h prints the usage (the
    // program then ends with 0); --assets DIR and --data-dir DIR fill
    // `assets` and `dataDir`, and without their folder are a usage error (the
    // program then ends with 2). False past the last argument, or when the
    // program ends: exitCode() then says with what.
    bool nextOwn(std::string& assets, std::string& dataDir);
    std::optional<int> exitCode() const { return exit_; }

    int usageError(const std::string& why) const { return lk::usageError(program_, usage_, why); }

private:
    bool readShared(std::string& assets, std::string& dataDir);  // true when the argument was one of them

    int argc_;
    char** argv_;
    const char* program_;
    const char* usage_;
    int at_ = 0;
    std::string arg_;
    std::optional<int> exit_;
};

}  // namespace lk
