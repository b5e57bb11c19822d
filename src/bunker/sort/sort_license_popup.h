#pragma once

#include "bunker/sort/sort_licenses.h"
#include "foundation/buttons/btn_plate.h"
#include "foundation/modals/titled_panel.h"

namespace garrison {

/// Offers sort licences to a player who has none.
class SortLicensePopup final : public TitledPanel {
public:
    /// `on_closed` runs once it has gone, and is told whether a purchase failed for want of premium currency.
    explicit SortLicensePopup(CallbackWith<bool> on_closed);

    void buy_offer(SortOfferId offer);

private:
    void draw_panel(Canvas& canvas) const override;
    void on_destroy() override;

    CallbackWith<bool> on_closed;
    bool call_shop_premium = false;
};

/// One offer of the popup, with its button.
class SortLicenseItem final : public Assembly {
public:
    SortLicenseItem(Vec2 position, SortLicensePopup& popup, SortOfferId item_id);

    Rect art_box() const override;

private:
    void create_offer_button(SortLicensePopup& popup);
    void on_draw_end(Canvas& canvas) const override;

    SortOfferId item_id;
};

/// Takes up an offer.
class SortLicenseBtnAction final : public BtnPlate {
public:
    SortLicenseBtnAction(Vec2 position, SortLicensePopup& popup, SortOfferId item_id);

    const SortOfferId item_id;

private:
    bool press_rule(bool /*family_allows*/) const override { return enabled && !popup->is_closing(); }
    void on_click() override { popup->buy_offer(item_id); }
    void draw_button(Canvas& canvas) const override;

    Ref<SortLicensePopup> popup;
};

/// Closes the popup once that has slid in.
class BtnCloseSort final : public BtnPop {
public:
    BtnCloseSort(Vec2 position, SortLicensePopup& popup);

private:
    bool press_rule(bool /*family_allows*/) const override { return popup->at_rest(); }
    void on_click() override { popup->close(); }
    void draw_button(Canvas& canvas) const override;

    Ref<SortLicensePopup> popup;
};

} // namespace garrison
