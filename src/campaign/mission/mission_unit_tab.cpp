/*
 * Builds one tab per unit type, each with its own rows, and shows the rows of one tab at a time.
 * The rows exist from the start, and switching tabs only changes their visibility. A tab's icon
 * wobbles or rests until its first activation, then settles at full size.
 */
#include "campaign/mission/mission_unit_tab.h"

#include "art/hud.h"
#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/widgets/unit_picture.h"

#include <utility>

namespace garrison {
namespace {

constexpr int row_delay = frame_rate / 9;
constexpr double resting_swell = 0.85;
constexpr int settling_time = frames(0.25);

} // namespace

MissionUnitTab::MissionUnitTab(Vec2 position, UnitType type, MissionPlan& plan)
    : BunkerUiTab(position, unit_picture(type)), type(type) {
    icon_swell = resting_swell;
    double top = box().bottom() + padding / 2;
    for (int index = 0; index < grade_count; ++index) {
        MissionUnitItem* row = nullptr;
        // The index means a tower for rockets and a grade for other types, so `TowerSlot` needs a
        // value for each index below `grade_count`.
        if (type == UnitType::rocket) {
            row = &create_child<MissionRocketItem>(*this, plan, static_cast<TowerSlot>(index));
        } else {
            row = &create_child<MissionTroopItem>(*this, plan, unit_of(type, index + 1));
        }
        row->place({row->x, top + MissionUnitItem::row_height / 2});
        row->slide_in(row_delay * index + 1);
        elements.emplace_back(row);
        // A single row that cannot step right keeps the whole tab from wobbling.
        wobbles = wobbles && row->can_step(StepDirection::right);
        top += MissionUnitItem::row_height + padding;
    }
    show_rows(false);
}

void MissionUnitTab::activate() {
    for (MissionUnitTab& tab : all<MissionUnitTab>()) tab.show_rows(false);
    show_rows(true);
    // The exchange lets this run on the first activation only. The glide starts from the current
    // swell, so an icon caught in mid-wobble does not jump.
    if (!std::exchange(has_been_clicked, true)) settling = {.from = icon_swell, .to = 1, .length = settling_time};
}

void MissionUnitTab::show_rows(bool shown) {
    selected = shown;
    for (const Ref<MissionUnitItem>& row : elements) row->set_visible(shown);
}

bool MissionUnitTab::press_rule(bool family_allows) const {
    // The family's refusal is overruled only at step 1 of the in-between tutorial, and not while a
    // popup is open.
    return family_allows || (!popup_open() && globals().tutorial_inbetween && tutorial_intro_step() == 1);
}

void MissionUnitTab::on_click() {
    activate();
    tutorial_trigger_in_between();
}

void MissionUnitTab::on_step() {
    BunkerUiTab::on_step();
    if (has_been_clicked) {
        settling.step();
        icon_swell = settling.value();
    } else if (wobbles) {
        wobble.step();
        icon_swell = wobble.value();
    }
}

MissionTabBar::MissionTabBar(Vec2 position, MissionPlan& plan) : Actor(position) {
    Vec2 place{column_left() + sprite::ui_tab.width / 2, y};
    for (const UnitType type : every<UnitType>) {
        auto& tab = create_child<MissionUnitTab>(*this, place, type, plan);
        // Each tab hides its rows when built, so one has to be opened here. This counts as its
        // first visit, so it does not wobble.
        if (type == UnitType::tank) tab.activate();
        place.x += sprite::ui_tab.width;
    }
}

} // namespace garrison
