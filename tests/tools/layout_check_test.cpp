/*
 * Draws small screens on a canvas that records its layout, and checks which faults `layout_faults`
 * finds in the record. The first test runs a table of cases: `staged` draws a panel and a label,
 * the case adds its own art, and `faults_of` judges the result against a frame before, which is a
 * copy unless the case changes it. Actors are stood for by addresses, so a case can say who draws,
 * at what depth, in which pass and as whose part. The tests after the table look closer at veils,
 * sprite ink, movement, the play column and the recorded boxes.
 */
#include "art/atlas.h"
#include "art/fonts.h"
#include "art/icons.h"
#include "art/map.h"
#include "art/progression.h"
#include "art/rigs.h"
#include "art/ui.h"
#include "dev/headless_game.h"
#include "dev/layout_check.h"
#include "engine/canvas.h"
#include "engine/skeleton.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/layers.h"
#include "foundation/widgets/progress_bar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace garrison {
namespace {

constexpr Rect display{0, 0, 720, 1280};
// The column spans the display's full width here, so both kinds of side edge lie at x 0 and 720.
// No atlas is set, which leaves sprites to be judged by their boxes until a test adds one.
constexpr LayoutRules rules{.display = {720, 1280}, .column_left = 0, .column_right = 720};
// Spans x 100 to 500 and y 100 to 200. The cases place their art by these edges, so moving the
// plate changes what many of them prove.
constexpr Rect plate{100, 100, 400, 100};
constexpr TextStyle plain{};
const Font& small = font::bunker_small;
constexpr Colour navy{30, 60, 120};

// One screen of the table. `fault` is looked for as a part of the findings, so the start of a
// message or a piece from its middle is enough.
struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::string fault; ///< Empty for a clean screen.
    /// What was different in the frame before; by default, nothing moved.
    std::function<void(std::vector<Drawn>&)> before = {};
};

/// Stand-ins for the actors that draw, each of its own identity.
constexpr std::array<int, 4> drawers{};
// Identity is the address of the element, whose value is not read, so `who` must stay below 4.
// Number 0 is the panel's actor. The pass defaults to 2; the cases use 3 for the draw-end pass.
void drawn_by(Canvas& canvas, std::size_t who, int depth, int pass = 2) { canvas.drawn_by(&drawers[who], depth, pass); }
/// The actor draws as a part of the first one, the panel's.
void drawn_as_part(Canvas& canvas, std::size_t who, int depth) {
    // The list holds the owners' addresses as integers, the form in which a recorded item's
    // `drawer` is compared too.
    canvas.drawn_by(&drawers[who], depth, 2, {reinterpret_cast<std::uintptr_t>(&drawers[0])});
}

/// A map's picture, an area drawn on it as a part of the map or by another actor, the map's borders and a name.
void draw_map_names(Canvas& canvas, bool area_of_the_map) {
    // The map is named by the address of actor 1, so the area and the borders can be drawn by
    // actors of their own and still count as its parts.
    const auto map = reinterpret_cast<std::uintptr_t>(&drawers[1]);
    const Vec2 corner{-300, 400};
    canvas.drawn_by(&drawers[1], 0, 2, {}, true);
    canvas.sprite(sprite::map_texas, corner);
    // The two flags at the end mark the drawing as scenery and as something that takes taps. With
    // an empty list of owners the same area belongs to a stranger, and that alone makes the
    // difference between the two cases that call this.
    canvas.drawn_by(&drawers[2], 0, 2, area_of_the_map ? std::vector{map} : std::vector<std::uintptr_t>{}, true, true);
    canvas.sprite(sprite::map_texas_tiles, {300, 600}, {.frame = 0});
    canvas.drawn_by(&drawers[3], 0, 2, {map});
    canvas.scenery([&] { canvas.sprite(sprite::map_texas, corner, {.frame = 1}); });
    // The name says that it stands on the map's picture, though the area and the borders are drawn
    // between the two.
    canvas.text("Houston", {300, 600}, small, {.scale = 0.8, .outline = 2, .on = &sprite::map_texas});
}

/// Stages a screen: a panel and a label on it, then what the case adds.
std::vector<Drawn> staged(const std::function<void(Canvas&)>& draw) {
    DrawList list;
    // Has to be on before the first draw, or the panel and the label would be missing from the
    // record.
    list.record_layout = true;
    Canvas canvas(list, display, atlas_pages);
    // Until a case calls `drawn_by` itself, its art belongs to this actor at depth 0 too, as if it
    // were more of the panel's own content.
    drawn_by(canvas, 0, 0);
    canvas.nine_slice(sprite::plate_panel, plate);
    canvas.text("Storage", {300, 130}, small);
    draw(canvas);
    return list.layout;
}

// Joins the findings into one string, one to a line, so that an empty string means a clean screen.
// The frame before starts as a copy of this one, which puts the whole screen at rest; `change`
// then edits the copy and leaves the judged frame alone.
std::string faults_of(const std::vector<Drawn>& drawn, const LayoutRules& judged,
                      const std::function<void(std::vector<Drawn>&)>& change = {}) {
    std::vector<Drawn> before = drawn;
    // An empty function means that nothing moved; calling it would throw.
    if (change) change(before);
    std::string all;
    for (const std::string& fault : layout_faults(drawn, before, judged)) all += fault + "\n";
    return all;
}

/// Moves the last item that the actor drew in the frame before, as a panel that slides.
std::function<void(std::vector<Drawn>&)> sliding(std::size_t who) {
    return [who](std::vector<Drawn>& before) {
        const auto last = std::find_if(before.rbegin(), before.rend(), [who](const Drawn& item) {
            return item.drawer == reinterpret_cast<std::uintptr_t>(&drawers[who]);
        });
        // The earlier box lies 40 units to the left, so the item seems to have slid right by 40
        // since then. An actor that drew nothing leaves the frame as it was.
        if (last != before.rend()) last->box.left -= 40;
    };
}

