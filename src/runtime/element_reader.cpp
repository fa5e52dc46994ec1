// Reading the pieces every asset file is made of: field values, paints and
// primitives, tints and elements. Each reader checks the type of what it
// finds, reports a fault at its place and drops just the broken piece (a
// primitive, an element), so one run lists as many faults as possible.
//
// Sections: places and faults - values - paints and primitives - elements
#include "runtime/element_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <optional>

#include "runtime/loader_json.h"
#include "runtime/svg_path.h"

namespace lk::assets {

// ---- Places and faults ----------------------------------------------------

void Place::fault(const std::string& what) const {
    // Builds "file: symbol and frame: item: what", leaving out the parts that are not set; frame 0
    // stands for no frame. With file "a.json", no symbol, frame 3 and item "element 2", the line
    // starts "a.json: frame 3: element 2: ".
    std::string line = file;
    std::string at = symbol.empty() ? std::string() : "symbol " + clipQuoted(symbol);
    if (frame != 0) at += (at.empty() ? "frame " : ", frame ") + std::to_string(frame);
    if (!at.empty()) line += ": " + at;
    if (!item.empty()) line += ": " + item;
    line += ": " + what;
    // A message is one line even when the data it quotes is not.
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // The counter goes up even for a fault that is not listed, so that foldFaults can tell how
    // many were left out.
    if (++report->faultsPerFile[file] > kMaxFaultsPerFile) return;
    report->errors.push_back(std::move(line));
}

std::string inQuotes(const std::string& s) { return "'" + clipQuoted(s) + "'"; }

// The words carry their own article so they fit into a sentence. The default branch takes the
// signed, unsigned and float number types, which the JSON library keeps apart.
const char* kindOf(const Json& v) {
    switch (v.type()) {
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::null: return "null";
    default: return "a number";
    }
}

// To be called once the readers are done: clearing the counters means a later fault in the same
// file counts from one again. With a limit of 20, a file with 23 faults would get 20 lines and
// then one saying 3 more.
void foldFaults(AssetReport& report) {
    for (auto& [file, count] : report.faultsPerFile)
        if (count > kMaxFaultsPerFile)
            report.errors.push_back(file + ": " + std::to_string(count - kMaxFaultsPerFile) +
                                    " more faults in this file, not listed");
    report.faultsPerFile.clear();
}

// ---- Values ---------------------------------------------------------------

bool asWhole(const Json& v, int& out) {
    // Unsigned is tested first because is_number_integer is true for unsigned values as well, and
    // a huge one read as int64_t would turn negative and pass the range test below. 3000000000 is
    // refused here.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())) return false;
        out = int(v.get<uint64_t>());
        return true;
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = int(i);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // Accepts 3.0 as 3 and refuses 2.5. The 1e9 limit lies inside the range of int, so the
        // cast is always defined; it also stops infinity, while NaN fails the first test because
        // it never equals itself. A whole number written as 2e9 is a float to the parser and is
        // refused, though 2000000000 passes above.
        if (std::floor(d) != d || std::fabs(d) > 1e9) return false;
        out = int(d);
        return true;
    }
    return false;
}

// ---- Paints and primitives ------------------------------------------------

namespace {

// Writes `out` only when each pair of digits has been read, so a caller's default survives a bad
// text.
bool parseColour(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 255, so the seven-character form, which has no fourth pair, comes out
    // opaque.
    float ch[4] = {0, 0, 0, 255};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        unsigned v = 0;
        const auto res = std::from_chars(s.data() + i, s.data() + i + 2, v, 16);
        // from_chars stops at the first character that is not a hex digit and still reports
        // success, so "1g" would pass as 1 without the check that both characters were used.
        if (res.ec != std::errc() || res.ptr != s.data() + i + 2) return false;
        ch[c] = float(v);
    }
    // "#ff8800" gives 1, 136/255 (about 0.53), 0 and alpha 1.
    out = {ch[0] / 255, ch[1] / 255, ch[2] / 255, ch[3] / 255};
    return true;
}

}  // namespace

// `what` names the field for the message only. On failure the fault is already reported, so
// callers just return false and add no second one.
bool readColour(const Json& v, Color& out, const Place& at, const std::string& what) {
    if (v.is_string() && parseColour(v.get<std::string>(), out)) return true;
    at.fault(v.is_string()
                 ? "bad colour " + inQuotes(v.get<std::string>()) + " in " + what + " (use #rrggbb or #rrggbbaa)"
                 : inQuotes(what) + " must be a colour text such as \"#ff8800\"");
    return false;
}

