/*
 * Covers the margins beside the play column in black, in the draw-end pass, and draws nothing
 * where the column leaves no margin.
 */
#include "foundation/widgets/ui_edges.h"

#include "art/ui.h"
#include "engine/runtime.h"
#include "foundation/layout.h"
#include "foundation/widgets/layers.h"

namespace garrison {

UiEdges::UiEdges() : Actor({screen_centre().x, 0}) { depth = layer::edges; }

void UiEdges::on_draw_end(Canvas& canvas) const {
    const Rect& view = canvas.view();
    const double margin = column_left();
    if (margin <= 0) return;
    for (const double side : {-1.0, 1.0}) {
        const double edge = x + side * column_width / 2;
        canvas.rect(Rect::centred({edge + side * margin / 2, view.centre().y}, margin, view.height), black, alpha);
        // The art is mirrored on the right, where side is 1 and its horizontal scale -1.
        canvas.sprite(sprite::edges, {edge, view.top}, {.scale = {-side, 1}, .alpha = alpha});
    }
}

} // namespace garrison
