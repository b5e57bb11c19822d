/*
 * Runs the list of floor rows: scrolling, picking a row up with a long press, and dropping it at a
 * new place. A press sets held, on_end_step times the hold and turns held into dragged, and the
 * release drops the row. The order of my_items is the new floor order, while each row keeps its
 * old floor number. Row positions are worked out afresh in lay_out from the scroll offset and each
 * row's glide, so changes of place go through the glide and not through y.
 */
#include "bunker/sort/sort_list.h"

#include "art/hud.h"
#include "bunker/sort/floor_order.h"
#include "engine/world.h"
#include "foundation/globals.h"

#include <utility>

namespace garrison {
namespace {

constexpr double row_height = SortItem::row_height;
constexpr int entry_frames = frames(0.2);
constexpr int entry_stagger = frames(0.1);
constexpr int long_press_frames = frames(0.5);
constexpr double long_press_reach = 32;
constexpr int landing_frames = frames(0.5);
constexpr int shift_frames = frames(0.25);
constexpr double fastest_edge_scroll = 30;
constexpr int resting_depth = -1;
constexpr int lifted_depth = -9;

// Measured from the top of the list: place 0 gives 80.5, place 2 gives 402.5.
double centre_of(std::size_t place) { return (static_cast<double>(place) + 0.5) * row_height; }

void glide_to(SortItem& row, double from, std::size_t place, int length) {
    row.glide = {.from = from, .to = centre_of(place), .length = length, .curve = EasingCurve::cubic_in_out};
}

} // namespace

SortList::SortList(Rect window, const std::vector<FloorRecord>& floors) : window(window) {
    for (int number = first_movable_floor; number < std::ssize(floors); ++number) {
        auto& row = create_child<SortItem>(*this, floors.at(number), number);
        row.glide.to = centre_of(my_items.size());
        row.clip = window; // The rows scroll in the window.
        my_items.emplace_back(row);
    }
    // Covers the wait before the last row, its own entry and one frame more. Ten rows make nine
    // staggers. An empty list starts no timer.
    if (!my_items.empty()) entry.start(1 + entry_stagger * (static_cast<int>(my_items.size()) - 1) + entry_frames);
    lay_out();
}

std::vector<int> SortList::order() const {
    std::vector<int> numbers;
    numbers.reserve(my_items.size());
    for (const auto& row : my_items) numbers.push_back(row->floor_number);
    return numbers;
}

bool SortList::reordered() const {
    const std::vector<int> numbers = order();
    // The rows were created in ascending order, so ascending numbers mean nothing has changed,
    // even if rows were moved and put back.
    return !std::is_sorted(numbers.begin(), numbers.end());
}

bool SortList::sort_drag_enabled() const {
    const auto gliding = [](const Ref<SortItem>& row) { return row->glide.running(); };
    return !entry.running() && !dragged && std::none_of(my_items.begin(), my_items.end(), gliding);
}

void SortList::sort_levels() {
    const auto key = [](const Ref<SortItem>& row) {
        // The floor number breaks ties, so floors of equal rank stand in their original order,
        // whatever the player had done with them before.
        return std::pair{automatic_rank(row->identifier), row->floor_number};
    };
    std::sort(my_items.begin(), my_items.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (std::size_t place = 0; place < my_items.size(); ++place) my_items[place]->glide = {.to = centre_of(place)};
}

void SortList::on_press_anywhere() {
    if (popup_open() || !sort_drag_enabled() || !window.contains(pointer())) return;
    // May find no row; held is then null and no hold begins.
    held = box_at<SortItem>(pointer());
    hold_time = {.to = 1, .length = long_press_frames};
    press_point = pointer();
}

void SortList::on_release_anywhere() {
    held = nullptr;
    if (dragged) drop();
}

void SortList::on_end_step() {
    // The order matters: a row picked up now already counts as dragged below, and lay_out runs
    // last so that it sees this frame's offset and glides.
    if (held) try_start_drag();
    if (dragged) {
        scroll_at_edges();
    } else {
        scroller.step(overhang(), !popup_open());
    }
    for (const auto& row : my_items) row->glide.step();
    lay_out();
}

void SortList::try_start_drag() {
    // A finger that has moved more than 32 is swiping, so the hold is given up.
    if (distance(pointer(), press_point) > long_press_reach) {
        held = nullptr;
    } else if (hold_time.step()) {
        dragged = std::exchange(held, nullptr);
        dragged->dragged = true;
        dragged->depth = lifted_depth;
        // Keeps the row at the same distance from the finger, or its centre would jump there.
        grip = dragged->y - pointer().y;
        // From here on this is the pick-up point, which scroll_at_edges compares with the finger.
        press_point = pointer();
        scroller.drag.stop();
    }
}

void SortList::scroll_at_edges() {
    const double finger = std::clamp(pointer().y, window.top, window.bottom());
    // Non-zero only within one row height of an edge, and only if the finger has moved towards
    // that edge since the pick-up. At the very top it is -161, which scrolls by -30 a frame; half
    // a row lower it is -80.5, which gives -15.
    const double into_edge = finger < press_point.y   ? std::min(0.0, finger - (window.top + row_height))
                             : finger > press_point.y ? std::max(0.0, finger - (window.bottom() - row_height))
                                                      : 0;
    scroller.offset = std::clamp(scroller.offset + fastest_edge_scroll * into_edge / row_height, 0.0, overhang());
}

void SortList::drop() {
    const Ref<SortItem> row = std::exchange(dragged, nullptr);
    const double centre = row->y - list_top();
    const auto old_place = std::find(my_items.begin(), my_items.end(), row);
    const std::size_t new_place = landing_place(static_cast<std::size_t>(old_place - my_items.begin()), centre);
    // Invalidates old_place, which is why new_place was worked out first, as an index into the
    // list without this row.
    my_items.erase(old_place);
    my_items.insert(my_items.begin() + static_cast<std::ptrdiff_t>(new_place), row);
    for (std::size_t place = 0; place < my_items.size(); ++place) {
        // A drag starts only when no row is gliding, so glide.to is where each row now stands.
        glide_to(*my_items[place], my_items[place]->glide.to, place, shift_frames);
    }
    row->dragged = false;
    // Replaces the glide the loop gave this row, so that it starts from where it was let go.
    glide_to(*row, centre, new_place, landing_frames);
}

/// A drop on a row's upper half lands before that row, one on its lower half after it.
std::size_t SortList::landing_place(std::size_t from, double centre) const {
    if (centre < 0 || centre > static_cast<double>(my_items.size()) * row_height) return from;
    // Counts the rows whose centres lie above the drop. For from = 0 and centre = 400 it is
    // ceil(2.48 - 0.5) = 2; the row itself is one of them, so it lands at place 1.
    const auto rows_above = static_cast<std::size_t>(std::ceil(centre / row_height - 0.5));
    return rows_above > from ? rows_above - 1 : rows_above;
}

void SortList::lay_out() {
    for (const auto& row : my_items) {
        row->y = row->dragged ? pointer().y + grip : list_top() + row->glide.value();
        // A dropped row stays in front until it has landed, and only then returns to the depth of
        // the others.
        if (!row->dragged && !row->glide.running()) row->depth = resting_depth;
    }
}

double SortList::overhang() const {
    return std::max(0.0, static_cast<double>(my_items.size()) * row_height - window.height);
}

void SortList::on_draw_end(Canvas& canvas) const {
    if (!held) return;
    constexpr int segments = 32;
    std::array<Vec2, segments + 2> fan{};
    for (std::size_t point = 0; point <= segments; ++point) {
        const double share = hold_time.value() * static_cast<double>(point) / segments;
        // Entry 0 stays at the origin as the fan's hub, and the other 33 points follow the rim.
        // Halfway through the hold they span 180 degrees.
        fan[point + 1] = polar(sprite::sort_hold.width / 2, 90 + 360 * share);
    }
    canvas.sprite_fan(sprite::sort_hold, pointer(), fan);
}

} // namespace garrison
