#pragma once

#include "dialogs/frame/btn_level_parent.h"

namespace garrison {

class BunkerOfficer;

/// A row that introduces an officer: portrait, name, occupation and training. Subtypes add what unfolds beneath it.
class OfficerRow : public BtnLevelParent {
public:
    /// Empty for a free place.
    const Ref<BunkerOfficer> my_officer;
    Ref<BtnExtend> btn_extend;

    /// Whether its portrait bears the work icon: the officer serves a work slot away from home.
    bool shows_work_icon() const;

protected:
    OfficerRow(Ref<BunkerOfficer> officer, std::optional<FloorCategory> category);

    /// Where `btn_extend` belongs.
    Vec2 toggle_place() const;

private:
    void draw_content(Canvas& canvas) const final;
    void draw_work_mark(Canvas& canvas, const BunkerOfficer& officer) const;
};

/// A lit box with a figure standing in it.
void draw_portrait(Canvas& canvas, const Skeleton& figure, Rect area);

} // namespace garrison
