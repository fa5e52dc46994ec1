// The flat list of what to draw this frame, built by the stage from the clip
// tree and handed to a Compositor. It is the only thing a back end sees of the
// runtime: drawings with their world transform, alpha and tint, and groups
// that carry glow filters. A back end (SDL + cairo, or a browser canvas) needs
// nothing else, so adding one never touches the runtime.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/library.h"

namespace lk {

struct GlowFilter {
    Color color{1, 0, 0, 1};
    float alpha = 1;
    float blurX = 6, blurY = 6;
    float strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool operator==(const GlowFilter&) const = default;
};

// A glow as the art gives one: colour 0xRRGGBB, the same blur both ways.
inline GlowFilter makeGlow(uint32_t rgb, float alpha, float blur, float strength, int quality, bool inner = false,
                           bool knockout = false) {
    const Color c{((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
    return GlowFilter{c, alpha, blur, blur, strength, quality, inner, knockout};
}

struct DrawItem {
    enum class Kind : uint8_t { Shape, BeginGroup, EndGroup } kind = Kind::Shape;
    // Shape
    const Shape* shape = nullptr;
    const std::string* textOverride = nullptr;  // replaces the text of a text drawing, may be null
    Matrix world;                               // shape coordinates -> stage
    float alpha = 1;                            // combined with every ancestor's alpha
    ColorTransform tint;                        // combined with every ancestor's tint
    // BeginGroup: index into DisplayList::filters of this group's glows (count may be 0);
    // the group's contents are the items up to the matching EndGroup.
    uint32_t filterFirst = 0, filterCount = 0;
    // Stable identity of the group's clip, a hint for caching its glow (never
    // dereferenced); a back end still keys the cache on the group's contents.
    const void* groupOwner = nullptr;
};

struct DisplayList {
    int stageWidth = 480, stageHeight = 800;
    Color background{0.08f, 0.08f, 0.1f, 1};
    std::vector<DrawItem> items;
    std::vector<GlowFilter> filters;
    // Changes when the game moves to another scene (a level entered or left,
    // Stage::newScene): a back end may then forget every cached image that
    // the first frame of the new scene does not draw.
    uint64_t scene = 0;
    void clear() {
        items.clear();
        filters.clear();
    }
};

// A drawing back end. Called once per displayed frame with the whole list.
class Compositor {
public:
    virtual ~Compositor() = default;
    virtual void render(const DisplayList& list) = 0;
};

}  // namespace lk
