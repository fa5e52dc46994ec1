// The progress store's file, as found at start. Whatever it holds, the
// start never opens a room the game could not have written, and what the
// game then writes is read back as written.
#include <cstdint>
#include <variant>

#include "core/game_root.h"
#include "core/progress_store.h"
#include "fuzz_support.h"

using namespace lk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = fuzz::scratch() / "store";
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    // The input is the main copy; its second half, when it splits on a NUL,
    // is the backup.
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t nul = all.find('\0');
    fuzz::writeFile(dir / "progress.json", all.substr(0, nul));
    if (nul != std::string_view::npos) fuzz::writeFile(dir / "progress.json.bak", all.substr(nul + 1));

    std::vector<std::string> warnings;
    const auto warn = [&](const std::string& w) { warnings.push_back(w); };
    const auto rules = GameRoot::progressRules();
    ProgressStore store(dir, "progress", warn, rules);
    store.open();
    fuzz::checkMessages(warnings, 1000 + dir.string().size() * 2);
    if (auto level = store.get("game_level"); level && !rules.at("game_level")(*level))
        fuzz::broken("the store opened with a game_level the game never writes");
    if (!store.set("game_level", 7.0)) fuzz::broken("a good folder refused a write");
    ProgressStore again(dir, "progress", warn, rules);
    again.open();
    const auto back = again.get("game_level");
    if (!back || !std::holds_alternative<double>(*back) || std::get<double>(*back) != 7.0)
        fuzz::broken("the level written was not read back");
    return 0;
}
