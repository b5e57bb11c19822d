/*
 * Runs and draws one floor of the bunker screen. Its tick hands the floor to the construction,
 * rent and slot code, which work on the record it inherits, and `refresh_buttons` brings its
 * buttons into line with that record. A tap either gives the waiting lift rider a goal or opens a
 * dialog. Drawing has two passes: first the room with its readouts, shade and lift mark, then the
 * frames. The lift's passenger affects both the shade and the mark.
 */
#include "floors/bunker_level.h"

#include "art/bunker.h"
#include "art/hud.h"
#include "engine/runtime.h"
#include "floors/building.h"
#include "floors/buttons/btn_bunker_harvest.h"
#include "floors/buttons/btn_level_build_end.h"
#include "floors/buttons/btn_level_rent.h"
#include "floors/depths.h"
#include "floors/floor_stack.h"
#include "floors/rent.h"
#include "floors/slots/slots.h"
#include "floors/storage.h"
#include "foundation/buttons/hud_overlay.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/lang.h"
#include "officers/bunker_officer.h"
#include "officers/lift.h"
#include "officers/places.h"
#include "officers/staff.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr Rect shaft_wall{93, 0, 36, floor_height + floor_gap}; ///< Within the ground's picture.
constexpr double shaft_wall_offset = 20;
constexpr double upper_frame_rise = 5;

constexpr Vec2 population_offset{420, 59};
constexpr std::size_t population_digits = 4;
// The digit sheet's frame for an unused place; frames 0 to 9 are the digits themselves.
constexpr int blank_digit = 10;

constexpr double lift_arrow_scale = 0.95;
constexpr double refused_shade = 0.5;

} // namespace

// The bases are built in the order Actor, Pressable, FloorRecord, so `record` is still whole when
// Actor takes the picture from it and is moved from only afterwards. The body must therefore read
// the floor's own members and not `record`.
BunkerLevel::BunkerLevel(FloorRecord record, int floor_number)
    : Actor({floor_x(), floor_y(floor_number)}, *record.kind().picture), Pressable(*this, ButtonFamily::none),
      FloorRecord(std::move(record)), my_floor_number(floor_number) {
    depth = floor_depth::floor;
    frame = kind().frame;
    // Slots count from 1 and the list from 0, so the button of slot 3 is `btn_items[2]`.
    for (int slot = 1; slot <= kind().slots; ++slot) {
        btn_items.emplace_back(create_child<BtnBunkerHarvest>(*this, *this, slot));
    }
    if (building_category() == FloorCategory::appartement) btn_rent = create_child<BtnLevelRent>(*this, *this);
    if (building_category() == FloorCategory::storage) level_init_storage(*this, second_id);
    if (!build_finished) btn_build_end = create_child<BtnLevelBuildEnd>(*this, *this);
    // Comes last, so that the buttons made above take on the floor's visibility. A floor created
    // while another view is open starts hidden.
    level_visible_set(*this, globals().current_view == BunkerView::floors);
}

bool BunkerLevel::has_ready_slot() const {
    return std::ranges::any_of(slots, [](const WorkSlot& slot) { return slot.state == SlotState::ready; });
}

// Construction goes first, so a floor that is completed in this second already counts as built
// when its rent and slots are processed.
void BunkerLevel::tick() {
    level_process_build(*this);
    level_process_rent(*this);
    level_process_slots(*this);
}

void BunkerLevel::tap() {
    const BunkerOfficer* rider = lift_rider();
    // The rider must be standing still in the lift and have no goal yet. While the lift is under
    // way to a chosen floor, a tap opens the dialog as usual.
    const bool awaits_goal =
        rider && rider->animation_state == OfficerAnimationState::stay_in_lift && !transporting_lift()->goal_chosen();
    if (awaits_goal && level_can_goto(*this)) {
        transporting_lift()->deliver_to(my_floor_number);
        // The tutorial goes on when the rider arrives. A second tap meanwhile would put it a step ahead.
        if (globals().tutorial) {
            globals().tutorial_step_enabled = false;
            tutorial_remove_guides();
        }
    } else {
        open_dialog();
    }
}

void BunkerLevel::open_dialog() {
    caller() = *this;
    // Without students a training floor stays in view and shows a hint at its panel instead of the
    // dialog. The tutorial is triggered in both cases.
    if (kind().work == Work::training && !level_has_students(*this)) {
        show_level(my_floor_number);
        show_hint(level_panel_y(*this), lang("hint_teacher_has_not_students"));
    } else {
        show_view(kind().view);
    }
    tutorial_trigger();
}

void BunkerLevel::open_teacher_hint() {
    caller() = *this;
    globals().tutorial_teacher = true;
    show_view(BunkerView::education);
}

void BunkerLevel::refresh_buttons() {
    // Done before the visibility is passed on, so a finished construction's button is not shown
    // again.
    if (build_finished) garrison::destroy(btn_build_end);
    if (btn_build_end) btn_build_end->visible = visible;
    // Rent can outlast the residents: with 40 coins waiting and nobody living here the button
    // stays, and it goes once they are collected.
    if (btn_rent) btn_rent->visible = visible && (rent_collected != 0 || !level_is_empty(*this));
    level_buttons_replace(*this);
}

