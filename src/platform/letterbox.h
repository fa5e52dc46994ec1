// How the stage sits in an output of some pixel size: scaled uniformly to fit,
// centred, with black bars on the two spare sides. The compositor draws with
// it and the windowed platform maps pointer positions back through it, so a
// tap lands on the stage point under the finger at any window size or DPI.
#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace lk {

struct Letterbox {
    double scale = 1;               // output pixels per stage pixel
    double offsetX = 0, offsetY = 0;  // output pixel of the stage's top-left corner
    int stageWidth = 480, stageHeight = 800;
    int outputWidth = 480, outputHeight = 800;

    // The offsets are whole pixels so that a 1x stage lands on the pixel grid
    // and unscaled drawings stay sharp.
    static Letterbox fit(int outW, int outH, int stageW, int stageH) {
        Letterbox l;
        l.stageWidth = stageW;
        l.stageHeight = stageH;
        l.outputWidth = outW;
        l.outputHeight = outH;
        if (outW <= 0 || outH <= 0 || stageW <= 0 || stageH <= 0) {
            l.scale = 0;
            return l;
        }
        l.scale = std::min(double(outW) / stageW, double(outH) / stageH);
        l.offsetX = std::floor((outW - stageW * l.scale) / 2);
        l.offsetY = std::floor((outH - stageH * l.scale) / 2);
        return l;
    }
    Point toStage(Point out) const {
        if (scale <= 0) return {};
        return {(out.x - offsetX) / scale, (out.y - offsetY) / scale};
    }
    Point toOutput(Point stage) const { return {offsetX + stage.x * scale, offsetY + stage.y * scale}; }
    // Stage coordinates -> output pixels, as a matrix to put in front of a world matrix.
    Matrix matrix() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
};

}  // namespace lk
