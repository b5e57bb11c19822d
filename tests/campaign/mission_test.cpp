/*
 * Checks the screen where the player picks troops, tower rockets and saboteurs before a battle,
 * along with the strength estimate, unit unlocking and selling. Choices collect in the mission
 * plan, and the stock is seen reduced once the mission button has led to the fight. Some tests tap
 * the rows and others step the plan directly, so the rules are covered with and without the
 * screen.
 */
#include "campaign/mission/btn_mission.h"
#include "campaign/mission/init_mission.h"
#include "campaign/mission/mission_pick_soldiers.h"
#include "campaign/mission/mission_unit_tab.h"
#include "campaign/mission/strength_estimate.h"
#include "floors/storage.h"
#include "foundation/modals/info.h"
#include "foundation/modals/popup.h"
#include "foundation/tables/unit_properties.h"
#include "officers/officer_record.h"
#include "support/game_test.h"
#include "support/spies.h"

namespace garrison {
namespace {

using enum UnitName;
using enum StepDirection;
using testing::Contains;

class Mission : public GameTest {
protected:
    // Starts at level 5 with the given stock and mission 2. Unless explained is false, the
    // explanation of waves is marked as seen, because it would otherwise lie over the rows and
    // swallow the taps.
    void open_troops(std::initializer_list<std::pair<UnitName, int>> stock, bool explained = true) {
        start_in_bunker();
        io_set(Section::user, "level", 5);
        if (explained) io_set(Section::user, "showed_mission_hint", 1);
        for (const auto& [unit, amount] : stock) io_set(Section::storage, unit, amount);
        globals().mission_id = 2;
        go_to(Screen::troops);
        run_seconds(1);
    }

    static MissionTroopItem& row(UnitName unit) {
        return *first<MissionTroopItem>([unit](const MissionTroopItem& item) { return item.name == unit; });
    }

    // The pause separates two taps, as taps in quick succession on the same button count as one.
    void tap_and_wait(const Actor& actor) {
        tap(actor);
        run_seconds(0.5);
    }

    static MissionPlan& plan() { return the<InitMission>().plan; }
};

TEST_F(Mission, UnitsAreTakenInSquaresUpToTheStock) {
    open_troops({{tank_2, 10}, {fighter_2, 4}});
    EXPECT_THAT(texts(), Contains("Mission 02"));
    tap(*row(tank_2).btn_right);
    tap_and_wait(*row(tank_2).btn_right);
    EXPECT_EQ(plan().wave_size(tank_2), 1) << "a double tap counts once";
    // Waves grow 1, 2, 3 and take 1, 4, 9 units. A wave of 4 would need 16 of the 10 in stock, so
    // the remaining taps change nothing and one tank is left.
    for (int taps = 0; taps < 4; ++taps) tap_and_wait(*row(tank_2).btn_right);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"9 (3)", "1x"}));
    EXPECT_EQ(plan().wave_size(fighter_2), 0) << "its row is hidden under the same spot";

    tap(the<BtnMission>());
    EXPECT_EQ(current_screen(), Screen::fight);
    EXPECT_EQ(io_int(Section::storage, tank_2), 1);
}

TEST_F(Mission, TowersShareTheStoredRockets) {
    open_troops({{rocket_1, 2}, {rocket_3, 1}});
    struct Step {
        TowerSlot tower;
        StepDirection direction;
        std::optional<UnitName> expected;
    };
    // Two rocket_1 and one rocket_3 are shared out. Left and center use up the first kind, so the
    // right tower gets rocket_3, and the left one cannot move on until the right tower gives it
    // back in the fifth step. Stepping left from an empty tower leaves it empty.
    const std::initializer_list<Step> steps{
        {TowerSlot::left, right, rocket_1}, {TowerSlot::center, right, rocket_1}, {TowerSlot::right, right, rocket_3},
        {TowerSlot::left, right, rocket_1}, {TowerSlot::right, left, {}},         {TowerSlot::left, right, rocket_3},
        {TowerSlot::left, left, rocket_1},  {TowerSlot::left, left, {}},          {TowerSlot::left, left, {}}};
    for (const Step& step : steps) {
        plan().step(step.tower, step.direction);
        // The difference of the pointers is the index of the step, printed when a step fails.
        EXPECT_EQ(plan().rocket(step.tower), step.expected) << &step - steps.begin();
    }
    tap(the<BtnMission>());
    EXPECT_TRUE(exists<Hint>()) << "rockets alone are no army";
}

