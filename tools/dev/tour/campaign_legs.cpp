/*
 * Takes the game through the map, the preparation of a mission, a battle, its hints and a defeat,
 * and shoots a picture at the stops on the way. The tours stage a state of their own first and
 * then drive the game through the Visit, which taps, waits for conditions and lets things settle.
 * The battle tours start a battle on the first unconquered mission, send waves with one helper and
 * end it with another that fells a bunker. Those helpers work on current_battle(), so the battle
 * must be staged before them, and the second returns once the result is ready.
 */
#include "campaign/battle/battle.h"
#include "campaign/battle/battle_layout.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/fight_bunker.h"
#include "campaign/battle/field/fight_lane.h"
#include "campaign/battle/hud/fight_button.h"
#include "campaign/map/conquest.h"
#include "campaign/map/map.h"
#include "campaign/map/map_point.h"
#include "campaign/mission/init_mission.h"
#include "campaign/result/init_result.h"
#include "dev/tour/legs.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_transition.h"
#include "foundation/settings/settings.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

// Missions count from 1, so the staged number of conquests plus one is the first mission still to
// be won.
constexpr int next_mission = mid_game.conquests + 1;
constexpr std::array lane_types{UnitType::fighter, UnitType::tank, UnitType::ship};

void open_map(Visit& visit) {
    room_transition(TransitionName::map);
    visit.settle();
}

/// Sends waves down each lane in turn, as soon as they can be paid.
void fight(Visit& visit, double seconds) {
    // The turn moves on only when a wave was sent. A lane that cannot deploy yet keeps its turn
    // and the others wait for it. Turn 4 gives 4 % 3 = 1, the tank lane.
    std::size_t turn = 0;
    // The battle is asked for anew on each frame, so the loop stops early if it is gone.
    for (int frame = 0; frame < frames(seconds) && current_battle(); ++frame) {
        if (current_battle()->lane(lane_types[turn % lane_types.size()]).deploy()) ++turn;
        visit.player.frames();
    }
}

void bring_down(Visit& visit, FightParty loser) {
    FightBunker& bunker = *current_battle()->bunker(loser);
    // The condition does the work as well: whenever it is asked, it deals a hit as large as the
    // bunker's full health, until the battle reports that it is over.
    visit.wait_for("the bunker's fall", [&bunker] {
        bunker.take_hit(bunker.health_max());
        return current_battle()->phase() == BattlePhase::over;
    });
    // Within padding counts as arrived, since a moving view need not land on the exact value.
    visit.wait_for("the pan", [loser] { return std::abs(view_top() - battlefield::view_at(loser)) < padding; });
    visit.settle(0.6);
    visit.shot(string_append("bunker_falls_", loser));
    // The test for existence comes first, so the result is not fetched before it has been created.
    visit.wait_for("the result", [] { return exists<InitResult>() && first<InitResult>()->is_ready(); });
    visit.settle(3);
}

} // namespace

void tour_maps(Visit& visit) {
    Staging early = mid_game;
    // The loop below conquers from mission 1 upwards itself, so the staged count has to start at 0
    // like `won`.
    early.conquests = 0;
    visit.stage(early);
    struct Stage {
        const char* name;
        int conquests;
        std::optional<int> flagged; ///< The mission played last, whose area has the flag.
    };
    // Texas is seen wholly won but for its last area: winning that opens the next region. The flags on San Angelo
    // and Lubbock reach up over Abilene's and Plainview's names.
    const Stage stages[] = {
        {"map_texas_half", 12, 1}, {"map_texas_whole", 24, 2}, {"map_usa", 42, {}}, {"map_world", 80, {}}};
    // Carries over from stage to stage: the first conquers 1 to 12, the second 13 to 24, the third
    // 25 to 42. The stages must therefore stand in rising order of conquests.
    int won = 0;
    for (const Stage& stage : stages) {
        while (won < stage.conquests) conquer_area_of(++won);
        // Written before the map opens. For a stage without a number this loop writes nothing, and
        // the earlier entry is not replaced here.
        if (stage.flagged) io_set(Section::general, "last_map_point", *stage.flagged);
        open_map(visit);
        visit.shot(stage.name);
        visit.back();
    }
    open_map(visit);
    create<Settings>();
    visit.shot_popup("settings");
}

void tour_mission(Visit& visit) {
    visit.stage(mid_game);
    open_map(visit);
    first<Map>()->area_of(next_mission)->tap();
    visit.settle();
    // The tab's index is also the index of the unit type, which gives the picture its name.
    for (std::size_t tab = 0; tab < every<UnitType>.size(); ++tab) {
        visit.tap("MissionUnitTab", tab);
        visit.tap("BtnMissionStep", 1);
        visit.shot(string_append("troops_", every<UnitType>[tab]));
    }
    first<InitMission>()->start();
    visit.shot_popup("saboteurs");
}

void tour_battle(Visit& visit) {
    Staging armed = mid_game;
    armed.units = 60;
    visit.stage(armed);
    stage_battle(visit.player, next_mission, 4);
    // Chosen before the first wave, so the whole fight is fought with these grades.
    for (const UnitType type : lane_types) current_battle()->lane(type).pick_grade(2);
    fight(visit, 5);
    visit.shot("battle_begins");
    fight(visit, 12);
    world().view_top = std::round(battlefield::view_at(FightParty::alien) / 2);
    visit.wait_for("an explosion", [&visit] { return !visit.find_all("FightExplosion").empty(); });
    visit.player.frames(6);
    visit.shot("battle");
    world().view_top = battlefield::view_at(FightParty::player);
    visit.player.frames();

    // The button's place is turned into display coordinates once, so that press and release hit
    // the same point.
    const Vec2 deploy = on_display(deploy_button(UnitType::tank)->position());
    // Holding the button while the game settles makes this a long press, which brings out the
    // grades. One of them is tapped after the shot.
    visit.player.press(deploy);
    visit.settle();
    visit.player.release(deploy);
    visit.shot("battle_grades");
    visit.tap("FightButtonExtend", 2);
    visit.tap("FightButtonBooster");
    visit.shot("battle_booster_picker");
    visit.tap("FightButtonBooster");

    for (const BoosterKind kind : every<BoosterKind>)
        current_battle()->boosters().booster_activate(booster_of(kind, 3));
    fight(visit, 5);
    visit.shot("battle_boosters");
    // The first step back pauses the battle and the second resumes it. It has to run again before
    // the bunker can be brought down.
    visit.back();
    visit.shot("battle_paused");
    visit.back();

    bring_down(visit, FightParty::alien);
    visit.shot("victory");
    first<InitResult>()->proceed();
    visit.settle(2.5);
    visit.shot("conquest");
}

void tour_battle_hints(Visit& visit) {
    visit.stage(mid_game);
    // Marks the hint as not yet shown, before the battle starts. The wait below counts on the hint
    // appearing.
    io_set(Section::general, "showed_rockets_hint", 0);
    stage_battle(visit.player, next_mission);
    visit.wait_for("the hint at rockets", [] { return current_battle()->phase() == BattlePhase::rockets_hint; });
    visit.settle(2);
    visit.shot("hint_rockets");
    current_battle()->resume();
    // This hint is called up directly, after the battle has left the first one, instead of waiting
    // for its occasion.
    current_battle()->show_grade_hint(deploy_button(UnitType::tank));
    visit.settle(2);
    visit.shot("hint_grades");
}

void tour_defeat(Visit& visit) {
    visit.stage(mid_game);
    stage_battle(visit.player, next_mission);
    fight(visit, 5);
    bring_down(visit, FightParty::player);
    visit.shot("defeat");
}

} // namespace garrison
