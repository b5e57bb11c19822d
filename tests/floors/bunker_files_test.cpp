/*
 * Checks that a bunker survives being saved and loaded, first unchanged and then with damage done
 * to its files. quit() leaves the files that saved_file() reads as nested maps, tamper() alters
 * one of them between two runs, and differences() compares two. Floors are stored in buildings.dat
 * under their position, officers in officers.dat, and the two refer to each other, so damage in
 * one file also has to be put right in what the other one says.
 */
#include "floors/building.h"
#include "floors/slots/espionage.h"
#include "floors/slots/production.h"
#include "floors/slots/research.h"
#include "floors/slots/training.h"
#include "floors/storage.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"
#include "officers/places.h"
#include "officers/staff.h"
#include "support/floor_test.h"

#include <set>

namespace garrison {
namespace {

using enum BuildingIdentifier;

class BunkerFiles : public FloorTest {
protected:
    /// Closes the game, changes one of its files and starts it again.
    void tamper(const std::string& name, const std::function<void(ValueMap&)>& change) {
        // Closing comes first, since the game writes its files then and would undo the change.
        // References to floors and officers from before the call are no longer valid after it, so
        // tests look them up again by position or name.
        quit();
        ValueMap file = saved_file(name);
        change(file);
        machine.saves->write(name, std::move(file));
        machine.saves->commit();
        reopen();
    }

