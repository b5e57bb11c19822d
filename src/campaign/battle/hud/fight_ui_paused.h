#pragma once

#include "foundation/modals/sliding_panel.h"

namespace garrison {

/// The pause menu. The battle resumes when it has gone.
class FightUiPaused final : public SlidingPanel {
public:
    FightUiPaused();

private:
    void draw_panel(Canvas& canvas) const override;
    void on_destroy() override;
};

enum class PauseCommand { exit, resume };

/// One of the pause menu's two buttons. The tutorial's battle cannot be left.
class FightUiButtonPause final : public Btn {
public:
    FightUiButtonPause(Vec2 position, FightUiPaused& menu, PauseCommand cmd);

    const PauseCommand cmd;

private:
    bool press_rule(bool /*family_allows*/) const override { return enabled && menu->at_rest(); }
    void on_click() override;

    Ref<FightUiPaused> menu;
    const bool enabled;
};

} // namespace garrison
