/*
 * Checks the arithmetic of movement without a game: the easing curves, a tween with a delay and a
 * pulse that swings between two values. The expected values are worked out per step, so a shift by
 * a single frame shows.
 */
#include "foundation/motion/pulse.h"
#include "foundation/motion/tween.h"

#include <gtest/gtest.h>

namespace garrison {
namespace {

TEST(Easing, FollowsThePublishedCurves) {
    // Each curve at a quarter and at three quarters of its time.
    constexpr std::array<std::array<double, 2>, 31> expected{{
        {0.2500, 0.7500},  {0.0761, 0.6173},  {0.3827, 0.9239}, {0.1464, 0.8536},  {0.0625, 0.5625},  {0.4375, 0.9375},
        {0.1250, 0.8750},  {0.0156, 0.4219},  {0.5781, 0.9844}, {0.0625, 0.9375},  {0.0039, 0.3164},  {0.6836, 0.9961},
        {0.0312, 0.9688},  {0.0010, 0.2373},  {0.7627, 0.9990}, {0.0156, 0.9844},  {0.0055, 0.1768},  {0.8232, 0.9945},
        {0.0156, 0.9844},  {0.0318, 0.3386},  {0.6614, 0.9682}, {0.0670, 0.9330},  {-0.0641, 0.1826}, {0.8174, 1.0641},
        {-0.0997, 1.0997}, {-0.0055, 0.0884}, {0.9116, 1.0055}, {-0.0078, 1.0078}, {0.0273, 0.5273},  {0.4727, 0.9727},
        {0.1172, 0.8828},
    }};
    for (std::size_t number = 0; number < expected.size(); ++number) {
        SCOPED_TRACE(number);
        // The row number is the value of the enum, so the table must keep the order of
        // EasingCurve.
        const auto curve = static_cast<EasingCurve>(number);
        EXPECT_NEAR(sc_easing(0.25, curve), expected[number][0], 1e-4);
        EXPECT_NEAR(sc_easing(0.75, curve), expected[number][1], 1e-4);
        // Time outside 0 to 1 is clamped, and the ends are exact even for curves that overshoot in
        // between.
        for (const double t : {-1.0, 0.0}) EXPECT_EQ(sc_easing(t, curve), 0);
        for (const double t : {1.0, 2.0}) EXPECT_EQ(sc_easing(t, curve), 1);
    }
    // A number that names no curve gives 0.
    EXPECT_EQ(sc_easing(0.5, static_cast<EasingCurve>(99)), 0);
}

TEST(Tween, WaitsMovesAndReportsItsArrivalOnce) {
    Tween tween{.from = 10, .to = 30, .length = 2, .delay = 1};
    // The first step uses up the delay, the second reaches half of the way, 10 + 20 / 2 = 20, and
    // the third arrives. Further steps hold 30 without reporting again.
    for (const auto& [arrives, value] : {std::pair{false, 10}, {false, 20}, {true, 30}, {false, 30}}) {
        EXPECT_EQ(tween.step(), arrives);
        EXPECT_EQ(tween.value(), value);
    }
}

TEST(Pulse, SwingsOutAndBackOnItsOwnCurves) {
    Pulse pulse{.from = 1, .to = 5, .leg = 2, .grow = EasingCurve::linear, .shrink = EasingCurve::quad_in};
    // Each value is read before its step. Halfway back, quad_in has covered 0.5 * 0.5 of the
    // distance: 5 - 4 * 0.25 = 4. After the return to 1 the swing starts anew.
    for (const double value : {1, 3, 5, 4, 1, 3}) {
        EXPECT_DOUBLE_EQ(pulse.value(), value);
        pulse.step();
    }
}

} // namespace
} // namespace garrison