// The first check holds in every mode. Outside the tutorial an officer or a visible button under
// the pointer takes precedence over the floor behind it. During the tutorial only the tank floor
// answers, and only in the two steps named here.
bool BunkerLevel::press_rule(bool /*family_allows*/) const {
    if (!build_finished || popup_open() || ui_hit_element()) return false;
    if (!globals().tutorial) return !box_at<BunkerOfficer>(pointer()) && !pointer_on_button();
    // Nothing else takes the press then, so an officer who strolls under the hand must not swallow it.
    return building_identifier == BuildingIdentifier::tank_floor &&
           (tutorial_awaits(TutorialStep::ride_lift) || tutorial_awaits(TutorialStep::open_tank_floor));
}

bool BunkerLevel::pointer_on_button() const {
    return first<BtnLevel>([](const BtnLevel& button) { return button.visible && mouse_hit_object(button); });
}

void BunkerLevel::on_draw(Canvas& canvas) const {
    canvas.scenery([&] { draw_room(canvas, floor_width); });
    if (build_finished && building_category() == FloorCategory::storage) draw_storage_bar(canvas);
    if (building_category() == FloorCategory::lobby) draw_population(canvas);
    // Drawn after the room and its readouts so that they darken together, and before the lift mark
    // so that the mark keeps its brightness.
    canvas.rect(box(), black, shade());
    draw_lift_mark(canvas);
}

void BunkerLevel::on_draw_end(Canvas& canvas) const {
    canvas.scenery([&] {
        if (my_floor_number == lobby_floor) canvas.sprite(sprite::frame_upper, {x, y - upper_frame_rise});
        canvas.sprite(sprite::frame_center, position());
        // Compared with the current count at each drawing, so the bottom edge moves down by itself
        // when a floor is added below.
        if (my_floor_number == level_count() - 1) canvas.sprite(sprite::frame_bottom, {x, y + floor_height});
    });
}

void BunkerLevel::draw_door(Canvas& canvas) const {
    canvas.scenery([&] {
        canvas.sprite_part(sprite::ground, shaft_wall, {x - shaft_wall_offset, y});
        draw_room(canvas, door_width);
    });
    // The door strip has just been painted afresh over the shaded room, so it needs the same shade
    // again to match the rest.
    canvas.rect({x, y, door_width, floor_height}, black, shade());
}

void BunkerLevel::draw_room(Canvas& canvas, double shown_width) const {
    const Rect part{0, 0, shown_width, floor_height};
    if (build_finished) {
        canvas.sprite_part(*art, part, position(), look());
    } else {
        canvas.sprite_part(sprite::level_construction, part, position());
    }
}

void BunkerLevel::draw_storage_bar(Canvas& canvas) const {
    const Sprite& fill = sprite::ui_storage_bar_fill;
    const Vec2 left_end{x + floor_width - 2 * padding - fill.width,
                        y + floor_height - padding - sprite::ui_storage_bar.height / 2};
    // The inner maximum treats a capacity of 0 as 1, which avoids a division by zero, and the
    // outer minimum stops the bar at full when the stock exceeds the capacity. A stock of 150 with
    // room for 200 fills 0.75 of it.
    const double share = std::min(1.0, level_get_storage_total() / std::max(1.0, 1.0 * level_get_storage_max()));
    canvas.sprite(sprite::ui_storage_bar, left_end);
    // This part is placed by its top left corner, so it is raised by half its height to lie
    // centred on the line through `left_end`.
    canvas.sprite_part(fill, {0, 0, share * fill.width, fill.height}, left_end - Vec2{0, fill.height / 2});
}

void BunkerLevel::draw_population(Canvas& canvas) const {
    // The cut to four characters keeps the unsigned subtraction in the next line from wrapping
    // around. A count of 37 becomes two blanks, 3 and 7, so the number stays aligned to the right.
    std::string digits = std::to_string(officers_all_count()).substr(0, population_digits);
    digits.insert(0, population_digits - digits.size(), ' ');
    Vec2 cell = position() + population_offset;
    for (const char digit : digits) {
        canvas.sprite(sprite::level_digits, cell, {.frame = digit == ' ' ? blank_digit : digit - '0'});
        cell.x += sprite::level_digits.width;
    }
}

void BunkerLevel::draw_lift_mark(Canvas& canvas) const {
    enum { glow, arrow };
    // The mark is the counterpart of the refused shade: with a passenger in the lift, a floor
    // shows one or the other.
    if (!lift_passenger() || !level_can_goto(*this)) return;
    const Vec2 at_door{x + door_width, centre().y};
    canvas.scenery([&] { canvas.sprite(sprite::ui_lift_arrow, at_door, {.frame = glow, .scale = lift_arrow_scale}); });
    canvas.sprite(sprite::ui_lift_arrow, at_door, {.frame = arrow, .scale = lift_arrow_scale});
}

/// How much it is darkened: for a press, or because the lift's rider cannot get off here.
double BunkerLevel::shade() const {
    const double refused = lift_passenger() && !level_can_goto(*this) ? refused_shade : 0;
    // A press darkens only the brightness that is left. On a refused floor a pressed shade of 0.2
    // would give 0.5 + 0.5 * 0.2 = 0.6, so the sum stays within 1 as long as `pressed_shade` does.
    return pressed ? refused + (1 - refused) * pressed_shade : refused;
}

void level_visible_set(BunkerLevel& floor, bool shown) {
    // Must follow the assignment, because the buttons copy the floor's `visible`.
    floor.visible = shown;
    floor.refresh_buttons();
}

} // namespace garrison
