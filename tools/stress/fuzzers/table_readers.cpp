/*
 * Puts the input in place of each file in the data folder, then runs the loaders one after
 * another. Their results go unchecked, so a run fails only by a crash or an escaping exception.
 */
#include "campaign/map/region_tables.h"
#include "dev/headless_game.h"
#include "foundation/tables/tables.h"
#include "foundation/tables/web_settings.h"
#include "foundation/text/translation.h"
#include "progression/quests/quest.h"

#include <filesystem>

/// Every reader gets the input as its file. A NUL byte ends it; what follows is the maps' table of transitions.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace garrison;
    static HeadlessGame player({.data_folders = {GAME_DATA}});
    static const std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(GAME_DATA), {});
    const std::string input(data, data + size);
    const std::string table = input.substr(0, input.find('\0'));
    // "ab\0cd" gives the table "ab" and the transitions "cd". Without a NUL both are the whole
    // input; a NUL at the very end leaves the transitions empty, as substr may start at the size.
    const std::string transitions = table == input ? input : input.substr(table.size() + 1);

    player.machine.log.recording = false;
    for (const std::filesystem::path& file : files) {
        player.machine.data.replaced[file.filename()] = file.extension() == ".csv" ? transitions : table;
    }
    load_balancing();
    load_quest_table();
    for (const MapRegion region : every<MapRegion>) region_areas(region);
    web_setting("legal_domain");
    Translation().read(table, "de");
    return 0;
}
