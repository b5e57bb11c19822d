#pragma once

#include "engine/geometry.h"

#include <span>
#include <vector>

namespace garrison {

struct PathPoint {
    Vec2 position;
    double speed_factor = 1;
};

/// An open, smooth curve and a place on it. It starts at its first point, ends at its last, and is only
/// pulled towards the ones between.
class Path {
public:
    /// Needs at least two points. Each bend is made of 2^precision straight pieces.
    explicit Path(std::span<const PathPoint> points, int precision = 4);

    /// Moves on by `speed` times the speed factor here, and stops at the end.
    void advance(double speed);
    Vec2 position() const { return here().position; }
    bool finished() const { return piece + 1 == line.size(); }

private:
    PathPoint here() const;

    std::vector<PathPoint> line;
    std::size_t piece = 0;
    double along_piece = 0;
};

} // namespace garrison
