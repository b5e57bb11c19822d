#pragma once

#include "foundation/motion/drag.h"
#include "foundation/motion/tween.h"
#include "foundation/widgets/init.h"
#include "progression/level_up/level_up_unlocked.h"

namespace garrison {

/// The level-up screen: the emblem, then a card for everything unlocked, then the coins. It closes only after those.
class InitLevelUp final : public Init {
public:
    InitLevelUp();

    bool is_ready() const { return phase == Phase::ready; }

private:
    enum class Phase { emblem, cards, reward, ready };

    void lay_out_cards(const std::vector<UnlockedItem>& items);
    void show_cards();
    void show_reward();
    void count_reward();
    void drag_cards();

    void close() override;
    void on_step() override;
    void on_screen_end() override;
    void on_game_end() override { on_screen_end(); }
    void on_draw(Canvas& canvas) const override;
    void draw_reward_band(Canvas& canvas) const;

    Phase phase = Phase::emblem;
    std::vector<Ref<LevelUpUnlocked>> unlocked_elements;
    Scroller scroller{.drag = InertialDrag{Axis::horizontal, 0.8}};
    Tween reward_coins;
    int reward_emitted = 0; ///< The coins still to fly.
    Alarm cards_shown{this, &InitLevelUp::show_reward};
};

} // namespace garrison
