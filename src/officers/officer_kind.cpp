/*
 * Holds the fixed facts about each officer area in one table and answers questions about
 * occupation, skin and work floor from it. The remaining functions turn those answers into icon
 * frames, title keys, figures and level limits. Nothing here depends on a particular officer, so
 * the results follow from the arguments, the texts and the rigs alone.
 */
#include "officers/officer_kind.h"

#include "art/rigs.h"
#include "engine/canvas.h"
#include "engine/skeleton.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

struct AreaTraits {
    OfficerOccupation occupation;
    std::string_view skin;
    // Stays empty for an area that works on no floor of its own.
    std::optional<BuildingIdentifier> work_floor{};
};

constexpr auto areas = [] {
    using enum OfficerArea;
    using Job = OfficerOccupation;
    using Floor = BuildingIdentifier;
    // A new `OfficerArea` needs a row here, since its occupation, skin and floor are all read from
    // this table.
    EnumMap<OfficerArea, AreaTraits> table;
    table[tank] = {Job::production, "HammerGuy", Floor::tank_floor};
    table[fighter] = {Job::production, "BigRed", Floor::fighter_floor};
    table[ship] = {Job::production, "SixBlue", Floor::ship_floor};
    table[rocket] = {Job::production, "rusty", Floor::rocket_floor};
    table[food] = {Job::supply, "Yellow", Floor::food_floor};
    table[water] = {Job::supply, "Blue", Floor::water_floor};
    table[energy] = {Job::supply, "Orange", Floor::energy_floor};
    table[oxygen] = {Job::supply, "White", Floor::oxygen_floor};
    table[research_1] = {Job::research, "haare rot", Floor::research_floor_1};
    table[research_2] = {Job::research, "Grey", Floor::research_floor_2};
    table[research_3] = {Job::research, "Curly", Floor::research_floor_3};
    table[research_4] = {Job::research, "Blond", Floor::research_floor_4};
    // Of the four agent areas only this one names the espionage floor, so `area_working_on`
    // returns it and not a trained agent.
    table[agent_dumb] = {Job::espionage, "BackFromMission", Floor::espionage_floor};
    table[agent_loki] = {Job::espionage, "GhettoHelmet"};
    table[agent_strength] = {Job::espionage, "Greenhorn"};
    table[agent_bunker] = {Job::espionage, "Sandman"};
    table[weapen] = {Job::education, "DrillSergeant"};
    table[education] = {Job::education, "Barett"};
    table[teacher_0] = {Job::education, "noHeadGear"};
    table[teacher_1] = {Job::education, "Barett"};
    table[teacher_2] = {Job::education, "DrillSergeant"};
    return table;
}();

// The entries go by position and must keep the order of `OfficerOccupation`; swapping two would
// give officers another occupation's skeleton.
constexpr EnumMap<OfficerOccupation, const Rig*> rigs{&rig::officer_production, &rig::officer_supply,
                                                      &rig::officer_research, &rig::officer_espionage,
                                                      &rig::officer_education};

} // namespace

OfficerOccupation occupation_of(OfficerArea area) { return areas[area].occupation; }

std::optional<BuildingIdentifier> work_floor_of(OfficerArea area) { return areas[area].work_floor; }

std::optional<OfficerArea> area_working_on(BuildingIdentifier floor) {
    for (const OfficerArea area : every<OfficerArea>) {
        // An area without a work floor holds an empty optional, which equals no floor. Each floor
        // appears once in the table, so the first match is the only one.
        if (work_floor_of(area) == floor) return area;
    }
    return std::nullopt;
}

std::optional<int> ui_officer_get_icon_index(BuildingIdentifier floor) {
    using enum BuildingIdentifier;
    // The numbers follow the order of frames in the sprite, not that of the enum:
    // `research_floor_4` has frame 1 and `research_floor_1` frame 4. They cannot be computed from
    // the area.
    switch (floor) {
    case espionage_floor: return 0;
    case research_floor_4: return 1;
    case research_floor_3: return 2;
    case research_floor_2: return 3;
    case research_floor_1: return 4;
    case fighter_floor: return 5;
    case tank_floor: return 6;
    case ship_floor: return 7;
    case rocket_floor: return 8;
    case water_floor: return 9;
    case energy_floor: return 10;
    case oxygen_floor: return 11;
    case food_floor: return 12;
    default: return std::nullopt;
    }
}

std::string officer_title(OfficerArea area) {
    // The text key depends on the occupation: `tank` looks up "production_tank", `food` looks up
    // "officer_food", and `research_1` uses its spelling unchanged.
    switch (occupation_of(area)) {
    case OfficerOccupation::production: return lang(string_append("production_", area));
    case OfficerOccupation::supply: return lang(string_append("officer_", area));
    case OfficerOccupation::research:
    case OfficerOccupation::espionage: return lang(spelling(area));
    case OfficerOccupation::education: break;
    }
    return {};
}

Skeleton officer_figure(OfficerArea area) {
    Skeleton figure(*rigs[occupation_of(area)]);
    figure.set_skin(officer_skin(area));
    // The animation has to come from the same occupation as the rig, because the rigs do not share
    // one name for it.
    figure.play(idle_animation(occupation_of(area)), 0);
    return figure;
}

void draw_officer_portrait(Canvas& canvas, OfficerArea area, const Rect& frame) {
    const Skeleton figure = officer_figure(area);
    // The scale depends on height alone: a rig 142 high in a frame 71 high is drawn at 0.5. A wide
    // figure can therefore reach past the sides of the frame.
    canvas.skeleton(figure, {frame.centre().x, frame.bottom()}, {.scale = frame.height / figure.rig().height});
}

std::string_view officer_skin(OfficerArea area) { return areas[area].skin; }

std::string_view idle_animation(OfficerOccupation occupation) {
    // The two names differ only in their first letter, so callers should ask here instead of
    // writing one out.
    return occupation == OfficerOccupation::production ? "idle" : "Idle";
}

int officer_get_level_max(OfficerOccupation occupation) {
    // Listed by position in the order of `OfficerOccupation`. The zeros belong to agents and
    // teachers, whose levels `officer_get_level` does not add up either.
    return EnumMap<OfficerOccupation, int>{30, 4, 30, 0, 0}[occupation];
}

} // namespace garrison
