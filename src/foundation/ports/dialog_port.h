#pragma once

#include "foundation/vocabulary/views.h"

namespace garrison {

/// Ends every other dialog, then makes or rebuilds that of the view. The floors view has none.
void show_dialog(BunkerView view);
/// Rebuilds the view's dialog if it is open, easing its rows' times to their new values.
void refresh_dialog(BunkerView view);
void refresh_storage_tabs();

/// The floor dialogs, as the bunker screen and the floors see them.
class DialogPort {
public:
    virtual ~DialogPort() = default;

    virtual void show_dialog(BunkerView /*view*/) {}
    virtual void refresh_dialog(BunkerView /*view*/) {}
    virtual void refresh_storage_tabs() {}
};

} // namespace garrison
