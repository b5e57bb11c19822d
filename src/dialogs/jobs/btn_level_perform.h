#pragma once

#include "foundation/buttons/btn_plate.h"

namespace garrison {

class JobRow;

/// Starts its row's job, offers to finish it now or collects it, as the slot's state has it. It is grey while
/// nobody is seated who could start.
class BtnLevelPerform final : public BtnPlate {
public:
    BtnLevelPerform(Vec2 position, JobRow& row);

    const Ref<JobRow> row;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;
    void on_step() override { follow_slot(); }

    void follow_slot();
    void collect();
};

} // namespace garrison
