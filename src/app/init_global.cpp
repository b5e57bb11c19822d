#include "app/init_global.h"

#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/buttons/buttons_handler.h"
#include "foundation/screens/room_manager.h"
#include "progression/ads/ad_handler.h"

#include <algorithm>

namespace garrison {
namespace {

std::string_view display_aspect_ratio() {
    const auto [shorter, longer] = std::minmax({screen_width(), screen_height});
    const auto is_near = [ratio = std::round(longer / shorter * 100)](int target) {
        return std::abs(ratio - target) <= 1;
    };
    if (is_near(133)) return "4:3";
    if (is_near(160)) return "16:10";
    return is_near(178) ? "16:9" : "";
}

void log_resolution() {
    _log("INIT ROOMS");
    _log("aspect_ratio = ", display_aspect_ratio());
    _log("room_width = ", screen_width());
    _log("room_height = ", screen_height);
}

} // namespace

InitGlobal::InitGlobal() {
    persistent = true;
    log_resolution();
    create<ButtonsHandler>();
    create<RoomManager>();
    set_up_ads();
    room_transition(TransitionName::next);
}

} // namespace garrison
