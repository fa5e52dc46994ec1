// Private to the asset loader and the validator: what every asset file is
// read with. A Place names where a fault sits and adds it to the report as one
// line; readField takes an optional field and reports one of the wrong type;
// readElements reads the elements of a keyframe or a level, each checked and
// skipped alone when broken. Nothing here throws on bad content.
#pragma once

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/library.h"
#include "runtime/loader.h"

namespace lk::assets {

using Json = nlohmann::json;

// Where a fault sits, rendered as "FILE: symbol NAME, frame N: ITEM: what".
struct Place {
    AssetReport* report;
    std::string file;    // as shown: the assets folder as passed, then the relative path
    std::string symbol;  // empty outside a symbol
    int frame = 0;       // 0 when the fault belongs to no frame
    std::string item;    // "layer 'art', element 3", ... may be empty

    void fault(const std::string& what) const;
    Place at(int f) const {
        Place p = *this;
        p.frame = f;
        return p;
    }
    Place in(const std::string& what) const {
        Place p = *this;
        p.item = item.empty() ? what : item + ", " + what;
        return p;
    }
};

// Quoted text from a file, cut to a short length (clipQuoted).
std::string inQuotes(const std::string& s);

// What a JSON value is, for messages that must not print the value itself
// (it may be huge or nested deep): "a list", "an object", "a number", ...
const char* kindOf(const Json& v);

// What a game can use; more is a fault of the file, not something to build.
inline constexpr int kMaxFrames = 100000;             // frame numbers and frame counts
inline constexpr size_t kMaxElementsPerFrame = 10000;  // elements of one keyframe or level
// Faults listed per file; the rest are counted on one line (foldFaults).
inline constexpr size_t kMaxFaultsPerFile = 100;

// Adds one line per file that had more faults than were listed. Called once
// by each loader entry point before it hands its report back.
void foldFaults(AssetReport& report);

using lk::shownPath;  // runtime/loader.h

// A whole number that fits an int, also when written as 3.0.
bool asWhole(const Json& v, int& out);

// Optional fields: absent keeps the default; present and of the wrong type
// is a fault, and the caller drops what holds it.
template <typename T>
bool readField(const Json& obj, const char* key, T& out, const Place& at) {
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    const char* expected = nullptr;
    if constexpr (std::is_same_v<T, double>) {
        if (it->is_number() && std::isfinite(it->get<double>())) out = it->get<double>();
        else expected = "a number";
    } else if constexpr (std::is_same_v<T, int>) {
        if (!asWhole(*it, out)) expected = "a whole number";
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
        else expected = "true or false";
    } else {
        static_assert(std::is_same_v<T, std::string>);
        if (it->is_string()) out = it->get<std::string>();
        else expected = "a text";
    }
    if (expected) at.fault(inQuotes(key) + " must be " + expected);
    return !expected;
}

// A colour text "#rrggbb" or "#rrggbbaa"; `what` names the field in the fault.
bool readColour(const Json& v, Color& out, const Place& at, const std::string& what);

// The "elements" list of `owner` (a keyframe or a level file); absent is empty.
std::vector<Element> readElements(const Json& owner, const Place& at);

}  // namespace lk::assets
