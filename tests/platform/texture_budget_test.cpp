// What the compositor keeps of its rasterised drawings: a new scene keeps
// what it draws and what the scene before drew, older scenes go, and the
// budget holds whatever is drawn, frame after frame, while a frame's own
// drawings stay.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/sdl_compositor.h"

namespace lk {
namespace {

std::shared_ptr<Shape> box(double w, double h) {
    auto s = std::make_shared<Shape>();
    Primitive p;
    p.kind = Primitive::Kind::Rect;
    p.box = {0, 0, w, h};
    p.fill.kind = Paint::Kind::Solid;
    p.fill.color = {0.8f, 0.4f, 0.2f, 1};
    s->primitives.push_back(p);
    s->finalise();
    return s;
}

class TextureBudget : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(surface_);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_TRUE(renderer_);
        compositor_ = std::make_unique<SdlCompositor>(renderer_, lib_);
    }
    void TearDown() override {
        compositor_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    void draw(uint64_t scene, const std::vector<const Shape*>& shapes) {
        DisplayList list;
        list.scene = scene;
        double y = 0;
        for (const Shape* s : shapes) {
            DrawItem& it = list.items.emplace_back();
            it.shape = s;
            it.world = Matrix{1, 0, 0, 1, 0, y};
            y += 1;
        }
        compositor_->render(list);
    }
    static size_t bytesOf(int w, int h) { return size_t(w) * size_t(h) * 4; }

    Library lib_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCompositor> compositor_;
};

TEST_F(TextureBudget, ANewSceneKeepsWhatItDrawsAndTheSceneBeforeAndDropsOlderOnes) {
    const auto bar = box(100, 10), room1 = box(200, 200), select = box(300, 100), room2 = box(50, 50);
    draw(0, {bar.get(), room1.get()});
    const size_t room = compositor_->cacheBytes();
    EXPECT_GE(room, bytesOf(100, 10) + bytesOf(200, 200));
    draw(0, {bar.get()});  // the same scene: the room stays cached for its return
    EXPECT_EQ(compositor_->cacheBytes(), room);
    draw(1, {select.get()});  // the level select: room 1 is the scene before, kept
    EXPECT_GE(compositor_->cacheBytes(), room + bytesOf(300, 100));
    draw(2, {bar.get(), room2.get()});  // room 2: the bar is still cached, room 1 goes
    const size_t after = compositor_->cacheBytes();
    EXPECT_LT(after, bytesOf(100, 20) + bytesOf(300, 110) + bytesOf(50, 60)) << "room 1 is still cached";
    EXPECT_GE(after, bytesOf(100, 10) + bytesOf(300, 100) + bytesOf(50, 50));
    draw(3, {select.get()});
    draw(4, {bar.get(), room1.get()});
    EXPECT_LT(compositor_->cacheBytes(), bytesOf(100, 20) + bytesOf(300, 110) + bytesOf(200, 210))
        << "room 2 is still cached two scenes later";
}

TEST_F(TextureBudget, TheBudgetHoldsWhateverIsDrawnButNeverDropsThisFramesDrawings) {
    compositor_->setCacheBudget(bytesOf(100, 100) * 3);
    std::vector<std::shared_ptr<Shape>> rooms;
    for (int i = 0; i < 12; ++i) rooms.push_back(box(99 + i % 2, 100));  // two drawings of ~40 kB each frame
    for (size_t i = 0; i + 1 < rooms.size(); i += 2) {
        draw(0, {rooms[i].get(), rooms[i + 1].get()});
        EXPECT_LE(compositor_->cacheBytes(), bytesOf(101, 101) * 3) << "frame " << i / 2;
    }
    compositor_->setCacheBudget(0);
    draw(0, {rooms[0].get(), rooms[1].get()});
    EXPECT_GE(compositor_->cacheBytes(), bytesOf(99, 100) * 2) << "the frame's own drawings were dropped";
}

}  // namespace
}  // namespace lk
