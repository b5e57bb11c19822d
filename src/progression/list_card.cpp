/*
 * Draws the card with the look's value as its frame, flush with the row's bottom and half a
 * padding in elsewhere.
 */
#include "progression/list_card.h"

#include "art/ui.h"
#include "foundation/layout.h"

namespace garrison {

void draw_list_card(Canvas& canvas, Rect row, CardLook look) {
    const Rect card{row.left + padding / 2, row.top + padding / 2, row.width - padding, row.height - padding / 2};
    canvas.nine_slice(sprite::plate_panel, card, {.frame = static_cast<int>(look)});
}

} // namespace garrison
