/*
 * Shows the job of one work slot and turns taps into a collection or a paid finish. The button
 * holds no copy of the job: `job` reads the slot from the floor each time, so it follows what the
 * slot processing does. Only the offered price is kept, from the tap until the answer. Collecting
 * passes the experience on first and then decides on sound, message and flying icons.
 */
#include "floors/buttons/btn_bunker_harvest.h"

#include "art/hud.h"
#include "floors/bunker_level.h"
#include "floors/economy.h"
#include "floors/supplies.h"
#include "foundation/modals/info.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

#include <algorithm>

namespace garrison {
namespace {

enum Plate { ready_plate, processing_plate };

constexpr double picture_share = 0.75;
constexpr int most_flying_stars = 10;
constexpr double star_seconds = 0.5;

} // namespace

BtnBunkerHarvest::BtnBunkerHarvest(BunkerLevel& floor, int slot)
    : FloorButton(floor, sprite::ui_level_buttons), my_number(slot) {}

void BtnBunkerHarvest::confirm_finish() {
    show_level(floor->my_floor_number);
    // The job may have run out while the offer was open. Bringing the slots up to date first turns
    // it to ready, and the check below then leaves without charging.
    level_process_slots(*floor);
    if (production_state() != SlotState::processing || !premium_suffices(required_premium)) return;
    slot_finish(*floor, my_number);
    // Charges the price that was offered, although the time left has shrunk since then.
    premium(-required_premium);
}

bool BtnBunkerHarvest::press_rule(bool family_allows) const {
    if (!family_allows || production_state() == SlotState::idle) return false;
    // During the tutorial a tap counts only in the two steps that ask for it.
    return !globals().tutorial || tutorial_awaits(TutorialStep::hurry_production) ||
           tutorial_awaits(TutorialStep::harvest);
}

void BtnBunkerHarvest::on_click() {
    if (production_state() == SlotState::processing) {
        required_premium = slot_finish_price(*floor, my_number);
        offer_finish(slot_finish_question(*floor), required_premium, {this, &BtnBunkerHarvest::confirm_finish});
    } else {
        harvest();
    }
    tutorial_trigger();
}

void BtnBunkerHarvest::on_step() {
    if (visible && job().state == SlotState::ready) pulse.step();
}

void BtnBunkerHarvest::draw_button(Canvas& canvas) const {
    const bool ready = job().state == SlotState::ready;
    const double swell = ready ? pulse.value() : 1;
    draw_face(canvas, ready ? ready_plate : processing_plate, {}, swell);
    if (const ProductPicture picture = product_picture(job().name); picture.sprite) {
        // The picture grows with the plate, since both the pulse and the pop scale enter its side.
        // At rest it takes 0.75 of the button's width.
        const double side = picture_share * art->width * swell * pop_scale();
        draw_fitted(canvas, *picture.sprite, Rect::centred(position(), side, side), {.frame = picture.frame});
    }
    if (!ready) draw_countdown(canvas, job().share_remaining());
}

const WorkSlot& BtnBunkerHarvest::job() const { return floor->slot(my_number); }

void BtnBunkerHarvest::harvest() {
    // Copied before the harvest, because `job` refers to the live slot, which the harvest may
    // change, and the name is still needed for the picture.
    const std::string product = job().name;
    const std::optional<int> experience = slot_harvest(*floor, my_number);
    // No value means that nothing was collected, so there is no experience, sound or icon.
    if (!experience) return;
    xp(*experience);
    const Work work = floor->kind().work;
    // Production and supply that bring no experience end here without a sound. Other kinds of work
    // go on even with 0.
    if (*experience <= 0 && (work == Work::production || work == Work::supply)) return;
    play_sound(SoundId::harvest, 2);
    if (work == Work::research) {
        show_info(lang("info_research_ready"));
    } else if (globals().current_view == BunkerView::floors) {
        show_gain(product, *experience);
    }
}

void BtnBunkerHarvest::show_gain(const std::string& product, int experience) const {
    // One star for each point up to the limit: 3 points send 3 stars, 25 send 10, and 0 sends
    // none. The experience itself has been credited in full.
    for (int star = 0; star < std::min(experience, most_flying_stars); ++star)
        show_reward_item(position(), RewardKind::xp, star_seconds);
    const ProductPicture picture = product_picture(product);
    Gain gain{.icon = picture.sprite, .frame = picture.frame};
    // Only a supply has an amount and a resource for the icon to fly to; other products just show
    // their picture.
    if (const std::optional<SupplyResource> resource = supply_resource_of(product)) {
        gain.amount = supply_get_item_amount(product);
        ui_show_one_plus_destination(position(), gain, *resource, frames(1));
    } else {
        ui_show_one_plus(position(), gain);
    }
}

} // namespace garrison
