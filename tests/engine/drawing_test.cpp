/*
 * Checks text layout, drawing, hit tests, bone animation and paths against small tables whose
 * results can be worked out by hand. The canvas tests draw into a DrawList and read back its
 * vertices and batches. The actor test alone needs a running game, since create and the lookups by
 * point work on its world; skeletons and paths are moved on by direct calls to advance.
 */
#include "engine/blank_game.h"
#include "engine/font.h"
#include "engine/path.h"
#include "engine/skeleton.h"

#include <gmock/gmock.h>

namespace garrison {
namespace {

using testing::ElementsAre;

// The question mark, the coin and ü have widths of their own, so a sum of widths shows which
// glyphs were taken.
constexpr Glyph glyphs[] = {{U' ', 10}, {U'?', 7}, {U'a', 10}, {Font::coin_code, 25}, {U'ü', 12}};
constexpr Font typewriter{"typewriter", 20, 30, 22, glyphs};

/// 4 x 2 texels drawn as 40 x 20 around the origin; only the left half is opaque.
constexpr std::uint8_t left_half[] = {0b0011'0011};
// One texel covers 10 x 10 units. The mask has four bits to a row, the lowest for the leftmost
// texel, so 0011 marks the two left columns.
constexpr Image flag_frames[] = {{1, {100, 200, 4, 2}, {-20, -10, 40, 20}, left_half}};
constexpr Sprite flag{"flag", 40, 20, {20, 10}, flag_frames};

TEST(Font, BreaksAtMarksAndBetweenWords) {
    // Five glyphs of 10 fill the 50 exactly and still fit. Each # ends a line, so two in a row
    // leave an empty one, and a word of 80 stays whole although it is too wide.
    EXPECT_THAT(typewriter.lines("aa aa aa#a##aaaaaaaa a", 50), ElementsAre("aa aa", "aa", "a", "", "aaaaaaaa", "a"));
    EXPECT_EQ(typewriter.height("aa aa aa", 50), 30 + 35);
}

TEST(Font, ReadsUmlautsAndTheCoinAndSurvivesBrokenText) {
    // The pair {} stands for the coin glyph and counts 25, not the width of two characters.
    EXPECT_EQ(typewriter.width("ü{}a"), 12 + 25 + 10);
    // An unknown letter, a stray continuation byte and a cut-off sequence each count as one
    // question mark of 7.
    EXPECT_EQ(typewriter.width("z\x80\xf0"), 3 * 7);
}

TEST(Canvas, DrawsAPartOfASpriteAtItsScrolledPlace) {
    DrawList list;
    Canvas canvas(list, {0, 1000, 720, 1280}, 2);
    // The part is cut to the sprite's height of 20 and its top left corner goes to the given
    // point. Its lower right corner is then 300 + 20 and 1100 + 20 - 1000 on screen, and 100 + 30
    // / 10 and 200 + 20 / 10 in the texture.
    canvas.sprite_part(flag, {10, 0, 20, 99}, {300, 1100});
    ASSERT_EQ(list.vertices.size(), 4U);
    const Vertex corner = list.vertices[2];
    EXPECT_THAT((std::array{corner.x, corner.y, corner.u, corner.v}), ElementsAre(320, 120, 103, 202));
}

TEST(Canvas, ShapesJoinTheOpenBatchAndWhatIsOutOfViewCostsNothing) {
    DrawList list;
    Canvas canvas(list, {0, 0, 720, 1280}, 2);
    canvas.sprite(flag, {50, 50});
    canvas.circle({50, 50}, 10, black);
    canvas.sprite(flag, {50, 50});
    // Nothing of this sprite is in view, so even the change of blending must not open a batch; the
    // visible rectangle below does.
    canvas.additive([&] { canvas.sprite(flag, {50, 5000}); });
    EXPECT_EQ(list.batches.size(), 1U);
    canvas.additive([&] { canvas.rect({0, 0, 5, 5}, white); });
    EXPECT_EQ(list.batches.size(), 2U);
}

TEST(Actor, ItsExactShapeFollowsMirroringAndTurning) {
    struct Flag : Actor {
        Flag() : Actor({100, 100}, flag) {}
    };
    BlankGame game;
    Flag& actor = create<Flag>();
    // The opaque half spans x 80 to 100, the whole box 80 to 120.
    EXPECT_TRUE(shape_at<Flag>({85, 100}));
    EXPECT_FALSE(shape_at<Flag>({115, 100}));
    EXPECT_TRUE(box_at<Flag>({115, 100}));
    // Mirrored and doubled, the opaque half spans x 100 to 140. The quarter turn then takes the
    // point 35 to the right to 35 above the centre, since y grows downwards.
    actor.scale = {-2, 1};
    EXPECT_TRUE(actor.covers({135, 100}));
    actor.angle = 90;
    EXPECT_TRUE(actor.covers({100, 65}));
}

constexpr Rig::Bone bones[] = {{std::nullopt, {0, 0}}, {0, {0, -10}}};
constexpr Rig::Skin skins[] = {{"plain"}};
constexpr Rig::Key rise[] = {{0, 0}, {0.5, -6}};
constexpr Rig::Key swing[] = {{0, 0}, {0.5, 90}};
constexpr Rig::Track wave[] = {{0, Rig::Channel::y, rise}, {1, Rig::Channel::rotate, swing}};
constexpr Rig::Animation animations[] = {{"wave", 1, wave}, {"rest", 1}};
constexpr Rig puppet{"puppet", 10, 20, bones, skins, animations};

TEST(Skeleton, ABoneTurnsAboutItsPivotOnItsParentAndMixesIntoTheNextAnimation) {
    Skeleton skeleton(puppet);
    const Vec2 fingertip{0, -20};
    // Frame 30 is half a second, the last key of both tracks. The parent has risen by 6, which
    // puts the child's pivot at y -16, and the fingertip 10 above it turns to 10 on its right.
    skeleton.set_frame(30);
    EXPECT_LT(distance(skeleton.pose()[1](fingertip), {10, -16}), 1e-9);

    // The change is spread over two steps: the first stands halfway between -6 and 0, the second
    // in the rest pose.
    skeleton.play("rest", 2);
    skeleton.advance();
    EXPECT_DOUBLE_EQ(skeleton.pose()[0]({}).y, -3);
    skeleton.advance();
    EXPECT_EQ(skeleton.pose()[1](fingertip), fingertip);
}

TEST(Skeleton, AHeldAnimationEndsOnlyAfterItsRelease) {
    Skeleton skeleton(puppet);
    skeleton.speed = 2;
    skeleton.hold_at(20);
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(skeleton.advance());
    skeleton.release();
    // From frame 20 to frame 60 at 2 frames a step makes 20 steps. Counting starts at 1 because
    // the step that ends the loop counts too.
    int steps = 1;
    while (!skeleton.advance()) ++steps;
    EXPECT_EQ(steps, 20);
}

TEST(Path, SpeedsUpByItsFactorsAndStopsAtItsLastPoint) {
    const PathPoint points[] = {{{0, 0}, 0.25}, {{0, 100}, 0.5}, {{200, 300}, 0.9}, {{200, 400}, 1}};
    Path path(points);
    // The first point's factor holds at the start: 32 * 0.25 = 8.
    path.advance(32);
    EXPECT_NEAR(path.position().y, 8, 0.1);
    // A hundred steps of at least 8 would go 800 far, while straight lines between the points add
    // up to about 483, so the path has to stop by itself.
    for (int i = 0; i < 100; ++i) path.advance(32);
    EXPECT_TRUE(path.finished());
    EXPECT_EQ(path.position(), (Vec2{200, 400}));
}

} // namespace
} // namespace garrison
