#pragma once

#include "engine/actor.h"
#include "foundation/vocabulary/spelling.h"

#include <string>

namespace garrison {

enum class Orientation { portrait, landscape };
template <>
inline constexpr auto spellings<Orientation> = spelled_up_to<Orientation::landscape>("portrait", "landscape");

/// The house-ad screen's own measure: 600 units on the display's shorter side.
struct HouseAdRoom {
    Orientation orientation = Orientation::portrait;
    Vec2 size;
};

HouseAdRoom house_ad_room(Vec2 display);
/// Goes on to the bunker or the map.
void house_ad_exit();

/// The root of the house-ad screen: knows what advert suits the device, and owns the screen's parts.
class HouseAdControl final : public Actor {
public:
    HouseAdControl();

    /// The logical units to one unit of `room` where the advert is shown.
    double zoom() const;

    const HouseAdRoom room;
    const std::string language;
};

/// The exit button, which first counts down three seconds. It stands in the top right corner of the advert's area.
class HouseAdExit final : public Actor {
public:
    HouseAdExit(Rect area, double zoom);

private:
    bool clickable() const { return count == 0; }
    void count_down();
    void on_pointer_released() override;
    void on_draw(Canvas& canvas) const override;

    int count = 3;
    Alarm second{this, &HouseAdExit::count_down};
};

/// The store badge in the bottom left corner of the advert's area.
class HouseAdGui final : public Actor {
public:
    explicit HouseAdGui(Rect area);
};

} // namespace garrison
