#include "campaign/battle/kept_battle.h"

#include "engine/runtime.h"
#include "foundation/screens/room_manager.h"

#include <algorithm>

namespace garrison {
namespace {

bool way_leads_back() {
    const RoomManager* rooms = first<RoomManager>();
    return rooms && std::count(rooms->history().begin(), rooms->history().end(), Screen::fight) > 0;
}

} // namespace

KeptBattle::KeptBattle(Battle& battle) : battle(battle), scroll(view_top()) {
    persistent = true;
    battle.pause();
    for (BattleActor& part : all<BattleActor>()) {
        part.persistent = true;
        parts.emplace_back(part);
    }
}

void KeptBattle::restore() {
    for (const Ref<BattleActor>& part : parts) part->persistent = false;
    world().view_top = scroll;
    battle->resume();
    destroy();
}

void KeptBattle::on_screen_start() {
    // The world wakes every actor when a screen ends.
    if (way_leads_back()) {
        for (const Ref<BattleActor>& part : parts) part->active = false;
        return;
    }
    for (const Ref<BattleActor>& part : parts) part->destroy();
    destroy();
}

} // namespace garrison
