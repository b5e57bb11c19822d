#pragma once

#include "bunker/sort/sort_list.h"
#include "foundation/widgets/init.h"

namespace garrison {

/// The screen on which the player reorders the floors. Nothing is written until the new order is confirmed.
class InitSort final : public Init {
public:
    InitSort();

private:
    void close() override { ask_leave_sort(); }
    void build_sort_list();
    void ask_leave_sort();
    void check_sort_licences();
    void on_offers_closed(bool short_of_premium);
    void save_sort_order();
    void leave_sort() { Init::close(); }

    /// As the floors file held them when the screen opened; the new order is written from these.
    std::vector<FloorRecord> floors;
    Ref<SortList> list;
};

/// Sorts the rows by their kind of floor, after asking.
class BtnSort final : public Btn {
public:
    BtnSort(Vec2 position, SortList& list);

private:
    bool press_rule(bool family_allows) const override { return family_allows && list->sort_drag_enabled(); }
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    Ref<SortList> list;
};

} // namespace garrison
