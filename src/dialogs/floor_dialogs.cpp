/*
 * Carries out the dialog port's requests on whatever dialogs exist at the moment. It stores no
 * pointer to the open one but searches for it each time, so there is nothing to keep in step when
 * a dialog goes away. Showing a view clears the others first, then reuses or creates its own.
 */
#include "dialogs/floor_dialogs.h"

#include "dialogs/add_floor/overview_dialog.h"
#include "dialogs/add_floor/selection_dialog.h"
#include "dialogs/education/education_dialog.h"
#include "dialogs/frame/int_bunker_level.h"
#include "dialogs/jobs/espionage_dialog.h"
#include "dialogs/jobs/production_dialog.h"
#include "dialogs/jobs/research_dialog.h"
#include "dialogs/jobs/supply_dialog.h"
#include "dialogs/living/living_dialog.h"
#include "dialogs/lobby/lobby_dialog.h"
#include "dialogs/storage/storage_dialog.h"
#include "dialogs/storage/storage_tab.h"

namespace garrison {
namespace {

IntBunkerLevel* create_dialog(BunkerView view) {
    switch (view) {
    // The plain view of the floors has no dialog, so it ends in the null below.
    case BunkerView::floors: break;
    case BunkerView::add_overview: return &create<InitBunkerLevelAddOverview>();
    case BunkerView::add_selection: return &create<InitBunkerLevelAddSelection>();
    case BunkerView::production: return &create<InitBunkerLevelProduction>();
    case BunkerView::research: return &create<InitBunkerLevelResearch>();
    case BunkerView::supply: return &create<InitBunkerLevelSupply>();
    case BunkerView::espionage: return &create<InitBunkerLevelEspionage>();
    case BunkerView::storage: return &create<InitBunkerLevelStorage>();
    case BunkerView::living: return &create<InitBunkerLevelLiving>();
    case BunkerView::education: return &create<InitBunkerLevelEducation>();
    case BunkerView::lobby: return &create<InitBunkerLevelSatisfaction>();
    }
    return nullptr;
}

} // namespace

// Showing BunkerView::floors therefore just closes what is open.
void FloorDialogs::show_dialog(BunkerView view) {
    for (IntBunkerLevel& dialog : all<IntBunkerLevel>()) {
        if (dialog.view != view) dialog.destroy();
    }
    // After the loop only a dialog of the wanted view may be found here, otherwise the wrong one
    // would be opened.
    IntBunkerLevel* dialog = first<IntBunkerLevel>();
    if (!dialog) dialog = create_dialog(view);
    // An existing dialog is opened again too, which builds it from the top for the present
    // caller().
    if (dialog) dialog->open();
}

void FloorDialogs::refresh_dialog(BunkerView view) {
    for (IntBunkerLevel& dialog : all<IntBunkerLevel>()) {
        // Without an open dialog of that view nothing happens, so callers need not check first.
        if (dialog.view == view) dialog.refresh();
    }
}

void FloorDialogs::refresh_storage_tabs() {
    for (BunkerUiStorageTab& tab : all<BunkerUiStorageTab>()) tab.activate_tab();
}

} // namespace garrison
