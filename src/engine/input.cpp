#include "engine/input.h"

#include <utility>

namespace garrison {

void Input::begin_frame() {
    swallow();
    paused = std::exchange(pause_reported, false);

    for (; !queue.empty(); queue.pop_front()) {
        const Event& event = queue.front();
        if (event.kind == Event::Kind::key_down || event.kind == Event::Kind::key_up) {
            keys_down.set(static_cast<std::size_t>(event.key), event.kind == Event::Kind::key_down);
            if (event.kind == Event::Kind::key_down) new_keys.push_back(event.key);
            continue;
        }
        // A press or a release is seen where it happened, so whatever follows it waits for the next frame.
        if (went_down || went_up) break;
        position = event.position;
        went_down = event.kind == Event::Kind::press && !down;
        went_up = event.kind == Event::Kind::release && down;
        down = (down || went_down) && !went_up;
    }
}

} // namespace garrison
