#include "floors/building.h"
#include "floors/slots/espionage.h"
#include "floors/slots/production.h"
#include "floors/slots/research.h"
#include "floors/slots/training.h"
#include "floors/storage.h"
#include "foundation/tables/tables.h"
#include "officers/places.h"
#include "officers/staff.h"
#include "support/floor_test.h"

namespace garrison {
namespace {

using enum BuildingIdentifier;

class BunkerFiles : public FloorTest {
protected:
    /// Closes the game, changes one of its files and starts it again.
    void tamper(const std::string& name, const std::function<void(ValueMap&)>& change) {
        quit();
        ValueMap file = saved_file(name);
        change(file);
        machine.saves->write(name, std::move(file));
        machine.saves->commit();
        reopen();
    }

    /// A file without what changes by itself from one second to the next.
    ValueMap lasting(std::string_view name) {
        ValueMap file = saved_file(name);
        for (auto& [key, record] : file) forget_passing(*record.map());
        return file;
    }

private:
    static void forget_passing(ValueMap& record) {
        std::erase_if(record, [](const auto& entry) {
            return entry.first.ends_with("time_remaining") || entry.first == "animation_state" ||
                   entry.first == "old_floor";
        });
        if (!record.contains("pupils")) return;
        for (Value& pupil : *record["pupils"].list()) forget_passing(*pupil.map());
    }
};

TEST_F(BunkerFiles, ABunkerWithEveryKindComesBackUnchanged) {
    for (const FloorRow& row : tables().floors) {
        if (row.building_identifier == storage) continue;
        BunkerLevel& floor = add_floor(row.building_identifier);
        if (area_working_on(row.building_identifier)) add_worker(floor, 1);
    }
    BunkerLevel& academy = *level_find(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    level_add_teacher(academy, 1, OfficerArea::teacher_1);
    add_officer(OfficerArea::tank, academy).specifications = {1, 2, 3, 0};
    level_educate(academy, 1, 2);
    level_produce(*level_find(ship_floor), "ship_1", 1);
    level_research(*level_find(research_floor_4), 1, 134);
    level_spy(*level_find(espionage_floor), 2, level_spy_get_id("agent_loki").value());
    level_init_storage(*level_find(storage), 3);
    level_find(home_floor)->rent_collected = 200;
    bunker_level_add(2);
    quit();
    const ValueMap floors = lasting("buildings.dat");
    const ValueMap officers = lasting("officers.dat");
    ASSERT_EQ(floors.size(), 21);
    ASSERT_EQ(officers.size(), 16);

    reopen();
    EXPECT_EQ(level_get_storage_max(), 30);
    quit();
    EXPECT_EQ(lasting("buildings.dat"), floors);
    EXPECT_EQ(lasting("officers.dat"), officers);
}

TEST_F(BunkerFiles, AFloorOfAnUnknownKindIsLeftOutAndItsOfficersStay) {
    BunkerLevel& lost = add_floor(tank_floor);
    const std::string stranded = add_worker(lost, 0).name;
    level_produce(lost, "tank_1", 1);
    const std::string below = add_worker(add_floor(ship_floor), 3).name;

    tamper("buildings.dat", [](ValueMap& file) {
        (*file["3"].map())["building_id"] = 77;
        file["0"] = "not a lobby";
    });

    ASSERT_EQ(level_count(), 4);
    EXPECT_EQ(level_get_worker_at(*level_find(3), 3), officer_find(below));
    EXPECT_EQ(officer_find(below)->current_floor, 3);
    EXPECT_EQ(officer_find(stranded)->current_floor, home_floor);
    EXPECT_FALSE(officer_find(stranded)->is_busy());
}

TEST_F(BunkerFiles, ThePlacesOfMissingOfficersAreFreedAndAMissingTeacherIsReplaced) {
    BunkerLevel& academy = add_floor(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    add_officer(OfficerArea::tank, academy);
    level_educate(academy, 1, 1);

    tamper("officers.dat", [](ValueMap& file) { file.clear(); });

    EXPECT_TRUE(level_is_empty(*level_find(home_floor)));
    EXPECT_EQ(level_find(3)->slot(1).state, SlotState::idle);
    EXPECT_EQ(officer_find(level_find(3)->teachers[0])->current_floor, 3);
}

TEST_F(BunkerFiles, AbsurdValuesLeaveAPlayableBunker) {
    for (const Value& junk : {Value(1e300), Value(-7), Value("?"), Value(ValueList{1, "x"})}) {
        const std::string name = add_worker(add_floor(tank_floor), 0).name;
        const auto spoil = [&junk](ValueMap& file) {
            for (auto& [key, record] : file) {
                for (auto& [field, value] : *record.map()) {
                    if (field != "name" && field != "building_id" && field != "is_dismissed") value = junk;
                }
            }
        };
        tamper("officers.dat", spoil);
        tamper("buildings.dat", spoil);
        run_until([&] { return officer_find(name)->my_floor(); });
        EXPECT_FALSE(texts().empty());
        EXPECT_FALSE(officer_find(name)->is_busy());
        officer_destroy(*officer_find(name));
    }
}

} // namespace

} // namespace garrison
