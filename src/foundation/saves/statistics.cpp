/*
 * Keeps named numeric counters in the statistics section of the save store. The names come from
 * the fixed tables below and from the game's levels, items and units, partly with a prefix in
 * front. stats_init has to run over these names so that each has a start value, while stats_get
 * and stats_add reach a single counter by its key.
 */
#include "foundation/saves/statistics.h"

#include "foundation/text/strings.h"
#include "foundation/vocabulary/floors.h"
#include "foundation/vocabulary/items.h"

namespace garrison {
namespace {

constexpr std::array play_counters{"time_played",
                                   "times_started",
                                   "levels",
                                   "items",
                                   "units",
                                   "researches",
                                   "educations",
                                   "officers",
                                   "officers_dismissed",
                                   "battles_won",
                                   "battles_lost",
                                   "battle_time",
                                   "aliens_killed",
                                   "units_used",
                                   "units_lost",
                                   "area",
                                   "production",
                                   "supply",
                                   "research",
                                   "training",
                                   "teslarit",
                                   "research_production",
                                   "research_supply"};
// Both stats_init and stats_fight_reset walk this table, so a name added here is created and also
// cleared with the other battle counters.
constexpr std::array fight_counters{"fight_p_tank", "fight_p_fighter", "fight_p_ship", "fight_p_rockets",
                                    "fight_a_tank", "fight_a_fighter", "fight_a_ship", "fight_a_rockets"};
// "production" and "supply" are play counters too; the prefix "educate_" is what keeps the two
// sets of keys apart.
constexpr std::array subjects{"production", "supply",    "food",         "water",          "oxygen",
                              "energy",     "espionage", "agent_bunker", "agent_strength", "agent_loki"};
constexpr std::array postings{"appartment", "production", "supply", "research", "education", "lobby"};

template <class Names>
void make_counters(std::string_view prefix, const Names& names) {
    // The prefix is put straight before the name: "educate_" and "food" give the key
    // "educate_food".
    for (const auto& name : names) io_default(Section::statistics, string_append(prefix, name), 0);
}

} // namespace

void stats_init() {
    make_counters("", play_counters);
    make_counters("", fight_counters);
    // Levels and items go in without a prefix and share one set of keys with the tables above. Two
    // equal names would count into the same counter.
    make_counters("", level_identifiers_get_all());
    make_counters("", items_get_all());
    make_counters("educate_", every<UnitName>);
    make_counters("educate_", subjects);
    make_counters("assign_", postings);
    make_counters("assign_", level_identifiers_get_all());
}

void stats_fight_reset() {
    for (const char* counter : fight_counters) io_set(Section::statistics, counter, 0);
}

double stats_get(const SaveKey& counter) { return io_number(Section::statistics, counter); }

void stats_add(const SaveKey& counter, double amount) { io_add(Section::statistics, counter, amount); }

} // namespace garrison
