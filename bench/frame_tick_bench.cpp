// The cost of one frame of the runtime: every playing clip advances, a
// pointer move is dispatched through hit testing, and the display list is
// built. Compared with the same work on an empty stage, so the figure is what
// 300 clips add. Symbols are built in code, so the loader and the art do not
// move the number.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "runtime/stage.h"

namespace {

using namespace lk;

std::shared_ptr<const Shape> roundedBox() {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.box = {-20, -20, 40, 40};
    p.radius = 6;
    p.fill.kind = Paint::Kind::Solid;
    p.stroke.paint.kind = Paint::Kind::Solid;
    p.stroke.width = 2;
    s->primitives.push_back(p);
    s->finalise();
    return s;
}

// A 12-frame clip whose drawing moves by motion, like a room's animations.
Symbol animated(const std::shared_ptr<const Shape>& shape) {
    Symbol s;
    s.name = "anim";
    s.frameCount = 12;
    Layer l;
    Keyframe a, b;
    a.frame = 1;
    a.span = 11;
    a.motion = true;
    Element e;
    e.kind = Element::Kind::Drawing;
    e.shape = shape;
    a.elements.push_back(e);
    b.frame = 12;
    b.span = 1;
    e.x = 30;
    e.rotation = 90;
    b.elements.push_back(e);
    l.keyframes = {a, b};
    s.layers.push_back(l);
    return s;
}

struct Scene {
    Library lib;
    ClassRegistry classes;
    NullServices services;
    std::unique_ptr<Stage> stage;
    DisplayList list;

    // `animatedEvery`: one clip in that many plays its animation, the rest stand still.
    explicit Scene(int clips, int animatedEvery = 1) {
        lib.add(animated(roundedBox()));
        stage = std::make_unique<Stage>(lib, classes, services);
        stage->start();
        // Groups of ten under a parent each, as a room holds fixtures holding parts.
        for (int i = 0; i < clips; i += 10) {
            auto group = stage->create("anim");
            group->stop();
            Clip* g = stage->root().addChild(group);
            g->setX(40 + (i / 10 % 10) * 44);
            g->setY(60 + (i / 100) * 200);
            for (int j = 1; j < 10 && i + j < clips; ++j) {
                auto c = stage->create("anim");
                if ((i + j) % animatedEvery != 0) c->stop();
                c->setY(j * 18);
                c->on(EventType::Move, [](Event&) {});
                g->addChild(c);
            }
        }
    }
    void frame(int i) {
        stage->tick();
        stage->pointerMove({double(i % 480), 400});
        stage->buildDisplayList(list);
    }
};

void BM_FrameEmptyStage(benchmark::State& st) {
    Scene scene(0);
    int i = 0;
    for (auto _ : st) scene.frame(i++);
}
BENCHMARK(BM_FrameEmptyStage);

// Every clip animating at once: the worst case.
void BM_Frame300ClipsAllAnimating(benchmark::State& st) {
    Scene scene(300);
    int i = 0;
    for (auto _ : st) scene.frame(i++);
    st.counters["drawn"] = double(scene.list.items.size());
}
BENCHMARK(BM_Frame300ClipsAllAnimating);

// A room: 300 clips of which one in ten plays an animation at a time.
void BM_Frame300ClipsTenthAnimating(benchmark::State& st) {
    Scene scene(300, 10);
    int i = 0;
    for (auto _ : st) scene.frame(i++);
    st.counters["drawn"] = double(scene.list.items.size());
}
BENCHMARK(BM_Frame300ClipsTenthAnimating);

}  // namespace
