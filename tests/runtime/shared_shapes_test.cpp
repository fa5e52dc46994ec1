// Identical drawings anywhere in the library are one shape (and so one cached
// texture); a drawing that differs in anything it paints stays its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "runtime/library.h"

namespace lk {
namespace {

// Puts two one-drawing symbols into a fresh library for each table row and compares the Shape
// pointers read back from it. Both drawings start as the same panel, and the row's change is
// applied to the second copy before it is added. Pointer equality is the whole check, so the
// shapes have to be read through the library after both adds.
Primitive panel() {
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.box = {-138, -75, 284, 150};
    p.radius = 16;
    p.fill.kind = Paint::Kind::Solid;
    p.fill.color = {0, 0, 0, 0.25f};
    p.text = "";
    return p;
}

// Each call makes its own Shape, so two symbols start with different pointers even for equal
// drawings. Any sharing seen later was done by the library.
Symbol symbolDrawing(const std::string& name, const Primitive& p) {
    auto shape = std::make_shared<Shape>();
    shape->primitives.push_back(p);
    shape->finalise();
    Element e;
    e.kind = Element::Kind::Drawing;
    e.shape = shape;
    Keyframe k;
    k.elements.push_back(e);
    Symbol s;
    s.name = name;
    s.layers.push_back(Layer{"art", {k}});
    return s;
}

// Borrowed from the library, and the name must already have been added, since the result of find
// is dereferenced at once.
const Shape* shapeOf(const Library& lib, const std::string& name) {
    return lib.find(name)->layers[0].keyframes[0].elements[0].shape.get();
}

TEST(SharedShapes, IdenticalDrawingsAreOneShapeAndAnyDifferenceKeepsThemApart) {
    struct Case {
        const char* what;
        std::function<void(Primitive&)> change;
        bool shared;
    };
    const Case cases[] = {
        {"the same drawing in another symbol", [](Primitive&) {}, true},
        {"another fill colour", [](Primitive& p) { p.fill.color.a = 0.5f; }, false},
        {"moved by a tenth", [](Primitive& p) { p.box.x += 0.1; }, false},
        {"other corners", [](Primitive& p) { p.radius = 8; }, false},
        {"an outline", [](Primitive& p) { p.stroke = {p.fill, 2}; }, false},
        {"a text", [](Primitive& p) { p.text = "7"; }, false},
        {"an ellipse in the same box", [](Primitive& p) { p.kind = Primitive::Kind::Ellipse; }, false},
    };
    for (const Case& c : cases) {
        Library lib;
        lib.add(symbolDrawing("room1_shadow", panel()));
        Primitive other = panel();
        c.change(other);
        lib.add(symbolDrawing("room2_shadow", other));
        EXPECT_EQ(shapeOf(lib, "room1_shadow") == shapeOf(lib, "room2_shadow"), c.shared) << c.what;
    }
}

}  // namespace
}  // namespace lk
