/*
 * Holds the game's shared state in static fields and lets callers read and write them by name.
 * Lookups try the numbered flags first, by parsing the name into an array index, then the single
 * fields. Both get and set go through the same flag lookup, so they accept the same flag names.
 */
#include "core/data.h"

#include <charconv>

namespace lk {

std::weak_ptr<Clip> Data::stageIns;
double Data::game_level = 1;
double Data::bullcount = 0;
std::string Data::currentlabel = "menu";
int Data::timeCount = 0;
double Data::kull = 0;
bool Data::hint = false;
// Each array is one longer than its highest number, so names map straight to indexes: t1 to t200
// here, with slot 0 out of reach by name.
std::array<bool, 201> Data::t{};
std::array<bool, 21> Data::seen_c{};
std::array<bool, 21> Data::code_c{};
std::array<bool, 11> Data::puzzle_solve{};

void Data::enablefalse() {
    // The reference is weak, so once the clip is gone, or before one is set, this does nothing.
    if (auto c = stageIns.lock()) {
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
    }
}

void Data::enabletrue() {
    if (auto c = stageIns.lock()) {
        c->setMouseEnabled(true);
        c->setMouseChildren(true);
    }
}

// Leaves the level, bullcount and the stage clip as they are; startOfRun() clears those too.
void Data::resets() {
    currentlabel = "menu";
    timeCount = 0;
    kull = 0;
    hint = false;
    t.fill(false);
    seen_c.fill(false);
    code_c.fill(false);
    puzzle_solve.fill(false);
}

void Data::startOfRun() {
    resets();
    stageIns.reset();
    game_level = 1;
    bullcount = 0;
}

namespace {

// "seen_c12" -> 12 when the name is prefix + a number in [1, limit].
std::optional<int> indexAfter(const std::string& name, std::string_view prefix, int limit) {
    // The name must be longer than the prefix, which also makes reading the first character after
    // it valid below.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    int n = 0;
    const char* b = name.data() + prefix.size();
    const char* e = name.data() + name.size();
    auto [p, ec] = std::from_chars(b, e, n);
    // Each flag has exactly one spelling: with a limit of 20, "seen_c12" gives 12, while
    // "seen_c07", "seen_c21" and "seen_c1x" are refused.
    if (ec != std::errc{} || p != e || *b == '0' || n < 1 || n > limit) return std::nullopt;
    return n;
}

template <size_t N>
bool* flagIn(std::array<bool, N>& arr, const std::string& name, std::string_view prefix) {
    if (auto i = indexAfter(name, prefix, static_cast<int>(N) - 1)) return &arr[*i];
    return nullptr;
}

bool* flagNamed(const std::string& name) {
    if (bool* f = flagIn(Data::seen_c, name, "seen_c")) return f;
    if (bool* f = flagIn(Data::code_c, name, "code_c")) return f;
    if (bool* f = flagIn(Data::puzzle_solve, name, "puzzle_solve")) return f;
    // This one-letter prefix also fits "timeCount", but "imeCount" is no number, so that name
    // falls through to the plain fields.
    if (bool* f = flagIn(Data::t, name, "t")) return f;
    if (name == "hint") return &Data::hint;
    return nullptr;
}

std::optional<double> asNumber(const Value& v) {
    if (std::holds_alternative<double>(v)) return std::get<double>(v);
    return std::nullopt;
}

}  // namespace

std::optional<Value> Data::get(const std::string& name) {
    if (bool* f = flagNamed(name)) return Value{*f};
    if (name == "game_level") return Value{game_level};
    if (name == "bullcount") return Value{bullcount};
    if (name == "currentlabel") return Value{currentlabel};
    // Numbers leave as doubles, whatever the field's own type.
    if (name == "timeCount") return Value{double(timeCount)};
    if (name == "kull") return Value{kull};
    // Gives the clip's name instead of the clip, or "none" once it has gone; set() has no
    // counterpart and refuses this name.
    if (name == "stageIns") {
        auto c = stageIns.lock();
        return Value{c ? c->name() : std::string("none")};
    }
    return std::nullopt;
}

bool Data::set(const std::string& name, const Value& v) {
    if (bool* f = flagNamed(name)) {
        // Types are not converted: a number offered to a flag is refused and the flag keeps its
        // value.
        if (!std::holds_alternative<bool>(v)) return false;
        *f = std::get<bool>(v);
        return true;
    }
    if (name == "currentlabel") {
        if (!std::holds_alternative<std::string>(v)) return false;
        currentlabel = std::get<std::string>(v);
        return true;
    }
    // Only numeric fields remain from here, so any other type is refused before the name is looked
    // at.
    const auto n = asNumber(v);
    if (!n) return false;
    if (name == "game_level") game_level = *n;
    else if (name == "bullcount") bullcount = *n;
    else if (name == "timeCount") timeCount = static_cast<int>(*n);
    else if (name == "kull") kull = *n;
    else return false;
    return true;
}

}  // namespace lk
