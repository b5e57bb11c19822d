/*
 * Shows the command centre with the commander and the lift cabin, and turns a tap into a trip to
 * the map or a question about dismissal. A tap passes `press_rule`, waits for the release and ends
 * in `on_click`, which decides by the active officer. Centre, commander and cabin all go by
 * `surface_is_barred`, so they darken and brighten together.
 */
#include "bunker/scene/bunker_command.h"

#include "art/bunker.h"
#include "bunker/scene/commander.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/lang.h"
#include "officers/bunker_officer.h"
#include "officers/lift.h"
#include "officers/staff.h"

#include <utility>

namespace garrison {
namespace {

constexpr int command_depth = 100;
constexpr int cabin_depth = -40; // In front of the officers who pass it, and of the bunker that scrolls with it.
constexpr double cabin_drop = 86;
constexpr Vec2 commander_post{560, 244};
constexpr double commander_scale = 0.85;
constexpr double dimming = 0.5;
constexpr int arrow_frame = 1;
/// The stretch of the play column in which a passer-by opens the door.
constexpr double door_reach_from = 80;
constexpr double door_reach_to = 240;

// Being homeless is not enough: an officer whose `old_floor` is `no_floor` fails too, and so bars
// the surface while the lift carries him.
bool may_be_dismissed_here(const BunkerOfficer& officer) {
    return !officer.has_home() && officer.old_floor != no_floor;
}

/// The lift carries someone who cannot get off at the surface.
bool surface_is_barred() {
    const BunkerOfficer* passenger = lift_passenger();
    return passenger && !may_be_dismissed_here(*passenger);
}

// A mix of 0 is plain white, a tint that leaves the art as it is.
Colour surface_shade() { return mix(white, black, surface_is_barred() ? dimming : 0); }

} // namespace

BunkerCommand::BunkerCommand()
    : Assembly({column_left() + sprite::lift.width, command_centre_y}, sprite::level_command),
      Pressable(*this, ButtonFamily::level) {
    depth = command_depth;
    my_sound.reset();
    commander = attach<Commander>(Vec2{column_left(), y} + commander_post);
    commander->scale = commander_scale;
    attach<BunkerCommandCabin>().depth = cabin_depth;
}

// Ends one unit above the lobby: with `y` at 100 and the lobby at 600, the height is 499.
Rect BunkerCommand::art_box() const { return {column_left(), y, column_width, floor_y(lobby_floor) - y - 1}; }

// During the tutorial the centre reacts only while that waits for the map to be opened. Otherwise
// a press must neither belong to a drag of the bunker nor land on an officer.
bool BunkerCommand::press_rule(bool family_allows) const {
    const GameGlobals& state = globals();
    if (state.tutorial && !tutorial_awaits(TutorialStep::open_map)) return false;
    return family_allows && !state.drag_bunker && !box_at<BunkerOfficer>(pointer());
}

/// Unlike a button, it need not be under the finger when that lifts.
void BunkerCommand::on_release_anywhere() {
    // The flag is cleared as it is read, so a press gives one click at most, and a release after a
    // press elsewhere does nothing.
    if (std::exchange(pressed, false)) on_click();
}

void BunkerCommand::on_click() {
    BunkerOfficer* officer = officer_active();
    // The new officer counts as nobody here, so the map stays within reach while he is the active
    // one.
    if (!officer || officer == officer_new()) {
        room_transition(TransitionName::map);
        tutorial_trigger();
    } else if (may_be_dismissed_here(*officer) && officer->animation_state == OfficerAnimationState::stay_in_lift) {
        // Reached only for an officer who is standing in the lift. For other active officers the
        // tap has no effect. The dismissal itself waits for the answer.
        show_popup(view_centre().y, lang("popup_dismiss_officer", officer_find_name(*officer)),
                   {officer, [officer] { officer_dismiss(*officer); }});
    }
}

// The commander is an actor that draws himself, so his tint has to follow the state of the lift
// each step.
void BunkerCommand::on_end_step() { commander->tint = surface_shade(); }

void BunkerCommand::on_draw(Canvas& canvas) const {
    canvas.scenery([&] { Actor::on_draw(canvas); });
    if (surface_is_barred()) canvas.rect({0, 0, screen_width(), floor_y(lobby_floor)}, black, dimming);
}

BunkerCommandCabin::BunkerCommandCabin()
    : Actor({column_left(), command_centre_y + cabin_drop}, sprite::command_cabin) {}

bool BunkerCommandCabin::door_open() const {
    // With the cabin at x 300, the door is open for an officer above 380 and up to 540. The new
    // officer counts only while nobody rides the lift, a dismissed one in either case.
    return first<BunkerOfficer>([this](const BunkerOfficer& officer) {
               const bool arrives = &officer == officer_new() && !lift_rider();
               const bool leaves = officer.animation_state == OfficerAnimationState::dismissed;
               return (arrives || leaves) && officer.x - x > door_reach_from && officer.x - x <= door_reach_to;
           }) != nullptr;
}

void BunkerCommandCabin::on_draw(Canvas& canvas) const {
    const Colour shade = surface_shade();
    canvas.scenery([&] {
        canvas.sprite(*art, position(), {.tint = shade});
        canvas.sprite(sprite::command_door, {box().right(), y}, {.frame = door_open() ? 1 : 0, .tint = shade});
    });
    // The arrow shows only when the passenger could be let off here, so it and the dimming exclude
    // each other.
    if (lift_passenger() && !surface_is_barred()) {
        const Vec2 beside_door{box().right() + sprite::command_door.width + padding, box().centre().y};
        canvas.sprite(sprite::ui_lift_arrow, beside_door, {.frame = arrow_frame});
    }
}

} // namespace garrison
