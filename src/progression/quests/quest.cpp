/*
 * Turns rows of the quest table into goals, and goals into save records and back. A row becomes a
 * goal through `opened_from`, `record` writes it out and `from_record` restores it. `Quest`
 * answers its questions by combining the flags of its goals.
 */
#include "progression/quests/quest.h"

#include "art/progression.h"
#include "engine/log.h"
#include "foundation/layout.h"
#include "foundation/tables/row_reader.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr int solved_frame = 0;
constexpr int open_frame = 1;
constexpr std::string_view no_booster = "null";

// Fields are taken in the order of the columns, so these statements must not be reordered. The
// reward's columns are not adjacent: the total stands between coins and experience.
QuestRow read_quest(RowReader& line) {
    _log(line.whole_line());
    QuestRow row;
    row.id = line.whole();
    row.task_id = line.text();
    row.task_cmd = line.word<QuestCommand>();
    row.level = line.whole();
    row.reward.coins = line.whole();
    row.total = line.whole();
    row.reward.xp = line.whole();
    const std::string booster = line.text();
    row.reward.booster = parse<BoosterId>(booster);
    // The word "null" stands for no booster and passes silently. Another word that does not parse
    // is logged, and the row is kept without a booster.
    if (!row.reward.booster && booster != no_booster) {
        _log("quest_extension > DRAW: unknown reward_type! ", booster, " for quest_id = ", row.level);
    }
    row.reward.premium = line.whole();
    return row;
}

} // namespace

std::vector<QuestRow> load_quest_table() { return read_table("bal_quests.txt", read_quest); }

// The remaining fields keep their defaults, so the goal starts new, unsolved and at amount 0. A
// negative total becomes 0, which counts as reached at the next check.
QuestGoalState QuestGoalState::opened_from(const QuestRow& row) {
    return {.id = row.id,
            .level = row.level,
            .command = row.task_cmd,
            .object_id = row.task_id,
            .amount_goal = std::max(row.total, 0)};
}

// A value that is not a map, or whose command cannot be read, yields nothing. The command is the
// one field that a record cannot do without.
std::optional<QuestGoalState> QuestGoalState::from_record(const Value& value) {
    const ValueMap* record = value.map();
    const auto command = record ? read_word<QuestCommand>(*record, "command") : std::nullopt;
    if (!command) return std::nullopt;
    return QuestGoalState{.id = read_int(*record, "id"),
                          .level = read_int(*record, "level"),
                          .command = *command,
                          .object_id = read_text(*record, "object_id"),
                          .amount = read_int(*record, "amount"),
                          .amount_goal = std::max(read_int(*record, "amount_goal"), 0),
                          .active = read_flag(*record, "active"),
                          .is_new = read_flag(*record, "new"),
                          .solved = read_flag(*record, "solved"),
                          .collected = read_flag(*record, "collected"),
                          .showed_new = read_flag(*record, "showed_new"),
                          .showed_solved = read_flag(*record, "showed_solved")};
}

// The keys must match those that `from_record` reads, or the field is lost on the next load.
ValueMap QuestGoalState::record() const {
    return {{"id", text_of(id)},
            {"level", level},
            {"command", spelling(command)},
            {"object_id", object_id},
            {"amount", amount},
            {"amount_goal", amount_goal},
            {"active", active},
            {"new", is_new},
            {"solved", solved},
            {"collected", collected},
            {"showed_new", showed_new},
            {"showed_solved", showed_solved}};
}

bool Quest::deserves_banner() const {
    // `all` is true for an empty list, so without this test a quest with no goals would pass as
    // new and as solved.
    if (goals.empty()) return false;
    // A quest can earn two banners: one while it is new and untold, and one when it is solved.
    // Once `showed_new` is set the first half is false, and the second turns true when the last
    // goal is solved, until `showed_solved` is set.
    return (all(&QuestGoalState::is_new) && !any(&QuestGoalState::showed_new)) ||
           (is_solved() && !any(&QuestGoalState::showed_solved));
}

std::string Quest::title() const { return lang(string_append("mainquest_title_", level)); }

bool Quest::all(bool QuestGoalState::*flag) const { return std::all_of(goals.begin(), goals.end(), std::mem_fn(flag)); }

bool Quest::any(bool QuestGoalState::*flag) const { return std::any_of(goals.begin(), goals.end(), std::mem_fn(flag)); }

void draw_quest_mark(Canvas& canvas, Vec2 position, bool solved, double scale) {
    canvas.sprite(sprite::quest_mark, position,
                  {.frame = solved ? solved_frame : open_frame, .scale = scale, .tint = solved ? col_green : white});
}

} // namespace garrison
