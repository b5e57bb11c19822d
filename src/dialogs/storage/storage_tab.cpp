/*
 * Places the storage tabs and gives each a list of rows, one per grade of its unit type. The rows
 * are made once, with the tab, and choosing a tab only switches which rows are visible. A tap
 * visits all the tabs, so that the others hide theirs.
 */
#include "dialogs/storage/storage_tab.h"

#include "art/hud.h"
#include "art/lookup.h"
#include "dialogs/frame/int_bunker_level.h"
#include "dialogs/storage/storage_row.h"
#include "foundation/layout.h"

namespace garrison {
namespace {

/// The tabs stand side by side under the header, two spacing units apart, in a tray that spans the column.
constexpr double tab_gap = 2 * padding;

// The type's number sets the place, so the enumeration's order is the order on screen: number 1
// has its centre one and a half tab widths and one gap from the column's left.
Vec2 tab_place(UnitType type) {
    const Sprite& tab = sprite::ui_storage_tab;
    const int index = static_cast<int>(type);
    return {column_left() + (index + 0.5) * tab.width + index * tab_gap, content_area().top + padding + tab.height / 2};
}

} // namespace

BunkerUiStorageTab::BunkerUiStorageTab(UnitType type)
    : BunkerUiTab(tab_place(type), *find_sprite(spelling(type)), sprite::ui_storage_tab), type(type) {
    depth = -1;
    drawn_on = &sprite::ui_storage_tabs_frame;
    create_storage_rows();
}

void BunkerUiStorageTab::create_storage_rows() {
    for (int grade = 1; grade <= grade_count; ++grade) {
        auto& row = create_child<BtnLevelStorage>(*this, unit_of(type, grade));
        row.set_depth(depth);
        // Rows are placed by their centres: grade 1 lies 149 below the top of the list, grade 2
        // lies 447 below it.
        row.place({row.x, box().bottom() + padding / 2 + (grade - 0.5) * BtnLevelStorage::row_height});
        rows.emplace_back(row);
    }
    activate_tab();
}

void BunkerUiStorageTab::select(bool chosen) {
    selected = chosen;
    // A hidden row keeps its sell mode and amount, and shows them again when its tab is chosen.
    for (const Ref<BtnLevelStorage>& row : rows) row->show(chosen);
}

void BunkerUiStorageTab::activate_tab() {
    for (const Ref<BtnLevelStorage>& row : rows) {
        // Grade 1 starts without delay and each further grade one stagger later; a row that is
        // still sliding is left alone.
        if (!row->is_sliding()) row->slide_in(row_stagger * (grade_of(row->name) - 1));
    }
}

BunkerUiStorageTabsFrame::BunkerUiStorageTabsFrame()
    : Actor({screen_centre().x, content_area().top + sprite::ui_storage_tabs_frame.height / 2},
            sprite::ui_storage_tabs_frame) {}

void BunkerUiStorageTab::on_click() {
    for (BunkerUiStorageTab& tab : all<BunkerUiStorageTab>()) tab.select(&tab == this);
}

} // namespace garrison
