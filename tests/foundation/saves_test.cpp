/*
 * Follows the progress of a player from memory to the files and back through new starts. The tests
 * set values by section, let the game save by request, by a change of screen or by its end, and
 * then read the stored files or start again. A value that is set stays in memory until a save, and
 * the save is done later than it is asked for, so frames must run before a file is read.
 */
#include "foundation/saves/statistics.h"
#include "foundation/text/lang.h"
#include "support/game_test.h"
#include "support/spies.h"

#include <limits>

namespace garrison {
namespace {

using Saves = GameTest;

/// Keeps a number in a file of its own.
struct Ledger final : Actor, SaveParticipant {
    // Writes the goods as they are at that moment, so the file shows when the save was really
    // done, and writes shows how often.
    void write_save_files() override {
        platform().saves.write("ledger.dat", {{"goods", goods}});
        ++writes;
    }

    int goods = 0;
    int writes = 0;
};

TEST_F(Saves, ANewPlayerGetsEverySectionAndItsFile) {
    start_on_welcome();
    EXPECT_EQ(io_int(Section::user, "coins"), 5000);
    EXPECT_THAT(io_text(Section::user, "id"), testing::MatchesRegex("[0-9]{32}"));
    EXPECT_EQ(io_section(Section::map_usa).size(), 35U);
    EXPECT_EQ(io_int(Section::mission_stats, "100_ship_alien"), -1);
    EXPECT_EQ(io_text(Section::officer_names, "m48"), lang("name_m48"));
    EXPECT_NE(io_find(Section::statistics, "assign_weapen_floor"), nullptr);

    const ValueMap index = saved_file("save_files.dat");
    EXPECT_EQ(index.size(), 14U);
    // The index lists names without their ending, and each of them must have a file with something
    // in it.
    for (const auto& [name, value] : index) EXPECT_FALSE(saved_file(name + ".dat").empty()) << name;
}

TEST_F(Saves, TheNextStartFindsTheProgressEvenWithoutTheIndex) {
    start_blank();
    io_set(Section::user, "coins", 12);
    // Set under the number 0 and read below under the text "0": both mean the same entry.
    io_set(Section::map_texas, 0, 1);
    stats_add("fight_rocket", 2);
    quit();
    // Empties the index and one section. The next start must find the other files without the
    // index, fill the lost section with defaults and write the index anew.
    machine.saves->write("save_files.dat", {});
    machine.saves->write("general.dat", {});

    start_blank();
    EXPECT_EQ(io_int(Section::user, "coins"), 12);
    EXPECT_TRUE(io_flag(Section::map_texas, "0"));
    EXPECT_EQ(stats_get("fight_rocket"), 2);
    EXPECT_EQ(stats_get("times_started"), 2);
    EXPECT_EQ(io_int(Section::general, "sort_licenses"), 1) << "a lost section starts from its defaults";
    EXPECT_FALSE(saved_file("save_files.dat").empty());
}

TEST_F(Saves, WhatChangesInTheFrameOfASaveIsWrittenTogetherAndOnce) {
    start_blank();
    auto& ledger = create<Ledger>();
    io_set(Section::user, "coins", 10);
    run_frames();
    // Setting a value does not write it: the file still holds the 5000 of a new player.
    EXPECT_EQ(saved_file("user.dat").at("coins"), Value(5000));

    save();
    // Changes between two requests in the same frame. One write must serve both and carry this
    // later value.
    ledger.goods = 1;
    save();
    run_frames(3);
    EXPECT_EQ(ledger.writes, 1);
    kill();
    EXPECT_EQ(saved_file("user.dat").at("coins"), Value(10));
    EXPECT_EQ(saved_file("ledger.dat").at("goods"), Value(1));
}

TEST_F(Saves, TheEndOfAScreenSavesWhileItsActorsStillExist) {
    start_blank();
    create<Ledger>().goods = 3;
    skip(500);
    // Nobody asked for a save here; leaving the screen causes it, while the ledger can still write
    // its goods.
    go_to(Screen::map);
    EXPECT_EQ(saved_file("ledger.dat").at("goods"), Value(3));
    EXPECT_EQ(saved_file("time.dat").at("end"), Value(now().days));
}

TEST_F(Saves, TheEndOfTheGameCountsTheMinutesPlayed) {
    start_blank();
    const ProgressSpy& progress = spy_on_progress();
    // Starts the count here, so that only the skipped time matters: 90 seconds are 1.5 minutes.
    globals().time_start = now();
    skip(90);
    game().end();
    EXPECT_NEAR(progress.achievements[AchievementType::game_time], 1.5, 1e-4);
}

TEST_F(Saves, OnlyTheStoringLookupKeepsItsFallback) {
    start_blank();
    // The fallback 4 is returned but not kept. io_find_fallback does keep its 3, so the later 9 is
    // ignored.
    EXPECT_EQ(io_int(Section::user, "new", 4), 4);
    EXPECT_EQ(io_find(Section::user, "new"), nullptr);
    EXPECT_EQ(io_find_fallback(Section::user, "new", 3), Value(3));
    EXPECT_EQ(io_find_fallback(Section::user, "new", 9), Value(3));
}

TEST_F(Saves, AbsurdValuesReadAsUsableOnes) {
    start_blank();
    // What is not a number reads as 0, whether it is NaN, a word or a list. Numbers too large are
    // cut to a billion on either side, and text with a number is parsed and rounded: 41.6 gives
    // 42.
    const std::vector<std::pair<Value, int>> cases{{std::numeric_limits<double>::quiet_NaN(), 0},
                                                   {1e300, 1'000'000'000},
                                                   {-std::numeric_limits<double>::infinity(), -1'000'000'000},
                                                   {"41.6", 42},
                                                   {"nan", 0},
                                                   {"plenty", 0},
                                                   {ValueList{1, 2}, 0}};
    for (const auto& [stored, expected] : cases) {
        io_set(Section::user, "odd", stored);
        EXPECT_EQ(io_int(Section::user, "odd"), expected);
        // The same odd values read as a time must never give a negative wait.
        EXPECT_GE(seconds_until(io_time(Section::user, "odd")), 0);
    }
}

} // namespace
} // namespace garrison
