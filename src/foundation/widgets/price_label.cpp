/*
 * Turns a price into text, "{} " before an amount in coins and "@ " before any other currency, and
 * draws it.
 */
#include "foundation/widgets/price_label.h"

#include "art/fonts.h"

namespace garrison {

std::string price_text(Price price) {
    return (price.currency == Currency::coins ? "{} " : "@ ") + std::to_string(price.amount);
}

void draw_price(Canvas& canvas, Vec2 position, Price price, const TextStyle& style) {
    canvas.text(price_text(price), position, font::bunker_big, style);
}

} // namespace garrison
