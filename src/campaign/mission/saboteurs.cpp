/*
 * Counts the trained saboteurs in the officer records and uses them up for a battle. Kinds are
 * matched to officers by area, and the records are read afresh for each count and each spending,
 * so no copy can go stale.
 */
#include "campaign/mission/saboteurs.h"

#include "foundation/globals.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/io.h"
#include "officers/officer_record.h"

#include <algorithm>

namespace garrison {
namespace {

/// False when there is nobody of that kind.
bool spend(SaboteurKind kind) {
    std::vector<OfficerRecord> officers = read_officer_records();
    const auto saboteur = std::ranges::find(officers, area_of(kind), &OfficerRecord::area);
    if (saboteur == officers.end()) return false;
    // Only the first match goes: of two officers in that area, one stays.
    officers.erase(saboteur);
    write_officer_records(officers);
    achievement_add(AchievementType::use_saboteur);
    save();
    return true;
}

} // namespace

EnumMap<SaboteurKind, int> count_saboteurs() {
    const std::vector<OfficerRecord> officers = read_officer_records();
    EnumMap<SaboteurKind, int> counts;
    for (const SaboteurKind kind : every<SaboteurKind>) {
        counts[kind] = static_cast<int>(std::ranges::count(officers, area_of(kind), &OfficerRecord::area));
    }
    return counts;
}

void send_saboteurs(const EnumMap<SaboteurKind, bool>& chosen) {
    // The `&&` keeps a kind that was not chosen from being spent. All three flags are overwritten,
    // so a kind not chosen or not found ends up false.
    const auto sent = [&chosen](SaboteurKind kind) { return chosen[kind] && spend(kind); };
    globals().agent_loki = sent(SaboteurKind::agent_loki);
    globals().agent_strength = sent(SaboteurKind::agent_strength);
    globals().agent_bunker = sent(SaboteurKind::agent_bunker);
}

} // namespace garrison
