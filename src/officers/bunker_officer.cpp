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
#include <span>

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
constexpr double work_icon_scale = 0.8;
/// A label rises a row, or stands beside the head, where it would touch another label or a button; the highest
/// row still lies on the floor's back wall.
constexpr int label_rows = 3;
/// Where the HUD hides every row over the head, as on a floor scrolled up under it, a label stands over its officer
/// rather than behind the HUD.
constexpr int label_rows_below = 3;
/// A place beside the head counts as half a row higher, so that a crowd's labels spread sideways before they stack
/// up, and leave the upper rows to the labels of those who walk past.
constexpr double side_cost = 1.5;
/// Labels keep this much room between them, or a little more before one moves to a better place, so that none
/// bobs up and down where two officers just about meet.
constexpr double label_gap = padding;
constexpr double label_settle_gap = 2 * padding;
/// A floor button swells by a twentieth as it pulses, some 3 units, and the label keeps clear of it then too.
constexpr double button_swell = padding / 2;
/// How far a label glides in a frame besides the way its officer went.
constexpr double label_glide = 4;
/// How long a label that has moved to a new place stays there unless it must make room.
constexpr int label_hold_frames = frames(0.5);
/// How long a label that rises or comes down goes on that way at least.
constexpr int label_turn_frames = frames(0.25);
/// The least room between two labels as they glide.
constexpr double label_clearance = 1;

double label_height() { return font::bunker_small.size + 2 * padding; }
/// How far across a busy officer's cog reaches as it turns: being round, no farther than its teeth, which end short
/// of its picture's edge.
double work_icon_reach() {
    return 0.95 * work_icon_scale * std::max(sprite::officer_progress.width, sprite::officer_progress.height);
}

double label_row() { return label_height() + 2; }

/// The smallest box around both.
Rect around_both(Rect one, Rect other) {
    const double left = std::min(one.left, other.left);
    const double top = std::min(one.top, other.top);
    return {left, top, std::max(one.right(), other.right()) - left, std::max(one.bottom(), other.bottom()) - top};
}

/// The label of a first name over an officer's head.
Rect name_label(std::string_view name, Vec2 centre) {
    return Rect::centred(centre, font::bunker_small.width(name) * name_scale + 2 * padding, label_height());
}

/// A first name on its label.
void draw_name_label(Canvas& canvas, std::string_view name, Rect label) {
    constexpr double corner_radius = 16;
    constexpr double label_alpha = 0.5;
    canvas.rounded_rect(label, corner_radius, white, label_alpha);
    canvas.text(name, label.centre(), font::bunker_small, {.scale = name_scale, .colour = black});
}

