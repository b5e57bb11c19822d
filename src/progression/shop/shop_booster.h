#pragma once

#include "campaign/battle/booster_inventory.h"
#include "foundation/widgets/list_row.h"

namespace garrison {

/// A kind of booster in the shop. It unfolds into the offers of its three grades.
class ShopBooster final : public ListRow {
public:
    explicit ShopBooster(BoosterKind identifier);

private:
    void on_draw(Canvas& canvas) const override;

    BoosterKind identifier;
};

/// The offer of one grade: how long it runs, and its buy button.
class ShopBoosterExtension final : public RowExtension {
public:
    ShopBoosterExtension(BoosterId id, const BoosterTerms& terms);

private:
    void buy();
    void draw_content(Canvas& canvas) const override;

    BoosterId id;
    std::string time;
    Ref<Button> btn_buy;
};

} // namespace garrison
