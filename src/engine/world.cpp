/*
 * Keeps the actors in order of serial, oldest first, and sends them events in that order. Queries
 * read an index for each type asked for, which `add` extends and `sweep` prunes. Destroyed actors
 * are only marked during events and stay in the lists until `sweep`, so positions and pointers
 * hold while a loop runs.
 */
#include "engine/world.h"

#include "engine/canvas.h"

#include <algorithm>
#include <array>

namespace garrison {

void World::add(std::unique_ptr<Actor> actor) {
    Actor& added = *actor;
    // The first actor of a concrete type tries the cast of each index; later ones reuse the
    // result. The stored pointers stay valid because an unordered_map does not move its elements
    // when it grows.
    const auto [known, is_new_type] = indexes_of_type.try_emplace(typeid(added));
    if (is_new_type) {
        for (auto& [type, index] : indexes) {
            if (index.cast(&added)) known->second.push_back(&index);
        }
    }
    // What an actor's constructor created is younger, but was added before it.
    for (TypeIndex* index : known->second) {
        // Searches from the end, where a new actor usually belongs. Serial 5, whose constructor
        // made 6, arrives after 6 and goes in before it.
        auto place = index->members.end();
        while (place != index->members.begin() && (place - 1)->actor->serial > added.serial) --place;
        index->members.insert(place, {&added, index->cast(&added)});
    }
    auto place = actors.end();
    while (place != actors.begin() && (*(place - 1))->serial > added.serial) --place;
    actors.insert(place, std::move(actor));
}

const std::vector<World::Member>& World::members(std::type_index type, Cast cast) {
    const auto [entry, is_new] = indexes.try_emplace(type);
    TypeIndex& index = entry->second;
    if (is_new) {
        index.cast = cast;
        // The new index may also suit concrete types already recorded, so those records are
        // dropped and `add` works them out again.
        indexes_of_type.clear();
        for (const auto& actor : actors) {
            if (void* as_type = cast(actor.get())) index.members.push_back({actor.get(), as_type});
        }
    }
    return index.members;
}

template <class Event>
void World::send(const Event& event) {
    // Counted beforehand and walked by index, since an event may create actors and make the vector
    // reallocate. The new ones wait for the next event.
    const std::size_t present = actors.size();
    for (std::size_t i = 0; i < present; ++i) {
        Actor& actor = *actors[i];
        if (actor.active && actor.alive()) event(actor);
    }
}

void World::step(const Input& input) {
    ++frames_run;
    send([](Actor& actor) { actor.on_begin_step(); });
    send([this](Actor& actor) {
        for (Alarm* alarm : actor.alarms) {
            // Tested for each alarm, as an earlier one may have destroyed the actor.
            if (alarm->running() && actor.alive()) alarm->count_down(frames_run);
        }
    });
    send_pointer_events(input);
    for (const Key key : input.keys_pressed()) send([key](Actor& actor) { actor.on_key(key); });
    send([](Actor& actor) { actor.on_step(); });
    send([](Actor& actor) { actor.on_end_step(); });
    send([](Actor& actor) {
        if (actor.animate()) actor.on_animation_end();
    });
}

void World::send_pointer_events(const Input& input) {
    const Vec2 point = input.display_position() + Vec2{0, view_top};
    // Each actor under the point gets the event, not just the front one. The hit is tested at its
    // turn, so earlier handlers can change the outcome.
    const auto send_to_those_hit = [&](void (Actor::*event)()) {
        send([&](Actor& actor) {
            if (actor.covers(point)) (actor.*event)();
        });
    };
    if (input.pressed()) send_to_those_hit(&Actor::on_pointer_pressed);
    if (input.held()) send_to_those_hit(&Actor::on_pointer_held);
    if (input.released()) send_to_those_hit(&Actor::on_pointer_released);
    if (input.pressed()) send([](Actor& actor) { actor.on_press_anywhere(); });
    if (input.released()) send([](Actor& actor) { actor.on_release_anywhere(); });
}

namespace {

/// The actors that it is a part of, nearest first.
std::vector<std::uintptr_t> owners_of(const Actor& actor) {
    std::vector<std::uintptr_t> owners;
    // The limit of 16 bounds the walk however long the chain is.
    for (const Actor* owner = actor.adopter(); owner && owners.size() < 16; owner = owner->adopter())
        owners.push_back(reinterpret_cast<std::uintptr_t>(owner));
    return owners;
}

} // namespace

void World::draw(Canvas& canvas) const {
    std::vector<const Actor*> shown;
    shown.reserve(actors.size());
    for (const auto& actor : actors) {
        if (actor->visible && actor->active && actor->alive()) shown.push_back(actor.get());
    }
    // Greater depths are drawn first and so lie behind. At equal depth the younger actor lies in
    // front.
    std::stable_sort(shown.begin(), shown.end(), [](const Actor* a, const Actor* b) { return a->depth > b->depth; });
    constexpr std::array passes{&Actor::on_pre_draw, &Actor::on_draw_begin, &Actor::on_draw, &Actor::on_draw_end};
    // Each pass covers all shown actors before the next begins, so one actor's `on_draw` comes
    // after everyone's `on_draw_begin`.
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        for (const Actor* actor : shown) {
            canvas.drawn_by(actor, actor->depth, static_cast<int>(pass),
                            canvas.records_layout() ? owners_of(*actor) : std::vector<std::uintptr_t>{}, actor->scenery,
                            actor->takes_taps());
            // An actor's own clip takes precedence over the scrolling window. With
            // `scrolls_beyond` at 0, depth 1 scrolls and depth 0 stays.
            if (actor->clip) {
                canvas.clipped(
                    *actor->clip, [&] { (actor->*passes[pass])(canvas); },
                    actor->clip_sideways ? Canvas::Clip::sideways : Canvas::Clip::scrolling, actor->clip_at_start);
            } else if (scrolls_beyond && actor->depth > *scrolls_beyond) {
                canvas.scrolled([&] { (actor->*passes[pass])(canvas); });
            } else {
                (actor->*passes[pass])(canvas);
            }
        }
    }
}

