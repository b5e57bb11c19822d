#pragma once

#include "dialogs/frame/int_bunker_level.h"

namespace garrison {

/// The training floor's dialog: its pupils with their courses, and the way to a second teacher.
class InitBunkerLevelEducation final : public IntBunkerLevel {
public:
    InitBunkerLevelEducation() : IntBunkerLevel(BunkerView::education) {}

private:
    void build_dialog() override;
    void offer_teachers();
};

} // namespace garrison
