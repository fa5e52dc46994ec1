/*
 * Loads, saves and fits the window's two sides. Reading goes through the shared JSON reader and
 * then checks each side, so a caller gets two whole numbers in range or nothing. Writing puts the
 * full text in a temporary file beside the target and renames it into place. Fitting is plain
 * arithmetic on sizes and touches no file.
 */
#include "platform/window_settings.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "runtime/file_reader.h"
#include "runtime/loader_json.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

// What is wrong with one side's number, or "".
std::string sideFault(const nlohmann::json& v) {
    if (!v.is_number()) return "is not a number";
    const double d = v.get<double>();
    const std::string shown = "is " + clipQuoted(v.dump());
    // Range comes before the cast to int in readWindowSize, which is undefined for a double too
    // large for an int. Negative numbers pass here and fall to the minimum test below.
    if (!std::isfinite(d) || d > kMaxWindowSide)
        return shown + ", more than any screen (at most " + std::to_string(kMaxWindowSide) + ")";
    if (d != std::floor(d)) return shown + ", not a whole number of points";
    if (d < kMinWindowSide) return shown + ", less than the " + std::to_string(kMinWindowSide) + " a window needs";
    return {};
}

// `text` into a new file at `p`; "" or why not. A file that fails is removed.
std::string writeNew(const fs::path& p, const std::string& text) {
    // O_EXCL makes an existing name an error, so the unlink below can only remove a file created
    // here.
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string why;
    // A write may take only part of the text, so the loop goes on from `done`; EINTR changes
    // neither variable and simply tries again.
    for (size_t done = 0; done < text.size() && why.empty();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) why = std::strerror(errno);
        else if (n > 0) done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the caller renames the file, or a power cut could leave
    // the final name on incomplete contents.
    if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
    if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
    if (!why.empty()) ::unlink(p.c_str());
    return why;
}

}  // namespace

std::optional<WindowSize> readWindowSize(const fs::path& file, const WarningSink& warn) {
    auto refuse = [&](const std::string& why) -> std::optional<WindowSize> {
        if (warn) warn(file.string() + ": " + why + "; the window opens at its usual size");
        return std::nullopt;
    };
    nlohmann::json j;
    std::string fault;
    switch (readJsonFile(file, j, fault, kMaxWindowFileBytes)) {
    case JsonFileStatus::Ok: break;
    case JsonFileStatus::Missing: return std::nullopt;
    case JsonFileStatus::Malformed: return refuse("not a JSON object (" + fault + ")");
    default: return refuse(fault);
    }
    if (!j.is_object()) return refuse("not a JSON object");
    WindowSize size;
    // Width is checked first and the first fault returns, so a file with two bad sides still gives
    // one warning.
    for (auto [key, out] : {std::pair{"width", &size.width}, std::pair{"height", &size.height}}) {
        const auto it = j.find(key);
        if (it == j.end()) return refuse(std::string("'") + key + "' is missing");
        if (const std::string f = sideFault(*it); !f.empty()) return refuse(std::string("'") + key + "' " + f);
        *out = static_cast<int>(it->get<double>());
    }
    return size;
}

std::string writeWindowSize(const fs::path& file, WindowSize size) {
    // Renaming over a symlink would replace the link itself, so the temporary file is made beside
    // the resolved target.
    const fs::path target = followLinks(file);
    std::error_code ec;
    if (!target.parent_path().empty()) fs::create_directories(target.parent_path(), ec);
    if (ec) return "cannot make " + target.parent_path().string() + ": " + ec.message();
    size.width = std::clamp(size.width, kMinWindowSide, kMaxWindowSide);
    size.height = std::clamp(size.height, kMinWindowSide, kMaxWindowSide);
    // A name of this process alone: two games closing at once never write
    // into one temporary file.
    static std::atomic<unsigned> count{0};
    fs::path temp = target;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".tmp";
    const std::string text = nlohmann::json{{"width", size.width}, {"height", size.height}}.dump() + "\n";
    if (const std::string why = writeNew(temp, text); !why.empty()) return "cannot write " + temp.string() + ": " + why;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        // The message is taken before unlink, which may overwrite errno.
        const std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return "cannot replace " + file.string() + ": " + why;
    }
    return {};
}

WindowSize fitToScreen(WindowSize wanted, WindowSize usable) {
    WindowSize s{std::max(kMinWindowSide, wanted.width), std::max(kMinWindowSide, wanted.height)};
    if (usable.width <= 0 || usable.height <= 0) return s;
    const int maxW = usable.width, maxH = std::max(1, static_cast<int>(usable.height * 0.9));
    // The 1.0 keeps a small window from being enlarged. Wanting 800 x 1800 on a usable 1440 x 1000
    // gives maxH 900, f 0.5 and a window of 400 x 900.
    const double f = std::min({1.0, double(maxW) / s.width, double(maxH) / s.height});
    if (f < 1.0) s = {static_cast<int>(s.width * f), static_cast<int>(s.height * f)};
    // A very long shape shrinks one side to a sliver; it gets a playable size
    // back, as far as the screen allows.
    s.width = std::clamp(s.width, std::min(kMinWindowSide, maxW), maxW);
    // Wanting 2000 x 120 on 1000 x 1000 shrinks to 1000 x 60, and the height returns to 120. The
    // inner min keeps the lower bound from passing the upper one on a tiny screen, as std::clamp
    // requires.
    s.height = std::clamp(s.height, std::min(kMinWindowSide, maxH), maxH);
    return s;
}

}  // namespace lk