    /// Every entry, however deep, that the two files do not share, as "path: one | other". The seconds that a job
    /// has left may be one less, since starting the game again takes a moment.
    static std::vector<std::string> differences(const ValueMap& one, const ValueMap& other,
                                                const std::string& path = "") {
        std::vector<std::string> found;
        // The keys of both sides go into one set, so an entry that only one file has is found as
        // well, and each key is visited once.
        std::set<std::string> keys;
        for (const auto& [key, value] : one) keys.insert(key);
        for (const auto& [key, value] : other) keys.insert(key);
        for (const std::string& key : keys) {
            const Value* a = find_value(one, key);
            const Value* b = find_value(other, key);
            const std::string where = string_append(path, "/", key);
            if (a && b && a->map() && b->map()) {
                std::ranges::move(differences(*a->map(), *b->map(), where), std::back_inserter(found));
            } else if (a && b && a->list() && b->list() && a->list()->size() == b->list()->size()) {
                // Lists of equal length are compared item by item, each wrapped in a map of one
                // entry so that the same function can handle whatever is nested in it; a path then
                // reads like 3/pupils/0. Lists of different length fall through to the last case
                // and are reported whole.
                for (std::size_t i = 0; i < a->list()->size(); ++i) {
                    const std::string index = std::to_string(i);
                    const ValueMap left{{index, a->list()->at(i)}};
                    const ValueMap right{{index, b->list()->at(i)}};
                    std::ranges::move(differences(left, right, where), std::back_inserter(found));
                }
            } else if (a && b && key.ends_with("time_remaining") && a->number() && b->number()) {
                // 59 against 60 passes, 58 against 60 is reported.
                if (std::abs(*a->number() - *b->number()) > 1)
                    found.push_back(string_append(where, ": ", _string(a), " | ", _string(b)));
            } else if (!a || !b || !(*a == *b)) {
                found.push_back(string_append(where, ": ", a ? _string(a) : "-", " | ", b ? _string(b) : "-"));
            }
        }
        return found;
    }
};

TEST_F(BunkerFiles, ABunkerWithEveryKindComesBackUnchanged) {
    for (const FloorRow& row : tables().floors) {
        // The bunker has a storage from the start.
        if (row.building_identifier == storage) continue;
        BunkerLevel& floor = add_floor(row.building_identifier);
        // Kinds that no officer area works on get no worker.
        if (area_working_on(row.building_identifier)) add_worker(floor, 1);
    }
    BunkerLevel& academy = *level_find(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    level_add_teacher(academy, 1, OfficerArea::teacher_1);
    add_officer(OfficerArea::tank, academy).specifications = {1, 2, 3, 0};
    level_educate(academy, 1, 2);
    // The jobs, the storage stage, the rent and the unfinished floor give the files something of
    // each sort to keep.
    level_produce(*level_find(ship_floor), "ship_1", 1);
    level_research(*level_find(research_floor_4), 1, 134);
    level_spy(*level_find(espionage_floor), 2, level_spy_get_id("agent_loki").value());
    level_init_storage(*level_find(storage), 3);
    level_find(home_floor)->rent_collected = 200;
    bunker_level_add(2);
    // Where an officer last stood becomes where it stands when the bunker is loaded; the short cuts above skip that.
    for (const auto& [name, officer] : staff().all_officers) officer->old_floor = officer->current_floor;
    quit();
    const ValueMap floors = saved_file("buildings.dat");
    const ValueMap officers = saved_file("officers.dat");
    // Guards the comparison below, which would also succeed with two empty files.
    ASSERT_EQ(floors.size(), 21);
    ASSERT_EQ(officers.size(), 16);

    reopen();
    EXPECT_EQ(level_get_storage_max(), 30);
    // The second closing writes what was loaded, so a value lost in reading or in writing shows up
    // as a difference.
    quit();
    EXPECT_THAT(differences(saved_file("buildings.dat"), floors), testing::IsEmpty());
    EXPECT_THAT(differences(saved_file("officers.dat"), officers), testing::IsEmpty());
}

TEST_F(BunkerFiles, CourseLevelsAndAgentJobsAreKeptAsTextsAndReadAlsoAsNumbers) {
    BunkerLevel& academy = add_floor(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    add_officer(OfficerArea::tank, academy).specifications = {1, 2, 3, 0};
    ASSERT_TRUE(level_educate(academy, 1, 2));
    const int course_level = academy.slot(1).education_level;
    BunkerLevel& spies = add_floor(espionage_floor);
    add_worker(spies, 1);
    const int job = level_spy_get_id("agent_loki").value();
    ASSERT_TRUE(level_spy(spies, 2, job));

    // The first floor added has position 3, the next one 4. Both helpers return a reference into
    // the map, so they serve to read a value and also to replace it in tamper().
    const auto pupil = [](ValueMap& file) -> Value& {
        return (*(*(*file["3"].map())["pupils"].list()).front().map())["education_level"];
    };
    const auto agent_job = [](ValueMap& file) -> Value& { return (*file["4"].map())["espionage_2_id"]; };
    quit();
    ValueMap file = saved_file("buildings.dat");
    EXPECT_EQ(pupil(file), Value(std::to_string(course_level)));
    EXPECT_EQ(agent_job(file), Value(std::to_string(job)));
    // A slot without a job is stored as an empty text.
    EXPECT_EQ((*file["4"].map())["espionage_1_id"], Value(""));

    // As the game wrote them before.
    tamper("buildings.dat", [&](ValueMap& file) {
        pupil(file) = course_level;
        agent_job(file) = job;
    });
    EXPECT_EQ(level_find(3)->slot(1).education_level, course_level);
    // The slot would not be processing if the job's number had not been understood.
    EXPECT_EQ(level_find(4)->slot(2).state, SlotState::processing);
    // Whatever form was read, the next closing writes texts again.
    quit();
    file = saved_file("buildings.dat");
    EXPECT_EQ(pupil(file), Value(std::to_string(course_level)));
    EXPECT_EQ(agent_job(file), Value(std::to_string(job)));
}

TEST_F(BunkerFiles, AFloorOfAnUnknownKindIsLeftOutAndItsOfficersStay) {
    BunkerLevel& lost = add_floor(tank_floor);
    // The name is kept instead of a reference, because the officer is loaded anew below.
    const std::string stranded = add_worker(lost, 0).name;
    level_produce(lost, "tank_1", 1);
    const std::string below = add_worker(add_floor(ship_floor), 3).name;

    tamper("buildings.dat", [](ValueMap& file) {
        (*file["3"].map())["building_id"] = 77;
        // Position 0 holds a text where a map belongs. The floor there still counts: three at the
        // start and two added, less the unknown one, make 4.
        file["0"] = "not a lobby";
    });

    ASSERT_EQ(level_count(), 4);
    // The ship floor moves up from position 4 to 3, and its worker keeps place 3 and is told of
    // the new position.
    EXPECT_EQ(level_get_worker_at(*level_find(3), 3), officer_find(below));
    EXPECT_EQ(officer_find(below)->current_floor, 3);
    // The officer whose floor is gone goes to the home floor and loses its job, as nothing could
    // end that job any more.
    EXPECT_EQ(officer_find(stranded)->current_floor, home_floor);
    EXPECT_FALSE(officer_find(stranded)->is_busy());
}

TEST_F(BunkerFiles, ThePlacesOfMissingOfficersAreFreedAndAMissingTeacherIsReplaced) {
    BunkerLevel& academy = add_floor(weapen_floor);
    level_add_teacher(academy, 0, OfficerArea::weapen);
    add_officer(OfficerArea::tank, academy);
    level_educate(academy, 1, 1);

    // The floors still name their teacher, pupil and others, none of whom can be found now.
    tamper("officers.dat", [](ValueMap& file) { file.clear(); });

    EXPECT_TRUE(level_is_empty(*level_find(home_floor)));
    EXPECT_EQ(level_find(3)->slot(1).state, SlotState::idle);
    // The first teacher's place holds an officer again, and that officer knows its floor.
    EXPECT_EQ(officer_find(level_find(3)->teachers[0])->current_floor, 3);
}

TEST_F(BunkerFiles, AbsurdValuesLeaveAPlayableBunker) {
    // A number too large for an integer, a negative one, a text that is no number, and a list
    // where a single value belongs.
    for (const Value& junk : {Value(1e300), Value(-7), Value("?"), Value(ValueList{1, "x"})}) {
        const std::string name = add_worker(add_floor(tank_floor), 0).name;
        const auto spoil = [&junk](ValueMap& file) {
            for (auto& [key, record] : file) {
                for (auto& [field, value] : *record.map()) {
                    // The name and the kind stay, because the checks below look for this officer
                    // by name and need it to have a floor to go to.
                    if (field != "name" && field != "building_id" && field != "is_dismissed") value = junk;
                }
            }
        };
        tamper("officers.dat", spoil);
        // Runs on what the game saved after coping with the spoilt officers, so the two kinds of
        // damage come one after the other.
        tamper("buildings.dat", spoil);
        // The officer need not have a floor right after loading, so the game runs until it does.
        run_until([&] { return officer_find(name)->my_floor(); });
        EXPECT_FALSE(texts().empty());
        EXPECT_FALSE(officer_find(name)->is_busy());
        officer_destroy(*officer_find(name));
    }
}

} // namespace

} // namespace garrison
