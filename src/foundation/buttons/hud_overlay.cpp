/*
 * Looks for a visible overlay whose box holds the pointer.
 */
#include "foundation/buttons/hud_overlay.h"

#include "engine/world.h"

namespace garrison {

bool ui_hit_element() {
    return first<HudOverlay>([](const HudOverlay& overlay) {
               // HudOverlay is no Actor itself; the reference cast throws std::bad_cast for an
               // overlay that is not also one.
               const auto& actor = dynamic_cast<const Actor&>(overlay);
               return actor.visible && actor.box().contains(pointer());
           }) != nullptr;
}

} // namespace garrison
