/*
 * Tests three things that interrupt play: the video that earns a sorting licence, the house advert
 * and the request for a rating. The test machine supplies the device, the web's answers and their
 * delay in frames, and it records requests, opened links and log lines, which the tests compare
 * with what is on the screen. HouseAd's open empties those records after the start and before it
 * enters the advert, so each case sees only its own.
 */
#include "foundation/layout.h"
#include "foundation/ports/progress_port.h"
#include "foundation/ports/shop_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/tables/web_settings.h"
#include "progression/ads/house_ad_picture.h"
#include "progression/ads/rating.h"
#include "support/game_test.h"

namespace garrison {
namespace {

using State = HouseAdPicture::State;
using testing::ElementsAre;

using Video = GameTest;

TEST_F(Video, OnlyAndroidOffersIt) {
    for (const OsKind os : {OsKind::desktop, OsKind::ios, OsKind::android}) {
        machine.device.os = os;
        start_blank();
        EXPECT_EQ(sort_video_available(), os == OsKind::android);
    }
}

TEST_F(Video, WatchingEarnsALicenceAndCancellingOnlyLetsTheGameGoOn) {
    machine.device.os = OsKind::android;
    preset(Section::general, "sort_licenses", 2);
    start_blank(Screen::sort);
    show_sort_video();
    run_seconds(1);
    EXPECT_TRUE(machine.audio.paused());
    // Closing the clip early must undo the pause of game and sound, yet leave the two licences as
    // they were.
    tap(machine.ads.close_button().centre());
    run_frames(2);
    EXPECT_FALSE(globals().ad_active);
    EXPECT_FALSE(machine.audio.paused());
    EXPECT_EQ(io_int(Section::general, "sort_licenses"), 2);

    show_sort_video();
    // Nothing is tapped this time, so the clip runs to its end.
    run_until([] { return !globals().ad_active; });
    // Read from the saved file and not from memory: the licence has to be stored by the time the
    // video is over.
    EXPECT_EQ(saved_file("general.dat")["sort_licenses"], Value(3));
    EXPECT_EQ(io_time(Section::general, "sort_ads"), now());
}

class HouseAd : public GameTest {
protected:
    void SetUp() override {
        set_data_file("settings.txt",
                      "house_ad_endpoint=http://ads.test\nhouse_ad_game=7\nmaker_site=http://maker.test");
        // The picture at the file address does exist for the test's web, so a case that refuses it
        // does so because of its address and not because it cannot be found.
        machine.web.pictures = {{"http://ads.test/a.png", {90, 160}}, {"file:///etc/a.png", {90, 160}}};
    }
    void open() {
        start_in_bunker();
        machine.web.requests.clear();
        machine.web.opened_links.clear();
        machine.log.lines.clear();
        room_transition(TransitionName::ads);
        run_frames();
    }
};

TEST_F(HouseAd, ShowsAndLinksOnlyWhatAGoodAnswerDeliversInTime) {
    struct Case {
        std::string answer;
        int latency_frames;
        State shown;
        std::string link;
        std::string told; ///< The one line of the log that says what shows, and why.
    };
    const std::string good = R"({"error":false,"link_img":"http://ads.test/a.png","link_url":"https://shop.test"})";
    const std::string own_page = "http://maker.test/en/apps";
    const std::string late = "house ad: showing the poster, as no advert came within a second";
    const std::string none = "house ad: showing the poster, as the service offers no advert";
    // The first three cases differ only in delay. At 40 frames the answer still comes in time to
    // give the link, but not the picture; at 70 the link is late too, and a tap opens the maker's
    // own page. The case with "error":true has a usable picture address, which must be ignored.
    const std::vector<Case> cases{
        {good, 1, State::downloaded, "https://shop.test", "house ad: showing the advert, 90 x 160 pixels"},
        {good, 40, State::fallback, "https://shop.test", late},
        {good, 70, State::fallback, own_page, late},
        {R"({"error":true,"link_img":"http://ads.test/a.png"})", 1, State::fallback, own_page, none},
        {"<html>", 1, State::fallback, own_page, none},
        {R"({"link_img":"http://ads.test/refused-as-oversized.png"})", 1, State::fallback, own_page,
         late + "; the picture did not load: not found"},
        {R"({"link_img":"file:///etc/a.png","link_url":"file:///bin/sh"})", 1, State::fallback, own_page, none}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.answer + " after " + std::to_string(test.latency_frames));
        machine.web.pages["http://ads.test/ads"] = test.answer;
        machine.web.latency_frames = test.latency_frames;
        open();
        EXPECT_EQ(the<HouseAdPicture>().state(), State::waiting);
        // Well past the second that an advert is given, so that late answers have arrived too and
        // must not change what shows.
        run_seconds(2.5);
        tap(screen_centre());
        EXPECT_EQ(the<HouseAdPicture>().state(), test.shown);
        EXPECT_THAT(machine.web.opened_links, ElementsAre(test.link));
        // Neither a picture nor a page may be asked for at a file address.
        EXPECT_THAT(machine.web.requests, testing::Each(testing::StartsWith("http://")));
        // Exactly one line may say what shows, even where an answer comes in after the poster has
        // been chosen.
        EXPECT_THAT(machine.log.lines, testing::Contains(testing::StartsWith("house ad: showing")).Times(1));
        EXPECT_TRUE(machine.log.mentions(test.told));
    }
}

TEST_F(HouseAd, AsksForTheDevicesAdvertAndOutlivesALateAnswer) {
    machine.device = {.os = OsKind::ios, .language = "de", .display_width = 1000, .display_height = 750};
    machine.web.pages["http://ads.test/ads"] = R"({"link_img":"http://ads.test/a.png"})";
    machine.web.latency_frames = 20;
    open();
    // The room takes the display's shape, 4 to 3, at a size of its own.
    EXPECT_EQ(the<HouseAdControl>().room.size, (Vec2{800, 600}));
    // The screen is left before the answer, 20 frames away, has come. It then arrives with the
    // advert gone, and the single request below shows that it no longer sets off the loading of
    // the picture.
    press_key(Key::back);
    run_seconds(1);
    EXPECT_THAT(machine.web.requests,
                ElementsAre("http://ads.test/ads?os=ios&lang=de&orientation=landscape&pure_game=7"));
}

TEST_F(HouseAd, AsShippedItAsksNobodyAndCanBeLeftAfterThreeSeconds) {
    // Drops the settings that SetUp put in place, so that the game's own data applies.
    machine.data.replaced.clear();
    open();
    EXPECT_EQ(the<HouseAdPicture>().state(), State::fallback);
    // The first tap comes at 2.8 s and must do nothing; the second comes after 3.1 s and leaves.
    run_seconds(2.8);
    tap(the<HouseAdExit>());
    EXPECT_EQ(current_screen(), Screen::house_ad);
    run_seconds(0.3);
    tap(the<HouseAdExit>());
    EXPECT_EQ(current_screen(), Screen::map);
    EXPECT_TRUE(machine.web.requests.empty());
    EXPECT_TRUE(machine.web.opened_links.empty());
}

TEST_F(HouseAd, ItsExitAndBadgeStandInTheCornersOfTheAdvert) {
    // The desktop's screen is wider than the advert, which fills the play column; a landscape phone's is not.
    for (const Device& device :
         {Device{}, Device{.os = OsKind::android, .display_width = 1280, .display_height = 720}}) {
        machine.device = device;
        open();
        const Rect advert = house_ad_area(the<HouseAdControl>().room.orientation);
        if (device.os == OsKind::desktop) {
            EXPECT_EQ(advert, (Rect{column_left(), 0, column_width, screen_height}));
        }
        for (const Rect control : {the<HouseAdExit>().box(), the<HouseAdGui>().box()}) {
            // The small allowance at the bottom is for rounding.
            EXPECT_TRUE(control.left >= advert.left && control.right() <= advert.right() && control.top >= advert.top &&
                        control.bottom() <= advert.bottom() + 0.01)
                << control.left << ", " << control.top << " in " << advert.left << " to " << advert.right();
        }
        EXPECT_NEAR(the<HouseAdExit>().box().right(), advert.right() - padding, 1);
        EXPECT_NEAR(the<HouseAdGui>().box().left, advert.left, 1);
    }
}

using RatingPrompt = GameTest;

TEST_F(RatingPrompt, OnlyAWholeTapOnYesRatesAndThenItNeverReturns) {
    using enum Rating::Choice;
    machine.device.os = OsKind::android;
    start_blank();
    // Covers each pairing of the button pressed and the button released. The pair of yes and yes
    // comes last, because the prompt does not return after it, and the check at the top of each
    // round shows that no earlier pair opened the link.
    for (const auto& [down, up] : {std::pair{no, no}, {no, yes}, {yes, no}, {yes, yes}}) {
        EXPECT_TRUE(machine.web.opened_links.empty());
        show_rating();
        run_seconds(2);
        ASSERT_TRUE(popup_open());
        press(the<Rating>().button_box(down).centre());
        release(the<Rating>().button_box(up).centre());
        run_until([] { return !popup_open(); });
    }
    EXPECT_THAT(machine.web.opened_links, ElementsAre(web_setting("review_url_android")));
    show_rating();
    EXPECT_FALSE(popup_open());
}

TEST_F(RatingPrompt, WalksInFromBeyondTheDisplaysEdgeIntoThePlayColumn) {
    start_blank();
    // Only on a display wider than the column do the display's edge and the column's edge differ,
    // and the two checks of x below rely on that.
    ASSERT_GT(screen_width(), column_width) << "the desktop's display is wider than the column";
    show_rating();
    const Rating& prompt = the<Rating>();
    EXPECT_LT(prompt.x, 0);
    run_until([&] { return prompt.phase() == Speaker::Phase::speaking; });
    EXPECT_GT(prompt.x, column_left());
}

} // namespace

} // namespace garrison
