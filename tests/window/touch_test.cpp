/*
 * Sends finger and mouse events through a real SDL window and checks what the input, the bunker
 * and the battle make of them. The first tests fill SDL's queue, pass it to a bare Input and read
 * back presses, releases and positions. The fixtures further down put a whole game behind the same
 * window: their finger helpers push an event, hand the window's events to the game's input and run
 * a frame, so each step has taken effect before the next is sent. Nothing that is pushed reaches
 * an input until pass_to() is called.
 */
#include "bunker/bunker_test.h"
#include "campaign/battle/hud/fight_button.h"
#include "campaign/battle/hud/fight_grade_picker.h"
#include "campaign/battle_fixture.h"
#include "engine/runtime.h"
#include "foundation/ports/dialog_port.h"
#include "foundation/text/strings.h"
#include "touch_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace garrison {
namespace {

const Device phone{.os = OsKind::android, .display_width = 720, .display_height = 1280};
/// Narrower than the phone, so that the picture has bars above and below it.
constexpr SDL_Point narrow_window{450, 900};

/// Where an event comes from: a finger, the mouse, or SDL's stand-in of one for the other.
enum class Hand { finger, second_finger, mouse, mouse_of_finger, finger_of_mouse };
// The order is fixed: send() uses the value as an index into its arrays of SDL event types.
enum class Phase { down, move, up };

struct Touch {
    Hand hand;
    Phase phase;
    char point;
};

// The closest two, C and D, lie about 344 units apart, so a position within 1.0 of one point can't
// match another.
const std::map<char, Vec2> points{{'A', {100, 200}}, {'B', {600, 300}}, {'C', {360, 1100}}, {'D', {50, 1250}}};

// Only queues the event. A letter that is missing from the points makes at() throw.
void send(TouchScreen& screen, const Touch& touch) {
    static constexpr std::array finger_types{SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    static constexpr std::array mouse_types{SDL_MOUSEBUTTONDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP};
    const Vec2 point = points.at(touch.point);
    const auto phase = static_cast<std::size_t>(touch.phase);
    switch (touch.hand) {
    case Hand::finger: screen.finger(finger_types[phase], point); break;
    case Hand::second_finger: screen.finger(finger_types[phase], point, 1); break;
    // SDL marks a touch it made from the mouse with SDL_MOUSE_TOUCHID, and a mouse event it made
    // from a touch with SDL_TOUCH_MOUSEID. Apart from that mark, these events look like those of a
    // real hand.
    case Hand::finger_of_mouse: screen.finger(finger_types[phase], point, 0, SDL_MOUSE_TOUCHID); break;
    case Hand::mouse: screen.mouse(mouse_types[phase], point); break;
    case Hand::mouse_of_finger: screen.mouse(mouse_types[phase], point, SDL_TOUCH_MOUSEID); break;
    }
}

/// The presses and releases that frames see, each with the point it is nearest to.
std::string seen(Input& input) {
    std::string log;
    // The events arrive in one batch but may be seen over several frames. The longest wanted log
    // has four entries, so 20 frames leave room for surplus ones to show up.
    for (int frame = 0; frame < 20; ++frame) {
        input.begin_frame();
        if (!input.pressed() && !input.released()) continue;
        // Mouse events carry whole window pixels, so a position can come back slightly off the
        // point that was sent.
        const auto near = std::ranges::find_if(
            points, [&](const auto& named) { return distance(named.second, input.display_position()) < 1.0; });
        // A frame with both a press and a release would log the press alone, so the wanted strings
        // rely on the two being seen in separate frames.
        log += input.pressed() ? " press " : " release ";
        log += near == points.end() ? '?' : near->first;
    }
    return log;
}

TEST(TouchEvents, OneHandIsThePointerAndOneTouchIsOnePress) {
    using enum Hand;
    using enum Phase;
    // The wanted text starts with a space because seen() writes one before each entry.
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        const char* wanted;
    };
    const Case cases[]{
        {"a tap", {{finger, down, 'A'}, {finger, up, 'A'}}, " press A release A"},
        {"a drag",
         {{finger, down, 'A'}, {finger, move, 'B'}, {finger, move, 'C'}, {finger, up, 'C'}},
         " press A release C"},
        {"a tap with the mouse that SDL makes of it",
         {{mouse_of_finger, move, 'A'},
          {mouse_of_finger, down, 'A'},
          {finger, down, 'A'},
          {mouse_of_finger, up, 'A'},
          {finger, up, 'A'}},
         " press A release A"},
        {"the made mouse a whole tap ahead",
         {{mouse_of_finger, down, 'A'}, {mouse_of_finger, up, 'A'}, {finger, down, 'A'}, {finger, up, 'A'}},
         " press A release A"},
        {"a click with the finger that SDL makes of it",
         {{finger_of_mouse, down, 'A'},
          {mouse, down, 'A'},
          {finger_of_mouse, move, 'B'},
          {mouse, move, 'B'},
          {finger_of_mouse, up, 'B'},
          {mouse, up, 'B'}},
         " press A release B"},
        {"a second finger while the first is down",
         {{finger, down, 'A'},
          {second_finger, down, 'B'},
          {second_finger, move, 'C'},
          {second_finger, up, 'C'},
          {finger, move, 'D'},
          {finger, up, 'D'}},
         " press A release D"},
        {"the second finger outlasts the first",
         {{finger, down, 'A'}, {second_finger, down, 'B'}, {finger, up, 'A'}, {second_finger, up, 'B'}},
         " press A release A"},
        {"the mouse while a finger is down",
         {{finger, down, 'A'}, {mouse, down, 'B'}, {mouse, move, 'C'}, {mouse, up, 'C'}, {finger, up, 'A'}},
         " press A release A"},
        {"a finger while the mouse is down",
         {{mouse, down, 'A'}, {finger, down, 'B'}, {finger, up, 'B'}, {mouse, up, 'A'}},
         " press A release A"},
        {"fingers one after the other",
         {{finger, down, 'A'}, {finger, up, 'A'}, {second_finger, down, 'B'}, {second_finger, up, 'B'}},
         " press A release A press B release B"},
    };
    // The window is shared by all cases while each gets a new Input. Every case therefore lifts
    // all the hands it puts down.
    TouchScreen screen(phone, narrow_window);
    for (const Case& test : cases) {
        Input input;
        for (const Touch& touch : test.touches) send(screen, touch);
        screen.pass_to(input);
        EXPECT_EQ(seen(input), test.wanted) << test.name;
    }
}

/// Where the input sees the next press of what the window has received.
Vec2 press_seen(TouchScreen& screen) {
    Input input;
    screen.pass_to(input);
    // Stops at the first frame with a press, since the position is wanted as of that frame.
    // Without a press the expectation fails, but a position is still returned.
    for (int frame = 0; frame < 5 && !input.pressed(); ++frame) input.begin_frame();
    EXPECT_TRUE(input.pressed());
    return input.display_position();
}

TEST(TouchEvents, AFingerAndTheMouseMeetThePictureAtTheSamePoint) {
    const Device desktop;
    const Vec2 logical{desktop.logical_width(), Device::logical_height};
    for (const SDL_Point size :
         {SDL_Point{600, 800}, SDL_Point{450, 900}, SDL_Point{1000, 700}, SDL_Point{303, 1001}}) {
        TouchScreen screen(desktop, size);
        // The size of one picture pixel in logical units: at a scale of 0.5 it is 2. Rounding to
        // whole pixels shifts a mouse event by up to half a pixel on each axis, about 0.71 of a
        // pixel diagonally, which stays below this limit.
        const double pixel = 1 / screen.renderer.letterbox().scale;
        for (const Vec2 point : {Vec2{0, 0}, logical * 0.5, logical - Vec2{1, 1}, Vec2{130, 1111}}) {
            const std::string where = string_append(size.x, " x ", size.y, " at ", point.x, ", ", point.y);
            screen.finger(SDL_FINGERDOWN, point);
            // A finger's place is sent as a fraction of the window and is not rounded to a pixel,
            // hence the much tighter limit.
            EXPECT_LT(distance(press_seen(screen), point), 0.01) << where;
            // This release is still queued when the mouse is pressed, so the new Input in
            // press_seen() is handed a release whose press it never had, and must still report the
            // mouse's press.
            screen.finger(SDL_FINGERUP, point);
            screen.mouse(SDL_MOUSEBUTTONDOWN, point);
            EXPECT_LT(distance(press_seen(screen), point), pixel) << where;
            screen.mouse(SDL_MOUSEBUTTONUP, point);
        }
    }
}

/// A game on the phone behind the real window, played with fingers. Points are on the display.
template <class Fixture>
class PlayedByHand : public Fixture {
protected:
    // Runs before the constructors of the derived fixtures, which start their games and so find
    // the phone already set.
    PlayedByHand() { this->machine.device = phone; }

