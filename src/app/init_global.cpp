/*
 * Starts a run: the constructor logs the screen's measures, creates the managers, sets up the ads
 * and asks for the next screen.
 */
#include "app/init_global.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "floors/economy.h"
#include "foundation/buttons/buttons_handler.h"
#include "foundation/globals.h"
#include "foundation/modals/save_notice.h"
#include "foundation/screens/room_manager.h"
#include "foundation/util/debug.h"
#include "progression/ads/ad_handler.h"

#include <algorithm>

namespace garrison {
namespace {

std::string_view display_aspect_ratio() {
    // Sorting the sides first makes portrait and landscape give the same answer. Sides of 750 and
    // 1334 give 177.9, rounded to 178, so "16:9"; a ratio more than 1 away from all three targets
    // gives an empty string.
    const auto [shorter, longer] = std::minmax({screen_width(), screen_height});
    const auto is_near = [ratio = std::round(longer / shorter * 100)](int target) {
        return std::abs(ratio - target) <= 1;
    };
    if (is_near(133)) return "4:3";
    if (is_near(160)) return "16:10";
    return is_near(178) ? "16:9" : "";
}

/// The screens take their size from `Device::logical_width`, so this only has to report it.
void Init_Resolution() {
    _log("");
    _log(log_ruler);
    _log("INIT ROOMS");
    _log("aspect_ratio = ", display_aspect_ratio());
    _log("room_width = ", screen_width());
    _log("room_height = ", screen_height);
    _log(log_ruler);
}

} // namespace

InitGlobal::InitGlobal() {
    persistent = true;
    dbg("BUNKER TEST VERISON: 1");
    Init_Resolution();
    create<ButtonsHandler>();
    create<RoomManager>();
    create<SaveWatcher>();
    set_up_ads();
    room_transition(TransitionName::next);
}

void InitGlobal::on_key(Key key) {
    if (key != Key::space || !debug_keys() || !globals().loaded || current_screen() == Screen::fight) return;
    // Grants just the experience still missing for the next level, and nothing at the top level.
    if (player_level() < max_player_level) xp(xp_required(player_level() + 1) - player_xp());
}

} // namespace garrison
