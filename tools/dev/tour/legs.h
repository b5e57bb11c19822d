#pragma once

#include "dev/tour/visit.h"

// The legs of the tour. Each begins with a new game.

namespace garrison {

/// Late enough for every kind of floor, early enough for locked rows.
inline constexpr Staging mid_game{
    .level = 56, .floors = 24, .officers = 50, .conquests = 42, .coins = 184'500, .premium = 136, .units = 12};

// bunker_legs.cpp
void tour_first_steps(Visit& visit);
void tour_floors(Visit& visit);
void tour_building(Visit& visit);
void tour_floor_dialogs(Visit& visit);
void tour_dialog_details(Visit& visit);
void tour_sorting(Visit& visit);

// campaign_legs.cpp
void tour_maps(Visit& visit);
void tour_mission(Visit& visit);
void tour_battle(Visit& visit);
void tour_battle_hints(Visit& visit);
void tour_defeat(Visit& visit);

// progression_legs.cpp
void tour_quests(Visit& visit);
void tour_shop(Visit& visit);
void tour_level_up(Visit& visit);
void tour_adverts(Visit& visit);

// contact_sheets.cpp
void tour_sprites(Visit& visit);
void tour_rigs(Visit& visit);
void tour_messages(Visit& visit);

} // namespace garrison
