#pragma once

#include "engine/canvas.h"
#include "engine/frames.h"
#include "engine/input.h"
#include "engine/ref.h"

#include <concepts>
#include <cstdint>
#include <vector>

namespace garrison {

class Alarm;

/// A type whose actors answer a tap on their art without the engine's pointer events, as the buttons that a handler
/// drives do. Its art is read or tapped, whatever its drawing says.
class Tapped {
protected:
    Tapped() = default;
    ~Tapped() = default;
};

/// An entity of the world: everything on a screen, and every manager, is one.
///
/// Make one with `create<T>(...)`; its constructor is its create event and may already hand out references to it,
/// create others and start alarms. Any handler may create or destroy anything. An actor made during one
/// phase of a frame takes part from the next phase on.
class Actor {
public:
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    virtual ~Actor();

    /// Ends it at once for every reference and query, runs `on_destroy`, then destroys its children.
    /// Its memory lasts to the end of the frame. Destroying twice is harmless.
    void destroy();
    bool alive() const { return *life == Life::alive; }

    /// Makes `child` end when this actor is destroyed. `create_child` does it for a new one.
    void adopt(Actor& child);
    void destroy_children();
    /// The actor that adopted it, if it lives: its art is drawn on that one's.
    const Actor* adopter() const { return adopted_by.get(); }

    /// Whether it answers a tap on its art: its type is `Tapped`, or handles the pointer events that reach its shape.
    bool takes_taps() const { return answers_taps; }
    /// Notes that of a new actor, from its type; `create` does it.
    template <class T>
    static void note_taps(T& actor) {
        // An override that is not this class's own is out of reach here, or of its own class's type.
        using Event = void (Actor::*)();
        constexpr bool own_pressed = !requires {
            { &T::on_pointer_pressed } -> std::same_as<Event>;
        };
        constexpr bool own_held = !requires {
            { &T::on_pointer_held } -> std::same_as<Event>;
        };
        constexpr bool own_released = !requires {
            { &T::on_pointer_released } -> std::same_as<Event>;
        };
        actor.answers_taps = std::derived_from<T, Tapped> || own_pressed || own_held || own_released;
    }

    Vec2 position() const { return {x, y}; }
    void move_to(Vec2 position) {
        x = position.x;
        y = position.y;
    }

    /// The size of its art at its current scale.
    double width() const;
    double height() const;
    /// Its art's rectangle at scale 1, wherever the actor stands. An actor without a sprite can override this
    /// to have a size all the same.
    virtual Rect art_box() const;
    /// Where it is on the screen: `art_box` scaled about its position.
    virtual Rect box() const;
    /// Whether its exact shape lies under the point. That is `box` unless its sprite was baked with a mask.
    bool covers(Vec2 point) const;
    /// Its frame, scale, angle, tint and alpha, for drawing.
    Look look() const;

    double x = 0;
    double y = 0;
    int depth = 0; ///< Greater depths are drawn first, so they lie behind.
    /// What it draws is cut off outside this area of the screen: the window of the list or band that it scrolls in.
    std::optional<Rect> clip;
    /// The list whose window that is stands at its start, so that its first row is shown whole.
    bool clip_at_start = false;
    /// That window is dragged sideways, as a map or a row of cards, rather than scrolled up and down.
    bool clip_sideways = false;
    bool visible = true;
    bool persistent = false; ///< Survives a change of screen.
    /// What it draws is scenery: a backdrop, the floor or a picture of the world, which nobody reads or taps.
    bool scenery = false;
    bool active = true; ///< An inactive actor gets no events, is not drawn and is not found by queries.

    const Sprite* art = nullptr;
    double frame = 0;
    double frame_speed = 0; ///< Frames of its art per frame of the game.
    Scale scale;
    double angle = 0;
    Colour tint = white;
    double alpha = 1;
    /// The sprite of another actor that its art lies on, as a button on its bar.
    const Sprite* drawn_on = nullptr;

protected:
    Actor();
    explicit Actor(Vec2 position);
    Actor(Vec2 position, const Sprite& sprite);

    // The events of a frame, in their order. Alarms fire between `on_begin_step` and the pointer events.
    virtual void on_begin_step() {}
    /// The pointer went down on its exact shape. Like the next two, this reaches hidden actors as well.
    virtual void on_pointer_pressed() {}
    virtual void on_pointer_held() {}
    virtual void on_pointer_released() {}
    virtual void on_press_anywhere() {}
    virtual void on_release_anywhere() {}
    virtual void on_key(Key /*key*/) {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    /// Its frames or its skeleton's animation ran past the end and start again.
    virtual void on_animation_end() {}

    // The draw passes. Only visible actors are drawn.
    virtual void on_pre_draw(Canvas& /*canvas*/) const {}
    virtual void on_draw_begin(Canvas& /*canvas*/) const {}
    /// Draws its art unless overridden.
    virtual void on_draw(Canvas& canvas) const;
    virtual void on_draw_end(Canvas& /*canvas*/) const {}

    /// Reaches the new screen's actors and the persistent ones, once the screen is populated.
    virtual void on_screen_start() {}
    /// Reaches all actors while all still exist. Those that are not persistent then go without `on_destroy`.
    virtual void on_screen_end() {}
    /// Reaches all actors while all still exist, in place of `on_screen_end`.
    virtual void on_game_end() {}
    virtual void on_destroy() {}

    /// Moves its animation on by one frame; true when that ended it.
    virtual bool animate();

private:
    friend class Alarm;
    friend class World;
    template <class T>
    friend class Ref;

    bool answers_taps = false;
    std::shared_ptr<Life> life = std::make_shared<Life>(Life::alive);
    std::uint64_t serial = 0; ///< Counts up in creation order.
    std::vector<Alarm*> alarms;
    std::vector<Ref<Actor>> owned;
    Ref<Actor> adopted_by;
};

/// Counts down frames and then calls its actor. Declare it as a member: `Alarm tick{this, &Door::close};`
class Alarm {
public:
    /// Without a function it is a plain countdown, such as a cool-down.
    explicit Alarm(Actor* owner, std::function<void()> function = {});
    template <class Owner, class Base>
    Alarm(Owner* owner, void (Base::*method)()) : Alarm(owner, [owner, method] { (owner->*method)(); }) {}
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    /// Fires `frames` frames from now, at the earliest in the next one. Starting again replaces the countdown.
    void start(int frames = 1);
    void stop() { left = 0; }
    bool running() const { return left > 0; }
    /// Frames until it fires; 0 when it is not running.
    int remaining() const { return left; }

    /// A paused alarm keeps its remaining frames.
    bool paused = false;

private:
    friend class World;
    void count_down(std::uint64_t frame);

    std::function<void()> function;
    int left = 0;
    std::uint64_t started_in_frame = 0;
};

} // namespace garrison
