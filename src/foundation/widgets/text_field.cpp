/*
 * Draws the field with my_amount joined directly to content, so a space between them has to be
 * part of content.
 */
#include "foundation/widgets/text_field.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "foundation/widgets/drawing.h"

namespace garrison {

TextField::TextField(Vec2 position, std::string content)
    : Actor(position, sprite::text_field), content(std::move(content)) {}

void TextField::on_draw(Canvas& canvas) const {
    Actor::on_draw(canvas);
    draw_ttext(canvas, content + std::to_string(my_amount), position(), font::bunker_big, {.max_width = width()});
}

} // namespace garrison
