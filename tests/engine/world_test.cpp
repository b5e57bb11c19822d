/*
 * Checks which actors get which events in a frame, and in what order, also when handlers create,
 * destroy or change things on the way. Each Witness adds a line per event to the journal that the
 * fixture owns, and a test compares the whole journal or asks who() for the names behind one
 * event. Actors are made in the world of the fixture's BlankGame, and their step and draw events
 * come only when a test calls frames() or draw().
 */
#include "engine/blank_game.h"

#include <gmock/gmock.h>

namespace garrison {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// A 20 x 20 actor that writes down its events.
class Witness : public Actor {
public:
    // Keeps a reference to the journal, which therefore has to outlive the actor.
    Witness(Journal& journal, std::string name) : name(std::move(name)), journal(journal) {}
    Rect art_box() const override { return Rect::centred(position(), 20, 20); }

    std::string name;
    std::function<void()> step_action;
    // The callback holds this, so a witness must stay at the address where it was made.
    Alarm alarm{this, [this] { note("alarm"); }};

private:
    void note(const char* event) const { journal.push_back(name + " " + event); }
    void on_begin_step() override { note("begin"); }
    void on_pointer_pressed() override { note("pressed"); }
    void on_press_anywhere() override { note("anywhere"); }
    void on_key(Key /*key*/) override { note("key"); }
    void on_step() override {
        note("step");
        // Runs after the note, so a witness that destroys itself here is still listed under
        // "step".
        if (step_action) step_action();
    }
    void on_end_step() override { note("end"); }
    void on_draw(Canvas& /*canvas*/) const override { note("draw"); }
    void on_draw_end(Canvas& /*canvas*/) const override { note("draw_end"); }
    void on_screen_start() override { note("screen_start"); }
    void on_screen_end() override { note("screen_end"); }
    void on_destroy() override { note("destroy"); }

    Journal& journal;
};

struct Parent : Witness {
    // The child belongs to the parent and goes with it when the parent is destroyed. It is made
    // while the parent is being built, so each Parent adds two witnesses.
    explicit Parent(Journal& journal) : Witness(journal, "parent") { create_child<Witness>(*this, journal, "child"); }
};

class WorldTest : public testing::Test {
protected:
    Witness& make(const char* name) { return create<Witness>(journal, name); }

    /// The names of those that had the event, in order.
    Journal who(const std::string& event) const {
        Journal names;
        for (const std::string& line : journal) {
            // The space before the event keeps "end" from matching "screen_end" or "draw_end". The
            // name is cut at the first space, so names must have none.
            if (line.ends_with(" " + event)) names.push_back(line.substr(0, line.find(' ')));
        }
        return names;
    }

