/*
 * Reads the game's JSON tables and gives the families one checked way to turn a row into C++
 * values. readGameTables parses each file, then collectIds settles ids and classes across the
 * files, and only then are the items and rules built. Faults are gathered as lines of text, and a
 * bad row or file is dropped while the rest carries on. Rows refused for their id or class are
 * remembered by rowKey, which forEachRow looks up before it hands a RowReader to a family.
 * addRowClass then registers the row if it has no fault.
 */
#include "game/tables.h"

#include <cmath>
#include <map>
#include <utility>

#include "game/item_rules.h"
#include "game/items.h"
#include "runtime/loader.h"
#include "runtime/loader_json.h"

namespace lk {

namespace {

using Json = nlohmann::json;

// The words are chosen to follow "is" in a fault line, as in "speed is a list, not a number".
// nlohmann keeps signed, unsigned and floating numbers as three types, and the default case gives
// them one name.
const char* typeName(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true/false";
    case Json::value_t::string: return "text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "a number";
    }
}

// Names a row's place for the `refused` set, as "locks/dialLocks/12". collectIds writes these keys
// and forEachRow looks them up, so both must use the file's short name, the dotted section and a
// count from 1; a mismatch would let a refused row through.
std::string rowKey(std::string_view file, std::string_view section, std::size_t index) {
    return std::string(file) + "/" + std::string(section) + "/" + std::to_string(index);
}

// A readable id: lower-case letters, digits and underscores, starting with a letter.
bool readableId(const std::string& id) {
    // The test for an empty id has to come before id[0]. A length of 64 still passes;
    // "s33_dial_lock" is accepted, "33_lock" and "Dial" are not.
    if (id.empty() || id.size() > 64 || id[0] < 'a' || id[0] > 'z') return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The value at a dotted section path of a file ("special.ballTrack"), or null.
const Json* sectionOf(const TableFile& file, std::string_view section) {
    // For "special.ballTrack" the dot is at 7, which gives "special"; start becomes 8, no dot is
    // left, so min() caps the end at 17 and the part is "ballTrack"; start is then 18 and the loop
    // ends. The result points into file.doc and is valid only as long as that is.
    const Json* at = &file.doc;
    std::size_t start = 0;
    while (start <= section.size()) {
        const std::size_t dot = std::min(section.find('.', start), section.size());
        if (!at->is_object()) return nullptr;
        auto it = at->find(std::string(section.substr(start, dot - start)));
        if (it == at->end()) return nullptr;
        at = &*it;
        start = dot + 1;
    }
    return at;
}

std::string quoted(const std::string& s) { return "'" + clipQuoted(s) + "'"; }

}  // namespace

// ---- RowReader --------------------------------------------------------------

RowReader::RowReader(const TableFile& file, std::string section, std::size_t index, const Json& row,
                     TableProblems& problems)
    : file_(file), section_(std::move(section)), index_(index), row_(row), problems_(problems) {
    // Id and class are picked up without a report, since where() wants the id for its messages and
    // some rows carry neither. A missing or non-text value leaves the string empty. The reader
    // holds references to the file, the row and the problem list, so it must not outlive them.
    if (!row_.is_object()) return;
    if (auto it = row_.find("id"); it != row_.end() && it->is_string()) id_ = it->get<std::string>();
    if (auto it = row_.find("class"); it != row_.end() && it->is_string()) class_ = it->get<std::string>();
}

std::string RowReader::where() const {
    std::string w = file_.shown + ": " + section_ + " row " + std::to_string(index_);
    if (!id_.empty()) w += " (" + clipQuoted(id_) + ")";
    return w;
}

void RowReader::fault(const std::string& what) {
    // One line per row is enough to find it; later faults of a bad row add nothing.
    if (ok_) problems_.push_back(where() + ": " + what + "; row left out");
    // Nothing sets this back to true, so a family can read all the fields of a row and test ok()
    // once at the end.
    ok_ = false;
}

// Reports nothing, so it suits a field that a row may leave out: ask here first, because the
// getters count an absent field as a fault.
bool RowReader::has(std::string_view key) const { return row_.is_object() && row_.contains(key); }

// The typed getters all come through here, directly or by way of list() or text(), so a missing
// field or a row that is no object is reported in the same words for each. The pointer refers into
// the parsed document.
const Json* RowReader::field(std::string_view key) {
    if (!row_.is_object()) {
        fault("is " + std::string(typeName(row_)) + ", not an object");
        return nullptr;
    }
    auto it = row_.find(key);
    if (it == row_.end()) {
        fault("has no field '" + std::string(key) + "'");
        return nullptr;
    }
    return &*it;
}

namespace {

// An integer in [lo, hi], or the reason it is not one.
std::string asInteger(const Json& v, int lo, int hi, int& out) {
    // Works on the value as a double, so 3.0 counts as 3 while 3.5 is refused.
    if (!v.is_number()) return std::string("is ") + typeName(v) + ", not a whole number";
    const double d = v.get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) return "is " + clipQuoted(v.dump()) + ", not a whole number";
    // The range test must precede the cast, as converting a double that does not fit an int is
    // undefined. `out` is written only on success, so a caller keeps the value it started with.
    if (d < lo || d > hi)
        return "is " + clipQuoted(v.dump()) + ", outside " + std::to_string(lo) + ".." + std::to_string(hi);
    out = static_cast<int>(d);
    return {};
}

// An empty result means success; otherwise it is the reason, worded to follow the field's name.
// Both limits are inclusive, and `out` changes only on success.
std::string asNumber(const Json& v, double lo, double hi, double& out) {
    if (!v.is_number()) return std::string("is ") + typeName(v) + ", not a number";
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) return "is " + clipQuoted(v.dump()) + ", out of range";
    out = d;
    return {};
}

}  // namespace

