#pragma once

#include "campaign/battle/battle_layout.h"
#include "campaign/battle/booster_inventory.h"
#include "campaign/battle/boosters/fight_booster_handler.h"
#include "campaign/battle/field/entity.h"
#include "campaign/battle/field/fight_bunker.h"
#include "campaign/battle/field/fight_lane.h"
#include "campaign/battle/init_fight.h"
#include "foundation/sound/sound.h"
#include "support/game_test.h"
#include "support/spies.h"

namespace garrison {

/// Notes the battle's calls to the tutorial.
struct HintSpy final : TutorialPort {
    void tutorial_trigger() override { ++triggers; }
    void tutorial_show_rockets_hint(bool /*guide_on_left*/, double /*guide_y*/, Vec2 alien) override { hand = alien; }
    void tutorial_show_units_hint(double /*guide_y*/, Actor* button) override { hand = button->position(); }
    void tutorial_remove_guides() override { hand.reset(); }

    int triggers = 0;
    std::optional<Vec2> hand;
};

/// A game on the troops screen in which only the battle screen has content. At level 1 only the tank lane has aliens.
class BattleTest : public GameTest {
protected:
    static constexpr int mission_without_aliens = 9;

    BattleTest() {
        set_data_file("bal_battle_bunker.txt", "1|200\n2|400\n5|1000\n9|1000\n");
        preset(Section::general, "showed_rockets_hint", 1);
        preset(Section::general, "showed_tutorial_units", 1);
        open_troops();
    }

    void open_troops() {
        start_blank(Screen::troops);
        game().screens = [](Screen screen) {
            if (screen == Screen::fight) create<InitFight>();
        };
        progress = &spy_on_progress();
        hints = &install<HintSpy>(game().ports->tutorial);
    }

    void fight(int mission_id, const std::map<UnitName, int>& units, const RocketLoadout& rockets = {}) {
        MissionLoadout loadout{.rockets = rockets};
        for (const auto& [name, amount] : units) loadout.units[name] = amount;
        globals().mission_id = mission_id;
        fight_start(loadout);
        run_frames();
    }

    static Battle& battle() { return the<Battle>(); }
    static FightLane& tank_lane() { return battle().lane(UnitType::tank); }
    static FightBunker& bunker(FightParty party) { return *battle().bunker(party); }

    /// Puts a unit with 100 health and 10 damage into its lane, `ahead` of the player's bunker.
    static Ref<Entity> place(FightParty party, UnitName name, double ahead, double speed = 0) {
        return place_at(party, name, {0, ahead}, speed, ahead);
    }

    /// The same, `offset.x` aside of its lane's middle, `offset.y` ahead of the bunker, and stopping to fight only
    /// from `base_line_ahead` on.
    static Ref<Entity> place_at(FightParty party, UnitName name, Vec2 offset, double speed, double base_line_ahead) {
        const double bunker_top = battlefield::bunker_top(FightParty::player);
        const Vec2 position{battle().lane(type_of(name)).x + offset.x, bunker_top - offset.y};
        return create_entity(battle(), party,
                             {position, name, {.health = 100, .damage = 10}, speed, bunker_top - base_line_ahead});
    }

    static void start_booster(BoosterKind kind) {
        booster_add(booster_of(kind, 1));
        ASSERT_TRUE(battle().boosters().booster_activate(booster_of(kind, 1)));
    }

    void hold(const Actor& button, double seconds) {
        press(button.position());
        run_seconds(seconds);
        release(button.position());
    }

    ProgressSpy* progress = nullptr;
    HintSpy* hints = nullptr;
};

} // namespace garrison
