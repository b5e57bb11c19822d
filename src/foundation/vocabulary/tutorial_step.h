#pragma once

namespace garrison {

/// The steps of the main tutorial, named for what the player is asked to do. Saves hold their numbers.
enum class TutorialStep {
    none,
    welcome,
    add_floor,
    choose_category,
    build_tank_floor,
    select_officer,
    ride_lift,
    open_tank_floor,
    open_work_slot,
    assign_officer,
    start_production,
    hurry_production,
    confirm_hurry,
    harvest,
    open_map,
    choose_area,
    choose_units,
    start_mission,
    drag_battlefield,
    learn_battle_currency,
    deploy_units,
    win_battle,
    see_result,
    finish
};

} // namespace garrison
