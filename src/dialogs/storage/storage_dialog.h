#pragma once

#include "dialogs/frame/int_bunker_level.h"

namespace garrison {

/// The storage floor's dialog: the stored units on four tabs, their sale, and the next storage stage.
class InitBunkerLevelStorage final : public IntBunkerLevel {
public:
    InitBunkerLevelStorage() : IntBunkerLevel(BunkerView::storage) {}

private:
    void build_dialog() override;
    void on_end_step() override;
    void offer_upgrade();

    Ref<Header> header;
};

} // namespace garrison
