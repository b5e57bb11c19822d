#pragma once

#include "bunker/hud/navigation_page.h"
#include "foundation/buttons/button.h"
#include "foundation/buttons/hud_overlay.h"

namespace garrison {

class BunkerLevel;
class BunkerUiNavigationLevel;
class BunkerUiNavigationSite;

/// The button under the status bar that unfolds a page of floor icons to jump to.
class BunkerUiNavigation final : public Btn, public HudOverlay {
public:
    BunkerUiNavigation();

    bool extended() const { return is_extended; }
    void collapse();
    /// Makes the entries of the current page anew.
    void rebuild();
    /// Follows the scroll position, with its entries and page buttons.
    void update();

    /// `direction` is -1 for the page above, 1 for the one below.
    bool has_page(int direction) const;
    void turn_page(int direction);
    /// Turns to the page of the floor in the middle of the display.
    void level_navigation_switch_site();

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    /// Makes an entry for each floor of the page.
    void level_navigation_create();
    void level_navigation_create_sub(BunkerLevel& floor);

    /// Where the entries stand.
    Rect column() const;
    FloorSpan page() const;

    bool is_extended = false;
    int site = 0;
    std::vector<Ref<BunkerUiNavigationLevel>> elements;
    Ref<BunkerUiNavigationSite> site_up;
    Ref<BunkerUiNavigationSite> site_down;
};

/// Turns the navigation bar's page.
class BunkerUiNavigationSite final : public Btn, public HudOverlay {
public:
    BunkerUiNavigationSite(BunkerUiNavigation& bar, int direction);

    /// Takes its place at its end of the entries' column, and shows while the bar is extended.
    void place_site_button(Rect column);

private:
    bool clickable() const { return bar->has_page(direction); }
    bool press_rule(bool family_allows) const override { return family_allows && clickable(); }
    void on_click() override { bar->turn_page(direction); }
    void draw_button(Canvas& canvas) const override;

    Ref<BunkerUiNavigation> bar;
    int direction;
};

/// Lays out the navigation bar and the widgets beside it for the current scroll position.
void level_navigation_update();

} // namespace garrison
