// The game's tables, read from <assets>/tables/*.json at start: items, rules,
// locks, scenes, puzzles and classes, one row per line, each row with the
// readable id of its class. The behaviour of every family stays in C++; only
// its rows live in the files. Reading never throws and never stops at a bad
// row: the row is reported with its file, section and place
//   assets/tables/locks.json: dialLocks row 12 (s33_dial_lock): targets: ...
// and left out, so the game starts without it (its class then shows as an
// unbound symbol). Each family reads its own section through RowReader.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/classes.h"

namespace lk {

class ItemTable;
class RuleTable;

// One file of tables/, parsed. `doc` is null when the file could not be read.
struct TableFile {
    std::string name;   // "locks"
    std::string shown;  // "assets/tables/locks.json", as every message names it
    nlohmann::json doc;
};

using TableProblems = std::vector<std::string>;

// One {value, "name"} table per enum: the files spell the names, and both
// reading and printing go through the same table.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

template <class E, std::size_t N>
constexpr std::string_view nameOf(const EnumName<E> (&names)[N], E value) {
    for (const EnumName<E>& n : names)
        if (n.value == value) return n.name;
    return "?";
}

// Reads the fields of one row. Each getter checks the field's presence, type
// and range; on a fault it reports one line naming the file, section, row and
// id, marks the row bad and returns a harmless value. A caller registers the
// row only when ok() still holds at the end.
class RowReader {
public:
    RowReader(const TableFile& file, std::string section, std::size_t index, const nlohmann::json& row,
              TableProblems& problems);

    bool ok() const { return ok_; }
    const std::string& id() const { return id_; }
    const std::string& className() const { return class_; }
    // "assets/tables/locks.json: dialLocks row 12 (s33_dial_lock)"
    std::string where() const;
    void fault(const std::string& what);  // reports "<where>: <what>" and marks the row bad

    bool has(std::string_view key) const;
    int integer(std::string_view key, int lo, int hi);
    double number(std::string_view key, double lo, double hi);
    bool flag(std::string_view key);
    std::string text(std::string_view key, bool mayBeEmpty = false);
    std::vector<int> integers(std::string_view key, int lo, int hi, std::size_t maxCount = kMaxList);
    std::vector<double> numbers(std::string_view key, double lo, double hi, std::size_t maxCount = kMaxList);
    std::vector<std::vector<int>> integerLists(std::string_view key, int lo, int hi, std::size_t maxCount = kMaxList);
    std::vector<std::string> texts(std::string_view key, std::size_t maxCount = kMaxList);
    // An object or list field, or null after reporting it missing or of another type.
    const nlohmann::json* object(std::string_view key);
    const nlohmann::json* list(std::string_view key, std::size_t maxCount = kMaxList);

    template <class E, std::size_t N>
    E choice(std::string_view key, const EnumName<E> (&names)[N]) {
        return pick(text(key), key, names);
    }
    // The same for a name that is not a field of its own (an element of a list).
    template <class E, std::size_t N>
    E pick(const std::string& name, std::string_view key, const EnumName<E> (&names)[N]) {
        for (const EnumName<E>& n : names)
            if (n.name == name) return n.value;
        if (ok_ || !name.empty()) {
            std::string known;
            for (const EnumName<E>& n : names) known += (known.empty() ? "" : ", ") + std::string(n.name);
            fault(std::string(key) + ": unknown name '" + name + "' (known: " + known + ")");
        }
        return names[0].value;
    }

    static constexpr std::size_t kMaxList = 4096;  // no row of the game comes near it

    // The field as it stands, or null after reporting it missing.
    const nlohmann::json* field(std::string_view key);

private:
    const TableFile& file_;
    std::string section_;
    std::size_t index_;
    const nlohmann::json& row_;
    TableProblems& problems_;
    std::string id_, class_;
    bool ok_ = true;
};

// A readable id and the class it names, from any row of any table file.
struct ClassIdRow {
    std::string id;
    std::string className;
    std::string where;  // the row, as RowReader::where() names it
};

// The table files, the id of every row, and the items and rules (the rows
// of the game layer). Each puzzle family reads its own rows with forEachRow.
struct GameTables {
    std::vector<TableFile> files;                  // in kTableFiles order, each present (doc null when unread)
    std::vector<ClassIdRow> ids;                   // every row with an id and a class, in file order
    std::set<std::string> refused;                 // rows left out whatever they hold (a duplicate id or class)
    std::shared_ptr<const ItemTable> items;        // never null once read
    std::shared_ptr<const RuleTable> rules;        // never null once read
    TableProblems problems;                        // every fault found while reading, one line each

    const TableFile& file(std::string_view name) const;  // an empty file for a name not in kTableFiles
};

inline constexpr std::string_view kTableFiles[] = {"items", "rules", "locks", "scenes", "puzzles", "classes"};

// Reads <assetsDir>/tables/*.json. Never fails: what cannot be read is in `problems`.
GameTables readGameTables(const std::string& assetsDir);

// Calls `read` for every row of the list `section` of `file`, or of the one
// row `section` is when it is an object. A section that is missing or of
// another shape is reported once; rows in `tables.refused` are skipped.
void forEachRow(const GameTables& tables, std::string_view file, std::string_view section, TableProblems& problems,
                const std::function<void(RowReader&)>& read);

// Registers the class of the row `r` reads, unless the game already has a
// class of that name (then the row is reported and left out, and the first
// class stays). False when the row is left out.
bool addRowClass(ClassRegistry& registry, RowReader& r, ClassContract contract, BehaviourFactory factory);

// Gives every class of `tables.ids` that `registry` holds its readable id.
void nameClasses(ClassRegistry& registry, const GameTables& tables);

}  // namespace lk
