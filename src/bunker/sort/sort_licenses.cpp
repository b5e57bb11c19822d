/*
 * Keeps the player's sort licences in the general section of the save and sells more of them.
 */
#include "bunker/sort/sort_licenses.h"

#include "floors/economy.h"
#include "foundation/saves/io.h"

#include <algorithm>

namespace garrison {
namespace {

constexpr int licenses_in_pack = 5;

// Without a saved count the player has one licence; a negative count reads as 0.
int sort_licenses() { return std::max(0, io_int(Section::general, "sort_licenses", 1)); }

} // namespace

bool may_sort() { return sort_licenses() > 0 || io_flag(Section::general, "sort_always"); }

// Does not look at sort_always, and a count of 0 stays 0.
void spend_sort_license() { io_set(Section::general, "sort_licenses", std::max(0, sort_licenses() - 1)); }

int sort_offer_price(SortOfferId offer) { return EnumMap<SortOfferId, int>{0, 1, 5}[offer]; }

bool sort_offer_enabled(SortOfferId offer) {
    if (offer != SortOfferId::buy_1) return true;
    return io_time(Section::general, "sort_ads") < local_midnight(now());
}

bool buy_sort_offer(SortOfferId offer) {
    if (!premium_check(sort_offer_price(offer))) return false;
    if (offer == SortOfferId::buy_always) {
        io_set(Section::general, "sort_always", 1);
    } else {
        // Anything but buy_always lands here, so buy_1 must not be passed in; the popup sends it
        // to the video instead.
        io_set(Section::general, "sort_licenses", sort_licenses() + licenses_in_pack);
    }
    premium(-sort_offer_price(offer));
    return true;
}

} // namespace garrison
