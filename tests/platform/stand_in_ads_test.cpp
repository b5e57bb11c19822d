#include "engine/input.h"
#include "platform/stand_in_ads.h"

#include <gmock/gmock.h>

namespace garrison {
namespace {

using testing::ElementsAre;

struct Viewer {
    explicit Viewer(OsKind os) : ads(Device{.os = os}) {
        ads.set_up("app", "zone");
        // The callback captures this, so a copied or moved Viewer would go on answering into the
        // old one.
        ads.show_video("zone",
                       [this](const auto& reward) { answers.push_back(reward ? reward->currname : "nothing"); });
    }

    void watch(int count) {
        for (int frame = 0; frame < count; ++frame) {
            input.begin_frame();
            ads.step(input);
        }
    }

    StandInAds ads;
    Input input;
    std::vector<std::string> answers;
};

TEST(StandInAds, AClipWatchedToItsEndIsRewardedOnce) {
    Viewer viewer(OsKind::android);
    viewer.watch(StandInAds::clip_frames - 1);
    EXPECT_TRUE(viewer.ads.showing());
    // The clip has one frame left but is stepped for another whole length, so a second reward
    // would show up as a second answer.
    viewer.watch(StandInAds::clip_frames);
    EXPECT_THAT(viewer.answers, ElementsAre("sort floors"));
}

TEST(StandInAds, CancelledAndFailedVideosAreAnsweredWithoutAReward) {
    Viewer tapping(OsKind::android);
    // Press and release are only handed to the input here. Nothing is answered until watch steps
    // the ads, as the check for empty answers below confirms.
    tapping.input.press_pointer(tapping.ads.close_button().centre());
    tapping.input.release_pointer(tapping.ads.close_button().centre());
    Viewer going_back(OsKind::android);
    going_back.input.press_key(Key::back);
    Viewer on_desktop(OsKind::desktop);

    for (Viewer* viewer : {&tapping, &going_back, &on_desktop}) {
        EXPECT_TRUE(viewer->answers.empty());
        viewer->watch(2);
        EXPECT_FALSE(viewer->ads.showing());
        EXPECT_THAT(viewer->answers, ElementsAre("nothing"));
    }
}

} // namespace
} // namespace garrison
