#pragma once

#include "campaign/mission/saboteurs.h"
#include "engine/skeleton.h"
#include "foundation/buttons/checkbox.h"
#include "foundation/widgets/assembly.h"

namespace garrison {

/// Ticks a kind of saboteur for the mission, if the player has one.
class CbMissionSaboteur final : public Checkbox {
public:
    CbMissionSaboteur(Vec2 position, bool is_available);

private:
    bool press_rule(bool /*family_allows*/) const override { return is_available; }

    bool is_available;
};

/// One kind of saboteur in the popup that offers them.
class MissionSoldierItem final : public Assembly {
public:
    static constexpr Vec2 size{640, 183};

    MissionSoldierItem(Vec2 position, SaboteurKind type, int count);

    Rect art_box() const override { return Rect::centred(position(), size.x, size.y); }

    const SaboteurKind type;
    Ref<CbMissionSaboteur> checkbox;

private:
    void on_draw_end(Canvas& canvas) const override;

    int count;
    Skeleton figure;
};

} // namespace garrison
