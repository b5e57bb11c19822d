/*
 * Plays through the life of officers in a running bunker: arrival in the lobby, a home, work,
 * rent, the lift and dismissal, then loading from officers.dat, intact or damaged, and last the
 * placing of name labels. The tests act through taps and let time pass with skip(), run_seconds()
 * or run_until(). After reopen() the officers are loaded anew, so tests keep names and look
 * officers up with officer_find(). The label tests read the drawn frames from player.layout() and
 * compare them with the officers' or buttons' places on the display.
 */
#include "bunker/floor_window.h"
#include "bunker/hud/bunker_ui_qa.h"
#include "bunker/hud/navigation.h"
#include "bunker/scene/bunker_command.h"
#include "floors/buttons/btn_level_rent.h"
#include "floors/economy.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/saves/statistics.h"
#include "foundation/text/lang.h"
#include "officers/arrivals.h"
#include "officers/arrivals_panel.h"
#include "officers/lift.h"
#include "officers/next_officer_button.h"
#include "officers/places.h"
#include "officers/staff.h"
#include "support/floor_test.h"

namespace garrison {
namespace {

using enum BuildingIdentifier;

// How far a label may shift against its officer from one frame to the next, along either axis, and
// still count as gliding. Beyond this it counts as a jump.
constexpr double max_label_jump = 12;

class Officers : public FloorTest {
protected:
    // Returns whoever holds place 0 of the lobby, at once if someone already waits there, so a
    // test has to clear the lobby before it can meet the next arrival. The reference is good only
    // as long as the officer exists.
    BunkerOfficer& await_arrival() {
        run_until([] { return !level_is_lobby_empty(); });
        return *level_get_officer_at(*level_find(lobby_floor), 0);
    }

    static BunkerLevel& home() { return *level_find(home_floor); }

    /// Closes the game, changes the saved officers and starts it again.
    void tamper_officers(const std::function<void(ValueMap&)>& change) {
        // The game is closed first, so that the file holds its latest state and no later save of
        // the running game replaces the change. References to officers taken before this call are
        // of no use after it.
        quit();
        ValueMap file = saved_file("officers.dat");
        change(file);
        machine.saves->write("officers.dat", std::move(file));
        machine.saves->commit();
        reopen();
    }

