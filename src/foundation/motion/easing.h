#pragma once

namespace garrison {

/// The shapes of a motion. "in" starts slowly, "out" ends slowly, "in_out" does both. Numbered from 0 to 30.
// clang-format off
enum class EasingCurve {
    linear,
    sine_in,    sine_out,    sine_in_out,    // 1 to 3
    quad_in,    quad_out,    quad_in_out,    // 4 to 6
    cubic_in,   cubic_out,   cubic_in_out,   // 7 to 9
    quart_in,   quart_out,   quart_in_out,   // 10 to 12
    quint_in,   quint_out,   quint_in_out,   // 13 to 15
    expo_in,    expo_out,    expo_in_out,    // 16 to 18
    circ_in,    circ_out,    circ_in_out,    // 19 to 21
    back_in,    back_out,    back_in_out,    // 22 to 24
    elastic_in, elastic_out, elastic_in_out, // 25 to 27
    bounce_in,  bounce_out,  bounce_in_out,  // 28 to 30
};
// clang-format on

/// 0 up to t = 0 and 1 from t = 1 on. In between, the back and elastic curves overshoot.
double sc_easing(double t, EasingCurve curve);
/// The bounce-out curve, not clamped.
double sc_easing_bounce_amount(double t);
double sc_easing_between_values(double from, double to, double time, double duration, EasingCurve curve);

} // namespace garrison
