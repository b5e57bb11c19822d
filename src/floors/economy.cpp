/*
 * Reads and changes the player's level, experience and two currencies in the stored values. Reads
 * go to the store on each call, so no balance is cached here. A payment is an addition of a
 * negative amount and takes the same path as earnings, which writes the new balance, refreshes the
 * status bar and saves.
 */
#include "floors/economy.h"

#include "engine/log.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/io.h"
#include "foundation/screens/screen.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"

#include <algorithm>
#include <cmath>

namespace garrison {
namespace {

void raise_level() {
    // One gain can cross several thresholds; the climb ends at the first level whose total is not
    // reached, or at the cap.
    for (int next = player_level() + 1; next <= max_player_level && player_xp() >= xp_required(next); ++next) {
        level_up();
        io_set(Section::general, "show_level_up", 1);
    }
}

void store_balance(Currency currency, double balance) {
    io_set(Section::user, currency, balance);
    bunker_status_bar_refresh();
    save();
}

} // namespace

int player_level() { return std::clamp(io_int(Section::user, "level"), 1, max_player_level); }
int player_xp() { return io_int(Section::user, "xp"); }
int player_coins() { return io_int(Section::user, Currency::coins); }
double player_premium() { return io_number(Section::user, Currency::premium); }

void xp(double amount) {
    if (amount == 0) return;
    // The new total must be stored before raise_level, which reads it back to compare it with the
    // table.
    io_set(Section::user, "xp", round_to_int(player_xp() + amount));
    achievement_add(AchievementType::earn_experience, amount);
    raise_level();
    bunker_status_bar_refresh();
}

int xp_required(int level) {
    const LevelXpRow* row = tables().level_xp.find(&LevelXpRow::player_level, level);
    return row ? row->player_xp : 0;
}

void coins(double amount) {
    if (amount == 0) return;
    // Payments, and coins credited on the shop screen, do not count as earned money.
    if (amount > 0 && current_screen() != Screen::shop) achievement_add(AchievementType::earn_money, amount);
    store_balance(Currency::coins, round_to_int(player_coins() + amount));
}

void premium(double amount) { store_balance(Currency::premium, player_premium() + amount); }

bool coins_check(double price) { return price <= player_coins(); }
bool premium_check(double price) { return price <= player_premium(); }

bool can_afford(Price price) {
    return price.currency == Currency::coins ? coins_check(price.amount) : premium_check(price.amount);
}

void pay(Price price) {
    if (price.currency == Currency::coins) {
        coins(-price.amount);
    } else {
        premium(-price.amount);
    }
}

int premium_inbetween(double full_price, double total_seconds, double remaining_seconds) {
    // A clock that was set back can leave more time than the whole job takes.
    const double share = total_seconds > 0 ? std::min(1.0, remaining_seconds / total_seconds) : 0;
    // For a full price of 10 with 90 of 600 seconds left the share is 0.15, so 1.5 rounds up to 2;
    // with no time left the minimum of 1 applies.
    const int price = std::max(1, round_to_int(std::ceil(full_price * share)));
    _log("premium = ", full_price, " | t_s = ", total_seconds, " | t_r = ", remaining_seconds,
         " -> inbetween = ", price);
    return price;
}

} // namespace garrison