    /// A new officer named officer_ and this number.
    static BunkerOfficer& numbered(int number, OfficerArea area) {
        // The counter names the next officer, so it is set just before the creation: 2 gives
        // officer_2.
        io_set(Section::general, "officer_counter", number);
        return officer_create_custom(area);
    }
};

TEST_F(Officers, ArriveMoveInGoToWorkAndPayRent) {
    BunkerLevel& factory = add_floor(tank_floor);
    arrival_timer_enable(tank_floor);
    BunkerOfficer& officer = await_arrival();
    EXPECT_EQ(officer.area, OfficerArea::tank);

    call_to_lift(officer);
    EXPECT_FALSE(level_can_goto(factory)) << "a home comes first";
    tap_floor(home());
    run_until([&] { return officer.has_home(); });
    carry(officer, factory);
    // Work does not take the bed away: the officer is listed as unassigned in the factory and
    // still holds place 0 at home.
    EXPECT_THAT(factory.officers_unassigned, testing::ElementsAre(officer.name));
    EXPECT_EQ(level_get_officer_at(home(), 0), &officer);
    EXPECT_EQ(progress->quests["assign tank_floor"], 1);

    const int before = player_coins();
    // Three rent periods go by without a visit; each skip is one second longer than the 600 a rent
    // takes. One tap yields 100, not 300, and the next period starts from that tap.
    for (int period = 0; period < 3; ++period) {
        skip(601);
        run_seconds(1);
    }
    tap_button(home(), the<BtnLevelRent>());
    EXPECT_EQ(player_coins(), before + 100) << "rent does not pile up";
    EXPECT_EQ(seconds_until(officer.rent_next), 600);
}

TEST_F(Officers, AnAbsenceBringsOneOfEachKindOneAtATime) {
    arrival_timer_enable(ship_floor);
    // The timers start a second apart. After the long absence both are due, and the sailor, whose
    // timer was started first, comes first; the other waits until the lobby is free.
    skip(1);
    arrival_timer_enable(food_floor);
    reopen(1e6);
    BunkerOfficer& sailor = await_arrival();
    EXPECT_EQ(sailor.area, OfficerArea::ship);
    run_seconds(2);
    EXPECT_EQ(count<BunkerOfficer>(), 1);

    tap(the<BunkerUiNextOfficer>());
    run_seconds(1);
    EXPECT_THAT(texts(), testing::IsSupersetOf({lang("officer_food"), lang("ui_now"), lang("production_ship")}));
    the<BunkerUiNextOfficerOverview>().close();
    run_seconds(1);

    // The sailor has to leave the lobby before the food officer can come. The next food supply is
    // then counted from this arrival and not from the absence; the 15 allow for time spent
    // waiting.
    carry(sailor, home());
    EXPECT_EQ(await_arrival().area, OfficerArea::food);
    EXPECT_NEAR(seconds_until(io_time(Section::time, "next_supply_food")), 120, 15);
}

TEST_F(Officers, OneWhoFindsNoBedIsDismissedAtTheCommandCentre) {
    BunkerLevel& factory = add_floor(tank_floor);
    for (int bed = 0; bed < 4; ++bed) add_officer(OfficerArea::tank, factory);
    io_set(Section::general, "showed_dismiss_officers", 1);
    officer_create_custom(OfficerArea::food).arrive();
    // A Ref turns false once its officer is gone, which is what the wait below looks for. A plain
    // reference could not tell.
    const Ref<BunkerOfficer> surplus = await_arrival();
    call_to_lift(*surplus);
    EXPECT_EQ(the<Hint>().content, lang("hint_bunker_full"));
    confirm();

    tap(the<BunkerCommand>().box().centre());
    confirm();
    run_until([&] { return !surplus; });
    EXPECT_FALSE(officer_selected());
    EXPECT_EQ(stats_get("officers_dismissed"), 1);
    reopen();
    EXPECT_EQ(count<BunkerOfficer>(), 4);
}

TEST_F(Officers, MovingHouseFreesTheOldBedAndLosesNoRent) {
    BunkerOfficer& mover = add_officer(OfficerArea::tank, home());
    BunkerLevel& suite = add_floor(living_floor_2);
    // The rent falls due at the old home and is left uncollected. After the move and another
    // period both sums can be had: 100 from before and 120 from the suite, 220 in all.
    skip(601);
    run_seconds(1);
    carry(mover, suite);
    EXPECT_TRUE(level_is_empty(home()));

    const int before = player_coins();
    skip(601);
    run_seconds(1);
    for (const BtnLevelRent& button : all<BtnLevelRent>()) tap_button(suite, button);
    EXPECT_EQ(player_coins(), before + 100 + 120);
}

TEST_F(Officers, TheLiftServesOneAtATime) {
    BunkerOfficer& undecided = add_officer(OfficerArea::tank, home());
    BunkerOfficer& rider = add_officer(OfficerArea::tank, add_floor(tank_floor));
    undecided.x = home().x + 500;
    rider.x = home().x + 100;
    tap_officer(undecided);
    tap_officer(undecided);
    EXPECT_FALSE(officer_selected());

    // The one who was sent back gets there later and must leave the other's ride alone.
    call_to_lift(rider);
    run_until([&] { return undecided.animation_state != OfficerAnimationState::enter_level; });
    EXPECT_EQ(lift_rider(), &rider);
    tap_officer(undecided);
    EXPECT_EQ(the<Hint>().content, lang("hint_officer_needs_lift"));

    // Destroying the rider must clear the selection and the lift as well, or both would keep
    // pointing to an officer that is gone.
    officer_destroy(rider);
    EXPECT_FALSE(officer_selected());
    EXPECT_EQ(lift_rider(), nullptr);
}

TEST_F(Officers, ThoseSavedOnTheWayAreFoundAgain) {
    BunkerOfficer& worker = add_worker(add_floor(tank_floor), 0);
    const std::string resident = worker.name;
    // Called away from work and saved on the way, the resident turns up at home and not in the
    // factory. The newcomer has no home yet and goes back to the lobby, even when saved after
    // being called to the lift.
    call_to_lift(worker);
    const std::string newcomer = officer_create_custom(OfficerArea::food).name;
    reopen();
    EXPECT_EQ(officer_find(resident)->my_floor(), &home());
    EXPECT_EQ(await_arrival().name, newcomer);

    call_to_lift(*officer_find(newcomer));
    reopen();
    EXPECT_EQ(level_get_officer_at(*level_find(lobby_floor), 0), officer_find(newcomer));
}

// The file lists officer_10 before officer_2, and the later one in it has the last word.
TEST_F(Officers, HomelessRidersOfTheLiftTakeTheLobbyInTheOrderOfTheFile) {
    const std::string resident = add_officer(OfficerArea::food, *level_find(lobby_floor)).name;
    numbered(2, OfficerArea::tank);
    numbered(10, OfficerArea::ship);
    tamper_officers([](ValueMap& officers) {
        for (const char* name : {"officer_2", "officer_10"}) {
            ValueMap& rider = *officers[name].map();
            // Neither rider has a floor or a home left. The old_floor entry still names the home
            // floor, but it does not decide: they go to the lobby.
            rider["current_floor"] = rider["living_floor"] = no_floor;
            rider["old_floor"] = home_floor;
            rider["animation_state"] = "stay_in_lift";
        }
    });
    const BunkerLevel& lobby = *level_find(lobby_floor);
    EXPECT_EQ(level_get_officer_at(lobby, 0), officer_find("officer_2"));
    for (const std::string& name : {resident, std::string("officer_10"), std::string("officer_2")}) {
        ASSERT_TRUE(officer_find(name)) << name;
        EXPECT_EQ(officer_find(name)->current_floor, lobby_floor) << name;
    }
}

TEST_F(Officers, DamagedRecordsAreNamedInTheLogAndMendedOrLeftOut) {
    numbered(2, OfficerArea::tank);
    numbered(3, OfficerArea::ship);
    numbered(4, OfficerArea::food);
    tamper_officers([](ValueMap& officers) {
        // Four kinds of damage. Without an occupation or an area the officer is kept, and
        // officer_3 shows production as its occupation. Without a name the officer is left out,
        // and officer_5 is an entry that is no map at all. Each kind has its own line in the log.
        officers["officer_2"].map()->erase("occupation");
        officers["officer_3"].map()->erase("area");
        officers["officer_4"].map()->erase("name");
        officers["officer_5"] = 5;
    });
    EXPECT_TRUE(officer_find("officer_2"));
    ASSERT_TRUE(officer_find("officer_3"));
    EXPECT_EQ(officer_find("officer_3")->occupation(), OfficerOccupation::production);
    EXPECT_FALSE(officer_find("officer_4"));
    for (const char* line : {"officer_load: couldn't load occupation", "officer_load: couldn't load area",
                             "officer_load: couldn't load name -> abort load and destroy officer",
                             "officer_load: given map does not exist"}) {
        EXPECT_TRUE(machine.log.mentions(line)) << line;
    }
}

TEST_F(Officers, ATeacherWithoutAFloorIsKeptOutOfSight) {
    const std::string teacher = officer_create_custom(OfficerArea::weapen).name;
    // Out of sight must not mean lost: the teacher is loaded again, made invisible and still
    // written back when the game closes.
    reopen();
    ASSERT_TRUE(officer_find(teacher));
    EXPECT_FALSE(officer_find(teacher)->visible);
    quit();
    EXPECT_TRUE(saved_file("officers.dat").contains(teacher));
}

TEST_F(Officers, ANewOfficerMakesTanksUntilTheBunkerHasMoreThanThreeFloors) {
    io_set(Section::general, "officer_counter", 7);
    const BunkerOfficer& first = officer_create();
    EXPECT_EQ(first.name, "officer_7");
    EXPECT_EQ(first.area, OfficerArea::tank);

    // This floor takes the bunker past three. From then on the area comes from the work floors
    // there are, here just the one for food. Both officers count in the statistic officers, but
    // only the second in supply.
    add_floor(food_floor);
    EXPECT_EQ(officer_create().area, OfficerArea::food) << "the only work floor";
    EXPECT_EQ(stats_get("officers"), 2);
    EXPECT_EQ(stats_get("supply"), 1);
}

TEST_F(Officers, EachKindOfWorkFloorHasItsOwnFrameOfOfficerIcons) {
    const std::map<BuildingIdentifier, int> frames{{espionage_floor, 0},  {research_floor_4, 1}, {research_floor_3, 2},
                                                   {research_floor_2, 3}, {research_floor_1, 4}, {fighter_floor, 5},
                                                   {tank_floor, 6},       {ship_floor, 7},       {rocket_floor, 8},
                                                   {water_floor, 9},      {energy_floor, 10},    {oxygen_floor, 11},
                                                   {food_floor, 12}};
    // Goes through every identifier, so a floor that is not in the map must give no index. A new
    // work floor with an icon needs its entry above.
    for (const BuildingIdentifier kind : every<BuildingIdentifier>) {
        const auto frame = frames.find(kind);
        EXPECT_EQ(ui_officer_get_icon_index(kind), frame == frames.end() ? std::nullopt : std::optional(frame->second))
            << spelling(kind);
    }
}

TEST_F(Officers, SuitOnlyTheirOwnFloors) {
    const struct {
        OfficerArea area;
        BuildingIdentifier floor;
        bool suits;
    } cases[] = {{OfficerArea::ship, weapen_floor, true},
                 {OfficerArea::ship, tank_floor, false},
                 {OfficerArea::food, weapen_floor, false},
                 {OfficerArea::research_3, research_floor_3, true},
                 {OfficerArea::research_3, research_floor_1, false},
                 {OfficerArea::agent_dumb, espionage_floor, true},
                 {OfficerArea::agent_loki, espionage_floor, false},
                 {OfficerArea::agent_loki, living_floor_2, true}};
    // The officers and floors of earlier cases stay in the bunker, as the answer depends on the
    // pair alone: agent_loki is turned away from espionage_floor and yet suits living_floor_2.
    for (const auto& [area, floor, suits] : cases) {
        EXPECT_EQ(officer_matches_to_level(officer_create_custom(area), add_floor(floor)), suits)
            << spelling(area) << " on " << spelling(floor);
    }
}

TEST_F(Officers, ResidentsWhoStandStillKeepTheirNameLabelsApart) {
    BunkerLevel& suites = add_floor(living_floor_3);
    std::set<std::string> names;
    for (int bed = 0; bed < suites.max_officer_capacity(); ++bed)
        names.insert(officer_find_name(add_officer(OfficerArea::tank, suites)));
    show_level(suites.my_floor_number);

    // What the previous frame drew. A label whose box was already there counts as standing still;
    // in the first frame none does, since there is nothing to compare with.
    std::vector<Drawn> before;
    int pairs_at_rest = 0;
    for (int frame = 0; frame < frames(60); ++frame) {
        run_frames();
        const std::vector<Drawn> now = player.layout();
        std::vector<Drawn> labels;
        for (const Drawn& drawn : now) {
            const bool still = std::ranges::find(before, drawn.box, &Drawn::box) != before.end();
            if (names.contains(drawn.name) && still) labels.push_back(drawn);
        }
        for (std::size_t one = 0; one < labels.size(); ++one) {
            for (std::size_t other = one + 1; other < labels.size(); ++other) {
                ++pairs_at_rest;
                ASSERT_FALSE(labels[one].box.overlaps(labels[other].box))
                    << labels[one].name << " and " << labels[other].name << " after " << frame << " frames";
            }
        }
        before = now;
    }
    EXPECT_GT(pairs_at_rest, 0);
}

TEST_F(Officers, NameLabelsKeepApartWhileOfficersGatherAndWalkPastOneAnother) {
    const struct {
        const char* what;
        BuildingIdentifier kind;
        OfficerArea area;
        int gathered;  ///< These stand on one spot at first, as at a work slot.
        int strollers; ///< These start at the floor's ends and stroll past the others.
        bool busy = false;
        /// More than there are places for near one spot: a label boxed in may take a free place by its head at once,
        /// rather than be left behind, at most once a label in the run.
        bool crowd = false;
    } cases[] = {{"three gathered at a slot", tank_floor, OfficerArea::tank, 3, 0},
                 {"a full floor that strolls", living_floor_3, OfficerArea::tank, 0, 6},
                 {"six gathered at a slot, two strolling past", research_floor_1, OfficerArea::research_1, 6, 2},
                 // More than the floor has places for: the others stand there unlisted.
                 {"twelve gathered at work", research_floor_1, OfficerArea::research_1, 12, 0, true, true},
                 {"sixteen gathered at rest", research_floor_1, OfficerArea::research_1, 16, 0, false, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        BunkerLevel& floor = add_floor(test.kind);
        std::map<std::string, const BunkerOfficer*> named;
        for (int officer = 0; officer < test.gathered + test.strollers; ++officer) {
            BunkerOfficer& added = add_officer(test.area, floor);
            added.is_available = !test.busy;
            named[officer_find_name(added)] = &added;
            if (officer < test.gathered) {
                added.x = named.begin()->second->x;
            } else if (test.gathered > 0) {
                // The strollers take turns at the two ends, 150 units in. With six gathered,
                // number 6 starts on the left and number 7 on the right. Where nobody is gathered,
                // officers keep the places add_officer() gave them.
                added.x = officer % 2 == 0 ? floor.box().left + 150 : floor.box().right() - 150;
            }
        }
        ASSERT_EQ(named.size(), test.gathered + test.strollers) << "names must tell the officers apart";
        show_level(floor.my_floor_number);

        // Each label is its plate: the shape drawn just before its name. It moves with its officer, which the
        // measure of its jumps leaves out.
        std::map<std::string, Vec2> last_offset;
        // A heading is -1 for a label on its way up, 1 for one coming down and 0 before the first
        // move or after a jump. last_turn holds the frame in which that way began.
        std::map<std::string, int> last_turn, heading;
        double largest_overlap = 0;
        std::string worst;
        int jumped = 0; ///< Frames where a label moved farther than a glide, besides its officer's way.
        std::string jumps;
        double farthest = 0;
        int pairs = 0;
        int frames_astray = 0; ///< Where a label stood farther from its own officer's head than two rows or beside it.
        int frames_far = 0;    ///< Where a label stood more than 150 units from it.
        std::string astray;
        for (int frame = 0; frame < frames(30); ++frame) {
            run_frames();
            const std::vector<Drawn>& drawn = player.layout();
            std::vector<std::pair<std::string, Rect>> labels;
            for (std::size_t i = 1; i < drawn.size(); ++i) {
                if (named.contains(drawn[i].name) && drawn[i - 1].kind == Drawn::Kind::shape)
                    labels.emplace_back(drawn[i].name, drawn[i - 1].box);
            }
            for (std::size_t one = 0; one < labels.size(); ++one) {
                for (std::size_t other = one + 1; other < labels.size(); ++other) {
                    ++pairs;
                    const Rect& a = labels[one].second;
                    const Rect& b = labels[other].second;
                    const double width = std::min(a.right(), b.right()) - std::max(a.left, b.left);
                    const double height = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
                    // Both sides must be positive before they are multiplied: for boxes apart in
                    // both directions, say -10 by -5, the product would be 50 and pass for an
                    // overlap.
                    if (width > 0 && height > 0 && width * height > largest_overlap) {
                        largest_overlap = width * height;
                        worst = string_append(labels[one].first, " and ", labels[other].first, " by ", width, " x ",
                                              height, " after ", frame, " frames");
                    }
                }
            }
            // The widest label of the frame sets the sideways limit below. There must be a label
            // to pick from: std::ranges::max has no result for an empty list.
            const double widest =
                std::ranges::max(labels, {}, [](const auto& label) { return label.second.width; }).second.width;
            bool strayed = false;
            bool far = false;
            for (const auto& [name, plate] : labels) {
                const BunkerOfficer& officer = *named[name];
                // Its head, a row tall, and the gaps between it and the label.
                const double row = plate.height + 2;
                // Y grows downward, so the head lies one height less than officer.y. The values
                // above and below are the gaps over and under the head's row, and at most one of
                // them is positive. The value aside is negative while the head is within the
                // label's width: a centre 30 off with a width of 100 gives -20.
                const Vec2 head = on_display({officer.x, officer.y - officer.height()});
                const double above = head.y - plate.bottom();
                const double below = plate.top - (head.y + row);
                const double aside = std::abs(plate.centre().x - head.x) - plate.width / 2;
                // With a plate 38 tall a row is 40, so a label may be up to 80 over or under.
                // Sideways the gap may be half of the widest label and five paddings.
                if (std::max(above, below) > 2 * row || aside > widest / 2 + 5 * padding) {
                    if (astray.empty())
                        astray = string_append(name, " by ", aside, " beside and ", std::max(above, below),
                                               " over or under after ", frame, " frames");
                    strayed = true;
                }
                far = far || distance(plate.centre(), head) > 150;
                // Measured against the officer's position, so that walking cancels out: if officer
                // and label both move 5 to the right, the jump is 0.
                const Vec2 offset = plate.centre() - on_display(named[name]->position());
                if (const auto before = last_offset.find(name); before != last_offset.end()) {
                    const Vec2 jump = offset - before->second;
                    if (std::max(std::abs(jump.x), std::abs(jump.y)) > max_label_jump) {
                        if (jumps.empty())
                            jumps = string_append(name, " by ", jump.x, ", ", jump.y, " after ", frame, " frames");
                        ++jumped;
                        heading[name] = 0;
                    } else if (jump.y != 0) {
                        // A label that rises or comes down goes on the same way for a while.
                        const int way = jump.y < 0 ? -1 : 1;
                        if (heading[name] != way) {
                            // Only a reversal is tested; the first move, or the first after a
                            // jump, just sets the direction. A label that began to rise in frame
                            // 100 may come down no earlier than frames(0.2) after it. Frames
                            // without vertical movement leave the heading alone.
                            if (heading[name] != 0) {
                                EXPECT_GE(frame - last_turn[name], frames(0.2)) << name << " bobs";
                            }
                            heading[name] = way;
                            last_turn[name] = frame;
                        }
                    }
                }
                last_offset[name] = offset;
                farthest = std::max(farthest, std::abs(offset.x));
            }
            frames_astray += static_cast<int>(strayed);
            frames_far += static_cast<int>(far);
        }
        EXPECT_GT(pairs, 0);
        // A label glides to another row or side: a row is some 40 units above the last, a side a label's width.
        EXPECT_EQ(largest_overlap, 0) << worst;
        // In a crowd the allowance is one jump for each officer, 12 for the twelve at work;
        // elsewhere a single jump fails.
        EXPECT_LE(jumped, test.crowd ? std::ssize(named) : 0) << "first " << jumps;
        // Beside the head at most, never left behind.
        EXPECT_LE(farthest, 150);
        EXPECT_EQ(frames_astray, 0) << "first " << astray << "; more than 150 units off in " << frames_far << " of "
                                    << frames(30) << " frames";
    }
}

TEST_F(Officers, NameLabelsStandOnTheLowestRowOverTheirOwnHeadsWhereNothingIsInTheWay) {
    const struct {
        const char* what;
        BuildingIdentifier kind;
        bool busy; ///< With the turning cog beside each name.
    } cases[] = {{"three at work on a tank floor", tank_floor, true},
                 {"three at work on a ship floor", ship_floor, true},
                 {"three at rest on a tank floor", tank_floor, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        BunkerLevel& floor = add_floor(test.kind);
        std::map<std::string, BunkerOfficer*> named;
        for (int place = 0; place < 3; ++place) {
            BunkerOfficer& worker = add_worker(floor, place);
            if (test.busy) worker.is_available = false;
            named[officer_find_name(worker)] = &worker;
        }
        show_level(floor.my_floor_number);
        int seen = 0;
        for (int frame = 0; frame < frames(3); ++frame) {
            run_frames();
            const std::vector<Drawn>& drawn = player.layout();
            for (std::size_t i = 1; i < drawn.size(); ++i) {
                if (!named.contains(drawn[i].name) || drawn[i - 1].kind != Drawn::Kind::shape) continue;
                const BunkerOfficer& officer = *named[drawn[i].name];
                const Vec2 head = on_display({officer.x, officer.y - officer.height()});
                const Rect plate = drawn[i - 1].box;
                ++seen;
                // Its own officer's, at a glance: centred over the head, just above the hat.
                ASSERT_NEAR(plate.centre().x, head.x, 2) << drawn[i].name << " after " << frame << " frames";
                ASSERT_NEAR(plate.bottom(), head.y, plate.height / 2)
                    << drawn[i].name << " after " << frame << " frames";
            }
        }
        // Three labels in each frame, no more and no fewer: one left out or drawn twice would fail
        // here, even if those that were checked stood in their places.
        EXPECT_EQ(seen, 3 * frames(3));
    }
}

TEST_F(Officers, NameLabelsMakeWayForTheHudButtonsOverAScrolledFloor) {
    BunkerLevel& floor = add_floor(living_floor_3);
    std::map<std::string, const BunkerOfficer*> named;
    for (int bed = 0; bed < floor.max_officer_capacity(); ++bed) {
        const BunkerOfficer& officer = add_officer(OfficerArea::tank, floor);
        named[officer_find_name(officer)] = &officer;
    }
    // Floors below it, so that it can be scrolled up to the top of the display.
    for (int below = 0; below < 5; ++below) add_floor(tank_floor);
    show_level(floor.my_floor_number);
    run_frames();
    const auto hud_buttons = [] {
        std::vector<const Actor*> buttons;
        // The casts give the three types the one pointer type that the list needs. The lookup is
        // repeated on each call, so a button that has been hidden since drops out.
        for (const Actor* button :
             {static_cast<const Actor*>(first<BunkerUiQa>()), static_cast<const Actor*>(first<BunkerUiNextOfficer>()),
              static_cast<const Actor*>(first<BunkerUiNavigation>())}) {
            if (button && button->visible) buttons.push_back(button);
        }
        return buttons;
    };
    ASSERT_EQ(hud_buttons().size(), 3);
    // The floor scrolled up so far that the lowest row of labels stands level with the buttons.
    const double buttons_middle = hud_buttons().front()->box().centre().y - view_top();
    const double lowest_row = named.begin()->second->y - named.begin()->second->height() - padding;
    // Brings the row level with the buttons: a row at 2000 and a middle at 100 give 1900, and 2000
    // less 1900 is 100 again. The middle is a place on the display and has to be taken before the
    // view moves.
    scroll_floors_to(lowest_row - buttons_middle);
    levels_display();

    // Length of the current unbroken stay under a button, by name. Covered twice, free, then
    // covered gives 1, 2, 0, 1, and longest keeps the 2.
    std::map<std::string, int> covered_for;
    int longest = 0;
    int beneath = 0;
    for (int frame = 0; frame < frames(30); ++frame) {
        run_frames();
        std::vector<Rect> buttons;
        for (const Actor* button : hud_buttons()) {
            const Rect box = button->box();
            // The drawn plates are in display coordinates and the buttons' boxes are not, so the
            // corner is converted; width and height are taken over as they are.
            const Vec2 corner = on_display({box.left, box.top});
            buttons.push_back({corner.x, corner.y, box.width, box.height});
        }
        const std::vector<Drawn>& drawn = player.layout();
        for (std::size_t i = 1; i < drawn.size(); ++i) {
            if (!named.contains(drawn[i].name) || drawn[i - 1].kind != Drawn::Kind::shape) continue;
            const Rect plate = drawn[i - 1].box;
            const bool covered = std::ranges::any_of(buttons, [plate](Rect button) { return button.overlaps(plate); });
            const bool below = std::ranges::any_of(
                buttons, [plate](Rect button) { return plate.left < button.right() && button.left < plate.right(); });
            // Counts a label that shares some width with a button at whatever height, so also one
            // that has already made way.
            beneath += static_cast<int>(below);
            int& run = covered_for[drawn[i].name];
            run = covered ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    // If no label had come near the buttons, longest would be 0 and the limit below would hold
    // without showing anything.
    EXPECT_GT(beneath, frames(1)) << "labels came under the buttons";
    // It glides aside as soon as its officer has brought it there: within 26 frames, where a label boxed in by
    // neighbours that held still stayed under a button for 59.
    EXPECT_LE(longest, frames(0.7));
}

} // namespace

} // namespace garrison
