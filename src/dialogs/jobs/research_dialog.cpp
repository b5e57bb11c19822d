/*
 * Builds the laboratory's dialog, with one row per job offer. Each row overlays the unit's present
 * strength on the strength that the offered level would give, so the uncovered part of the bar is
 * the gain. `draw_details` chooses the properties and their lines, and `draw_gain` draws each of
 * them.
 */
#include "dialogs/jobs/research_dialog.h"

#include "dialogs/jobs/btn_level_perform.h"
#include "dialogs/jobs/officer_picker.h"
#include "dialogs/jobs/property_bars.h"
#include "floors/slots/research.h"
#include "foundation/layout.h"
#include "foundation/widgets/progress_bar.h"

namespace garrison {
namespace {

constexpr double row_height = 410;
constexpr double row_gap = 8;
constexpr double health_y = 300;
constexpr double force_y = 354;

} // namespace

InitBunkerLevelResearch::InitBunkerLevelResearch() : JobDialog(BunkerView::research) {
    // The usual building sounds are switched off, and the opening sound is played here instead.
    sounds_on_build = false;
    play_sound(SoundId::screen_open, 2);
}

void InitBunkerLevelResearch::build_dialog() { add_job_rows<BtnLevelResearch>(floor_name(), row_gap); }

BtnLevelResearch::BtnLevelResearch(BunkerLevel& floor, const JobOffer& offer) : JobRow(floor, offer, row_height) {
    create_row_buttons<BtnLevelResearchOfficer, BtnLevelResearchPerform>();
}

void BtnLevelResearch::draw_details(Canvas& canvas) const {
    draw_level(canvas);
    const std::optional<UnitName> unit = parse<UnitName>(offer.name);
    if (unit && type_of(*unit) == UnitType::rocket) {
        // A rocket shows force alone, on the line halfway between the two: (354 + 300) / 2 = 327.
        draw_gain(canvas, UnitProperty::force, (force_y + health_y) / 2);
    } else {
        draw_gain(canvas, UnitProperty::force, force_y);
        draw_gain(canvas, UnitProperty::health, health_y);
    }
}

void BtnLevelResearch::draw_gain(Canvas& canvas, UnitProperty property, double line_y) const {
    const Rect bar = draw_property_label(canvas, property, at(Vec2{0, line_y}));
    const std::optional<UnitName> unit = parse<UnitName>(offer.name);
    const auto share_at = [&](int level) {
        return research_get_unit_property_factor(FightParty::player, *unit, property, level);
    };
    // The offered level is drawn first and the present one over it in blue; the other way round,
    // the larger share would hide the smaller. A name that is no unit leaves an empty bar, and
    // `share_at` must not be called for it.
    draw_progress_bar(canvas, bar, unit ? share_at(offer.level) : 0);
    if (unit) draw_progress_fill(canvas, bar, share_at(research_level(*unit)), {.colour = colour_blue});
}

} // namespace garrison
