#include "bunker/hud/navigation.h"

#include "art/icons.h"
#include "art/ui.h"
#include "bunker/floor_window.h"
#include "bunker/hud/navigation_level.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/widgets/layers.h"

namespace garrison {

constexpr double edge_margin = 4;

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
    for (int number = page().first; is_extended && number < page().end; ++number) {
        elements.emplace_back(create_child<BunkerUiNavigationLevel>(*this, *level_find(number), number - page().first));
    }
    update();
}

void BunkerUiNavigation::update() {
    y = view_top() + sprite::statusbar_bg.height + sprite::ui_divider.height + height() / 2;
    site_up->visible = site_down->visible = is_extended;
    site_up->move_to({x, column().top - height() / 2});
    site_down->move_to({x, column().bottom() + height() / 2});
    if (elements.empty()) return;
    const std::optional<int> middle = middle_floor_number();
    const FloorSpan block = middle ? active_block(page(), *middle) : FloorSpan{};
    for (const auto& entry : elements) entry->lay_out({x, column().top}, block);
}

bool BunkerUiNavigation::has_page(int direction) const {
    return site + direction >= 0 && site + direction <= level_count() / site_size;
}

void BunkerUiNavigation::turn_page(int direction) {
    if (!has_page(direction)) return;
    site += direction;
    rebuild();
}

void BunkerUiNavigation::follow_middle_floor() {
    const std::optional<int> middle = middle_floor_number();
    if (middle && !page().contains(*middle)) turn_page(*middle / site_size - site);
}

bool BunkerUiNavigation::press_rule(bool family_allows) const { return family_allows && !globals().quest_info; }

void BunkerUiNavigation::on_click() {
    follow_middle_floor();
    is_extended = !is_extended;
    rebuild();
}

void BunkerUiNavigation::draw_button(Canvas& canvas) const {
    if (is_extended) canvas.rect(column().grown(-2), black, 0.3);
    draw_face(canvas, medium_frame::blue, is_extended ? medium_frame::collapse : medium_frame::expand);
}

Rect BunkerUiNavigation::column() const {
    const int rows = std::min(site_size, level_count());
    return {x - width() / 2, y + 1.5 * height(), width(), rows * sprite::ui_navigation.height};
}

FloorSpan BunkerUiNavigation::page() const { return navigation_page(site, level_count()); }

BunkerUiNavigationSite::BunkerUiNavigationSite(BunkerUiNavigation& bar, int direction)
    : Btn({}, sprite::btn_medium), bar(bar), direction(direction) {
    use_end = true;
    depth = layer::hud - 3;
}

void BunkerUiNavigationSite::draw_button(Canvas& canvas) const {
    draw_face(canvas, bar->has_page(direction) ? medium_frame::blue : medium_frame::disabled,
              direction < 0 ? medium_frame::page_up : medium_frame::page_down);
}

} // namespace garrison
