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
///   plate for art, nor is a shadow or a shade. Art whose actor answers a tap (`Drawn::tapped`) is a control whatever
///   its drawing says: an area of a map lies over no other control, and is held to the least size of a control.
/// - No other sprite, shape or figure of a text's own layer may lie over or under its ink, whether drawn before or
///   after it; only what lies under the plate is hidden by it, and the scenery that the plate's actor or its parts
///   draw on it, as a map's areas and borders on its picture, is the text's ground. Of two frames of the sprite that
///   a text names, it stands on the one whose ink holds it. No art that is read or tapped may lie over or under
///   such art, unless one is drawn on the other: of another actor, of its owner drawn over it (a close button under
///   its panel), or of its own actor where a later piece hides an earlier one wholly. A nearer layer's art over either
///   is a fault too, unless that layer is one that is meant to lie over this one. Art that lets through what it lies
///   on is judged by the contrast it leaves: a text's at `legible_contrast`, other art's at half of what it had.
/// - A text stands off what a player sees beneath it by `legible_contrast`: its plate at the plate's alpha over what
///   lies under the plate, at the text's own alpha, seen through every shade over both. The texts of a control that
///   shows itself inactive (faded with its art, or dimmed by a shade of its own under a sign that says why) are not
///   held to it. Texts of one layer must not overlap, whether they stand or move.
/// - A text keeps an em of at least `legible_em`, however it got small, and is not cut by a clip other than the window
///   of something that scrolls, and by that only along the way it scrolls: at the top and bottom of a list, at the
///   sides of a map or band dragged sideways (`Canvas::Clip::sideways`). It stays on the display and in the play
///   column; one that does not scroll must not lie wholly off the display either.
/// - Art at rest, whatever its layer and pass, is not cut by the edge of the display or of the play column, unless it
///   is a band that spans the column or a backdrop over the whole display; a figure only by the column. What scrolls
///   may pass out of its window at top and bottom, which cuts it, and is judged at its sides like all else. A list at
///   its start shows its first row whole: not cut by its window, nor under the header or status bar.
/// - No control's art, its figure included, is less than `least_control` across either way.
/// - A modal, prompt or speaker that means a veil (`Canvas::means_veil`) has one behind it, and the veil dims all that
///   lies behind it: nothing farther back is drawn bright over it.
///
/// A veil of `veil_strength` or more over the whole display or the whole play column, or a sprite over the whole
/// display, puts everything drawn before it behind: what lies behind a veil is judged on its own. Light drawn
/// additively covers nothing. Apart from overlaps between texts, only what is at rest is judged: what was not drawn in
/// the same place and as opaque in the frame before, as a hand that points, a reward that flies or a mark that fades,
/// is left out.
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
/// stands off both the text and the plate, as a white title's does on a light plate; a rim round the glyphs
/// (`TextStyle::outline`) 1.5 units wide or more is what they stand on, as a name's on a map, seen through all that
/// covers the text.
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
