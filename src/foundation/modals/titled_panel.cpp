/*
 * Draws the settings background with a lit title band at its top and a divider beneath. The
 * geometry derives from the content box around the panel's position, so band, title and divider
 * slide along with it. `centre_title` decides whether the title gives up room for a close button.
 */
#include "foundation/modals/titled_panel.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "foundation/layout.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr double band_height = 116;
constexpr double band_light = 0.2;
constexpr double title_scale = 1.05;
constexpr double title_shadow = 3;
constexpr double title_shadow_alpha = 0.6;

} // namespace

TitledPanel::TitledPanel(double y, std::string title_text, const SlideStyle& style)
    : SlidingPanel(y, sprite::settings_bg, style), title_text(std::move(title_text)) {}

Rect TitledPanel::title_band() const { return {content_box().left, content_box().top, content_w, band_height}; }

Vec2 TitledPanel::close_place() const { return {title_band().right() - band_height / 2, title_band().centre().y}; }

void TitledPanel::draw_panel(Canvas& canvas) const {
    SlidingPanel::draw_panel(canvas);
    const Rect band = title_band();
    // Unless it is centred, the title moves left by this much and its width shrinks by the band's
    // height, 116, the square around `close_place`.
    const double button_room = title_centred ? 0 : 2 * padding + sprite::btn_medium.width / 2;
    canvas.additive([&] { canvas.rounded_rect(band, 2 * padding, white, band_light); });
    draw_ttext_s(canvas, title_text, band.centre() - Vec2{button_room, 0}, font::bunker_header, title_shadow,
                 title_shadow_alpha,
                 {.scale = title_scale, .max_width = band.width - (title_centred ? 0 : band_height) - 4 * padding});
    canvas.sprite(sprite::ui_divider_small, {x, band.bottom()});
}

} // namespace garrison
