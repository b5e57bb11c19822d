/*
 * Draws the parts that unfold below a quest's row: the story with its reward preview, and each
 * goal with a mark, a text and a progress bar. Texts are looked up once in the constructors, by
 * quest level or goal id, and the goal is a copy, so later progress does not show in a row that
 * already exists.
 */
#include "progression/quests/quest_details.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "foundation/layout.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/progress_bar.h"

namespace garrison {
namespace {

constexpr double margin = 32;
constexpr double text_width = column_width - 2 * margin;
constexpr double text_scale = 0.95;

constexpr double extension_height = 216;
constexpr double story_height = 104;
constexpr double reward_width = 380;
constexpr double reward_height = 76;
// Measured from the bottom to the middle of the well. With a height of 76, the well ends 56 - 38 =
// 18 above the bottom.
constexpr double reward_lift = 56;
constexpr double reward_margin = 24;

constexpr double goal_height = 108;
constexpr double goal_text_y = -22;
// The middle of the bar. Being 40 high, it reaches from `y` to `y + 40`, below the text.
constexpr double goal_bar_y = 20;
constexpr double goal_bar_height = 40;
constexpr double goal_mark_room = 64;

} // namespace

QuestExtension::QuestExtension(int qlevel, const Reward& preview)
    : RowExtension(extension_height), description(lang(string_append("mainquest_description_", qlevel))),
      preview(preview) {}

void QuestExtension::draw_content(Canvas& canvas) const {
    const Rect area = art_box();
    draw_text_box(canvas, description, {area.left + margin, area.top + 1.5 * padding, text_width, story_height},
                  font::bunker_big, {.scale = text_scale});
    // An empty reward leaves out the well and its label altogether.
    if (preview == Reward{}) return;
    const Rect well = Rect::centred({x, area.bottom() - reward_lift}, reward_width, reward_height);
    canvas.nine_slice(sprite::plate_inset, well);
    canvas.text(lang("ui_reward") + ":", {well.left + reward_margin, well.centre().y}, font::bunker_big,
                {.halign = HAlign::left, .colour = colour_gold});
    // The reward grows leftwards from this point, towards the label at the other end of the well.
    draw_reward(canvas, preview, {well.right() - reward_margin, well.centre().y});
}

QuestGoal::QuestGoal(QuestGoalState state)
    : RowExtension(goal_height), goal(std::move(state)),
      description(lang(string_append("txt_mainquest_goal_", goal.id))) {}

void QuestGoal::draw_content(Canvas& canvas) const {
    const double left = art_box().left + margin + goal_mark_room;
    const double room = text_width - goal_mark_room;
    canvas.sprite(sprite::ui_divider_small, {x, art_box().top + sprite::ui_divider_small.height / 2}, {.alpha = 0.5});
    // The mark is centred about 43 to the left of the text, within the 64 kept free for it.
    draw_quest_mark(canvas, {left - goal_mark_room * 2 / 3, y}, goal.solved, 0.75);
    canvas.text(description, {left, y + goal_text_y}, font::bunker_big,
                {.halign = HAlign::left, .scale = text_scale, .max_width = room});
    // A goal of 0 counts as full, which also avoids dividing by zero. With 3 of 12 the share is
    // 0.25.
    const double share = goal.amount_goal > 0 ? static_cast<double>(goal.amount) / goal.amount_goal : 1;
    draw_progress_bar(canvas, {left, y + goal_bar_y - goal_bar_height / 2, room, goal_bar_height}, share,
                      {.label = string_append(goal.amount, " / ", goal.amount_goal)});
}

} // namespace garrison
