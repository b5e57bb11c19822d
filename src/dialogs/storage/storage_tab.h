#pragma once

#include "bunker/dialog_parts/bunker_ui_tab.h"
#include "foundation/vocabulary/units.h"

namespace garrison {

class BtnLevelStorage;

/// The tab of one kind of unit, with a row beneath it for each grade. A tap makes it the one that is shown.
class BunkerUiStorageTab final : public BunkerUiTab {
public:
    explicit BunkerUiStorageTab(UnitType type);

    void select(bool chosen);
    /// Has its rows slide in, one after the other.
    void activate_tab();

    const UnitType type;

private:
    void on_click() override;
    void create_storage_rows();

    std::vector<Ref<BtnLevelStorage>> rows;
};

/// The tray around the storage's tabs.
class BunkerUiStorageTabsFrame final : public Actor {
public:
    BunkerUiStorageTabsFrame();
};

} // namespace garrison
