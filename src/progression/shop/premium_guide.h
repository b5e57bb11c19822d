#pragma once

#include "foundation/widgets/list_row.h"

#include <string>

namespace garrison {

/// The head of the premium tab: what the player has, and that it is not for sale.
class ShopPremiumBalance final : public ListRow {
public:
    ShopPremiumBalance();

private:
    void on_draw(Canvas& canvas) const override;
};

/// One way of earning premium.
class ShopPremiumSource final : public ListRow {
public:
    ShopPremiumSource(const Sprite& icon, std::string_view title_key, std::string_view description_key);

private:
    void on_draw(Canvas& canvas) const override;

    const Sprite& icon;
    std::string title;
    std::string description;
};

} // namespace garrison
