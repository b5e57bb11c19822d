/*
 * Fills the save store with a new player's values, section by section, through `io_default`, which
 * leaves a key that has a value alone. It can therefore run at each load: a new save gets
 * everything, an older one just the keys it lacks. The store must have been loaded first, since
 * `io_set` refuses values before that. The closing `save()` merely asks for a write, which comes
 * later.
 */
#include "foundation/saves/defaults.h"

#include "engine/log.h"
#include "engine/random.h"
#include "foundation/saves/statistics.h"
#include "foundation/text/lang.h"
#include "foundation/vocabulary/boosters.h"
#include "foundation/vocabulary/resources.h"

namespace garrison {
namespace {

constexpr int start_coins = 5000;
constexpr int start_premium = 4;
constexpr int user_id_digits = 32;
// Names are numbered from 0, so 32 means the keys f0 to f31.
constexpr int female_names = 32;
constexpr int male_names = 49;
// Set apart from the 0 that the other fills use, so that a reader can tell no play from a result
// of 0.
constexpr int never_played = -1;

void fill(Section section, const ValueMap& defaults) {
    for (const auto& [key, value] : defaults) io_default(section, key, value);
}

// The prefix goes straight before the key: `next_` and `supply_food` give `next_supply_food`.
template <class Keys>
void fill_with_zero(Section section, const Keys& keys, std::string_view prefix = {}) {
    for (const auto& key : keys) io_default(section, string_append(prefix, key), 0);
}

void fill_time() {
    constexpr std::array arrivals{"production_tank", "production_fighter", "production_ship", "production_rocket",
                                  "supply_food",     "supply_water",       "supply_energy",   "supply_oxygen",
                                  "research_1",      "research_2",         "research_3",      "research_4"};
    // Read once, so that the four moments below are exactly equal in a new save.
    const double start = now().days;
    fill(Section::time, {{"first_start", start},
                         {"start", start},
                         {"end", start},
                         {"last_login", start},
                         {"next_soldier", 0},
                         {"enabled_espionage", 0}});
    fill_with_zero(Section::time, arrivals, "next_");
    fill_with_zero(Section::time, arrivals, "enabled_");
}

void fill_user() {
    constexpr std::array introductions{"education", "espionage", "research", "supply", "rocket"};
    // The whole map is built before its keys are looked up, so an id is drawn at each load and
    // dropped when one is already stored.
    fill(Section::user, {{"id", generate_user_id(user_id_digits)},
                         {"name", "player_xx"},
                         {"level", 1},
                         {"coins", start_coins},
                         {"premium", start_premium},
                         {"music", 1},
                         {"sound", 1},
                         {"officer_next", now().days},
                         {"tutorial_step", 1}});
    fill_with_zero(Section::user, std::array{"xp", "areas_conquered", "teslarit_1", "teslarit_2", "quest_main",
                                             "tutorial_played", "tutorial_gained_coin"});
    fill_with_zero(Section::user, introductions, "tutorial_show_intro_");
    fill_with_zero(Section::user, introductions, "tutorial_intro_");
}

void fill_general() {
    // In a new save `next_decrease` lies 15 minutes ahead, while `sort_ads` lies a day back and so
    // has already passed.
    fill(Section::general, {{"last_map_point", never_played},
                            {"next_decrease", now().plus_minutes(15).days},
                            {"sort_licenses", 1},
                            {"sort_ads", now().plus_days(-1).days}});
    fill_with_zero(Section::general,
                   std::array{"show_level_up", "show_level_up_last", "officer_counter", "sort_always"});
    fill_with_zero(Section::general,
                   std::array{"rockets_hint", "mission_hint", "tutorial_lobby", "dismiss_officers", "sort_introduction",
                              "tutorial_units"},
                   "showed_");
}

void fill_possessions() {
    for (Section section : {Section::research, Section::research_times}) {
        fill_with_zero(section, every<UnitName>);
        fill_with_zero(section, every<SupplyResource>);
    }
    fill(Section::storage, {{"capacity", 0}, {"id", 1}, {"upgrade", 0}, {"next_supply", now().days}});
    fill_with_zero(Section::storage, every<UnitName>);
    fill_with_zero(Section::booster, every<BoosterId>);
}

void fill_campaign() {
    for (MapRegion region : every<MapRegion>) {
        // Areas count from 0: a region with 3 areas gets the keys 0, 1 and 2. When a count grows,
        // the next load adds the new areas and leaves the old ones as they are.
        for (int area = 0; area < area_counts[region]; ++area) io_default(section_of(region), area, 0);
    }
    // Missions count from 1 to `mission_count` inclusive, and the number leads the key, as in
    // `1_tank_player`.
    for (int mission = 1; mission <= mission_count; ++mission) {
        for (const char* figure : {"_users_level_on_start", "_tank_player", "_tank_alien", "_fighter_player",
                                   "_fighter_alien", "_ship_player", "_ship_alien"}) {
            io_default(Section::mission_stats, string_append(mission, figure), never_played);
        }
    }
}

// Names are stored as text in the language of that moment. Since a stored key is kept, a later
// change of language does not alter them.
void fill_first_names(std::string_view count_key, std::string_view prefix, int count) {
    io_default(Section::officer_names, count_key, count);
    for (int index = 0; index < count; ++index) {
        const std::string key = string_append(prefix, index);
        // Without the language table the name stays open, so that a later start can still fill it in.
        if (lang_has("name_" + key)) io_default(Section::officer_names, key, lang("name_" + key));
    }
}

} // namespace

void load_default() {
    _log("load_default: load...");
    fill_time();
    fill_user();
    fill_general();
    fill_possessions();
    fill_campaign();
    io_default(Section::achievements, "initialized", 0);
    fill_first_names("females", "f", female_names);
    fill_first_names("males", "m", male_names);
    stats_init();
    save();
}

// Digits are joined as text, so leading zeros stay and the length is exact; 32 digits would not
// fit a 64-bit integer. Zero or fewer give an empty text.
std::string generate_user_id(int digits) {
    std::string id;
    for (int place = 0; place < digits; ++place) id += std::to_string(rng().whole(0, 9));
    return id;
}

} // namespace garrison
