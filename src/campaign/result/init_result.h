#pragma once

#include "campaign/result/btn_result.h"
#include "campaign/result/mission_result.h"

namespace garrison {

/// The result screen: settles the battle that has just ended, or shows the stored result of a conquered area.
class InitResult final : public Actor {
public:
    InitResult();

    /// Whether the continue button has popped in.
    bool is_ready() const { return button->is_ready(); }
    /// The continue button's action.
    void proceed();

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const override;
    void on_screen_end() override;
    void on_game_end() override { pay_rewards(); }

    /// Returns whether a reward was won just now.
    bool take_result();
    void create_widgets(bool throws_marks);
    /// Pays what the rewards have not counted yet: whatever way the player leaves, no reward is lost.
    static void pay_rewards();

    MissionResult result;
    Ref<BtnResult> button;
    Ref<Actor> first_bar;
    /// The tutorial has its last say here; the button waits for it.
    bool awaits_tutorial = false;
};

} // namespace garrison