TEST_F(Mission, SaboteursAreSpentOnlyWhenTickedAndConfirmed) {
    open_troops({{tank_1, 1}});
    const ProgressSpy& progress = spy_on_progress();
    std::vector<OfficerRecord> officers(3);
    // The counter belongs to the loop and is raised before use, so officer 1 is the agent_bunker
    // and the other two are agent_loki.
    for (int number = 0; OfficerRecord & officer : officers) {
        officer.name = string_append("officer_", ++number);
        officer.area = number == 1 ? OfficerArea::agent_bunker : OfficerArea::agent_loki;
    }
    write_officer_records(officers);
    globals().agent_bunker = true; // Left from the last mission.
    // A battle needs units, and without them the mission button would lead to a hint instead of
    // the saboteurs.
    plan().step(tank_1, right);

    // Aborting comes first, so the second round's check of the 3 records shows that nobody was
    // spent by it.
    for (const Answer answer : {Answer::abort, Answer::ok}) {
        EXPECT_EQ(read_officer_records().size(), 3U);
        tap_and_wait(the<BtnMission>());
        auto& popup = the<MissionPickSoldiers>();
        tap(*popup.items[SaboteurKind::agent_loki]->checkbox);
        // There is no officer of this kind, so ticking the box must have no effect.
        tap(*popup.items[SaboteurKind::agent_strength]->checkbox);
        tap_and_wait(answer == Answer::ok ? *popup.btn_ok : *popup.btn_abort);
        EXPECT_EQ(current_screen(), answer == Answer::ok ? Screen::fight : Screen::troops);
    }
    // One of the two agent_loki officers is used up. The agent_bunker was not ticked, so he stays,
    // and his flag left from before is cleared.
    EXPECT_THAT(count_saboteurs().values, testing::ElementsAre(1, 0, 1));
    EXPECT_TRUE(globals().agent_loki);
    EXPECT_FALSE(globals().agent_strength || globals().agent_bunker);
    EXPECT_EQ(progress.achievements[AchievementType::use_saboteur], 1);
}

TEST_F(Mission, WavesAreExplainedOnceAndTheExplanationBlocksTheRows) {
    open_troops({{tank_1, 1}}, false);
    EXPECT_TRUE(exists<Info>());
    tap(*row(tank_1).btn_right);
    EXPECT_FALSE(plan().has_units());
    // The hint is not marked as seen here, so it can stay away only because showing it the first
    // time was saved.
    open_troops({}, false);
    EXPECT_FALSE(exists<Info>());
}

TEST_F(Mission, TheEstimateFollowsResearchAndHasNoValueWithoutADivisor) {
    set_data_file("bal_upgrades_player.txt", "1|0|tank|tank_1|100|10|3\n2|1|tank|tank_1|100|20|3\n");
    set_data_file("bal_upgrades_alien.txt", "1|0|tank|tank_1|100|10|2|60|4|1|40\n2|1|tank|tank_1|100|10|2|60|4|1|40\n");
    start_blank();
    EXPECT_DOUBLE_EQ(balancing_get_weight_factor(tank_1, 1, 1).value(), 0.25);
    EXPECT_DOUBLE_EQ(balancing_get_weight_factor(tank_1, 5, 1).value(), 0.5 * 0.375 / 2);
    // A divisor of 0 gives an empty result instead of a number, and so does a unit that is in
    // neither table.
    EXPECT_FALSE(balancing_get_weight_factor(tank_1, 1, 0));
    EXPECT_FALSE(balancing_get_weight_factor(ship_1, 1, 1));
    io_set(Section::research, tank_1, 1);
    // Research of one step moves tank_1 to its second row in the player's table, and the estimate
    // rises from 0.25 to 0.75.
    EXPECT_DOUBLE_EQ(balancing_get_weight_factor(tank_1, 1, 1).value(), 0.75);
}

TEST_F(Mission, UnitsUnlockAtTheirLevelAndOnlyStoredOnesSell) {
    start_blank();
    io_set(Section::user, "level", 3);
    EXPECT_TRUE(unit_enabled(tank_2));
    EXPECT_FALSE(unit_enabled(tank_3));
    io_set(Section::user, "coins", 0);
    io_set(Section::storage, tank_1, 2);
    const auto& progress = spy_on_progress();
    // Three are asked for but only two are stored, so two are sold at 50 each.
    unit_sell(tank_1, 3);
    EXPECT_EQ(io_int(Section::user, "coins"), 100);
    EXPECT_EQ(io_int(Section::storage, tank_1), 0);
    EXPECT_EQ(progress.achievements[AchievementType::earn_money], 100); // paid as every gain is
}

} // namespace
} // namespace garrison
