#pragma once

#include "engine/geometry.h"
#include "engine/ref.h"
#include "foundation/vocabulary/resources.h"

namespace garrison {

/// Offers the way to the shop's tab for that currency.
void show_popup_shop(Vec2 position, Currency currency, const Callback& on_abort = {});
/// Whether this device shows rewarded videos.
bool sort_video_available();
/// Shows the video that is rewarded with sort licences.
void show_sort_video();

/// The shop and the rewarded videos, as those who run short of something see them.
class ShopPort {
public:
    virtual ~ShopPort() = default;

    virtual void show_popup_shop(Vec2 /*position*/, Currency /*currency*/, const Callback& /*on_abort*/) {}
    virtual bool sort_video_available() const { return false; }
    virtual void show_sort_video() {}
};

} // namespace garrison
