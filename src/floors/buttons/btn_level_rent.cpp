/*
 * Collects the rent waiting on a floor and shows when more is due. The button stores nothing
 * itself: the waiting rent, the residents' next due times and the taken places are read from the
 * floor at each drawing. A click is accepted only while rent waits; it takes the rent off the
 * floor, credits the coins and sends icons flying.
 */
#include "floors/buttons/btn_level_rent.h"

#include "art/hud.h"
#include "art/icons.h"
#include "engine/random.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/rent.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"

#include <algorithm>

namespace garrison {
namespace {

enum Plate { waiting_plate, empty_plate };
enum Mark { free_mark, taken_mark };

// A floating value, so that dividing the whole seconds by it yields a fraction for the countdown.
constexpr double rent_seconds = rent_time * 60;
constexpr int coins_per_icon = 5;
constexpr int fewest_icons = 10;
constexpr int most_icons = 180; ///< A full floor of the best kind.

} // namespace

BtnLevelRent::BtnLevelRent(BunkerLevel& floor) : FloorButton(floor, sprite::btn_rent) {}

void BtnLevelRent::on_click() {
    const int collected = level_rent_harvest(*floor);
    if (collected == 0) return;
    // With the rent gone, the floor hides this button if nobody lives there any more.
    floor->refresh_buttons();
    coins(collected);
    // One icon for 5 coins within the two limits: 20 coins show 10 icons, 300 show 60 and 2000
    // show 180. The limits affect only the display.
    const int icons = std::clamp(collected / coins_per_icon, fewest_icons, most_icons);
    for (int icon = 0; icon < icons; ++icon) show_reward_item(position(), RewardKind::coins, rng().real(0.3, 0.6));
    play_sound(SoundId::rent, 1);
}

void BtnLevelRent::on_step() {
    if (rent_waits()) pulse.step();
}

void BtnLevelRent::draw_button(Canvas& canvas) const {
    // The whole button stays undrawn during the tutorial, including the marks.
    if (globals().tutorial) return;
    const double swell = rent_waits() ? pulse.value() : 1;
    draw_face(canvas, rent_waits() ? waiting_plate : empty_plate, {}, swell);
    canvas.sprite(sprite::rent, position(), popped_look(swell));
    // The countdown appears only when no rent waits. With half of the rent period left, the share
    // is 0.5.
    if (const std::optional<int> seconds = rent_timer(); seconds && !rent_waits())
        draw_countdown(canvas, *seconds / rent_seconds);
    draw_resident_marks(canvas);
}

bool BtnLevelRent::rent_waits() const { return floor->rent_collected != 0; }

/// The seconds until the next rent that lies ahead.
std::optional<int> BtnLevelRent::rent_timer() const {
    std::optional<int> earliest;
    for (const BunkerOfficer* resident : level_officers(*floor)) {
        const int seconds = seconds_until(resident->rent_next);
        // Skips rent that is already due, as zero or a negative number would win the minimum. Of
        // -5, 40 and 90 seconds the result is 40; without a time ahead there is no value and no
        // countdown.
        if (seconds > 0) earliest = std::min(seconds, earliest.value_or(seconds));
    }
    return earliest;
}

void BtnLevelRent::draw_resident_marks(Canvas& canvas) const {
    const Sprite& mark = sprite::resident_mark;
    const Rect room = floor->box();
    Vec2 centre{room.right() - padding - mark.width / 2, room.bottom() - padding - mark.height / 2};
    // The marks are laid from the right edge to the left, so counting down from the last place
    // puts place 0 leftmost.
    for (int place = floor->max_officer_capacity() - 1; place >= 0; --place) {
        canvas.sprite(mark, centre, {.frame = floor->officers[place].empty() ? free_mark : taken_mark});
        centre.x -= mark.width + padding;
    }
}

} // namespace garrison
