#pragma once

#include "engine/actor.h"
#include "engine/platform.h"

namespace garrison {

/// Holds the rewarded-video network for the whole run and turns its rewards into sort licences.
class AdHandler final : public Actor {
public:
    AdHandler();

    void show_video();

private:
    void on_answer(const std::optional<VideoReward>& reward);

    std::string ad_sort_zone_id;
};

/// Sets the network up on a phone. Only Android goes on to offer videos.
void set_up_ads();

} // namespace garrison
