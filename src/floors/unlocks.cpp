/*
 * Works out what each player level makes available and keeps a list of what is still new to the
 * player. UnlockManager builds the list from the levels gained since the last level-up screen, and
 * on the way raises the save flags that ask for introductions and first supply fillings. The
 * bunker_unlock functions read or trim that list through the manager and find it empty when there
 * is none. The drawing functions at the end are independent of it.
 */
#include "floors/unlocks.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "engine/log.h"
#include "engine/world.h"
#include "floors/economy.h"
#include "floors/floor_kind.h"
#include "foundation/layout.h"
#include "foundation/saves/io.h"
#include "foundation/tables/tables.h"
#include "foundation/text/lang.h"

#include <algorithm>

namespace garrison {
namespace {

std::optional<BuildingIdentifier> floor_in(const UnlockedItem& item) {
    // Checks the category first, so an item or course whose name happens to spell a floor is not
    // taken for one.
    return item.category == UnlockCategory::build ? parse<BuildingIdentifier>(item.id) : std::nullopt;
}

/// The name of the introduction that a kind of floor brings; empty for none.
std::string_view introduction_of(BuildingIdentifier floor) {
    switch (floor) {
    case BuildingIdentifier::education_floor:
    case BuildingIdentifier::weapen_floor: return "education";
    case BuildingIdentifier::espionage_floor: return "espionage";
    case BuildingIdentifier::research_floor_1: return "research";
    case BuildingIdentifier::food_floor: return "supply";
    default: return {};
    }
}

void request_once(const std::string& request, const std::string& done) {
    // The done flag outlives the request, so rebuilding the list does not ask again for something
    // already shown or filled.
    if (!io_flag(Section::user, done)) io_set(Section::user, request, 1);
}

// One floor can raise both kinds of flag, as the introduction and the resource are looked up
// separately.
void raise_flags(BuildingIdentifier floor) {
    if (const std::string_view name = introduction_of(floor); !name.empty()) {
        request_once(string_append("tutorial_show_intro_", name), string_append("tutorial_intro_", name));
    }
    if (const std::optional<SupplyResource> resource = resource_of(floor)) {
        request_once(string_append("fill_", *resource), string_append("filled_", *resource));
    }
}

} // namespace

std::vector<UnlockedItem> items_get_unlocked(int level) {
    std::vector<UnlockedItem> items;
    // The table of unlocks ends below the top level.
    if (level < 1 || level >= max_player_level) {
        _log("item_get_unlocked: given user level isn't valid! ", level);
        return items;
    }
    for (const FloorPriceRow* row : tables().floor_prices.where(&FloorPriceRow::building_level_available, level)) {
        const std::string id = text_of(row->building_identifier);
        // Several price rows of one kind can share a level, but the kind is listed once.
        if (std::ranges::count(items, id, &UnlockedItem::id) == 0) items.push_back({UnlockCategory::build, id});
    }
    for (const ProductionRow* row : tables().production.where(&ProductionRow::level_available, level)) {
        items.push_back({UnlockCategory::produce, row->item_name});
    }
    for (const ResearchRow* row : tables().research.where(&ResearchRow::research_level_available, level)) {
        // Rows of upgrade level 0 are left out, as are courses of level 0 below.
        if (row->upgrade_level != 0) items.push_back({UnlockCategory::research, row->research_name});
    }
    for (const EducationRow* row : tables().education.where(&EducationRow::education_level_available, level)) {
        if (row->education_level != 0) items.push_back({UnlockCategory::education, row->education_name});
    }
    return items;
}

UnlockManager::UnlockManager() {
    persistent = true;
    rebuild();
}

void UnlockManager::rebuild() {
    unlocked.clear();
    // At least 1, so what level 1 offers is never listed as new. With 4 as the last level shown
    // and a player at level 6, levels 5 and 6 are collected.
    const int last_shown = std::max(1, io_int(Section::general, "show_level_up_last"));
    for (int level = last_shown + 1; level <= player_level(); ++level) {
        for (UnlockedItem& item : items_get_unlocked(level)) bunker_unlock_add(std::move(item));
    }
}

void UnlockManager::bunker_unlock_add(UnlockedItem item) {
    // Has to come before the push, which moves the item away. Items that are not floors raise no
    // flags.
    if (const std::optional<BuildingIdentifier> floor = floor_in(item)) raise_flags(*floor);
    unlocked.push_back(std::move(item));
}

// Starts the list over, so kinds removed by bunker_unlock_delete come back if their level is still
// above the last one shown.
void bunker_unlock_refresh() {
    if (auto* manager = first<UnlockManager>()) manager->rebuild();
}

std::vector<BuildingIdentifier> bunker_unlock_get() {
    std::vector<BuildingIdentifier> floors;
    if (const auto* manager = first<UnlockManager>()) {
        for (const UnlockedItem& item : manager->unlocked) {
            if (const std::optional<BuildingIdentifier> floor = floor_in(item)) floors.push_back(*floor);
        }
    }
    return floors;
}

int bunker_unlock_count(FloorCategory category) {
    // Counts by the category that level_get_category gives for each listed floor.
    return static_cast<int>(std::ranges::count(bunker_unlock_get(), category, level_get_category));
}

bool bunker_unlock_contains(BuildingIdentifier identifier) {
    return std::ranges::count(bunker_unlock_get(), identifier) > 0;
}

void bunker_unlock_delete(BuildingIdentifier identifier) {
    if (auto* manager = first<UnlockManager>()) {
        // For anything but a floor, floor_in gives an empty optional, which equals no identifier,
        // so items, research and courses stay.
        std::erase_if(manager->unlocked,
                      [identifier](const UnlockedItem& item) { return floor_in(item) == identifier; });
    }
}

void bunker_unlock_draw(Canvas& canvas, Rect widget, double scale, double alpha) {
    constexpr Vec2 inset{padding + 10, padding + 14};
    // Half the badge's size is added to the inset because the badge is placed by its centre. The
    // scale is left out, so a pulsing badge stays on the same spot.
    const Vec2 centre{widget.right() - inset.x - sprite::badge_new.width / 2,
                      widget.top + inset.y + sprite::badge_new.height / 2};
    draw_new_badge(canvas, centre, scale, alpha);
}

void draw_new_badge(Canvas& canvas, Vec2 centre, double scale, double alpha) {
    canvas.sprite(sprite::badge_new, centre, {.scale = scale, .alpha = alpha});
    // The text takes its scale from the badge, at 0.8 of it, so both pulse and fade together.
    canvas.text(lang("ui_new"), centre - Vec2{1, 1}, font::bunker_big, {.scale = 0.8 * scale, .alpha = alpha});
}

} // namespace garrison
