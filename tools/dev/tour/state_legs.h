#pragma once

#include "dev/tour/visit.h"
#include "foundation/vocabulary/floors.h"

// The legs that pass through the states at the edges of the tables: the top tiers, the longest texts, the largest
// numbers and every message. Most states are passed through; a picture is taken of one of each kind.

namespace garrison {

class BunkerLevel;

// progression_states.cpp
void tour_achievement_tiers(Visit& visit);
void tour_longest_quests(Visit& visit);
void tour_largest_balances(Visit& visit);

// campaign_states.cpp
void tour_results(Visit& visit);

// dialog_states.cpp
void tour_row_limits(Visit& visit);
void tour_full_storage(Visit& visit);

// message_states.cpp
void tour_every_message(Visit& visit);

// save_notice_states.cpp
void tour_save_notices(Visit& visit);

/// Shows the floor and opens its dialog.
void show_dialog(Visit& visit, BunkerLevel& floor);
void show_dialog(Visit& visit, BuildingIdentifier kind);

/// Moves the screen's list down a window at a time, letting each stretch settle, until it goes no further.
void walk_list(Visit& visit);

} // namespace garrison
