// Reading the asset library: document.json, the library files it lists and,
// on demand, the level files behind external frames. Every read checks the
// type of what it finds and reports a fault with its place instead of
// throwing, then skips just the broken piece (a primitive, an element, a
// keyframe, a symbol) so one run lists as many faults as possible.
//
// Sections: places and faults - files and paths - values - paints and
// primitives - elements - symbols - document - external frames
#include "runtime/loader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "runtime/svg_path.h"

namespace lk {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// ---- Places and faults ----------------------------------------------------

// Where a fault sits, rendered as "FILE: symbol NAME, frame N: ITEM: what".
struct Place {
    AssetReport* report;
    std::string file;    // as shown: the assets folder as passed, then the relative path
    std::string symbol;  // empty outside a symbol
    int frame = 0;       // 0 when the fault belongs to no frame
    std::string item;    // "layer 'art', element 3", ... may be empty

    void fault(const std::string& what) const {
        std::string line = file;
        std::string at = symbol.empty() ? std::string() : "symbol " + symbol;
        if (frame != 0) at += (at.empty() ? "frame " : ", frame ") + std::to_string(frame);
        if (!at.empty()) line += ": " + at;
        if (!item.empty()) line += ": " + item;
        line += ": " + what;
        // A message is one line even when the data it quotes is not.
        std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        report->errors.push_back(std::move(line));
    }
    Place at(int f) const { Place p = *this; p.frame = f; return p; }
    Place in(const std::string& what) const {
        Place p = *this;
        p.item = item.empty() ? what : item + ", " + what;
        return p;
    }
};

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// ---- Files and paths ------------------------------------------------------

// The assets folder as the caller spelled it, so messages read as paths from
// where the tool was started ("assets/levels/s12.json").
std::string shownPath(const std::string& root, const std::string& rel) {
    std::string r = root;
    while (r.size() > 1 && r.back() == '/') r.pop_back();
    if (r.empty() || r == ".") return rel;
    return r + "/" + rel;
}

// Asset files name each other by paths relative to the assets folder; one
// that is absolute or climbs out with ".." would make the library depend on
// files outside it.
bool staysInside(const std::string& rel) {
    if (rel.empty()) return false;
    const fs::path p(rel);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Reads one JSON file. A missing file is reported at `listedAt` (the place
// that names it); a syntax error at the file itself, with nlohmann's line and column.
std::optional<Json> readJson(const std::string& root, const std::string& rel, const Place& listedAt,
                             const Place& fileAt) {
    const fs::path path = fs::path(root) / rel;
    if (!isFile(path)) {
        listedAt.fault("missing file " + inQuotes(rel));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        fileAt.fault("cannot read the file");
        return std::nullopt;
    }
    try {
        Json j = Json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
        if (!j.is_object()) {
            fileAt.fault("must hold one JSON object");
            return std::nullopt;
        }
        return j;
    } catch (const Json::parse_error& e) {
        // what() is "[json.exception.parse_error.101] parse error at line 4, column 3: ..."
        std::string msg = e.what();
        const auto at = msg.find("at line ");
        fileAt.fault(at == std::string::npos ? msg : msg.substr(at + 3));
        return std::nullopt;
    }
}

bool globMatch(std::string_view pat, std::string_view name) {
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || pat[p] == name[n])) {
            ++p, ++n;
        } else if (p < pat.size() && pat[p] == '*') {
            starP = p++, starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1, n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

// Library files listed as "library/*.json": the wildcard may sit in the file
// name only. Matches come sorted so the load order (and so which of two
// duplicate symbols wins) does not depend on the file system.
std::vector<std::string> expandGlob(const std::string& root, const std::string& rel) {
    const fs::path relPath(rel);
    const std::string pattern = relPath.filename().string();
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(root) / relPath.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name[0] == '.' && pattern[0] != '.') continue;  // as a shell does
        if (it->is_regular_file(ec) && globMatch(pattern, name))
            found.push_back((relPath.parent_path() / name).generic_string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// ---- Values ---------------------------------------------------------------

bool asWhole(const Json& v, int& out) {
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
        if (std::floor(d) != d || std::fabs(d) > 1e9) return false;
        out = int(d);
        return true;
    }
    return false;
}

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

// Keys of "labels", "actions" and "externalFrames" are frame numbers as text.
// Reports and returns 0 when the key is not a frame of the symbol.
int frameKey(const std::string& key, const Place& at, const char* what) {
    int f = 0;
    const auto res = std::from_chars(key.data(), key.data() + key.size(), f);
    if (res.ec != std::errc() || res.ptr != key.data() + key.size()) {
        at.fault(std::string(what) + " key " + inQuotes(key) + " must be a frame number");
        return 0;
    }
    if (f < 1) {
        at.at(f).fault("frames start at 1");
        return 0;
    }
    return f;
}

// ---- Paints and primitives ------------------------------------------------

bool parseColour(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float ch[4] = {0, 0, 0, 255};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        unsigned v = 0;
        const auto res = std::from_chars(s.data() + i, s.data() + i + 2, v, 16);
        if (res.ec != std::errc() || res.ptr != s.data() + i + 2) return false;
        ch[c] = float(v);
    }
    out = {ch[0] / 255, ch[1] / 255, ch[2] / 255, ch[3] / 255};
    return true;
}

bool readColour(const Json& v, Color& out, const Place& at, const std::string& what) {
    if (v.is_string() && parseColour(v.get<std::string>(), out)) return true;
    at.fault(v.is_string() ? "bad colour " + inQuotes(v.get<std::string>()) + " in " + what + " (use #rrggbb or #rrggbbaa)"
                           : inQuotes(what) + " must be a colour text such as \"#ff8800\"");
    return false;
}

bool readPaint(const Json& v, Paint& out, const Place& at, const std::string& what) {
    if (v.is_null()) return true;
    if (v.is_string()) {
        if (!readColour(v, out.color, at, what)) return false;
        out.kind = Paint::Kind::Solid;
        return true;
    }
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
    bool ok = true;
    double x = 0, y = 0, w = 0, h = 0;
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
        p.box = {x - w, y - h, 2 * w, 2 * h};
    } else if (type == "polygon" || type == "line") {
        p.kind = type == "polygon" ? Primitive::Kind::Polygon : Primitive::Kind::Line;
        ok = readPoints(v, p.points, type == "polygon" ? 3 : 2, at);
    } else if (type == "path") {
        p.kind = Primitive::Kind::Path;
        std::string d, error;
        ok = needs(v, {"d"}, at) && readField(v, "d", d, at);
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
        ok = ok && needs(v, {"text"}, at) && readField(v, "text", p.text, at) &&
             readField(v, "size", p.fontSize, at) && readField(v, "bold", p.bold, at) &&
             readField(v, "align", align, at);
        if (ok && align == "left") p.align = TextAlign::Left;
        else if (ok && align == "right") p.align = TextAlign::Right;
        else if (ok && align != "centre" && align != "center") {
            at.fault("'align' must be left, centre or right, not " + inQuotes(align));
            ok = false;
        }
    }
    if (auto f = v.find("fill"); ok && f != v.end()) ok = readPaint(*f, p.fill, at, "fill");
    if (auto s = v.find("stroke"); ok && s != v.end() && !s->is_null()) {
        const auto paint = s->is_object() ? s->find(s->contains("paint") ? "paint" : "color") : s->end();
        if (!s->is_object() || paint == s->end()) {
            at.fault("'stroke' must be {\"color\": \"#rrggbb\", \"width\": 2} or {\"paint\": PAINT, \"width\": 2}");
            ok = false;
        } else {
            p.stroke.width = 1;
            ok = readPaint(*paint, p.stroke.paint, at, "stroke") && readField(*s, "width", p.stroke.width, at);
        }
    }
    if (!ok) return std::nullopt;
    return p;
}

// ---- Elements -------------------------------------------------------------

bool readChannels(const Json& obj, const char* key, float (&out)[4], const Place& at) {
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
    if (!e.name.empty()) at = keyframeAt.in("element " + inQuotes(e.name));
    const bool isInstance = v.contains("symbol"), isDrawing = v.contains("draw");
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
    for (size_t i = 0; i < draw.size(); ++i)
        if (auto p = readPrimitive(draw[i], at.in("primitive " + std::to_string(i + 1))))
            shape->primitives.push_back(std::move(*p));
    shape->finalise();
    e.kind = Element::Kind::Drawing;
    e.shape = std::move(shape);
    return e;
}

std::vector<Element> readElements(const Json& owner, const Place& at) {
    std::vector<Element> out;
    auto it = owner.find("elements");
    if (it == owner.end()) return out;
    if (!it->is_array()) {
        at.fault("'elements' must be a list");
        return out;
    }
    for (size_t i = 0; i < it->size(); ++i)
        if (auto e = readElement((*it)[i], at, i)) out.push_back(std::move(*e));
    return out;
}

// ---- Symbols --------------------------------------------------------------

// Drops what lies past the last frame, sorts, and sets each keyframe's span to
// reach the next keyframe of its layer (or the symbol's end).
void finishLayers(Symbol& s, const Place& at) {
    for (auto& layer : s.layers) {
        auto& kfs = layer.keyframes;
        std::stable_sort(kfs.begin(), kfs.end(), [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
        std::vector<Keyframe> kept;
        const Place named = at.in("layer " + inQuotes(layer.name));
        for (auto& k : kfs) {
            if (k.frame > s.frameCount)
                named.at(k.frame).fault("keyframe is beyond the last frame (" + std::to_string(s.frameCount) + ")");
            else if (!kept.empty() && kept.back().frame == k.frame)
                named.at(k.frame).fault("two keyframes on this frame; the first is kept");
            else
                kept.push_back(std::move(k));
        }
        for (size_t i = 0; i < kept.size(); ++i)
            kept[i].span = (i + 1 < kept.size() ? kept[i + 1].frame : s.frameCount + 1) - kept[i].frame;
        kfs = std::move(kept);
    }
}

void readLayers(const Json& v, Symbol& s, const Place& at) {
    auto layers = v.find("layers");
    if (layers == v.end()) return;
    if (!layers->is_array()) {
        at.fault("'layers' must be a list");
        return;
    }
    for (size_t li = 0; li < layers->size(); ++li) {
        const Json& lj = (*layers)[li];
        Layer layer;
        const Place lat = at.in("layer " + std::to_string(li + 1));
        if (!lj.is_object()) {
            lat.fault("a layer must be an object");
            continue;
        }
        if (!readField(lj, "name", layer.name, lat)) continue;
        const Place named = at.in("layer " + inQuotes(layer.name));
        auto kfs = lj.find("keyframes");
        if (kfs != lj.end() && !kfs->is_array()) named.fault("'keyframes' must be a list");
        for (size_t ki = 0; kfs != lj.end() && kfs->is_array() && ki < kfs->size(); ++ki) {
            const Json& kj = (*kfs)[ki];
            const Place kat = named.in("keyframe " + std::to_string(ki + 1));
            Keyframe k;
            if (!kj.is_object() || !kj.contains("frame")) {
                kat.fault("a keyframe is an object with a 'frame'");
                continue;
            }
            if (!readField(kj, "frame", k.frame, kat) || !readField(kj, "motion", k.motion, kat)) continue;
            if (k.frame < 1) {
                named.at(k.frame).fault("frames start at 1");
                continue;
            }
            k.elements = readElements(kj, named.at(k.frame));
            layer.keyframes.push_back(std::move(k));
        }
        s.layers.push_back(std::move(layer));
    }
}

// Reads a {"12": value} table keyed by frame, handing each value to `take`
// with its frame; keys that are not frames are reported here.
template <typename Take>
void readFrameTable(const Json& v, const char* key, const Place& at, Take take) {
    auto it = v.find(key);
    if (it == v.end()) return;
    if (!it->is_object()) {
        at.fault(inQuotes(key) + " must be an object keyed by frame number");
        return;
    }
    for (const auto& [k, val] : it->items())
        if (int f = frameKey(k, at, key)) take(f, val, at.at(f));
}

std::optional<Symbol> readSymbol(const Json& v, const Place& file, size_t index) {
    const Place unnamed = file.in("symbol #" + std::to_string(index + 1));
    if (!v.is_object()) {
        unnamed.fault("a symbol must be an object");
        return std::nullopt;
    }
    Symbol s;
    if (!readField(v, "name", s.name, unnamed)) return std::nullopt;
    if (s.name.empty()) {
        unnamed.fault("a symbol needs a 'name'");
        return std::nullopt;
    }
    Place at = file;
    at.symbol = s.name;
    s.sourceFile = file.file;
    readField(v, "class", s.className, at);
    int frames = 0;
    if (!readField(v, "frames", frames, at)) frames = 0;
    else if (v.contains("frames") && frames < 1) at.fault("'frames' must be at least 1");

    std::map<int, std::string> labels;
    readFrameTable(v, "labels", at, [&](int f, const Json& val, const Place& fat) {
        if (!val.is_string() || val.get<std::string>().empty()) return fat.fault("a label must be a non-empty text");
        labels[f] = val.get<std::string>();
    });
    readFrameTable(v, "actions", at, [&](int f, const Json& val, const Place& fat) {
        if (val == "stop") s.actions[f] = ArtAction::Stop;
        else fat.fault("unknown action " + (val.is_string() ? inQuotes(val.get<std::string>()) : val.dump()) + " (known: stop)");
    });
    readFrameTable(v, "externalFrames", at, [&](int f, const Json& val, const Place& fat) {
        if (!val.is_string()) return fat.fault("an external frame is a file name");
        if (!staysInside(val.get<std::string>()))
            return fat.fault("file " + inQuotes(val.get<std::string>()) + " must be a path inside the assets folder");
        s.externalFrames[f] = val.get<std::string>();
    });
    readLayers(v, s, at);

    // Without "frames" the timeline is as long as the last frame anything uses.
    int last = 1;
    for (const auto& l : s.layers)
        for (const auto& k : l.keyframes) last = std::max(last, k.frame);
    for (const auto* table : {&labels, &s.externalFrames})
        if (!table->empty()) last = std::max(last, table->rbegin()->first);
    if (!s.actions.empty()) last = std::max(last, s.actions.rbegin()->first);
    s.frameCount = frames >= 1 ? frames : last;

    const std::string beyond = "is beyond the last frame (" + std::to_string(s.frameCount) + ")";
    std::map<std::string, int> seen;
    for (const auto& [f, label] : labels) {
        if (f > s.frameCount) at.at(f).fault("label " + inQuotes(label) + " " + beyond);
        else if (auto [it, fresh] = seen.emplace(label, f); !fresh)
            at.at(f).fault("label " + inQuotes(label) + " is already on frame " + std::to_string(it->second));
        else s.labels.push_back({f, label});
    }
    // Only an explicit "frames" can leave these behind.
    while (!s.actions.empty() && s.actions.rbegin()->first > s.frameCount) {
        at.at(s.actions.rbegin()->first).fault("action " + beyond);
        s.actions.erase(std::prev(s.actions.end()));
    }
    while (!s.externalFrames.empty() && s.externalFrames.rbegin()->first > s.frameCount) {
        at.at(s.externalFrames.rbegin()->first).fault("external frame " + beyond);
        s.externalFrames.erase(std::prev(s.externalFrames.end()));
    }
    finishLayers(s, at);
    return s;
}

// Adds the symbols of a library or level file. A name defined twice is a
// fault of the later file; the first definition stays, as the one players saw.
void addSymbols(const Json& j, bool required, Library& lib, const Place& file) {
    auto it = j.find("symbols");
    if (it == j.end() && !required) return;
    if (it == j.end() || !it->is_array()) {
        file.fault("needs a 'symbols' list");
        return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        auto s = readSymbol((*it)[i], file, i);
        if (!s) continue;
        if (const Symbol* first = lib.find(s->name)) {
            Place at = file;
            at.symbol = s->name;
            at.fault("already defined in " + first->sourceFile + "; that one is kept");
            continue;
        }
        lib.add(std::move(*s));
    }
}

// ---- Document -------------------------------------------------------------

std::vector<std::string> readStringList(const Json& doc, const char* key, const Place& at) {
    std::vector<std::string> out;
    auto it = doc.find(key);
    if (it == doc.end()) return out;
    if (!it->is_array()) {
        at.fault(inQuotes(key) + " must be a list of file names");
        return out;
    }
    for (const auto& v : *it) {
        if (!v.is_string()) at.fault(inQuotes(key) + ": " + v.dump() + " is not a file name");
        else if (!staysInside(v.get<std::string>()))
            at.fault(inQuotes(key) + ": " + inQuotes(v.get<std::string>()) + " must be a path inside the assets folder");
        else out.push_back(v.get<std::string>());
    }
    return out;
}

void readDocument(const Json& doc, Library& lib, const Place& at) {
    Document& d = lib.document;
    if (auto st = doc.find("stage"); st != doc.end()) {
        int w = d.stageWidth, h = d.stageHeight;
        if (!st->is_object()) at.fault("'stage' must be {\"width\", \"height\"}");
        else if (const bool okW = readField(*st, "width", w, at), okH = readField(*st, "height", h, at); okW && okH) {
            if (w < 1 || h < 1) at.fault("the stage must be at least 1 x 1");
            else d.stageWidth = w, d.stageHeight = h;
        }
    }
    if (readField(doc, "frameRate", d.frameRate, at) && d.frameRate <= 0) {
        at.fault("'frameRate' must be above 0");
        d.frameRate = Document{}.frameRate;
    }
    if (auto bg = doc.find("background"); bg != doc.end()) readColour(*bg, d.background, at, "background");
    readField(doc, "root", d.rootSymbol, at);

    for (const auto& f : readStringList(doc, "fonts", at)) {
        if (isFile(fs::path(lib.root) / f)) lib.fonts.push_back(f);
        else at.fault("font: missing file " + inQuotes(f));
    }
    auto sounds = doc.find("sounds");
    if (sounds == doc.end()) return;
    if (!sounds->is_object()) {
        at.fault("'sounds' must be an object of name: file");
        return;
    }
    for (const auto& [name, file] : sounds->items()) {
        if (!file.is_string() || !staysInside(file.get<std::string>()))
            at.fault("sound " + inQuotes(name) + ": must be a file name inside the assets folder");
        else if (!isFile(fs::path(lib.root) / file.get<std::string>()))
            at.fault("sound " + inQuotes(name) + ": missing file " + inQuotes(file.get<std::string>()));
        else lib.sounds[name] = SoundAsset{name, file.get<std::string>()};
    }
}

// Reads every library file named by `entries` (globs allowed in the file name)
// that is not read yet.
void loadLibraryFiles(const std::vector<std::string>& entries, Library& out, const Place& docAt) {
    const std::string& assetsRoot = out.root;
    for (const auto& entry : entries) {
        std::vector<std::string> files{entry};
        if (entry.find_first_of("*?") != std::string::npos) {
            if (fs::path(entry).parent_path().string().find_first_of("*?") != std::string::npos) {
                docAt.fault("library " + inQuotes(entry) + ": a wildcard may only stand in the file name");
                continue;
            }
            files = expandGlob(assetsRoot, entry);
            if (files.empty()) docAt.fault("library " + inQuotes(entry) + " matches no file");
        }
        for (const auto& rel : files) {
            if (!out.loadedLibraries.insert(fs::path(rel).lexically_normal().generic_string()).second) continue;
            const Place fileAt{docAt.report, shownPath(assetsRoot, rel)};
            if (auto lib = readJson(assetsRoot, rel, docAt, fileAt)) addSymbols(*lib, true, out, fileAt);
        }
    }
}

}  // namespace

AssetReport loadLibrary(const std::string& assetsRoot, Library& out) {
    AssetReport report;
    out = Library{};
    out.root = assetsRoot;
    const Place docAt{&report, shownPath(assetsRoot, "document.json")};
    try {
        const Place folderAt{&report, assetsRoot.empty() ? "." : assetsRoot};
        auto doc = readJson(assetsRoot, "document.json", folderAt, docAt);
        if (!doc) return report;
        readDocument(*doc, out, docAt);

        loadLibraryFiles(readStringList(*doc, "libraries", docAt), out, docAt);
        out.deferredLibraries = readStringList(*doc, "deferredLibraries", docAt);
        if (!out.document.rootSymbol.empty() && !out.find(out.document.rootSymbol))
            docAt.fault("root symbol " + inQuotes(out.document.rootSymbol) + " is in no library file");
    } catch (const std::exception& e) {
        docAt.fault(std::string("loading stopped: ") + e.what());
    }
    return report;
}

AssetReport loadDeferredLibraries(Library& lib) {
    AssetReport report;
    if (lib.deferredLibraries.empty()) return report;
    const Place docAt{&report, shownPath(lib.root, "document.json")};
    const std::vector<std::string> entries = std::move(lib.deferredLibraries);
    lib.deferredLibraries.clear();
    try {
        loadLibraryFiles(entries, lib, docAt);
    } catch (const std::exception& e) {
        docAt.fault(std::string("loading stopped: ") + e.what());
    }
    return report;
}

AssetReport loadExternalFrame(Library& lib, const std::string& symbolName, int frame) {
    AssetReport report;
    try {
        Symbol* host = lib.findMutable(symbolName);
        if (!host) {
            report.errors.push_back("symbol " + symbolName + ": not in the library");
            return report;
        }
        const Place hostAt{&report, host->sourceFile, symbolName, frame};
        auto ext = host->externalFrames.find(frame);
        if (ext == host->externalFrames.end()) {
            hostAt.fault("this frame is not kept in its own file");
            return report;
        }
        const std::string rel = ext->second;
        host->externalFrames.erase(ext);

        const Place levelAt{&report, shownPath(lib.root, rel), symbolName, frame};
        auto j = readJson(lib.root, rel, hostAt, levelAt);
        if (!j) return report;
        addSymbols(*j, false, lib, Place{&report, levelAt.file});

        std::string layerName;
        if (!readField(*j, "layer", layerName, levelAt)) return report;
        if (layerName.empty()) {
            levelAt.fault("needs the name of its 'layer' in " + symbolName);
            return report;
        }
        Keyframe k;
        k.frame = frame;
        k.span = 1;
        k.elements = readElements(*j, levelAt);

        // `host` is still good: symbols live in a map, and a level may not redefine one.
        auto layer = std::find_if(host->layers.begin(), host->layers.end(),
                                  [&](const Layer& l) { return l.name == layerName; });
        if (layer == host->layers.end()) {
            host->layers.push_back(Layer{layerName, {}});
            layer = std::prev(host->layers.end());
        }
        auto& kfs = layer->keyframes;
        auto pos = std::lower_bound(kfs.begin(), kfs.end(), frame, [](const Keyframe& a, int f) { return a.frame < f; });
        if (pos != kfs.end() && pos->frame == frame) {
            levelAt.fault("layer " + inQuotes(layerName) + " already has a keyframe on this frame");
            return report;
        }
        // The keyframe before now ends where the level frame begins.
        if (pos != kfs.begin()) {
            Keyframe& before = *std::prev(pos);
            before.span = std::min(before.span, frame - before.frame);
        }
        kfs.insert(pos, std::move(k));
    } catch (const std::exception& e) {
        report.errors.push_back("symbol " + symbolName + ", frame " + std::to_string(frame) +
                                ": loading stopped: " + e.what());
    }
    return report;
}

}  // namespace lk