    // Declared before the game and so destroyed after it, because the witnesses in the game refer
    // to it.
    Journal journal;
    BlankGame game;
};

TEST_F(WorldTest, AFrameSendsItsEventsInOrder) {
    make("a").alarm.start();
    // The witness stands at the origin and its box reaches 10 to each side, so 5, 5 is a hit and
    // brings "pressed" as well as "anywhere".
    game.input.press_pointer({5, 5});
    game.input.press_key(Key::back);
    game.frames();
    EXPECT_THAT(journal, ElementsAre("a begin", "a alarm", "a pressed", "a anywhere", "a key", "a step", "a end"));
}

TEST_F(WorldTest, APressHitsWhatIsUnderItOnTheScrolledScreen) {
    make("top");
    make("low").y = 500;
    // The press is given in screen coordinates. With the view at 500 it lands at y 500 in the
    // world, on "low" and not on "top".
    game.world.view_top = 500;
    game.input.press_pointer({0, 0});
    game.frames();
    EXPECT_THAT(who("pressed"), ElementsAre("low"));
}

TEST_F(WorldTest, EachPassDrawsFromTheGreatestDepthWithTiesInCreationOrder) {
    // The smaller depth is drawn later, that is in front, although this actor was made first. All
    // "draw" events come before the first "draw_end".
    make("front").depth = -1;
    create<Parent>(journal);
    make("hidden").visible = false;
    DrawList list;
    game.draw(list);
    EXPECT_THAT(journal, ElementsAre("parent draw", "child draw", "front draw", "parent draw_end", "child draw_end",
                                     "front draw_end"));
}

TEST_F(WorldTest, AnActorsClipHoldsForAllItDrawsAndCutsItsOwnClips) {
    struct Painter final : Actor {
        void on_draw(Canvas& canvas) const override {
            canvas.clipped({0, 0, 100, 100}, [&] { canvas.rect({0, 0, 90, 90}, white); });
        }
    };
    // On the screen, shifted up by 10, this clip spans x 50 to 150 and y 10 to 110, and the
    // painter's own x 0 to 100 and y -10 to 90. What they share is x 50 to 100 and y 10 to 90, the
    // 50 x 80 expected below.
    create<Painter>().clip = Rect{50, 20, 100, 100};
    game.world.view_top = 10;
    DrawList list;
    game.draw(list);
    ASSERT_EQ(list.batches.size(), 1U);
    EXPECT_EQ(list.batches[0].clip, (Rect{50, 10, 50, 80}));
}

TEST_F(WorldTest, AHandlerMayDestroyAndCreateWhileTheFrameRuns) {
    Witness& a = make("a");
    const Ref b = make("b");
    make("c");
    a.step_action = [&] {
        // The running lambda is stored in this very actor and goes on after this line, so a
        // destroyed actor must stay in memory until its handler has returned.
        a.destroy();
        // b has not had its turn yet and must lose it, although the pass over the actors has
        // already begun.
        destroy(b);
        // So many that a growing container would move its elements. The new ones get no "step" in
        // this frame but do get its "end": 100 and c make 101.
        for (int i = 0; i < 100; ++i) create<Witness>(journal, "new");
    };
    game.frames();
    EXPECT_THAT(who("step"), ElementsAre("a", "c"));
    EXPECT_EQ(who("end").size(), 101U);
    EXPECT_EQ(game.world.size(), 101U);
}

TEST_F(WorldTest, ALoopOverATypeSeesSubtypesButNeitherTheDestroyedNorTheNew) {
    make("a");
    create<Parent>(journal);
    const Ref last = make("last");
    make("inactive").active = false;
    Journal seen;
    for (Witness& witness : all<Witness>()) {
        seen.push_back(witness.name);
        // Destroyed in the first round, before the loop gets there; the later rounds repeat the
        // call without effect.
        destroy(last);
        create<Parent>(journal);
    }
    EXPECT_THAT(seen, ElementsAre("a", "parent", "child"));
    // Three rounds add three parents, each with a child. With a and the first pair that makes 9
    // witnesses; the inactive and the destroyed one do not count.
    EXPECT_EQ(count<Parent>(), 4);
    EXPECT_EQ(count<Witness>(), 9);
}

TEST_F(WorldTest, ReferencesAndCallbacksGoEmptyWithTheirActor) {
    const Ref<Witness> parent = create<Parent>(journal);
    int calls = 0;
    const Callback callback{parent, [&] { ++calls; }};
    callback();
    parent->destroy();
    // Until the frame ends the reference can still be followed, and a second destroy sends no
    // second event.
    parent->destroy();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(who("destroy"), ElementsAre("parent", "child"));

    game.frames();
    // A new actor may take over the place of the old one; the old reference must not lead to it.
    make("successor");
    EXPECT_FALSE(parent);
    EXPECT_THROW(parent->destroy(), std::logic_error);
}

TEST_F(WorldTest, AnAlarmStartedByAnotherAlarmWaitsForTheNextFrame) {
    Witness& starter = make("starter");
    Witness& later = make("later");
    // "later" comes after "starter" in the world, so its alarm would ring in the same frame if
    // alarms started meanwhile were counted at once.
    Alarm chain(&starter, [&] { later.alarm.start(); });
    chain.start();
    game.frames();
    EXPECT_TRUE(who("alarm").empty());
    game.frames();
    EXPECT_THAT(who("alarm"), ElementsAre("later"));
}

TEST_F(WorldTest, AlarmsStandStillWhilePausedOrInactive) {
    Witness& a = make("a");
    a.alarm.start(17);
    a.alarm.paused = true;
    game.frames(5);
    // Clears both flags: the alarm may run again, but its actor now stands still.
    a.alarm.paused = a.active = false;
    game.frames(5);
    a.active = true;
    game.frames(2);
    // Only the last 2 of the 12 frames count: 17 - 2 = 15.
    EXPECT_EQ(a.alarm.remaining(), 15);
}

TEST_F(WorldTest, AChangeOfScreenWaitsForTheFrameAndKeepsOnlyThePersistent) {
    const Ref passing = make("passing");
    make("lasting").persistent = true;
    game.world.view_top = 300;
    // Asked for in the middle of the step, yet both actors still get their "end" and then
    // "screen_end". The one that is not persistent is dropped without a "destroy" event.
    passing->step_action = [&] { game.request_screen(3); };
    game.frames();
    EXPECT_THAT(who("end"), ElementsAre("passing", "lasting"));
    EXPECT_THAT(who("screen_end"), ElementsAre("passing", "lasting"));
    EXPECT_THAT(who("screen_start"), ElementsAre("lasting"));
    EXPECT_TRUE(who("destroy").empty());
    EXPECT_FALSE(passing);
    EXPECT_EQ(game.screen_id(), 3);
    EXPECT_EQ(view_top(), 0);
}

TEST(Input, TapsBetweenTwoFramesAreSeenOneAfterAnotherWhereTheyHappened) {
    Input input;
    for (const double x : {10, 20}) {
        input.press_pointer({x, 0});
        input.release_pointer({x, 0});
        // Movement after a tap must not shift the place at which that tap is reported.
        input.move_pointer({99, 0});
    }
    for (const double x : {10, 20}) {
        // A press and its release take a frame each, so two taps that came in together fill four
        // frames.
        input.begin_frame();
        EXPECT_TRUE(input.pressed() && input.held() && input.display_position().x == x);
        input.begin_frame();
        EXPECT_TRUE(input.released() && !input.held() && input.display_position().x == x);
    }
}

} // namespace
} // namespace garrison
