/*
 * Gives each kind of achievement a sprite and frame, and draws it fitted into a box. The choice
 * depends on the type alone, so all tiers of a type look the same.
 */
#include "progression/achievements/achievement_picture.h"

#include "art/battle.h"
#include "art/hud.h"
#include "art/icons.h"
#include "floors/slots/slots.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr double margin = 16;

// Returns the sprite by address, so the art must outlive the drawing. Where no frame is named,
// `ProductPicture`'s own default applies. The numbers pick images within a sheet:
// `floor_categories` serves four types with frames 1 to 4, so a change in that sheet's order
// changes their pictures.
ProductPicture picture_of(AchievementType type) {
    using enum AchievementType;
    switch (type) {
    case population: return {&sprite::icon_officer};
    case build_floors: return {&sprite::icon_depth};
    case produce_units: return {&sprite::floor_categories, 1};
    case start_production_tank: return {&sprite::tank, 1};
    case start_production_fighter: return {&sprite::fighter, 1};
    case start_production_ship: return {&sprite::ship, 1};
    case start_production_rocket: return {&sprite::rocket, 1};
    case store_building: return {&sprite::icon_storage};
    case collect_products: return {&sprite::vegetable};
    case research_objects: return {&sprite::floor_categories, 3};
    case earn_experience: return {&sprite::level_icon};
    case earn_money: return {&sprite::coin_packs, 2};
    case use_powerup: return {&sprite::booster_icon, 4};
    case defend_rocket: return {&sprite::fight_rocket_1, 1};
    case supply_max: return {&sprite::floor_categories, 2};
    case produce_products: return {&sprite::bread};
    case educate_officers: return {&sprite::floor_categories, 4};
    case game_time: return {&sprite::icon_speed_up};
    case log_in: return {&sprite::muesli};
    case achievement: return {&sprite::icon_decorations};
    case win_battle_tank: return {&sprite::result_medal, 0};
    case win_battle_fighter: return {&sprite::result_medal, 1};
    case win_battle_ship: return {&sprite::result_medal, 2};
    // Tank, fighter and ship victories take medal frames 0 to 2; this one uses the rocket sheet
    // instead.
    case win_battle_rocket: return {&sprite::rocket, 2};
    case move_building: return {&sprite::icon_sort_license};
    case sell_building: return {&sprite::coin_packs, 0};
    case use_saboteur: return {&sprite::agent_bunker};
    case destroy_units: return {&sprite::alien_portraits, 1};
    case win_battle: return {&sprite::booster_icon, 5};
    case lose_battle: return {&sprite::booster_icon, 1};
    // Shares the quest icon with any value that no case names, so the function returns valid art
    // for every input.
    case finish_quests: break;
    }
    return {&sprite::icon_quest};
}

} // namespace

void draw_achievement_picture(Canvas& canvas, AchievementType type, Rect area) {
    const auto [art, frame] = picture_of(type);
    canvas.sprite_stretched(sprite::ui_storage_icon, area);
    // Drawn after the box, so that it lies on top, and kept off the edge by `margin`.
    draw_fitted(canvas, *art, area.grown(-margin), {.frame = frame});
}

} // namespace garrison
