#pragma once

#include "engine/actor.h"
#include "foundation/buttons/hud_overlay.h"
#include "foundation/motion/tween.h"
#include "progression/quests/quest.h"

namespace garrison {

/// The banner that slides out from under the status bar to announce a quest. A tap opens that quest.
class QuestInfoItem final : public Actor, public HudOverlay {
public:
    explicit QuestInfoItem(const Quest& quest);

private:
    void on_end_step() override;
    void on_pointer_pressed() override;
    void on_draw(Canvas& /*canvas*/) const override {}
    void on_draw_end(Canvas& canvas) const override;
    void on_screen_end() override { destroy(); }
    void on_destroy() override;

    /// Its centre while the display's top edge is at `display_top`.
    Vec2 place(double display_top) const;

    int quest_level;
    bool is_solved;
    std::string title;
    Tween shown; ///< The share of it that is out from under the bar.
    bool shall_destroy = false;
};

} // namespace garrison
