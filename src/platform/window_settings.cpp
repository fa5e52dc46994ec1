/*
 * Loads, saves and limits a window size. Reading accepts a size only after both sides pass the
 * checks, so a caller gets a whole size or none. Saving goes through a sibling file that is
 * renamed into place, and reports failure as text. The fitting step is pure arithmetic and touches
 * no file.
 */
#include "platform/window_settings.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace lk {

namespace fs = std::filesystem;

std::optional<WindowSize> readWindowSize(const fs::path& file, const WarningSink& warn) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    auto refuse = [&](const std::string& why) -> std::optional<WindowSize> {
        if (warn) warn(file.string() + ": " + why + "; the window opens at its usual size");
        return std::nullopt;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) return refuse("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded() || !j.is_object()) return refuse("not a JSON object");
    WindowSize size;
    for (auto [key, out] : {std::pair{"width", &size.width}, std::pair{"height", &size.height}}) {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_number()) return refuse(std::string("'") + key + "' is not a number");
        const double v = it->get<double>();
        // Checked as a double before the cast, since converting an out-of-range double to int is
        // undefined. 388.0 passes, while 388.5 and 119 are refused.
        if (!std::isfinite(v) || v != std::floor(v) || v < kMinWindowSide || v > 100'000)
            return refuse(std::string("'") + key + "' is " + it->dump() + ", not a window size of at least " +
                          std::to_string(kMinWindowSide));
        *out = static_cast<int>(v);
    }
    return size;
}

std::string writeWindowSize(const fs::path& file, WindowSize size) {
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
    const fs::path temp = fs::path(file).concat(".new");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"width", size.width}, {"height", size.height}}.dump() << "\n";
        // Flushing first brings a late write error, such as a full disk, into the stream state
        // tested below.
        out.flush();
        if (!out) return "cannot write " + temp.string();
    }
    fs::rename(temp, file, ec);
    if (ec) {
        // Kept before the cleanup, because remove overwrites ec.
        const std::string why = ec.message();
        fs::remove(temp, ec);
        return "cannot replace " + file.string() + ": " + why;
    }
    return {};
}

WindowSize fitToScreen(WindowSize wanted, WindowSize usable) {
    WindowSize s{std::max(1, wanted.width), std::max(1, wanted.height)};
    if (usable.width <= 0 || usable.height <= 0) return s;
    // The cap of 1.0 means a window is never enlarged. A wanted 400 x 1620 on a usable 1440 x 900
    // gives 810 / 1620 = 0.5, so the result is 200 x 810.
    const double f = std::min({1.0, double(usable.width) / s.width, usable.height * 0.9 / s.height});
    if (f >= 1.0) return s;
    return {std::max(1, static_cast<int>(s.width * f)), std::max(1, static_cast<int>(s.height * f))};
}

}  // namespace lk
