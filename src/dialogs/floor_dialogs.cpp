#include "dialogs/floor_dialogs.h"

#include "dialogs/education/education_dialog.h"
#include "dialogs/frame/int_bunker_level.h"
#include "dialogs/living/living_dialog.h"
#include "dialogs/lobby/lobby_dialog.h"
#include "dialogs/storage/storage_dialog.h"
#include "dialogs/storage/storage_tab.h"

namespace garrison {
namespace {

IntBunkerLevel* create_dialog(BunkerView view) {
    switch (view) {
    case BunkerView::add_overview: break;
    case BunkerView::add_selection: break;
    case BunkerView::production: break;
    case BunkerView::research: break;
    case BunkerView::supply: break;
    case BunkerView::espionage: break;
    case BunkerView::floors: break;
    case BunkerView::storage: return &create<InitBunkerLevelStorage>();
    case BunkerView::living: return &create<InitBunkerLevelLiving>();
    case BunkerView::education: return &create<InitBunkerLevelEducation>();
    case BunkerView::lobby: return &create<InitBunkerLevelSatisfaction>();
    }
    return nullptr;
}

} // namespace

void FloorDialogs::show_dialog(BunkerView view) {
    for (IntBunkerLevel& dialog : all<IntBunkerLevel>()) {
        if (dialog.view != view) dialog.destroy();
    }
    IntBunkerLevel* dialog = first<IntBunkerLevel>();
    if (!dialog) dialog = create_dialog(view);
    if (dialog) dialog->open();
}

void FloorDialogs::refresh_dialog(BunkerView view) {
    for (IntBunkerLevel& dialog : all<IntBunkerLevel>()) {
        if (dialog.view == view) dialog.refresh();
    }
}

void FloorDialogs::refresh_storage_tabs() {
    for (BunkerUiStorageTab& tab : all<BunkerUiStorageTab>()) tab.slide_rows_in();
}

} // namespace garrison
