// The asset library as data: symbols with timelines, drawn shapes, tints and
// sounds, exactly as the JSON files in assets/ describe them (see
// assets/README.md for the file format). The loader fills it; clips are
// built from it; the compositor draws its shapes. Nothing here is live state.
//
// Sections: colours and paints - shape primitives - timelines - symbols - library
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.h"

namespace lk {

// How deep symbols may be placed inside each other. The validator reports a
// deeper chain, and a stage builds no deeper (every walk of the clip tree
// recurses, so a chain 100,000 deep from a hostile file would overflow the
// stack); the game's own art nests about ten deep.
inline constexpr int kMaxSymbolNesting = 100;

// ---- Colours and paints ---------------------------------------------------

struct Color {
    float r = 0, g = 0, b = 0, a = 1;  // 0..1
    bool operator==(const Color&) const = default;
};

// A Flash-style colour transform: out = in * mul + add (per channel, 0..1).
struct ColorTransform {
    float rMul = 1, gMul = 1, bMul = 1, aMul = 1;
    float rAdd = 0, gAdd = 0, bAdd = 0, aAdd = 0;

    bool isIdentity() const { return *this == ColorTransform{}; }
    bool operator==(const ColorTransform&) const = default;
    Color apply(Color c) const;
    // this applied after inner: (this o inner)(c) = this(inner(c)).
    ColorTransform concat(const ColorTransform& inner) const;
    // A "tint" in the authoring sense: mix towards `color` by `amount` (0..1).
    static ColorTransform tint(Color color, float amount);
};

struct GradientStop {
    float offset = 0;
    Color color;
    bool operator==(const GradientStop&) const = default;
};

struct Paint {
    enum class Kind : uint8_t { None, Solid, Linear } kind = Kind::None;
    Color color;                      // Solid
    Point from, to;                   // Linear, in the shape's own coordinates
    std::vector<GradientStop> stops;  // Linear
    bool visible() const { return kind != Kind::None; }
    bool operator==(const Paint&) const = default;
};

struct Stroke {
    Paint paint;
    double width = 0;
    bool operator==(const Stroke&) const = default;
};

// ---- Shape primitives -----------------------------------------------------

// One path command of a "path" primitive (an SVG subset: M L Q C Z, absolute).
struct PathCommand {
    enum class Op : uint8_t { Move, Line, Quad, Cubic, Close } op = Op::Move;
    Point p[3];  // Move/Line: p[0]; Quad: p[0] control, p[1] end; Cubic: p[0], p[1] controls, p[2] end
    bool operator==(const PathCommand&) const = default;
};

enum class TextAlign : uint8_t { Left, Centre, Right };

struct Primitive {
    enum class Kind : uint8_t { Rect, Ellipse, Polygon, Path, Line, Text } kind = Kind::Rect;
    // Rect: box + radius. Ellipse: box is the ellipse's bounding box. Text: box it is laid out in.
    Rect box;
    double radius = 0;
    std::vector<Point> points;         // Polygon (closed), Line (two or more points, open polyline)
    std::vector<PathCommand> path;     // Path
    Paint fill;
    Stroke stroke;
    // Text
    std::string text;
    double fontSize = 16;
    bool bold = false;
    std::string font;  // a family of the document's fonts ("Humor Sans"); empty: the interface's face
    bool decor = false;  // only decoration (a book's spine, a brand): no one needs to read it
    TextAlign align = TextAlign::Centre;

    // The area this primitive covers in its own coordinates, stroke included.
    Rect bounds() const;
    // Whether the drawn area (fill, or stroke for lines) covers p; used by shape hit tests.
    bool covers(Point p) const;
    bool operator==(const Primitive&) const = default;  // paints the same
};

// A drawing: primitives painted in order. Shared, immutable once loaded.
struct Shape {
    std::vector<Primitive> primitives;
    Rect bounds;  // union of the primitives' bounds, filled in by finalise()
    void finalise();
    bool covers(Point p) const;
};

// ---- Timelines ------------------------------------------------------------

// What a keyframe puts on its layer: an instance of a library symbol, or an
// inline drawing. Either may carry an instance name (a named drawing is how a
// text field such as a button's `txt` is reached by code).
struct Element {
    enum class Kind : uint8_t { Instance, Drawing } kind = Kind::Instance;
    std::string symbol;                  // Instance: library symbol name
    std::shared_ptr<const Shape> shape;  // Drawing
    std::string name;                    // instance name, may be empty
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    ColorTransform tint;
};

struct Keyframe {
    int frame = 1;     // first frame (1-based) this keyframe covers
    int span = 1;      // number of frames it covers, filled in by the loader
    bool motion = false;  // interpolate instance transforms towards the next keyframe
    std::vector<Element> elements;
};

struct Layer {
    std::string name;
    std::vector<Keyframe> keyframes;  // sorted by frame; gaps are empty frames
    // The keyframe covering `frame`, or null when the layer is empty there.
    const Keyframe* keyframeAt(int frame) const;
};

// Declarative action for art-only symbols; behaviour classes add their own in code.
enum class ArtAction : uint8_t { Stop };

struct FrameLabel {
    int frame = 1;
    std::string label;
};

// ---- Symbols --------------------------------------------------------------

struct Symbol {
    std::string name;
    std::string className;  // behaviour class bound to this symbol, may be empty
    int frameCount = 1;
    std::vector<FrameLabel> labels;  // sorted by frame
    std::map<int, ArtAction> actions;
    std::vector<Layer> layers;       // bottom to top
    std::string sourceFile;          // where it was defined, for messages

    // Frames whose content lives in another file (a level of the game clip),
    // loaded the first time the frame is shown. Maps frame -> file relative to the assets root.
    std::map<int, std::string> externalFrames;

    int frameOfLabel(const std::string& label) const;  // 0 when unknown
    const std::string* labelAt(int frame) const;        // exact label of that frame, or null
    // The nearest label at or before `frame` (the "current label" of a playhead), or null.
    const std::string* labelAtOrBefore(int frame) const;
};

// ---- Library --------------------------------------------------------------

struct SoundAsset {
    std::string name;
    std::string file;  // relative to the assets root
};

struct Document {
    int stageWidth = 480;
    int stageHeight = 800;
    double frameRate = 30;
    Color background{0.08f, 0.08f, 0.1f, 1};
    std::string rootSymbol;  // symbol the application root is built from; empty = bare stage
};

class Library {
public:
    Document document;
    std::string root;  // assets folder, for resolving relative files

    const Symbol* find(const std::string& name) const;
    Symbol* findMutable(const std::string& name);
    void add(Symbol s);  // replaces a symbol of the same name; its drawings are shared as below
    // Makes every drawing among `elements` the library's one copy of that
    // drawing, so identical drawings (a board's shadow in every room) are one
    // shape and one cached texture.
    void shareShapes(std::vector<Element>& elements);
    const std::map<std::string, Symbol>& symbols() const { return symbols_; }

    std::map<std::string, SoundAsset> sounds;
    // Font files relative to root: the interface's regular face, its bold
    // one, then the faces a text names by family (its `font`).
    std::vector<std::string> fonts;
    // Library files read only when a symbol is first missed (loadDeferredLibraries),
    // so start-up reads just what the first screens draw. Emptied once read.
    std::vector<std::string> deferredLibraries;
    std::set<std::string> loadedLibraries;  // library files read so far, relative to root

private:
    std::map<std::string, Symbol> symbols_;
    // Every drawing so far, by a hash of what is cheap to hash; equal hashes
    // are then compared in full.
    std::unordered_multimap<size_t, std::shared_ptr<const Shape>> shapes_;
};

}  // namespace lk