// Many cases come in pairs that differ in one thing, such as a layer, a pass or a flag, so that
// the clean one shows where the rule stops. Keep a pair in step when changing either.
TEST(LayoutCheckTest, FindsEachKindOfFaultAndPassesCleanScreens) {

    const std::vector<Case> cases{
        {"clean",
         [](Canvas& canvas) {
             // Stands 40 units below the label's y of 130, still on the plate. Later cases reuse
             // this spot for a text that must not touch the label.
             canvas.text("Level 2", {300, 170}, small);
         },
         ""},
        {"two texts overlap",
         [](Canvas& canvas) {
             // Offset from the label by 10 units each way, so the glyphs run into each other.
             canvas.text("Level 2", {310, 140}, small);
         },
         "texts overlap: \"Storage\" and \"Level 2\""},
        {"an icon drawn over the label",
         [](Canvas& canvas) {
             canvas.sprite(sprite::btn_small, {260, 130});
         },
         "btn_small over \"Storage\""},
        {"an icon drawn before the label, under it",
         [](Canvas& canvas) {
             // Being drawn first does not excuse a sprite: it is 40 units off the text's middle
             // and lies under a part of it. In the next case it is moved 110 units further left,
             // clear of the text.
             canvas.sprite(sprite::btn_small, {260, 170});
             canvas.text("Level 2", {300, 170}, small);
         },
         "btn_small under \"Level 2\""},
        {"an icon drawn before the label, beside it",
         [](Canvas& canvas) {
             canvas.sprite(sprite::btn_small, {150, 170});
             canvas.text("Level 2", {300, 170}, small);
         },
         ""},
        {"a gloss that the label names",
         [](Canvas& canvas) {
             // The sprite is drawn after the text and right over its middle, which would be a
             // fault; `on` tells the check that the two belong together.
             canvas.text("Sell", {300, 170}, small, {.shadow = 2, .on = &sprite::btn_small});
             canvas.sprite(sprite::btn_small, {300, 170});
         },
         ""},
        {"a label of another actor on the panel, which it names",
         [](Canvas& canvas) {
             // A change of actor is enough to make the panel foreign ground. Naming the panel with
             // `on` settles it, and the next case is the same without the name.
             drawn_by(canvas, 1, 0);
             canvas.text("Level 2", {300, 170}, small, {.on = &sprite::plate_panel});
         },
         ""},
        {"a label of another actor on the panel, which it does not name",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.text("Level 2", {300, 170}, small);
         },
         "plate_panel under \"Level 2\""},
        {"a panel of the same layer over part of it",
         [](Canvas& canvas) {
             // Starts at x 310, just right of the label's middle at 300, so it covers a part of
             // the glyphs and not the whole text.
             canvas.nine_slice(sprite::plate_panel, {310, 110, 300, 300});
         },
         "plate_panel over \"Storage\""},
        {"a panel that hides the label", [](Canvas& canvas) { canvas.nine_slice(sprite::plate_panel, plate); },
         "a sprite hides a text: plate_panel over \"Storage\""},
        {"a panel over the whole display, drawn over its own rows",
         [](Canvas& canvas) { canvas.sprite_stretched(sprite::plate_panel, display); },
         "a sprite hides a text: plate_panel over \"Storage\""},
        {"a modal's panel over the whole display, over the screen behind",
         [](Canvas& canvas) {
             // Same art as in the case before, but by another actor on the modal layer, which may
             // cover the screen behind it.
             drawn_by(canvas, 1, layer::modal);
             canvas.sprite_stretched(sprite::plate_panel, display);
         },
         ""},
        {"names that run together behind a dialog's panel, which no one sees",
         [](Canvas& canvas) {
             // The names are 20 units apart and do overlap. The modal actor's sprite hides both
             // and is at rest, so the overlap goes unreported; further down, a panel that slides
             // over such names does not hide the fault.
             drawn_by(canvas, 1, 0);
             canvas.text("Hank", {300, 600}, small);
             canvas.text("Vince", {320, 605}, small);
             drawn_by(canvas, 2, layer::modal);
             canvas.sprite_stretched(sprite::plate_panel, display);
         },
         ""},
        {"a header in front of a scrolled row",
         [](Canvas& canvas) {
             // The header reaches down to 135 and so over the label at 130. Content may pass under
             // a header, hence no fault.
             drawn_by(canvas, 1, layer::header);
             canvas.nine_slice(sprite::ui_header, {0, 0, 720, 135});
         },
         ""},
        {"a header's title moved onto the first row",
         [](Canvas& canvas) {
             // This header ends at 80 while its title stands at 120, so the title has slipped off
             // its plate onto the content below.
             drawn_by(canvas, 1, layer::header);
             canvas.nine_slice(sprite::ui_header, {0, 0, 720, 80});
             canvas.text("Tank Factory", {300, 120}, small);
         },
         "sticks out of ui_header: \"Tank Factory\""},
        {"the status bar's art over a header's title",
         [](Canvas& canvas) {
             // The status bar's art over a header's title is a collision. The next case swaps the
             // hud layer for the modal one, which may cover the title.
             drawn_by(canvas, 1, layer::header);
             canvas.text("Tank Factory", {300, 400}, small);
             drawn_by(canvas, 2, layer::hud);
             canvas.sprite(sprite::btn_small, {300, 400});
         },
         "btn_small over \"Tank Factory\""},
        {"a modal's art over a header's title",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::header);
             canvas.text("Tank Factory", {300, 400}, small);
             drawn_by(canvas, 2, layer::modal);
             canvas.sprite(sprite::btn_small, {300, 400});
         },
         ""},
        {"a veil between them",
         [](Canvas& canvas) {
             // A rect over the display at half strength acts as a veil: the label under it no
             // longer counts against the text above it, though the two meet just as in the overlap
             // case.
             canvas.rect(display, black, 0.5);
             canvas.text("Level 2", {310, 140}, small);
         },
         ""},
        {"a text wider than its panel",
         [](Canvas& canvas) {
             canvas.text("A caption much too long for the panel that it stands on", {300, 170}, small);
         },
         "sticks out of plate_panel"},
        {"a text on the bare corner of its plate's box",
         [](Canvas& canvas) {
             // The point lies inside the sprite's box yet off its band, so the case needs the
             // atlas to see that there is no ink under the text. The two cases below put a text on
             // the band, one level and one turned by 45 degrees.
             canvas.sprite(sprite::shop_ribbon, {600, 300});
             canvas.text("20", {480, 435}, small, {.colour = black});
         },
         "sticks out of shop_ribbon: \"20\""},
        {"a text on the band of its plate",
         [](Canvas& canvas) {
             canvas.sprite(sprite::shop_ribbon, {600, 300});
             canvas.text("20", {540, 330}, small, {.colour = black});
         },
         ""},
        {"a text turned along the band of its plate",
         [](Canvas& canvas) {
             canvas.sprite(sprite::shop_ribbon, {600, 300});
             canvas.text("Best", {540, 362}, small, {.colour = black, .angle = -45});
         },
         ""},
        {"a band thinner than its label",
         [](Canvas& canvas) {
             // The band is 8 units high, from 302 to 310, too thin for the glyphs set at 307. In
             // the next case it runs from 285 to 329 and holds the same text.
             canvas.rounded_rect({200, 302, 200, 8}, 4, navy);
             canvas.text("1min 30sec", {300, 307}, small);
         },
         "sticks out of shape: \"1min 30sec\""},
        {"a band that holds its label",
         [](Canvas& canvas) {
             canvas.rounded_rect({150, 285, 300, 44}, 12, navy);
             canvas.text("1min 30sec", {300, 307}, small);
         },
         ""},
        {"a shape drawn over a label",
         [](Canvas& canvas) {
             canvas.circle({300, 130}, 10, navy);
         },
         "shape over \"Storage\""},
        {"a list cuts a row",
         [](Canvas& canvas) {
             // The window opens at y 165, right through the glyphs. A scrolling clip may do that
             // to a row; further down the same window with the plain clip is a fault.
             canvas.clipped(
                 {100, 165, 400, 35},
                 [&] {
                     canvas.text("Level 2", {300, 165}, small);
                 },
                 Canvas::Clip::scrolling);
         },
         ""},
        {"a list scrolls a row away",
         [](Canvas& canvas) {
             canvas.clipped(
                 {100, 180, 400, 20},
                 [&] {
                     canvas.text("Level 2", {300, 165}, small);
                 },
                 Canvas::Clip::scrolling);
         },
         ""},
        {"a row's own frame cuts its title",
         [](Canvas& canvas) {
             canvas.clipped({100, 165, 400, 35}, [&] { canvas.text("Level 2", {300, 165}, small); });
         },
         "a text is cut by a clip: \"Level 2\""},
        {"a row's own frame cuts its title away",
         [](Canvas& canvas) {
             // The message is the same as for a partial cut: a text that a plain clip removes does
             // not drop out of the check.
             canvas.clipped({100, 180, 400, 20}, [&] { canvas.text("Level 2", {300, 165}, small); });
         },
         "a text is cut by a clip: \"Level 2\""},
        {"off the display",
         [](Canvas& canvas) {
             // The middle is 10 units short of the edge at 720, so the text is cut. In the next
             // case the middle is at 800, past the edge, and lying wholly outside has a message of
             // its own.
             canvas.text("Battle", {710, 600}, small);
         },
         "leaves the display: \"Battle\""},
        {"a counter of the status bar wholly off the display",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::hud);
             canvas.text("18450", {800, 600}, small);
         },
         "a text lies off the display: \"18450\""},
        {"a row scrolled wholly off the display",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             // Drawing inside `scrolled` marks the row as moving with the view, so lying at 1400,
             // below the display's 1280, is expected. Without the mark the same text is a fault,
             // as the next case shows.
             canvas.scrolled([&] { canvas.text("Level 2", {300, 1400}, small); });
         },
         ""},
        {"a row of a dialog that does not scroll, wholly off the display",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.text("Level 2", {300, 1400}, small);
         },
         "a text lies off the display: \"Level 2\""},
        {"shrunk too far",
         [](Canvas& canvas) {
             // A `max_width` makes the canvas shrink the text to fit, and the check objects once
             // the em gets too small. The next case allows 85% of the text's own width, a mild
             // shrink that passes.
             canvas.text("A caption much too long", {300, 170}, small, {.max_width = 100});
         },
         "shrunk to an em of"},
        {"shrunk within reason",
         [](Canvas& canvas) {
             canvas.text("A caption", {300, 170}, small, {.max_width = small.width("A caption") * 0.85});
         },
         ""},
        {"set small by its style",
         [](Canvas& canvas) {
             // Half of the font's em gives 10.7, so the full em is about 21.4; the expected figure
             // changes if the font does. A small `scale` is worded apart from a text that was
             // shrunk to fit.
             canvas.text("A note", {300, 170}, small, {.scale = 0.5});
         },
         "set at an em of 10.7"},
        {"shrunk by the text box",
         [](Canvas& canvas) {
             // The helper picks the size by itself, so this case and the next look for the mention
             // of an em and pin no figure.
             draw_text_box(canvas, "A long message that the box has to make much smaller", {150, 150, 300, 40}, small);
         },
         "an em of"},
        {"fitted by the string-width helper",
         [](Canvas& canvas) {
             draw_string_width(canvas, "A long message that the helper has to fit into two lines of this", {300, 170},
                               small, 100);
         },
         "an em of"},
        {"a title in its plate's own colour",
         [](Canvas& canvas) {
             // Text and plate are two blues a few steps apart, and the shadow does not save it.
             // This is the one case that pins the contrast's figure, so a change in how contrast
             // is measured shows up here first.
             canvas.rounded_rect({150, 285, 300, 44}, 12, navy);
             canvas.text("Light Tank", {300, 307}, small, {.colour = {40, 70, 140}, .shadow = 2});
         },
         "a text is hard to read, at a contrast of 1.7 on shape: \"Light Tank\""},
        {"a white title on a light plate, with its shadow as an edge",
         [](Canvas& canvas) {
             // White on 235 has next to no contrast, so the shadow has to serve as the edge of the
             // glyphs. Taking it away, as the next case does, makes the text hard to read.
             canvas.rounded_rect({150, 285, 300, 44}, 12, {235, 235, 235});
             canvas.text("Light Tank", {300, 307}, small, {.shadow = 2});
         },
         ""},
        {"a white title on a light plate, with no edge",
         [](Canvas& canvas) {
             canvas.rounded_rect({150, 285, 300, 44}, 12, {235, 235, 235});
             canvas.text("Light Tank", {300, 307}, small);
         },
         "hard to read"},
        {"a figure drawn over a name",
         [](Canvas& canvas) {
             // The figure is placed 60 units below the name and reaches up over it. In the next
             // case the gap is 160 and the name stays clear.
             canvas.text("Hank", {300, 170}, small);
             Skeleton figure(rig::officer_command);
             canvas.skeleton(figure, {300, 230});
         },
         "officer_command over \"Hank\""},
        {"a figure below its name",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.text("Hank", {300, 600}, small);
             Skeleton figure(rig::officer_command);
             canvas.skeleton(figure, {300, 760});
         },
         ""},
        {"a figure cut by the play column",
         [](Canvas& canvas) {
             Skeleton figure(rig::officer_command);
             canvas.skeleton(figure, {5, 600});
         },
         "a figure is cut by the play column: officer_command"},
        {"a button of the status bar cut by the display",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::hud);
             canvas.sprite(sprite::btn_small, {715, 600});
         },
         "a sprite is cut by the display: btn_small"},
        {"a band of the status bar across the column",
         [](Canvas& canvas) {
             // Exactly as wide as the display, from 0 to 720: touching the sides is not being cut.
             drawn_by(canvas, 1, layer::hud);
             canvas.sprite_stretched(sprite::plate_panel, {0, 600, 720, 40});
         },
         ""},
        {"a panel stretched past both sides of the display",
         [](Canvas& canvas) {
             // Runs from -40 to 760, past both sides, but leaves the top and bottom of the display
             // bare. The backdrop of the next case is as wide and covers the whole height too,
             // which makes it no fault.
             drawn_by(canvas, 1, layer::modal, 3);
             canvas.nine_slice(sprite::plate_panel, {-40, 500, 800, 300});
         },
         "a sprite is cut by the display: plate_panel"},
        {"a backdrop over the whole display, past its sides",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::modal, 3);
             canvas.sprite_stretched(sprite::plate_panel, {-40, -10, 800, 1300});
         },
         ""},
        // Art that stands still is judged by the display's edge whatever its layer; what scrolls, by its window.
        {"a tab of a dialog half off the display",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.sprite(sprite::btn_small, {10, 600});
         },
         "a sprite is cut by the display: btn_small"},
        // What scrolls passes out of its window at top and bottom, not at its sides.
        {"a button of a floor that scrolls with the view, half off the display's side",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.scrolled([&] { canvas.sprite(sprite::btn_small, {10, 600}); });
         },
         "a sprite is cut by the display: btn_small"},
        {"a button of a floor that scrolls with the view, half off the display's bottom",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.scrolled([&] { canvas.sprite(sprite::btn_small, {300, 1280}); });
         },
         ""},
        {"a bar of the status bar cut by the display",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::hud);
             canvas.rect({650, 600, 100, 20}, navy);
         },
         "a shape is cut by the display: shape"},
        {"the edges, which frame the column, past the display's edge",
         [](Canvas& canvas) {
             // Same sprite and place as the status bar's cut button above; the layer alone lets it
             // pass.
             drawn_by(canvas, 1, layer::edges);
             canvas.sprite(sprite::btn_small, {715, 600});
         },
         ""},
        {"a banner of the draw-end pass sliding in past the display's edge",
         [](Canvas& canvas) {
             // The change to the frame before makes this a moving item, and what slides in may
             // cross the edge. At rest, as in the next case, the same pass gives no such leave.
             drawn_by(canvas, 1, layer::hud, 3);
             canvas.sprite(sprite::btn_small, {715, 600});
         },
         "", sliding(1)},
        {"a popup of the draw-end pass at rest, wider than the display",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::modal, 3);
             canvas.nine_slice(sprite::plate_panel, {-20, 500, 700, 300});
         },
         "a sprite is cut by the display: plate_panel"},
        // Art that is read or tapped lies on its plate, and apart from another actor's.
        {"a button on its panel",
         [](Canvas& canvas) {
             canvas.sprite(sprite::btn_small, {450, 150});
         },
         ""},
        {"a button hanging off its panel",
         [](Canvas& canvas) {
             // With its middle 15 units from the plate's right side at 500 the button overhangs;
             // at 450, in the case before, it fits.
             canvas.sprite(sprite::btn_small, {485, 150});
         },
         "a sprite sticks out of plate_panel: btn_small"},
        {"a button of a part of the panel's actor, on the panel",
         [](Canvas& canvas) {
             // A part is measured against its owner's panel just as the owner's own art is: the
             // place that fits passes here, and the one that overhangs fails in the next case.
             drawn_as_part(canvas, 1, 0);
             canvas.sprite(sprite::btn_small, {450, 150});
         },
         ""},
        {"a button of a part of the panel's actor, hanging off the panel",
         [](Canvas& canvas) {
             drawn_as_part(canvas, 1, 0);
             canvas.sprite(sprite::btn_small, {485, 150});
         },
         "a sprite sticks out of plate_panel: btn_small"},
        {"a button of a part of the panel's actor, over that actor's other button",
         [](Canvas& canvas) {
             // The two are 25 units apart and overlap. That is allowed when a part lies over its
             // owner's art; cases near the end of the table turn the order round.
             canvas.sprite(sprite::btn_small, {420, 150});
             drawn_as_part(canvas, 1, 0);
             canvas.sprite(sprite::btn_small, {445, 150});
         },
         ""},
        {"a badge that hangs over its panel's edge and says it stands free",
         [](Canvas& canvas) {
             // Same place as the overhanging button above; `stands_free` takes the sprite out of
             // the test against its plate.
             canvas.sprite(sprite::btn_small, {485, 150}, {.stands_free = true});
         },
         ""},
        {"a button over its own shadow, on its panel",
         [](Canvas& canvas) {
             // The shadow, 56 units square and at a strength of 0.4, lies between the button and
             // the panel. It must not be taken for the plate that the button has to fit on.
             canvas.rounded_rect({424, 126, 56, 56}, 12, black, 0.4);
             canvas.sprite(sprite::btn_small, {450, 150});
         },
         ""},
        {"a button half over its actor's scenery, which is no plate",
         [](Canvas& canvas) {
             // Set 10 units from the scenery's right side at 500, which would be an overhang if
             // the sprite under it were a plate.
             drawn_by(canvas, 1, 0);
             canvas.scenery([&] { canvas.sprite_stretched(sprite::plate_panel, {200, 500, 300, 100}); });
             canvas.sprite(sprite::btn_small, {490, 550});
         },
         ""},
        {"the arms of a cross on their round button",
         [](Canvas& canvas) {
             // The ends of the arms lie 15 units out both ways, about 21 from the centre and so
             // within the radius of 30. The arms cross each other, which is no fault here within
             // one actor.
             drawn_by(canvas, 1, layer::hud);
             canvas.circle({600, 600}, 30, navy);
             canvas.line({585, 585}, {615, 615}, 6, white);
             canvas.line({615, 585}, {585, 615}, 6, white);
         },
         ""},
        {"two buttons of the status bar in the draw-end pass half over each other",
         [](Canvas& canvas) {
             // Two actors in the same layer and pass, 30 units apart across and 10 down: neither
             // has a claim to be in front, so the overlap is a fault.
             drawn_by(canvas, 1, layer::hud, 3);
             canvas.sprite(sprite::btn_small, {600, 600});
             drawn_by(canvas, 2, layer::hud, 3);
             canvas.sprite(sprite::btn_small, {630, 610});
         },
         "a sprite lies over another's art: btn_small over btn_small"},
        {"a banner that flies over the status bar, under its buttons of the draw-end pass",
         [](Canvas& canvas) {
             // The pass outweighs the depth: the button of pass 3 comes out on top of the banner
             // of pass 2, although the banner's layer is meant to fly over the status bar.
             drawn_by(canvas, 1, layer::flying - 10);
             canvas.sprite_stretched(sprite::plate_panel, {300, 580, 400, 40});
             drawn_by(canvas, 2, layer::hud, 3);
             canvas.sprite(sprite::btn_small, {600, 600});
         },
         "a sprite lies over another's art: btn_small over plate_panel"},
        {"a speaker's bubble in the draw-end pass over a button of the status bar there",
         [](Canvas& canvas) {
             // Both draw in pass 3 and the speaker's layer is in front of the status bar's, so the
             // bubble may cover the button. In the case before, the button ended up on top.
             drawn_by(canvas, 1, layer::hud, 3);
             canvas.sprite(sprite::btn_small, {600, 600});
             drawn_by(canvas, 2, layer::speaker, 3);
             canvas.sprite_stretched(sprite::plate_panel, {300, 580, 400, 40});
         },
         ""},
        {"a badge of another actor that names the panel it is on",
         [](Canvas& canvas) {
             // `on` works for sprites as it does for texts: it names the other actor's panel as
             // the ground. The next case drops the name and gets the fault.
             drawn_by(canvas, 1, 0);
             canvas.sprite(sprite::badge_count, {450, 150}, {.on = &sprite::plate_panel});
         },
         ""},
        {"a badge of another actor on the panel, which it does not name",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.sprite(sprite::badge_count, {450, 150});
         },
         "a sprite lies over another's art: badge_count over plate_panel"},
        {"two buttons of the status bar half over each other",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::hud);
             canvas.sprite(sprite::btn_small, {600, 600});
             drawn_by(canvas, 2, layer::hud);
             canvas.sprite(sprite::btn_small, {630, 610});
         },
         "a sprite lies over another's art: btn_small over btn_small"},
        {"two buttons of the status bar side by side",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::hud);
             canvas.sprite(sprite::btn_small, {600, 600});
             drawn_by(canvas, 2, layer::hud);
             canvas.sprite(sprite::btn_small, {660, 600});
         },
         ""},
        {"a banner of the draw-end pass over the status bar's buttons",
         [](Canvas& canvas) {
             // One layer, two passes: the banner of pass 3 may lie over the buttons of pass 2,
             // though its band from 580 to 620 crosses the button at 600.
             drawn_by(canvas, 1, layer::hud);
             canvas.sprite(sprite::btn_small, {600, 600});
             drawn_by(canvas, 2, layer::hud, 3);
             canvas.sprite_stretched(sprite::plate_panel, {300, 580, 400, 40});
         },
         ""},
        {"the status bar's button over a row of the content",
         [](Canvas& canvas) {
             // The button lies on another actor's panel without naming it, but its layer stands in
             // front of the content. The badge above fails at the same place because it shares the
             // panel's layer.
             drawn_by(canvas, 1, layer::hud);
             canvas.sprite(sprite::btn_small, {450, 150});
         },
         ""},
        {"a panel's button under another's panel that slides over it",
         [](Canvas& canvas) {
             // The panel covers the button's place at 300, 600 and both are at depth 0. It passes
             // because the change to the frame before makes the panel a moving one.
             drawn_by(canvas, 1, 0);
             canvas.sprite(sprite::btn_small, {300, 600});
             drawn_by(canvas, 2, 0);
             canvas.nine_slice(sprite::plate_panel, {250, 550, 200, 200});
         },
         "", sliding(2)},
        {"scenery of another actor under a button",
         [](Canvas& canvas) {
             // Drawn as scenery, the band is ground for another actor's art. The next case draws
             // the same band plainly, and the button on it becomes a fault.
             drawn_by(canvas, 1, 0);
             canvas.scenery([&] { canvas.sprite_stretched(sprite::plate_panel, {0, 500, 720, 300}); });
             drawn_by(canvas, 2, 0);
             canvas.sprite(sprite::btn_small, {300, 600});
         },
         ""},
        {"a backdrop of another actor under a button, not drawn as scenery",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.sprite_stretched(sprite::plate_panel, {0, 500, 720, 300});
             drawn_by(canvas, 2, 0);
             canvas.sprite(sprite::btn_small, {300, 600});
         },
         "a sprite lies over another's art: btn_small over plate_panel"},
        {"a figure walking past a button",
         [](Canvas& canvas) {
             // The figure is placed 60 units below the button and reaches over it. That passes for
             // a button, whereas a figure over a name is a fault, as seen above.
             drawn_by(canvas, 1, 0);
             canvas.sprite(sprite::btn_small, {300, 700});
             drawn_by(canvas, 2, 0);
             Skeleton figure(rig::officer_command);
             canvas.skeleton(figure, {300, 760});
         },
         ""},
        // What covers, and what lets through.
        {"light over the label",
         [](Canvas& canvas) { canvas.additive([&] {
                                  // Additive drawing brightens what is below it and hides nothing,
                                  // so the sprite does not count as a cover even right on the
                                  // label.
                                  canvas.sprite(sprite::btn_small, {300, 130});
                              }); }, ""},
        {"a faint glow over the label",
         [](Canvas& canvas) {
             canvas.sprite(sprite::btn_small, {300, 130}, {.alpha = 0.3});
         },
         ""},
        {"a faint shade over the label, which stays legible",
         [](Canvas& canvas) {
             // At 0.3 the label keeps enough contrast. The next case has the same rect at 0.85,
             // and the fault is then one of contrast rather than of covering.
             canvas.rect({100, 100, 400, 100}, black, 0.3);
         },
         ""},
        {"a dark shade over the label",
         [](Canvas& canvas) {
             canvas.rect({100, 100, 400, 100}, black, 0.85);
         },
         "a text is hard to read, at a contrast of"},
        {"a dark shade between the label and its plate",
         [](Canvas& canvas) {
             // Black at 0.85 leaves 15% of the plate's 200, which is 30, next to the text's 40.
             // Against the plate alone the text would read well, so the shade has to be mixed in
             // before the contrast is taken.
             canvas.rounded_rect({150, 285, 300, 44}, 12, {200, 200, 200});
             canvas.rect({150, 285, 300, 44}, black, 0.85);
             canvas.text("Light Tank", {300, 307}, small, {.colour = {40, 40, 40}});
         },
         "a text is hard to read, at a contrast of"},
        {"names that run together behind a panel that slides over them",
         [](Canvas& canvas) {
             // The panel covers both names but is on the move, so what it hides at this moment is
             // still judged.
             drawn_by(canvas, 1, 0);
             canvas.text("Hank", {300, 600}, small);
             canvas.text("Vince", {320, 605}, small);
             drawn_by(canvas, 2, layer::modal);
             canvas.nine_slice(sprite::plate_panel, {100, 400, 500, 400});
         },
         "texts overlap: \"Hank\" and \"Vince\"", sliding(2)},
        // Veils: only at a veil's strength, and there where they are meant.
        {"a faint rect over the display is no veil",
         [](Canvas& canvas) {
             // At 0.1 the rect separates nothing, so the two texts meet as if it were not there.
             // Half strength did count as a veil further up.
             canvas.rect(display, white, 0.1);
             canvas.text("Level 2", {310, 140}, small);
         },
         "texts overlap: \"Storage\" and \"Level 2\""},
        {"a prompt that means a veil, over one",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::speaker);
             // Says that this actor expects a veil behind its art. The call draws none itself: the
             // veil comes from `draw_veil`, and the next two cases leave it out or make it too
             // faint.
             canvas.means_veil(true);
             draw_veil(canvas, 0.5);
             canvas.sprite(sprite::btn_small, {300, 600});
         },
         ""},
        {"a prompt that means a veil, without one",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::speaker);
             canvas.means_veil(true);
             canvas.sprite(sprite::btn_small, {300, 600});
         },
         "a veil is meant and missing behind btn_small"},
        {"a prompt that means a veil, over one too faint",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::speaker);
             canvas.means_veil(true);
             draw_veil(canvas, 0.1);
             canvas.sprite(sprite::btn_small, {300, 600});
         },
         "a veil is meant and missing behind btn_small"},
        {"a pause panel that means none",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::modal);
             canvas.means_veil(false);
             canvas.sprite(sprite::btn_small, {300, 600});
         },
         ""},
        // Closed doors: what takes taps, faint covers, plates over what lies beneath, sizes, veils and own pieces.
        {"a tapped area of a map, drawn as scenery, shrunk to a dot",
         [](Canvas& canvas) {
             // Marked both as scenery and as taking taps. The second mark brings in the rule on
             // size, and a fifth of the sprite's scale is too small for a control.
             canvas.drawn_by(&drawers[1], 0, 2, {}, true, true);
             canvas.sprite(sprite::btn_small, {300, 600}, {.scale = 0.2});
         },
         "a control is drawn smaller than"},
        {"a tapped area of a map, drawn as scenery, over a button",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.sprite(sprite::btn_small, {300, 600});
             // Plain scenery may share its place with another actor's art, but this area takes
             // taps, so the overlap with the button 20 units away is a fault.
             canvas.drawn_by(&drawers[2], 0, 2, {}, true, true);
             canvas.sprite(sprite::btn_small, {320, 600});
         },
         "a sprite lies over another's art: btn_small over btn_small"},
        {"a button on a tapped area of a map",
         [](Canvas& canvas) {
             // The other way round from the case before: a button may stand on a tapped area. It
             // also says that it stands free, so it need not fit on the ribbon.
             canvas.drawn_by(&drawers[1], 0, 2, {}, true, true);
             canvas.sprite(sprite::shop_ribbon, {300, 600});
             drawn_by(canvas, 2, 0);
             canvas.sprite(sprite::btn_small, {300, 600}, {.stands_free = true});
         },
         ""},
        {"a list at its start with its first row under the header",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             // The row at 400 lies within the header's 300 to 435. The last argument, true, says
             // that the list is at its start, where a covered row cannot be put down to scrolling.
             // Without it, in the next case, the same screen passes.
             canvas.clipped(
                 {0, 0, 720, 1280},
                 [&] {
                     canvas.text("Level 2", {300, 400}, small);
                 },
                 Canvas::Clip::scrolling, true);
             drawn_by(canvas, 2, layer::header);
             canvas.nine_slice(sprite::ui_header, {0, 300, 720, 135});
         },
         "ui_header over \"Level 2\""},
        {"a list scrolled on, with a row under the header",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.clipped(
                 {0, 0, 720, 1280},
                 [&] {
                     canvas.text("Level 2", {300, 400}, small);
                 },
                 Canvas::Clip::scrolling);
             drawn_by(canvas, 2, layer::header);
             canvas.nine_slice(sprite::ui_header, {0, 300, 720, 135});
         },
         ""},
        {"a list at its start whose window cuts its first row",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             // The window opens at 400, through the row's glyphs, and the list is at its start, so
             // scrolling does not explain the cut.
             canvas.clipped(
                 {0, 400, 720, 500},
                 [&] {
                     canvas.text("Level 2", {300, 400}, small);
                 },
                 Canvas::Clip::scrolling, true);
         },
         "a list at its start cuts its first row: \"Level 2\""},
        {"a shape short of opaque over a label, which leaves it unreadable",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             // Not opaque at 0.8, yet counted as a cover and not just as a shade that lowers the
             // contrast: the expected message names the shape over the label.
             canvas.rect({250, 110, 120, 40}, navy, 0.8);
         },
         "a text: shape over \"Storage\""},
        {"a name on a plate almost clear, over a dark ground",
         [](Canvas& canvas) {
             canvas.rect({100, 500, 400, 100}, {30, 30, 30});
             // White at 0.05 over 30 gives about 41, so the black name in effect stands on the
             // dark ground. The next case has the plate at 0.8, which gives 210 and reads well.
             canvas.rounded_rect({200, 530, 200, 40}, 12, white, 0.05);
             canvas.text("Hank", {300, 550}, small, {.colour = black});
         },
         "a text is hard to read"},
        {"a name on a half clear plate, over a dark ground",
         [](Canvas& canvas) {
             canvas.rect({100, 500, 400, 100}, {30, 30, 30});
             canvas.rounded_rect({200, 530, 200, 40}, 12, white, 0.8);
             canvas.text("Hank", {300, 550}, small, {.colour = black});
         },
         ""},
        {"a button shrunk to a dot",
         [](Canvas& canvas) {
             canvas.drawn_by(&drawers[1], layer::hud, 2, {}, false, true);
             canvas.sprite(sprite::btn_small, {300, 600}, {.scale = 0.2});
         },
         "a control is drawn smaller than"},
        {"a close button drawn under its panel",
         [](Canvas& canvas) {
             drawn_as_part(canvas, 1, 0);
             canvas.sprite(sprite::btn_small, {300, 170});
             // Actor 0 takes over again after its part has drawn, so its new panel, 200 to 400
             // across and 140 to 200 down, lands on the button at 300, 170.
             drawn_by(canvas, 0, 0);
             canvas.nine_slice(sprite::plate_panel, {200, 140, 200, 60});
         },
         "lies over the art of its part or owner: plate_panel over btn_small"},
        {"a close button under its panel, which draws in a later pass",
         [](Canvas& canvas) {
             // The part belongs to actor 2 here, which draws in the same layer but in pass 3. The
             // later pass buries the button just as the later call did above.
             canvas.drawn_by(&drawers[1], layer::modal, 2, {reinterpret_cast<std::uintptr_t>(&drawers[2])});
             canvas.sprite(sprite::btn_small, {300, 700});
             drawn_by(canvas, 2, layer::modal, 3);
             canvas.nine_slice(sprite::plate_panel, {200, 600, 200, 200});
         },
         "lies over the art of its part or owner: plate_panel over btn_small"},
        {"a close button drawn before its panel's veil",
         [](Canvas& canvas) {
             canvas.drawn_by(&drawers[1], layer::modal, 2, {reinterpret_cast<std::uintptr_t>(&drawers[2])});
             canvas.sprite(sprite::btn_small, {300, 700});
             drawn_by(canvas, 2, layer::modal, 3);
             // The veil falls between the part's button and the owner's panel, so the button is
             // dimmed along with the screen behind. The expected finding is about this veil.
             draw_veil(canvas, 0.3);
             canvas.nine_slice(sprite::plate_panel, {200, 600, 200, 200});
         },
         "a sprite lies behind its owner's veil: btn_small"},
        {"a status bar left bright over a speaker's veil",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, layer::speaker);
             canvas.means_veil(true);
             draw_veil(canvas, 0.5);
             canvas.sprite(sprite::btn_small, {300, 900});
             // Drawn after the veil, in pass 3 and by another actor than the speaker, so the
             // button stays bright. The two buttons are 300 units apart and do not touch: the
             // brightness is the fault.
             drawn_by(canvas, 2, layer::hud, 3);
             canvas.sprite(sprite::btn_small, {300, 600});
         },
         "a veil leaves bright what lies behind it: btn_small behind btn_small"},
        {"a locked row's own texts dim under its veil, with its sign over it",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             canvas.rounded_rect({150, 285, 300, 100}, 12, navy);
             canvas.text("Light Tank", {300, 307}, small);
             // As strong as the dark shade over the panel's label above, which is a fault. What
             // differs is the text that the row sets on top: the shade then passes as the row's
             // own veil.
             canvas.rect({150, 285, 300, 100}, black, 0.85);
             canvas.text("Available at level 3", {300, 350}, small);
         },
         ""},
        // A bar's label stands on the bar.
        {"a bar's label on an empty bar and on a filled one",
         [](Canvas& canvas) {
             drawn_by(canvas, 1, 0);
             draw_progress_bar(canvas, {150, 600, 400, 40}, 0, {.label = "3 / 10"});
             draw_progress_bar(canvas, {150, 700, 400, 40}, 0.5, {.label = "5 / 10"});
         },
         ""},
        {"a bar's label below its empty bar, on a card",
         [](Canvas& canvas) {
             canvas.nine_slice(sprite::plate_panel, {100, 550, 500, 200});
             draw_progress_bar(canvas, {150, 600, 400, 40}, 0);
             // `on` also binds: the text claims to stand on the bar, which ends at 640, while it
             // is set at 660. The card under it does not make up for that.
             canvas.text("3 / 10", {350, 660}, small, {.on = &sprite::ui_bar});
         },
         "a text sticks out of ui_bar: \"3 / 10\""},
        // A window cuts what scrolls past it only along the way it scrolls.
        {"a list cuts a row at its side",
         [](Canvas& canvas) {
             canvas.clipped(
                 {100, 150, 400, 60},
                 [&] {
                     // Centred on the window's left side at 100, so about half of the text is lost
                     // there.
                     canvas.text("Level 2", {100, 180}, small);
                 },
                 Canvas::Clip::scrolling);
         },
         "a text is cut by its window's edge: \"Level 2\""},
        {"a map dragged sideways cuts a name at its side",
         [](Canvas& canvas) {
             canvas.clipped(
                 {100, 150, 400, 60},
                 [&] {
                     // `sideways` swaps the two directions: the same cut at the left side now
                     // passes, and the next case cuts at the top and fails.
                     canvas.text("Houston", {100, 180}, small);
                 },
                 Canvas::Clip::sideways);
         },
         ""},
        {"a map dragged sideways cuts a name at its top",
         [](Canvas& canvas) {
             canvas.clipped(
                 {100, 165, 400, 35},
                 [&] {
                     canvas.text("Houston", {300, 165}, small);
                 },
                 Canvas::Clip::sideways);
         },
         "a text is cut by its window's edge: \"Houston\""},
        {"a list within a map dragged sideways, which cuts a row at the list's side",
         [](Canvas& canvas) {
             canvas.clipped(
                 {0, 100, 720, 800},
                 [&] {
                     canvas.clipped(
                         {100, 150, 400, 60},
                         [&] {
                             // The inner window makes the cut, so its kind counts. Judged by the
                             // outer one, which may cut at the sides, the row would pass.
                             canvas.text("Level 2", {100, 180}, small);
                         },
                         Canvas::Clip::scrolling);
                 },
                 Canvas::Clip::sideways);
         },
         "a text is cut by its window's edge: \"Level 2\""},
        // A dark rim round white glyphs reads on any ground, unless something covers it too.
        {"a white name with a dark rim on a light plate",
         [](Canvas& canvas) {
             canvas.rounded_rect({150, 285, 300, 44}, 12, {235, 235, 235});
             // The ground is the light plate on which a plain white title was hard to read above.
             // A rim of 2 is enough; one of 1, in the next case, is not.
             canvas.text("Light Tank", {300, 307}, small, {.outline = 2});
         },
         ""},
        {"a white name with a rim too thin to be an edge on a light plate",
         [](Canvas& canvas) {
             canvas.rounded_rect({150, 285, 300, 44}, 12, {235, 235, 235});
             canvas.text("Light Tank", {300, 307}, small, {.outline = 1});
         },
         "hard to read"},
        {"a light shape over a name with a dark rim",
         [](Canvas& canvas) {
             canvas.rounded_rect({150, 285, 300, 44}, 12, navy);
             canvas.text("Light Tank", {300, 307}, small, {.outline = 2});
             drawn_by(canvas, 1, 0);
             // A rim helps against the ground under a name, but this rect lies over the name, at
             // 0.9, and takes out the rim with the glyphs.
             canvas.rect({250, 290, 100, 34}, {235, 235, 235}, 0.9);
         },
         "a shape covers a text: shape over \"Light Tank\""},
        // Names on a map's picture, over the areas and borders that its parts draw on it.
        {"names on a map, over its areas and its borders", [](Canvas& canvas) { draw_map_names(canvas, true); }, ""},
        {"names on a map, over scenery that is no part of it", [](Canvas& canvas) { draw_map_names(canvas, false); },
         "a sprite lies under a text that is not on it: map_texas_tiles under \"Houston\""},
    };
    // Loaded once for the whole table. The ribbon's bare corner case relies on the ink, as the box
    // alone would hold its text.
    const std::vector<Bitmap> atlas = load_game_atlas();
    LayoutRules inked = rules;
    inked.atlas = atlas;
    for (const Case& test : cases) {
        const std::string found = faults_of(staged(test.draw), inked, test.before);
        // Clean cases need a branch of their own: a search for an empty string succeeds in any
        // findings, so the whole string has to be compared.
        if (test.fault.empty()) {
            EXPECT_EQ(found, "") << test.name;
        } else {
            // Asks just for the presence of the fault. Other findings on the same screen are
            // printed on a failure but do not cause one.
            EXPECT_NE(found.find(test.fault), found.npos) << test.name << ": " << found;
        }
    }
}

