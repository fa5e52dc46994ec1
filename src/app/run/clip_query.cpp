/*
 * Reads and sets what a script names by a dotted path, such as a clip's frame or a Data field. A
 * read first tries the fixed names and prefixes that the bridge or the platform answers; anything
 * else is split at its last dot into a clip path and a property. The path is walked down from the
 * stage's root, and the property is looked up in one table before it counts as a field of the
 * clip. Clip paths need a started stage. A failed read carries its reason in place of a value, and
 * a set returns "" or its reason.
 */
#include "app/run/clip_query.h"

#include <cmath>
#include <type_traits>
#include <utility>

#include "app/shared/showcase.h"

namespace lk {

namespace {

Reading num(double d) { return {Value{d}}; }
// The value is a plain bool either way; onOff only rides along in the Reading, and input and glow
// are the readings that turn it on.
Reading flag(bool b, bool onOff = false) { return {Value{b}, onOff}; }

// Why a value does not fit a property, or "" when it does.
std::string expectKind(const Reading& r, const char* prop, bool wantNumber) {
    // Nothing is converted: the number 1 is refused for a flag, and true for a number.
    const bool ok = wantNumber ? std::holds_alternative<double>(r.value) : std::holds_alternative<bool>(r.value);
    if (ok) return {};
    return std::string(prop) + " takes " + (wantNumber ? "a number" : "true/false (or on/off)") + ", not " +
           formatReading(r);
}

// Every built-in property a script may name on a clip: how it reads and, if
// it may be set, how it is set. Names not here are the game's own fields.
struct Property {
    const char* name;
    Reading (*get)(const Clip&);
    // Returns "" once set, else the reason. The name is passed in because a plain function pointer
    // cannot capture it, and one setter body serves many rows.
    std::string (*set)(Clip&, const Reading&, const char* name);  // null: read-only
};

// A property that is one plain value of the clip, a number or a flag, read
// and set through the clip's own pair of accessors.
template <auto Get, auto Set>
Property plainProperty(const char* name) {
    using T = std::decay_t<decltype((std::declval<const Clip&>().*Get)())>;
    // The setter below treats whatever is not a double as a flag, so an int accessor would be
    // checked against the wrong kind.
    static_assert(std::is_same_v<T, double> || std::is_same_v<T, bool>, "a plain property is a number or a flag");
    // Get and Set are template arguments, so the lambdas capture nothing and convert to the
    // function pointers Property holds.
    return {name, [](const Clip& c) { return Reading{Value{(c.*Get)()}}; },
            [](Clip& c, const Reading& r, const char* n) {
                std::string e = expectKind(r, n, std::is_same_v<T, double>);
                if (e.empty()) (c.*Set)(std::get<T>(r.value));
                return e;
            }};
}

std::string setFrame(Clip& c, const Reading& r, const char* n) {
    if (std::string e = expectKind(r, n, true); !e.empty()) return e;
    const double f = std::get<double>(r.value);
    // Tested on the double, before the cast: 2.5 fails the floor test, 0 fails the range, and NaN
    // is unequal to its own floor. The cast then sees only a whole number from 1 to totalFrames().
    if (f != std::floor(f) || f < 1 || f > c.totalFrames())
        return "frame " + valueToString(r.value) + " is not one of its frames 1.." + std::to_string(c.totalFrames());
    c.gotoAndStop(static_cast<int>(f));  // the frame's action runs, as for any jump
    return {};
}

std::string setPlaying(Clip& c, const Reading& r, const char* n) {
    std::string e = expectKind(r, n, false);
    if (e.empty()) std::get<bool>(r.value) ? c.play() : c.stop();
    return e;
}

std::string setGlow(Clip& c, const Reading& r, const char* n) {
    std::string e = expectKind(r, n, false);
    if (e.empty())
        c.setFilters(std::get<bool>(r.value) ? std::vector<GlowFilter>{highlightGlow()} : std::vector<GlowFilter>{});
    return e;
}

// Only a string will do: the number 5 is refused, not turned into "5".
std::string setText(Clip& c, const Reading& r, const char*) {
    if (!std::holds_alternative<std::string>(r.value)) return "text takes \"text\", not " + formatReading(r);
    c.setText(std::get<std::string>(r.value));
    return {};
}

// These rows win over a clip's own field of the same name, for reading and setting alike, so a new
// row hides such a field from scripts.
const Property kProperties[] = {
    {"frame", [](const Clip& c) { return num(c.frame()); }, setFrame},
    {"label", [](const Clip& c) { return Reading{Value{c.label()}}; }, nullptr},
    {"playing", [](const Clip& c) { return flag(c.playing()); }, setPlaying},
    plainProperty<&Clip::visible, &Clip::setVisible>("visible"),
    plainProperty<&Clip::x, &Clip::setX>("x"),
    plainProperty<&Clip::y, &Clip::setY>("y"),
    plainProperty<&Clip::width, &Clip::setWidth>("width"),
    plainProperty<&Clip::height, &Clip::setHeight>("height"),
    plainProperty<&Clip::rotation, &Clip::setRotation>("rotation"),
    plainProperty<&Clip::alpha, &Clip::setAlpha>("alpha"),
    plainProperty<&Clip::scaleX, &Clip::setScaleX>("scaleX"),
    plainProperty<&Clip::scaleY, &Clip::setScaleY>("scaleY"),
    plainProperty<&Clip::mouseEnabled, &Clip::setMouseEnabled>("mouseEnabled"),
    plainProperty<&Clip::mouseChildren, &Clip::setMouseChildren>("mouseChildren"),
    {"glow", [](const Clip& c) { return flag(c.hasGlow(), true); }, setGlow},
    {"text", [](const Clip& c) { return Reading{Value{c.text()}}; }, setText},
    {"bounds", [](const Clip& c) { return Reading{Value{boundsText(c)}}; }, nullptr},
    // The behaviour class built on the clip; "" for plain art, a class the game does not know included.
    {"class", [](const Clip& c) { return Reading{Value{c.behaviour() ? c.className() : std::string()}}; }, nullptr},
};

const Property* property(const std::string& name) {
    for (const auto& p : kProperties)
        if (name == p.name) return &p;
    return nullptr;
}

// "a, b, c" of a clip's named children, so a miss shows what is there.
std::string childNames(const Clip& c) {
    std::string out;
    int shown = 0;
    for (const auto& ch : c.children()) {
        // Unnamed children do not count towards the twelve either; a clip holding nothing else
        // reads as "no named children".
        if (ch->name().empty()) continue;
        if (shown == 12) return out + ", ...";
        out += (shown++ ? ", " : "") + ch->name();
    }
    return out.empty() ? "no named children" : "children: " + out;
}

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// The four numbers are rounded separately, halves away from zero, so x plus width can miss the
// rounded right edge: x 0.5 and width 0.5 give 1 and 1, though the edge is at 1.
std::string boundsText(const Clip& clip) {
    const Rect b = clip.stageBounds();
    auto r = [](double v) { return std::to_string(std::llround(v)); };
    return r(b.x) + " " + r(b.y) + " " + r(b.w) + " " + r(b.h);
}

std::string noSuchClass(const ClassRegistry& classes, const std::string& name) {
    std::string out = "no class or item '" + name + "'";
    const std::vector<std::string> nearest = classes.nearestIds(name);
    for (size_t i = 0; i < nearest.size(); ++i) out += (i ? ", " : "; nearest: ") + nearest[i];
    return out;
}

// The error is written only when the result is null. `walked` is the part of the path resolved so
// far, which the messages name as the place where the search stopped.
Clip* ClipQuery::findClip(const std::string& path, std::string& error) const {
    if (!stage_ || !stage_->started()) {
        error = "nothing is on the stage yet (no `start` so far)";
        return nullptr;
    }
    Clip* c = &stage_->root();
    std::string walked = "root";
    size_t pos = 0;
    bool first = true;
    // With <= an empty path still takes one turn, and so does the end of "a.", where pos equals
    // the size; both are then reported as an empty name. After the last name pos is size + 1,
    // which ends the loop.
    while (pos <= path.size()) {
        const size_t dot = path.find('.', pos);
        const std::string seg = path.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
        pos = dot == std::string::npos ? path.size() + 1 : dot + 1;
        if (seg.empty()) {
            error = "'" + path + "' has an empty name in it";
            return nullptr;
        }
        Clip* next = nullptr;
        // A leading "root" is the root clip itself, unless the root has a child of that name,
        // which then wins.
        if (first && seg == "root" && !c->child("root")) next = c;
        else if (seg[0] == '#') {
            // A class search may stand anywhere in the path and starts from the clip reached so
            // far.
            next = findClass(*c, seg.substr(1), walked, error);
            if (!next) return nullptr;
        } else {
            next = c->child(seg);
            if (!next) {
                error = walked + " has no child '" + seg + "' (" + childNames(*c) + ")";
                // A class's id written as an instance name: the search needs its '#'.
                if (stage_->classes().findById(seg)) error += "; '" + seg + "' is a class's id: write #" + seg;
                return nullptr;
            }
        }
        if (next != c) walked = first ? seg : walked + "." + seg;
        c = next;
        first = false;
    }
    return c;
}

Clip* ClipQuery::findClass(Clip& in, const std::string& name, const std::string& walked, std::string& error) const {
    // A readable id first (`#hatch_switches`, an item's `#gear` for its pick-up),
    // else the symbol's class name as the library spells it (`#Symbol84_583`).
    const ClassRegistry& classes = stage_->classes();
    const ClassRegistry::Entry* byId = classes.findById(name);
    const std::string& cls = byId ? byId->name : name;
    if (Clip* found = in.findByClass(cls)) return found;
    // Three different misses: a known id with no clip here, a known class name with no clip here,
    // and a name the registry does not have, which gets suggestions.
    if (byId) error = walked + " holds no " + name + " (class " + cls + ")";
    else if (classes.find(name)) {
        error = walked + " holds no clip of class " + name;
        if (const std::string id = classes.idOf(name); id != name) error += " (" + id + ")";
    } else {
        error = noSuchClass(classes, name);
    }
    return nullptr;
}

// The prefixes are tried before clip paths, so a clip named Data, store or ads under the root is
// reached by writing root first, as in root.Data.x.
QueryResult ClipQuery::read(const std::string& lhs) const {
    if (startsWith(lhs, "Data.")) {
        const std::string name = lhs.substr(5);
        if (auto v = bridge_.dataField(name)) return {Reading{*v}, {}};
        return {std::nullopt, "Data has no field '" + name + "'"};
    }
    if (startsWith(lhs, "store.")) {
        const std::string key = lhs.substr(6);
        if (auto v = bridge_.storeValue(key)) return {Reading{*v}, {}};
        return {std::nullopt, "the progress store holds no '" + key + "'"};
    }
    if (lhs == "input") {
        if (auto on = bridge_.inputOn()) return {flag(*on, true), {}};
        return {std::nullopt, "no clip is under the input lock (the game has not set one)"};
    }
    if (lhs == "sound.last") return {Reading{Value{platform_.lastSound()}}, {}};
    if (lhs == "sound.count") return {num(platform_.soundCount()), {}};
    if (lhs == "link.last") return {Reading{Value{platform_.lastLink()}}, {}};
    if (lhs == "link.count") return {num(platform_.linkCount()), {}};
    if (startsWith(lhs, "ads.")) {
        if (auto v = bridge_.adValue(lhs.substr(4))) return {Reading{*v}, {}};
        return {std::nullopt, "no ad reading '" + lhs +
                                  "' (ads.interstitial.loads, .shows, ads.rewarded.loads, "
                                  ".shows, ads.banner.visible)"};
    }
    // The last dot divides: "room.door.x" is clip "room.door" and property "x". ".x" has no path
    // and "x." no property, so both are refused.
    const size_t dot = lhs.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == lhs.size())
        return {std::nullopt, "'" + lhs + "' names no property: write PATH.frame, PATH.x, PATH.FIELD, Data.FIELD, ..."};
    return readClip(lhs.substr(0, dot), lhs.substr(dot + 1));
}

QueryResult ClipQuery::readClip(const std::string& path, const std::string& prop) const {
    std::string error;
    Clip* c = findClip(path, error);
    if (prop == "exists") {
        // Before the start the question has no answer, so it is an error; afterwards a path that
        // leads nowhere reads as false.
        if (!c && (!stage_ || !stage_->started())) return {std::nullopt, error};
        return {flag(c != nullptr), {}};
    }
    if (!c) return {std::nullopt, error};
    if (const Property* p = property(prop)) return {p->get(*c), {}};
    const Value& v = c->field(prop);
    // An empty Value is how a clip answers for a field it does not have.
    if (std::holds_alternative<std::monostate>(v)) return {std::nullopt, path + " has no field '" + prop + "'"};
    return {Reading{v}, {}};
}

// Only Data fields and clips can be set. The other names read() knows get no special treatment
// here: "ads.x" is looked up as a clip called ads.
std::string ClipQuery::set(const std::string& lhs, const Reading& value) const {
    if (startsWith(lhs, "Data.")) {
        if (bridge_.setDataField(lhs.substr(5), value.value)) return {};
        return "Data has no field '" + lhs.substr(5) + "' that takes " + formatReading(value);
    }
    const size_t dot = lhs.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == lhs.size())
        return "'" + lhs + "' names no property: write PATH.FIELD or Data.FIELD";
    const std::string path = lhs.substr(0, dot), prop = lhs.substr(dot + 1);
    std::string error;
    Clip* c = findClip(path, error);
    if (!c) return error;
    if (const Property* p = property(prop)) {
        if (!p->set) return prop + " can be read, not set";
        return p->set(*c, value, p->name);
    }
    // Not a row of the table, since reading it must also work where there is no clip to hand to a
    // getter.
    if (prop == "exists") return "exists can be read, not set";
    // Any other name is taken for a field of the game and passed on with whatever kind of value it
    // has.
    c->setField(prop, value.value);
    return {};
}

}  // namespace lk
