/*
 * Runs the sorting screen: it lists the floors, offers licences if sorting is not allowed yet, and
 * asks on leaving whether a changed order is to be kept. The order is written and the licence
 * spent together in `save_sort_order`, so a visit without changes, or one whose changes are
 * dropped, uses up no licence.
 */
#include "bunker/sort/init_sort.h"

#include "art/icons.h"
#include "art/ui.h"
#include "bunker/sort/floor_order.h"
#include "bunker/sort/sort_license_popup.h"
#include "engine/runtime.h"
#include "foundation/modals/info.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/ports/shop_port.h"
#include "foundation/text/lang.h"

namespace garrison {

InitSort::InitSort() : Init(lang("view_sort")) {
    build_sort_list();
    header->attach<BtnSort>(header->left_place(), *list);
    play_sound(SoundId::screen_open, 2);
}

void InitSort::build_sort_list() {
    // A file that cannot be read gives an empty list. The records must stay as they were read,
    // because the numbers in `list->order()` refer to their places here.
    floors = read_floors_to_sort().value_or(std::vector<FloorRecord>{});
    list = create_child<SortList>(*this, content_area(), floors);
    show_status_bar(true);
    // With no floors to show, a licence would buy nothing.
    if (!floors.empty()) check_sort_licences();
    show_info_once("showed_sort_introduction", "info_sort_floors");
}

void InitSort::ask_leave_sort() {
    if (!list->reordered()) return leave_sort();
    show_popup(content_area().centre().y, lang("popup_sort_question", 1), {this, &InitSort::save_sort_order},
               {this, &InitSort::leave_sort});
}

void InitSort::check_sort_licences() {
    // Also the callback of the shop popup, so a visit there leads back to the offers if sorting is
    // still not allowed.
    if (!may_sort()) create<SortLicensePopup>(CallbackWith<bool>{this, &InitSort::on_offers_closed});
}

// Too little premium leads to the shop. Closing the offers without gaining the right to sort leads
// out of the screen.
void InitSort::on_offers_closed(bool short_of_premium) {
    if (short_of_premium) {
        show_popup_shop(screen_centre(), Currency::premium, {this, &InitSort::check_sort_licences});
    } else if (!may_sort()) {
        leave_sort();
    }
}

void InitSort::save_sort_order() {
    // The achievement grows by the floors whose number changed, so swapping two adds 2.
    achievement_add(AchievementType::move_building, write_floor_order(floors, list->order()));
    spend_sort_license();
    leave_sort();
}

BtnSort::BtnSort(Vec2 position, SortList& list) : Btn(position, sprite::btn_medium), list(list) {}

void BtnSort::on_click() {
    show_popup(screen_centre().y, lang("popup_sort_automatic"), {list.get(), &SortList::sort_levels});
}

void BtnSort::draw_button(Canvas& canvas) const {
    Btn::draw_button(canvas);
    canvas.sprite(sprite::sort_auto, position(), popped_look());
}

} // namespace garrison
