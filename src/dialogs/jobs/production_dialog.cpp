/*
 * Builds a factory's dialog and draws what sets its rows apart. `build_dialog` picks the row type
 * by the building: rocket floors get plain rows that do not drag, other floors get taller ones
 * with comparison bars. Each row's constructor passes its height to `JobRow` and then creates the
 * buttons for its places and for performing the job. A unit's row compares force and health with
 * the alien of the same level, using label and bar space from `draw_property_label`.
 */
#include "dialogs/jobs/production_dialog.h"

#include "art/battle.h"
#include "art/ui.h"
#include "dialogs/jobs/btn_level_perform.h"
#include "dialogs/jobs/officer_picker.h"
#include "dialogs/jobs/property_bars.h"
#include "floors/bunker_level.h"
#include "floors/slots/slots.h"
#include "foundation/layout.h"
#include "foundation/modals/info.h"
#include "foundation/saves/io.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/progress_bar.h"

namespace garrison {
namespace {

constexpr double unit_row_height = 440;
constexpr double rocket_row_height = JobRow::plain_height;
double row_gap() { return sprite::ui_divider.height; }
// Both lines lie below the common part, which is about 270 high. That is why a unit's row needs
// 440 instead of the plain height.
constexpr double health_y = 346;
constexpr double force_y = 394;
constexpr double column_gap = 24;
constexpr double head_size = 72;

void explain_second_place_once() {
    if (!globals().tutorial) show_info_once("showed_info_second_slot", "info_additional_slot");
}

/// The player's bar takes the left half of the room and the alien's the right.
Rect bar_of(FightParty party, Rect room) {
    // In a room 404 wide each bar gets (404 - 24) / 2 = 190: the player's covers 0 to 190, the
    // alien's 214 to 404.
    const double width = (room.width - column_gap) / 2;
    return {party == FightParty::player ? room.left : room.right() - width, room.top, width, room.height};
}

void draw_head(Canvas& canvas, ProductPicture picture, Rect bar) {
    // The square stands on the bar's upper edge, centred over it. Above the health bars, whose top
    // is at 346 - 13 = 333, it reaches from 261 to 333.
    const Rect head{bar.centre().x - head_size / 2, bar.top - head_size, head_size, head_size};
    if (picture.sprite) draw_fitted(canvas, *picture.sprite, head, {.frame = picture.frame});
}

} // namespace

void InitBunkerLevelProduction::build_dialog() {
    // Rocket rows lie still, though their last divider ends a unit below the display.
    drags = floor().building_identifier != BuildingIdentifier::rocket_floor;
    if (!drags) {
        add_job_rows<BtnLevelProduceObjectRocket>(floor_name(), row_gap());
    } else {
        add_job_rows<BtnLevelProduceObjectUnit>(floor_name(), row_gap());
    }
    explain_second_place_once();
}

BtnLevelProduceObjectUnit::BtnLevelProduceObjectUnit(BunkerLevel& floor, const JobOffer& offer)
    : JobRow(floor, offer, unit_row_height) {
    create_row_buttons<BtnLevelProduceOfficer, BtnLevelProducePerform>();
}

void BtnLevelProduceObjectUnit::draw_details(Canvas& canvas) const {
    // The result is used unchecked, so this row may only be built for an offer whose name is a
    // `UnitName`.
    const UnitName unit = *parse<UnitName>(offer.name);
    const auto draw_comparison = [&](UnitProperty property, double line_y) {
        const Rect room = draw_property_label(canvas, property, at(Vec2{0, line_y}));
        for (const FightParty party : {FightParty::player, FightParty::alien}) {
            draw_progress_bar(canvas, bar_of(party, room),
                              research_get_unit_property_factor(party, unit, property, offer.level),
                              {.colour = party == FightParty::player ? col_green : colour_alien});
        }
        return room;
    };
    draw_level(canvas);
    draw_comparison(UnitProperty::force, force_y);
    // The heads stand above the health bars, the upper pair, so only this call's room is kept.
    const Rect upper_bars = draw_comparison(UnitProperty::health, health_y);
    draw_head(canvas, product_picture(offer.name), bar_of(FightParty::player, upper_bars));
    // The unit's enum value serves as the frame number, so the portraits must keep the order of
    // `UnitName`.
    draw_head(canvas, {&sprite::alien_portraits, static_cast<int>(unit)}, bar_of(FightParty::alien, upper_bars));
}

BtnLevelProduceObjectRocket::BtnLevelProduceObjectRocket(BunkerLevel& floor, const JobOffer& offer)
    : JobRow(floor, offer, rocket_row_height, centred_top) {
    create_row_buttons<BtnLevelProduceOfficer, BtnLevelProducePerform>();
}

} // namespace garrison
