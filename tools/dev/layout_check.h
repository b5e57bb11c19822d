#pragma once

#include "engine/draw_list.h"
#include "platform/render/bitmap.h"

#include <span>
#include <string>
#include <vector>

namespace garrison {

/// Judges a picture at rest by its texts and sprites, as `DrawList::record_layout` lists them. Boxes are compared with
/// `layout_tolerance` to spare, for the soft edges of anti-aliased ink and art.
///
/// - A text is drawn on its plate: the last sprite before it that lies under the middle of its box, or the sprite
///   that its style names (a frame or gloss drawn over it). It must not stick out of its plate, and no other sprite
///   of its own layer (foundation/widgets/layers.h) that is drawn after it may cover part of it. A nearer layer lies
///   in front by design, as the header does over a scrolled list and a speech bubble over the bunker; a sprite that
///   covers all of the text hides it. Texts of one layer must not overlap.
/// - A text stays on the display and in the play column.
/// - A text that is shrunk to fit a width keeps an em of at least `legible_em`.
///
/// A veil, or a sprite over the whole display, puts everything drawn before it behind: what lies behind a veil is
/// judged on its own. Light drawn additively covers nothing. Only what is at rest is judged: what was not drawn in the
/// same place and as opaque in the frame before, as a hand that points, a reward that flies or a mark that fades, is
/// left out.
struct LayoutRules {
    Vec2 display;
    double column_left = 0;
    double column_right = 0;
    /// The atlas pages. With them, a sprite covers a text only where its art has ink, not wherever its box lies.
    std::span<const Bitmap> atlas;
};

inline constexpr double layout_tolerance = 2;
/// On a phone some 68 mm across, which shows the 720 units of the column, an em of 17 units is 1.6 mm: the 10 sp that
/// phone makers give as the least for a caption. The smallest text that the game sets on purpose has an em of 19.2.
inline constexpr double legible_em = 17;

/// One line for each fault, naming the texts, or the text and the sprite.
std::vector<std::string> layout_faults(std::span<const Drawn> drawn, std::span<const Drawn> frame_before,
                                       const LayoutRules& rules);

} // namespace garrison
