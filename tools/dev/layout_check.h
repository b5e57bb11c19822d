#pragma once

#include "engine/draw_list.h"
#include "platform/render/bitmap.h"

#include <span>
#include <string>
#include <vector>

namespace garrison {

/// Judges a picture by its texts, sprites, shapes and figures, as `DrawList::record_layout` lists them. Boxes are
/// compared with `layout_tolerance` to spare, for the soft edges of anti-aliased ink and art.
///
/// - A text, and every piece of art that a player reads or taps, is drawn on its plate, which the drawing names
///   (`TextStyle::on`, `Look::on`), or else the innermost of its own actor's art drawn before it that holds it; art
///   may stand on the art of the actors it is a part of, and otherwise stands free on its layer, as it does where its
///   look says so (`Look::stands_free`). It must lie on the plate's ink. Scenery, figures and light (`Drawn::scenery`,
///   `Drawn::Kind::skeleton`, `Drawn::light`) are not read: they pass over one another and the floor, and are no
///   plate for art, nor is a shadow or a shade.
/// - No other sprite, shape or figure of a text's own layer may lie over or under its ink, whether drawn before or
///   after it; only what lies under the plate is hidden by it. No art that is read or tapped may lie over or under
///   such art of an actor that is neither a part of it nor drawn on it. A nearer layer's art over either is a fault
///   too, unless that layer is one that is meant to lie over this one.
/// - A text stands off its plate's colour by `legible_contrast`, seen through every shade that lies between them at
///   the shade's own alpha. Texts of one layer must not overlap, whether they stand or move.
/// - A text keeps an em of at least `legible_em`, however it got small, and is not cut by a clip other than the window
///   of something that scrolls. It stays on the display and in the play column; one that does not scroll must not
///   lie wholly off the display either.
/// - Art that does not scroll, whatever its layer, is not cut by the edge of the display or of the play column, unless
///   it is as wide as the column, as bands and backgrounds are, which are meant to bleed; a figure only by the column.
///   What scrolls is known by the scrolling window that clips it.
/// - A modal, prompt or speaker that means a veil (`Canvas::means_veil`) has one behind it.
///
/// A veil of `veil_strength` or more over the whole display or the whole play column, or a sprite over the whole
/// display, puts everything drawn before it behind: what lies behind a veil is judged on its own. Light drawn
/// additively covers nothing, nor does a sprite that lets more than half through, nor a shape that is not nearly opaque
/// (a shade dims a locked row by design, and what it dims is judged through it). Apart from overlaps between texts,
/// only what is at rest is judged: what was not drawn in the same place and as opaque in the frame before, as a hand
/// that points, a reward that flies or a mark that fades, is left out.
struct LayoutRules {
    Vec2 display;
    double column_left = 0;
    double column_right = 0;
    /// The atlas pages. With them, a sprite covers a text only where its art has ink, not wherever its box lies.
    std::span<const Bitmap> atlas;
};

inline constexpr double layout_tolerance = 2;
/// The faintest veil that the game means darkens by 0.3, a sliding panel's; a speaker's and a battle's pause darken by
/// 0.5, the soldiers' picker by 0.6. A rect over the whole display that is fainter is a shade.
inline constexpr double veil_strength = 0.25;
/// On a phone some 68 mm across, which shows the 720 units of the column, an em of 17 units is 1.6 mm: the 10 sp that
/// phone makers give as the least for a caption. The smallest text that the game sets on purpose has an em of 19.2.
inline constexpr double legible_em = 17;
/// The least contrast of a text's colour, or of its shadow as an edge, against its plate's colour under it, as the
/// ratio of relative luminances (+0.05 each). Every font of the game is bold, outlined by a shadow where it lies on
/// art, and set at an em of 19 or more: large text by the usual rule for legibility on screens (bold from an em of
/// about 18.7), for which that rule asks 3:1. A shadow 1.5 units deep or more counts as the glyphs' edge where it
/// stands off both the text and the plate, as a white title's does on a light plate.
inline constexpr double legible_contrast = 3;
/// The smallest control that the game draws is an entry of the bunker's navigation bar, 83 x 44: no control's art,
/// its figure included, is less than 44 units across either way.
inline constexpr double least_control = 44;

/// One line for each fault, naming the texts, or the text and the sprite.
std::vector<std::string> layout_faults(std::span<const Drawn> drawn, std::span<const Drawn> frame_before,
                                       const LayoutRules& rules);
/// Only the texts that overlap, whether or not they move: for the frames between the states that are judged whole.
std::vector<std::string> text_overlaps(std::span<const Drawn> drawn, const LayoutRules& rules);

} // namespace garrison