TEST(LayoutCheckTest, AVeilOverThePlayColumnPutsWhatLiesBehindIt) {
    // Beside a phone's column, the desktop shows the edges: a picker's veil over the column alone veils all.
    const LayoutRules narrow{.display = {960, 1280}, .column_left = 120, .column_right = 840};
    // At 0.75 the rect separates the two texts and the count is 0; at 0.1 it does not, and the
    // overlap is found once.
    for (const auto& [alpha, faults] : {std::pair{0.75, 0}, std::pair{0.1, 1}}) {
        DrawList list;
        list.record_layout = true;
        Canvas canvas(list, {0, 0, 960, 1280}, atlas_pages);
        canvas.text("Storage", {460, 130}, small);
        canvas.rect({120, 0, 720, 1280}, black, alpha);
        canvas.text("Level 2", {470, 140}, small);
        const std::vector<Drawn>& drawn = list.layout;
        const std::vector<std::string> found = layout_faults(drawn, drawn, narrow);
        // Counts whole messages, so other findings on this screen do not matter.
        EXPECT_EQ(std::ranges::count(found, "texts overlap: \"Storage\" and \"Level 2\""), faults) << alpha;
    }
}

TEST(LayoutCheckTest, WithTheAtlasASpriteCoversOnlyWithItsInk) {
    const std::vector<Bitmap> atlas = load_game_atlas();
    LayoutRules inked = rules;
    inked.atlas = atlas;
    // The ribbon runs across its box from the top left corner to the right side. By their boxes, a text in its bare
    // lower left corner is covered, and one on the edge of its band hidden; by the ink, the first is clear and the
    // second only covered.
    struct Place {
        Vec2 text;
        const char* by_ink;
        const char* by_boxes;
    };
    // Gives the kind of the first fault that names the ribbon, cut off before the colon: "a sprite
    // covers a text: shop_ribbon over ..." becomes "a sprite covers a text". Faults of other art
    // are passed over, and an empty string means that the ribbon has none.
    const auto ribbon_fault = [](const std::vector<Drawn>& drawn, const LayoutRules& judged) {
        for (const std::string& fault : layout_faults(drawn, drawn, judged)) {
            if (fault.find("shop_ribbon") != fault.npos) return fault.substr(0, fault.find(':'));
        }
        return std::string();
    };
    for (const Place& place : {Place{{445, 440}, "", "a sprite covers a text"},
                               Place{{465, 318}, "a sprite covers a text", "a sprite hides a text"}}) {
        const std::vector<Drawn> drawn = staged([&place](Canvas& canvas) {
            // The text claims the panel as its ground, so the ribbon drawn next is a cover and not
            // the plate it is read on. Both places lie below the panel, which ends at 200, but
            // faults that do not name the ribbon are skipped.
            canvas.text("20", place.text, small, {.on = &sprite::plate_panel});
            canvas.sprite(sprite::shop_ribbon, {600, 300});
        });
        // The same record is judged twice, with the atlas and without, so the two results differ
        // by the way of measuring alone.
        EXPECT_EQ(ribbon_fault(drawn, inked), place.by_ink) << place.text.y;
        EXPECT_EQ(ribbon_fault(drawn, rules), place.by_boxes) << place.text.y;
    }
}

