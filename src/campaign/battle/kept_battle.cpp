/*
 * Carries a battle's actors over a change of screen by making them persistent, with the battle
 * paused and the scroll position noted. On a screen from which "back" leads to the fight they are
 * put to sleep; on any other they are destroyed together with their keeper.
 */
#include "campaign/battle/kept_battle.h"

#include "engine/runtime.h"
#include "foundation/screens/room_manager.h"

namespace garrison {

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
    if (first<RoomManager>()->leads_back_to(Screen::fight)) {
        for (const Ref<BattleActor>& part : parts) part->active = false;
        return;
    }
    for (const Ref<BattleActor>& part : parts) part->destroy();
    destroy();
}

} // namespace garrison
