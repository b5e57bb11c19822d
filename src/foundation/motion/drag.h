#pragma once

namespace garrison {

/// A finger that has dragged something further than this does not mean the button beneath it.
inline constexpr double tap_tolerance = 25;

enum class Axis { horizontal, vertical };

/// Follows the finger along one axis and glides on after it has let go.
class InertialDrag {
public:
    /// A glide keeps `glide` of its speed from frame to frame.
    explicit InertialDrag(Axis axis = Axis::vertical, double glide = 0.85) : axis(axis), glide(glide) {}

    /// Call it once a frame. Returns how far the dragged thing moves, positive to the right or downward.
    /// A press in this frame takes hold only if `may_start`.
    double step(bool may_start = true);
    /// Lets go without a glide.
    void stop();

    bool dragging() const { return held; }
    /// What the last `step` returned.
    double speed() const { return movement; }
    /// How far the finger is from where it took hold; 0 once it has let go.
    double travel() const;

private:
    Axis axis;
    double glide;
    bool held = false;
    double start = 0;
    double last = 0;
    double movement = 0;
};

/// The scroll position of content that is longer than its window, moved by a drag.
struct Scroller {
    InertialDrag drag{};
    /// How much of the content lies before the window.
    double offset = 0;

    /// Call it once a frame; keeps `offset` between 0 and `overhang`, the content's length less the window's.
    /// Returns how far the content moves on the screen.
    double step(double overhang, bool may_start = true);
};

} // namespace garrison
