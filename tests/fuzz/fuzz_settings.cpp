// The player's settings.json over the shipped defaults. Whatever it holds,
// a link kept is empty, an https link or a file link. Seeds: the shipped
// settings and the damaged files of tests/fuzz/regressions/settings.
#include <cstdint>

#include "ads/game_settings.h"
#include "fuzz_support.h"

using namespace lk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::scratch() / "settings.json";
    fuzz::writeFile(file, {reinterpret_cast<const char*>(data), size});
    GameSettings s;
    std::vector<std::string> warnings;
    applySettingsFile(file, s, [&](const std::string& w) { warnings.push_back(w); });
    fuzz::checkMessages(warnings, 1000 + file.string().size());
    auto linkOk = [](const std::string& l) {
        return l.empty() || l.rfind("https://", 0) == 0 || l.rfind("file:///", 0) == 0;
    };
    for (const auto& l : s.walkthroughLinks)
        if (!linkOk(l)) fuzz::broken("a walkthrough link kept as " + l.substr(0, 200));
    for (const auto& l : s.storeLinks)
        if (!linkOk(l)) fuzz::broken("a store link kept as " + l.substr(0, 200));
    return 0;
}
