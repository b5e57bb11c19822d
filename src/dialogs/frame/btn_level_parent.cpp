#include "dialogs/frame/btn_level_parent.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/icons.h"
#include "art/ui.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/economy.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double veil_alpha = 0.66;
constexpr double sign_height = 84;
constexpr double sign_margin = 28;
constexpr double sign_icon_room = 60;
constexpr double sign_max_text_width = 440;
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
    const double text_width = std::min(font::bunker_big.width(available_txt), sign_max_text_width);
    const Rect sign = Rect::centred(position(), text_width + sign_icon_room + 2 * sign_margin, sign_height);
    canvas.nine_slice(sprite::plate_panel, sign, {.frame = dark_panel_frame});

    const Vec2 icon{sign.left + sign_margin + sprite::icon_lock.width / 2, y};
    if (exhausted) {
        canvas.sprite(sprite::ui_glyphs, icon, {.frame = tick_glyph, .tint = col_green});
    } else {
        canvas.sprite(sprite::icon_lock, icon);
    }
    canvas.text(available_txt, {sign.left + sign_margin + sign_icon_room, y}, font::bunker_big,
                {.halign = HAlign::left, .max_width = text_width});
}

} // namespace garrison
