/*
 * Checks the arithmetic between the game's picture and the display, without opening a window. The
 * rasteriser tests record quads through a Canvas into a DrawList, which painted then renders onto
 * a small grey bitmap. The others feed sizes to Letterbox and fit_window, and refresh times to
 * FramePacer, and compare plain numbers.
 */
#include "engine/canvas.h"
#include "platform/frame_pacer.h"
#include "platform/render/letterbox.h"
#include "platform/render/rasteriser.h"
#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

namespace garrison {
namespace {

class RasteriserTest : public testing::Test {
protected:
    /// Texture 0 is black on the left and white on the right; every other one is plain white.
    Bitmap painted() const {
        Bitmap texture(2, 1);
        texture.at(1, 0) = {255, 255, 255};
        Bitmap target(8, 8, {100, 100, 100});
        rasterise(list, {&texture, 1}, target);
        return target;
    }

    DrawList list;
    Canvas canvas{list, {0, 0, 8, 8}, 1};
    const Image plain{1, {0, 0, 1, 1}, {0, 0, 8, 8}};
};

TEST_F(RasteriserTest, ATranslucentQuadHasNoSeamMirroredOrNot) {
    // The mirrored place maps x to 8 - x, so both quads cover the same pixels. Without the clear,
    // the second would be blended over the first.
    for (const Transform& place : {Transform{}, Transform::placed({8, 0}, {-1, 1}, 0)}) {
        list.clear();
        canvas.image(plain, place, black, 0.4);
        // Black at 0.4 over 100 leaves 60. A pixel blended twice would be 36, and one left out
        // 100.
        for (const Pixel pixel : painted().pixels) ASSERT_EQ(pixel, (Pixel{60, 60, 60}));
    }
}

TEST_F(RasteriserTest, SamplesBetweenTexels) {
    canvas.image({0, {0, 0, 2, 1}, {0, 0, 8, 8}}, {});
    const Bitmap picture = painted();
    // The centre of pixel x lies at (x + 0.5) / 4 - 0.5 between the two texels, held within 0 and
    // 1: x = 2 gives 0.125, and 0.125 * 255 rounds to 32.
    const std::array expected{0, 0, 32, 96, 159, 223, 255, 255};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(picture.at(x, 3).red, expected[x]) << x;
}

TEST_F(RasteriserTest, AddsLightInsideTheClipOnly) {
    canvas.clipped({2, -5, 3, 50}, [&] {
        canvas.additive([&] { canvas.image(plain, Transform::placed({-1e4, -1e4}, {1e4, 1e4}, 0), {200, 50, 0}); });
    });
    const Bitmap picture = painted();
    for (int x = 0; x < 8; ++x) {
        // Red stops at 255 instead of wrapping round at 300; green becomes 100 + 50 and blue
        // stays.
        EXPECT_EQ(picture.at(x, 7), (x >= 2 && x < 5 ? Pixel{255, 150, 100} : Pixel{100, 100, 100})) << x;
    }
}

TEST(Letterbox, ANarrowDisplayShowsTheWholePlayColumn) {
    const Letterbox box({720, 1280}, {360, 800});
    // The width sets the scale, 360 / 720 = 0.5. The height becomes 640, and half of the 160 left
    // over goes above it.
    EXPECT_EQ(box.area, (Rect{0, 80, 360, 640}));
    EXPECT_EQ(box.to_logical({360, 720}), (Vec2{720, 1280}));
}

TEST(WindowFit, TheWindowWithItsFrameFitsTheDesktopsUsableAreaInTheDisplaysProportions) {
    const Vec2 phone{720, 1280};
    const struct {
        const char* what;
        Rect usable;
        WindowFrame frame;
        bool shrinks;
    } cases[] = {
        {"a roomy desktop", {0, 0, 2560, 1400}, {30, 2, 2, 2}, false},
        {"a desktop as tall as the phone", {0, 0, 1920, 1280}, {37, 1, 1, 1}, true},
        {"below a top panel and above a dock", {0, 27, 1366, 700}, {30, 1, 4, 1}, true},
        {"a narrow desktop", {100, 0, 600, 1400}, {20, 10, 10, 10}, true},
        {"no frame known yet", {0, 0, 1920, 1080}, {}, true},
    };
    for (const auto& [what, usable, frame, shrinks] : cases) {
        SCOPED_TRACE(what);
        const WindowPlace place = fit_window(phone, usable, frame);
        const Rect framed{1.0 * place.x - frame.left, 1.0 * place.y - frame.top,
                          1.0 * place.width + frame.left + frame.right, 1.0 * place.height + frame.top + frame.bottom};
        EXPECT_GE(framed.left, usable.left);
        EXPECT_GE(framed.top, usable.top);
        EXPECT_LE(framed.right(), usable.right());
        EXPECT_LE(framed.bottom(), usable.bottom());
        // Multiplied crosswise to avoid a division: a difference of phone.y means the width is one
        // pixel off the exact proportion.
        EXPECT_NEAR(place.width * phone.y, place.height * phone.x, phone.y) << "in the phone's proportions";
        // As large as the room allows, in its middle.
        EXPECT_EQ(place.width < phone.x, shrinks);
        if (shrinks) {
            EXPECT_TRUE(framed.right() - framed.left >= usable.width - 2 ||
                        framed.bottom() - framed.top >= usable.height - 2);
        }
        EXPECT_NEAR(framed.left - usable.left, usable.right() - framed.right(), 1);
        EXPECT_NEAR(framed.top - usable.top, usable.bottom() - framed.bottom(), 1);
    }
}

TEST(FramePacer, RunsSixtyFramesASecondOnEveryDisplay) {
    for (const int hertz : {24, 50, 60, 75, 144}) {
        FramePacer pacer;
        int total = 0;
        // Ten seconds of refreshes. At 24 hertz each one owes 2.5 frames, so the pacer has to
        // carry the remainder over.
        for (int refresh = 0; refresh < 10 * hertz; ++refresh) total += pacer.frames_due(1.0 / hertz);
        EXPECT_NEAR(total, 600, 1) << hertz;
    }
}

TEST(FramePacer, NeitherStuttersOnJitterNorRacesAfterAStall) {
    FramePacer pacer;
    for (int refresh = 0; refresh < 100; ++refresh) {
        // Refreshes alternate between about 14.7 and 18.7 ms. Merely adding up time would owe no
        // frame after the first, short one.
        ASSERT_EQ(pacer.frames_due(1.0 / 60 + (refresh % 2 == 0 ? -0.002 : 0.002)), 1);
    }
    // An hour's stall would owe 216000 frames; nearly all of them must be dropped.
    EXPECT_LT(pacer.frames_due(3600), 10);
}

} // namespace
} // namespace garrison
