#pragma once

#include "foundation/buttons/button.h"
#include "foundation/vocabulary/views.h"
#include "foundation/widgets/assembly.h"

namespace garrison {

/// The shop's three tabs, and the owner of the page that the active one shows.
class ShopTabBar final : public Assembly {
public:
    explicit ShopTabBar(ShopTabKind first_tab);

    /// Does nothing for the tab that is active already.
    void activate(ShopTabKind tab);
    ShopTabKind active_tab() const { return current; }

    Rect art_box() const override;

private:
    void build_page();
    void on_draw(Canvas& canvas) const override;

    ShopTabKind current;
    Ref<Actor> page;
};

/// One of the three tabs. The active one takes no press.
class ShopTab final : public Btn {
public:
    ShopTab(Vec2 position, ShopTabBar& parent, ShopTabKind name);

private:
    bool is_active() const { return parent->active_tab() == name; }
    bool press_rule(bool family_allows) const override { return family_allows && !is_active(); }
    void on_click() override { parent->activate(name); }
    void draw_button(Canvas& canvas) const override;

    Ref<ShopTabBar> parent;
    ShopTabKind name;
};

} // namespace garrison
