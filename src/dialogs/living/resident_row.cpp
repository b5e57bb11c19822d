/*
 * Builds the row for one place of a living floor and decides what unfolds beneath it. The floor
 * category goes to the base class first; a resident then gets a toggle, extensions chosen by
 * occupation, and the action buttons last. A tap on the toggle checks the other rows before this
 * one moves.
 */
#include "dialogs/living/resident_row.h"

#include "dialogs/living/resident_details.h"
#include "floors/bunker_level.h"
#include "officers/bunker_officer.h"

namespace garrison {
namespace {

/// A resident's toggle. Only one row opens at a time, and only one closes.
class BunkerLivingBtnExtend final : public BtnExtend {
public:
    BunkerLivingBtnExtend(Vec2 position, ListRow& row) : BtnExtend(position, row), row(row) {}

private:
    void on_click() override {
        // A folding row in the opposite state counts as moving the way this tap would. The row
        // itself never matches, so its own folding does not block the tap.
        const auto moves_the_same_way = [this](const BunkerLivingOfficer& other) {
            return other.is_folding() && other.is_extended() != row.is_extended();
        };
        if (!first<BunkerLivingOfficer>(moves_the_same_way)) row.toggle();
    }

    ListRow& row;
};

/// The category of the floor on which the resident stands while it is away from home.
std::optional<FloorCategory> away_category(const BunkerOfficer* officer) {
    // The null test has to stay here, because the base class is initialised with this result
    // before the constructor body checks for a free place.
    if (!officer || officer->current_floor == officer->living_floor) return {};
    const BunkerLevel* floor = officer->my_floor();
    return floor ? std::optional(floor->building_category()) : std::nullopt;
}

} // namespace

BunkerLivingOfficer::BunkerLivingOfficer(BunkerOfficer* resident) : OfficerRow(resident, away_category(resident)) {
    if (!resident) return;
    btn_extend = attach<BunkerLivingBtnExtend>(toggle_place(), *this);
    if (resident->occupation() == OfficerOccupation::production) {
        add_extension<BunkerLivingOfficerSpecificationHeader>();
        for (int course = 1; course <= grade_count; ++course) {
            add_extension<BunkerLivingOfficerSpecification>(*resident, course);
        }
    } else if (resident->occupation() == OfficerOccupation::espionage) {
        add_extension<BunkerLivingOfficerSpecificationEspionage>(resident->area);
    }
    add_extension<BunkerLivingOfficerButtonsPanel>(*resident);
}

bool bunker_clicked_living_ui() {
    const auto hit = [](const Actor& button) { return button.visible && mouse_hit_object(button); };
    return first<BunkerLivingBtnExtend>(hit) || first<BunkerLivingBtnAction>(hit);
}

} // namespace garrison
