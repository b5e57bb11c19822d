/*
 * Exercises a scrolling list of rows, each with a checkbox and a drawer that holds another one.
 * The tests drag, flick and tap through the window of the list and compare the boxes of the rows
 * with sums of the fixed heights. They cover the limits of scrolling, the presses that a row may
 * take, and rows that grow or are replaced.
 */
#include "art/ui.h"
#include "blank_screen_test.h"
#include "foundation/buttons/checkbox.h"
#include "foundation/globals.h"
#include "foundation/widgets/row_list.h"

namespace garrison {
namespace {

constexpr Rect window{120, 200, 720, 500};
constexpr double row_height = 200;
constexpr double drawer_height = 120;

struct Drawer : RowExtension {
    Drawer() : RowExtension(drawer_height) {}
    void draw_content(Canvas& /*canvas*/) const override {}
    Checkbox& tick = attach<Checkbox>(position() + Vec2{200, 20});
};

struct Row : ListRow {
    Row() : ListRow(row_height) {}
    Checkbox& tick = attach<Checkbox>(position());
    Drawer& drawer = add_extension<Drawer>();
};

class Rows : public BlankScreenTest {
protected:
    RowList& list = create<RowList>(window);
    // Five closed rows are 1000 high in a window of 500, so the scroll can run from 0 to 500.
    std::array<Row*, 5> rows{&list.add<Row>(), &list.add<Row>(), &list.add<Row>(), &list.add<Row>(), &list.add<Row>()};
};

TEST_F(Rows, AFlickGlidesOnAndStopsAtBothEnds) {
    press({200, 600});
    move({200, 580});
    release({200, 400});
    EXPECT_EQ(list.scroll(), 40); // The slip of the lifting finger is left out.
    run_seconds(1);
    // A speed of 20 that keeps 0.85 of itself in each frame adds 20 * (0.85 + 0.85 * 0.85 + ...),
    // about 113, so the list comes to rest near 153.
    EXPECT_NEAR(list.scroll(), 40 + 20 * 0.85 / 0.15, 7);

    press({200, 600});
    // Dragging by 600 asks for more than the range allows, so the last row stops at the lower
    // edge; the long drag back stops at the upper one.
    move({200, 0});
    EXPECT_EQ(rows[4]->box().bottom(), window.bottom());
    move({200, 1200});
    EXPECT_EQ(rows[0]->box().top, window.top);
}

TEST_F(Rows, DoNotScrollUnderAPopup) {
    const ModalHold hold;
    press({200, 600});
    move({200, 500});
    EXPECT_EQ(list.scroll(), 0);
}

TEST_F(Rows, AButtonTakesNoPressUnderTheHeaderNorFromADrag) {
    const Checkbox& tick = rows[0]->tick;
    press(tick.position());
    // Far enough to count as a drag. Coming back to the checkbox before lifting the finger does
    // not make it a click again.
    move(tick.position() - Vec2{0, 60});
    run_frames();
    release(tick.position());
    EXPECT_FALSE(tick.checked);

    // Puts the centre of the first checkbox on the upper edge of the window: 10 above it is
    // outside, 10 below it is inside.
    list.set_scroll(row_height / 2);
    tap(tick.position() - Vec2{0, 10});
    EXPECT_FALSE(tick.checked);
    tap(tick.position() + Vec2{0, 10});
    EXPECT_TRUE(tick.checked);
}

TEST_F(Rows, WhatScrollsOutIsCutOffAtTheWindow) {
    list.set_scroll(row_height / 2);
    run_frames();
    const auto boxes_of = [](const std::vector<Drawn>& layout) {
        std::vector<Rect> boxes;
        for (const Drawn& drawn : layout) {
            if (drawn.name == "checkbox") boxes.push_back(drawn.box);
        }
        return boxes;
    };
    const std::vector<Rect> ticks = boxes_of(player.layout());
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.front().top, window.top); // The first row's, half scrolled out.
    EXPECT_EQ(ticks.front().height, sprite::checkbox.height / 2);
}

TEST_F(Rows, AnExtensionPushesTheRowsBelowAndPressesOnlyWhenFullyOpen) {
    const Checkbox& tick = rows[0]->drawer.tick;
    rows[0]->toggle();
    run_frames(5);
    // A toggle while the drawer still moves is ignored; the checks below find it fully open.
    rows[0]->toggle();
    tap(tick.position());
    EXPECT_FALSE(tick.checked);

    run_seconds(0.25);
    EXPECT_EQ(rows[1]->box().top, window.top + row_height + drawer_height);
    // The centre of the open drawer lies 60 below its top, and its checkbox 20 below that: 200 +
    // 200 + 60 + 20 = 480.
    EXPECT_NEAR(tick.y, window.top + row_height + drawer_height / 2 + 20, 1e-6);
    tap(tick.position());
    EXPECT_TRUE(tick.checked);

    list.scroll_to(*rows[4]);
    run_seconds(1);
    // The open drawer makes the content 1120 high. Closing it takes 120 away, and the list must
    // draw back so that no gap opens below the last row.
    rows[0]->toggle();
    run_seconds(0.25);
    EXPECT_FALSE(tick.visible);
    EXPECT_EQ(rows[4]->box().bottom(), window.bottom());
}

TEST_F(Rows, ASuccessorSlidesIntoThePlaceOfALeavingRow) {
    const Ref<Row> leaving = rows[1];
    const Vec2 place = leaving->position();
    auto& successor = create<Row>();
    list.replace(*leaving, successor);
    leaving->slide_out();
    // With 0.4 seconds given here, the successor is still moving at 0.5 seconds, when the old row
    // is already gone, and rests by 0.6.
    successor.slide_in(frames(0.4));
    run_seconds(0.5);
    EXPECT_FALSE(leaving || ui_is_animation_over<Row>());
    run_seconds(0.1);
    EXPECT_TRUE(ui_is_animation_over<Row>());
    EXPECT_LT(distance(successor.tick.position(), place), 1e-6);
}

} // namespace
} // namespace garrison
