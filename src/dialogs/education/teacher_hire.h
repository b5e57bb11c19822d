#pragma once

#include "engine/figure.h"
#include "foundation/modals/sliding_panel.h"
#include "officers/officer_kind.h"

namespace garrison {

class BunkerEducationTeacherAddDialog;
class BunkerLevel;

/// One candidate for the second teacher's post. A tap anywhere on it ticks it.
class BunkerEducationTeacherAddItem final : public Figure, public Pressable {
public:
    BunkerEducationTeacherAddItem(Vec2 position, BunkerEducationTeacherAddDialog& parent, int officer_index);

    Rect art_box() const override;

private:
    void on_click() override;
    void on_draw(Canvas& /*canvas*/) const override {}
    void on_draw_end(Canvas& canvas) const override;

    Ref<BunkerEducationTeacherAddDialog> parent;
    OfficerArea candidate;
    std::string text;
};

/// Asks whom to hire as a training floor's second teacher. A hire starts the bunker screen afresh.
class BunkerEducationTeacherAddDialog final : public SlidingPanel {
public:
    explicit BunkerEducationTeacherAddDialog(BunkerLevel& floor);

    std::optional<OfficerArea> chosen;
    Ref<BtnPopConfirmation> btn_ok;
    Ref<BtnPopConfirmation> btn_abort;

private:
    void hire();
    void draw_panel(Canvas& canvas) const override;

    Ref<BunkerLevel> floor;
};

} // namespace garrison
