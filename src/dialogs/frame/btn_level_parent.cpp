/*
 * Gives the rows of the dialogs their common frame and their unavailable look. A subtype states
 * its conditions through require_level and mark_exhausted, which set the reason, and an empty
 * reason means available. Drawing then goes from the card through the subtype's content to the
 * strip and divider, with the veil and the reason last.
 */
#include "dialogs/frame/btn_level_parent.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/ui.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/economy.h"
#include "foundation/layout.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

// An unavailable row is drawn faded, under a veil, with the reason on it.
constexpr double veil_alpha = 0.5;
constexpr double sign_scale = 1.2;
constexpr Vec2 sign_size{300, 150};

} // namespace

BtnLevelParent::BtnLevelParent(double height, std::optional<FloorCategory> category)
    : ListRow(height), category(category) {}

void BtnLevelParent::require_level(int level_available) {
    // Exhaustion outranks a missing level, whichever is reported first: this line leaves its text
    // alone, and mark_exhausted overwrites the other.
    if (!exhausted && player_level() < level_available) available_txt = lang("ui_available_at", level_available);
}

void BtnLevelParent::mark_exhausted() {
    available_txt = lang("ui_available_no_more");
    exhausted = true;
}

Vec2 BtnLevelParent::at(Vec2 offset) const { return Vec2{box().left, box().top} + offset; }

Rect BtnLevelParent::at(Rect offset) const {
    return {box().left + offset.left, box().top + offset.top, offset.width, offset.height};
}

void BtnLevelParent::on_draw(Canvas& canvas) const {
    // The fade covers the row alone. The veil and its text are drawn outside it, so the reason
    // stays readable.
    canvas.faded(available() ? 1 : unavailable_alpha, [&] { draw_row(canvas); });
    if (!available()) draw_unavailable(canvas);
}

void BtnLevelParent::draw_row(Canvas& canvas) const {
    const Rect area = box();
    // The card stops short of the divider, which takes up the bottom of the box.
    canvas.nine_slice(sprite::ui_row, {area.left, area.top, area.width, area.height - sprite::ui_divider.height});
    draw_content(canvas);
    const double divider_top = area.bottom() - sprite::ui_divider.height;
    if (category) {
        // A band across the column over the divider, beyond the row's rounded card.
        canvas.sprite(sprite::ui_category_strip, {x, divider_top - sprite::ui_category_strip.height / 2},
                      {.frame = category_frame(*category), .stands_free = true});
    }
    canvas.sprite(sprite::ui_divider, {x, divider_top});
}

void BtnLevelParent::draw_unavailable(Canvas& canvas) const {
    const Rect area = box();
    canvas.rect(area, black, veil_alpha);
    const Vec2 centre = sign_centre();
    // Half the width that fits around the sign's centre, set by the nearer edge. In a row from 0
    // to 720 with a margin of 20, a centre at 620 leaves 80, so the box is 160 wide; in the middle
    // the limit of 300 applies.
    const double room = std::min(centre.x - area.left, area.right() - centre.x) - row_margin;
    draw_text_box(canvas, available_txt, Rect::centred(centre, std::min(sign_size.x, 2 * room), sign_size.y),
                  font::bunker_big, {.scale = sign_scale});
}

} // namespace garrison
