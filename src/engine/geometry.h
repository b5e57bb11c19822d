#pragma once

#include <cmath>
#include <numbers>

namespace garrison {

/// A point or an offset in logical units. y grows downward.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline double length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance(Vec2 a, Vec2 b) { return length(a - b); }
constexpr Vec2 lerp(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }
constexpr double radians(double angle) { return angle * std::numbers::pi / 180; }
constexpr double degrees(double angle) { return angle * 180 / std::numbers::pi; }

/// The offset `reach` long towards `angle`. Angles are degrees, counter-clockwise on screen; 0 points right.
inline Vec2 polar(double reach, double angle) {
    return {reach * std::cos(radians(angle)), -reach * std::sin(radians(angle))};
}

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect centred(Vec2 centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Vec2 centre() const { return {left + width / 2, top + height / 2}; }
    constexpr Rect grown(double margin) const {
        return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    }
    /// Edges included. An empty rectangle contains nothing.
    constexpr bool contains(Vec2 point) const {
        return width > 0 && height > 0 && point.x >= left && point.x <= right() && point.y >= top &&
               point.y <= bottom();
    }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
    /// Whether `inner` lies within it, with `spare` to spare on each side.
    constexpr bool holds(const Rect& inner, double spare = 0) const {
        return inner.left >= left - spare && inner.top >= top - spare && inner.right() <= right() + spare &&
               inner.bottom() <= bottom() + spare;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// What the two have in common; its width or height is negative where they lie apart.
constexpr Rect intersection(const Rect& a, const Rect& b) {
    const double left = a.left > b.left ? a.left : b.left;
    const double top = a.top > b.top ? a.top : b.top;
    const double right = a.right() < b.right() ? a.right() : b.right();
    const double bottom = a.bottom() < b.bottom() ? a.bottom() : b.bottom();
    return {left, top, right - left, bottom - top};
}

/// An affine map: where the two axes and the origin end up.
struct Transform {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{};

    /// Scales, then turns by `angle`, then moves to `position`.
    static Transform placed(Vec2 position, Vec2 scale, double angle) {
        if (angle == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const Vec2 turned = polar(1, angle);
        return {turned * scale.x, Vec2{-turned.y, turned.x} * scale.y, position};
    }

    constexpr Vec2 operator()(Vec2 point) const { return origin + x_axis * point.x + y_axis * point.y; }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer(inner.x_axis) - outer.origin, outer(inner.y_axis) - outer.origin, outer(inner.origin)};
    }
};

} // namespace garrison
