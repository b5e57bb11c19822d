/*
 * Drives the panels that lie over a screen, from opening and sliding in to the tapped answer and
 * the slide out. The tests tap real buttons, let frames run and then check which callbacks ran,
 * whether a popup still counts as open and what was drawn. Timing matters throughout: a panel has
 * to come to rest before it is tapped, and its callback runs only after it has left.
 */
#include "blank_screen_test.h"
#include "foundation/layout.h"
#include "foundation/modals/info.h"
#include "foundation/modals/popup.h"
#include "foundation/settings/btn_link.h"
#include "foundation/settings/settings.h"
#include "foundation/settings/settings_buttons.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// The frames that a panel needs to slide in or out; tests wait this long before they tap or look
// for a result.
constexpr int slide = frames(0.35);

struct Caller : Actor {};

class Modals : public BlankScreenTest {
protected:
    // The callback belongs to the caller and appends its word to heard, which so records both
    // which answers ran and in what order.
    Callback note(const std::string& word) {
        return {caller, [this, word] { heard.push_back(word); }};
    }
    // Returns the popup only after its slide in, so that its buttons can be tapped at once.
    Ref<Popup> ask() {
        Ref<Popup> popup = show_popup(modal_y(), "?", note("ok"), note("abort"));
        run_frames(slide);
        return popup;
    }

    /// How much the veil over the whole display darkens it now, from 0 to 255; none without a veil.
    std::optional<int> veil() {
        // Looks for pure black corners at the origin of the display and keeps the highest alpha
        // among them. A black corner with alpha 0 gives 0, which differs from finding no veil.
        std::optional<int> darkest;
        for (const Vertex& corner : player.draw().vertices) {
            const bool black = corner.red == 0 && corner.green == 0 && corner.blue == 0;
            if (black && corner.x == 0 && corner.y == 0) darkest = std::max<int>(darkest.value_or(0), corner.alpha);
        }
        return darkest;
    }

    Ref<Caller> caller = create<Caller>();
    std::vector<std::string> heard;
};

TEST_F(Modals, APopupRunsOnlyTheTappedAnswerOnceItHasGone) {
    const Ref<Popup> popup = ask();
    // While a popup is open, a hint is refused instead of queued.
    EXPECT_FALSE(show_hint(modal_y(), "dropped"));
    tap(popup->btn_ok->position());
    // The first answer has already been taken, so this second tap must change nothing.
    tap(popup->btn_abort->position());
    // Stops just short of the end of the slide out: nothing is heard and the popup still counts as
    // open. One frame later both have changed.
    run_frames(slide - 3);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(popup_open());
    run_frames();
    EXPECT_THAT(heard, ElementsAre("ok"));
    EXPECT_FALSE(popup_open() || exists<BtnPopConfirmation>());

    tap(ask()->btn_abort->position());
    run_frames(slide);
    EXPECT_THAT(heard, ElementsAre("ok", "abort"));
}

TEST_F(Modals, ACallbackMayOpenTheNextPanel) {
    // Only the first %c is replaced by the name of the coins; the second stays in the text.
    const Ref<Hint> hint = show_hint(modal_y(), "%c and %c", {caller, [] { show_popup(modal_y(), "next"); }});
    EXPECT_EQ(hint->content, lang("ui_coins") + " and %c");
    run_frames(slide);
    tap(hint->btn_ok->position());
    // Long enough for the hint to leave, run its callback and let the new popup slide in. The end
    // of the hint must not release the hold of the popup that its own callback opened.
    run_frames(2 * slide);
    EXPECT_TRUE(exists<Popup>());
    EXPECT_TRUE(popup_open());
}

TEST_F(Modals, TheTutorialsOwnQuestionTakesOnlyAnOk) {
    const Ref<Popup> popup = ask();
    globals().tutorial = globals().tutorial_step_enabled = true;
    globals().tutorial_step = TutorialStep::confirm_hurry;
    // During this tutorial step the abort button is dead, and the popup stays at rest until ok is
    // tapped.
    tap(popup->btn_abort->position());
    EXPECT_TRUE(popup->at_rest());
    tap(popup->btn_ok->position());
    EXPECT_TRUE(popup->is_closing());
}

