/*
 * Checks the data checker against the shipped files: untouched they must give no fault, and with
 * one line spoilt they must give the expected one. Each case replaces a single line in memory,
 * runs the whole check and looks for a report line with the right place and message. The files on
 * disk are not changed.
 */
#include "dev/data_check/data_check.h"
#include "foundation/text/strings.h"
#include "platform/data_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garrison {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

// Flattens each fault into one string, such as "bal_storage.txt:2: " followed by the message, so
// that the tests can match place and text together.
std::vector<std::string> report(const DataFiles& data) {
    std::vector<std::string> lines;
    for (const DataFault& fault : check_data(data)) {
        lines.push_back(string_append(fault.file, ":", fault.line, ": ", fault.message));
    }
    return lines;
}

/// One line of the shipped data spoilt. Only early lines are used, so that rebalancing moves none of them.
struct PlantedFault {
    std::string file;
    int line;
    std::string replacement;
    std::string message;
    std::string blamed = string_append(file, ":", line, ": ");
};

// Counts lines from 1 and swaps the one that matches. An empty replacement leaves a blank line, so
// the numbers of later lines do not move. A number beyond the end changes no line, and the case
// would then fail for want of its fault.
std::string spoil(const std::string& content, const PlantedFault& planted) {
    std::string spoilt;
    int number = 0;
    for (const std::string& line : split_lines(content)) {
        spoilt += (++number == planted.line ? planted.replacement : line) + "\n";
    }
    return spoilt;
}

TEST(DataCheck, PassesTheShippedData) { EXPECT_THAT(report(DataFolders({GAME_DATA})), testing::IsEmpty()); }

TEST(DataCheck, NamesFileAndLineOfEachKindOfFault) {
    const std::vector<PlantedFault> cases{
        {"bal_storage.txt", 2, "2|26|590", "short row"},
        {"bal_storage.txt", 2, "2|26|5g0|0", "not a whole number"},
        {"bal_floors.txt", 3, "3|living_floor_9|5", "not a floor kind"},
        {"bal_floors_prices.txt", 2, "living_floor_1|77|1|1|400|0|15", "no living_floor_1 with id 77"},
        {"bal_research.txt", 1, "1|tank|tank_9|1|8|240|710|1", "no tank item tank_9"},
        {"bal_level_xp.txt", 7, "", "no row for level 7", "bal_level_xp.txt:100: "},
        {"bal_waves_alien.txt", 5, "4|1|0|1|490|61|0", "no row for mission 5", "bal_waves_alien.txt:100: "},
        {"bal_battle_bunker.txt", 5, "4|800", "mission 4 is already on line 4"},
        {"bal_achievements.txt", 2, "2|win_battle|2|1|0|0|null|0", "goal is no higher"},
        {"map_state_transitions_texas.csv", 2, "0|", "area 1 cannot be reached", "map_state_transitions_texas.csv:3: "},
        {"map_state_transitions_usa.csv", 2, "0|35", "no area \"35\""},
        {"map_state_transitions_usa.csv", 2, "0|", "area 0 does not list", "map_state_transitions_usa.csv:"},
        {"bal_quests.txt", 1, "11|storage|build|2|0|1|0|null|0", "impossible goal: level 2 does not unlock"},
        {"bal_quests.txt", 1, "11|tank_3|produce|1|0|1|0|null|0", "impossible goal: tank_3 unlocks only"},
        {"bal_quests.txt", 1, "11|meat|produce|99|0|1|0|null|0", "replaces meat"},
        {"bal_quests.txt", 1, "11|tank_1_1|research|99|0|1|0|null|0", "impossible goal: level 99 does not unlock"},
        {"bal_quests.txt", 1, "11|tank_1|educate|99|0|1|0|null|0", "impossible goal: there is no tank_1"},
        {"bal_quests.txt", 1, "11|storage|assign|1|0|1|0|null|0", "impossible goal: no assignment"},
        {"bal_quests.txt", 1, "11|conquer|winbattle|99|0|99|0|null|0", "impossible goal: the campaign may be over"},
        {"bal_quests.txt", 2, "12|tank_1|produce|1|0|1|0|null|77", "premium differs from line 1"},
        {"bal_quests.txt", 1, "7|tank_floor|build|1|0|1|0|null|0", "no text txt_mainquest_goal_7"},
        {"language.csv", 2, "greeting;Hallo", "greeting has no en text"},
        {"language.csv", 2, "greeting;;Hello", "greeting has no de text"},
        {"language.csv", 2, "greeting;Hallo %s;Hello %s %c", "placeholders of greeting differ"},
        {"language.csv", 2, "greeting;Hallo;Hello ☃", "lack \"☃\""},
        {"language.csv", 1, "key|de|en|fr", "languages are not those that the game offers"},
    };
    for (const PlantedFault& planted : cases) {
        // Fresh for each case, so that faults do not pile up from one case to the next.
        DataFolders data({GAME_DATA});
        const std::string spoilt = spoil(data.read(planted.file).value(), planted);
        data.replaced[planted.file] = spoilt;
        // Other faults may be reported as well, since one spoilt line can upset several checks.
        // Place and message must come from the same report line, though.
        EXPECT_THAT(report(data), testing::Contains(AllOf(StartsWith(planted.blamed), HasSubstr(planted.message))));
    }
}

} // namespace
} // namespace garrison
