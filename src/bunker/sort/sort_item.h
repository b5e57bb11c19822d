#pragma once

#include "engine/actor.h"
#include "floors/floor_record.h"
#include "floors/slots/slots.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// One floor's row on the sorting screen. SortList moves it.
class SortItem final : public Actor {
public:
    static constexpr double row_height = 161;

    SortItem(const FloorRecord& floor, int floor_number);

    Rect art_box() const override;

    const BuildingIdentifier identifier;
    const int floor_number; ///< Before sorting.
    /// How far its centre is below the top of the list.
    Tween glide;
    bool dragged = false;

private:
    void on_draw(Canvas& canvas) const override;

    std::vector<ProductPicture> icons;
};

} // namespace garrison
