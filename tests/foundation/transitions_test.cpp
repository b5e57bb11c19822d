/*
 * Drives the screen changes by transition name and by the back key, and checks the screen reached
 * and the history that back returns along. room_transition() only asks: the change shows after
 * run_frames(), and of two requests in one frame the last one counts.
 */
#include "foundation/modals/popup.h"
#include "foundation/screens/room_manager.h"
#include "support/game_test.h"
#include "support/spies.h"

namespace garrison {
namespace {

using testing::ElementsAre;
using Transitions = GameTest;

TEST_F(Transitions, EachLeadsOnAndKeepsTheWayBack) {
    using enum Screen;
    struct Step {
        const char* name;
        Screen screen;
        std::vector<Screen> history;
    };
    // The steps form one journey: each starts from the screen and history the step before it left,
    // so a step put in between changes what the later ones expect. Asking for the current screen
    // adds nothing to the history, an unknown name does nothing, and entering the fight empties
    // the history.
    const std::vector<Step> journey{
        {"next", bunker, {welcome}},
        {"next", bunker, {welcome}},
        {"map", map, {welcome, bunker}},
        {"Quest", quests, {welcome, bunker, map}},
        {"shop", shop, {welcome, bunker, map, quests}},
        {"shop", shop, {welcome, bunker, map, quests}},
        {"pause", shop, {welcome, bunker, map, quests}},
        {"BACK", quests, {welcome, bunker, map}},
        {"back", map, {welcome, bunker}},
        {"nowhere", map, {welcome, bunker}},
        {"next", troops, {welcome, bunker, map}},
        {"next", fight, {}},
        {"shop", shop, {fight}},
        {"back", fight, {}},
        {"win", result, {}},
        {"back", result, {}},
        {"next", map, {bunker, bunker}},
        {"back", bunker, {bunker}},
        {"sort", sort, {bunker}},
        {"welcome", welcome, {welcome}},
    };
    start_blank(welcome);
    for (const Step& step : journey) {
        room_transition(step.name);
        run_frames();
        ASSERT_EQ(current_screen(), step.screen) << "step " << &step - journey.data();
        ASSERT_EQ(the<RoomManager>().history(), step.history) << "step " << &step - journey.data();
    }
}

TEST_F(Transitions, OfTwoInOneFrameOnlyTheLastLeavesATrace) {
    start_blank();
    room_transition(TransitionName::quests);
    room_transition(TransitionName::shop);
    run_frames();
    EXPECT_EQ(current_screen(), Screen::shop);
    EXPECT_THAT(the<RoomManager>().history(), ElementsAre(Screen::bunker));
}

TEST_F(Transitions, BackIsRefusedInTheTutorialAndUnderAPanelAndNeverLeadsNowhere) {
    start_blank(Screen::quests);
    globals().tutorial = true;
    press_key(Key::back);
    // The tutorial is over before the panel opens, so each obstacle is tried alone. The press
    // after both are gone shows that back does work here.
    globals().tutorial = false;
    {
        const ModalHold panel;
        press_key(Key::back);
    }
    EXPECT_EQ(current_screen(), Screen::quests);
    press_key(Key::back);
    EXPECT_EQ(current_screen(), Screen::bunker);
}

TEST_F(Transitions, BackPausesAndResumesABattle) {
    start_blank(Screen::fight);
    const BattleSpy& battle = spy_on_battle();
    for (const bool running : {true, false}) {
        // A press during play asks for a pause, the next one, with the game at rest, for its end:
        // true, then false.
        globals().game_running = running;
        press_key(Key::back);
    }
    EXPECT_THAT(battle.pauses, ElementsAre(true, false));
}

TEST_F(Transitions, BackOnTheFloorsEndsTheGameAfterAsking) {
    start_blank();
    press_key(Key::back);
    EXPECT_FALSE(popup_open()) << "while the bunker is still being set up";

    // Until this flag is set, back does not even ask. After that, the game ends only once OK has
    // been tapped.
    globals().initialized_bunker = true;
    press_key(Key::back);
    run_seconds(1);
    EXPECT_FALSE(game().ended());
    tap(*the<Popup>().btn_ok);
    run_until([] { return game().ended(); });
}

} // namespace
} // namespace garrison