/// How far apart two officers must stand so that their name labels keep a gap.
double room_between(const OfficerRecord& one, const OfficerRecord& other) {
    return (name_label(officer_find_name(one), {}).width + name_label(officer_find_name(other), {}).width) / 2 +
           padding;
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

/// What lies near the display for the officers' name labels.
const Staff::LabelScene& label_scene() {
    std::optional<Staff::LabelScene>& scene = staff().label_scene;
    if (scene && scene->frame == world().frame_number()) return *scene;
    scene = Staff::LabelScene{.frame = world().frame_number()};
    // Generously, as the display may scroll later in the frame.
    const auto near = [](double y) {
        return std::abs(y - (view_top() + screen_height / 2)) < screen_height + 2 * floor_height;
    };
    for (const BunkerOfficer& officer : all<BunkerOfficer>()) {
        if (near(officer.y)) scene->officers.push_back({&officer, officer.y, scene->officers.size()});
    }
    std::ranges::sort(scene->officers, {}, &Staff::LabelScene::Officer::y);
    for (const FloorButton& button : all<FloorButton>()) {
        if (button.visible && near(button.y)) scene->buttons.push_back(button.box().grown(button_swell));
    }
    std::ranges::sort(scene->buttons, {}, &Rect::top);
    for (const HudOverlay& overlay : all<HudOverlay>()) {
        if (const auto& actor = dynamic_cast<const Actor&>(overlay); actor.visible)
            scene->hud.push_back(actor.box().grown(label_gap));
    }
    return *scene;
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

Vec2 BunkerOfficer::label_centre(LabelPlace place, double widest) const {
    // Our figures' boxes end at the tops of their heads; a label centred there would hide the hat. One beside the
    // head keeps clear of the widest label over a head beside it.
    const double aside = (label_size().x + widest) / 2 + label_settle_gap + label_clearance;
    return {x + place.side * aside, y - height() - padding - place.row * label_row()};
}

Rect BunkerOfficer::core() const {
    const Rect figure = box();
    return {figure.left + figure.width / 4, figure.top, figure.width / 2, figure.height};
}

const std::string& BunkerOfficer::first_name() const {
    if (!shown_name) shown_name = officer_find_name(*this);
    return *shown_name;
}

Vec2 BunkerOfficer::label_size() const {
    // Its name is looked up in the save store, and the labels are compared many times a frame.
    if (!label_width) label_width = name_label(first_name(), {}).width;
    return {*label_width, label_height()};
}

/// What a name label keeps clear of: the other labels in sight, which it never moves over, and what stands in
/// front of its officer, which it keeps clear of where it can. The labels are drawn over all officers.
struct BunkerOfficer::LabelSurroundings {
    std::vector<Rect> labels;  ///< With the least room between labels around them.
    std::vector<Rect> cogs;    ///< The labels' work icons, which a label keeps clear of before all but labels.
    std::vector<Rect> buttons; ///< Which are drawn over the label.
    std::vector<Rect> heads;   ///< The officers in front of its own, whose faces a label from behind them keeps off.
    std::vector<Rect> hud;     ///< Which hides a label whole, as it hides the floors, and so matters less.
    Rect room;                 ///< The display, or the part of its floor on it, where a label is wholly seen.
    double widest = 0;         ///< Of the labels, its own among them.
    Vec2 head;                 ///< Where its label stands over the head.
    double aside = 0;          ///< How far beside the head it stands at the side.
    Rect shape;                ///< Its label's box about its centre.
    std::optional<Rect> cog;   ///< Its work icon's box about the label's centre, while it is busy.
    /// The ways of the labels of officers to its left that are still on their way to a place, which it makes way
    /// for, so that a label boxed in under a button gets out even past a neighbour that holds still.
    std::vector<Rect> ways;

    void clear() {
        for (std::vector<Rect>* parts : {&labels, &cogs, &buttons, &heads, &hud, &ways}) parts->clear();
    }
    Vec2 centre_of(LabelPlace place) const { return {head.x + place.side * aside, head.y - place.row * label_row()}; }
    static Rect placed(Rect part, Vec2 centre) {
        return {part.left + centre.x, part.top + centre.y, part.width, part.height};
    }
    /// What a part covers on its way from one centre to another.
    static Rect swept(Rect part, Vec2 from, Vec2 to) {
        return {part.left + std::min(from.x, to.x), part.top + std::min(from.y, to.y),
                part.width + std::abs(to.x - from.x), part.height + std::abs(to.y - from.y)};
    }
    /// Adds up what `count` finds for each part of its label on its way from one centre to another.
    template <typename Count>
    int over_parts(Vec2 from, Vec2 to, const Count& count) const {
        return count(swept(shape, from, to)) + (cog ? count(swept(*cog, from, to)) : 0);
    }
    template <typename Count>
    int over_parts(Vec2 at, const Count& count) const {
        return over_parts(at, at, count);
    }
    /// How many labels its label would touch on its way from one centre to another.
    int labels_met(Vec2 from, Vec2 to) const { return touches(swept(shape, from, to)); }
    /// How many cogs its label would touch at a centre, and labels or cogs its own cog would.
    int cogs_met(Vec2 at) const {
        int met = over(cogs, placed(shape, at));
        if (cog) met += over(labels, placed(*cog, at)) + over(cogs, placed(*cog, at));
        return met;
    }

    static int over(const std::vector<Rect>& parts, Rect box) {
        return static_cast<int>(std::ranges::count_if(parts, [box](Rect part) { return part.overlaps(box); }));
    }
    int touches(Rect box) const { return over(labels, box); }
    int in_front(Rect box) const {
        return 2 * (over(buttons, box) + over(heads, box) + over(ways, box)) + over(hud, box);
    }
    /// Off the display, which matters less: an officer below it may be scrolled into view with its label.
    bool out_of_room(Rect box) const {
        return box.left < room.left || box.right() > room.right() || box.top < room.top || box.bottom() > room.bottom();
    }
};

Vec2 BunkerOfficer::work_icon_place(Vec2 label, int side) const {
    // Wholly below the label's row, so that it keeps clear of the labels over the heads beside it.
    return label + Vec2{side * (width() / 2 + padding), (label_height() + work_icon_reach()) / 2 + 3 * label_clearance};
}

Rect BunkerOfficer::label_box(Vec2 centre) const { return Rect::centred(centre, label_size().x, label_size().y); }

std::optional<Rect> BunkerOfficer::work_icon_box(Vec2 label, int side) const {
    if (!is_busy()) return std::nullopt;
    return Rect::centred(work_icon_place(label, side), work_icon_reach(), work_icon_reach());
}

void BunkerOfficer::keep_label_apart() {
    if (!visible) {
        // Out of sight: it takes its place anew, without a glide, when it comes into view.
        label_at.reset();
        return;
    }
    // Kept from one officer to the next, as this runs for each in sight every frame.
    static LabelSurroundings around;
    around.clear();
    around.room = {0, view_top(), screen_width(), screen_height};
    if (my_floor()) around.room = {floor_x(), around.room.top, floor_width, around.room.height};
    // Two labels meet only where one stands at most this far over or under its officer's head, and the other too.
    const double reach = 2 * ((label_rows + label_rows_below) * label_row() + label_height());
    const Staff::LabelScene& scene = label_scene();
    // Those who might stand in reach: an officer in the lift may have moved a little since the frame's end began.
    using Near = Staff::LabelScene::Officer;
    const auto from = std::ranges::lower_bound(scene.officers, y - reach - floor_height, {}, &Near::y);
    const auto to = std::ranges::upper_bound(scene.officers, y + reach + floor_height, {}, &Near::y);
    const std::span<const Near> nearby{from, to};
    const auto in_reach = [this, reach](const BunkerOfficer& other) {
        return &other != this && other.visible && std::abs(other.y - y) <= reach;
    };
    around.widest = label_size().x;
    std::size_t my_order = std::numeric_limits<std::size_t>::max();
    for (const Near& other : nearby) {
        if (other.officer == this) my_order = other.order;
        if (in_reach(*other.officer) && other.officer->label_at)
            around.widest = std::max(around.widest, other.officer->label_size().x);
    }
    around.head = label_centre({}, around.widest);
    around.aside = label_centre({.side = 1}, around.widest).x - around.head.x;
    around.shape = label_box({});
    around.cog = work_icon_box({}, work_icon_side);
    // Only what lies near its places and its way there counts; the floor is crowded, and this runs every frame.
    const auto parts_between = [&](Vec2 from, Vec2 to) {
        Rect parts = around_both(around.placed(around.shape, from), around.placed(around.shape, to));
        if (around.cog)
            parts = around_both(parts, around_both(around.placed(*around.cog, from), around.placed(*around.cog, to)));
        return parts;
    };
    Rect zone = parts_between(around.centre_of({.row = label_rows - 1, .side = -1}),
                              around.centre_of({.row = -label_rows_below, .side = 1}))
                    .grown(label_settle_gap);
    if (label_at) zone = around_both(zone, parts_between(*label_at, *label_at));
    const auto keep = [zone](std::vector<Rect>& parts, Rect part) {
        if (part.overlaps(zone)) parts.push_back(part);
    };
    // Officers are drawn deepest first, and in the order they came in at one depth.
    for (const auto& [other, other_y, order] : nearby) {
        if (!in_reach(*other)) continue;
        if (other->depth < depth || (other->depth == depth && order > my_order)) keep(around.heads, other->core());
        if (!other->label_at) continue;
        const Rect label = other->label_box(*other->label_at);
        keep(around.labels, label.grown(label_clearance));
        if (other->x < x && distance(*other->label_at, other->label_goal) > 1)
            keep(around.ways, around_both(label, other->label_box(other->label_goal)));
        if (const auto cog = other->work_icon_box(*other->label_at, other->work_icon_side))
            keep(around.cogs, cog->grown(label_clearance));
    }
    // No floor button is taller than its floor.
    const auto first_button = std::ranges::lower_bound(scene.buttons, zone.top - floor_height, {}, &Rect::top);
    for (auto button = first_button; button != scene.buttons.end() && button->top < zone.bottom(); ++button)
        keep(around.buttons, *button);
    for (const Rect& hud : scene.hud) keep(around.hud, hud);

    choose_label_place(around);
    Vec2 goal = around.centre_of(label_place);
    // Where every place beside the display's side is taken, it keeps within the display all the same: a label cut by
    // its edge is as good as lost.
    const Rect box = label_box(goal);
    goal.x += std::max(0.0, -box.left) - std::max(0.0, box.right() - screen_width());
    label_goal = goal;
    // Its cog turns on the head's other side where the display's side would cut it, or where a floor button stands
    // over it and leaves that side free.
    const auto cut = [&](int side) {
        // As it turns, the corners of its picture reach out to its diagonal.
        const double turning =
            work_icon_scale * std::hypot(sprite::officer_progress.width, sprite::officer_progress.height);
        const Rect cog = Rect::centred(work_icon_place(goal, side), turning, turning);
        return cog.left < 0 || cog.right() > screen_width();
    };
    const auto meets_button = [&](int side) {
        const Rect cog = work_icon_box(goal, side).value_or(Rect{});
        return std::ranges::any_of(around.buttons, [cog](Rect button) { return button.overlaps(cog); });
    };
    const auto worse = [&](int side) { return std::pair{cut(side), meets_button(side)}; };
    if (is_busy() && worse(-work_icon_side) < worse(work_icon_side)) work_icon_side *= -1;
    if (!label_at) {
        label_at = goal;
        label_anchor = around.head;
        return;
    }
    glide_label(around, goal);
    keep_label_near(around);
}

const std::vector<BunkerOfficer::LabelPlace>& BunkerOfficer::label_places() {
    static const std::vector<LabelPlace> places = [] {
        std::vector<LabelPlace> all_places;
        for (int row = -label_rows_below; row < label_rows; ++row) {
            for (const int side : {0, -1, 1}) all_places.push_back({row, side});
        }
        std::ranges::stable_sort(all_places, {}, [](LabelPlace place) {
            return (place.row < 0 ? label_rows - place.row : place.row) + side_cost * std::abs(place.side);
        });
        return all_places;
    }();
    return places;
}

void BunkerOfficer::choose_label_place(const LabelSurroundings& around) {
    const std::vector<LabelPlace>& places = label_places();
    const std::ptrdiff_t current =
        std::ranges::find_if(places, [this](LabelPlace place) { return place == label_place; }) - places.begin();
    using Score = std::array<int, 6>;
    // Each count is taken only while the counts before it tie with the best so far: a place worse in one of them
    // is worse whatever follows, and one better in one of them is counted whole.
    const auto score = [&](std::ptrdiff_t order, const Score* best) {
        constexpr int worse = std::numeric_limits<int>::max();
        const LabelPlace place = places[static_cast<std::size_t>(order)];
        const Vec2 goal = around.centre_of(place);
        Score counts{worse, worse, worse, worse, worse, static_cast<int>(order)};
        const auto settled = [&](std::size_t tier) {
            if (best && counts[tier] < (*best)[tier]) best = nullptr;
            return best && counts[tier] > (*best)[tier];
        };
        counts[0] = around.labels_met(goal, goal);
        if (label_at && order != current) {
            // It rises or comes down first, then goes sideways.
            const Vec2 turn{label_at->x, goal.y};
            counts[0] += around.labels_met(*label_at, turn) + around.labels_met(turn, goal);
        }
        if (settled(0)) return counts;
        counts[1] = around.cogs_met(goal);
        if (settled(1)) return counts;
        counts[2] = around.over_parts(goal, [&around](Rect box) { return around.in_front(box); });
        if (settled(2)) return counts;
        const double gap = order < current ? label_settle_gap : label_gap;
        counts[3] = around.over_parts(goal, [&](Rect box) {
            return around.touches({box.left - gap, box.top, box.width + 2 * gap, box.height});
        });
        if (settled(3)) return counts;
        counts[4] = around.over_parts(goal, [&around](Rect box) { return int{around.out_of_room(box)}; });
        return counts;
    };
    const auto fine = [](const Score& score) {
        return std::all_of(score.begin(), score.end() - 1, [](int count) { return count == 0; });
    };
    // Another label in the way comes first, as a label never moves over another; then a cog over a name or a name
    // over a cog, which a label may glide past where a crowd leaves no other way; then a button or an officer in
    // front of it; then a label too near; then the edge of the display.
    const Score where_it_is = score(current, nullptr);
    auto best = where_it_is;
    // A label that has just moved stays where it is for a while unless something comes in its way, so that none
    // flits to and fro.
    if (label_hold > 0) --label_hold;
    if (label_hold == 0 || !fine(best)) {
        for (std::ptrdiff_t order = 0; order < std::ssize(places); ++order) {
            const Score candidate = order == current ? where_it_is : score(order, &best);
            best = std::min(best, candidate);
            if (fine(candidate)) break;
        }
    }
    const LabelPlace chosen = places[static_cast<std::size_t>(best[5])];
    if (chosen != label_place) label_hold = label_hold_frames;
    label_place = chosen;
}

void BunkerOfficer::glide_label(const LabelSurroundings& around, Vec2 goal) {
    // It keeps up with its officer and glides on to its place, along each axis as far as it touches no label.
    const Vec2 anchor = around.head;
    const double way = label_glide + distance(anchor, label_anchor);
    const double carried = anchor.y - label_anchor.y;
    label_anchor = anchor;
    // A label that rises or comes down over its officer's head goes on that way, or rests, for a while before it
    // turns, so that none bobs where two officers just about meet.
    if (label_turned < label_turn_frames) ++label_turned;
    const double rise = std::clamp(goal.y - label_at->y, -way, way) - carried;
    if (const int heading = (rise > 0) - (rise < 0); heading != 0 && heading != label_heading) {
        if (label_turned < label_turn_frames && label_heading != 0) {
            goal.y = label_at->y + carried;
        } else {
            label_heading = heading;
            label_turned = 0;
        }
    }
    const auto free_at = [&around](Vec2 centre) { return around.labels_met(centre, centre) == 0; };
    // Where it touches another already, which only a crowd that fills every place brings about, it may move anyway.
    const bool free_now = free_at(*label_at);
    for (double Vec2::*axis : {&Vec2::y, &Vec2::x}) {
        const double wanted = std::clamp(goal.*axis - (*label_at).*axis, -way, way);
        if (wanted == 0) continue;
        const auto moved = [&](double share) {
            Vec2 centre = *label_at;
            centre.*axis += wanted * share;
            return centre;
        };
        if (!free_now || free_at(moved(1))) {
            *label_at = moved(1);
            continue;
        }
        double free = 0;
        double blocked = 1;
        for (int halving = 0; halving < 8; ++halving) {
            const double share = (free + blocked) / 2;
            (free_at(moved(share)) ? free : blocked) = share;
        }
        *label_at = moved(free);
    }
}

void BunkerOfficer::keep_label_near(const LabelSurroundings& around) {
    // A label boxed in by a crowd is never left behind its officer: once it would stand farther off than its
    // places, it takes the first free one at once.
    constexpr double slack = label_glide;
    const Vec2 off = *label_at - around.head;
    const bool near = std::abs(off.x) <= around.aside + 4 * slack && off.y >= -(label_rows - 1) * label_row() - slack &&
                      off.y <= label_rows_below * label_row() + slack;
    if (near) return;
    for (const LabelPlace place : label_places()) {
        const Vec2 centre = around.centre_of(place);
        if (around.labels_met(centre, centre) > 0) continue;
        *label_at = centre;
        label_place = place;
        label_hold = label_hold_frames;
        return;
    }
}

void BunkerOfficer::on_draw(Canvas& canvas) const {
    canvas.skeleton(skeleton, position(), {.scale = {left_to_right ? -1.0 : 1.0, 1}});
    if (const BunkerLevel* floor = floor_at_door()) floor->draw_door(canvas);
}

void BunkerOfficer::draw_label(Canvas& canvas) const {
    const Vec2 label = label_at.value_or(label_centre({}, 0));
    draw_name_label(canvas, first_name(), label_box(label));
    if (is_busy())
        canvas.sprite(sprite::officer_progress, work_icon_place(label, work_icon_side),
                      {.scale = work_icon_scale, .angle = icon_rotation});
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
    const BunkerLevel* floor = my_floor() || animation_state != State::enter_level
                                   ? my_floor()
                                   : level_find(transporting_lift()->move_to_floor_number());
    // One that waits elsewhere, as a teacher who has not come down yet, is at no door.
    if (floor && (y < floor->y || y > floor->y + floor_height)) return nullptr;
    return floor;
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
    const std::string name = officer_find_name(officer);
    draw_name_label(canvas, name, name_label(name, centre));
}

} // namespace garrison
