#pragma once

#include "foundation/vocabulary/progress.h"
#include "foundation/vocabulary/units.h"

#include <string_view>

namespace garrison {

class Session;

/// Whether an open quest still asks for it.
bool quest_asks(QuestCommand command, std::string_view object);
/// The highest level of a unit's research or course that an open quest asks for; 0 for none.
int quest_asks_level(QuestCommand command, UnitName unit);
int quests_collected();

/// Collects the solved quests in their order, and every achievement that is reached.
void collect_rewards(Session& session);

} // namespace garrison
