#include "campaign/mission/mission_unit_tab.h"

#include "engine/world.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/widgets/unit_picture.h"

namespace garrison {
namespace {

constexpr int row_delay = frame_rate / 9;
constexpr double resting_swell = 0.85;
constexpr double settling_speed = 0.015;

} // namespace

MissionUnitTab::MissionUnitTab(Vec2 position, UnitType type, MissionPlan& plan)
    : BunkerUiTab(position, unit_picture(type)), type(type) {
    icon_swell = resting_swell;
    double top = box().bottom() + padding / 2;
    for (int index = 0; index < grade_count; ++index) {
        MissionUnitItem* row = nullptr;
        if (type == UnitType::rocket) {
            row = &create_child<MissionRocketItem>(*this, plan, static_cast<TowerSlot>(index));
        } else {
            row = &create_child<MissionTroopItem>(*this, plan, unit_of(type, index + 1));
        }
        row->place({row->x, top + MissionUnitItem::row_height / 2});
        row->slide_in(row_delay * index + 1);
        elements.emplace_back(row);
        wobbles = wobbles && row->can_step(StepDirection::right);
        top += MissionUnitItem::row_height + padding;
    }
    show_rows(false);
}

void MissionUnitTab::activate() {
    for (MissionUnitTab& tab : all<MissionUnitTab>()) tab.show_rows(false);
    show_rows(true);
    wobbles = false;
}

void MissionUnitTab::show_rows(bool shown) {
    selected = shown;
    for (const Ref<MissionUnitItem>& row : elements) row->set_visible(shown);
}

bool MissionUnitTab::press_rule(bool family_allows) const {
    return family_allows || (!popup_open() && globals().tutorial_inbetween && tutorial_intro_step() == 1);
}

void MissionUnitTab::on_click() {
    activate();
    tutorial_trigger_in_between();
}

void MissionUnitTab::on_step() {
    BunkerUiTab::on_step();
    if (wobbles) {
        wobble.step();
        icon_swell = wobble.value();
    } else {
        move_towards(icon_swell, selected ? 1 : resting_swell, settling_speed);
    }
}

} // namespace garrison
