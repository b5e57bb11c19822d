#pragma once

#include "bunker/sort/sort_item.h"
#include "foundation/motion/drag.h"

namespace garrison {

/// The rows of the sorting screen. A swipe scrolls them; a long press picks one up, to be dropped at a new place.
class SortList final : public Actor {
public:
    SortList(Rect window, const std::vector<FloorRecord>& floors);

    /// The floors' present numbers, in the order of the rows.
    std::vector<int> order() const;
    bool reordered() const;
    /// Whether no row is being dragged or is on its way.
    bool sort_drag_enabled() const;
    /// Groups the rows by their kind of floor.
    void sort_levels();

private:
    void on_press_anywhere() override;
    void on_release_anywhere() override;
    void on_end_step() override;
    void on_draw_end(Canvas& canvas) const override;

    void try_start_drag();
    void scroll_at_edges();
    void drop();
    void lay_out();
    std::size_t landing_place(std::size_t from, double centre) const;
    double list_top() const { return window.top - scroller.offset; }
    double overhang() const;

    Rect window;
    std::vector<Ref<SortItem>> my_items; ///< From the top down.
    Scroller scroller;
    Alarm entry{this}; ///< The rows come into play one after another; none can be dragged until the last has.

    Ref<SortItem> held; ///< Pressed, but not yet for long enough.
    Tween hold_time;
    Vec2 press_point;
    Ref<SortItem> dragged;
    double grip = 0; ///< From the finger down to the dragged row's centre.
};

} // namespace garrison
