/*
 * Lays out the headers of the floor dialogs: a pair of arrows to the neighbouring floors and, for
 * training, a banner with a question. The banner, the question and the rows beneath all take their
 * height from `banner_top`, so they move together.
 */
#include "bunker/dialog_parts/floor_headers.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/ui.h"
#include "bunker/dialog_parts/btn_next_level.h"
#include "foundation/layout.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double question_y = 156;

Vec2 banner_top() { return {screen_centre().x, sprite::statusbar_bg.height + sprite::ui_divider.height}; }

} // namespace

BunkerUiLivingHeader::BunkerUiLivingHeader(std::string title, Callback close, int free_places)
    : Header(std::move(title), std::move(close)) {
    attach<BtnNextLevel>(left_place(free_places), -1);
    attach<BtnNextLevel>(right_place(), 1);
}

BunkerUiEducationOverlay::BunkerUiEducationOverlay(std::string title, Callback close)
    : BunkerUiLivingHeader(std::move(title), std::move(close), 1), question(lang("ui_education_question")) {}

Rect BunkerUiEducationOverlay::rows_area() const {
    const double top = banner_top().y + sprite::ui_education_banner.height;
    return {column_left(), top, column_width, screen_height - top};
}

void BunkerUiEducationOverlay::on_draw(Canvas& canvas) const {
    // Drawn before the header, so that the header's own parts lie over the banner and not under
    // it.
    canvas.sprite(sprite::ui_education_banner, banner_top());
    Header::on_draw(canvas);
    canvas.text(question, banner_top() + Vec2{0, question_y}, font::bunker_big,
                {.scale = 1.15, .max_width = column_width - 4 * padding});
}

} // namespace garrison
