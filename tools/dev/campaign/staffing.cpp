/*
 * Matches officers to work seats and beds. For each area the wanted seats are listed in order of
 * importance, cut to the number of housed officers, and given one by one to the best officer who
 * holds none of them. The same list tells how many officers an area can spare, which decides who
 * loses a bed to a newcomer. Rides and taps go through the session, so staffing uses up the time
 * of the visit.
 */
#include "dev/campaign/staffing.h"

#include "dev/campaign/academy.h"
#include "dev/campaign/lift_rides.h"
#include "dev/campaign/rewards.h"
#include "dev/campaign/session.h"
#include "dev/campaign/strategy.h"
#include "dialogs/jobs/job_actions.h"
#include "dialogs/jobs/job_offer.h"
#include "dialogs/living/living_actions.h"
#include "engine/world.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "officers/bunker_officer.h"
#include "officers/places.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr int taps_to_seat = 4;
constexpr int taps_to_dismiss = 5;

// Officers without a home are left out, so a newcomer in the lobby does not count towards its area
// until it has moved in.
template <class Test>
int count_residents(OfficerArea area, const Test& test) {
    int count = 0;
    for (const BunkerOfficer& officer : all<BunkerOfficer>()) {
        count += officer.area == area && officer.has_home() && test(officer);
    }
    return count;
}

int count_residents(OfficerArea area) {
    return count_residents(area, [](const BunkerOfficer&) { return true; });
}

BunkerLevel* home_with_free_bed() {
    return first<BunkerLevel>([](const BunkerLevel& floor) {
        return floor.building_category() == FloorCategory::appartement && floor.build_finished && !level_is_full(floor);
    });
}

/// A quest that asks for staff counts every officer who gets off at the floor.
void send_staff_for_quest(Session& session, OfficerArea area) {
    // The caller must have checked that the area has a work floor and that the floor exists, since
    // both results are dereferenced here.
    BunkerLevel* floor = level_find(*work_floor_of(area));
    if (!floor->build_finished || !quest_asks(QuestCommand::assign, spelling(floor->building_identifier))) return;
    BunkerOfficer* officer = first<BunkerOfficer>([&](const BunkerOfficer& other) {
        // An officer who is already on the floor would not get off there, and so would not count.
        return other.area == area && other.has_home() && !other.is_busy() && other.my_floor() != floor;
    });
    if (officer && !level_is_full(*floor)) ride_to(session, *officer, *floor);
}

} // namespace

// Asks the floor anew at each call, so a list made before some officers moved still tells who sits
// where now.
struct Staffing::Seat {
    bool is_taken() const { return level_get_worker_at(*floor, place) != nullptr; }
    bool is_held_by(const BunkerOfficer& officer) const { return level_get_worker_at(*floor, place) == &officer; }

    BunkerLevel* floor;
    JobOffer offer;
    int place;
    bool is_second;
};

void Staffing::fill_seats() {
    for (const OfficerArea area : every<OfficerArea>) {
        const std::optional<BuildingIdentifier> kind = work_floor_of(area);
        if (!kind || !level_find(*kind)) continue;
        fill_seats(area);
        send_staff_for_quest(session, area);
    }
    for (BunkerOfficer& officer : all<BunkerOfficer>()) {
        if (is_at_academy(officer) && !academy.keeps(officer))
            ride_to(session, officer, *level_find(officer.living_floor));
    }
}

std::vector<Staffing::Seat> Staffing::seats_of(OfficerArea area) const {
    std::vector<Seat> seats;
    for (BunkerLevel& floor : all<BunkerLevel>()) {
        // An area without a work floor gets an empty list, because an empty optional equals no
        // identifier.
        if (floor.building_identifier != work_floor_of(area)) continue;
        for (const JobOffer& offer : job_offers(floor)) {
            if (!strategy.wants_job(floor, offer)) continue;
            const std::vector<int> places = slot_places(floor, offer.slot);
            for (const int place : places) seats.push_back({&floor, offer, place, place != places.front()});
        }
    }
    // Being stable, the sort keeps the order of floors and offers among the first seats and among
    // the second ones. When the caller cuts the list from its end, second seats go first.
    std::ranges::stable_sort(seats, {}, &Seat::is_second);
    return seats;
}

