/*
 * Plays the bunker screen as a player would and reads the results from the view position, the
 * globals, the current screen and the saved files. The fixture writes the save before the game
 * enters the bunker, and lobby and storage always come first in it, so the first floor kind passed
 * to save_bunker becomes floor 2. start_with_floors counts those two as well. Set-up is spread
 * over several frames, which is why tests that re-enter the bunker wait for initialized_bunker
 * before they look at the floors.
 */
#include "bunker/bunker_test.h"
#include "bunker/dialog_parts/btn_next_level.h"
#include "bunker/dialog_parts/floor_headers.h"
#include "bunker/hud/status_bar.h"
#include "bunker/scene/bunker_command.h"
#include "bunker/set_up_steps.h"
#include "foundation/layout.h"
#include "officers/bunker_officer.h"
#include "officers/lift.h"
#include "support/spies.h"

namespace garrison {
namespace {

using BunkerScreenTest = BunkerTest;

TEST_F(BunkerScreenTest, StartsWithThreeFloorsAndCountsThem) {
    start_in_bunker();
    // Installed after the first start, so the 3 counted below comes from entering the bunker a
    // second time.
    auto& progress = spy_on_progress();
    go_to(Screen::bunker);
    run_until([] { return globals().initialized_bunker; });

    ASSERT_EQ(level_count(), 3);
    EXPECT_EQ(level_find(2)->building_identifier, living_floor_1);
    EXPECT_EQ(progress.achievements[AchievementType::build_floors], 3);
    EXPECT_EQ(saved_file("buildings.dat").size(), 3);
}

TEST_F(BunkerScreenTest, LosesNothingWhereverTheSetUpIsCutShort) {
    save_bunker({living_floor_1, tank_floor, food_floor}, {officer_at(2, 3)});
    // The frames run before the cut range from 1 to two more than the number of set-up steps, so
    // the cut falls at the start, in between and after the end. The save is written once before
    // the loop, so each round loads what the round before left, and a loss would carry on.
    for (int steps = 0; steps <= std::ssize(set_up_steps()) + 1; ++steps) {
        SCOPED_TRACE(steps);
        start_on_welcome();
        game().go_to(Screen::bunker);
        run_frames(1 + steps);
        save();
        // Even rounds quit and odd rounds are paused by the system, so both ways of being
        // interrupted occur at early and late points of the set-up.
        steps % 2 == 0 ? quit() : system_pause();
        // Lobby and storage plus the three floors saved above make 5.
        EXPECT_EQ(saved_file("buildings.dat").size(), 5);
        EXPECT_EQ(saved_file("officers.dat").size(), 1);
    }
}

TEST_F(BunkerScreenTest, TicksTheFloorsAndLeavesForADueLevelUp) {
    start_with_floors(3);
    level_find(2)->slot(1).start("tank_1", 5);
    run_seconds(6.1);
    EXPECT_EQ(level_find(2)->slot(1).state, SlotState::ready);

    io_set(Section::general, "show_level_up", 1);
    // The tutorial holds the due level-up back without using it up: the stored flag survives these
    // frames, and is cleared once the screen does change.
    globals().tutorial = true;
    run_frames(2);
    EXPECT_EQ(current_screen(), Screen::bunker);
    globals().tutorial = false;
    run_frames();
    EXPECT_EQ(current_screen(), Screen::level_up);
    EXPECT_FALSE(io_flag(Section::general, "show_level_up"));
}

TEST_F(BunkerScreenTest, AFlickGlidesToTheEndWithTheHudInStep) {
    start_with_floors(9);
    player.drag({480, 1200}, {480, 400}, 5);
    const double released_at = view_top();
    for (int frame = 0; frame < 120; ++frame) {
        run_frames();
        // Checked in every frame of the glide, because a bar placed before the view moves would
        // trail behind by a frame and still look right once everything is at rest.
        ASSERT_NEAR(the<BunkerStatusBar>().y, view_top(), 1e-6);
    }
    EXPECT_GT(view_top(), released_at);
    EXPECT_EQ(view_top(), globals().bunker_level_max_y - screen_height);
    EXPECT_FALSE(level_find(2)->visible);
    EXPECT_TRUE(level_find(8)->visible);
}

TEST_F(BunkerScreenTest, ASlowDragIsNoTapOnWhatItBeganOn) {
    start_with_floors(9);
    for (const double start : {300.0, 900.0}) {
        player.drag({480, start}, {480, start - 60}, 60);
        EXPECT_EQ(current_screen(), Screen::bunker);
        EXPECT_EQ(globals().current_view, BunkerView::floors);
    }
    // Two drags of 60 give 120 at most if nothing glides on, so the bound leaves room for a little
    // travel that does not scroll.
    EXPECT_GT(view_top(), 100);
}

TEST_F(BunkerScreenTest, StandsStillUnderAPopupAndInTheTutorial) {
    start_with_floors(9);
    globals().tutorial = true;
    player.drag({480, 1200}, {480, 400});
    // The tutorial ends before the popup opens, so that the second drag is held back by the popup
    // alone. One check at the end covers both drags.
    globals().tutorial = false;
    show_hint(modal_y(), "Wait");
    player.drag({480, 1200}, {480, 400});
    EXPECT_EQ(view_top(), 0);
}

TEST_F(BunkerScreenTest, KeepsItsScrollPositionBehindDialogsAndOtherScreens) {
    start_with_floors(9);
    game().ports->dialogs = std::make_unique<DialogPort>();
    show_level(5);
    const double top = view_top();
    EXPECT_EQ(view_centre().y, level_find(5)->centre().y);

    tap(*level_find(5));
    EXPECT_EQ(globals().current_view, BunkerView::production);
    // A dialog is shown with the view at 0 and the floors hidden, so the scroll position has to be
    // kept elsewhere until the back key returns to it.
    EXPECT_EQ(view_top(), 0);
    EXPECT_FALSE(level_find(0)->visible || level_find(5)->visible || the<BunkerCommand>().visible);
    press_key(Key::back);
    EXPECT_EQ(view_top(), top);

    tap(*level_find(5));
    // Leaves from inside the dialog, where the view stands at 0. The position restored later must
    // be the one from before the dialog, not this 0.
    go_to(Screen::sort);
    EXPECT_NEAR(the<BunkerStatusBar>().y, 0, 1e-6);
    go_to(Screen::bunker);
    run_until([] { return globals().initialized_bunker; });
    EXPECT_EQ(view_top(), top);
    EXPECT_TRUE(level_find(5)->visible);
}

TEST_F(BunkerScreenTest, TheArrowsOfADialogStepThroughTheFloorsOfItsKind) {
    save_bunker({tank_floor, living_floor_1, ship_floor});
    start_in_bunker();
    game().ports->dialogs = std::make_unique<DialogPort>();
    level_find(2)->open_dialog();
    create<BunkerUiLivingHeader>("Title", Callback{});
    tap(the<BtnNextLevel>());
    // The floors are tank 2, living 3 and ship 4. Stepping on from 2 passes over the living floor,
    // which is of another kind, and ends at 4.
    EXPECT_EQ(caller()->my_floor_number, 4);
    EXPECT_EQ(globals().current_view, BunkerView::production);
}

TEST_F(BunkerScreenTest, TheCommandCentreOpensTheMapButInTheTutorialOnlyAtItsStep) {
    start_in_bunker();
    game().ports->tutorial = std::make_unique<TutorialPort>();
    globals().tutorial = globals().tutorial_step_enabled = true;
    globals().tutorial_step = TutorialStep::harvest;
    tap(the<BunkerCommand>());
    EXPECT_EQ(current_screen(), Screen::bunker);
    globals().tutorial_step = TutorialStep::open_map;
    tap(the<BunkerCommand>());
    EXPECT_EQ(current_screen(), Screen::map);
}

TEST_F(BunkerScreenTest, TheCommandCentreDismissesAHomelessRider) {
    // The officer has no home and stands in the lobby.
    save_bunker({living_floor_1}, {officer_at(no_floor, lobby_floor)});
    start_in_bunker();
    tap(the<BunkerOfficer>());
    tap(the<BunkerCommand>());
    // Until he is in the lift, a tap on the command centre neither opens the map nor asks
    // anything.
    EXPECT_EQ(current_screen(), Screen::bunker);
    EXPECT_FALSE(popup_open()) << "not in the lift yet";

    run_until([] { return lift_rider() != nullptr; });
    tap(the<BunkerCommand>());
    answer(Answer::ok);
    // The cabin door opens first and the officer disappears afterwards, hence two waits in this
    // order.
    EXPECT_TRUE(run_until([] { return the<BunkerCommandCabin>().door_open(); }));
    EXPECT_TRUE(run_until([] { return !exists<BunkerOfficer>(); }));
}

} // namespace
} // namespace garrison
