#pragma once

#include "foundation/tables/rows.h"
#include "foundation/widgets/row_list.h"

namespace garrison {

/// A kind of booster in the shop. It unfolds into the offers of its three grades.
class ShopBooster final : public ListRow {
public:
    ShopBooster(RowList& list, BoosterKind identifier);

private:
    void on_folded() override;
    void on_draw(Canvas& canvas) const override;

    Ref<RowList> list;
    BoosterKind identifier;
};

/// The offer of one grade: how long it runs, and its buy button.
class ShopBoosterExtension final : public RowExtension {
public:
    ShopBoosterExtension(const BoosterRow& row, int grade);

private:
    void buy();
    void draw_content(Canvas& canvas) const override;

    BoosterId id;
    std::string time;
    Ref<Actor> btn_buy;
};

} // namespace garrison
