/*
 * Carries out the life, geometry, drawing and timing of the world's entities. Destruction marks
 * the life state, tells the world, runs the handler and then passes to the adopted children. Hit
 * tests work from the sprite's box or mask, and alarms register with their owner and count by the
 * world's frame number.
 */
#include "engine/actor.h"

#include "engine/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace garrison {

void fail_on_empty_ref() { throw std::logic_error("an empty reference to an actor was followed"); }

Actor::Actor() : serial(world().next_serial()) {}

Actor::Actor(Vec2 position) : Actor() { move_to(position); }

Actor::Actor(Vec2 position, const Sprite& sprite) : Actor(position) { art = &sprite; }

Actor::~Actor() { *life = Life::freed; }

void Actor::destroy() {
    // The life state is marked before any handler runs, so a handler that destroys this actor
    // again returns here.
    if (!alive()) return;
    *life = Life::destroyed;
    world().note_destroyed();
    on_destroy();
    destroy_children();
}

void Actor::adopt(Actor& child) {
    if (owned.size() == owned.capacity()) std::erase(owned, nullptr);
    owned.emplace_back(child);
    child.adopted_by = *this;
}

void Actor::destroy_children() {
    // The list is emptied first, so a handler that adopts another child during the loop cannot
    // change what is being walked.
    for (const Ref<Actor>& child : std::exchange(owned, {})) garrison::destroy(child);
}

double Actor::width() const { return art_box().width * std::abs(scale.x); }

double Actor::height() const { return art_box().height * std::abs(scale.y); }

Rect Actor::art_box() const { return art ? art->box_at(position()) : Rect{x, y, 0, 0}; }

Rect Actor::box() const {
    // A negative scale mirrors the box, and the minimum finds its new left edge: art from 10 left
    // to 30 right of x reaches, at scale -1, from 30 left to 10 right.
    const Rect plain = art_box();
    return {x + std::min((plain.left - x) * scale.x, (plain.right() - x) * scale.x),
            y + std::min((plain.top - y) * scale.y, (plain.bottom() - y) * scale.y), plain.width * std::abs(scale.x),
            plain.height * std::abs(scale.y)};
}

bool Actor::covers(Vec2 point) const {
    const Image* image = art ? &art->frame(static_cast<int>(frame)) : nullptr;
    if (!image || image->mask.empty()) return box().contains(point);
    if (scale.x == 0 || scale.y == 0) return false;
    // Turning the point back and then dividing by the scale brings it to the mask's own
    // orientation and size; the test above keeps zero out of the division.
    const Vec2 unturned = Transform::placed({}, {1, 1}, -angle)(point - position());
    return image->covers({unturned.x / scale.x, unturned.y / scale.y});
}

Look Actor::look() const {
    return {
        .frame = static_cast<int>(frame), .scale = scale, .angle = angle, .tint = tint, .alpha = alpha, .on = drawn_on};
}

void Actor::on_draw(Canvas& canvas) const {
    if (art) canvas.sprite(*art, position(), look());
}

bool Actor::animate() {
    if (!art || frame_speed == 0) return false;
    frame += frame_speed;
    if (frame < art->frame_count()) return false;
    frame = std::fmod(frame, art->frame_count());
    return true;
}

Alarm::Alarm(Actor* owner, std::function<void()> function) : function(std::move(function)) {
    // The owner keeps a plain pointer, so the alarm must live as long as its owner, as a member
    // does.
    owner->alarms.push_back(this);
}

void Alarm::start(int frames) {
    left = std::max(frames, 1);
    started_in_frame = world().frame_number();
}

void Alarm::count_down(std::uint64_t frame) {
    // An alarm started in this frame waits for the next one, so even a count of 1 does not fire at
    // once.
    if (left == 0 || paused || started_in_frame == frame) return;
    // The count is already 0 when the function runs, so the function may start the alarm again, as
    // the coin shower does.
    if (--left == 0 && function) function();
}

} // namespace garrison
