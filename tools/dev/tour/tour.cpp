/*
 * Runs the chosen legs in table order, gathers their pictures and faults in one album, and turns
 * the outcome into a summary and an exit code. Each leg gets a Visit of its own, so nothing that
 * one does to its game reaches the next.
 */
#include "dev/commands.h"
#include "dev/tour/album.h"
#include "dev/tour/legs.h"
#include "dev/tour/state_legs.h"
#include "foundation/text/strings.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace garrison {
namespace {

struct Leg {
    std::string_view name;
    void (*walk)(Visit&);
};

// The names serve as the filter's targets and as the headings under which the album files each
// leg.
constexpr Leg legs[] = {{"first_steps", tour_first_steps},
                        {"floors", tour_floors},
                        {"building", tour_building},
                        {"floor_dialogs", tour_floor_dialogs},
                        {"dialog_details", tour_dialog_details},
                        {"sorting", tour_sorting},
                        {"row_limits", tour_row_limits},
                        {"full_storage", tour_full_storage},
                        {"maps", tour_maps},
                        {"mission", tour_mission},
                        {"battle", tour_battle},
                        {"hints", tour_battle_hints},
                        {"defeat", tour_defeat},
                        {"results", tour_results},
                        {"quests", tour_quests},
                        {"shop", tour_shop},
                        {"level_up", tour_level_up},
                        {"adverts", tour_adverts},
                        {"achievement_tiers", tour_achievement_tiers},
                        {"longest_quests", tour_longest_quests},
                        {"largest_balances", tour_largest_balances},
                        {"messages", tour_messages},
                        {"every_message", tour_every_message},
                        {"save_notices", tour_save_notices},
                        {"sprites", tour_sprites},
                        {"rigs", tour_rigs}};

} // namespace

int run_tour(const WorkshopOptions& options, const TourOptions& tour) {
    HeadlessOptions machine = options.headless();
    // Drops any save folder given in the options, so the tour's machines run without one.
    machine.save_folder.reset();

    Album album(tour.folder, tour.approvals);
    for (const Leg& leg : legs) {
        // Any part of a name will do: "quests" walks both "quests" and "longest_quests". An empty
        // filter is found in every name and walks them all.
        if (leg.name.find(tour.only) == leg.name.npos) continue;
        album.begin_leg(leg.name);
        // An exception ends only its own leg and is reported under that leg's name. The Visit is
        // built inside the block, so a failure to start is caught as well.
        try {
            Visit visit(album, machine, options.seed, string_append("the start of ", leg.name));
            leg.walk(visit);
        } catch (const std::exception& error) {
            album.report(string_append(leg.name, ": ", error.what()));
        }
    }
    // Keeps a filter that matches no leg from going unreported.
    if (album.shot_count() == 0) album.report("no picture was taken");
    // The flag is true only for an unfiltered tour, which lets the album tell a whole run from a
    // partial one.
    album.finish(tour.only.empty());
    // Two changed, one new and one gone state make 4, and a single one is enough for the tour to
    // fail.
    const int changes = album.changed_count() + album.added_count() + album.gone_count();
    if (changes > 0) {
        std::cout << changes << " states differ from their approved pictures: " << tour.folder
                  << "/changes.txt names them, tools/pictures/show-changes shows them\n";
    }
    std::cout << nlohmann::json{{"shots", album.shot_count()},
                                {"states_checked", album.state_count()},
                                {"layout_faults", album.layout_fault_count()},
                                {"faults", album.fault_count()},
                                {"changed_states", album.changed_count()},
                                {"new_states", album.added_count()},
                                {"gone_states", album.gone_count()}}
              << '\n';
    // Layout faults appear in the summary but are not tested here by their own count.
    return album.fault_count() == 0 && changes == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace garrison