// Starts from `lo` so that a failed read still returns a value in range. With limits 1..106, a
// field of 200 is reported as outside 1..106 and yields 1, and the row is marked bad.
int RowReader::integer(std::string_view key, int lo, int hi) {
    const Json* v = field(key);
    int out = lo;
    if (!v) return out;
    if (std::string why = asInteger(*v, lo, hi, out); !why.empty()) fault(std::string(key) + " " + why);
    return out;
}

double RowReader::number(std::string_view key, double lo, double hi) {
    const Json* v = field(key);
    double out = lo;
    if (!v) return out;
    if (std::string why = asNumber(*v, lo, hi, out); !why.empty()) fault(std::string(key) + " " + why);
    return out;
}

bool RowReader::flag(std::string_view key) {
    const Json* v = field(key);
    if (!v) return false;
    if (!v->is_boolean()) {
        fault(std::string(key) + " is " + typeName(*v) + ", not true or false");
        return false;
    }
    return v->get<bool>();
}

std::string RowReader::text(std::string_view key, bool mayBeEmpty) {
    const Json* v = field(key);
    if (!v) return {};
    if (!v->is_string()) {
        fault(std::string(key) + " is " + typeName(*v) + ", not text");
        return {};
    }
    std::string s = v->get<std::string>();
    // The fault marks the row bad, and pick() stays silent for an empty name in a bad row, so
    // choice() does not go on to call the name unknown.
    if (s.empty() && !mayBeEmpty) fault(std::string(key) + " is empty");
    return s;
}

const Json* RowReader::list(std::string_view key, std::size_t maxCount) {
    const Json* v = field(key);
    if (!v) return nullptr;
    if (!v->is_array()) {
        fault(std::string(key) + " is " + typeName(*v) + ", not a list");
        return nullptr;
    }
    // An over-long list is refused whole, not cut, which bounds the loops of the getters built on
    // this one. Exactly maxCount entries still pass.
    if (v->size() > maxCount) {
        fault(std::string(key) + " has " + std::to_string(v->size()) + " entries, more than " +
              std::to_string(maxCount));
        return nullptr;
    }
    return v;
}

const Json* RowReader::object(std::string_view key) {
    const Json* v = field(key);
    if (!v) return nullptr;
    if (!v->is_object()) {
        fault(std::string(key) + " is " + typeName(*v) + ", not an object");
        return nullptr;
    }
    return v;
}

// One bad entry discards the whole list, so no caller gets a list whose later entries have moved
// up a place. A list that is empty in the file is no fault, so an empty result alone does not show
// failure; ok() does. Messages count entries from 1.
std::vector<int> RowReader::integers(std::string_view key, int lo, int hi, std::size_t maxCount) {
    std::vector<int> out;
    const Json* v = list(key, maxCount);
    if (!v) return out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        int n = lo;
        if (std::string why = asInteger((*v)[i], lo, hi, n); !why.empty()) {
            fault(std::string(key) + " entry " + std::to_string(i + 1) + " " + why);
            return {};
        }
        out.push_back(n);
    }
    return out;
}

