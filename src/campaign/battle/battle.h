#pragma once

#include "campaign/battle/battle_actor.h"
#include "campaign/battle/fight_party.h"
#include "campaign/battle/fight_start.h"

namespace garrison {

class Entity;
class FightBoosterHandler;
class FightBunker;
class FightBunkerTower;
class FightDrag;
class FightLane;
class FightLoki;

enum class BattlePhase {
    running,
    paused,
    grade_hint,   ///< Waits for the player to open a grade picker.
    rockets_hint, ///< Waits for a shot of the centre tower.
    over,         ///< A bunker has fallen.
};

/// One mission's battle: builds the field, knows its parts, and is the only one to start and stop it.
/// Orders go to `lane(type)`, `boosters()` and `aim`.
class Battle final : public BattleActor {
public:
    Battle(int mission_id, const FightSetup& setup);

    FightLane& lane(UnitType type) const { return *lanes[type]; }
    /// Null when the tables have no bunker for the mission.
    FightBunker* bunker(FightParty party) const { return bunkers[party].get(); }
    /// Null for an empty slot.
    FightBunkerTower* tower(TowerSlot slot) const { return towers[slot].get(); }
    FightBoosterHandler& boosters() const { return *booster_handler; }
    FightLoki& loki() const { return *treasury; }
    BattlePhase phase() const { return current_phase; }

    /// Whether the centre tower would take an order now.
    bool can_aim() const;
    /// Fires the centre tower at the unit at that point, if it is within range.
    void aim(Vec2 point);

    /// Stops a running battle. Whoever calls it shows what the player is waiting for.
    void pause();
    /// Ends a pause or the rockets hint. A battle that is over stays so.
    void resume();
    /// Stops the battle and points at the alien, the first time ever that one reaches an armed bunker. True if it did.
    bool show_rockets_hint(const Entity& alien);
    /// Stops the battle and points at the deploy button, if there is one, that the player is to hold.
    void show_grade_hint(Actor* button);
    void end_grade_hint();
    /// Stops the battle for good and pans to the fallen bunker.
    void finish(FightBunker& loser);

    const int mission_id;
    const SpawnTable spawn;

private:
    void on_screen_end() override;
    void on_destroy() override { shut_down(); }

    void create_lane(UnitType type);
    void create_bunker(FightParty party);
    void enter(BattlePhase phase);
    void shut_down();

    BattlePhase current_phase = BattlePhase::running;
    EnumMap<UnitType, Ref<FightLane>> lanes;
    EnumMap<FightParty, Ref<FightBunker>> bunkers;
    EnumMap<TowerSlot, Ref<FightBunkerTower>> towers;
    Ref<FightBoosterHandler> booster_handler;
    Ref<FightLoki> treasury;
    Ref<FightDrag> scroller;
};

/// Null outside the battle screen.
Battle* current_battle();

} // namespace garrison