// With six wanted seats and four residents only the first four seats count. If two of these are
// taken and one resident is a pupil, 2 - 1 leaves one vacancy to fill, and the other stays open
// for the pupil. The count may fall below zero, which also ends the loop.
void Staffing::fill_seats(OfficerArea area) {
    std::vector<Seat> seats = seats_of(area);
    seats.resize(std::min<std::size_t>(seats.size(), count_residents(area)));
    // Pupils return to the seats that they left.
    const int pupils = count_residents(area, [this](const BunkerOfficer& officer) { return academy.keeps(officer); });
    auto vacancies = std::ranges::count_if(seats, std::not_fn(&Seat::is_taken)) - pupils;
    for (const Seat& seat : seats) {
        if (vacancies <= 0 || session.seconds_left() <= 0) return;
        // A seat that is taken is passed over without using up a vacancy.
        BunkerOfficer* officer = seat.is_taken() ? nullptr : best_candidate(area, seat, seats);
        if (!officer) continue;
        if (officer->my_floor() != seat.floor || officer->assigned_to_slot) ride_to(session, *officer, *seat.floor);
        seat_officer(*seat.floor, seat.offer, *officer, seat.place);
        session.spend_taps(taps_to_seat);
        --vacancies;
    }
}

BunkerOfficer* Staffing::best_candidate(OfficerArea area, const Seat& seat, const std::vector<Seat>& wanted) const {
    // Skill in the slot's work decides, and standing on the floor already only breaks a tie: a 3
    // from elsewhere beats a 2 on the spot. Slots count from one, the specifications from zero.
    const auto merit = [&](const BunkerOfficer& officer) {
        return std::pair(officer.specifications.at(seat.offer.slot - 1), officer.my_floor() == seat.floor);
    };
    BunkerOfficer* best = nullptr;
    for (BunkerOfficer& officer : all<BunkerOfficer>()) {
        if (officer.area != area || !officer.has_home() || officer.is_busy() || academy.keeps(officer)) continue;
        if (level_is_full(*seat.floor, &officer)) continue;
        // The list was cut to the seats that matter, so an officer who sits in a less important
        // one may still be called away.
        if (std::ranges::any_of(wanted, [&](const Seat& other) { return other.is_held_by(officer); })) continue;
        if (!best || merit(officer) > merit(*best)) best = &officer;
    }
    return best;
}

// Negative when the area is short of officers. Production needs both seats of a slot, other work
// only the first: three wanted slots with two places each ask for six officers there, and for
// three elsewhere. An existing work floor keeps at least two even when no job is wanted.
int Staffing::surplus(OfficerArea area) const {
    const bool works_in_pairs = occupation_of(area) == OfficerOccupation::production;
    const auto is_needed = [=](const Seat& seat) { return works_in_pairs || !seat.is_second; };
    const std::optional<BuildingIdentifier> kind = work_floor_of(area);
    const int fewest = kind && level_find(*kind) ? 2 : 0;
    return count_residents(area) - std::max<int>(fewest, std::ranges::count_if(seats_of(area), is_needed));
}

bool Staffing::free_a_bed() {
    BunkerOfficer* idlest = nullptr;
    int largest_surplus = 0;
    for (BunkerOfficer& officer : all<BunkerOfficer>()) {
        if (!officer.has_home() || officer.is_busy() || !work_floor_of(officer.area)) continue;
        // Untrained officers who sit at home are the first to go.
        const int spare = surplus(officer.area);
        // The bonus puts an untrained officer with a surplus of 1 at 101, ahead of a trained one
        // with a surplus of 5. It cannot cost an area an officer it needs, since the next line
        // tests the surplus without the bonus.
        const int weight = spare + (can_dismiss_resident(officer) && officer_get_level(officer) == 0 ? 100 : 0);
        if (spare <= 0 || weight <= largest_surplus) continue;
        idlest = &officer;
        largest_surplus = weight;
    }
    if (!idlest) return false;
    if (!can_dismiss_resident(*idlest)) ride_to(session, *idlest, *level_find(idlest->living_floor));
    session.spend_taps(taps_to_dismiss);
    return dismiss_resident(*idlest);
}

void Staffing::receive_newcomer() {
    BunkerOfficer* newcomer = level_get_officer_at(*level_find(lobby_floor), 0);
    if (!newcomer) return;
    // An officer is dismissed only for a newcomer whose area is short. The home is looked up again
    // below because the first search may have found none.
    if (home_with_free_bed() || (surplus(newcomer->area) < 0 && free_a_bed())) {
        return ride_to(session, *newcomer, *home_with_free_bed());
    }
    // Left in the lobby it keeps the next ones out, which is only bad while one of them is needed.
    const auto is_short = [this](OfficerArea area) { return work_floor_of(area) && surplus(area) < 0; };
    if (!is_short(newcomer->area) && std::ranges::any_of(every<OfficerArea>, is_short)) ride_out(session, *newcomer);
}

} // namespace garrison
