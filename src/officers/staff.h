#pragma once

#include "engine/geometry.h"
#include "engine/ref.h"
#include "officers/officer_kind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace garrison {

class BunkerOfficer;
struct OfficerRecord;

/// Who is in the bunker and who is on the move. All references read as empty on other screens.
struct Staff {
    std::map<std::string, Ref<BunkerOfficer>, std::less<>> all_officers;
    Ref<BunkerOfficer> officer_active; ///< Selected for the lift: waiting for it, riding it or just leaving it.
    Ref<BunkerOfficer> officer_new;    ///< The new arrival, until it stands in the lobby.
    /// What the officers' name labels keep clear of near the display, gathered once a frame: the officers, the
    /// floors' buttons and the HUD.
    struct LabelScene {
        struct Officer {
            const BunkerOfficer* officer = nullptr;
            double y = 0;          ///< Where it stood as the frame's end began.
            std::size_t order = 0; ///< In the order they are drawn at one depth.
        };
        std::uint64_t frame = 0;
        std::vector<Officer> officers; ///< From the top down.
        std::vector<Rect> buttons;     ///< From the top down.
        std::vector<Rect> hud;
    };
    std::optional<LabelScene> label_scene;
};

Staff& staff();

/// Null when no such officer exists.
BunkerOfficer* officer_find(std::string_view name);
inline BunkerOfficer* officer_active() { return staff().officer_active.get(); }
inline BunkerOfficer* officer_new() { return staff().officer_new.get(); }
inline bool officer_selected() { return officer_active() != nullptr; }

/// Brings a saved officer onto the screen.
BunkerOfficer& officer_create(OfficerRecord record);
/// Makes a new officer, who stands on no floor yet.
BunkerOfficer& officer_create_custom(OfficerArea area);
/// Makes a new officer for one of the bunker's work floors, chosen at random.
BunkerOfficer& officer_create();

OfficerOccupation officer_choose_occupation();
OfficerArea officer_choose_area(OfficerOccupation occupation);

/// Removes an officer for good and frees its places.
void officer_destroy(BunkerOfficer& officer);
/// Sends the lift's rider up to the command centre, where it walks away.
void officer_dismiss(BunkerOfficer& officer);

/// The population that the lobby shows: neither teachers nor a newcomer on its way.
int officers_all_count();
/// All but the homeless teachers.
int officers_all_get_countable();
/// How many officers of an area exist.
int officer_spawn_count(OfficerArea area);
/// Those who consume supplies: neither agents nor teachers.
int supply_officers();

} // namespace garrison
