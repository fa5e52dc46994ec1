// GameMc, its board zoom: pressing a board (`board1`..`board10` of a level)
// moves it to the middle of the screen and grows it over the dark backdrop
// `black_mc`, with the close control in `back_mc`; closing shrinks it and puts
// it back. Each step is a 0.5 s tween with input off, and only one board zooms
// at a time (Data.kull).
//
//   state        Data.kull  input   left by
//   idle         0          on      press on a board         (on_down)
//   moving in    1          off     end of the move          (on_zoom)
//   growing      1          off     end of the growth        (zoom_end)
//   zoomed       1          on      tap on back_btn          (zoom_out)
//   shrinking    1          off     end of the shrink        (off_zoom)
//   moving back  0          off     end of the move back     (zoom_end)
#include <memory>
#include <string>

#include "core/data.h"
#include "game/game_mc.h"
#include "game/zoom.h"
#include "runtime/stage.h"

namespace lk {

namespace {

constexpr double kStepSeconds = 0.5;
constexpr double kCloseSize = 60;

Clip* closeButton(Clip& game) {
    Clip* back = game.child("back_mc");
    return back ? back->child("close_btn") : nullptr;
}

}  // namespace

ZoomGrowth zoomGrowth(double startWidth, double startHeight) {
    ZoomGrowth g{startWidth, startHeight, 0};
    for (int pass = 1; pass <= kZoomPasses; ++pass) {
        g.passes = pass;
        if (!(g.width < kZoomWidthLimit && g.height < kZoomHeightLimit)) break;
        g.width += startWidth / 3;
        g.height += startHeight / 3;
    }
    return g;
}

// A board in the room takes a press anywhere on it as its own: the pieces
// inside answer only once it is zoomed. Else a puzzle piece that moves on a
// press (a sliding counter, a ring) would move under the tap that only meant
// to look closer.
void GameMc::zoom_listener() {
    for (int n = 1; n <= 10; ++n)
        if (Clip* board = self_->child("board" + std::to_string(n))) {
            board->setMouseChildren(false);
            board->on(EventType::Press, whileAlive(*self_, [this](Event& ev) { on_down(ev); }), "on_down");
        }
}

void GameMc::on_down(Event& e) {
    Clip* board = e.currentTarget;
    if (!board || Data::kull == 1) return;
    Data::enablefalse();
    mclip = board->weak();
    board->setField("clk", 1.0);
    board->setField("px", board->x());
    board->setField("py", board->y());
    board->setField("sw", board->width());
    board->setField("sh", board->height());
    mclip_width = board->width();
    mclip_height = board->height();
    Data::kull = 1;

    Clip* black = self_->child("black_mc");
    if (black) {
        self_->toTop(black);
        black->gotoAndStop(2);
    }
    self_->toTop(board);
    Clip* back = self_->child("back_mc");
    if (back) self_->toTop(back);
    if (Clip* top = self_->child("clip1")) self_->toTop(top);
    if (back) back->gotoAndStop(2);
    if (Clip* close = closeButton(*self_)) {
        close->setWidth(0);
        close->setHeight(0);
    }
    Stage& stage = self_->stage();
    stage.tween(*board,
                {{TweenProp::X, stage.width() / 2.0}, {TweenProp::Y, stage.height() / 2.0 - kZoomCentreAboveMiddle}},
                kStepSeconds, whileAlive(*self_, [this] { on_zoom(); }));
}

// The slots are raised one per pass, so only those that stay clear of a
// large board come above the backdrop.
void GameMc::on_zoom() {
    auto board = mclip.lock();
    if (!board) return;
    const ZoomGrowth g = zoomGrowth(board->number("sw"), board->number("sh"));
    for (int n = 1; n <= kSlots && n <= g.passes; ++n)
        if (Clip* slot = self_->child("inv" + std::to_string(n))) self_->toTop(slot);
    mclip_width = g.width;
    mclip_height = g.height;
    finishGrowth(*board);
}

// A board too small ever to reach a limit stops growing after the last pass
// and ends its zoom at the size reached, so input always comes back.
void GameMc::finishGrowth(Clip& board) {
    Stage& stage = self_->stage();
    if (Clip* close = closeButton(*self_))
        stage.tween(*close, {{TweenProp::Width, kCloseSize}, {TweenProp::Height, kCloseSize}}, kStepSeconds);
    stage.tween(board, {{TweenProp::Width, mclip_width}, {TweenProp::Height, mclip_height}}, kStepSeconds,
                whileAlive(*self_, [this] { zoom_end(); }));
}

// Grown, the board hands the pointer to what is inside it; back in its place
// it keeps presses for itself again.
void GameMc::zoom_end() {
    if (auto board = mclip.lock()) board->setMouseChildren(Data::kull == 1);
    Data::enabletrue();
}

void GameMc::zoom_out() {
    if (Data::kull != 1) return;
    auto board = mclip.lock();
    if (!board) return;
    Data::enablefalse();
    board->setMouseChildren(false);
    Stage& stage = self_->stage();
    if (Clip* close = closeButton(*self_))
        stage.tween(*close, {{TweenProp::Width, 0}, {TweenProp::Height, 0}}, kStepSeconds);
    stage.tween(*board, {{TweenProp::Width, board->number("sw")}, {TweenProp::Height, board->number("sh")}},
                kStepSeconds, whileAlive(*self_, [this] { off_zoom(); }));
}

void GameMc::off_zoom() {
    if (Clip* black = self_->child("black_mc")) black->gotoAndStop(1);
    if (Clip* back = self_->child("back_mc")) back->gotoAndStop(1);
    Data::kull = 0;
    auto board = mclip.lock();
    if (!board) {
        Data::enabletrue();
        return;
    }
    self_->stage().tween(*board, {{TweenProp::X, board->number("px")}, {TweenProp::Y, board->number("py")}},
                         kStepSeconds, whileAlive(*self_, [this] { zoom_end(); }));
}

// The close control Symbol399_265: a tap on its `back_btn` closes the zoom.
void CloseControl::attach(Clip& self) {
    Clip* button = self.child("back_btn");
    if (!button) return;
    Stage* stage = &self.stage();
    button->on(
        EventType::Click,
        [stage](Event&) {
            if (GameMc* g = GameMc::of(*stage)) g->zoom_out();
        },
        "zoom_out");
}

void registerZoomClasses(ClassRegistry& registry) {
    registry.add("Symbol399_265", {{{"back_btn", ChildRequirement::Kind::Clip, {}}}, 1, {}},
                 [] { return std::make_unique<CloseControl>(); });
}

}  // namespace lk
