/*
 * Draws the surroundings of the play column: a tile of ground for each row in view, earth on both
 * sides of it, and the surface last. Rows above and below the view are skipped, and the tiles
 * beside the column are counted from the space on its left and used for both sides.
 */
#include "bunker/scene/bunker_backdrop.h"

#include "art/bunker.h"
#include "floors/floor_stack.h"
#include "foundation/layout.h"

namespace garrison {
namespace {

constexpr int left_frame = 0;
constexpr int right_frame = 1;

/// How many tiles fill what lies beside the play column.
int tiles_beside(double tile_width) { return static_cast<int>(std::ceil(column_left() / tile_width)); }

void draw_surface(Canvas& canvas) {
    const double width = sprite::level_command_corners.width;
    canvas.sprite(sprite::level_command_edges_upper, {column_left(), 0});
    for (int tile = 0; tile < tiles_beside(width); ++tile) {
        // Each turn goes one tile further out. With a column from 300 to 1000 and corners 200
        // wide, tile 0 covers 100 to 300 and 1000 to 1200, and tile 1 reaches past the left edge
        // of the display.
        const double left = column_left() - tile * width;
        const double right = column_right() + tile * width;
        canvas.sprite(sprite::level_command_corners, {left - width, 0}, {.frame = left_frame});
        canvas.sprite(sprite::level_command_corners, {right, 0}, {.frame = right_frame});
        canvas.sprite(sprite::level_command_edges, {left, command_centre_y}, {.frame = left_frame});
        canvas.sprite(sprite::level_command_edges, {right, command_centre_y}, {.frame = right_frame});
    }
}

void draw_earth_beside(Canvas& canvas, int row) {
    const Sprite& side = sprite::ground_side;
    const double top = floor_y(row);
    for (int tile = 0; tile < tiles_beside(side.width); ++tile) {
        // Row 2, tile 1 gives 7. The right side adds half the frame count, so the two sides of a
        // row start from different pictures.
        const int variant = row * 3 + tile;
        canvas.sprite(side, {column_left() - (tile + 1) * side.width, top}, {.frame = variant});
        canvas.sprite(side, {column_right() + tile * side.width, top}, {.frame = variant + side.frame_count() / 2});
    }
}

} // namespace

void BunkerBackdrop::on_pre_draw(Canvas& canvas) const {
    const Rect& view = canvas.view();
    // With rows 200 apart and a view that starts 500 below the top of row 0, this is row 2, which
    // is still partly in view. The lower bound of 0 holds while the view begins above the floors.
    const int first_row = std::max(0, static_cast<int>((view.top - floor_y(0)) / (floor_height + floor_gap)));
    // Two passes, since the wide and the narrow tiles may lie on different atlas pages.
    for (int row = first_row; floor_y(row) < view.bottom(); ++row)
        canvas.sprite(sprite::ground, {floor_x(), floor_y(row)});
    for (int row = first_row; floor_y(row) < view.bottom(); ++row) draw_earth_beside(canvas, row);
    draw_surface(canvas);
}

} // namespace garrison
