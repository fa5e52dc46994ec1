#include "platform/web/canvas_compositor.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/glow.h"
#include "platform/image.h"

namespace lk {

namespace {

using Json = nlohmann::json;

Json colour(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }

// null: paints nothing; [r,g,b,a]: solid; {from, to, stops}: linear gradient.
Json paint(const Paint& p) {
    switch (p.kind) {
    case Paint::Kind::None: return nullptr;
    case Paint::Kind::Solid: return colour(p.color);
    case Paint::Kind::Linear: {
        Json stops = Json::array();
        for (const GradientStop& s : p.stops) {
            Json stop = colour(s.color);
            stop.insert(stop.begin(), std::clamp<double>(s.offset, 0, 1));
            stops.push_back(std::move(stop));
        }
        return {{"from", {p.from.x, p.from.y}}, {"to", {p.to.x, p.to.y}}, {"stops", std::move(stops)}};
    }
    }
    return nullptr;
}

Json rect(const Rect& r) { return Json::array({r.x, r.y, r.w, r.h}); }

// A number that changes whenever a group's glows do, so the page's cached
// layer of that group is not reused for other glows (32 bits, exact in a double).
double glowsHash(const DisplayList& list, const DrawItem& it) {
    uint32_t h = 2166136261u;
    auto mix = [&h](double v) {
        const auto q = static_cast<int64_t>(std::llround(v * 4096));
        for (int i = 0; i < 8; ++i) h = (h ^ static_cast<uint8_t>(q >> (8 * i))) * 16777619u;
    };
    for (uint32_t f = 0; f < it.filterCount && it.filterFirst + f < list.filters.size(); ++f) {
        const GlowFilter& g = list.filters[it.filterFirst + f];
        for (double v : {double(g.color.r), double(g.color.g), double(g.color.b), double(g.color.a), double(g.alpha),
                         double(g.blurX), double(g.blurY), double(g.strength), double(g.quality),
                         double(g.inner * 2 + g.knockout)})
            mix(v);
    }
    return double(h);
}

}  // namespace

// A drawing as the page's renderer reads it: the primitives in painting
// order, each with its kind, geometry, fill, stroke and bounds; text keeps
// its box, size, weight and alignment and is measured by the page itself.
std::string CanvasCompositor::shapeJson(const Shape& shape) {
    static const char* const kKinds[] = {"rect", "ellipse", "polygon", "path", "line", "text"};
    static const char* const kAlign[] = {"left", "centre", "right"};
    Json prims = Json::array();
    for (const Primitive& p : shape.primitives) {
        Json j = {{"k", kKinds[static_cast<int>(p.kind)]},
                  {"box", rect(p.box)},
                  {"bounds", rect(p.bounds())},
                  {"fill", paint(p.fill)}};
        if (p.stroke.paint.visible() && p.stroke.width > 0) {
            j["stroke"] = paint(p.stroke.paint);
            j["sw"] = p.stroke.width;
        }
        switch (p.kind) {
        case Primitive::Kind::Rect: j["r"] = p.radius; break;
        case Primitive::Kind::Polygon:
        case Primitive::Kind::Line: {
            Json pts = Json::array();
            for (const Point& q : p.points) {
                pts.push_back(q.x);
                pts.push_back(q.y);
            }
            j["pts"] = std::move(pts);
            break;
        }
        case Primitive::Kind::Path: {
            // [op, x, y, ...] with op M L Q C Z and the points the op takes.
            static const char* const kOps[] = {"M", "L", "Q", "C", "Z"};
            static const int kPoints[] = {1, 1, 2, 3, 0};
            Json cmds = Json::array();
            for (const PathCommand& c : p.path) {
                Json cmd = Json::array({kOps[static_cast<int>(c.op)]});
                for (int i = 0; i < kPoints[static_cast<int>(c.op)]; ++i) {
                    cmd.push_back(c.p[i].x);
                    cmd.push_back(c.p[i].y);
                }
                cmds.push_back(std::move(cmd));
            }
            j["path"] = std::move(cmds);
            break;
        }
        case Primitive::Kind::Text:
            j["text"] = p.text;
            j["size"] = p.fontSize > 0 ? p.fontSize : 1;
            j["bold"] = p.bold;
            j["align"] = kAlign[static_cast<int>(p.align)];
            if (!p.font.empty()) j["font"] = p.font;  // a family of the document's fonts
            break;
        case Primitive::Kind::Ellipse: break;
        }
        prims.push_back(std::move(j));
    }
    return Json{{"prims", std::move(prims)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int CanvasCompositor::shapeId(const Shape* shape) {
    auto [it, fresh] = shapes_.try_emplace(shape, static_cast<int>(shapes_.size()));
    if (fresh) page_.defineShape(it->second, shapeJson(*shape));
    return it->second;
}

int CanvasCompositor::textId(const std::string* text) {
    if (!text) return -1;
    auto [it, fresh] = texts_.try_emplace(*text, static_cast<int>(texts_.size()));
    if (fresh) page_.defineText(it->second, *text);
    return it->second;
}

// Header: stage width, height, background r g b, item count, 0, 0.
// Each item, kItemStride doubles: kind (0 drawing, 1 group, 2 group end),
// drawing id, text id (-1: the drawing's own), world a b c d tx ty, alpha,
// tint rMul gMul bMul aMul rAdd gAdd bAdd aAdd, glow count and a hash of
// the glows (groups).
void CanvasCompositor::encode(const DisplayList& list) {
    buffer_.clear();
    buffer_.reserve(kHeaderSize + list.items.size() * kItemStride);
    buffer_.insert(buffer_.end(), {double(list.stageWidth), double(list.stageHeight), list.background.r,
                                   list.background.g, list.background.b, double(list.items.size()), 0, 0});
    for (const DrawItem& it : list.items) {
        const bool shape = it.kind == DrawItem::Kind::Shape;
        const int id = shape && it.shape ? shapeId(it.shape) : -1;
        const int text = shape ? textId(it.textOverride) : -1;
        const Matrix& m = it.world;
        const ColorTransform& t = it.tint;
        buffer_.insert(buffer_.end(), {double(static_cast<int>(it.kind)),
                                       double(id),
                                       double(text),
                                       m.a,
                                       m.b,
                                       m.c,
                                       m.d,
                                       m.tx,
                                       m.ty,
                                       it.alpha,
                                       t.rMul,
                                       t.gMul,
                                       t.bMul,
                                       t.aMul,
                                       t.rAdd,
                                       t.gAdd,
                                       t.bAdd,
                                       t.aAdd,
                                       double(it.filterCount),
                                       it.kind == DrawItem::Kind::BeginGroup ? glowsHash(list, it) : 0.0});
    }
}

void CanvasCompositor::render(const DisplayList& list) {
    encode(list);
    if (buffer_ == drawn_) return;
    current_ = &list;
    const bool complete = page_.drawFrame(buffer_.data(), buffer_.size());
    current_ = nullptr;
    drawn_.swap(buffer_);
    if (!complete) drawn_.clear();
    ++framesDrawn_;
}

int CanvasCompositor::groupPadding(size_t item, double pxPerStage) const {
    if (!current_ || item >= current_->items.size()) return 0;
    const DrawItem& it = current_->items[item];
    int pad = 0;
    for (uint32_t f = 0; f < it.filterCount && it.filterFirst + f < current_->filters.size(); ++f)
        pad += glowPadding(current_->filters[it.filterFirst + f], pxPerStage);
    return pad;
}

// The canvas holds straight-alpha RGBA bytes; the glow code works on
// premultiplied ARGB words, as cairo's surfaces hold them.
void CanvasCompositor::applyGroupGlows(size_t item, uint8_t* rgba, int width, int height, double pxPerStage) const {
    if (!current_ || item >= current_->items.size() || width <= 0 || height <= 0) return;
    const DrawItem& it = current_->items[item];
    if (it.filterCount == 0) return;
    Image img(width, height);
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        const uint8_t* p = rgba + i * 4;
        const uint32_t a = p[3];
        auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
        img.pixels[i] = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
    }
    for (uint32_t f = 0; f < it.filterCount && it.filterFirst + f < current_->filters.size(); ++f)
        applyGlow(img, current_->filters[it.filterFirst + f], pxPerStage);
    for (size_t i = 0; i < img.pixels.size(); ++i) {
        const uint32_t px = img.pixels[i];
        const uint32_t a = alphaOf(px);
        uint8_t* p = rgba + i * 4;
        auto un = [a](uint32_t c) {
            return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
        };
        p[0] = un(redOf(px));
        p[1] = un(greenOf(px));
        p[2] = un(blueOf(px));
        p[3] = static_cast<uint8_t>(a);
    }
}

}  // namespace lk
