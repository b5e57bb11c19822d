/*
 * Applies moves, depth, visibility, clipping and press handling to an assembly and its whole tree
 * of parts. The public methods go through `for_each_member`, which visits the assembly itself and
 * then descends through nested assemblies.
 */
#include "foundation/widgets/assembly.h"

#include "foundation/buttons/pressable.h"

namespace garrison {

void Assembly::shift(Vec2 offset) {
    if (offset == Vec2{}) return;
    for_each_member([offset](Actor& member) { member.move_to(member.position() + offset); });
}

void Assembly::set_depth(int new_depth) {
    // The change is worked out once, before the visit alters this assembly's own depth. Adding a
    // difference keeps the layers apart: going from 10 to 7 takes a part at 9 to 6.
    for_each_member([change = new_depth - depth](Actor& member) { member.depth += change; });
}

void Assembly::set_visible(bool shown) {
    for_each_member([shown](Actor& member) { member.visible = shown; });
}

void Assembly::limit_presses(Rect area) {
    for_each_member([area](Actor& member) {
        if (auto* button = dynamic_cast<Pressable*>(&member)) button->press_area = area;
    });
}

void Assembly::clip_to(Rect area, bool at_start) {
    for_each_member([area, at_start](Actor& member) {
        member.clip = area;
        member.clip_at_start = at_start;
    });
}

void Assembly::cancel_presses() {
    for_each_member([](Actor& member) {
        if (auto* button = dynamic_cast<Pressable*>(&member)) button->pressed = false;
    });
}

void Assembly::for_each_part(const std::function<void(Actor&)>& visit) {
    for (const Ref<Actor>& part : parts) {
        // A part may have ended since it was attached, which leaves an empty reference until the
        // next `add_part` removes it.
        if (!part) continue;
        visit(*part);
        if (auto* assembly = dynamic_cast<Assembly*>(part.get())) assembly->for_each_part(visit);
    }
}

void Assembly::for_each_member(const std::function<void(Actor&)>& visit) {
    visit(*this);
    for_each_part(visit);
}

void Assembly::add_part(Actor& part) {
    adopt(part);
    std::erase(parts, nullptr);
    parts.emplace_back(part);
    if (auto* assembly = dynamic_cast<Assembly*>(&part)) {
        // A nested assembly may already have parts from its constructor, so they must shift along
        // with it.
        assembly->set_depth(depth - 1);
    } else {
        part.depth = depth - 1;
    }
}

} // namespace garrison