namespace {

bool readPaint(const Json& v, Paint& out, const Place& at, const std::string& what) {
    // An explicit null counts as success and leaves `out` as the caller had it.
    if (v.is_null()) return true;
    if (v.is_string()) {
        if (!readColour(v, out.color, at, what)) return false;
        out.kind = Paint::Kind::Solid;
        return true;
    }
    // A value that is not an object gets end() here, so it falls into the same fault as an object
    // without "linear".
    const auto linear = v.is_object() ? v.find("linear") : v.end();
    if (!v.is_object() || linear == v.end()) {
        at.fault(inQuotes(what) + " must be a colour or a {\"linear\", \"stops\"} gradient");
        return false;
    }
    if (!linear->is_array() || linear->size() != 4 ||
        !std::all_of(linear->begin(), linear->end(), [](const Json& n) { return n.is_number(); })) {
        at.fault(inQuotes(what) + ": 'linear' must be [x1, y1, x2, y2]");
        return false;
    }
    const auto stops = v.find("stops");
    if (stops == v.end() || !stops->is_array() || stops->empty()) {
        at.fault(inQuotes(what) + ": a gradient needs a list of 'stops'");
        return false;
    }
    // The gradient is put together aside and moved into `out` at the end, so a fault in a late
    // stop does not leave half a gradient behind.
    Paint p;
    p.kind = Paint::Kind::Linear;
    p.from = {(*linear)[0].get<double>(), (*linear)[1].get<double>()};
    p.to = {(*linear)[2].get<double>(), (*linear)[3].get<double>()};
    for (const auto& s : *stops) {
        if (!s.is_array() || s.size() != 2 || !s[0].is_number()) {
            at.fault(inQuotes(what) + ": a gradient stop is [offset, \"#rrggbb\"]");
            return false;
        }
        GradientStop gs;
        gs.offset = s[0].get<float>();
        if (!readColour(s[1], gs.color, at, what)) return false;
        p.stops.push_back(gs);
    }
    out = std::move(p);
    return true;
}

// `least` counts points while the list holds single numbers: a polygon with a least of 3 needs 6
// numbers or more, and an odd count is refused. Points are appended, so `out` should come in
// empty.
bool readPoints(const Json& obj, std::vector<Point>& out, size_t least, const Place& at) {
    auto it = obj.find("points");
    if (it == obj.end() || !it->is_array() || it->size() % 2 != 0 || it->size() < 2 * least ||
        !std::all_of(it->begin(), it->end(), [](const Json& n) { return n.is_number(); })) {
        at.fault("'points' must be a list [x0, y0, x1, y1, ...] of at least " + std::to_string(least) + " points");
        return false;
    }
    for (size_t i = 0; i < it->size(); i += 2) out.push_back({(*it)[i].get<double>(), (*it)[i + 1].get<double>()});
    return true;
}

// Tests only that the keys are present, stopping at the first one missing; the type of each value
// is left to the readField calls that follow it.
bool needs(const Json& obj, std::initializer_list<const char*> keys, const Place& at) {
    for (const char* k : keys)
        if (!obj.contains(k)) {
            at.fault("needs " + inQuotes(k));
            return false;
        }
    return true;
}

std::optional<Primitive> readPrimitive(const Json& v, const Place& at) {
    if (!v.is_object()) {
        at.fault("a primitive must be an object with a 'type'");
        return std::nullopt;
    }
    std::string type;
    if (!readField(v, "type", type, at)) return std::nullopt;
    Primitive p;
    // Once `ok` is false the remaining steps are skipped, so a primitive normally reports its
    // first fault only and is dropped at the end.
    bool ok = true;
    double x = 0, y = 0, w = 0, h = 0;
    // A text is laid out in a box like a rectangle, so both share these fields; what only a text
    // has is read further down.
    if (type == "rect" || type == "text") {
        p.kind = type == "rect" ? Primitive::Kind::Rect : Primitive::Kind::Text;
        ok = needs(v, {"w", "h"}, at) && readField(v, "x", x, at) && readField(v, "y", y, at) &&
             readField(v, "w", w, at) && readField(v, "h", h, at);
        p.box = {x, y, w, h};
        ok = ok && readField(v, "r", p.radius, at);
    } else if (type == "ellipse") {
        p.kind = Primitive::Kind::Ellipse;
        ok = needs(v, {"rx", "ry"}, at) && readField(v, "cx", x, at) && readField(v, "cy", y, at) &&
             readField(v, "rx", w, at) && readField(v, "ry", h, at);
        // For an ellipse w and h hold the radii, and the box is derived from the centre: cx 50, cy
        // 40, rx 20, ry 10 give x 30, y 30, width 40, height 20.
        p.box = {x - w, y - h, 2 * w, 2 * h};
    } else if (type == "polygon" || type == "line") {
        p.kind = type == "polygon" ? Primitive::Kind::Polygon : Primitive::Kind::Line;
        ok = readPoints(v, p.points, type == "polygon" ? 3 : 2, at);
    } else if (type == "path") {
        p.kind = Primitive::Kind::Path;
        std::string d, error;
        ok = needs(v, {"d"}, at) && readField(v, "d", d, at);
        // The path parser supplies the wording of the fault, and this reader adds the place.
        if (ok && !parseSvgPath(d, p.path, error)) {
            at.fault(error);
            ok = false;
        }
    } else {
        at.fault(type.empty() ? "a primitive needs a 'type'" : "unknown primitive type " + inQuotes(type));
        return std::nullopt;
    }
    if (p.kind == Primitive::Kind::Text) {
        std::string align = "centre";
        ok = ok && needs(v, {"text"}, at) && readField(v, "text", p.text, at) && readField(v, "size", p.fontSize, at) &&
             readField(v, "bold", p.bold, at) && readField(v, "align", align, at) && readField(v, "font", p.font, at) &&
             readField(v, "decor", p.decor, at);
        // Both spellings of centre leave p.align at its default. Each branch tests `ok`, so a
        // field that failed earlier does not bring a second fault about the alignment.
        if (ok && align == "left") p.align = TextAlign::Left;
        else if (ok && align == "right") p.align = TextAlign::Right;
        else if (ok && align != "centre" && align != "center") {
            at.fault("'align' must be left, centre or right, not " + inQuotes(align));
            ok = false;
        }
    }
    if (auto f = v.find("fill"); ok && f != v.end()) ok = readPaint(*f, p.fill, at, "fill");
    // A null stroke is treated like an absent one.
    if (auto s = v.find("stroke"); ok && s != v.end() && !s->is_null()) {
        // "paint" wins when both keys are present. Either one goes through readPaint, so "color"
        // may hold a gradient too.
        const auto paint = s->is_object() ? s->find(s->contains("paint") ? "paint" : "color") : s->end();
        if (!s->is_object() || paint == s->end()) {
            at.fault("'stroke' must be {\"color\": \"#rrggbb\", \"width\": 2} or {\"paint\": PAINT, \"width\": 2}");
            ok = false;
        } else {
            // Set before the width is read, so a stroke that gives no width is drawn 1 wide.
            p.stroke.width = 1;
            ok = readPaint(*paint, p.stroke.paint, at, "stroke") && readField(*s, "width", p.stroke.width, at);
        }
    }
    if (!ok) return std::nullopt;
    return p;
}

// ---- Elements -------------------------------------------------------------

bool readChannels(const Json& obj, const char* key, float (&out)[4], const Place& at) {
    // An absent key is a success and keeps the values the caller put into `out`.
    auto it = obj.find(key);
    if (it == obj.end()) return true;
    if (!it->is_array() || it->size() != 4 ||
        !std::all_of(it->begin(), it->end(), [](const Json& n) { return n.is_number(); })) {
        at.fault("tint " + inQuotes(key) + " must be [r, g, b, a]");
        return false;
    }
    for (int i = 0; i < 4; ++i) out[i] = (*it)[size_t(i)].get<float>();
    return true;
}

bool readTint(const Json& v, ColorTransform& out, const Place& at) {
    if (!v.is_object()) {
        at.fault("'tint' must be {\"color\", \"amount\"} or {\"multiply\", \"add\"}");
        return false;
    }
    // "color" takes precedence: when it is present, "multiply" and "add" are not looked at.
    if (auto c = v.find("color"); c != v.end()) {
        Color colour;
        double amount = 1;
        if (!readColour(*c, colour, at, "tint") || !readField(v, "amount", amount, at)) return false;
        if (amount < 0 || amount > 1) {
            at.fault("tint 'amount' must be between 0 and 1");
            return false;
        }
        out = ColorTransform::tint(colour, float(amount));
        return true;
    }
    // These defaults change nothing, so a tint may give just one of the two lists: with "add"
    // alone, the colours keep their multiplier of 1.
    float mul[4] = {1, 1, 1, 1}, add[4] = {0, 0, 0, 0};
    if (!readChannels(v, "multiply", mul, at) || !readChannels(v, "add", add, at)) return false;
    out = {mul[0], mul[1], mul[2], mul[3], add[0], add[1], add[2], add[3]};
    return true;
}

// One element, the `index`th of its keyframe (from 0). Faults in a primitive
// drop that primitive only; any other fault drops the element.
std::optional<Element> readElement(const Json& v, const Place& keyframeAt, size_t index) {
    Place at = keyframeAt.in("element " + std::to_string(index + 1));
    if (!v.is_object()) {
        at.fault("an element must be an object");
        return std::nullopt;
    }
    Element e;
    if (!readField(v, "name", e.name, at)) return std::nullopt;
    // Starts again from keyframeAt, so the name takes the place of the number in later messages
    // instead of following it.
    if (!e.name.empty()) at = keyframeAt.in("element " + inQuotes(e.name));
    const bool isInstance = v.contains("symbol"), isDrawing = v.contains("draw");
    // The two flags are equal when both keys are there or neither is, and an element must have
    // exactly one.
    if (isInstance == isDrawing) {
        at.fault(isInstance ? "has both 'symbol' and 'draw'" : "needs a 'symbol' or a 'draw' list");
        return std::nullopt;
    }
    bool ok = readField(v, "x", e.x, at) && readField(v, "y", e.y, at) && readField(v, "scaleX", e.scaleX, at) &&
              readField(v, "scaleY", e.scaleY, at) && readField(v, "rotation", e.rotation, at) &&
              readField(v, "alpha", e.alpha, at) && readField(v, "visible", e.visible, at);
    if (auto t = v.find("tint"); ok && t != v.end()) ok = readTint(*t, e.tint, at);
    if (!ok) return std::nullopt;
    if (isInstance) {
        e.kind = Element::Kind::Instance;
        // Only the name is stored; whether the library has such a symbol is not checked here.
        if (!readField(v, "symbol", e.symbol, at)) return std::nullopt;
        if (e.symbol.empty()) {
            at.fault("'symbol' must name a library symbol");
            return std::nullopt;
        }
        return e;
    }
    const Json& draw = *v.find("draw");
    if (!draw.is_array()) {
        at.fault("'draw' must be a list of primitives");
        return std::nullopt;
    }
    auto shape = std::make_shared<Shape>();
    // Messages count primitives by their place in the file, from 1, even after one was dropped. If
    // the second of three is broken, the shape holds two and the last is still called "primitive
    // 3".
    for (size_t i = 0; i < draw.size(); ++i)
        if (auto p = readPrimitive(draw[i], at.in("primitive " + std::to_string(i + 1))))
            shape->primitives.push_back(std::move(*p));
    // Called after the last primitive is added, so it works on the complete list. A list that is
    // empty, or whose primitives were all dropped, still gives a drawing element.
    shape->finalise();
    e.kind = Element::Kind::Drawing;
    e.shape = std::move(shape);
    return e;
}

}  // namespace

std::vector<Element> readElements(const Json& owner, const Place& at) {
    std::vector<Element> out;
    auto it = owner.find("elements");
    // A missing list is no fault and gives no elements.
    if (it == owner.end()) return out;
    if (!it->is_array()) {
        at.fault("'elements' must be a list");
        return out;
    }
    // Checked before anything is read, so an oversized list costs one fault and no parsing; a list
    // of exactly the limit is accepted.
    if (it->size() > kMaxElementsPerFrame) {
        at.fault("has " + std::to_string(it->size()) + " elements, more than the " +
                 std::to_string(kMaxElementsPerFrame) + " a frame may hold; none are read");
        return out;
    }
    // Elements keep the order of the file. The index passed on is the position in the list, not in
    // `out`, so the numbers in messages stay right after an element is dropped.
    for (size_t i = 0; i < it->size(); ++i)
        if (auto e = readElement((*it)[i], at, i)) out.push_back(std::move(*e));
    return out;
}

}  // namespace lk::assets
