#pragma once

#include "engine/world.h"

namespace garrison {

/// An actor with parts, such as a row with its buttons. They lie in front of it, go where its methods take it and
/// end with it. A part may be an assembly itself.
class Assembly : public Actor {
public:
    /// Makes a part, one layer in front. It keeps the position that its constructor gives it.
    template <class T, class... Args>
    T& attach(Args&&... args) {
        T& part = create<T>(std::forward<Args>(args)...);
        add_part(part);
        return part;
    }

    /// Moves it with its parts; `move_to` would leave them behind.
    void place(Vec2 position) { shift(position - this->position()); }
    void shift(Vec2 offset);
    void set_depth(int new_depth);
    void set_visible(bool shown);
    /// Its buttons take presses only inside `area`.
    void limit_presses(Rect area);
    /// It and its parts are cut off outside `area` of the screen, the window of a list that may stand at its start.
    void clip_to(Rect area, bool at_start = false);
    /// Its buttons forget a press that is being held.
    void cancel_presses();

protected:
    using Actor::Actor;

    /// Calls `visit` for every part, and for the parts of those.
    void for_each_part(const std::function<void(Actor&)>& visit);

private:
    void add_part(Actor& part);
    void for_each_member(const std::function<void(Actor&)>& visit);

    std::vector<Ref<Actor>> parts;
};

} // namespace garrison
