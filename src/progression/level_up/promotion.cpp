/*
 * Raises the player's level and later tells the level-up screen what that brought. The two halves
 * meet in the save data: promote_player writes the new level, and level_up_take_promotion compares
 * it with the level last shown, collects the unlocks in between and then moves that mark up, so
 * each gain is reported once.
 */
#include "progression/level_up/promotion.h"

#include "engine/world.h"
#include "floors/economy.h"
#include "floors/held_reward.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"
#include "progression/quests/quest_handler.h"

namespace garrison {
namespace {

constexpr std::string_view last_shown_key = "show_level_up_last";

} // namespace

void promote_player() {
    io_set(Section::general, "show_level_up", 1);
    io_set(Section::user, "level", player_level() + 1);
    bunker_status_bar_refresh();
    if (auto* quests = first<QuestHandler>()) quests->quest_open_available();
}

int level_up_get_coins(int level) {
    const LevelXpRow* row = tables().level_xp.find(&LevelXpRow::player_level, level);
    return row ? row->reward_money : 0;
}

Promotion level_up_take_promotion() {
    bunker_unlock_refresh();
    const int level = player_level();
    // A mark that was never written counts as level 1, the start. With a mark of 3 and a level of
    // 5, the loop collects the unlocks of 4 and 5.
    const int last_shown = std::max(1, io_int(Section::general, last_shown_key));
    Promotion promotion{.is_new = level > last_shown};
    for (int gained = last_shown + 1; gained <= level; ++gained) {
        std::ranges::move(items_get_unlocked(gained), std::back_inserter(promotion.unlocked));
    }
    io_set(Section::general, last_shown_key, level);
    if (promotion.is_new) hold_reward(HeldReward::level_up_coins, level_up_get_coins(level));
    // Saved after both the mark and the held coins are set, so that the file has the two together.
    save();
    return promotion;
}

} // namespace garrison
