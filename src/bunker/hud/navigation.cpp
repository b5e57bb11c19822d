/*
 * Runs the fold-out column of floor entries beneath the status bar. A tap or a page turn changes
 * `is_extended` or `site`, and `rebuild` then destroys the entries, makes those of the page if the
 * bar is extended, and has `update` place them. `level_navigation_update` repeats just the
 * placing, for the bar first and then for the widgets that take their place from it.
 */
#include "bunker/hud/navigation.h"

#include "art/icons.h"
#include "art/ui.h"
#include "bunker/floor_window.h"
#include "bunker/hud/bunker_ui_qa.h"
#include "bunker/hud/navigation_level.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/widgets/layers.h"
#include "officers/next_officer_button.h"

namespace garrison {

namespace {

constexpr double edge_margin = 4;
/// The page buttons stand this far off the ends of the entries' column.
constexpr double site_gap = 2;
constexpr double backdrop_inset = 10;
constexpr double backdrop_shade = 0.3;

} // namespace

BunkerUiNavigation::BunkerUiNavigation()
    : Btn({}, sprite::btn_medium), site_up(create_child<BunkerUiNavigationSite>(*this, *this, -1)),
      site_down(create_child<BunkerUiNavigationSite>(*this, *this, 1)) {
    use_end = true;
    depth = layer::hud;
    x = column_right() - edge_margin - width() / 2;
    update();
}

void BunkerUiNavigation::collapse() {
    is_extended = false;
    rebuild();
}

void BunkerUiNavigation::rebuild() {
    for (const auto& entry : elements) garrison::destroy(entry);
    elements.clear();
    if (is_extended) level_navigation_create();
    update();
}

void BunkerUiNavigation::level_navigation_create() {
    // Every number of the page must have a floor, so floors need to be numbered from 0 without a
    // gap.
    for (int number = page().first; number < page().end; ++number) level_navigation_create_sub(*level_find(number));
}

void BunkerUiNavigation::level_navigation_create_sub(BunkerLevel& floor) {
    // Read before the new entry goes in, so the first one gets row 0.
    const auto row = static_cast<int>(elements.size());
    elements.emplace_back(create_child<BunkerUiNavigationLevel>(*this, floor, row));
}

void BunkerUiNavigation::update() {
    // Set before anything else, because `column` derives from `y`, and the page buttons and
    // entries stand on it.
    y = view_top() + sprite::statusbar_bg.height + sprite::ui_divider.height + height() / 2;
    site_up->place_site_button(column());
    site_down->place_site_button(column());
    for (const auto& entry : elements) entry->lay_out({x, column().top}, page());
}

bool BunkerUiNavigation::has_page(int direction) const {
    return site + direction >= 0 && site + direction <= level_count() / site_size;
}

void BunkerUiNavigation::turn_page(int direction) {
    if (!has_page(direction)) return;
    site += direction;
    rebuild();
}

void BunkerUiNavigation::level_navigation_switch_site() {
    const std::optional<int> middle = middle_floor_number();
    // The step can span several pages: from page 0, with floor 47 in the middle, it is 47 / 20 - 0
    // = 2.
    if (middle && !page().contains(*middle)) turn_page(*middle / site_size - site);
}

bool BunkerUiNavigation::press_rule(bool family_allows) const { return family_allows && !globals().quest_info; }

void BunkerUiNavigation::on_click() {
    level_navigation_switch_site();
    is_extended = !is_extended;
    rebuild();
}

void BunkerUiNavigation::draw_button(Canvas& canvas) const {
    if (is_extended) {
        // From the up button's lower edge to the column's end, which lies a gap above the down button.
        const Rect area = column();
        canvas.rect(
            {area.left + backdrop_inset, area.top - site_gap, area.width - 2 * backdrop_inset, area.height + site_gap},
            black, backdrop_shade);
    }
    draw_face(canvas, medium_frame::blue, is_extended ? medium_frame::collapse : medium_frame::expand);
}

// Starts one and a half button heights below the bar's centre: half for the bar itself, a whole
// one for the up button.
Rect BunkerUiNavigation::column() const {
    // A whole page high even when the bunker has fewer floors, so the down button keeps its place.
    return {x - width() / 2, y + 1.5 * height(), width(), site_size * sprite::ui_navigation.height};
}

FloorSpan BunkerUiNavigation::page() const { return navigation_page(site, level_count()); }

BunkerUiNavigationSite::BunkerUiNavigationSite(BunkerUiNavigation& bar, int direction)
    : Btn({}, sprite::btn_medium), bar(bar), direction(direction) {
    use_end = true;
    depth = layer::hud - 3;
}

void BunkerUiNavigationSite::place_site_button(Rect column) {
    visible = bar->extended();
    // The button's centre lies half the column, half its own height and the gap away from the
    // column's centre. A column of 800 and a button of 80 make that 440 + 2 = 442, up or down.
    move_to(column.centre() + Vec2{0, direction * ((column.height + height()) / 2 + site_gap)});
}

void BunkerUiNavigationSite::draw_button(Canvas& canvas) const {
    draw_face(canvas, clickable() ? medium_frame::blue : medium_frame::disabled,
              direction < 0 ? medium_frame::page_up : medium_frame::page_down);
}

void level_navigation_update() {
    auto* bar = first<BunkerUiNavigation>();
    if (!bar) return;
    bar->update();
    for (BunkerUiNextOfficer& widget : all<BunkerUiNextOfficer>()) widget.place_beside(*bar);
    for (BunkerUiQa& shortcut : all<BunkerUiQa>()) shortcut.update_qa_button(*bar);
}

} // namespace garrison
