/*
 * Plays reward videos and credits the sort licences they earn. `show_video` silences the game and
 * `on_answer` undoes that before looking at the reward.
 */
#include "progression/ads/ad_handler.h"

#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_transition.h"
#include "foundation/tables/web_settings.h"
#include "foundation/text/conversions.h"

namespace garrison {
namespace {

constexpr std::string_view sort_reward_name = "sort floors";

std::string ad_setting(const std::string& key) {
    // Systems other than Android share the "_other" settings, as in "ad_app_id_other".
    return web_setting(key + (platform().device.os == OsKind::android ? "_android" : "_other"));
}

} // namespace

AdHandler::AdHandler() : ad_sort_zone_id(ad_setting("ad_sort_zone_id")) {
    persistent = true;
    platform().ads.set_up(ad_setting("ad_app_id"), ad_sort_zone_id);
}

void AdHandler::show_video() {
    // Holds off a second video until the first has been answered.
    if (globals().ad_active) return;
    globals().ad_active = true;
    platform().audio.pause_all();
    platform().ads.show_video(ad_sort_zone_id,
                              CallbackWith<const std::optional<VideoReward>&>{this, &AdHandler::on_answer});
}

void AdHandler::on_answer(const std::optional<VideoReward>& reward) {
    globals().ad_active = false;
    platform().audio.resume_all();
    // An empty answer or a reward of another name earns nothing, but sound and flag are already
    // restored.
    if (!reward || reward->currname != sort_reward_name) return;
    io_add(Section::general, "sort_licenses", round_to_int(reward->curramount));
    io_set(Section::general, "sort_ads", now());
    save();
    room_restart();
}

void set_up_ads() {
    const OsKind os = platform().device.os;
    // On desktop no handler is made, so the ad service is not set up here.
    if (os == OsKind::desktop) return;
    auto& handler = create<AdHandler>();
    if (os == OsKind::ios) handler.destroy();
}

} // namespace garrison
