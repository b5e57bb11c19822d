#pragma once

#include "engine/canvas.h"
#include "foundation/vocabulary/resources.h"

#include <string>

namespace garrison {

/// The currency's symbol and the amount, as a text for the game's fonts.
std::string price_text(Price price);
void draw_price(Canvas& canvas, Vec2 position, Price price, const TextStyle& style = {});

} // namespace garrison
