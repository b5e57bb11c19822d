/*
 * Builds the achievements screen from the current tiers and lets their rows slide in one after
 * another.
 */
#include "progression/achievements/init_achievements.h"

#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/text/lang.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievements.h"

namespace garrison {
namespace {

constexpr int stagger = frames(0.15);
constexpr int staggered_rows = 6;

} // namespace

InitAchievements::InitAchievements()
    : Init(lang("view_achievements")), achievements(create_child<RowList>(*this, content_area())) {
    int place = 0;
    for (const AchievementRow* tier : achievement_current_tiers()) {
        // Row 1 waits one stagger and row 6 six; later rows wait no longer than that.
        achievements->add<Achievement>(*achievements, *tier)
            .slide_in(stagger * std::min(++place, staggered_rows), Achievement::slide_frames);
    }
    show_status_bar(true);
    play_sound(SoundId::screen_open, 2);
}

// The list cannot be dragged while rows are sliding.
void InitAchievements::on_step() { achievements->drag_enabled = ui_is_animation_over<Achievement>(); }

// Leaving during a shower would otherwise keep the claim buttons blocked.
void InitAchievements::on_screen_end() { globals().achievement_collect = false; }

} // namespace garrison
