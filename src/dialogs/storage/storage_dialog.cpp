/*
 * Assembles the storage dialog and runs its upgrade offer. The header shows the stored total
 * against the maximum and carries the upgrade button, while the tabs create their own rows and the
 * tank tab starts selected. An upgrade goes from button to popup to purchase.
 */
#include "dialogs/storage/storage_dialog.h"

#include "dialogs/frame/btn_upgrade.h"
#include "dialogs/storage/storage_actions.h"
#include "dialogs/storage/storage_tab.h"
#include "floors/storage.h"
#include "foundation/modals/popup.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

std::string fill_title() {
    return string_append(lang("storage"), " ", level_get_storage_total(), "/", level_get_storage_max());
}

} // namespace

void InitBunkerLevelStorage::build_dialog() {
    header = add_header(fill_title());
    header->attach<BtnUpgrade>(header->left_place(), storage_upgrade_price(floor()).has_value(),
                               Callback{this, &InitBunkerLevelStorage::offer_upgrade});
    create_child<BunkerUiStorageTabsFrame>(*this);
    for (const UnitType type : every<UnitType>) {
        create_child<BunkerUiStorageTab>(*this, type).select(type == UnitType::tank);
    }
}

// Rewritten at the end of the step, so a sale or a new stage reaches the title without any notice
// from the rows.
void InitBunkerLevelStorage::on_end_step() { header->title = fill_title(); }

void InitBunkerLevelStorage::offer_upgrade() {
    // The price is looked up at the tap, not kept from the build, because an upgrade changes it.
    if (const std::optional<Price> price = storage_upgrade_price(floor())) {
        show_popup(modal_y(), lang(string_append("popup_improve_storage_", price->currency), price->amount),
                   {this, [this] { upgrade_storage(floor()); }});
    } else {
        show_popup(modal_y(), lang("popup_storage_at_max"));
    }
}

} // namespace garrison