std::vector<double> RowReader::numbers(std::string_view key, double lo, double hi, std::size_t maxCount) {
    std::vector<double> out;
    const Json* v = list(key, maxCount);
    if (!v) return out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        double n = lo;
        if (std::string why = asNumber((*v)[i], lo, hi, n); !why.empty()) {
            fault(std::string(key) + " entry " + std::to_string(i + 1) + " " + why);
            return {};
        }
        out.push_back(n);
    }
    return out;
}

// maxCount bounds the outer list and each inner one separately. Messages give both places from 1,
// so a bad value at i = 1, j = 2 is "entry 2.3". Empty inner lists are kept, and the result lines
// up with the file.
std::vector<std::vector<int>> RowReader::integerLists(std::string_view key, int lo, int hi, std::size_t maxCount) {
    std::vector<std::vector<int>> out;
    const Json* v = list(key, maxCount);
    if (!v) return out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const Json& inner = (*v)[i];
        if (!inner.is_array() || inner.size() > maxCount) {
            fault(std::string(key) + " entry " + std::to_string(i + 1) + " is " + typeName(inner) +
                  ", not a list of numbers");
            return {};
        }
        std::vector<int> row;
        for (std::size_t j = 0; j < inner.size(); ++j) {
            int n = lo;
            if (std::string why = asInteger(inner[j], lo, hi, n); !why.empty()) {
                fault(std::string(key) + " entry " + std::to_string(i + 1) + "." + std::to_string(j + 1) + " " + why);
                return {};
            }
            row.push_back(n);
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<std::string> RowReader::texts(std::string_view key, std::size_t maxCount) {
    std::vector<std::string> out;
    const Json* v = list(key, maxCount);
    if (!v) return out;
    for (std::size_t i = 0; i < v->size(); ++i) {
        const Json& e = (*v)[i];
        // is_string() has to be tested first: get_ref throws on a value of another type.
        if (!e.is_string() || e.get_ref<const std::string&>().empty()) {
            fault(std::string(key) + " entry " + std::to_string(i + 1) + " is " + typeName(e) + ", not a name");
            return {};
        }
        out.push_back(e.get<std::string>());
    }
    return out;
}

// ---- The files --------------------------------------------------------------

const TableFile& GameTables::file(std::string_view name) const {
    for (const TableFile& f : files)
        if (f.name == name) return f;
    // Static, so the returned reference stays valid after the call. Its null doc makes forEachRow
    // treat an unknown name like a file that could not be read.
    static const TableFile kNone{};
    return kNone;
}

namespace {

// Every row with an id or a class, and the sections that hold them: a list
// of rows, one row (an object with a class), or an object of such rows.
void collectIds(GameTables& t, const TableFile& file, std::map<std::string, std::string>& idAt,
                std::map<std::string, std::string>& classAt) {
    auto visitRow = [&](const std::string& section, std::size_t index, const Json& row) {
        RowReader r(file, section, index, row, t.problems);
        // Entries that are not objects leave here too, since their id and class stay empty;
        // forEachRow reports those.
        if (r.id().empty() && r.className().empty()) return;
        const std::string key = rowKey(file.name, section, index);
        // A row with a class but no id is caught here as well, an empty id not being readable. The
        // key goes into `refused` because the bad mark of `r` is lost when this reader ends, and
        // the family makes a new one for the row.
        if (!readableId(r.id())) {
            r.fault("id " + quoted(r.id()) +
                    " is not a readable id (lower-case letters, digits and '_', starting with a letter)");
            t.refused.insert(key);
            return;
        }
        // emplace keeps the first owner, so the first row in file order wins and later ones are
        // refused. The map is shared by all the files, so a lock and a puzzle cannot have the same
        // id. An id stays taken even if its row is then refused for its class.
        if (auto [at, fresh] = idAt.emplace(r.id(), r.where()); !fresh) {
            r.fault("id '" + r.id() + "' is already the id of " + at->second);
            t.refused.insert(key);
            return;
        }
        if (r.className().empty()) return;  // reported by the family that reads the row
        if (auto [at, fresh] = classAt.emplace(r.className(), r.where()); !fresh) {
            r.fault("class " + quoted(r.className()) + " already has a row: " + at->second);
            t.refused.insert(key);
            return;
        }
        t.ids.push_back({r.id(), r.className(), r.where()});
    };
    if (!file.doc.is_object()) return;
    for (const auto& [key, value] : file.doc.items()) {
        if (value.is_array()) {
            for (std::size_t i = 0; i < value.size(); ++i) visitRow(key, i + 1, value[i]);
        } else if (value.is_object() && (value.contains("class") || value.contains("id"))) {
            // An object with a class or id of its own is row 1 of its section. Any other object is
            // a group, whose members get dotted sections such as "special.ballTrack", the form
            // sectionOf takes apart again.
            visitRow(key, 1, value);
        } else if (value.is_object()) {
            for (const auto& [inner, row] : value.items())
                if (row.is_object()) visitRow(key + "." + inner, 1, row);
        }
    }
}

}  // namespace

GameTables readGameTables(const std::string& assetsDir) {
    GameTables t;
    for (std::string_view name : kTableFiles) {
        TableFile f;
        f.name = std::string(name);
        const std::string rel = "tables/" + f.name + ".json";
        f.shown = shownPath(assetsDir, rel);
        std::string fault;
        const JsonFileStatus status = readJsonFile(std::filesystem::path(assetsDir) / rel, f.doc, fault);
        if (status != JsonFileStatus::Ok) {
            t.problems.push_back(f.shown + ": " + fault + "; its rows are left out");
            // A null doc tells forEachRow to stay quiet about a file already reported. The entry
            // is still added to `files`, which keeps one for each name.
            f.doc = Json();
        } else if (!f.doc.is_object()) {
            t.problems.push_back(f.shown + ": is " + typeName(f.doc) +
                                 ", not an object of sections; its rows are left out");
            f.doc = Json();
        }
        t.files.push_back(std::move(f));
    }
    std::map<std::string, std::string> idAt, classAt;
    // Runs over all the files before the items and rules are read, because forEachRow can skip
    // only the rows that `refused` already holds.
    for (const TableFile& f : t.files) collectIds(t, f, idAt, classAt);
    auto items = std::make_shared<const ItemTable>(readItemTable(t, t.problems));
    // The rules are read against the finished items, so this order is fixed. Moving the pointer on
    // the next line does not move the item table itself.
    t.rules = std::make_shared<const RuleTable>(readRuleTable(t, *items, t.problems));
    t.items = std::move(items);
    return t;
}

void forEachRow(const GameTables& tables, std::string_view fileName, std::string_view section, TableProblems& problems,
                const std::function<void(RowReader&)>& read) {
    const TableFile& file = tables.file(fileName);
    if (file.doc.is_null()) return;  // reported when it was read
    const Json* rows = sectionOf(file, section);
    const std::string name(section);
    if (!rows) {
        problems.push_back(file.shown + ": has no section '" + name + "'; its rows are left out");
        return;
    }
    auto one = [&](std::size_t index, const Json& row) {
        // Skipped before a reader is made, as collectIds has already reported the row and a second
        // line would repeat it.
        if (tables.refused.count(rowKey(file.name, name, index))) return;
        RowReader r(file, name, index, row, problems);
        if (!row.is_object()) {
            r.fault(std::string("is ") + typeName(row) + ", not an object");
            return;
        }
        // Only objects get this far, so a family need not test the row's own type. The reader
        // lasts just for this call.
        read(r);
    };
    if (rows->is_array()) {
        for (std::size_t i = 0; i < rows->size(); ++i) one(i + 1, (*rows)[i]);
    } else if (rows->is_object()) {
        one(1, *rows);
    } else {
        problems.push_back(file.shown + ": section '" + name + "' is " + typeName(*rows) +
                           ", not a list of rows; its rows are left out");
    }
}

bool addRowClass(ClassRegistry& registry, RowReader& r, ClassContract contract, BehaviourFactory factory) {
    // collectIds lets a row with an id but no class pass, so the gap is reported here, and the
    // ok() test below then leaves the row out.
    if (r.className().empty()) r.text("class");  // reports it missing or not a name
    // The family should have read all its fields by now: a fault found after this call does not
    // take the class out again.
    if (!r.ok()) return false;
    // Clashes that collectIds found between rows never get here through forEachRow. This catches a
    // row that names a class registered earlier, such as one of registerScreenClasses if that ran
    // first.
    if (registry.find(r.className())) {
        r.fault("class " + quoted(r.className()) + " is already a class of the game");
        return false;
    }
    registry.add(r.className(), std::move(contract), std::move(factory));
    return true;
}

// Call this once the classes are registered. `ids` is filled before the families read their rows,
// so it can also name classes whose rows were later left out.
void nameClasses(ClassRegistry& registry, const GameTables& tables) {
    for (const ClassIdRow& row : tables.ids) registry.setId(row.className, row.id);
}

}  // namespace lk
