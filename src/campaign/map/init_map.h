#pragma once

#include "campaign/map/map.h"
#include "foundation/widgets/init.h"

namespace garrison {

/// The campaign map screen: the region being played, and the way to the settings, quests and achievements.
class InitMap final : public Init {
public:
    InitMap();

private:
    void on_draw(Canvas& canvas) const override;
    void create_buttons();

    Ref<Map> map;
};

} // namespace garrison
