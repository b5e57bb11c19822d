/*
 * Walks through the quest, achievement, shop, level-up and advert screens of staged games and
 * takes a picture at each stop. Progress is made through the game's own functions,
 * quest_add_amount and level_up, and the legs then wait for the screen or banner that follows.
 * Steps within a leg build on one another, so their order matters.
 */
#include "dev/tour/legs.h"
#include "foundation/globals.h"
#include "foundation/ports/progress_port.h"
#include "foundation/ports/shop_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/strings.h"
#include "progression/ads/rating.h"
#include "progression/quests/quest_handler.h"

namespace garrison {
namespace {

// Adds each goal's full amount on top of what is already counted, so progress made before does not
// matter. The quest is copied first, which keeps the loop off the handler's own data while the
// amounts are added. A level without an open quest makes at() throw.
void solve_quest(int level) {
    const Quest quest = first<QuestHandler>()->open_quests().at(level);
    for (const QuestGoalState& goal : quest.goals) quest_add_amount(goal.command, goal.object_id, goal.amount_goal);
}

void open_screen(Visit& visit, TransitionName screen) {
    room_transition(screen);
    visit.settle(3);
}

} // namespace

void tour_quests(Visit& visit) {
    visit.stage({.level = 8, .floors = 7, .officers = 8, .conquests = 5, .coins = 2'150, .premium = 12, .units = 2});
    open_screen(visit, TransitionName::quests);
    visit.shot("quests");
    visit.back();

    // The open quests are ordered by level, so the first one is that of the lowest level.
    solve_quest(first<QuestHandler>()->open_quests().begin()->first);
    visit.wait_for("the quest banner", [] { return globals().quest_info; });
    visit.settle(1);
    visit.shot("quest_banner");
    open_screen(visit, TransitionName::quests);
    visit.shot("quest_solved");
    visit.back();

    open_screen(visit, TransitionName::achievements);
    visit.shot("achievements");
    visit.scroll_to_end();
    visit.shot("achievements_end");
}

void tour_shop(Visit& visit) {
    visit.stage(mid_game);
    show_popup_shop(screen_centre() + Vec2{0, view_top()}, Currency::coins);
    visit.shot_popup("short_of_coins");
    open_screen(visit, TransitionName::shop);
    std::size_t tab = 0;
    for (const char* name : {"shop_premium", "shop_coins", "shop_boosters"}) {
        // The index picks the tab, so the names have to stand in the order of the tabs on screen.
        visit.tap("ShopTab", tab++);
        visit.shot(name);
    }
    visit.tap("BtnBoosterExtend");
    visit.shot("shop_booster_grades");
}

void tour_level_up(Visit& visit) {
    visit.stage({.level = 6, .floors = 6, .officers = 6, .conquests = 4, .coins = 1'300, .premium = 8, .units = 2});
    // The second round goes on from the first without a new stage: one level_up call, then eight
    // more, nine in all.
    for (const auto& [name, levels] : {std::pair{"level_up", 1}, {"level_up_several", 8}}) {
        for (int gained = 0; gained < levels; ++gained) level_up();
        room_transition(TransitionName::level_up);
        visit.settle();
        visit.wait_for("the level-up's rewards", level_up_screen_ready);
        visit.settle(2);
        visit.shot(name);
    }
}

void tour_adverts(Visit& visit) {
    visit.stage(mid_game);
    room_transition(TransitionName::map);
    visit.settle();
    create<Rating>();
    visit.shot_popup("rating");
    open_screen(visit, TransitionName::ads);
    visit.settle();
    visit.shot("house_ad");

    Device& device = visit.player.machine.device;
    // Replaces the whole device and carries over only the language; fields not named here fall
    // back to their defaults. The restart that follows begins the game on the new display, 1280
    // wide and 720 high.
    device = {.os = OsKind::android, .language = device.language, .display_width = 1280, .display_height = 720};
    visit.player.restart();
    enter_bunker(visit.player);
    room_transition(TransitionName::ads);
    visit.settle();
    visit.shot("house_ad_landscape");
}

} // namespace garrison
