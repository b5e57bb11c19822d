/*
 * Draws the shop's tab strip and keeps one page open beneath it. A click on a `ShopTab` reaches
 * the bar's `activate`, which swaps the page. The tabs store no active state: they compare their
 * name with the bar's current tab, both for drawing and for the press rule.
 */
#include "progression/shop/shop_tab_bar.h"

#include "art/icons.h"
#include "art/progression.h"
#include "art/ui.h"
#include "foundation/layout.h"
#include "foundation/widgets/header.h"
#include "foundation/widgets/layers.h"
#include "progression/shop/shop_pages.h"

namespace garrison {
namespace {

constexpr double bar_height = 110;
constexpr double tab_gap = 20;
constexpr Colour bar_colour{14, 22, 33};
constexpr int active_frame = 0;
constexpr int inactive_frame = 1;

} // namespace

ShopTabBar::ShopTabBar(ShopTabKind first_tab)
    : Assembly({screen_centre().x, content_area().top + bar_height / 2}), current(first_tab) {
    depth = layer::header;
    const double tab_y = box().bottom() - sprite::shop_tab.height / 2;
    // The first tab lies one step, a width and a gap, left of the middle, so the second of the
    // three is centred.
    double tab_x = x - sprite::shop_tab.width - tab_gap;
    for (const ShopTabKind name : {ShopTabKind::premium, ShopTabKind::coins, ShopTabKind::booster}) {
        attach<ShopTab>(Vec2{tab_x, tab_y}, *this, name);
        tab_x += sprite::shop_tab.width + tab_gap;
    }
    build_page();
}

Rect ShopTabBar::art_box() const { return Rect::centred(position(), column_width, bar_height); }

void ShopTabBar::activate(ShopTabKind tab) {
    // `shop_open_tab` may ask for the tab already shown; without this test its page would be
    // rebuilt and slide in again.
    if (tab == current) return;
    // Must change before `build_page`, which reads it to choose the page.
    current = tab;
    page->destroy();
    build_page();
}

void ShopTabBar::build_page() {
    const double top = box().bottom() + sprite::ui_divider.height;
    page = create_child<ShopPage>(*this, current, Rect{column_left(), top, column_width, screen_height - top});
}

void ShopTabBar::on_draw(Canvas& canvas) const {
    canvas.rect(box(), bar_colour);
    canvas.sprite(sprite::ui_divider, {x, box().bottom()});
}

ShopTab::ShopTab(Vec2 position, ShopTabBar& parent, ShopTabKind name)
    : Btn(position, sprite::shop_tab), parent(parent), name(name) {}

void ShopTab::draw_button(Canvas& canvas) const {
    draw_face(canvas, is_active() ? active_frame : inactive_frame);
    // The frame comes from the value of `ShopTabKind`, not from the tab's place in the bar.
    canvas.sprite(sprite::shop_tab_icons, position() + Vec2{0, is_active() ? 0 : padding * 0.75},
                  {.frame = static_cast<int>(name), .scale = is_active() ? 1.1 : 0.9, .alpha = is_active() ? 1 : 0.7});
}

} // namespace garrison
