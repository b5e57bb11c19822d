/*
 * Shoots the result screen with both rewards, with one of them missing, and after a defeat. For
 * each case it swaps in a wave table with one reward set to 0, restarts the game so that it runs
 * on that table, fights the next mission and fells the loser's bunker. The cases share one saved
 * game and the same unedited table.
 */
#include "campaign/battle/battle.h"
#include "campaign/battle/field/fight_bunker.h"
#include "campaign/result/init_result.h"
#include "dev/tour/legs.h"
#include "dev/tour/state_legs.h"
#include "foundation/globals.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

constexpr char waves_file[] = "bal_waves_alien.txt";
constexpr std::size_t coins_column = 4;
constexpr std::size_t xp_column = 5;

struct ResultCase {
    const char* name;
    bool won;
    std::optional<std::size_t> zeroed_column; ///< The reward that this mission's row leaves out.
};

constexpr ResultCase result_cases[] = {{"result_won_both_rewards", true, std::nullopt},
                                       {"result_won_coins_alone", true, xp_column},
                                       {"result_won_experience_alone", true, coins_column},
                                       {"result_lost_coins_alone", false, std::nullopt}};

/// The wave table with one column of one mission's row set to 0.
std::string waves_without(const std::string& table, int mission_id, std::optional<std::size_t> column) {
    std::string edited;
    for (const std::string& line : string_split(table, '\n')) {
        const std::vector<std::string> cells = string_split(line, '|');
        std::string row = line;
        // Lines too short to have the column stay as they are. With column 4, the row
        // "7|a|b|c|50|9" of mission 7 becomes "7|a|b|c|0|9".
        if (column && cells.size() > *column && cells[0] == text_of(mission_id)) {
            row.clear();
            for (std::size_t cell = 0; cell < cells.size(); ++cell)
                row += string_append(cell == 0 ? "" : "|", cell == *column ? "0" : cells[cell]);
        }
        // Blank lines drop out here, and each row kept ends in a line break.
        if (!row.empty()) edited += row + "\n";
    }
    return edited;
}

} // namespace

void tour_results(Visit& visit) {
    visit.stage(mid_game);
    const std::string waves = platform().data.read(waves_file).value_or("");
    int mission_id = mid_game.conquests;
    for (const ResultCase& result : result_cases) {
        // Each case takes a mission of its own, counting on from the staged conquests. The lost
        // one comes last, so no later case builds on a mission that was not won.
        ++mission_id;
        // Edited from the table read at the start, so the 0 of an earlier case does not carry
        // over. It must be in place before the restart.
        visit.player.machine.data.replaced[waves_file] = waves_without(waves, mission_id, result.zeroed_column);
        visit.player.restart();
        if (!enter_bunker(visit.player)) throw std::runtime_error("the game does not restart");
        stage_battle(visit.player, mission_id);
        FightBunker& loser = *current_battle()->bunker(result.won ? FightParty::alien : FightParty::player);
        visit.wait_for("the battle's end", [&loser] {
            loser.take_hit(loser.health_max());
            return current_battle()->phase() == BattlePhase::over;
        });
        visit.wait_for("the result", [] { return exists<InitResult>() && first<InitResult>()->is_ready(); });
        visit.settle(3);
        visit.shot(result.name);
        first<InitResult>()->proceed();
        visit.settle(3);
    }
    // The replacement would otherwise stay in force for whatever this machine runs next.
    visit.player.machine.data.replaced.erase(waves_file);
}

} // namespace garrison
