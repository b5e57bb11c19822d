/*
 * Checks each region's two map files: the rectangles for their count, the borders for placement,
 * symmetry and reachability. Areas are looked up by their text, so a follower must be spelled
 * exactly as in the area column.
 */
#include "campaign/map/region_tables.h"
#include "dev/data_check/rules.h"

#include <set>

namespace garrison {
namespace {

std::set<std::string> followers_of(const SheetRow& area) {
    const std::vector<std::string> followers = string_split(area.text("followers"), ' ');
    return {followers.begin(), followers.end()};
}

void check_borders(const Sheet& borders) {
    for (const SheetRow& row : borders.rows) {
        const std::string& area = row.text("area");
        // Each area has a fixed line in the file. Rows are numbered from 1, hence the + 1.
        const int line = MapTransitionTable::line_of(row.whole("area")) + 1;
        if (row.number != line) row.fault("area ", area, " belongs on line ", line);
        for (const std::string& follower : followers_of(row)) {
            const SheetRow* other = borders.find({{"area", follower}});
            if (!other) {
                row.fault("there is no area \"", follower, "\"");
            } else if (!followers_of(*other).contains(area)) {
                row.fault("area ", follower, " does not list area ", area, " in return");
            }
        }
    }
}

// Walks depth first. Borders run both ways, so the walk keeps meeting areas it has seen; the
// failed insert is what ends the recursion. An area without a row is not marked.
void reach_from(const std::string& area, const Sheet& borders, std::set<std::string>& reached) {
    const SheetRow* row = borders.find({{"area", area}});
    if (!row || !reached.insert(area).second) return;
    for (const std::string& follower : followers_of(*row)) reach_from(follower, borders, reached);
}

void check_region(DataAudit& audit, MapRegion region) {
    using namespace field;
    const int areas = area_counts[region];
    const Sheet rectangles(audit, string_append("map_coords_", region, ".txt"),
                           {{"name", any}, {"x", number}, {"y", number}, {"width", positive}, {"height", positive}});
    // Malformed lines count here too, so a bad rectangle is not reported again as a missing one.
    if (rectangles.last_line.number != areas) {
        rectangles.last_line.fault(rectangles.last_line.number, " areas instead of ", areas);
    }

    const Sheet borders(audit, string_append("map_state_transitions_", region, ".csv"),
                        {{"area", number}, {"followers", any}});
    // Area -1 has a row of its own: 5 areas need the rows -1 to 4, six in all.
    borders.expect_range("area", -1, areas - 1);
    check_borders(borders);

    // Marking -1 beforehand spares it the fault below. It also stops the walk from passing through
    // it, so areas linked only by way of -1 count as unreached.
    std::set<std::string> reached{"-1"};
    reach_from(text_of(start_areas[region]), borders, reached);
    for (const SheetRow& row : borders.rows) {
        if (!reached.contains(row.text("area"))) row.fault("area ", row.text("area"), " cannot be reached");
    }
}

} // namespace

void check_maps(DataAudit& audit) {
    for (const MapRegion region : every<MapRegion>) check_region(audit, region);
}

} // namespace garrison
