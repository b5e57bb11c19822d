#pragma once

#include "foundation/widgets/init.h"
#include "foundation/widgets/row_list.h"

namespace garrison {

/// The quests screen: a row for every quest that has opened.
class InitQuests final : public Init {
public:
    InitQuests();

private:
    void on_step() override;
    void on_screen_end() override;

    Ref<RowList> items;
};

} // namespace garrison