TEST(LayoutCheckTest, JudgesWhatIsAtRestOrPulsesInPlace) {
    const std::vector<Drawn> now = staged([](Canvas& canvas) { canvas.sprite(sprite::btn_small, {260, 130}); });
    // Asserted first: unless the still screen has its one fault, the empty results below would
    // prove nothing.
    ASSERT_EQ(layout_faults(now, now, rules).size(), 1);
    // Moving by 4 units or changing in strength since the frame before is enough to leave the
    // button unjudged. The unary plus turns both lambdas into function pointers of one type,
    // without which the braced list would not compile.
    for (const auto& change : {+[](Drawn& drawn) { drawn.box.top -= 4; }, +[](Drawn& drawn) { drawn.alpha = 0.5; }}) {
        std::vector<Drawn> before = now;
        change(before.back());
        EXPECT_EQ(layout_faults(now, before, rules), std::vector<std::string>{});
    }
    // A button that pulses about its middle, as one waiting for a tap does, is judged at the size it has now.
    std::vector<Drawn> smaller = now;
    // Shrinks the earlier box about its middle, so the edges have moved since then but the middle
    // has not.
    smaller.back().box = now.back().box.grown(-1);
    EXPECT_EQ(layout_faults(now, smaller, rules).size(), 1);
}

