#pragma once

#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "foundation/modals/popup.h"
#include "foundation/tables/tables.h"
#include "officers/officer_record.h"
#include "support/game_test.h"

namespace garrison {

/// A game whose saves already hold a bunker.
class BunkerTest : public GameTest {
protected:
    using enum BuildingIdentifier;

    /// Saves the lobby, the storage and these floors. The game stands on the welcome screen afterwards.
    void save_bunker(const std::vector<BuildingIdentifier>& kinds, const std::vector<OfficerRecord>& officers = {}) {
        start_on_welcome();
        std::vector<FloorRecord> floors{{lobby_building_id, lobby, 0}, record_of(storage)};
        for (const BuildingIdentifier kind : kinds) floors.push_back(record_of(kind));
        for (const OfficerRecord& officer : officers) {
            for (const int number : {officer.living_floor, officer.current_floor}) {
                if (number != no_floor) floors.at(number).officers.front() = officer.name;
            }
        }
        write_floor_records(floors);
        write_officer_records(officers);
    }

    void start_with_floors(int count) {
        save_bunker(std::vector(static_cast<std::size_t>(count) - 2, tank_floor));
        start_in_bunker();
    }

    static OfficerRecord officer_at(int home, int floor) {
        OfficerRecord officer;
        officer.name = "officer_7";
        officer.living_floor = home;
        officer.current_floor = officer.old_floor = floor;
        officer.animation_state = OfficerAnimationState::breath;
        return officer;
    }

    /// Taps a button of the open question and waits until that has gone.
    void answer(Answer choice) {
        run_until([] { return exists<Popup>() && the<Popup>().at_rest(); });
        const Ref<Popup> popup = the<Popup>();
        tap(choice == Answer::ok ? *popup->btn_ok : *popup->btn_abort);
        run_until([&] { return !popup; });
    }

private:
    static FloorRecord record_of(BuildingIdentifier kind) {
        return {tables().floor_prices.find(&FloorPriceRow::building_identifier, kind)->building_id, kind, 1};
    }
};

} // namespace garrison
