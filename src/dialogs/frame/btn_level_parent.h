#pragma once

#include "foundation/vocabulary/floors.h"
#include "foundation/widgets/list_row.h"

#include <string>

namespace garrison {

/// A row of a dialog. It ends in the divider that every row has, with a strip of its category's colour just above the
/// divider when it has a category. It is veiled with the reason when it is not on offer; such a row should attach no
/// buttons.
class BtnLevelParent : public ListRow {
public:
    bool available() const { return available_txt.empty(); }
    /// The category whose strip stands on its divider; none for a plain divider.
    std::optional<FloorCategory> strip_category() const { return category; }

protected:
    /// Without a category it ends in the divider alone.
    explicit BtnLevelParent(double height, std::optional<FloorCategory> category = {});

    /// Makes it unavailable while the player is below that level.
    void require_level(int level_available);
    /// Makes it unavailable because there is no more to be had of it.
    void mark_exhausted();

    /// Draws what stands on it; the frame fades it when it is unavailable.
    virtual void draw_content(Canvas& canvas) const = 0;

    /// Where the reason stands when it is unavailable: the middle, or where its button would be when that is taken.
    virtual Vec2 sign_centre() const { return position(); }

    /// The point that lies `offset` from its top left corner.
    Vec2 at(Vec2 offset) const;
    Rect at(Rect offset) const;

private:
    void on_draw(Canvas& canvas) const final;
    void draw_row(Canvas& canvas) const;
    void draw_unavailable(Canvas& canvas) const;

    std::optional<FloorCategory> category;
    std::string available_txt;
    bool exhausted = false;
};

} // namespace garrison
