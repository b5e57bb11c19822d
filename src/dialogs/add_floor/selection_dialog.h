#pragma once

#include "dialogs/add_floor/build_offers.h"
#include "dialogs/frame/btn_level_parent.h"
#include "dialogs/frame/int_bunker_level.h"
#include "floors/unlocks.h"
#include "foundation/buttons/btn_plate.h"

namespace garrison {

/// The second step of building: the kinds of floor in the chosen category. Closing it leads back to the first.
class InitBunkerLevelAddSelection final : public IntBunkerLevel {
public:
    InitBunkerLevelAddSelection() : IntBunkerLevel(BunkerView::add_selection) {}

    void close_dialog() override;

private:
    void build_dialog() override;
};

/// One kind of floor with the price and the building time of its next copy.
class BtnLevelSelection final : public BtnLevelParent {
public:
    BtnLevelSelection(const BuildOffer& offer, double height, bool is_new);

    const BuildOffer offer;

private:
    void on_step() override { unlock_scale.step(); }
    Vec2 sign_centre() const override;
    void draw_content(Canvas& canvas) const override;

    bool is_new;
    Pulse unlock_scale = badge_pulse;
};

/// Buys its row's floor.
class BtnLevelSelectionBuild final : public BtnPlate {
public:
    BtnLevelSelectionBuild(Vec2 position, BtnLevelSelection& row);

    const BuildOffer offer;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;

    Ref<BtnLevelSelection> row;
};

} // namespace garrison
