#pragma once

#include "foundation/buttons/btn_plate.h"

namespace garrison {

/// The large button under the mission preparation.
class BtnMission final : public BtnPlate {
public:
    enum class Function { start, back };

    BtnMission(Vec2 position, Function function, Callback action);

    const Function function;

private:
    bool press_rule(bool family_allows) const override;
};

} // namespace garrison
