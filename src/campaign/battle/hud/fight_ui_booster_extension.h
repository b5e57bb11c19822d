#pragma once

#include "campaign/battle/battle.h"
#include "campaign/battle/booster_inventory.h"
#include "foundation/buttons/button.h"
#include "foundation/widgets/assembly.h"

namespace garrison {

/// The grade picker of one kind of booster, which unfolds under the top bar. At most one is open.
class FightUiBoosterExtension final : public Assembly {
public:
    FightUiBoosterExtension(Battle& battle, BoosterKind kind);

    /// Hands the grade to the kind's button, buying one if none is owned, or offers the shop if that is too dear.
    void choose(BoosterId id);
    void close();
    bool is_closing() const { return unfolding.to == 0; }

private:
    void on_end_step() override;
    void on_draw(Canvas& canvas) const override;

    void lay_out();

    Ref<Battle> battle;
    const BoosterKind type;
    Tween unfolding;
};

/// One grade in the picker, with its duration and its stock or price.
class FightUiBoosterItem final : public Btn {
public:
    FightUiBoosterItem(Vec2 position, FightUiBoosterExtension& picker, BoosterId id);

    const BoosterId booster_id;

private:
    bool press_rule(bool /*family_allows*/) const override { return terms && !picker->is_closing(); }
    void on_click() override { picker->choose(booster_id); }
    void draw_button(Canvas& canvas) const override;

    Ref<FightUiBoosterExtension> picker;
    std::optional<BoosterTerms> terms;
};

} // namespace garrison
