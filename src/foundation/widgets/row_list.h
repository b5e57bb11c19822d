#pragma once

#include "foundation/motion/drag.h"
#include "foundation/widgets/list_row.h"

namespace garrison {

/// Stacks rows in a window and lets the player drag them when they do not fit. The rows end with it.
/// The rows are drawn only inside the window, and their buttons take presses only there.
class RowList final : public Actor {
public:
    /// The rows lie at the list's `depth` as it is when they are added.
    explicit RowList(Rect window, double gap = 0);

    /// Makes a row and puts it at the end.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T& row = create<T>(std::forward<Args>(args)...);
        append(row);
        return row;
    }
    void append(ListRow& row);
    /// Gives the place of `row` to `successor`. The old row stays where it is, no longer scrolled.
    void replace(const ListRow& row, ListRow& successor);
    /// Destroys the rows but keeps the scroll position, so that a refreshed list does not jump.
    void clear();
    const std::vector<Ref<ListRow>>& rows() const { return stacked; }

    /// Glides until the row is at the top, or as near as the list's end allows.
    void scroll_to(ListRow& row) { target = row; }
    double scroll() const { return scroller.offset; }
    void set_scroll(double offset);

    Rect art_box() const override { return window; }

    bool drag_enabled = true;
    /// When set, a press for which it holds starts no drag.
    std::function<bool()> blocks_drag;

private:
    void on_end_step() override;
    void take_in(ListRow& row);
    void follow_target();
    void lay_out();
    double overhang() const;

    Rect window;
    double gap;
    std::vector<Ref<ListRow>> stacked;
    Scroller scroller;
    Ref<ListRow> target;
};

} // namespace garrison