TEST(LayoutCheckTest, TextsThatMoveAreJudgedForOverlapsWithOtherTexts) {
    // Names over walking officers: one that moved since the frame before still must not run into another.
    const std::vector<Drawn> now = staged([](Canvas& canvas) {
        drawn_by(canvas, 1, 0);
        canvas.text("Hank", {300, 400}, small);
        drawn_by(canvas, 2, 0);
        canvas.text("Vince", {330, 405}, small);
    });
    std::vector<Drawn> before = now;
    // Shifts the full ink along with the visible box, so that the two stay in step. In the test
    // before, a sprite that moved by 4 units went unjudged; this text is still reported.
    before.back().ink.left -= 4;
    before.back().box.left -= 4;
    const std::vector<std::string> found = layout_faults(now, before, rules);
    EXPECT_EQ(found, std::vector<std::string>{"texts overlap: \"Hank\" and \"Vince\""});
}

TEST(LayoutCheckTest, KeepsToThePlayColumn) {
    // Centred 20 units right of the column's left side at 120, so the text starts outside it. The
    // plate starts at 100 and is cut as well.
    const std::vector<Drawn> drawn = staged([](Canvas& canvas) { canvas.text("Level 2", {140, 130}, small); });
    const LayoutRules narrow{.display = {960, 1280}, .column_left = 120, .column_right = 840};
    // Compares the whole list, so the order of the findings counts and there may be no others.
    EXPECT_EQ(layout_faults(drawn, drawn, narrow),
              (std::vector<std::string>{"a sprite is cut by the play column: plate_panel",
                                        "a text leaves the play column: \"Level 2\""}));
}

