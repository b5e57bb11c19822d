#pragma once

#include "foundation/vocabulary/spelling.h"
#include "officers/officer_kind.h"

namespace garrison {

enum class SaboteurKind { agent_loki, agent_strength, agent_bunker };

template <>
inline constexpr auto
    spellings<SaboteurKind> = spelled_up_to<SaboteurKind::agent_bunker>("agent_loki", "agent_strength", "agent_bunker");

constexpr OfficerArea area_of(SaboteurKind kind) {
    using enum OfficerArea;
    return EnumMap<SaboteurKind, OfficerArea>{agent_loki, agent_strength, agent_bunker}[kind];
}

/// The trained saboteurs in the officers file.
EnumMap<SaboteurKind, int> count_saboteurs();

/// Puts one saboteur of each chosen kind, and no other, to work in the coming battle. They do not come back.
void send_saboteurs(const EnumMap<SaboteurKind, bool>& chosen);

} // namespace garrison