    /// Hands the window's events to the game, a frame at a time.
    void play(int count = 1) {
        // What was pushed beforehand goes in with the first frame; the further frames let the game
        // run on.
        for (int frame = 0; frame < count; ++frame) {
            screen.pass_to(this->player.game().input);
            this->run_frames();
        }
    }

    // Each of these runs a frame.
    void finger_down(Vec2 point, SDL_FingerID id = 0) {
        screen.finger(SDL_FINGERDOWN, point, id);
        play();
    }
    void finger_move(Vec2 point, SDL_FingerID id = 0) {
        screen.finger(SDL_FINGERMOTION, point, id);
        play();
    }
    void finger_up(Vec2 point, SDL_FingerID id = 0) {
        screen.finger(SDL_FINGERUP, point, id);
        play();
    }

    /// A tap as a phone gives it to SDL: the finger slides a little, and SDL would make mouse events of it.
    void finger_tap(Vec2 point) {
        // The slide is about 2.2 units long and must still count as a tap.
        const Vec2 lifted = point + Vec2{2, 1};
        // Each made mouse event is pushed ahead of its finger event, and only the finger helpers
        // run a frame. Both kinds thus reach the input together, and the tap takes three frames.
        screen.mouse(SDL_MOUSEMOTION, point, SDL_TOUCH_MOUSEID);
        screen.mouse(SDL_MOUSEBUTTONDOWN, point, SDL_TOUCH_MOUSEID);
        finger_down(point);
        screen.mouse(SDL_MOUSEMOTION, lifted, SDL_TOUCH_MOUSEID);
        finger_move(lifted);
        screen.mouse(SDL_MOUSEBUTTONUP, lifted, SDL_TOUCH_MOUSEID);
        finger_up(lifted);
    }

