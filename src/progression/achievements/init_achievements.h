#pragma once

#include "foundation/widgets/init.h"
#include "foundation/widgets/row_list.h"

namespace garrison {

/// The achievements screen: a row for every type, showing its current tier.
class InitAchievements final : public Init {
public:
    InitAchievements();

private:
    void on_step() override;
    void on_screen_end() override;

    Ref<RowList> achievements;
};

} // namespace garrison
