#pragma once

#include "dialogs/frame/int_bunker_level.h"

namespace garrison {

/// The lobby's dialog: how full the four supply resources are. The commander explains it at its first opening.
class InitBunkerLevelSatisfaction final : public IntBunkerLevel {
public:
    InitBunkerLevelSatisfaction() : IntBunkerLevel(BunkerView::lobby) {}

private:
    void build_dialog() override;
};

} // namespace garrison
