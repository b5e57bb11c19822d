/*
 * Charges the player for rushed work and collects finished jobs. The purchases made here go
 * through `purchase`, which hands over the goods before it takes the money. Both finishing
 * questions quote `slot_finish_price`, but a yes takes different paths: `offer_finish_now` leaves
 * it to the slot's button, while `offer_finish_course` runs `finish_course`, which looks at the
 * slot again before it charges.
 */
#include "dialogs/frame/payment.h"

#include "floors/bunker_level.h"
#include "floors/buttons/btn_bunker_harvest.h"
#include "floors/economy.h"
#include "floors/slots/slots.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/shop_port.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

/// The slot's button, told today's price.
BtnBunkerHarvest& quote_finish(BunkerLevel& floor, int slot) {
    BtnBunkerHarvest& button = *level_get_button(floor, slot);
    button.required_premium = slot_finish_price(floor, slot);
    return button;
}

// The price is the one that the question quoted, not a fresh one. Slots are processed before the
// state is read, so a course that ends while the question is open costs nothing.
void finish_course(BunkerLevel& floor, int slot, int price) {
    level_process_slots(floor);
    const auto finish = [&] {
        slot_finish(floor, slot);
        return true;
    };
    if (level_get_state(floor, slot) != SlotState::processing ||
        !purchase({price, Currency::premium}, finish, view_centre().y))
        return;
    if (floor.kind().work == Work::training) {
        show_level(floor.my_floor_number);
    } else {
        show_view(BunkerView::floors);
    }
}

} // namespace

bool purchase(Price price, const std::function<bool()>& deliver, double shop_y) {
    if (!can_afford(price)) {
        show_popup_shop({view_centre().x, popup_y_at(shop_y)}, price.currency);
        return false;
    }
    // A refused delivery costs nothing, because `pay` comes after it.
    if (!deliver()) return false;
    pay(price);
    return true;
}

void offer_finish_now(BunkerLevel& floor, int slot, double row_y) {
    if (popup_open()) return;
    BtnBunkerHarvest& button = quote_finish(floor, slot);
    show_popup(popup_y_at(row_y), lang(slot_finish_question(floor), button.required_premium),
               {&button, &BtnBunkerHarvest::confirm_finish});
}

void offer_finish_course(BunkerLevel& floor, int slot) {
    const int price = slot_finish_price(floor, slot);
    show_popup(view_centre().y, lang(slot_finish_question(floor), price),
               {floor, [&floor, slot, price] { finish_course(floor, slot, price); }});
}

void finish_now(BunkerLevel& floor, int slot) { quote_finish(floor, slot).confirm_finish(); }

bool collect_job(BunkerLevel& floor, int slot) {
    if (floor.slot(slot).state != SlotState::ready) return false;
    level_get_button(floor, slot)->click();
    // The click may leave the job in place, so only an idle slot counts as collected.
    return floor.slot(slot).state == SlotState::idle;
}

} // namespace garrison