TEST_F(Modals, PanelsThatEndWithTheirScreenLeaveNothingBehind) {
    // Keeps the caller alive across the change of screen, so that its absence cannot be the reason
    // why no answer is heard.
    caller->persistent = true;
    tap(ask()->btn_ok->position());
    show_info("text");
    // Cuts the slide out short after ok was tapped, so the answer is dropped with its popup.
    go_to(Screen::bunker);
    run_frames(slide);
    EXPECT_FALSE(popup_open());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Modals, TheInfoWaitsForATapOnItsFullBubbleAndLeavesOtherPanelsOpen) {
    const Ref<Popup> popup = ask();
    const Ref<Info> info = show_info("text");
    // Comes before the bubble is full and must not dismiss the info; the same tap three seconds
    // later does.
    tap(Vec2{10, 10});
    run_seconds(3);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->phase(), Speaker::Phase::speaking);
    tap(Vec2{10, 10});
    run_seconds(1);
    EXPECT_FALSE(info);
    EXPECT_TRUE(popup_open());
    // Destroying the popup without closing it must give up its hold as well.
    popup->destroy();
    EXPECT_FALSE(popup_open());
}

TEST_F(Modals, TheCommanderAndHisBubbleStandWithinThePlayColumnOnEitherSide) {
    const Rect column{column_left(), 0, column_width, screen_height};
    const auto within = [&column](Rect box) { return box.left >= column.left && box.right() <= column.right(); };
    for (const Side side : {Side::left, Side::right}) {
        const Ref<Info> info = show_info(side, modal_y(), "text");
        EXPECT_FALSE(info->box().overlaps(column)) << "he walks in from outside";
        run_seconds(3);
        ASSERT_EQ(info->phase(), Speaker::Phase::speaking);
        EXPECT_TRUE(within(info->box())) << info->box().left << " to " << info->box().right();
        EXPECT_TRUE(within(info->bubble_box())) << info->bubble_box().left << " to " << info->bubble_box().right();
        EXPECT_EQ(info->box().width, 2 * info->art_box().width) << "drawn at twice its size";
        info->destroy();
    }
}

TEST_F(Modals, TheSettingsSwitchAndSaveTheMusicAndClose) {
    const Ref<Settings> settings = create<Settings>();
    run_frames(24);
    // Starts with off because the music is on by default. One frame after each tap, the sound and
    // the saved file must agree.
    for (const bool on : {false, true, false}) {
        tap(first<BtnSettingBig>()->position());
        run_frames();
        EXPECT_EQ(machine.audio.is_playing("music_bunker"), on);
        EXPECT_EQ(saved_file("user.dat").at("music"), Value(on));
    }
    tap(first<BtnCloseSettings>()->position());
    run_frames(24);
    EXPECT_FALSE(settings || popup_open() || exists<Button>());
}

TEST_F(Modals, TheSettingsDarkenTheScreenEvenlyWhileTheySlide) {
    const Ref<Settings> settings = create<Settings>();
    std::vector<int> veils;
    for (int frame = 0; frame < 24; ++frame) {
        run_frames();
        // A frame without a veil counts as 0 and so fails the range below. That range surrounds
        // 76.5, which is 0.3 of 255.
        veils.push_back(veil().value_or(0));
    }
    settings->close();
    // Samples before it runs the frame, so no value is taken once the settings are gone.
    while (settings) {
        veils.push_back(veil().value_or(0));
        run_frames();
    }
    EXPECT_THAT(veils, testing::Each(testing::AllOf(testing::Ge(76), testing::Le(77))));
    EXPECT_EQ(veil(), std::nullopt);
}

TEST_F(Modals, EachLinkOpensItsOwnLegalPage) {
    create_legal_links();
    for (const BtnLink& link : all<BtnLink>()) tap(link.position());
    create<Settings>();
    run_frames(24);
    for (const BtnSetting& link : all<BtnSetting>()) tap(link.position());
    const auto page = [](const std::string& path) { return MatchesRegex("https://en\\..*/" + path); };
    // The first three pages come from the legal links and the last three from the settings, which
    // list the same pages in another order.
    EXPECT_THAT(machine.web.opened_links, ElementsAre(page("imprint"), page("terms"), page("mprivacy"), page("terms"),
                                                      page("imprint"), page("mprivacy")));
}

} // namespace
} // namespace garrison
