// The marks over a walkthrough step's picture, read back as pixels: a ring
// lands around its tap point, an arrow runs from where a drag starts to
// where it ends, both bright on a dark edge and scaled with the picture,
// and a label is drawn only when there is one.
#include <gtest/gtest.h>

#include <string>

#include "platform/step_marks.h"

namespace lk {
namespace {

const std::string kFont = std::string(LATCHKEY_DEFAULT_ASSETS) + "/fonts/DejaVuSans-Bold.ttf";
constexpr uint32_t kGrey = 0xFF808080;

bool isBright(uint32_t px) { return redOf(px) > 220 && greenOf(px) < 90 && blueOf(px) > 110; }
bool isDark(uint32_t px) { return redOf(px) < 40 && greenOf(px) < 40 && blueOf(px) < 50; }
bool isWhite(uint32_t px) { return redOf(px) > 240 && greenOf(px) > 240 && blueOf(px) > 240; }

Image stage() {
    Image shot(480, 800);
    std::fill(shot.pixels.begin(), shot.pixels.end(), kGrey);
    return shot;
}

int count(const Image& im, int x0, int y0, int x1, int y1, bool (*test)(uint32_t)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(im.at(x, y));
    return n;
}

TEST(StepMarks, RingAroundTheTapAtTheScaledPoint) {
    Image out;
    ASSERT_EQ(drawStepPicture(stage(), {{StepMark::Kind::Ring, {100, 200}, {100, 200}, ""}}, 0.5, kFont, out), "");
    ASSERT_EQ(out.width, 240);
    ASSERT_EQ(out.height, 400);
    // Stage (100, 200) is (50, 100) in the half-size picture.
    EXPECT_EQ(out.at(50, 100), kGrey) << "the point itself stays visible";
    for (const auto& [x, y] : {std::pair{67, 100}, {33, 100}, {50, 83}, {50, 117}}) {
        EXPECT_TRUE(isBright(out.at(x, y))) << x << "," << y;
    }
    EXPECT_TRUE(isDark(out.at(50 + 17 + 3, 100))) << "a dark edge outside the colour";
    EXPECT_EQ(out.at(120, 100), kGrey);
    EXPECT_EQ(count(out, 0, 0, 240, 400, isWhite), 0) << "no label was asked for";
}

TEST(StepMarks, ArrowFromTheStartToTheEnd) {
    Image out;
    ASSERT_EQ(drawStepPicture(stage(), {{StepMark::Kind::Arrow, {100, 700}, {300, 300}, ""}}, 0.5, kFont, out), "");
    // (50, 350) to (150, 150): the start dot, the shaft's middle and the head.
    EXPECT_TRUE(isBright(out.at(50, 350)));
    EXPECT_TRUE(isBright(out.at(100, 250)));
    EXPECT_TRUE(isBright(out.at(146, 158)));
    EXPECT_EQ(out.at(150, 350), kGrey) << "nothing off the line";
    EXPECT_EQ(out.at(50, 150), kGrey);
}

TEST(StepMarks, LabelBesideItsMark) {
    Image out;
    ASSERT_EQ(drawStepPicture(stage(), {{StepMark::Kind::Ring, {240, 400}, {240, 400}, "\u00d75"}}, 0.5, kFont, out),
              "");
    EXPECT_GT(count(out, 120 - 60, 200 - 60, 120 + 60, 200 + 60, isWhite), 10);
    EXPECT_EQ(count(out, 0, 0, 240, 120, isWhite), 0) << "the label stays by its ring";

    EXPECT_NE(
        drawStepPicture(stage(), {{StepMark::Kind::Ring, {240, 400}, {240, 400}, "1"}}, 0.5, "no/such/font.ttf", out)
            .find("cannot read the label font 'no/such/font.ttf'"),
        std::string::npos);
}

TEST(StepMarks, NoMarksIsThePictureScaled) {
    Image out;
    ASSERT_EQ(drawStepPicture(stage(), {}, 0.5, "", out), "");
    EXPECT_EQ(count(out, 0, 0, 240, 400, [](uint32_t px) { return px != kGrey; }), 0);
    EXPECT_NE(drawStepPicture(Image(), {}, 0.5, "", out), "");
    EXPECT_NE(writeImagePng(stage(), "no_such_folder/sub/step.png").find("no_such_folder/sub/step.png"),
              std::string::npos);
}

}  // namespace
}  // namespace lk
