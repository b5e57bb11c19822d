#pragma once

#include "foundation/vocabulary/floors.h"
#include "foundation/vocabulary/resources.h"
#include "foundation/vocabulary/units.h"

#include <optional>
#include <string>

namespace garrison {

class Canvas;
class Skeleton;
struct Rect;

/// Officers of the occupation `education` are teachers.
enum class OfficerOccupation { production, supply, research, espionage, education };
template <>
inline constexpr auto spellings<OfficerOccupation> =
    spelled_up_to<OfficerOccupation::education>("production", "supply", "research", "espionage", "education");

/// What an officer specialises in. A floor's first teacher is `weapen`; a hired one is the candidate that was chosen.
enum class OfficerArea {
    tank,
    fighter,
    ship,
    rocket,
    food,
    water,
    energy,
    oxygen,
    research_1,
    research_2,
    research_3,
    research_4,
    agent_dumb,
    agent_loki,
    agent_strength,
    agent_bunker,
    weapen,
    education,
    teacher_0,
    teacher_1,
    teacher_2
};
template <>
inline constexpr auto spellings<OfficerArea> = spelled_up_to<OfficerArea::teacher_2>(
    "tank", "fighter", "ship", "rocket", "food", "water", "energy", "oxygen", "research_1", "research_2", "research_3",
    "research_4", "agent_dumb", "agent_loki", "agent_strength", "agent_bunker", "weapen", "education", "0", "1", "2");

OfficerOccupation occupation_of(OfficerArea area);

/// The kind of floor that officers of an area work on. Trained agents and teachers have none.
std::optional<BuildingIdentifier> work_floor_of(OfficerArea area);
/// Who works on a kind of floor.
std::optional<OfficerArea> area_working_on(BuildingIdentifier floor);

/// The frame of `sprite::officer_kind_icons` that shows who works on a kind of floor; none for homes, the lobby,
/// the storage and the training floor.
std::optional<int> ui_officer_get_icon_index(BuildingIdentifier floor);

/// What players call an officer of an area; empty for a teacher.
std::string officer_title(OfficerArea area);

/// An idle figure in the look of an area.
Skeleton officer_figure(OfficerArea area);
/// Draws that figure as tall as `frame`, standing on its lower edge.
void draw_officer_portrait(Canvas& canvas, OfficerArea area, const Rect& frame);
std::string_view officer_skin(OfficerArea area);
std::string_view idle_animation(OfficerOccupation occupation);

/// The highest sum of training levels.
int officer_get_level_max(OfficerOccupation occupation);

} // namespace garrison
