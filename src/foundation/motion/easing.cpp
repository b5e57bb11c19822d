/*
 * Maps a share of elapsed time to a share of the way. Each family has one "in" shape, from which
 * `sc_easing` derives the other two forms. The ends are settled before a shape is called, so a
 * value such as `exponential(0)`, about 0.001, does not show at the start.
 */
#include "foundation/motion/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace garrison {
namespace {

using Shape = double (*)(double);

double sine(double t) { return 1 - std::cos(t * std::numbers::pi / 2); }

template <int Exponent>
double power(double t) {
    return std::pow(t, Exponent);
}

double exponential(double t) { return std::exp2(10 * (t - 1)); }

double circular(double t) { return 1 - std::sqrt(1 - t * t); }

// Below 0 while `t` is between 0 and overshoot / (overshoot + 1), about 0.63 for `back`, and
// exactly 1 at the end.
double pull_back(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

double back(double t) { return pull_back(t, 1.70158); }

/// Squeezed into half the way, the curve needs this to overshoot as far as `back`.
double far_back(double t) { return pull_back(t, 2.5949095); }

double elastic(double t) {
    constexpr double period = 0.3;
    return -exponential(t) * std::sin((t - 1 - period / 4) * 2 * std::numbers::pi / period);
}

// The out form undoes both subtractions and gives `sc_easing_bounce_amount(t)` itself.
double bounce(double t) { return 1 - sc_easing_bounce_amount(1 - t); }

/// The "in" form of each three curves after the linear one. The other two are its mirror images.
constexpr std::array<Shape, 10> shapes{sine,        power<2>, power<3>, power<4>, power<5>,
                                       exponential, circular, back,     elastic,  bounce};

enum class Form { in, out, in_out };
constexpr int form_count = 3;

} // namespace

double sc_easing(double t, EasingCurve curve) {
    if (curve < EasingCurve::linear || curve > EasingCurve::bounce_in_out || t <= 0) return 0;
    if (t >= 1) return 1;
    if (curve == EasingCurve::linear) return t;

    // Index 7, for example, is shape 2, `power<3>`, in form 1, out. The enumeration has to keep
    // this order.
    const int index = static_cast<int>(curve) - 1;
    const Shape shape = curve == EasingCurve::back_in_out ? far_back : shapes.at(index / form_count);
    const auto form = static_cast<Form>(index % form_count);
    if (form == Form::in) return shape(t);
    if (form == Form::out) return 1 - shape(1 - t);
    return t < 0.5 ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

double sc_easing_bounce_amount(double t) {
    constexpr double span = 2.75;
    // 7.5625 is 2.75 squared, so neighbouring hops meet at 1: the second, half a unit of 1 / span
    // from its middle, gives 0.25 + 0.75. The last one also ends at 1.
    const auto hop = [t](double middle, double lowest) { return 7.5625 * power<2>(t - middle / span) + lowest; };
    if (t < 1 / span) return hop(0, 0);
    if (t < 2 / span) return hop(1.5, 0.75);
    if (t < 2.5 / span) return hop(2.25, 0.9375);
    return hop(2.625, 0.984375);
}

double sc_easing_between_values(double from, double to, double time, double duration, EasingCurve curve) {
    return from + (to - from) * sc_easing(time / duration, curve);
}

} // namespace garrison
