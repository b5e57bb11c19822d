#pragma once

#include "foundation/ports/dialog_port.h"

namespace garrison {

/// Keeps the dialog of the view that the bunker screen shows, and no other.
class FloorDialogs final : public DialogPort {
public:
    void show_dialog(BunkerView view) override;
    void refresh_dialog(BunkerView view) override;
    void refresh_storage_tabs() override;
};

} // namespace garrison
