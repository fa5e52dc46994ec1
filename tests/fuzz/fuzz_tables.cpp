// The game's table files (assets/tables/*.json). The input stands for every
// one of the six files at once, so each family's reader sees every input.
// Whatever it holds, reading and registering never crash, every message is
// one short line naming a table file, and every id the registry gives out
// names the class its row registered. Seeds: the shipped table files.
#include <cstdint>
#include <string>

#include "app/assembly/game_classes.h"
#include "fuzz_support.h"
#include "puzzles/puzzle_classes.h"
#include "runtime/clip.h"
#include "runtime/library.h"

using namespace lk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        std::filesystem::create_directories(fuzz::scratch() / "tables");
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view name : kTableFiles)
        fuzz::writeFile(fuzz::scratch() / "tables" / (std::string(name) + ".json"), text);

    const GameTables tables = readGameTables(fuzz::scratch().string());
    ClassRegistry registry;
    TableProblems problems = tables.problems;
    for (const std::string& p : registerGameClasses(registry, tables)) problems.push_back(p);
    for (const std::string& p : checkPlacedTables(tables, Library{})) problems.push_back(p);
    fuzz::checkMessages(problems, 1000 + fuzz::scratch().string().size());
    const std::string folder = (fuzz::scratch() / "tables").string();
    for (const std::string& p : problems)
        if (p.rfind(folder, 0) != 0) fuzz::broken("a message that names no table file: " + p.substr(0, 300));
    for (const ClassIdRow& row : tables.ids)
        if (const ClassRegistry::Entry* e = registry.findById(row.id); e && e->name != row.className)
            fuzz::broken("id " + row.id + " names " + e->name + ", not its row's " + row.className);
    // Every class a row registered can be made.
    for (const auto& [name, entry] : registry.entries())
        if (entry.factory && !entry.factory()) fuzz::broken("the factory of " + name + " made nothing");
    return 0;
}
