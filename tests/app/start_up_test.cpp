/*
 * Tests loading, the welcome screen, the counting of log-ins and what a pause by the system does
 * on different screens. The tests drive a simulated machine through frames, taps and a clock moved
 * by hand, then read the screen, the sound and the saved values. SystemPause does so with Android
 * as the system and calls system_pause where the phone would interrupt the game.
 */
#include "app/os_observer.h"
#include "foundation/saves/statistics.h"
#include "foundation/screens/room_transition.h"
#include "foundation/settings/settings_buttons.h"
#include "foundation/tables/tables.h"
#include "foundation/text/lang.h"
#include "support/game_test.h"
#include "support/spies.h"

namespace garrison {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr double hour = 3600;

using StartUp = GameTest;

TEST_F(StartUp, TheSignAppearsOnceAllIsLoadedAndLeadsToTheBunker) {
    launch();
    run_frames(8);
    EXPECT_EQ(current_screen(), Screen::welcome);
    // A tap during loading must have no effect; the same tap leads to the bunker once loaded is
    // set.
    tap(the<OsObserver>());
    EXPECT_FALSE(globals().loaded);
    EXPECT_EQ(current_screen(), Screen::welcome);

    run_until([] { return globals().loaded; });
    EXPECT_THAT(texts(), Contains(lang("ui_tap_to_start")));
    EXPECT_EQ(stats_get("times_started"), 1);

    // A press that is let go elsewhere is no tap.
    press(the<OsObserver>().position());
    release(screen_centre());
    EXPECT_EQ(current_screen(), Screen::welcome);

    tap(the<OsObserver>());
    EXPECT_EQ(current_screen(), Screen::bunker);
    EXPECT_FALSE(the<OsObserver>().visible);
}

TEST_F(StartUp, OnlyAStartOnTheNextCalendarDayCountsAsALogIn) {
    machine.clock.utc_offset = 10 * hour; // The first start is at 22:00.
    start_on_welcome();
    // The local times run 23:00 the same day, 01:00 the next, 21:00 still on that day, 23:00 a day
    // later and 01:00 two days after that. The last start skips a whole calendar day and so earns
    // nothing, though as many hours have passed as before the start that did.
    for (const auto& [hours_later, log_ins] : {std::pair{1, 0}, {2, 1}, {20, 0}, {26, 1}, {26, 0}}) {
        quit();
        skip(hours_later * hour);
        launch();
        const ProgressSpy& progress = spy_on_progress();
        run_until([] { return globals().loaded; });
        EXPECT_EQ(progress.achievements[AchievementType::log_in], log_ins) << hours_later << " hours later";
    }
}

TEST_F(StartUp, TheSpaceBarRaisesTheLevelOnlyAsADebugKeyAndOutsideBattle) {
    // Each of the first two rows lacks one condition, and the level stays 1; the third meets both
    // and reaches 2.
    for (const auto& [debugging, screen, level] :
         {std::tuple{false, Screen::map, 1}, {true, Screen::fight, 1}, {true, Screen::map, 2}}) {
        machine.device.debug_keys = debugging;
        start_blank(screen);
        press_key(Key::space);
        EXPECT_EQ(io_int(Section::user, "level"), level);
    }
}

TEST_F(StartUp, TheSettingsScreenShowsThePanelAndLeadsBackToTheMap) {
    start_in_bunker();
    room_transition(TransitionName::settings);
    run_seconds(0.5);
    tap(the<BtnCloseSettings>());
    run_seconds(0.5);
    tap(the<BtnClose>());
    EXPECT_EQ(current_screen(), Screen::map);
}

struct SystemPause : GameTest {
    SystemPause() { machine.device.os = OsKind::android; }
};

TEST_F(SystemPause, SavesAndWaitsInSilenceOnTheWelcomeScreen) {
    start_in_bunker();
    io_set(Section::user, "xp", 7);
    system_pause();
    // Checked before any further frame runs, so the pause itself must have saved.
    EXPECT_EQ(saved_file("user.dat").at("xp"), Value(7));

    run_frames(5);
    EXPECT_EQ(current_screen(), Screen::welcome);
    EXPECT_TRUE(machine.audio.paused());

    tap(the<OsObserver>());
    EXPECT_EQ(current_screen(), Screen::bunker);
    EXPECT_FALSE(machine.audio.paused());
    // Coming back from a pause is not counted as another start.
    EXPECT_EQ(stats_get("times_started"), 1);
}

TEST_F(SystemPause, PausesABattleOnce) {
    start_blank(Screen::fight);
    const BattleSpy& battle = spy_on_battle();
    system_pause();
    system_pause();
    EXPECT_EQ(current_screen(), Screen::fight);
    // There is one entry although system_pause was called twice.
    EXPECT_THAT(battle.pauses, ElementsAre(true));
}

TEST_F(SystemPause, TheShopStaysAndGetsItsSoundBack) {
    start_blank(Screen::shop);
    system_pause();
    EXPECT_TRUE(machine.audio.paused());
    // The shop needs no tap to go on: the next frames alone bring the sound back.
    run_frames();
    EXPECT_EQ(current_screen(), Screen::shop);
    EXPECT_FALSE(machine.audio.paused());
}

TEST_F(SystemPause, UnderAVideoTheScreenStaysAndIsSilentUntilItEnds) {
    start_blank();
    globals().ad_active = true;
    system_pause();
    run_frames();
    EXPECT_EQ(current_screen(), Screen::bunker);
    EXPECT_TRUE(machine.audio.paused());

    globals().ad_active = false;
    run_frames();
    EXPECT_FALSE(machine.audio.paused());
}

TEST_F(SystemPause, AtAnyMomentOfLoadingItNeitherSkipsStepsNorTouchesProgress) {
    preset(Section::user, "coins", 77);
    // Pauses after 1 to 13 frames of loading; each run must still end with its tables filled and
    // the coins kept.
    for (int frame = 1; frame < 14; ++frame) {
        launch();
        run_frames(frame);
        system_pause();
        run_until([] { return globals().loaded; });
        EXPECT_FALSE(tables().floors.empty());
        EXPECT_EQ(io_int(Section::user, "coins"), 77);
    }
}

} // namespace
} // namespace garrison
