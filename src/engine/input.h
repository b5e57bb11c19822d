#pragma once

#include "engine/geometry.h"

#include <bitset>
#include <deque>

namespace garrison {

/// The phone's back key (Backspace on the desktop) and the debug keys.
enum class Key { back, space, enter, up, digit_1, digit_2, digit_3, f, r, s, t };

/// The pointer and the keys as one frame sees them. The platform reports events at any time; they are
/// handed out in order, and no frame sees more than one press or release of the pointer.
class Input {
public:
    void move_pointer(Vec2 display_position) { queue.push_back({Event::Kind::move, display_position}); }
    void press_pointer(Vec2 display_position) { queue.push_back({Event::Kind::press, display_position}); }
    void release_pointer(Vec2 display_position) { queue.push_back({Event::Kind::release, display_position}); }
    void press_key(Key key) { queue.push_back({Event::Kind::key_down, {}, key}); }
    void release_key(Key key) { queue.push_back({Event::Kind::key_up, {}, key}); }
    /// The phone's system is about to put the game into the background.
    void report_system_pause() { pause_reported = true; }

    /// Takes this frame's events off the queue. The runtime calls it.
    void begin_frame();
    /// Hides this frame's press and keys from whoever looks later.
    void swallow() {
        went_down = went_up = false;
        new_keys.clear();
    }

    /// Logical units of the display. `pointer()` gives the position on the scrolled screen.
    Vec2 display_position() const { return position; }
    bool pressed() const { return went_down; }
    bool held() const { return down; }
    bool released() const { return went_up; }
    bool key_held(Key key) const { return keys_down.test(static_cast<std::size_t>(key)); }
    const std::deque<Key>& keys_pressed() const { return new_keys; }
    /// True for one frame: the last one before the game stands still in the background.
    bool system_paused() const { return paused; }

private:
    struct Event {
        enum class Kind { move, press, release, key_down, key_up };
        Kind kind;
        Vec2 position{};
        Key key = Key::back;
    };

    std::deque<Event> queue;
    Vec2 position;
    bool down = false;
    bool went_down = false;
    bool went_up = false;
    std::bitset<16> keys_down;
    std::deque<Key> new_keys;
    bool pause_reported = false;
    bool paused = false;
};

/// The running game's input.
const Input& input();
/// The pointer's position on the screen, scroll included.
Vec2 pointer();

} // namespace garrison
