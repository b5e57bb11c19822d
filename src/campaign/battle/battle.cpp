/*
 * Builds a mission's battle and moves it between its phases. The constructor creates the ground,
 * lanes, bunkers, towers and boosters, then starts the battle. Phase changes go through enter,
 * which also sets the global game_running flag that the battle's actors check before each step.
 * Pausing and the rockets hint end in resume, the grade hint in end_grade_hint. Once finish or
 * shut_down has set the phase to over, none of these starts the battle again.
 */
#include "campaign/battle/battle.h"

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/battle_tables.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/boosters/fight_bunker_shield.h"
#include "campaign/battle/field/entity.h"
#include "campaign/battle/field/fight_bullet.h"
#include "campaign/battle/field/fight_bullet_tower.h"
#include "campaign/battle/field/fight_bunker.h"
#include "campaign/battle/field/fight_bunker_tower.h"
#include "campaign/battle/field/fight_entity_observer.h"
#include "campaign/battle/field/fight_ground.h"
#include "campaign/battle/field/fight_lane.h"
#include "campaign/battle/field/fight_loki.h"
#include "campaign/battle/fight_stats.h"
#include "campaign/battle/hud/fight_drag.h"
#include "campaign/battle/hud/fight_grade_picker.h"
#include "campaign/battle/hud/fight_ui_booster_extension.h"
#include "campaign/battle/hud/fight_ui_paused.h"
#include "engine/log.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/saves/io.h"
#include "foundation/saves/statistics.h"

namespace garrison {

Battle::Battle(int mission_id, const FightSetup& setup) : mission_id(mission_id), spawn(setup.spawn) {
    stats_fight_reset();
    create<FightGround>();
    for (const UnitType type : battlefield::lane_types) create_lane(type);
    create_bunker(FightParty::alien);
    create_bunker(FightParty::player);
    for (const TowerSlot slot : every<TowerSlot>) {
        const std::optional<UnitName>& rocket = setup.rockets[slot];
        // Towers need the player's bunker, so the bunkers are created before this loop. Without a
        // bunker the slots stay null even if rockets were chosen.
        if (rocket && bunker(FightParty::player)) towers[slot] = create_tower(*this, slot, *rocket);
    }
    treasury = create<FightLoki>(mission_id);
    create<FightEntityObserver>(*this);
    booster_handler = create<FightBoosterHandler>();
    create<FightBunkerShield>(*booster_handler);
    scroller = create<FightDrag>();

    globals().player_won = false;
    enter(BattlePhase::running);
}

void Battle::create_lane(UnitType type) { lanes[type] = create<FightLane>(*this, type); }

void Battle::create_bunker(FightParty party) {
    // The health depends on the mission and not on the party, so one table entry serves both
    // bunkers.
    if (const std::optional<double> health = bunker_health(mission_id)) {
        bunkers[party] = create<FightBunker>(*this, party, *health);
    }
}

bool Battle::can_aim() const {
    // The rockets hint counts as well, because a shot is what ends it.
    if (current_phase != BattlePhase::running && current_phase != BattlePhase::rockets_hint) return false;
    // During the tutorial the tower takes orders only in the step that has the player win the
    // battle.
    if (globals().tutorial && globals().tutorial_step != TutorialStep::win_battle) return false;
    const FightBunkerTower* centre = tower(TowerSlot::center);
    return centre && centre->ready();
}

void Battle::aim(Vec2 point) {
    // can_aim has already made sure that the centre tower exists, so it can be used here without
    // another check.
    if (!can_aim() || !tower(TowerSlot::center)->reaches(point)) return;
    // Comes before the shot so that a battle halted by the rockets hint is running again when the
    // tower fires. In a running battle it does nothing.
    resume();
    if (Entity* target = shape_at<Entity>(point)) tower(TowerSlot::center)->tower_shoot(*target);
    stats_add(FightStatKey::fight_rocket);
}

void Battle::pause() {
    // Ignores the hints too, so a pause cannot replace one and leave its guide on the screen.
    if (current_phase != BattlePhase::running) return;
    enter(BattlePhase::paused);
    _log("battle: paused");
    destroy_all<FightUiBoosterExtension>();
    platform().audio.pause_all();
}

void Battle::resume() {
    if (current_phase != BattlePhase::paused && current_phase != BattlePhase::rockets_hint) return;
    if (current_phase == BattlePhase::rockets_hint) tutorial_remove_guides();
    enter(BattlePhase::running);
    _log("battle: resumed");
    destroy_all<FightUiPaused>();
    platform().audio.resume_all();
}

bool Battle::show_rockets_hint(const Entity& alien) {
    // Only a shot ends the hint, so it waits for a tower that can fire.
    if (!can_aim() || io_flag(Section::general, "showed_rockets_hint")) return false;
    // Saved before anything is shown, so the hint comes up once per save.
    io_set(Section::general, "showed_rockets_hint", 1);
    scroller->fight_snap_to_bunker(FightParty::player);
    // pause acts only on a running battle, so it must come before the phase changes to
    // rockets_hint. It also silences the audio, which resume turns on again.
    pause();
    enter(BattlePhase::rockets_hint);
    // The guide keeps to the far side, or he would stand in front of the alien.
    tutorial_show_rockets_hint(alien.type() != battlefield::lane_types.front(), alien.y - 2 * padding,
                               alien.position());
    return true;
}

void Battle::show_grade_hint(Actor* button) {
    if (current_phase != BattlePhase::running) return;
    enter(BattlePhase::grade_hint);
    // Set for as long as the hint is up; end_grade_hint or shut_down clears it again.
    globals().tutorial = true;
    tutorial_show_units_hint(screen_height - padding - battlefield::bottom_bar_height, button);
}

void Battle::end_grade_hint() {
    if (!globals().tutorial_units) return;
    globals().tutorial_units = false;
    io_set(Section::general, "showed_tutorial_units", 1);
    // The flags above are settled even when no hint is showing; only a visible one has guides to
    // remove and a battle to restart.
    if (current_phase != BattlePhase::grade_hint) return;
    tutorial_remove_guides();
    globals().tutorial = false;
    enter(BattlePhase::running);
}

void Battle::finish(FightBunker& loser) {
    // Done first, so that game_running is already false while the units die and the shots are
    // removed.
    enter(BattlePhase::over);
    _log("battle: ", loser.my_party == FightParty::alien ? "won" : "lost");
    for (Entity& unit : all<Entity>()) {
        if (unit.my_party == loser.my_party) unit.die();
    }
    destroy_all<FightBullet>();
    destroy_all<FightBulletTower>();
    destroy_all<FightUiBoosterExtension>();
    destroy_all<FightGradePicker>();
    stop_booster_sounds();
    scroller->fight_move_to_bunker(loser);
}

void Battle::enter(BattlePhase phase) {
    current_phase = phase;
    globals().game_running = phase == BattlePhase::running;
}

void Battle::on_screen_end() {
    // A visit to the shop also ends the screen, but the battle has to outlast it.
    if (!globals().shop_open_during_fight) shut_down();
}

void Battle::shut_down() {
    // Can run twice, at the screen's end and again on destruction. By the second time the phase is
    // over, so a tutorial flag set since then is left alone.
    if (current_phase == BattlePhase::grade_hint) globals().tutorial = false;
    enter(BattlePhase::over);
    globals().tutorial_units = false;
    for (const FightParty party : every<FightParty>) loki_of(party) = 0;
    stop_booster_sounds();
    // The battle may be left while paused, and the sound would otherwise stay off on the next
    // screen.
    platform().audio.resume_all();
}

Battle* current_battle() { return first<Battle>(); }

} // namespace garrison
