/*
 * Looks for quest goals that a player could fail to complete. check_quests first makes sure that
 * the levels below the cap have goals, then compares each goal's reward with that of its level's
 * first goal and hands the goal to a GoalCheck. That class picks a check by the goal's command and
 * looks up the object in the table the command draws on. The checks compare unlock levels with the
 * goal's level and report on the goal's own line.
 */
#include "dev/data_check/rules.h"
#include "foundation/tables/rows.h"
#include "foundation/vocabulary/regions.h"

#include <algorithm>

namespace garrison {
namespace {

/// Judges one goal. It counts only what happens after it opens, and nothing opens before its level.
class GoalCheck {
public:
    GoalCheck(const SheetRow& goal, const BalanceSheets& sheets) : goal(goal), sheets(sheets) {}

    void run() const {
        // The command column accepts nothing that fails to parse, so the result has a value here.
        switch (*parse<QuestCommand>(goal.text("command"))) {
        case QuestCommand::build: return expect_once(sheets.floor_prices.where({{"floor", object}}));
        case QuestCommand::assign: return check_assign();
        case QuestCommand::research: return expect_once(stages_named(sheets.research));
        case QuestCommand::educate: return check_educate();
        case QuestCommand::produce: return check_produce();
        case QuestCommand::destroyunits: return check_battles("aliens", 1);
        case QuestCommand::winbattle: return check_battles("conquer", amount);
        case QuestCommand::winbattles: return impossible("nothing reports that command");
        }
    }

private:
    template <class... Pieces>
    void impossible(const Pieces&... reason) const {
        goal.fault("impossible goal: ", reason...);
    }

    /// The rows whose name and stage make up the object, as in "tank_1_4".
    std::vector<const SheetRow*> stages_named(const Sheet& sheet) const {
        // Splits at the last underscore, since names contain underscores themselves: "tank_1_4"
        // becomes name "tank_1" and stage "4". Without an underscore the result is empty, which
        // callers treat as not found.
        const std::size_t gap = object.rfind('_');
        if (gap == std::string::npos) return {};
        return sheet.where({{"name", object.substr(0, gap)}, {"stage", object.substr(gap + 1)}});
    }

    /// What can be done only once is safe to ask for only at the very level that unlocks it.
    void expect_once(const std::vector<const SheetRow*>& rows) const {
        const auto unlocks_now = [this](const SheetRow* row) { return row->whole("level") == level; };
        if (rows.empty()) return impossible("there is no ", object);
        // Rows unlocked earlier do not count, because the player may have used them up already.
        // With amount 2 at level 5, copies unlocked at levels 3 and 5 give a count of 1 and a
        // fault.
        if (std::ranges::count_if(rows, unlocks_now) < amount) {
            impossible("level ", level, " does not unlock ", amount, " ", object);
        }
    }

    // For actions that can be repeated: an earlier unlock is fine, a later one is not. A null row
    // is the failed lookup of the caller and is reported as such.
    void expect_unlocked(const SheetRow* row, const std::string& name) const {
        if (!row) return impossible("there is no ", name);
        if (row->whole("level") > level) impossible(name, " unlocks only at level ", row->text("level"));
    }

    // The floor's first row in the file decides its unlock level.
    void expect_floor(const std::string& floor) const {
        expect_unlocked(sheets.floor_prices.find({{"floor", floor}}), floor);
    }

    void check_assign() const {
        // A floor without production rows still passes if it is a research floor or the espionage
        // floor.
        const bool has_jobs = sheets.production.find({{"floor", object}}) || object.starts_with("research_floor") ||
                              object == spelling(BuildingIdentifier::espionage_floor);
        if (!has_jobs) return impossible("no assignment to ", object, " is counted");
        expect_floor(object);
    }

    void check_educate() const {
        // Agents are listed under the plain object name, other courses under name and stage, so
        // both lookups are tried. If neither finds a row, the null agent makes expect_unlocked
        // report it.
        const SheetRow* agent = sheets.education.find({{"type", "agent"}, {"name", object}});
        const std::vector<const SheetRow*> courses = stages_named(sheets.education);
        expect_unlocked(courses.empty() ? agent : courses.front(), object);
        expect_floor(text_of(agent ? BuildingIdentifier::espionage_floor : BuildingIdentifier::weapen_floor));
    }

    void check_produce() const {
        const SheetRow* item = sheets.production.find({{"item", object}});
        expect_unlocked(item, object);
        if (!item) return;
        expect_floor(item->text("floor"));
        if (item->text("type") != "producer") return;
        // Compares with the item's level, not the goal's: if the item unlocks at 3 and another
        // producer on its floor at 7, even a goal at level 5 is reported.
        for (const SheetRow* other : sheets.production.where({{"type", "producer"}, {"floor", item->text("floor")}})) {
            if (other->whole("level") > item->whole("level")) {
                return impossible(other->text("item"), " replaces ", object, " at level ", other->text("level"));
            }
        }
    }

    void check_battles(std::string_view counted, int battles) const {
        if (object != counted) return impossible("battles report only \"", counted, "\"");
        // For destroyunits one remaining battle is enough, whatever the amount; winbattle needs as
        // many missions as its amount.
        if (missions_left() < battles) impossible("the campaign may be over by level ", level);
    }

    /// For a player who reached the goal's level by fighting alone.
    int missions_left() const {
        // Plays the missions in file order until their experience reaches the level's threshold.
        // With a threshold of 100 and missions worth 60 and 50, two are spent and mission_count -
        // 2 remain. An unknown level spends none, since check_quests reports it itself.
        const SheetRow* threshold = sheets.levels.find({{"level", goal.text("level")}});
        int experience = 0;
        int left = mission_count;
        for (const SheetRow& mission : sheets.waves.rows) {
            if (!threshold || experience >= threshold->whole("experience")) break;
            experience += mission.whole("experience");
            --left;
        }
        return left;
    }

    const SheetRow& goal;
    const BalanceSheets& sheets;
    // Members are initialised in the order of declaration, so these three must stay below goal,
    // which they read.
    const std::string object = goal.text("object");
    const int level = goal.whole("level");
    const int amount = goal.whole("amount");
};

/// The preview shows the first goal's reward and collecting pays the last one's.
void expect_one_reward(const SheetRow& goal, const SheetRow& first_goal) {
    for (const std::string_view column : {"coins", "experience", "booster", "premium"}) {
        if (goal.text(column) != first_goal.text(column)) {
            goal.fault("the reward's ", column, " differs from line ", first_goal.number);
        }
    }
}

} // namespace

void check_quests(const BalanceSheets& sheets) {
    const Sheet& quests = sheets.quests;
    quests.expect_unique("id");
    // Stops before the cap: levels 1 to 99 need a goal.
    for (int level = 1; level < last_player_level; ++level) {
        if (!quests.find({{"level", text_of(level)}})) quests.last_line.fault("no row for level ", level);
    }
    for (const SheetRow& goal : quests.rows) {
        if (!sheets.levels.find({{"level", goal.text("level")}})) goal.fault("there is no level ", goal.text("level"));
        // The lookup finds at least this goal itself, so the pointer is not null. A level's first
        // goal is compared with itself and passes.
        expect_one_reward(goal, *quests.find({{"level", goal.text("level")}}));
        GoalCheck(goal, sheets).run();
    }
}

} // namespace garrison
