#pragma once

#include "campaign/mission/mission_soldier_item.h"
#include "foundation/modals/modal_panel.h"

#include <vector>

namespace garrison {

/// Offers the player's saboteurs just before a battle.
class MissionPickSoldiers final : public ModalPanel {
public:
    using Choice = EnumMap<SaboteurKind, bool>;

    /// `confirmed` runs once the panel has gone, unless it was aborted.
    MissionPickSoldiers(const EnumMap<SaboteurKind, int>& counts, CallbackWith<const Choice&> confirmed);

    void close() override;
    bool at_rest() const override { return !closing && growth == 1; }
    Rect art_box() const override;

    EnumMap<SaboteurKind, Ref<MissionSoldierItem>> items;
    Ref<BtnPopConfirmation> btn_ok;
    Ref<BtnPopConfirmation> btn_abort;

private:
    void on_step() override;
    void on_draw_end(Canvas& canvas) const override;

    void show_elements(bool shown);
    Choice choice() const;

    double growth = 0;
    bool closing = false;
};

} // namespace garrison
