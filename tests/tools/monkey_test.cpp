/*
 * Plays headless games and puts the invariant checks to them: first a staged game that is broken
 * in three ways, where each break must raise BrokenInvariant, then whole outings that must end
 * without a finding.
 */
#include "dev/monkey/invariants.h"
#include "dev/monkey/outing.h"
#include "dev/monkey/watched_saves.h"
#include "dev/staging.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "officers/bunker_officer.h"

#include <gtest/gtest.h>

namespace garrison {
namespace {

TEST(Monkey, ItsChecksNoticeABrokenGame) {
    HeadlessGame player({.data_folders = {GAME_DATA}});
    WatchedSaves& saves = watch_saves(player);
    stage_game(player, {.level = 10, .floors = 8, .officers = 6});
    EXPECT_NO_THROW(check_invariants());
    {
        // The hold ends with this block, so the checks after it start without it.
        const ModalHold without_a_panel;
        EXPECT_THROW(check_invariants(), BrokenInvariant);
    }
    const BunkerOfficer& resident = *first<BunkerOfficer>([](const auto& officer) { return !officer.is_teacher(); });
    // Changes the floor's list alone; the officer object is left as it was, so the two disagree.
    level_find(lobby_floor)->officers.front() = resident.name;
    EXPECT_THROW(check_invariants(), BrokenInvariant);

    level_find(lobby_floor)->officers.front().clear();
    // From here a break has to surface from inside frames(), not from a direct call.
    saves.observer = check_commit;
    coins(-1);
    EXPECT_THROW(player.frames(), BrokenInvariant);
}

/// Faults of the sanitizers and broken rules alike come with a seed that replays them.
TEST(Monkey, FindsNothingInAFewFixedGames) {
    for (const Spoiled spoiled : {Spoiled::nothing, Spoiled::saves, Spoiled::tables}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            Sights sights;
            const Outing outing{.seed = seed, .frames = 3000, .spoiled = spoiled};
            EXPECT_EQ(outing.play({.data_folders = {GAME_DATA}}, sights), std::nullopt) << "seed " << seed;
        }
    }
}

} // namespace
} // namespace garrison
