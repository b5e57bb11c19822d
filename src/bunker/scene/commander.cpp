/*
 * Plays four animations in a ring: the end of one starts the next, and index 3 is followed by 0.
 */
#include "bunker/scene/commander.h"

#include "art/rigs.h"

namespace garrison {
namespace {

constexpr std::array<std::string_view, 4> routine{"Idle", "Idle2", "Idle3", "walkNormal"};

} // namespace

Commander::Commander(Vec2 feet) : Figure(feet, rig::officer_command) { skeleton.play(routine.front(), 0); }

void Commander::on_animation_end() {
    anim = (anim + 1) % routine.size();
    skeleton.play(routine[anim]);
}

} // namespace garrison
