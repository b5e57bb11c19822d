/*
 * Collects a solved quest when its button is pressed, sends icons for the reward flying and
 * restarts the room afterwards. The `quest_collect` global is raised for that time; it blocks
 * further claims and holds the list still until the quests screen ends.
 */
#include "progression/quests/quest_collect_item.h"

#include "campaign/battle/booster_inventory.h"
#include "engine/platform.h"
#include "foundation/globals.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/reward_shower.h"
#include "progression/quests/quest_handler.h"

namespace garrison {
namespace {

constexpr double row_height = 116;
constexpr Vec2 button_size{320, 84};

constexpr double icons_per_doubling = 7.5;
constexpr double share_on_ios = 0.66;
constexpr double xp_flight = 0.75;
constexpr int wait_without_coins = frames(1.25);
constexpr ShowerStyle coin_shower{.burst = {2, 8}, .pause = {1, 2}, .linger = frames(0.75)};

// The number of icons grows with the logarithm, so large rewards stay drawable: 256 coins give 8 *
// 7.5 = 60 icons, or 40 on iOS. `coins` must be above 0, as zero has no logarithm.
int coins_to_show(int coins) {
    const int icons = round_to_int(std::log2(coins) * icons_per_doubling);
    return platform().device.os == OsKind::ios ? round_to_int(icons * share_on_ios) : icons;
}

} // namespace

QuestCollectItem::QuestCollectItem(int quest_level) : RowExtension(row_height) {
    attach<BtnQuestCollect>(position(), quest_level);
}

BtnQuestCollect::BtnQuestCollect(Vec2 position, int quest_level)
    : BtnPlate(position, button_size, lang("btn_collect")), quest_level(quest_level), restart(this, room_restart) {
    my_sound = SoundId::reward;
}

// Other solved quests have buttons too, and this keeps them from being pressed before the restart.
bool BtnQuestCollect::press_rule(bool family_allows) const {
    return BtnPlate::press_rule(family_allows) && !globals().quest_collect;
}

void BtnQuestCollect::on_click() {
    const std::optional<Reward> reward = first<QuestHandler>()->quest_collect(quest_level);
    // Disabled even when nothing was paid, so the button cannot be pressed again.
    enabled = false;
    if (!reward) return;
    globals().quest_collect = true;

    if (reward->booster) ui_show_booster_plus(position(), kind_of(*reward->booster));
    for (int icon = 0; icon < std::min(reward->xp, most_xp_icons); ++icon) {
        show_reward_item(position(), RewardKind::xp, xp_flight);
    }
    // Exactly one of the two branches brings about the restart: the shower through its callback,
    // or the alarm when there are no coins to wait for.
    if (reward->coins > 0) {
        create<RewardShower>(position(), RewardKind::coins, coins_to_show(reward->coins), coin_shower,
                             Callback{this, room_restart});
    } else {
        restart.start(wait_without_coins);
    }
}

} // namespace garrison
