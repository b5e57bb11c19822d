#pragma once

#include "art/fonts.h"
#include "art/rigs.h"
#include "art/title.h"
#include "art/ui.h"
#include "platform/stand_in_ads.h"

namespace garrison {

/// The stand-in rewarded video: workers parade before the title picture.
inline const ClipArt rewarded_clip{.font = &font::bunker_header,
                                   .backdrop = &sprite::welcome_back,
                                   .marcher = &rig::officer_production,
                                   .march = "walkNormal",
                                   .stage = &sprite::clip_stage,
                                   .stage_feet = 112,
                                   .bar = &sprite::ui_bar};

} // namespace garrison
