/*
 * Operates a running battle by touch and keys: deploying, scrolling, pausing, boosters, rockets,
 * the shop and the guided hints. The fixture's fight() starts a mission with a given loadout;
 * mission_without_aliens keeps the field quiet where a test places its own units, and mission 1
 * supplies aliens in the tank lane. A view top of 0 is the player's end of the field, and dragging
 * downwards leads towards the alien bunker. The helpers wait around their taps because menus and
 * pickers take time to appear. Spies record the hints and the progress that the battle reports.
 */
#include "battle_fixture.h"
#include "campaign/battle/field/fight_bunker_tower.h"
#include "campaign/battle/hud/fight_button_booster.h"
#include "campaign/battle/hud/fight_grade_picker.h"
#include "campaign/battle/hud/fight_ui_booster_extension.h"
#include "campaign/battle/hud/fight_ui_paused.h"
#include "foundation/buttons/btn_pause.h"
#include "foundation/saves/statistics.h"
#include "foundation/screens/room_transition.h"

namespace garrison {
namespace {

using enum UnitName;

class BattleControls : public BattleTest {
protected:
    // Drags along the left edge from mid-height, clear of the bars, where a drag does not scroll.
    // A positive distance moves the view towards the aliens. The second afterwards lets the view
    // settle.
    void scroll(double distance) {
        player.drag({5, 640}, {5, 640 + distance});
        run_seconds(1);
    }

    // The wait comes first because the menu has usually just been opened by the preceding tap. It
    // also means that half a second more passes in the pause.
    void tap_in_menu(PauseCommand cmd) {
        run_seconds(0.5);
        tap(*first<FightUiButtonPause>([cmd](const auto& button) { return button.cmd == cmd; }));
    }

    void tap_booster(BoosterKind kind) {
        tap(*first<FightButtonBooster>([kind](const auto& button) { return button.booster_type == kind; }));
        run_seconds(0.6);
    }

    void tap_booster_grade(BoosterId id) {
        tap(*first<FightUiBoosterItem>([id](const auto& item) { return item.booster_id == id; }));
        run_seconds(0.6);
    }

    // Does not wait after the tap, so the caller can check at once whether the picker is still
    // there.
    void tap_grade(UnitName name) {
        run_seconds(0.5);
        tap(*first<FightButtonExtend>([name](const auto& choice) { return choice.my_name == name; }));
    }

