/*
 * Checks language lookup, the wording of durations, the cutting of strings and the rounding and
 * sorting of numbers. The Language tests set the table and the device before they start a game;
 * the others call plain functions without one.
 */
#include "foundation/text/conversions.h"
#include "foundation/text/durations.h"
#include "foundation/text/lang.h"
#include "foundation/util/numbers.h"
#include "support/game_test.h"

namespace garrison {
namespace {

using testing::ElementsAre;

struct Language : GameTest {
    void start_in(const char* language) {
        // The header is separated by | and the rows by ;. The key yes comes twice, and the first
        // row wins: Ja, not Nochmal. The row short has no German field, which gives undefined
        // rather than the English text.
        set_data_file("language.csv", "key|en|de\r\nyes;Yes;Ja\r\nyes;Again;Nochmal\r\nshort;Only English\r\n"
                                      "swapped;s% c% or p%;\r\njoined;%s%c, %s%p;\r\n");
        machine.device.language = language;
        start_on_welcome();
    }
};

TEST_F(Language, FollowsTheDeviceAndFallsBackToEnglish) {
    start_in("de");
    EXPECT_EQ(lang("yes"), "Ja");
    EXPECT_EQ(lang("short"), "undefined");

    start_in("fr");
    EXPECT_EQ(lang("yes"), "Yes");
    EXPECT_EQ(lang("no"), "MISSING LANG:en KEY:no");
}

TEST_F(Language, MarkersBecomeValuesAndSymbols) {
    start_in("en");
    // Both spellings of a marker count, s% and %s, and values fill the s markers from left to
    // right.
    EXPECT_EQ(lang("swapped", 5), "5 {} or @");
    EXPECT_EQ(lang("joined", 5, "six"), "5{}, six@");
}

TEST_F(Language, WithoutItsTableTheGameStillStarts) {
    set_data_file("language.csv", std::nullopt);
    start_on_welcome();
    EXPECT_EQ(lang("yes"), "MISSING LANG:en KEY:yes");
}

TEST(Text, DurationsLeaveOutEmptyUnitsAndNeverWrap) {
    struct Case {
        double seconds;
        const char* full;
        const char* brief;
    };
    // Seconds are rounded before they are cut into units, so 59.6 gives 1min. The full form stops
    // at hours; the brief one knows days and keeps the two largest units that are not empty: 4000
    // loses its 40sec, 86460 becomes 1d 1min.
    for (const Case& duration : {Case{0, "0sec", "0sec"},
                                 {-5, "0sec", "0sec"},
                                 {59.6, "1min", "1min"},
                                 {3605, "1h 5sec", "1h 5sec"},
                                 {4000, "1h 6min 40sec", "1h 6min"},
                                 {86460, "24h 1min", "1d 1min"},
                                 {25 * 3600, "25h", "1d 1h"},
                                 {356 * 86400, "8544h", "356d"}}) {
        EXPECT_EQ(time_(duration.seconds), duration.full);
        EXPECT_EQ(time_short(duration.seconds), duration.brief);
    }
}

TEST(Text, CuttingKeepsEmptyFieldsAndWholeLetters) {
    EXPECT_THAT(string_split("|ä||b|", '|'), ElementsAre("", "ä", "", "b", ""));
    EXPECT_THAT(string_split("", '|'), ElementsAre());
    // Positions count letters, not bytes, and the end is exclusive: 1 to 4 gives three letters. An
    // end past the sixth letter gives an empty string.
    EXPECT_EQ(string_substring("Kühler", 1, 4), "ühl");
    EXPECT_EQ(string_substring("Kühler", 0, 6), "Kühler");
    EXPECT_EQ(string_substring("Kühler", 0, 7), "");
}

TEST(Numbers, AreRoundedAndWrittenPlainly) {
    EXPECT_DOUBLE_EQ(round_ext(1234.567, 2), 1234.57);
    EXPECT_DOUBLE_EQ(round_ext(1234.567, -2), 1200);
    EXPECT_EQ(number_text(12'000'000), "12000000");
    EXPECT_EQ(number_text(-0.126), "-0.13");
}

TEST(Numbers, EqualRowsKeepTheirOrderUpwardAndReverseItDownward) {
    using Row = std::pair<int, char>;
    std::vector<Row> rows{{3, 'a'}, {1, 'b'}, {3, 'c'}};
    sort_list_map_key_real(rows, &Row::first, true);
    EXPECT_THAT(rows, ElementsAre(Row{1, 'b'}, Row{3, 'a'}, Row{3, 'c'}));
    sort_list_map_key_real(rows, &Row::first, false);
    EXPECT_THAT(rows, ElementsAre(Row{3, 'c'}, Row{3, 'a'}, Row{1, 'b'}));
}

} // namespace
} // namespace garrison
