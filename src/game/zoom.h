// How far a pressed board grows, shared by the zoom (board_zoom.cpp) and the
// check of the rooms' boards (room_check.cpp), and the zoom's close control.
// A board grows by thirds of its start size, one third per pass, until its
// width reaches 420 or its height 550, for at most 100 passes.
#pragma once

#include "runtime/classes.h"
#include "runtime/clip.h"

namespace lk {

constexpr double kZoomWidthLimit = 420;
constexpr double kZoomHeightLimit = 550;
constexpr int kZoomPasses = 100;
// A zoomed board is centred this far above the stage's middle, and should
// stay below the top bar, which keeps the back, restart and hint buttons.
constexpr double kZoomCentreAboveMiddle = 100;
constexpr double kTopBarHeight = 64;

struct ZoomGrowth {
    double width, height;  // the zoomed size
    int passes;            // passes run, 1..100; slots 1..passes (at most 3) come above the backdrop
};
ZoomGrowth zoomGrowth(double startWidth, double startHeight);

// Whether a board of this start size reaches a limit within the passes.
constexpr bool zoomReachesLimit(double w, double h) {
    return w * (1 + (kZoomPasses - 1) / 3.0) >= kZoomWidthLimit ||
           h * (1 + (kZoomPasses - 1) / 3.0) >= kZoomHeightLimit;
}

// Symbol399_265, the close control of a zoomed board: a tap on its
// `back_btn` calls the game clip's zoom_out.
class CloseControl : public Behaviour {
public:
    void attach(Clip& self) override;
};

void registerZoomClasses(ClassRegistry& registry);

}  // namespace lk