    // Marks the visit as one made during a battle before changing the screen. The mark stays until
    // the player leaves for good.
    void visit_shop() {
        globals().shop_open_during_fight = true;
        room_transition(TransitionName::shop);
        run_seconds(2);
    }
};

TEST_F(BattleControls, AShortPressDeploysAndALongOnePicksTheGradeOfBothParties) {
    fight(5, {{tank_1, 1}, {tank_3, 4}});
    scroll(300);
    const FightButton& button = *deploy_button(UnitType::tank);
    // 0.4 seconds still count as a tap and deploy; the 0.6 seconds used below count as a long
    // press and open the picker.
    hold(button, 0.4);
    EXPECT_EQ(tank_lane().units(FightParty::player).size(), 1);

    run_seconds(4);
    hold(button, 0.6);
    tap(button);
    // With the picker open, the tap on the button deploys nothing, so the earlier tank is still
    // the only one.
    EXPECT_EQ(tank_lane().units(FightParty::player).size(), 1);
    // The loadout has no tank_2, so this choice is refused and the picker stays open.
    tap_grade(tank_2);
    ASSERT_TRUE(exists<FightGradePicker>());
    tap_grade(tank_3);
    // Picking a grade for the player sets the alien emitter of the lane to the same grade.
    EXPECT_EQ(tank_lane().emitter(FightParty::alien)->child_id(), tank_3);

    tap(button);
    ASSERT_EQ(tank_lane().units(FightParty::player).size(), 3);
    EXPECT_EQ(tank_lane().units(FightParty::player).back()->my_id, tank_3);
}

TEST_F(BattleControls, TheViewStopsAtBothBunkersAndIgnoresDragsOnTheBars) {
    fight(mission_without_aliens, {{tank_1, 1}});
    // Starts on the top bar and must not scroll. The pull in the opposite direction then meets the
    // end of the field, so the view is still at 0.
    player.drag({5, 50}, {5, 600});
    scroll(-300);
    EXPECT_EQ(view_top(), 0);
    for (int pull = 0; pull < 3; ++pull) scroll(400);
    EXPECT_EQ(on_display(bunker(FightParty::alien).position()).y, 134);

    bunker(FightParty::player).take_hit(1000);
    run_until([this] { return machine.audio.times_played("bunker_explosion") > 0; });
    // Nobody scrolled back from the alien end: the view travels to the player's bunker by itself
    // when that explodes.
    EXPECT_NEAR(view_top(), 0, 5);
}

TEST_F(BattleControls, APauseHoldsEverythingUntilTheMenuOrTheBackKeyEndsIt) {
    fight(1, {{tank_1, 1}});
    start_booster(BoosterKind::speed);
    tank_lane().deploy();
    // Opens the booster picker so that the pause has something to close.
    tap_booster(BoosterKind::repair);
    tap(the<BtnPause>());
    EXPECT_FALSE(exists<FightUiBoosterExtension>());
    const auto moment = [] {
        // Four values that change in different parts of a running battle: money, a unit's
        // position, a booster's remaining time and a cool-down.
        return std::array{globals().loki_player, the<Entity>().y, battle().boosters().share_left(BoosterKind::speed),
                          tank_lane().emitter(FightParty::player)->cool_down_left()};
    };
    const auto before = moment();
    run_seconds(5);
    // A system pause during a pause must not put a second menu on top of the first.
    system_pause();
    EXPECT_EQ(count<FightUiPaused>(), 1);
    tap_in_menu(PauseCommand::resume);
    // Tapping resume does not restart the battle at once. Nothing has moved yet at this point, and
    // the battle runs only after a further delay.
    EXPECT_EQ(moment(), before);
    run_seconds(0.5);
    EXPECT_TRUE(globals().game_running);

    press_key(Key::back);
    EXPECT_TRUE(machine.audio.paused());
    press_key(Key::back);
    EXPECT_TRUE(globals().game_running);
    EXPECT_FALSE(exists<FightUiPaused>());
    EXPECT_FALSE(machine.audio.paused());
}

TEST_F(BattleControls, LeavingLetsTheSoundPlayAgainWithoutTheBoosterLoops) {
    fight(1, {{tank_1, 1}});
    start_booster(BoosterKind::speed);
    ASSERT_TRUE(is_sound_playing(SoundId::booster_speed));
    tap(the<BtnPause>());
    tap_in_menu(PauseCommand::exit);
    EXPECT_EQ(current_screen(), Screen::bunker);
    // The pause silenced all sound, so leaving must release it for the next screen and end the
    // booster's loop, which would otherwise play on there.
    EXPECT_FALSE(machine.audio.paused());
    EXPECT_FALSE(is_sound_playing(SoundId::booster_speed));
    EXPECT_EQ(stats_get("fight_p_tank"), 0);
}

TEST_F(BattleControls, ABoosterIsBoughtInThePickerAndStartedByTheNextTap) {
    fight(1, {{tank_1, 1}});
    scroll(300);
    io_set(Section::user, "premium", 3);
    const BoosterId id = booster_of(BoosterKind::shoot, 2);
    tap_booster(BoosterKind::shoot);
    tap_booster_grade(id);
    // The grade costs 2 of the 3 premium. Buying only adds it to the stock; the next tap on the
    // button finds it there and starts it.
    EXPECT_EQ(io_int(Section::user, "premium"), 1);
    EXPECT_EQ(booster_stock(id), 1);
    EXPECT_FALSE(battle().boosters().is_active(BoosterKind::shoot));

    tap_booster(BoosterKind::shoot);
    EXPECT_TRUE(battle().boosters().is_active(BoosterKind::shoot));
    EXPECT_EQ(booster_stock(id), 0);
    EXPECT_EQ(progress->achievements[AchievementType::use_powerup], 1);
}

TEST_F(BattleControls, ABoosterThatIsTooDearPausesForTheShopOffer) {
    // Keeps the abort callback, so the test can decline the offer whenever it wants to.
    struct Offer final : ShopPort {
        void show_popup_shop(Vec2 /*position*/, Currency /*currency*/, const Callback& on_abort) override {
            decline = on_abort;
        }
        Callback decline;
    };
    const Offer& offer = install<Offer>(game().ports->shop);
    fight(1, {{tank_1, 1}});
    io_set(Section::user, "premium", 2);
    tap_booster(BoosterKind::repair);
    tap_booster_grade(booster_of(BoosterKind::repair, 3));
    EXPECT_EQ(io_int(Section::user, "premium"), 2);
    // The battle is held without the pause menu, and the picker has closed. Declining sets it
    // running again directly.
    EXPECT_EQ(battle().phase(), BattlePhase::paused);
    EXPECT_FALSE(exists<FightUiBoosterExtension>() || exists<FightUiPaused>());
    offer.decline();
    EXPECT_TRUE(globals().game_running);
}

TEST_F(BattleControls, TheBattleWaitsBehindTheShopWhileTheWayLeadsBack) {
    fight(1, {{tank_1, 1}});
    scroll(300);
    // The reference empties when its unit is destroyed, so it later tells a battle that was kept
    // from one that was built anew.
    const Ref<Entity> alien = the<Entity>();
    const double place = on_display(alien->position()).y;
    visit_shop();
    // The way leads from the shop to the quests, back to the shop and back to the battle. Each
    // pass looks before it moves on, so the check covers the three stops and not the battle
    // itself.
    for (const TransitionName way : {TransitionName::quests, TransitionName::back, TransitionName::back}) {
        EXPECT_FALSE(exists<BattleActor>());
        room_transition(way);
        run_frames();
    }
    EXPECT_TRUE(globals().game_running);
    EXPECT_EQ(count<Battle>(), 1);
    EXPECT_NEAR(on_display(alien->position()).y, place, 2);
    tap(*deploy_button(UnitType::tank));
    EXPECT_EQ(tank_lane().units(FightParty::player).size(), 1);

    visit_shop();
    room_transition(TransitionName::exit);
    run_frames();
    // Leaving the shop by exit instead of back ends the waiting battle and its units.
    EXPECT_FALSE(alien);
    EXPECT_FALSE(globals().shop_open_during_fight);
    EXPECT_FALSE(machine.audio.paused());
}

TEST_F(BattleControls, TheCentreTowerFiresAtATappedUnitWithinItsRange) {
    fight(mission_without_aliens, {{tank_1, 1}}, {std::nullopt, rocket_1, std::nullopt});
    const Ref<Entity> far = place(FightParty::alien, tank_1, 700);
    const Ref<Entity> near = place(FightParty::alien, ship_1, 500);
    scroll(60);
    // At 700 this unit is out of the tower's range, and the next tap lands 100 beside the nearer
    // one. Neither fires.
    tap(*far);
    tap(near->position() + Vec2{0, 100});
    EXPECT_EQ(stats_get("fight_rocket"), 0);
    tap(*near);
    tap(*near);
    run_seconds(2);
    EXPECT_EQ(stats_get("fight_rocket"), 1);
    // One rocket takes 50 of the 100 health. A second shot from the double tap would have left
    // nothing.
    EXPECT_EQ(near->health(), 50);
}

TEST_F(BattleControls, TheRocketsHintWaitsForALoadedTowerAndEndsWithTheShot) {
    io_set(Section::general, "showed_rockets_hint", 0);
    fight(mission_without_aliens, {{tank_1, 1}}, {std::nullopt, rocket_1, std::nullopt});
    // Fires the only loaded tower, so that it is still reloading when the intruder appears close
    // to the bunker. The hint has to wait for it.
    battle().aim(place(FightParty::alien, ship_1, 500)->position());
    const Ref<Entity> intruder = place(FightParty::alien, tank_1, 200);
    scroll(300);
    EXPECT_TRUE(globals().game_running);

    run_until([this] { return hints->hand.has_value(); });
    // The view had been scrolled away and is brought back for the hint, while the battle stands
    // still without the pause menu.
    EXPECT_EQ(view_top(), 0);
    EXPECT_FALSE(globals().game_running || exists<FightUiPaused>());
    tap(*hints->hand);
    run_seconds(6);
    EXPECT_EQ(intruder->health(), 50);
    EXPECT_FALSE(hints->hand);
    EXPECT_TRUE(globals().game_running);
}

TEST_F(BattleControls, TheGradeHintStopsTheBattleUntilAPickerOpens) {
    io_set(Section::general, "showed_tutorial_units", 0);
    fight(1, {{tank_1, 1}, {ship_2, 1}});
    run_seconds(1);
    EXPECT_EQ(hints->hand, deploy_button(UnitType::ship)->position());
    // Neither the back key nor a tap on another deploy button gets past the hint; it takes a long
    // press on the button it points to.
    press_key(Key::back);
    tap(*deploy_button(UnitType::tank));
    EXPECT_FALSE(globals().game_running);
    EXPECT_TRUE(tank_lane().units(FightParty::player).empty());

    hold(*deploy_button(UnitType::ship), 0.6);
    EXPECT_TRUE(globals().game_running);
    EXPECT_FALSE(globals().tutorial || hints->hand);
    EXPECT_TRUE(io_flag(Section::general, "showed_tutorial_units"));
}

TEST_F(BattleControls, TheTutorialOpensTheBattleStepByStep) {
    globals().tutorial = true;
    globals().tutorial_step = TutorialStep::drag_battlefield;
    fight(1, {{tank_1, 1}});
    const FightButton& button = *deploy_button(UnitType::tank);
    tap(button);
    scroll(200);
    EXPECT_EQ(hints->triggers, 0);
    scroll(600);
    // The first 200 of scrolling were too little to complete the step. Reading the count also
    // resets it, so the next step is counted from 0.
    EXPECT_GT(std::exchange(hints->triggers, 0), 0);
    EXPECT_EQ(globals().loki_player, 50);

    globals().tutorial_step = TutorialStep::deploy_units;
    run_seconds(5);
    // No units at all after five seconds: the aliens wait for the player, and the tap in the
    // previous step deployed nothing.
    EXPECT_FALSE(exists<Entity>());
    tap(button);
    EXPECT_EQ(hints->triggers, 1);

    globals().tutorial_step = TutorialStep::win_battle;
    run_seconds(12);
    ASSERT_EQ(tank_lane().units(FightParty::alien).size(), 1);
    EXPECT_EQ(tank_lane().units(FightParty::alien).front()->x, the<Entity>().x);
    tap(the<BtnPause>());
    // The menu is open now, so the pause button below it no longer reacts to a press.
    press(the<BtnPause>().position());
    EXPECT_FALSE(the<BtnPause>().pressed);
    release(the<BtnPause>().position());
    tap_in_menu(PauseCommand::exit);
    // In the tutorial, the menu's exit does not leave the battle.
    EXPECT_EQ(current_screen(), Screen::fight);
}

} // namespace
} // namespace garrison