void World::start_screen() {
    send([](Actor& actor) { actor.on_screen_start(); });
}

void World::end_screen() {
    // `send` passes over inactive actors, so they are woken to hear the end. Persistent ones enter
    // the next screen active.
    activate_all();
    send([](Actor& actor) { actor.on_screen_end(); });
    for (const auto& actor : actors) {
        if (!actor->persistent) *actor->life = Life::destroyed;
    }
    // The lives were set directly, without `note_destroyed`, and `sweep` would otherwise return at
    // once.
    untidy = true;
    sweep();
    view_top = 0;
    scrolls_beyond.reset();
}

void World::end_game() {
    activate_all();
    send([](Actor& actor) { actor.on_game_end(); });
}

void World::sweep() {
    if (!untidy) return;
    // Reset before anything is freed, so a death noted by a destructor calls for another sweep.
    untidy = false;
    // The indexes hold plain pointers, so they must drop the dead before these are freed.
    for (auto& [type, index] : indexes) {
        std::erase_if(index.members, [](const Member& member) { return !member.actor->alive(); });
    }
    // The dead are freed only once the lists are whole again, since their destructors may look at the world.
    std::vector<std::unique_ptr<Actor>> dead;
    for (auto& actor : actors) {
        if (!actor->alive()) dead.push_back(std::move(actor));
    }
    // Removes the null pointers left by the moves. The dead themselves are freed when `dead` goes
    // out of scope on return.
    std::erase(actors, nullptr);
}

void World::clear() {
    // Persistent and inactive actors go too.
    for (const auto& actor : actors) *actor->life = Life::destroyed;
    untidy = true;
    sweep();
}

void World::activate_all() {
    for (const auto& actor : actors) actor->active = true;
}

} // namespace garrison
