/*
 * Checks how pipe-separated data files become typed rows, and how a setting and a language code
 * make up the address of a legal page. A test puts its file contents in place with set_data_file()
 * before start_blank(), since the game takes them in as it starts, and then looks at tables(), the
 * log or a value worked out from them.
 */
#include "foundation/tables/row_reader.h"
#include "foundation/tables/tables.h"
#include "foundation/tables/unit_properties.h"
#include "foundation/tables/web_settings.h"
#include "support/game_test.h"

namespace garrison {
namespace {

using Balancing = GameTest;

TEST_F(Balancing, BattleColumnsAreReadInTheirOwnOrders) {
    set_data_file("bal_upgrades_alien.txt", "1|2|ship|ship_3|4|5|99|7|8|9|10");
    set_data_file("bal_units_player.txt", "1|ship|ship_3|7|8|9|10");
    set_data_file("bal_upgrades_player.txt",
                  "1|0|rocket|rocket_2|4|5|99\n2|0|tank|tank_2|6|7|99\n3|1|tank|tank_2|8|9|99\n");
    start_blank();

    // The last two fields swap meaning between the files: 9 and 10 are price and cost in the alien
    // row, but cost and price in the player's. The 99 turns up in no expected value.
    const AlienPropertiesRow& alien = tables().alien_properties.at(0);
    EXPECT_EQ(std::tuple(alien.upgrade_id, alien.unit_cool_down, alien.unit_speed, alien.unit_loki_price,
                         alien.unit_loki_cost),
              std::tuple(2, 1, 7, 9, 10));
    const EmitterPropertiesRow& own = tables().emitter_properties.at(0);
    EXPECT_EQ(std::tuple(own.unit_loki_cost, own.unit_loki_price), std::tuple(9, 10));
    EXPECT_EQ(tables().battle_unit_upgrades.at(0).unit_cool_down, 4);
    EXPECT_EQ(tables().battle_unit_upgrades.at(1).unit_cool_down, 1);

    io_set(Section::research, UnitName::tank_2, 1);
    // Research at 1 picks the tank_2 row with 1 in its second field: 8, not 6. No row names
    // ship_1, so its force is 0.
    EXPECT_EQ(unit_health(UnitName::tank_2), 8);
    EXPECT_EQ(unit_force(UnitName::ship_1), 0);
}

TEST_F(Balancing, DamagedAndMissingFilesGiveWhatCanBeRead) {
    // Two of these five lines become rows. The byte order mark must not stick to the 7, and
    // ballroom is dropped with a note in the log, while row 9 stays, with 0 for its coins.
    set_data_file("bal_floors.txt", "\xEF\xBB\xBF"
                                    "7|tank_floor\r\n\r\n8|ballroom|1\r\n|||||\r\n9|ship_floor|lots|extra\r\n");
    set_data_file("bal_research.txt", std::nullopt);
    set_data_file("bal_upgrades_player.txt", std::nullopt);
    start_blank();

    ASSERT_EQ(tables().floors.size(), 2U);
    EXPECT_EQ(tables().floors.find(&FloorRow::building_identifier, BuildingIdentifier::tank_floor)->building_id, 7);
    EXPECT_EQ(tables().floors.find(&FloorRow::building_id, 9)->building_coins_finish, 0);
    EXPECT_TRUE(machine.log.mentions("ballroom"));
    EXPECT_TRUE(tables().research.empty());
    // The unit table is the one whose absence the log reports.
    EXPECT_TRUE(machine.log.mentions("Loaded Unit Properties"));
    EXPECT_FALSE(machine.log.mentions("Loaded Research"));
    EXPECT_TRUE(machine.log.mentions("Initialized Officer Capacities"));
}

TEST_F(Balancing, APriceWithoutCoinsIsInPremiumAndOldBoosterNamesStillCount) {
    set_data_file("bal_storage.txt", "1|10|300|5\n2|20|0|5\n");
    set_data_file("bal_boosters.txt", "1|shot_power|1|2|3|4|5|6\n2|shield_wall|1|2|3|4|5|6\n");
    set_data_file("bal_achievements.txt", "1|population|1|5|10|0|shield_wall|2\n");
    start_blank();
    // Coins decide: 300 of them hide the 5 in the next field, and 0 lets that 5 become a premium
    // price.
    EXPECT_EQ(tables().upgrades_storage.at(0).price, (Price{300, Currency::coins}));
    EXPECT_EQ(tables().upgrades_storage.at(1).price, (Price{5, Currency::premium}));
    EXPECT_EQ(tables().booster.at(0).booster_name, BoosterKind::shoot);
    EXPECT_EQ(tables().booster.at(1).booster_name, BoosterKind::shield_bunker);
    EXPECT_EQ(tables().achievements.at(0).reward_booster, booster_of(BoosterKind::shield_bunker, 2));
}

TEST_F(Balancing, NoLineOfTheShippedTablesIsBroken) {
    const DataFolders shipped({GAME_DATA});
    for (const char* name :
         {"upgrades_player", "upgrades_alien", "units_player", "floors", "floors_prices", "boosters", "achievements"}) {
        const std::string file = string_append("bal_", name, ".txt");
        set_data_file(file, shipped.read(file).value());
    }
    start_blank();
    EXPECT_FALSE(machine.log.mentions("broken line"));
}

TEST_F(Balancing, ALanguageCodeCannotRedirectALegalLink) {
    set_data_file("settings.txt", "# legal_domain=wrong.example\nlegal_domain=example.org\n");
    start_blank();
    EXPECT_EQ(legal_page_url("DE", "/terms"), "https://de.example.org/terms");
    // Dot, slash and question mark are dropped, so what is left is a single label before the
    // configured domain.
    EXPECT_EQ(legal_page_url("evil.test/?", "/terms"), "https://eviltest.example.org/terms");
    EXPECT_EQ(legal_page_url("", "/terms"), "https://en.example.org/terms");
}

} // namespace
} // namespace garrison