    /// Puts the finger down, moves it evenly for so many frames, and keeps it there.
    void finger_stroke(Vec2 from, Vec2 to, int move_frames) {
        finger_down(from);
        // The factor 1.0 keeps the division from being one of integers, which would give 0 until
        // the last step. From y 1000 to 700 in 10 frames, the first move goes to 970 and the last
        // exactly to 700.
        for (int frame = 1; frame <= move_frames; ++frame) finger_move(lerp(from, to, 1.0 * frame / move_frames));
    }

    TouchScreen screen{phone, narrow_window};
};

class BunkerByHand : public PlayedByHand<BunkerTest> {
protected:
    BunkerByHand() {
        start_with_floors(12);
        game().ports->dialogs = std::make_unique<DialogPort>();
    }

    /// Runs frames until the view stands still, and tells how many it took.
    int glide() {
        int moving = 0;
        // Each round notes the view's top, runs a frame and compares. The last round is the one
        // that changed nothing, so it is taken off again: three moving frames make four rounds and
        // return 3. The limit of 600 ends the loop for a view that never rests. The starting value
        // -1 must differ from the real top, or no frame is run.
        for (double top = -1; top != view_top() && moving < 600; ++moving) {
            top = view_top();
            play();
        }
        return moving - 1;
    }
};

TEST_F(BunkerByHand, AFloorOpensToATapAndTheBunkerGlidesOnAfterAFlick) {
    show_level(5);
    run_frames();
    const BunkerLevel* floor = level_find(5);
    ASSERT_NE(floor, nullptr);
    finger_tap(on_display(floor->box().centre()));
    EXPECT_EQ(globals().current_view, BunkerView::production);
    press_key(Key::back);
    ASSERT_EQ(globals().current_view, BunkerView::floors);

    show_level(2);
    run_frames();
    const double start = view_top();
    finger_stroke({360, 1000}, {360, 700}, 10);
    EXPECT_NEAR(view_top() - start, 300, 1e-3) << "A finger moves the floors as far as it goes.";
    finger_up({360, 700});
    // finger_up() has already run a frame, so the way measured from here is gliding alone.
    const double released = view_top();
    EXPECT_GT(glide(), frames(0.5));
    // The glide must carry the view farther than the 300 units of the drag itself.
    EXPECT_GT(view_top() - released, 300);
    EXPECT_EQ(globals().current_view, BunkerView::floors);
}

TEST_F(BunkerByHand, ASecondFingerNeitherTapsAFloorNorBreaksTheDrag) {
    show_level(2);
    run_frames();
    const double start = view_top();
    finger_stroke({360, 1000}, {360, 800}, 4);
    const BunkerLevel* floor = level_find(3);
    ASSERT_NE(floor, nullptr);
    const Vec2 other_floor = on_display(floor->box().centre());
    // The second finger goes down on a floor, slides 50 units and lifts while the first still
    // rests at y 800.
    finger_down(other_floor, 1);
    finger_move(other_floor + Vec2{0, 50}, 1);
    finger_up(other_floor + Vec2{0, 50}, 1);
    EXPECT_TRUE(input().held());
    for (const double y : {750, 700, 650, 600}) finger_move({360, y});
    // The first finger went from 1000 to 600, half of it after the second had lifted. A jump
    // towards the other finger would spoil the sum of 400.
    EXPECT_NEAR(view_top() - start, 400, 1e-3);
    finger_up({360, 600});
    // Waits for the view to rest, so that a floor opened late would be noticed too.
    glide();
    EXPECT_EQ(globals().current_view, BunkerView::floors);
}

class BattleByHand : public PlayedByHand<BattleTest> {
protected:
    BattleByHand() {
        open_troops();
        fight(5, {{UnitName::tank_1, 1}, {UnitName::tank_3, 4}});
    }

