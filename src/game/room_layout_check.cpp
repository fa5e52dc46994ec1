// Sections: fonts - measuring what a clip shows - texts (size, plate, cover) -
// clips that open - the list of known faults - the whole check
#include "game/room_layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "game/game_mc.h"
#include "game/zoom.h"
#include "runtime/font_metrics.h"
#include "runtime/loader_json.h"

namespace lk {

namespace {

constexpr int kMaxDepth = 64;       // deeper nesting is a loop, which the art validator reports
constexpr double kSlack = 0.5;      // half a pixel either way is the anti-aliasing's, not the art's
constexpr int kMaxSampledFrames = 2000;  // of one motion keyframe: enough to follow any turn
// The door's frame: the trim the rooms draw round the door clip, this wide.
constexpr double kDoorTrim = 12;
constexpr double kDoorSlack = 2;  // a fixture that only touches the trim's edge is drawn beside it

// What the game puts on every level and moves itself, not art that opens:
// the top bar's buttons, the zoom's backdrop and close control, the slots.
const std::set<std::string> kGameClips = {"door",    "inv1",  "inv2",      "inv3",   "black_mc",
                                          "back_mc", "clip1", "reward_mc", "tweenMc"};

std::string px(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

Matrix placement(const Element& e) { return Matrix::fromTransform(e.x, e.y, e.scaleX, e.scaleY, e.rotation); }

bool shown(const Element& e) { return e.visible && e.alpha > 0; }

bool paints(const Paint& p) { return p.kind == Paint::Kind::Linear || (p.kind == Paint::Kind::Solid && p.color.a > 0); }

bool paints(const Primitive& p) {
    if (p.kind == Primitive::Kind::Text) return !p.text.empty() && paints(p.fill);
    return (p.kind != Primitive::Kind::Line && paints(p.fill)) || (p.stroke.width > 0 && paints(p.stroke.paint));
}

bool textOnly(const Shape& s) {
    return std::all_of(s.primitives.begin(), s.primitives.end(),
                       [](const Primitive& p) { return p.kind == Primitive::Kind::Text || !paints(p); });
}

// How much of `a` lies past `b` on its worst side, in px (0 when inside).
double pastBy(const Rect& a, const Rect& b) {
    return std::max({b.x - a.x, a.right() - b.right(), b.y - a.y, a.bottom() - b.bottom(), 0.0});
}

bool overlapsClearly(const Rect& a, const Rect& b, double slack = kSlack) {
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > slack &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > slack;
}

std::string quoted(const std::string& text) {
    std::string out = clipQuoted(text);
    for (char& c : out)
        if (c == '\n') c = ' ';
    return "'" + out + "'";
}

// ---- Fonts ------------------------------------------------------------------

// The document's faces, read once: the interface's regular and bold face and
// every face by the family its file names.
struct Faces {
    std::vector<FontMetrics> all;  // in the document's order
    std::map<std::string, std::size_t> byFamily;

    const FontMetrics* of(const Primitive& p) const {
        if (!p.font.empty())
            if (auto it = byFamily.find(p.font); it != byFamily.end()) return &all[it->second];
        if (p.bold && all.size() > 1) return &all[1];
        return all.empty() ? nullptr : &all[0];
    }
    bool knows(const std::string& family) const { return byFamily.count(family) > 0; }
    std::string families() const {
        std::string out;
        for (const auto& [name, i] : byFamily) out += (out.empty() ? "" : ", ") + name;
        return out.empty() ? "none" : out;
    }
};

Faces readFaces(const Library& lib, AssetReport& report) {
    Faces faces;
    for (const std::string& file : lib.fonts) {
        std::string error;
        auto m = FontMetrics::read(shownPath(lib.root, file), error);
        if (!m) {
            report.errors.push_back(shownPath(lib.root, file) + ": " + error + "; its text cannot be measured");
            continue;
        }
        faces.byFamily.emplace(m->family(), faces.all.size());
        faces.all.push_back(std::move(*m));
    }
    return faces;
}

// ---- Measuring what a clip shows -------------------------------------------

class Measure {
public:
    explicit Measure(const Library& lib) : lib_(lib) {}

    // What `s` paints on frame `frame`, its instances at every frame they
    // can show (their envelope); nothing when it paints nothing.
    std::optional<Rect> atFrame(const Symbol& s, int frame, int depth = 0) {
        std::optional<Rect> out;
        if (depth > kMaxDepth) return out;
        for (const Layer& layer : s.layers)
            if (const Keyframe* k = layer.keyframeAt(frame)) {
                const Keyframe* next = nextOf(layer, *k);
                for (std::size_t i = 0; i < k->elements.size(); ++i) {
                    const Element& e = k->elements[i];
                    Element at = e;
                    if (k->motion && next) at = between(e, i, *k, *next, frame);
                    add(out, paintedBy(at, placement(at), depth));
                }
            }
        return out;
    }

    // What `s` can paint at any frame of its timeline.
    std::optional<Rect> envelope(const Symbol& s, int depth = 0) {
        if (auto it = envelopes_.find(&s); it != envelopes_.end()) return it->second;
        std::optional<Rect> out;
        if (depth <= kMaxDepth) {
            envelopes_[&s] = std::nullopt;  // a symbol placing itself adds nothing twice
            for (int f : framesToSample(s)) add(out, atFrame(s, f, depth));
        }
        envelopes_[&s] = out;
        return out;
    }

    // What element `e` paints at rest (its instances on their frame 1), mapped by `m`.
    std::optional<Rect> atRest(const Element& e, const Matrix& m) {
        if (!shown(e)) return std::nullopt;
        if (e.kind == Element::Kind::Drawing) return paintedBy(e, m, 0);
        const Symbol* child = lib_.find(e.symbol);
        if (!child) return std::nullopt;
        const auto r = restOf(*child, 0);
        if (!r) return std::nullopt;
        return m.mapRect(*r);
    }

    // What element `e` paints at any frame, mapped by `m`; a hidden element
    // counts, since the room's code may show it as the clip opens.
    std::optional<Rect> paintedBy(const Element& e, const Matrix& m, int depth) {
        if (e.kind == Element::Kind::Drawing) {
            if (!e.shape) return std::nullopt;
            std::optional<Rect> out;
            for (const Primitive& p : e.shape->primitives)
                if (paints(p)) add(out, m.mapRect(p.bounds()));
            return out;
        }
        const Symbol* child = lib_.find(e.symbol);
        if (!child) return std::nullopt;
        const auto r = envelope(*child, depth + 1);
        if (!r) return std::nullopt;
        return m.mapRect(*r);
    }

    // The frames on which anything can change: each keyframe's first frame,
    // and every frame of a motion keyframe.
    static std::vector<int> framesToSample(const Symbol& s) {
        std::set<int> frames{1};
        for (const Layer& layer : s.layers)
            for (const Keyframe& k : layer.keyframes) {
                frames.insert(k.frame);
                if (k.motion)
                    for (int f = k.frame + 1; f < k.frame + std::min(k.span, kMaxSampledFrames); ++f) frames.insert(f);
            }
        return {frames.begin(), frames.end()};
    }

    // Frame 1 of `s` with its instances on their frame 1 too.
    std::optional<Rect> restOf(const Symbol& s, int depth) {
        std::optional<Rect> out;
        if (depth > kMaxDepth) return out;
        for (const Layer& layer : s.layers)
            if (const Keyframe* k = layer.keyframeAt(1))
                for (const Element& e : k->elements) {
                    if (!shown(e)) continue;
                    if (e.kind == Element::Kind::Drawing) add(out, paintedBy(e, placement(e), depth));
                    else if (const Symbol* c = lib_.find(e.symbol))
                        if (const auto r = restOf(*c, depth + 1)) add(out, placement(e).mapRect(*r));
                }
        return out;
    }

    static void add(std::optional<Rect>& into, const std::optional<Rect>& r) {
        if (r) into = into ? into->united(*r) : *r;
    }

private:
    static const Keyframe* nextOf(const Layer& layer, const Keyframe& k) {
        for (const Keyframe& n : layer.keyframes)
            if (n.frame > k.frame) return &n;
        return nullptr;
    }
    // An instance of a motion keyframe on `frame`, moved towards its match
    // in the next keyframe (the same name, or the same place in the list).
    static Element between(const Element& e, std::size_t index, const Keyframe& k, const Keyframe& next, int frame) {
        if (e.kind != Element::Kind::Instance) return e;
        const Element* to = nullptr;
        for (const Element& n : next.elements)
            if (!e.name.empty() && n.name == e.name) to = &n;
        if (!to && e.name.empty() && index < next.elements.size()) to = &next.elements[index];
        if (!to || to->symbol != e.symbol || next.frame <= k.frame) return e;
        const double t = double(frame - k.frame) / double(next.frame - k.frame);
        Element out = e;
        auto mix = [t](double a, double b) { return a + (b - a) * t; };
        out.x = mix(e.x, to->x), out.y = mix(e.y, to->y);
        out.scaleX = mix(e.scaleX, to->scaleX), out.scaleY = mix(e.scaleY, to->scaleY);
        out.rotation = mix(e.rotation, to->rotation), out.alpha = mix(e.alpha, to->alpha);
        return out;
    }

    const Library& lib_;
    std::map<const Symbol*, std::optional<Rect>> envelopes_;
};

// ---- Texts ------------------------------------------------------------------

// One frame of a symbol as it is stacked: each shown element, bottom first.
std::vector<const Element*> stackAt(const Symbol& s, int frame) {
    std::vector<const Element*> out;
    for (const Layer& layer : s.layers)
        if (const Keyframe* k = layer.keyframeAt(frame))
            for (const Element& e : k->elements)
                if (shown(e)) out.push_back(&e);
    return out;
}

std::string elementName(const Element& e) {
    if (!e.name.empty()) return "'" + e.name + "'";
    if (e.kind == Element::Kind::Instance) return "an instance of " + e.symbol;
    return "a drawing";
}

class TextCheck {
public:
    TextCheck(const Library& lib, const Faces& faces, Measure& measure) : lib_(lib), faces_(faces), measure_(measure) {}

    // The faults of how each text of symbol `s` sits among what is drawn
    // with it, on every frame that starts a keyframe: checked once per
    // symbol, wherever it is placed. `fault` gets the frame and the fault.
    // On a level frame the game's own clips (the top bar, the zoom's
    // backdrop, the ad offer) come above the room by design.
    void checkSymbol(const Symbol& s, bool levelFrame, const std::function<void(int, const std::string&)>& fault) {
        levelFrame_ = levelFrame;
        std::set<std::string> said;
        int frame = 1;
        auto once = [&](const std::string& what) {
            if (said.insert(what).second) fault(frame, what);
        };
        for (int f : keyframeStarts(s)) {
            frame = f;
            const auto stack = stackAt(s, frame);
            for (std::size_t i = 0; i < stack.size(); ++i) {
                const Element& e = *stack[i];
                if (e.kind != Element::Kind::Drawing || !e.shape) continue;
                const Matrix m = placement(e);
                const auto& prims = e.shape->primitives;
                for (std::size_t j = 0; j < prims.size(); ++j) {
                    const Primitive& t = prims[j];
                    if (t.kind != Primitive::Kind::Text || t.text.empty()) continue;
                    if (!t.font.empty() && !faces_.knows(t.font)) {
                        once("text " + quoted(t.text) + " names font '" + t.font +
                             "', which no font of the document is (it has " + faces_.families() + ")");
                        continue;
                    }
                    // Text no one needs to read (a book's spine, a key's tag)
                    // may be covered or run past its plate.
                    if (t.decor) continue;
                    const FontMetrics* face = faces_.of(t);
                    if (!face) continue;
                    const Rect set = m.mapRect(face->setBox(t));
                    // The plate: the filled shape under the text's middle,
                    // in its own drawing first, then the topmost element below.
                    std::optional<Rect> plate;
                    for (std::size_t k = j; k-- > 0 && !plate;)
                        if (prims[k].kind != Primitive::Kind::Text && paints(prims[k].fill) &&
                            m.mapRect(prims[k].bounds()).contains(set.centre()))
                            plate = m.mapRect(prims[k].bounds());
                    for (std::size_t k = i; k-- > 0 && !plate;)
                        if (const auto r = measure_.atRest(*stack[k], placement(*stack[k]));
                            r && r->contains(set.centre()))
                            plate = r;
                    if (plate && pastBy(set, *plate) > kSlack)
                        once("text " + quoted(t.text) + " runs " + px(pastBy(set, *plate)) +
                             " px past the plate it is drawn on");
                    // Shapes drawn over the text: later in its drawing, or an
                    // element stacked above it. Text over text is a shadow.
                    for (std::size_t k = j + 1; k < prims.size(); ++k)
                        if (prims[k].kind != Primitive::Kind::Text && paints(prims[k]) &&
                            overlapsClearly(m.mapRect(prims[k].bounds()), set)) {
                            once("a shape drawn after text " + quoted(t.text) + " in its drawing covers it");
                            break;
                        }
                    for (std::size_t k = i + 1; k < stack.size(); ++k) {
                        const Element& over = *stack[k];
                        if (over.kind == Element::Kind::Drawing && (!over.shape || textOnly(*over.shape))) continue;
                        if (kGameClips.count(over.name) && levelFrame_) continue;
                        if (const auto r = measure_.atRest(over, placement(over)); r && overlapsClearly(*r, set))
                            once(elementName(over) + " is drawn over text " + quoted(t.text));
                    }
                }
            }
        }
    }

    // Every text that `s` (placed by `m`, read at `zoom` times its stage
    // size) shows on any keyframe, at any depth: `visit` gets each with
    // its height as read and its path.
    void eachText(const Symbol& s, const Matrix& m, const std::string& path, int depth,
                  const std::function<void(const Primitive&, double, const std::string&)>& visit) {
        if (depth > kMaxDepth) return;
        char key[96];
        std::snprintf(key, sizeof key, "|%.3f|%.3f", m.scaleX(), m.scaleY());
        if (!seen_.insert(s.name + key).second) return;  // the same symbol at the same scale reads the same
        for (const Layer& layer : s.layers)
            for (const Keyframe& k : layer.keyframes)
                for (const Element& e : k.elements) {
                    if (!shown(e)) continue;
                    const Matrix em = m * placement(e);
                    if (e.kind == Element::Kind::Drawing) {
                        if (!e.shape) continue;
                        for (const Primitive& p : e.shape->primitives)
                            if (p.kind == Primitive::Kind::Text && !p.decor && (!p.text.empty() || !e.name.empty()))
                                visit(p, p.fontSize * em.scaleY(), path);
                    } else if (const Symbol* child = lib_.find(e.symbol)) {
                        eachText(*child, em, path + "." + (e.name.empty() ? "#" + e.symbol : e.name), depth + 1, visit);
                    }
                }
    }
    void newRoom() { seen_.clear(); }

    static std::vector<int> keyframeStarts(const Symbol& s) {
        std::set<int> frames;
        for (const Layer& layer : s.layers)
            for (const Keyframe& k : layer.keyframes) frames.insert(k.frame);
        return {frames.begin(), frames.end()};
    }

private:
    const Library& lib_;
    const Faces& faces_;
    Measure& measure_;
    std::set<std::string> seen_;
    bool levelFrame_ = false;
};

}  // namespace

// ---- The whole check ----------------------------------------------------------

namespace {

// The known faults: each entry's fault text, as the check words it with the
// assets folder left out, and why it is tolerated for now.
struct KnownFaults {
    std::map<std::string, bool> entries;  // fault -> seen in this run
    std::vector<std::string> problems;
};

KnownFaults readKnownFaults(const Library& lib) {
    KnownFaults known;
    const std::string shown = shownPath(lib.root, kKnownFaultsFile);
    nlohmann::json doc;
    std::string fault;
    const JsonFileStatus status = readJsonFile(shownPath(lib.root, kKnownFaultsFile), doc, fault);
    if (status == JsonFileStatus::Missing) return known;
    if (status != JsonFileStatus::Ok) {
        known.problems.push_back(shown + ": " + fault);
        return known;
    }
    const auto list = doc.is_object() ? doc.find("faults") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        known.problems.push_back(shown + ": must be {\"faults\": [{\"fault\": TEXT, \"why\": TEXT}, ...]}");
        return known;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& e = (*list)[i];
        const auto f = e.is_object() ? e.find("fault") : e.end();
        const auto w = e.is_object() ? e.find("why") : e.end();
        if (f == e.end() || !f->is_string() || w == e.end() || !w->is_string() || w->get<std::string>().empty())
            known.problems.push_back(shown + ": entry " + std::to_string(i + 1) +
                                     " needs a 'fault' and a 'why' (when it is mended), both texts");
        else if (!known.entries.emplace(f->get<std::string>(), false).second)
            known.problems.push_back(shown + ": entry " + std::to_string(i + 1) + " is listed twice");
    }
    return known;
}

}  // namespace

void checkRoomLayouts(const Library& lib, const Symbol& game, const std::map<int, std::string>& levelFiles,
                      AssetReport& report) {
    Faces faces = readFaces(lib, report);
    Measure measure(lib);
    TextCheck texts(lib, faces, measure);
    KnownFaults known = readKnownFaults(lib);
    for (const std::string& p : known.problems) report.errors.push_back(p);

    const std::string rootPrefix = shownPath(lib.root, "");
    auto relative = [&](const std::string& file) {
        return file.compare(0, rootPrefix.size(), rootPrefix) == 0 ? file.substr(rootPrefix.size()) : file;
    };
    // Every fault goes through the list: a listed one is only marked seen.
    auto report1 = [&](const std::string& file, const std::string& what) {
        auto it = known.entries.find(relative(file) + ": " + what);
        if (it != known.entries.end()) it->second = true;
        else report.errors.push_back(file + ": " + what);
    };

    // How each placed symbol lays its texts out, once per symbol.
    std::set<const Symbol*> symbolsChecked;
    std::function<void(const Symbol&, int)> checkPlaced = [&](const Symbol& s, int depth) {
        if (depth > kMaxDepth || !symbolsChecked.insert(&s).second) return;
        texts.checkSymbol(s, false, [&](int f, const std::string& what) {
            report1(s.sourceFile, "symbol " + s.name + ", frame " + std::to_string(f) + ": " + what);
        });
        for (const Layer& layer : s.layers)
            for (const Keyframe& k : layer.keyframes)
                for (const Element& e : k.elements)
                    if (e.kind == Element::Kind::Instance)
                        if (const Symbol* c = lib.find(e.symbol)) checkPlaced(*c, depth + 1);
    };

    const double stageMiddleX = lib.document.stageWidth / 2.0;
    const double zoomCentreY = lib.document.stageHeight / 2.0 - kZoomCentreAboveMiddle;
    for (int level = 1; level <= GameMc::kLevels; ++level) {
        const int frame = GameMc::kFirstLevelFrame + level - 1;
        if (frame > game.frameCount) break;
        auto fileIt = levelFiles.find(frame);
        const std::string file = fileIt != levelFiles.end() ? fileIt->second : game.sourceFile;
        const std::string where = "symbol " + game.name + ", frame " + std::to_string(frame) + ": ";
        auto fault = [&](const std::string& what) { report1(file, where + what); };

        std::vector<const Element*> stack;
        for (const Layer& layer : game.layers)
            if (const Keyframe* k = layer.keyframeAt(frame))
                for (const Element& e : k->elements) stack.push_back(&e);
        if (stack.empty()) continue;

        // The level frame's own drawings, then everything placed in it.
        Symbol levelFrame;
        levelFrame.name = game.name;
        levelFrame.frameCount = 1;
        Layer flat;
        Keyframe all;
        all.frame = 1;
        all.span = 1;
        for (const Element* e : stack) all.elements.push_back(*e);
        flat.keyframes.push_back(std::move(all));
        levelFrame.layers.push_back(std::move(flat));
        texts.checkSymbol(levelFrame, true, [&](int, const std::string& what) { fault(what); });
        for (const Element* e : stack)
            if (e->kind == Element::Kind::Instance)
                if (const Symbol* s = lib.find(e->symbol)) checkPlaced(*s, 0);

        // Text sizes where they are read.
        texts.newRoom();
        std::map<std::string, std::vector<std::string>> small;  // where and how small -> the texts
        for (const Element* e : stack) {
            // The slots show every item's picture on their frames; an item
            // is read where it lies in the room.
            if (e->kind != Element::Kind::Instance || !shown(*e) || kGameClips.count(e->name)) continue;
            const Symbol* s = lib.find(e->symbol);
            if (!s) continue;
            double zoom = 1;
            const bool board = e->name.size() > 5 && e->name.compare(0, 5, "board") == 0;
            if (board) {
                // Tapped, the board grows by the size it shows at rest, its
                // clips on their first frame (a lid shut, a drawer in), not
                // by all that its clips can show once they open.
                const auto r = measure.restOf(*s, 0);
                if (r && r->w > 0 && r->h > 0 && zoomReachesLimit(r->w * e->scaleX, r->h * e->scaleY))
                    zoom = zoomGrowth(r->w * std::abs(e->scaleX), r->h * std::abs(e->scaleY)).width /
                           (r->w * std::abs(e->scaleX));
            }
            const std::string path = e->name.empty() ? "#" + e->symbol : e->name;
            texts.eachText(*s, placement(*e), path, 0, [&](const Primitive& p, double height, const std::string& at) {
                const double read = height * zoom;
                if (read >= kLeastTextPx - 0.05) return;
                auto& list =
                    small[" in " + at + " is " + px(read) + " px " + (board ? "on the zoomed board" : "in the room")];
                if (std::find(list.begin(), list.end(), quoted(p.text)) == list.end()) list.push_back(quoted(p.text));
            });
        }
        // A dial's ten digits at one size are one fault.
        for (const auto& [how, list] : small) {
            std::string names;
            for (const std::string& t : list) names += (names.empty() ? "" : ", ") + t;
            fault(std::string(list.size() > 1 ? "texts " : "text ") + names + how + ", under the " + px(kLeastTextPx) +
                  " px a player can read (\"decor\": true if no one needs to)");
        }
        // The level frame's own texts, read in the room.
        for (const Element* e : stack)
            if (e->kind == Element::Kind::Drawing && e->shape && shown(*e))
                for (const Primitive& p : e->shape->primitives)
                    if (p.kind == Primitive::Kind::Text && !p.decor && !p.text.empty() &&
                        p.fontSize * placement(*e).scaleY() < kLeastTextPx - 0.05)
                        fault("text " + quoted(p.text) + " is " + px(p.fontSize * placement(*e).scaleY()) +
                              " px in the room, under the " + px(kLeastTextPx) +
                              " px a player can read (\"decor\": true if no one needs to)");

        // Clips that open: over the top bar, over the door's frame.
        std::optional<Rect> door;
        std::size_t doorAt = stack.size();
        for (std::size_t i = 0; i < stack.size(); ++i)
            if (stack[i]->name == "door") {
                if (const Symbol* d = stack[i]->kind == Element::Kind::Instance ? lib.find(stack[i]->symbol) : nullptr)
                    if (const auto r = measure.atFrame(*d, 1)) {
                        const Rect leaf = placement(*stack[i]).mapRect(*r);
                        door = Rect{leaf.x - kDoorTrim, leaf.y - kDoorTrim, leaf.w + 2 * kDoorTrim, leaf.h + kDoorTrim};
                    }
                doorAt = i;
            }
        for (std::size_t i = 0; i < stack.size(); ++i) {
            const Element& e = *stack[i];
            if (e.kind != Element::Kind::Instance || !shown(e) || kGameClips.count(e.name)) continue;
            const Symbol* s = lib.find(e.symbol);
            if (!s) continue;
            const auto rest = measure.restOf(*s, 0);
            const auto moves = measure.envelope(*s);
            if (!moves || (rest && *rest == *moves)) continue;  // a still picture opens nothing
            const std::string name = e.name.empty() ? "#" + e.symbol : e.name;
            const Matrix m = placement(e);
            bool overBar = false, overDoor = false, zoomedOverBar = false;
            const bool board = e.name.size() > 5 && e.name.compare(0, 5, "board") == 0;
            std::optional<double> zoom;
            Matrix zoomed;
            if (board && rest) {
                const Rect r = m.mapRect(*rest);
                if (r.w > 0 && r.h > 0 && zoomReachesLimit(r.w, r.h)) {
                    const double k = zoomGrowth(r.w, r.h).width / r.w;
                    zoom = k;
                    Matrix shape = m;
                    shape.tx = shape.ty = 0;
                    zoomed = Matrix{k, 0, 0, k, stageMiddleX, zoomCentreY} * shape;
                }
            }
            const bool restOverBarZoomed = zoom && rest && zoomed.mapRect(*rest).y < kTopBarHeight - kSlack;
            for (int f : Measure::framesToSample(*s)) {
                const auto at = measure.atFrame(*s, f);
                if (!at) continue;
                const Rect r = m.mapRect(*at);
                if (!overBar && r.y < kTopBarHeight - kSlack) {
                    overBar = true;
                    fault(name + " covers the top bar at frame " + std::to_string(f) +
                          " (its top is at y = " + px(r.y) + ", the bar ends at " + px(kTopBarHeight) + ")");
                }
                if (!overDoor && door && i > doorAt && overlapsClearly(r, *door, kDoorSlack)) {
                    overDoor = true;
                    fault(name + " is drawn over the door's frame at frame " + std::to_string(f) + " (it reaches " +
                          px(r.x) + ".." + px(r.right()) + " x " + px(r.y) + ".." + px(r.bottom()) + ", the door " +
                          px(door->x) + ".." + px(door->right()) + " x " + px(door->y) + ".." + px(door->bottom()) +
                          ")");
                }
                // Zoomed, a board that clears the bar at rest must clear it on every frame.
                if (zoom && !restOverBarZoomed && !zoomedOverBar && zoomed.mapRect(*at).y < kTopBarHeight - kSlack) {
                    zoomedOverBar = true;
                    fault(name + " zoomed covers the top bar at frame " + std::to_string(f) +
                          " (its top is at y = " + px(zoomed.mapRect(*at).y) + ")");
                }
            }
        }
    }

    for (const auto& [entry, seen] : known.entries)
        if (!seen)
            report.errors.push_back(shownPath(lib.root, kKnownFaultsFile) + ": '" + entry +
                                    "' no longer occurs: take it off the list");
}

}  // namespace lk
