#pragma once

#include "foundation/ports/ports.h"

namespace garrison {

/// Has the rest of the game reach the quests, achievements, player level, shop and rewarded videos.
void wire_progression(Ports& ports);

} // namespace garrison
