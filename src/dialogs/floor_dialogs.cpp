#include "dialogs/floor_dialogs.h"

#include "dialogs/frame/int_bunker_level.h"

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
    case BunkerView::storage: break;
    case BunkerView::living: break;
    case BunkerView::education: break;
    case BunkerView::lobby: break;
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

} // namespace garrison
