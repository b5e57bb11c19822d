/*
 * Keeps the player's boosters as counts in the save, one for each kind and grade, and sells them
 * for premium currency. Stock is read from and written to the save directly, so no copy here can
 * fall out of step.
 */
#include "campaign/battle/booster_inventory.h"

#include "art/icons.h"
#include "engine/log.h"
#include "floors/economy.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"

namespace garrison {

int booster_stock(BoosterId id) { return io_int(Section::booster, id); }

void booster_add(BoosterId id, int amount) { io_add(Section::booster, id, amount); }

bool has_booster(BoosterKind kind) {
    for (int grade = 1; grade <= grade_count; ++grade) {
        if (booster_stock(booster_of(kind, grade)) > 0) return true;
    }
    return false;
}

std::optional<BoosterTerms> booster_terms(BoosterId id) {
    const BoosterRow* row = tables().booster.find(&BoosterRow::booster_name, kind_of(id));
    if (!row) {
        _log("booster_activate: couldn't find booster data for booster type! ", spelling(kind_of(id)));
        return std::nullopt;
    }
    // Grades count from 1 and the columns from 0, so grade 2 reads column 1.
    const auto column = static_cast<std::size_t>(grade_of(id) - 1);
    return BoosterTerms{round_to_int(row->booster_time[column]), row->booster_coins[column]};
}

// The checks come before the first change: an unknown booster or too little premium leaves both
// the currency and the stock as they were.
bool booster_buy(BoosterId id) {
    const std::optional<BoosterTerms> terms = booster_terms(id);
    if (!terms || !premium_check(terms->price)) return false;
    premium(-terms->price);
    booster_add(id);
    return true;
}

void ui_show_booster_plus(Vec2 position, BoosterKind kind) {
    ui_show_one_plus(position, {.icon = &sprite::booster_icon, .frame = booster_reward_frame(kind)});
}

} // namespace garrison
