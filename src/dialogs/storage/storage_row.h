#pragma once

#include "dialogs/frame/btn_level_parent.h"
#include "foundation/buttons/btn_plate.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

class BtnLevelStorage;

/// Puts a storage row into sell mode.
class BtnLevelStorageSell final : public BtnPlate {
public:
    BtnLevelStorageSell(Vec2 position, BtnLevelStorage& row);
};

/// Raises or lowers the amount that a storage row is about to sell.
class BtnLevelStorageIncDec final : public Btn {
public:
    /// `change` is 1 or -1.
    BtnLevelStorageIncDec(Vec2 position, BtnLevelStorage& row, int change);

private:
    bool can_be_pressed() const;
    bool press_rule(bool family_allows) const override { return family_allows && can_be_pressed(); }
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    Ref<BtnLevelStorage> row;
    int change;
};

/// The tick or the cross that ends a sale.
class BtnLevelStorageConfirm final : public Btn {
public:
    enum class Command { ok, abort };

    BtnLevelStorageConfirm(Vec2 position, BtnLevelStorage& row, Command cmd);

private:
    void on_click() override;
    void draw_button(Canvas& canvas) const override;

    Ref<BtnLevelStorage> row;
    Command cmd;
};

/// The stock of one unit. It shows the unit's values or, in sell mode, how many are to be sold.
class BtnLevelStorage final : public BtnLevelParent {
public:
    static constexpr double row_height = 298;

    explicit BtnLevelStorage(UnitName name);

    /// Shows it with the buttons of its mode, or hides it.
    void show(bool shown);
    /// Either way the amount starts from 0.
    void toggle_sell_mode();
    bool can_change_amount(int change) const;
    void change_amount(int change) { my_sell_amount += change; }
    int my_sell_value() const;
    void ask_to_sell();

    const UnitName name;
    Ref<BtnLevelStorageSell> btn_sell;
    Ref<BtnLevelStorageIncDec> btn_dec;
    Ref<BtnLevelStorageIncDec> btn_inc;
    Ref<BtnLevelStorageConfirm> btn_ok;
    Ref<BtnLevelStorageConfirm> btn_abort;

private:
    void sell();
    void draw_content(Canvas& canvas) const override;
    void draw_values(Canvas& canvas) const;
    void draw_sale(Canvas& canvas) const;

    bool selling = false;
    int my_sell_amount = 0;
};

} // namespace garrison
