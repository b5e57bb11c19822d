/*
 * Shows a quest as a card with mark and title, and attaches the parts that unfold. The quest is a
 * copy, so its look and its parts stay as they were when the row was made.
 */
#include "progression/quests/quest_item.h"

#include "art/fonts.h"
#include "foundation/layout.h"
#include "progression/list_card.h"
#include "progression/quests/quest_collect_item.h"
#include "progression/quests/quest_details.h"

namespace garrison {
namespace {

constexpr double row_height = 112;
constexpr double mark_inset = 52;
constexpr double title_inset = 96;
constexpr double title_width = column_width - 2 * row_height;
constexpr double button_inset = 58;

} // namespace

QuestItem::QuestItem(RowList& list, Quest shown, const Reward& preview, bool opens_itself)
    : ListRow(row_height), list(list), quest(std::move(shown)), opens_itself(opens_itself) {
    attach<BtnQuestExtend>(Vec2{box().right() - button_inset, y}, *this);
    // From here on the member is read, since `shown` has been moved from. The parts are added in
    // the order story, goals, button.
    add_extension<QuestExtension>(quest.level, preview);
    for (const QuestGoalState& goal : quest.goals) add_extension<QuestGoal>(goal);
    if (quest.is_collectable()) add_extension<QuestCollectItem>(quest.level);
}

void QuestItem::on_arrived() {
    // `toggle` would close a row that the player has already opened.
    if (opens_itself && !is_extended()) toggle();
}

void QuestItem::on_folded() {
    // Only opening scrolls the list; a row that closes leaves it where it is.
    if (is_extended()) list->scroll_to(*this);
}

void QuestItem::on_draw(Canvas& canvas) const {
    const Rect row = box();
    if (!row.overlaps(canvas.view())) return;
    const bool done = quest.is_collected();
    const bool calls = quest.is_active() || quest.is_solved();
    // Collected is tested first, because a collected quest is still solved and would otherwise be
    // highlighted.
    draw_list_card(canvas, row, done ? CardLook::dark : calls ? CardLook::highlighted : CardLook::normal);
    draw_quest_mark(canvas, {row.left + mark_inset, y}, quest.is_solved());
    canvas.text(quest.title(), {row.left + title_inset, y}, font::bunker_header,
                {.halign = HAlign::left,
                 .scale = 0.8,
                 .colour = done ? colour_muted : white,
                 .max_width = title_width,
                 .shadow = 2});
}

} // namespace garrison
