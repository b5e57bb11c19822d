/*
 * Stages a large game, compares its floors and officers with the numbers asked for, and then takes
 * the same game on into a battle.
 */
#include "campaign/battle/battle.h"
#include "dev/staging.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "officers/staff.h"

#include <gtest/gtest.h>

namespace garrison {
namespace {

TEST(Staging, MakesTheGameThatWasAskedForAndLeadsIntoABattle) {
    HeadlessGame player({.data_folders = {GAME_DATA}});
    stage_game(player, {.level = 100, .floors = 60, .officers = 250});

    EXPECT_EQ(level_count(), 60);
    EXPECT_EQ(officers_all_count(), 250);
    EXPECT_FALSE(popup_open());
    std::set<SlotState> states;
    for (const Ref<BunkerLevel>& floor : levels()) {
        for (const WorkSlot& slot : floor->slots) states.insert(slot.state);
    }
    // A set keeps each state once, so equal sizes mean that every SlotState occurs in some slot.
    EXPECT_EQ(states.size(), every<SlotState>.size());

    stage_battle(player, 31);
    EXPECT_NE(current_battle(), nullptr);
}

} // namespace
} // namespace garrison
