#pragma once

#include "engine/figure.h"

namespace garrison {

/// The soldier who carries the flag onto a won area, and who then walks off without it.
class MapConquerer final : public Figure {
public:
    /// Walks in from the right to plant the flag at `spot`. He leaves by `retreat` to the left.
    MapConquerer(Vec2 spot, double retreat);

    /// Follows the dragged map.
    void shift(double distance);

private:
    enum class Phase { carrying, planting, planted, leaving };

    void on_step() override;
    void send_soldier_off();

    Phase phase = Phase::carrying;
    double move_to_x;
    double retreat;
};

} // namespace garrison
