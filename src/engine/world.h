#pragma once

#include "engine/actor.h"

#include <optional>
#include <typeindex>
#include <unordered_map>

namespace garrison {

/// Owns the actors and sends them their events. Game code uses the free functions below it.
class World {
public:
    /// One actor as seen by the queries for one of its types.
    struct Member {
        Actor* actor;
        void* as_type;
    };
    using Cast = void* (*)(Actor*);

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() { clear(); }

    /// Takes over a newly constructed actor.
    void add(std::unique_ptr<Actor> actor);
    /// The actors for which `cast` gives something, oldest first. The list is made at the first call for
    /// a type and kept up to date from then on. It can hold destroyed actors until the frame ends.
    const std::vector<Member>& members(std::type_index type, Cast cast);

    /// Runs one frame's events, from begin step to the animations.
    void step(const Input& input);
    void draw(Canvas& canvas) const;
    void start_screen();
    /// Tells every actor, then drops those that are not persistent.
    void end_screen();
    void end_game();
    /// Frees the destroyed actors. Not to be called from an event.
    void sweep();
    /// Frees all actors without any event.
    void clear();

    std::uint64_t frame_number() const { return frames_run; }
    std::size_t size() const { return actors.size(); }
    std::uint64_t next_serial() { return ++last_serial; }
    void note_destroyed() { untidy = true; }
    /// Whether a walk over a query that began at `serial` should visit the actor.
    static bool takes_part(const Actor& actor, std::uint64_t serial) {
        return actor.active && actor.serial <= serial && actor.alive();
    }
    std::uint64_t newest_serial() const { return last_serial; }

    /// The scroll position: the screen's y at the top edge of the display. A new screen starts at 0.
    double view_top = 0;
    /// On a screen whose view scrolls, the actors farther than this depth move with it, the display being their
    /// window; nearer ones keep their place on the display. A new screen has none.
    std::optional<int> scrolls_beyond;

private:
    struct TypeIndex {
        Cast cast;
        std::vector<Member> members;
    };

    template <class Event>
    void send(const Event& event);
    void send_pointer_events(const Input& input);
    void activate_all();

    std::vector<std::unique_ptr<Actor>> actors;
    std::unordered_map<std::type_index, TypeIndex> indexes;
    /// For each concrete type, the indexes that its actors belong in.
    std::unordered_map<std::type_index, std::vector<TypeIndex*>> indexes_of_type;
    std::uint64_t frames_run = 0;
    std::uint64_t last_serial = 0;
    bool untidy = false;
};

/// The running game's world.
World& world();

/// The living, active actors of a type and its subtypes, oldest first. A loop over it may create and destroy
/// actors: it skips those that are destroyed before their turn and does not reach new ones.
template <class T>
class ActorRange {
public:
    struct End {};

    class Iterator {
    public:
        Iterator(const std::vector<World::Member>& members, std::uint64_t newest) : members(&members), newest(newest) {
            skip_absent();
        }
        T& operator*() const { return *static_cast<T*>((*members)[index].as_type); }
        Iterator& operator++() {
            ++index;
            skip_absent();
            return *this;
        }
        bool operator==(End /*end*/) const { return index >= members->size(); }

    private:
        void skip_absent() {
            while (index < members->size() && !World::takes_part(*(*members)[index].actor, newest)) ++index;
        }

        const std::vector<World::Member>* members;
        std::uint64_t newest;
        std::size_t index = 0;
    };

    Iterator begin() const {
        World& current = world();
        return {current.members(typeid(T), [](Actor* actor) -> void* { return dynamic_cast<T*>(actor); }),
                current.newest_serial()};
    }
    End end() const { return {}; }
};

/// Makes an actor. It is found by queries once its constructor has finished.
template <class T, class... Args>
T& create(Args&&... args) {
    auto owner = std::make_unique<T>(std::forward<Args>(args)...);
    T& actor = *owner;
    Actor::note_taps(actor);
    world().add(std::move(owner));
    return actor;
}

/// Makes an actor that is destroyed with `parent`.
template <class T, class... Args>
T& create_child(Actor& parent, Args&&... args) {
    T& child = create<T>(std::forward<Args>(args)...);
    parent.adopt(child);
    return child;
}

/// `for (Door& door : all<Door>())`. `T` may also be an interface that some actors implement.
template <class T>
ActorRange<T> all() {
    return {};
}

/// The oldest actor of a type that passes the test, or null.
template <class T, class Test>
T* first(const Test& test) {
    for (T& actor : all<T>()) {
        if (test(actor)) return &actor;
    }
    return nullptr;
}

template <class T>
T* first() {
    return first<T>([](const T&) { return true; });
}

template <class T>
bool exists() {
    return first<T>() != nullptr;
}

template <class T>
int count() {
    int total = 0;
    for ([[maybe_unused]] const T& actor : all<T>()) ++total;
    return total;
}

/// The oldest actor of a type, hidden or not, whose box contains the point.
template <class T>
T* box_at(Vec2 point) {
    return first<T>([point](const T& actor) { return actor.box().contains(point); });
}

/// The oldest actor of a type, hidden or not, whose exact shape covers the point.
template <class T>
T* shape_at(Vec2 point) {
    return first<T>([point](const T& actor) { return actor.covers(point); });
}

/// Destroys the actor if it still exists.
template <class T>
void destroy(const Ref<T>& actor) {
    if (actor) actor->destroy();
}

template <class T>
void destroy_all() {
    while (T* actor = first<T>()) actor->destroy();
}

} // namespace garrison
