#include "art/atlas.h"
#include "art/fonts.h"
#include "art/progression.h"
#include "art/ui.h"
#include "dev/headless_game.h"
#include "dev/layout_check.h"
#include "engine/canvas.h"
#include "foundation/widgets/layers.h"

#include <gtest/gtest.h>

namespace garrison {
namespace {

constexpr Rect display{0, 0, 720, 1280};
constexpr LayoutRules rules{.display = {720, 1280}, .column_left = 0, .column_right = 720};
constexpr Rect plate{100, 100, 400, 100};
constexpr TextStyle plain{};
const Font& small = font::bunker_small;

struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::string fault; ///< Empty for a clean screen.
};

/// Stages a screen: a panel and a label on it, then what the case adds.
std::vector<Drawn> staged(const std::function<void(Canvas&)>& draw) {
    DrawList list;
    list.record_layout = true;
    Canvas canvas(list, display, atlas_pages);
    canvas.nine_slice(sprite::plate_panel, plate);
    canvas.text("Storage", {300, 130}, small);
    draw(canvas);
    return list.layout;
}

std::string faults_of(const std::vector<Drawn>& drawn) {
    std::string all;
    for (const std::string& fault : layout_faults(drawn, drawn, rules)) all += fault + "\n";
    return all;
}

TEST(LayoutCheckTest, FindsEachKindOfFaultAndPassesCleanScreens) {
    const std::vector<Case> cases{
        {"clean",
         [](Canvas& canvas) {
             canvas.text("Level 2", {300, 170}, small);
         },
         ""},
        {"two texts overlap",
         [](Canvas& canvas) {
             canvas.text("Level 2", {310, 140}, small);
         },
         "texts overlap: \"Storage\" and \"Level 2\""},
        {"an icon drawn over the label",
         [](Canvas& canvas) {
             canvas.sprite(sprite::btn_small, {260, 130});
         },
         "btn_small over \"Storage\""},
        {"a gloss that the label names",
         [](Canvas& canvas) {
             canvas.text("Sell", {300, 170}, small, {.on = &sprite::btn_small});
             canvas.sprite(sprite::btn_small, {300, 170});
         },
         ""},
        {"a panel of the same layer over part of it",
         [](Canvas& canvas) {
             canvas.nine_slice(sprite::plate_panel, {310, 110, 300, 300});
         },
         "plate_panel over \"Storage\""},
        {"a header in front of a scrolled row",
         [](Canvas& canvas) {
             canvas.drawn_by(layer::header, 2);
             canvas.nine_slice(sprite::ui_header, {0, 0, 720, 135});
         },
         ""},
        {"a panel that hides the label", [](Canvas& canvas) { canvas.nine_slice(sprite::plate_panel, plate); }, ""},
        {"a veil between them",
         [](Canvas& canvas) {
             canvas.rect(display, black, 0.5);
             canvas.text("Level 2", {310, 140}, small);
         },
         ""},
        {"a text wider than its panel",
         [](Canvas& canvas) {
             canvas.text("A caption much too long for the panel that it stands on", {300, 170}, small);
         },
         "sticks out of plate_panel"},
        {"a list cuts a row",
         [](Canvas& canvas) {
             canvas.clipped({100, 165, 400, 35}, [&] { canvas.text("Level 2", {300, 165}, small); });
         },
         ""},
        {"off the display",
         [](Canvas& canvas) {
             canvas.text("Battle", {710, 600}, small);
         },
         "leaves the display: \"Battle\""},
        {"shrunk too far",
         [](Canvas& canvas) {
             canvas.text("A caption much too long", {300, 170}, small, {.max_width = 100});
         },
         "shrunk to an em of"},
        {"shrunk within reason",
         [](Canvas& canvas) {
             canvas.text("A caption", {300, 170}, small, {.max_width = small.width("A caption") * 0.85});
         },
         ""},
    };
    for (const Case& test : cases) {
        const std::string found = faults_of(staged(test.draw));
        if (test.fault.empty()) {
            EXPECT_EQ(found, "") << test.name;
        } else {
            EXPECT_NE(found.find(test.fault), found.npos) << test.name << ": " << found;
        }
    }
}

TEST(LayoutCheckTest, WithTheAtlasASpriteCoversOnlyWithItsInk) {
    const std::vector<Bitmap> atlas = load_game_atlas();
    LayoutRules inked = rules;
    inked.atlas = atlas;
    // The ribbon runs across its box from the top left corner to the right side. By their boxes, a text in its bare
    // lower left corner is covered, and one on the edge of its band hidden; by the ink, it is the other way round.
    struct Place {
        Vec2 text;
        std::size_t by_ink;
        std::size_t by_boxes;
    };
    for (const Place& place : {Place{{445, 440}, 0, 1}, Place{{465, 318}, 1, 0}}) {
        const std::vector<Drawn> drawn = staged([&place](Canvas& canvas) {
            canvas.text("20", place.text, small);
            canvas.sprite(sprite::shop_ribbon, {600, 300});
        });
        EXPECT_EQ(layout_faults(drawn, drawn, inked).size(), place.by_ink) << place.text.y;
        EXPECT_EQ(layout_faults(drawn, drawn, rules).size(), place.by_boxes) << place.text.y;
    }
}

TEST(LayoutCheckTest, JudgesWhatIsAtRestOrPulsesInPlace) {
    const std::vector<Drawn> now = staged([](Canvas& canvas) { canvas.text("Level 2", {310, 140}, small); });
    ASSERT_EQ(layout_faults(now, now, rules).size(), 1);
    for (const auto& change : {+[](Drawn& drawn) { drawn.box.top -= 4; }, +[](Drawn& drawn) { drawn.alpha = 0.5; }}) {
        std::vector<Drawn> before = now;
        change(before.back());
        EXPECT_EQ(layout_faults(now, before, rules), std::vector<std::string>{});
    }
    // A label that pulses about its middle, as a button waiting for a tap does, is judged at the size it has now.
    std::vector<Drawn> smaller = now;
    smaller.back().box = now.back().box.grown(-1);
    EXPECT_EQ(layout_faults(now, smaller, rules).size(), 1);
}

TEST(LayoutCheckTest, KeepsToThePlayColumn) {
    const std::vector<Drawn> drawn = staged([](Canvas& canvas) { canvas.text("Level 2", {140, 300}, small); });
    const LayoutRules narrow{.display = {960, 1280}, .column_left = 120, .column_right = 840};
    ASSERT_EQ(layout_faults(drawn, drawn, narrow).size(), 1);
    EXPECT_EQ(layout_faults(drawn, drawn, narrow)[0], "a text leaves the play column: \"Level 2\"");
}

TEST(LayoutCheckTest, BoxesAreTheVisibleInkOfTheGlyphs) {
    const std::vector<Drawn> drawn = staged([](Canvas& canvas) {
        canvas.clipped({0, 0, 720, 134}, [&] { canvas.text("Level 2", {300, 140}, small); });
        canvas.clipped({0, 0, 720, 100}, [&] { canvas.text("Gone", {300, 140}, small); });
        canvas.text("Turned", {300, 600}, small, {.angle = 90});
    });
    ASSERT_EQ(drawn.size(), 4); // The panel, its label, the cut text and the turned one.
    const Rect label = drawn[1].box;
    EXPECT_NEAR(label.centre().x, 300, 2);
    EXPECT_LT(label.height, small.line_height); // Ink, not the line.
    EXPECT_EQ(drawn[2].box.bottom(), 134);
    EXPECT_GT(drawn[3].box.height, drawn[3].box.width);
    EXPECT_NEAR(drawn[3].box.height, small.width("Turned"), 3);
}

} // namespace
} // namespace garrison
