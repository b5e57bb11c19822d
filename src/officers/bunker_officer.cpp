#include "officers/bunker_officer.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "engine/runtime.h"
#include "floors/bunker_level.h"
#include "floors/buttons/floor_button.h"
#include "floors/depths.h"
#include "floors/floor_stack.h"
#include "foundation/buttons/hud_overlay.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/info.h"
#include "foundation/modals/popup.h"
#include "foundation/motion/tween.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/lang.h"
#include "officers/lift.h"
#include "officers/places.h"
#include "officers/staff.h"

#include <algorithm>
#include <limits>

namespace garrison {
namespace {

using State = OfficerAnimationState;

constexpr double walking_speed = 120.0 / frame_rate;
constexpr double walkway_y = command_centre_y + 244;
constexpr double cabin_width = 168;
constexpr double feet_y = floor_height - 21; ///< Below the top of a floor or of the lift.
constexpr double wall_clearance = 2 * padding + 65;
constexpr double stroll_range = floor_width - 2 * wall_clearance;
constexpr double entry_point = floor_width / 5;
constexpr double spot_step = 24; ///< How finely a stroll looks for room to stand.

/// The broad production officers squeeze into the lift and stay like that.
constexpr std::string_view squeeze = "quetschie";
constexpr int squeezed_frame = frames(0.25);

double stroll_left() { return floor_x() + wall_clearance; }

constexpr double name_scale = 0.9;
/// A label that would touch another's rises by a row; the highest one still lies on the floor's back wall.
constexpr int label_rows = 4;
/// Where the floor's buttons leave no free row, as at a floor's right end, a label stands beside its head instead:
/// first to the left, then to the right, row by row.
constexpr int label_places = 3 * label_rows;
int row_of_place(int place) { return place < label_rows ? place : (place - label_rows) / 2; }
int side_of_place(int place) { return place < label_rows ? 0 : (place - label_rows) % 2 == 0 ? -1 : 1; }
/// Labels keep this much room between them, or a little more before one comes down again, so that none
/// bobs up and down where two officers just about meet.
constexpr double label_gap = padding;
constexpr double label_settle_gap = 2 * padding;
constexpr double label_rise_share = 0.35;
constexpr double label_snap = 0.5;

double label_height() { return font::bunker_small.size + 2 * padding; }
double label_row() { return label_height() + 2; }

/// The name label over an officer's head.
Rect name_label(const OfficerRecord& officer, Vec2 centre) {
    return Rect::centred(centre, font::bunker_small.width(officer_find_name(officer)) * name_scale + 2 * padding,
                         label_height());
}

/// How far apart two officers must stand so that their name labels keep a gap.
double room_between(const OfficerRecord& one, const OfficerRecord& other) {
    return (name_label(one, {}).width + name_label(other, {}).width) / 2 + padding;
}

/// A random spot between the walls of a floor.
double officer_get_x_in_level() { return stroll_left() + rng().real(0, stroll_range); }

State officer_animation_state_get_next(const OfficerRecord& officer) {
    switch (officer.animation_state) {
    case State::create: return State::wait_for_lift;
    case State::wait_for_lift: return State::walk_to_lift;
    case State::walk_to_lift: return State::stay_in_lift;
    case State::stay_in_lift: return officer.is_dismissed ? State::dismissed : State::enter_level;
    case State::enter_level: return rng().chance(0.5) ? State::breath : State::walk_in_level;
    case State::breath: return State::walk_in_level;
    case State::walk_in_level: return State::breath;
    case State::dismissed: break;
    }
    return State::dismissed;
}

void show_dismiss_info() { show_info_once("showed_dismiss_officers", "info_dismiss_officers"); }

} // namespace

BunkerOfficer::BunkerOfficer(OfficerRecord record)
    : Figure({}, officer_figure(record.area).rig()), Pressable(*this, ButtonFamily::none),
      OfficerRecord(std::move(record)) {
    skeleton = officer_figure(area);
    officer_display_init(*this);
    visible = globals().current_view == BunkerView::floors;
}

BunkerLevel* BunkerOfficer::my_floor() const { return level_find(current_floor); }

void BunkerOfficer::stand_on(const BunkerLevel& floor) {
    y = floor.y + feet_y;
    x = move_to_x = free_spot_near(officer_get_x_in_level());
    officer_animation_state_init(State::breath);
}

void BunkerOfficer::arrive() {
    staff().officer_new = *this;
    move_to({screen_width() + width(), walkway_y});
    officer_animation_state_init(State::create);
}

void BunkerOfficer::stand_aside() {
    visible = false;
    officer_animation_state_init(State::breath);
}

bool BunkerOfficer::press_rule(bool /*family_allows*/) const {
    const GameGlobals& state = globals();
    if (!can_be_dismissed() || is_learning || popup_open() || ui_hit_element()) return false;
    return state.current_view == BunkerView::floors &&
           (!state.tutorial || tutorial_awaits(TutorialStep::select_officer));
}

void BunkerOfficer::on_press() { play_sound(SoundId::officer_tap, 1); }

void BunkerOfficer::on_click() {
    if (popup_open()) return;
    tutorial_trigger();
    const bool lift_taken = lift_rider() || (officer_new() && officer_selected());
    if (!lift_taken) {
        officer_select(*this);
    } else if (my_floor() && this != (officer_new() ? officer_new() : officer_active())) {
        show_hint(level_panel_y(*my_floor()), lang("hint_officer_needs_lift"));
    }
}

void BunkerOfficer::on_begin_step() {
    icon_rotation -= 1;
    if (!globals().initialized_bunker) return;
    BunkerLift* lift = transporting_lift();
    if (!lift) return;
    switch (animation_state) {
    case State::create:
        if (walk()) advance();
        break;
    case State::wait_for_lift: wait_for_lift(*lift); break;
    case State::walk_to_lift: walk_to_lift(*lift); break;
    case State::stay_in_lift:
        if (lift_reached_goal()) advance();
        break;
    case State::enter_level: enter_level(*lift); break;
    case State::breath:
        if (visible && --wait <= 0) advance();
        break;
    case State::walk_in_level:
        if (visible && walk()) advance();
        break;
    case State::dismissed:
        if (walk()) officer_destroy(*this);
        break;
    }
}

void BunkerOfficer::on_end_step() {
    const BunkerLevel* floor = my_floor();
    visible = floor ? floor->visible : !is_teacher() && globals().current_view == BunkerView::floors;
    // The lift has moved since this frame began.
    if (animation_state == State::stay_in_lift) {
        if (const BunkerLift* lift = transporting_lift()) y = std::max(walkway_y, lift->y + feet_y);
    }
    keep_label_apart();
}

Vec2 BunkerOfficer::label_centre(double lift, int side) const {
    // Our figures' boxes end at the tops of their heads; a label centred there would hide the hat.
    return {x + side * (label_size().x + label_gap), y - height() - padding - lift};
}

Vec2 BunkerOfficer::label_size() const {
    // Its name is looked up in the save store, and the labels are compared many times a frame.
    if (!label_width) label_width = name_label(*this, {}).width;
    return {*label_width, label_height()};
}

Rect BunkerOfficer::label_at(double lift, int side) const {
    return Rect::centred(label_centre(lift, side), label_size().x, label_size().y);
}

void BunkerOfficer::keep_label_apart() {
    if (!visible) {
        // Out of sight: it takes its place anew, without a glide, when it comes into view.
        label_place = 0;
        label_lift = 0;
        return;
    }
    // Each officer takes the lowest row where its label touches none of the others as they stand now; those whose
    // turn came earlier in the frame have moved aside already, so two that meet never both rise.
    const double reach = label_rows * label_row() + label_height();
    const auto crowding = [this, reach](Rect mine, bool as_drawn) {
        int touched = 0;
        for (const BunkerOfficer& other : all<BunkerOfficer>()) {
            if (&other == this || !other.visible || std::abs(other.y - y) > reach) continue;
            const double lift = as_drawn ? other.label_lift : row_of_place(other.label_place) * label_row();
            if (mine.overlaps(other.label_at(lift, side_of_place(other.label_place)))) ++touched;
        }
        // The floor's buttons stand in front of the officers.
        for (const FloorButton& button : all<FloorButton>()) {
            if (button.visible && std::abs(button.y - y) < reach + floor_height && mine.overlaps(button.box())) {
                ++touched;
            }
        }
        return touched;
    };
    // Where every place is crowded, the least crowded will do.
    int best = 0;
    int fewest = std::numeric_limits<int>::max();
    for (int place = 0; place < label_places && fewest > 0; ++place) {
        const double gap = place < label_place ? label_settle_gap : label_gap;
        const Rect label = label_at(row_of_place(place) * label_row(), side_of_place(place));
        const int touched = crowding({label.left - gap, label.top, label.width + 2 * gap, label.height}, false);
        if (touched < fewest) {
            best = place;
            fewest = touched;
        }
    }
    label_place = best;
    // It glides to its row, unless its way there crosses another label, as where officers come into sight together
    // or a label passes a row that is taken: then it jumps.
    const double goal = row_of_place(label_place) * label_row();
    if (label_lift == goal) return;
    const Rect from = label_at(label_lift, side_of_place(label_place));
    const Rect to = label_at(goal, side_of_place(label_place));
    const Rect way{from.left, std::min(from.top, to.top), from.width, std::abs(from.top - to.top) + from.height};
    if (crowding(way, true) == 0) {
        approach(label_lift, goal, label_rise_share, label_snap);
    } else {
        label_lift = goal;
    }
}

void BunkerOfficer::on_draw(Canvas& canvas) const {
    canvas.skeleton(skeleton, position(), {.scale = {left_to_right ? -1.0 : 1.0, 1}});
    if (const BunkerLevel* floor = floor_at_door()) floor->draw_door(canvas);
    const Vec2 label = label_centre(label_lift, side_of_place(label_place));
    officer_draw_name(canvas, *this, label);
    if (is_busy())
        canvas.sprite(sprite::officer_progress, label + Vec2{width() / 2 + padding, 4 * padding},
                      {.scale = 0.8, .angle = icon_rotation});
}

void BunkerOfficer::officer_animation_state_init(State state) {
    animation_state = state;
    skeleton.speed = 1;
    switch (state) {
    case State::create: walk_to(column_left() + cabin_width + width() / 2 + padding); break;
    case State::wait_for_lift: skeleton.play(idle_animation(occupation())); break;
    case State::walk_to_lift: walk_to(transporting_lift()->box().centre().x); break;
    case State::stay_in_lift:
        if (skeleton.animation() != squeeze) skeleton.play(idle_animation(occupation()));
        break;
    case State::enter_level: walk_to(floor_x() + entry_point); break;
    case State::breath: start_breathing(); break;
    case State::walk_in_level: start_stroll(); break;
    case State::dismissed:
        leave_lift();
        old_floor = no_floor;
        walk_to(screen_width() + width());
        break;
    }
}

void BunkerOfficer::advance() { officer_animation_state_init(officer_animation_state_get_next(*this)); }

void BunkerOfficer::wait_for_lift(BunkerLift& lift) {
    if (lift.my_officer()) return;
    if (is_newcomer()) {
        if (officer_selected() || !level_is_lobby_empty()) return;
        staff().officer_active = staff().officer_new = *this;
    }
    lift_move_to_floor(current_floor);
    advance();
}

void BunkerOfficer::walk_to_lift(BunkerLift& lift) {
    const bool arrived = walk();
    if (occupation() == OfficerOccupation::production && x <= lift.x) {
        skeleton.play(squeeze);
        skeleton.hold_at(squeezed_frame);
    }
    if (arrived && !lift_is_moving()) board(lift);
}

void BunkerOfficer::board(BunkerLift& lift) {
    lift.carry(*this);
    advance();
    BunkerLevel* floor = my_floor();
    if (!floor) {
        lift.deliver_to(lobby_floor);
        return;
    }
    level_remove_officer_from(*floor, *this, false);
    if (globals().tutorial && globals().tutorial_step == TutorialStep::ride_lift)
        globals().tutorial_step_enabled = true;
    // Scrolling under an open panel would carry that off the display.
    if (bunker_is_full() && !popup_open()) {
        show_level(old_floor);
        show_hint(level_panel_y(*floor), lang("hint_bunker_full"), Callback(*this, show_dismiss_info));
    }
}

void BunkerOfficer::enter_level(BunkerLift& lift) {
    if (!walk()) return;
    leave_lift();
    advance();
    if (my_floor()) return;
    BunkerLevel* floor = level_find(lift.move_to_floor_number());
    if (floor) level_attach_officer_at(*floor, *this, level_find_first_free(*floor));
}

void BunkerOfficer::leave_lift() {
    if (officer_active() == this) staff().officer_active = nullptr;
    if (officer_new() == this) staff().officer_new = nullptr;
    if (lift_rider() == this) transporting_lift()->carry(nullptr);
}

void BunkerOfficer::start_breathing() {
    skeleton.play(idle_animation(occupation()));
    skeleton.speed = rng().real(0.9, 1.1);
    wait = frames(skeleton.duration() * skeleton.speed);
}

/// Half of the strolls lead back to the door.
void BunkerOfficer::start_stroll() {
    const double share = rng().chance(0.5) ? 0 : rng().real(0.2, 0.8);
    walk_to(free_spot_near(std::round(stroll_left() + share * stroll_range)));
}

double BunkerOfficer::free_spot_near(double wanted) const {
    // Negative where another officer's label would come too near.
    const auto leeway = [this](double spot) {
        double least = stroll_range;
        for (const BunkerOfficer& other : all<BunkerOfficer>()) {
            if (other.y == y && &other != this)
                least = std::min(least, std::abs(other.move_to_x - spot) - room_between(*this, other));
        }
        return least;
    };
    // On a crowded floor the spot with the most room will do.
    double roomiest = wanted;
    double most_leeway = -stroll_range;
    for (double detour = 0; detour < stroll_range; detour += spot_step) {
        for (const double spot : {wanted + detour, wanted - detour}) {
            if (spot < stroll_left() || spot > stroll_left() + stroll_range) continue;
            const double room = leeway(spot);
            if (room >= 0) return spot;
            if (room > most_leeway) {
                roomiest = spot;
                most_leeway = room;
            }
        }
    }
    return roomiest;
}

void BunkerOfficer::walk_to(double goal) {
    move_to_x = goal;
    left_to_right = goal > x;
    skeleton.play("walk");
}

bool BunkerOfficer::walk() { return move_towards(x, move_to_x, walking_speed); }

/// The floor whose door frame it is passing, or null.
const BunkerLevel* BunkerOfficer::floor_at_door() const {
    if (x - width() / 2 > floor_x() + door_width) return nullptr;
    if (my_floor() || animation_state != State::enter_level) return my_floor();
    return level_find(transporting_lift()->move_to_floor_number());
}

void officer_select(BunkerOfficer& officer) {
    if (officer.is_busy() || officer.is_teacher() || !officer.my_floor()) return;
    if (officer_active() == &officer) {
        staff().officer_active = nullptr;
        officer.officer_animation_state_init(State::enter_level);
    } else if (!officer_selected()) {
        staff().officer_active = officer;
        officer.officer_animation_state_init(State::wait_for_lift);
    }
}

void officer_display_init(BunkerOfficer& officer) {
    officer.skeleton.set_skin(officer_skin(officer.area));
    officer.depth = officer.is_teacher() ? floor_depth::teacher : floor_depth::officer;
}

void officer_draw_name(Canvas& canvas, const OfficerRecord& officer, Vec2 centre) {
    constexpr double corner_radius = 16;
    constexpr double label_alpha = 0.5;
    canvas.rounded_rect(name_label(officer, centre), corner_radius, white, label_alpha);
    canvas.text(officer_find_name(officer), centre, font::bunker_small, {.scale = name_scale, .colour = black});
}

} // namespace garrison
