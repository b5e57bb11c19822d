#pragma once

#include "foundation/vocabulary/spelling.h"

namespace garrison {

/// The ways to get sort licences: one for a video, five for premium currency, or no more need for them.
enum class SortOfferId { buy_1, buy_5, buy_always };
template <>
inline constexpr auto spellings<SortOfferId> = spelled_up_to<SortOfferId::buy_always>("buy_1", "buy_5", "buy_always");

/// Whether the player holds a licence or needs none.
bool may_sort();
void spend_sort_license();

/// In premium currency.
int sort_offer_price(SortOfferId offer);
/// The video is offered once a calendar day, the others always.
bool sort_offer_enabled(SortOfferId offer);
/// Pays for one of the priced offers and grants it. False, with nothing taken, when the player is short.
bool buy_sort_offer(SortOfferId offer);

} // namespace garrison
