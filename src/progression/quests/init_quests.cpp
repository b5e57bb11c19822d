/*
 * Builds one row per open quest from the quest handler's data and lets the rows slide in one after
 * another. While a reward is being celebrated, the list cannot be dragged.
 */
#include "progression/quests/init_quests.h"

#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/text/lang.h"
#include "progression/quests/quest_handler.h"
#include "progression/quests/quest_item.h"

#include <utility>

namespace garrison {
namespace {

constexpr int stagger = frames(0.15);
/// The rows after this one start out of sight, so they do not keep the player waiting for their turn.
constexpr int last_staggered_row = 9;

} // namespace

InitQuests::InitQuests() : Init(lang("view_quests")), items(create_child<RowList>(*this, content_area())) {
    show_status_bar(true);
    play_sound(SoundId::screen_open, 2);

    auto* handler = first<QuestHandler>();
    if (!handler) return;
    // Runs before the rows are made, because each row gets its own copy of the quest and would
    // keep stale solved flags.
    handler->quest_check_all();
    // The exchange clears the request, so it counts for one visit only.
    const std::optional<int> wanted = std::exchange(globals().quest_to_show, std::nullopt);
    int index = 0;
    for (const auto& [level, quest] : handler->open_quests()) {
        const bool opens_itself = wanted ? level == *wanted : quest.is_active();
        auto& item = items->add<QuestItem>(*items, quest, handler->quest_get_reward(level), opens_itself);
        // Row 12 waits nine staggers, just as row 9 does.
        item.slide_in(stagger * std::min(index++, last_staggered_row), frames(0.2), EasingCurve::cubic_in);
    }
}

void InitQuests::on_step() { items->drag_enabled = !globals().quest_collect; }

void InitQuests::on_screen_end() { globals().quest_collect = false; }

} // namespace garrison
