#include "dialogs/frame/btn_level_parent.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/icons.h"
#include "art/ui.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/economy.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr double veil_alpha = 0.55;
constexpr Vec2 sign_size{228, 96};
constexpr double sign_margin = 12;
constexpr double sign_icon_room = 50;
constexpr int dark_panel_frame = 2;
constexpr int tick_glyph = 2;

} // namespace

BtnLevelParent::BtnLevelParent(double height, std::optional<FloorCategory> category)
    : ListRow(height), category(category) {}

void BtnLevelParent::require_level(int level_available) {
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
    const Rect area = box();
    canvas.nine_slice(sprite::ui_row, {area.left, area.top, area.width, area.height - sprite::ui_divider.height});
    draw_content(canvas);
    if (!available()) draw_unavailable(canvas);
    if (category) {
        canvas.sprite(sprite::ui_category_strip, {x, area.bottom() - sprite::ui_category_strip.height / 2},
                      {.frame = category_frame(*category)});
    } else {
        canvas.sprite(sprite::ui_divider, {x, area.bottom() - sprite::ui_divider.height});
    }
}

void BtnLevelParent::draw_unavailable(Canvas& canvas) const {
    canvas.rect(box(), black, veil_alpha);
    const Rect sign = Rect::centred(sign_centre(), sign_size.x, sign_size.y);
    canvas.nine_slice(sprite::plate_panel, sign, {.frame = dark_panel_frame});

    const Vec2 icon{sign.left + sign_margin + sprite::icon_lock.width / 2, sign.centre().y};
    if (exhausted) {
        canvas.sprite(sprite::ui_glyphs, icon, {.frame = tick_glyph, .tint = col_green});
    } else {
        canvas.sprite(sprite::icon_lock, icon);
    }
    const Rect inner = sign.grown(-sign_margin);
    draw_text_box(canvas, available_txt,
                  {inner.left + sign_icon_room, inner.top, inner.width - sign_icon_room, inner.height},
                  font::bunker_small, {.scale = 1.1});
}

} // namespace garrison
