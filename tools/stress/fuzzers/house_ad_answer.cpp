/*
 * Serves the input as the ad page to one headless game kept across runs, opens the ad screen and
 * taps its centre, then aborts on a missing request or an opened link that is no web address.
 */
#include "dev/headless_game.h"
#include "foundation/screens/screen.h"
#include "platform/web/web_formats.h"

#include <cstdlib>

/// The input is the server's answer. Whatever it says, nothing but a web address may be fetched or opened.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace garrison;
    static HeadlessGame player({.data_folders = {GAME_DATA}});
    HeadlessPlatform& machine = player.machine;
    machine.log.recording = machine.audio.recording = false;
    machine.data.replaced["settings.txt"] = "house_ad_endpoint=http://ads.test\nmaker_site=http://maker.test";
    machine.web.pictures = {{"http://ads.test/a.png", {90, 160}}};
    machine.web.pages["http://ads.test/ads"] = std::string(data, data + size);
    // The game outlives each run, so requests left from the last input would hide a missing one
    // now.
    machine.web.requests.clear();
    machine.web.opened_links.clear();

    player.game().go_to(Screen::house_ad);
    player.frames(4);
    player.draw();
    player.tap(screen_centre());

    if (machine.web.requests.empty()) std::abort();
    for (const std::string& link : machine.web.opened_links) {
        if (!is_web_address(link)) std::abort();
    }
    return 0;
}
