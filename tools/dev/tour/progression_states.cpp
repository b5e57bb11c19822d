#include "art/fonts.h"
#include "campaign/battle/booster_inventory.h"
#include "dev/tour/album.h"
#include "dev/tour/legs.h"
#include "dev/tour/state_legs.h"
#include "floors/economy.h"
#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_transition.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/text/strings.h"
#include "foundation/widgets/row_list.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievements.h"
#include "progression/quests/quest_handler.h"

#include <ranges>

namespace garrison {
namespace {

/// The widest balances that the status bar has to hold: seven digits of coins, five of premium.
constexpr int most_coins = 9'999'999;
constexpr int most_premium = 99'999;

void open_screen(Visit& visit, TransitionName screen) {
    room_transition(screen);
    visit.settle(3);
}

/// Every type stands at that tier, with the tiers below it claimed. The counters reach the goal when `reached`.
void set_all_achievements(int tier, bool reached) {
    for (const AchievementType type : achievement_get_entries()) {
        const std::vector<const AchievementRow*> tiers = achievement_get_balancing_entries(type);
        if (tiers.size() < static_cast<std::size_t>(tier)) continue;
        for (int lower = 1; lower <= AchievementRow::tier_count; ++lower)
            io_set(Section::achievements, string_append("solved_", type, "_", lower), lower < tier ? 1 : 0);
        const double goal = tiers[tier - 1]->amount;
        io_set(Section::achievements, type, reached ? goal : std::floor(goal / 2));
    }
}

void claim_every_tier() {
    for (const AchievementRow& row : tables().achievements) achievement_solve(row.type, row.tier());
}

using RewardKinds = std::set<std::optional<BoosterKind>>;

/// Premium alone, or coins with a booster of that kind.
RewardKinds reward_kinds(const std::vector<const AchievementRow*>& rows) {
    RewardKinds kinds;
    for (const AchievementRow* row : rows) {
        kinds.insert(row->reward_booster ? std::optional(kind_of(*row->reward_booster)) : std::nullopt);
    }
    return kinds;
}

/// The width that the texts of a reward take, as the reward column lays them out.
double reward_width(const Reward& reward) {
    double width = 0;
    for (const int amount : {reward.coins, reward.xp, reward.premium}) {
        if (amount != 0) width += font::bunker_big.width(text_of(amount));
    }
    if (reward.booster)
        width += font::bunker_big.width(string_append(lang("ui_booster_level"), " ", grade_of(*reward.booster)));
    return width;
}

/// The level of the quest for which `measure` is largest.
int widest_quest(const std::function<double(const Quest&)>& measure) {
    const std::map<int, Quest>& quests = first<QuestHandler>()->open_quests();
    if (quests.empty()) throw std::runtime_error("no quest is open");
    const auto widest = std::ranges::max_element(
        quests, {}, [&](const std::pair<const int, Quest>& entry) { return measure(entry.second); });
    return widest->second.level;
}

double widest_goal(const Quest& quest) {
    double widest = 0;
    for (const QuestGoalState& goal : quest.goals)
        widest = std::max(widest, font::bunker_big.width(lang(string_append("txt_mainquest_goal_", goal.id))));
    return widest;
}

/// Claims the first row and shoots it while its icons fly, before the next tier takes its place.
void shoot_claim(Visit& visit, const std::string& name) {
    first<RowList>()->set_scroll(0);
    visit.settle(0.5);
    visit.player.tap(visit.find("BtnAchievementCollect"));
    visit.player.frames(2);
    visit.check_layout("claim");
    visit.shot(name);
    visit.wait_for("the next tier", [] { return !globals().achievement_collect; });
}

} // namespace

void walk_list(Visit& visit) {
    // A dialog may build its list anew while it settles, as the supply's does when its stock changes.
    const auto shown_list = [] {
        RowList* list = first<RowList>();
        if (!list) throw std::runtime_error("no list is shown");
        return list;
    };
    const double stretch = shown_list()->art_box().height;
    for (double offset = stretch;; offset += stretch) {
        shown_list()->set_scroll(offset);
        visit.settle(0.5);
        if (shown_list()->scroll() < offset - stretch / 2) return;
    }
}

void tour_achievement_tiers(Visit& visit) {
    visit.stage(mid_game);
    RewardKinds shown;
    for (int tier = 1; tier <= AchievementRow::tier_count; ++tier) {
        for (const bool reached : {true, false}) {
            set_all_achievements(tier, reached);
            shown.merge(reward_kinds(achievement_current_tiers()));
            open_screen(visit, TransitionName::achievements);
            if (reached || tier == 1) visit.shot(string_append("achievements_tier_", tier, reached ? "" : "_open"));
            walk_list(visit);
            // The last tier's claim is shot below, where it stays.
            if (reached && tier < AchievementRow::tier_count)
                shoot_claim(visit, string_append("achievement_tier_", tier, "_claimed"));
            visit.back();
        }
    }
    std::vector<const AchievementRow*> table;
    for (const AchievementRow& row : tables().achievements) table.push_back(&row);
    if (shown != reward_kinds(table)) visit.album.report("achievement_tiers: a kind of reward was never shown");

    // The last tier claimed on the screen keeps its row, with the button and without the reward.
    set_all_achievements(AchievementRow::tier_count, true);
    open_screen(visit, TransitionName::achievements);
    visit.tap("BtnAchievementCollect");
    visit.wait_for("the claim", [] { return !globals().achievement_collect; });
    visit.settle();
    visit.shot("achievement_last_tier_claimed");
    visit.back();

    claim_every_tier();
    open_screen(visit, TransitionName::achievements);
    visit.shot("achievements_all_claimed");
    walk_list(visit);
}

void tour_longest_quests(Visit& visit) {
    visit.stage({.level = max_player_level, .floors = 30, .officers = 40, .conquests = 60});
    const std::pair<const char*, std::function<double(const Quest&)>> measures[] = {
        {"title", [](const Quest& quest) { return font::bunker_header.width(quest.title()); }},
        {"story",
         [](const Quest& quest) {
             return font::bunker_big.width(lang(string_append("mainquest_description_", quest.level)));
         }},
        {"goal", widest_goal},
        {"reward",
         [](const Quest& quest) { return reward_width(first<QuestHandler>()->quest_get_reward(quest.level)); }},
        {"goals", [](const Quest& quest) { return static_cast<double>(quest.goals.size()); }}};
    for (const auto& [name, measure] : measures) {
        globals().quest_to_show = widest_quest(measure);
        open_screen(visit, TransitionName::quests);
        visit.shot(string_append("quest_longest_", name));
        visit.back();
    }
}

void tour_largest_balances(Visit& visit) {
    visit.stage({.level = max_player_level,
                 .floors = 30,
                 .officers = 40,
                 .conquests = 90,
                 .coins = most_coins,
                 .premium = most_premium});
    io_set(Section::user, "xp", xp_required(max_player_level));
    bunker_status_bar_refresh();
    visit.settle();
    visit.shot("status_bar_at_the_top");
    for (const TransitionName screen : {TransitionName::map, TransitionName::shop, TransitionName::quests}) {
        open_screen(visit, screen);
        visit.back();
    }
}

} // namespace garrison