TEST(LayoutCheckTest, BoxesAreTheVisibleInkOfTheGlyphs) {
    const std::vector<Drawn> drawn = staged([](Canvas& canvas) {
        // The first clip ends at 134, inside the glyphs, and the second at 100, above them.
        canvas.clipped({0, 0, 720, 134}, [&] { canvas.text("Level 2", {300, 140}, small); });
        canvas.clipped({0, 0, 720, 100}, [&] { canvas.text("Gone", {300, 140}, small); });
        canvas.text("Turned", {300, 600}, small, {.angle = 90});
    });
    // Has to stop the test on a mismatch, since the lines below index the list. A text that its
    // clip removes altogether is still recorded.
    ASSERT_EQ(drawn.size(), 5); // The panel, its label, the cut text, the one cut away and the turned one.
    const Rect label = drawn[1].box;
    EXPECT_NEAR(label.centre().x, 300, 2);
    EXPECT_LT(label.height, small.line_height); // Ink, not the line.
    // Exact, because the clip sets this edge; what comes from the shapes of the glyphs is compared
    // with a tolerance of 2 or 3 units.
    EXPECT_EQ(drawn[2].box.bottom(), 134);
    EXPECT_TRUE(drawn[2].cut);
    // Nothing is left to see, so the box has no height, while `ink` keeps the extent that the text
    // had before the clip.
    EXPECT_EQ(drawn[3].box.height, 0);
    EXPECT_GT(drawn[3].ink.height, 0);
    // A quarter turn swaps the sides, so the text's width shows up as the height of the box.
    EXPECT_GT(drawn[4].box.height, drawn[4].box.width);
    EXPECT_NEAR(drawn[4].box.height, small.width("Turned"), 3);
}

} // namespace
} // namespace garrison
