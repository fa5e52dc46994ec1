// What the fuzz targets share: a scratch folder of their own for the files a
// loader insists on reading from disk, and the checks every message must
// pass whatever the input (one line, and short).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace lk::fuzz {

inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/latchkey-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

inline void writeFile(const std::filesystem::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
}

// A fault found by the target itself, not by a sanitizer: reported and
// turned into a crash so libFuzzer keeps the input.
[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

// Messages name a place and say what is wrong in one short line.
inline void checkMessages(const std::vector<std::string>& lines, size_t longest = 2000) {
    for (const auto& l : lines) {
        if (l.find('\n') != std::string::npos) broken("a message spans lines: " + l.substr(0, 300));
        if (l.size() > longest) broken("a message of " + std::to_string(l.size()) + " characters: " + l.substr(0, 300));
    }
}

}  // namespace lk::fuzz