    static Vec2 centre_of(const Actor& actor) { return on_display(actor.box().centre()); }
    // Serves as the measure of how far the field has moved. It throws because GoogleTest's ASSERT
    // macros can't be used in a function that returns a value.
    static double alien_bunker_y() {
        const FightBunker* alien = battle().bunker(FightParty::alien);
        if (alien == nullptr) throw std::runtime_error("the battle has no alien bunker");
        return on_display(alien->position()).y;
    }

    static std::size_t units() { return tank_lane().units(FightParty::player).size(); }
};

TEST_F(BattleByHand, TheFieldFollowsTheFirstFingerAndGlidesOn) {
    const double start = alien_bunker_y();
    finger_stroke({360, 500}, {360, 650}, 5);
    const FightButton* deploy_tanks = deploy_button(UnitType::tank);
    ASSERT_NE(deploy_tanks, nullptr);
    const Vec2 deploy = centre_of(*deploy_tanks);
    // A whole tap on the deploy button by the second finger; the count at the end shows that it
    // sent no tanks.
    finger_down(deploy, 1);
    finger_up(deploy, 1);
    EXPECT_TRUE(input().held());
    for (const double y : {700, 750, 800}) finger_move({360, y});
    finger_up({360, 800});
    const double released = alien_bunker_y();
    // The finger travels 300 units in all, from 500 to 800, of which the field must have followed
    // more than 100.
    EXPECT_GT(released - start, 100);
    play(frames(1));
    EXPECT_GT(alien_bunker_y() - released, 100);
    EXPECT_EQ(units(), 0);
}

TEST_F(BattleByHand, AHeldDeployButtonShowsTheGradePickerAndATapSendsOneWave) {
    const FightButton* deploy_tanks = deploy_button(UnitType::tank);
    ASSERT_NE(deploy_tanks, nullptr);
    const Vec2 deploy = centre_of(*deploy_tanks);
    finger_down(deploy);
    // The offsets run through (-1, 0), (0, 2), (1, 0), (-1, 2) and so on, so the finger moves
    // every frame but stays within about 2.2 units of the button's centre.
    for (int frame = 0; frame < frames(0.6); ++frame) finger_move(deploy + Vec2{frame % 3 - 1.0, frame % 2 * 2.0});
    EXPECT_TRUE(exists<FightGradePicker>()) << "A finger that trembles a little still holds.";
    finger_up(deploy);
    // Lifting the finger after a hold must not count as a tap on the button.
    EXPECT_EQ(units(), 0);

    play(frames(0.5));
    const FightButtonExtend* grade_3 =
        first<FightButtonExtend>([](const auto& choice) { return choice.my_name == UnitName::tank_3; });
    ASSERT_NE(grade_3, nullptr) << "The picker offers the third grade.";
    finger_tap(centre_of(*grade_3));
    EXPECT_FALSE(exists<FightGradePicker>());
    const FightEntityEmitter* emitter = tank_lane().emitter(FightParty::alien);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->child_id(), UnitName::tank_3);

    // A plain tap on the same spot as the hold, now with the picker gone, sends the grade that was
    // picked.
    finger_tap(deploy);
    // Stops the test on an empty lane, where back() would be undefined.
    ASSERT_GT(units(), 0);
    EXPECT_EQ(tank_lane().units(FightParty::player).back()->my_id, UnitName::tank_3);
}

} // namespace
} // namespace garrison
