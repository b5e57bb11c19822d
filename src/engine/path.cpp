/*
 * Flattens a chain of quadratic Bézier bends into straight pieces once, then moves a place along
 * them by distance.
 */
#include "engine/path.h"

namespace garrison {
namespace {

PathPoint between(const PathPoint& from, const PathPoint& to, double t) {
    return {lerp(from.position, to.position, t), std::lerp(from.speed_factor, to.speed_factor, t)};
}

} // namespace

Path::Path(std::span<const PathPoint> points, int precision) : line{points.front()} {
    const int pieces = 1 << precision;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const PathPoint start = line.back();
        // Each inner point is a bend's control point, and bends meet halfway between two of them,
        // where they share a tangent. Four points at precision 4 make two bends, 32 pieces.
        const PathPoint end = i + 2 == points.size() ? points.back() : between(points[i], points[i + 1], 0.5);
        for (int step = 1; step <= pieces; ++step) {
            const double t = static_cast<double>(step) / pieces;
            line.push_back(between(between(start, points[i], t), between(points[i], end, t), t));
        }
    }
    // Two points have no bend between them, so they form one straight piece.
    if (line.size() == 1) line.push_back(points.back());
}

void Path::advance(double speed) {
    along_piece += speed * here().speed_factor;
    while (!finished()) {
        const double piece_length = distance(line[piece].position, line[piece + 1].position);
        // What is left over carries into the next piece. Pieces of zero length are stepped past
        // here, so `here` never divides by one.
        if (along_piece < piece_length) return;
        along_piece -= piece_length;
        ++piece;
    }
}

PathPoint Path::here() const {
    // At the end there is no next point, and any distance left over is ignored.
    if (finished() || along_piece <= 0) return line[piece];
    return between(line[piece], line[piece + 1],
                   along_piece / distance(line[piece].position, line[piece + 1].position));
}

} // namespace garrison
