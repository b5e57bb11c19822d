/*
 * Keeps a column of rows in step with a scroll offset. At the end of each step the offset is moved
 * by the player's drag or by the glide to a target row, then all rows are placed anew, so that
 * folding or destroyed rows close up without further calls. Rows are held by references that can
 * become null, which the layout clears out before it uses them.
 */
#include "foundation/widgets/row_list.h"

#include "foundation/globals.h"

namespace garrison {
namespace {

constexpr double scroll_to_share = 0.25;

} // namespace

RowList::RowList(Rect window, double gap) : Actor(window.centre()), window(window), gap(gap) { depth = -1; }

void RowList::append(ListRow& row) {
    stacked.emplace_back(row);
    take_in(row);
}

void RowList::replace(const ListRow& row, ListRow& successor) {
    for (Ref<ListRow>& entry : stacked) {
        if (entry.get() == &row) entry = successor;
    }
    take_in(successor);
}

void RowList::take_in(ListRow& row) {
    adopt(row);
    row.set_depth(depth);
    lay_out();
}

void RowList::clear() {
    stacked.clear();
    destroy_children();
}

void RowList::set_scroll(double offset) {
    scroller.drag.stop();
    scroller.offset = std::clamp(offset, 0.0, overhang());
    lay_out();
}

void RowList::on_end_step() {
    const double hidden = overhang();
    if (!drag_enabled || !visible || popup_open() || hidden == 0) {
        scroller.drag.stop();
        scroller.step(hidden, false);
    } else {
        scroller.step(hidden, window.contains(pointer()) && !(input().pressed() && blocks_drag && blocks_drag()));
    }
    // The player's hand wins: a drag ends the glide for good.
    if (scroller.drag.dragging()) target = nullptr;
    if (target) follow_target();
    lay_out();
    // Beyond the tap tolerance the press counts as a drag, so the button under it must not fire on
    // release.
    if (scroller.drag.travel() <= tap_tolerance) return;
    for (const Ref<ListRow>& row : stacked) row->cancel_presses();
}

void RowList::follow_target() {
    lay_out();
    // With an offset of 100, a row top at 300 and a window top at 120, the goal is 280. The layout
    // just before makes the row's top match that offset.
    const double goal = std::clamp(scroller.offset + target->box().top - window.top, 0.0, overhang());
    // A folding row keeps its target status, since the overhang and thus the goal still change.
    if (approach(scroller.offset, goal, scroll_to_share, 1) && !target->is_folding()) target = nullptr;
}

void RowList::lay_out() {
    std::erase(stacked, nullptr);
    double top = window.top - std::round(scroller.offset);
    for (const Ref<ListRow>& row : stacked) {
        row->place({row->x, top + row->height() / 2});
        row->show_in(window, std::round(scroller.offset) == 0);
        top += row->total_height() + gap;
    }
}

double RowList::overhang() const {
    // Starting at minus one gap cancels the gap after the last row: three rows of 100 with gaps of
    // 10 make 320, which overhangs a window of 300 by 20.
    double total = -gap;
    for (const Ref<ListRow>& row : stacked) {
        if (row) total += row->total_height() + gap;
    }
    return std::max(total - window.height, 0.0);
}

} // namespace garrison
