/*
 * Turns a transition name and the current screen into the next screen and a matching history.
 * Moves go through three helpers: visit adds one way back, start_over replaces the history, and
 * return_to_last takes the newest entry off. visit and return_to_last first restore the copy that
 * on_screen_start made, so that copy has to be taken whenever a screen begins.
 */
#include "foundation/screens/room_manager.h"

#include "engine/log.h"
#include "foundation/game.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/ports/battle_port.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/text/lang.h"

namespace garrison {

void RoomManager::run(TransitionName name) {
    const Screen here = current_screen();
    switch (name) {
    case TransitionName::back: return go_back();
    case TransitionName::next: return go_next();
    case TransitionName::pause: return pause();
    case TransitionName::map: return visit(Screen::map, Screen::bunker);
    // Asking for the shop inside the shop only reloads it. A visit would push the shop onto the
    // history, and "back" would then lead from the shop to itself.
    case TransitionName::shop: return here == Screen::shop ? room_restart() : visit(Screen::shop, here);
    case TransitionName::quests: return visit(Screen::quests, here);
    case TransitionName::settings: return visit(Screen::settings, Screen::map);
    case TransitionName::achievements: return visit(Screen::achievements, here);
    case TransitionName::ads: return visit(Screen::house_ad, here);
    case TransitionName::exit: return start_over(Screen::bunker, {Screen::bunker});
    case TransitionName::result: return start_over(Screen::result, {});
    case TransitionName::level_up: return start_over(Screen::level_up, {Screen::bunker});
    case TransitionName::sort: return start_over(Screen::sort, {Screen::bunker});
    }
}

void RoomManager::on_screen_start() {
    rooms_on_entry = rooms;
    _log("screen: ", spelling(current_screen()));
}

void RoomManager::on_key(Key key) {
    // The tutorial blocks only the key; a "back" transition that comes through run still works.
    if (key == Key::back && !globals().tutorial) go_back();
}

void RoomManager::go_back() {
    // While a popup is open, going back does nothing to the screen below it.
    if (popup_open()) return;
    switch (current_screen()) {
    case Screen::entry:
    case Screen::welcome:
    case Screen::result: return;
    case Screen::fight: return fight_pause(globals().game_running);
    case Screen::bunker:
        if (!globals().initialized_bunker) return;
        // From another bunker view "back" first returns to the floors; only there does it ask
        // about ending the game.
        return globals().current_view == BunkerView::floors ? ask_to_end_game() : show_view(BunkerView::floors);
    default: return return_to_last();
    }
}

void RoomManager::go_next() {
    switch (current_screen()) {
    case Screen::entry: return game().go_to(Screen::welcome);
    case Screen::welcome: return visit(Screen::bunker, Screen::welcome);
    case Screen::map: return visit(Screen::troops, Screen::map);
    case Screen::troops: return start_over(Screen::fight, {});
    case Screen::result:
    case Screen::house_ad:
        if (globals().move_to_bunker) return start_over(Screen::bunker, {Screen::bunker});
        // The bunker stands twice because "back" on the map uses up one entry. The bunker then
        // opens with {bunker} left, the same history as after the move in the line above.
        return start_over(Screen::map, {Screen::bunker, Screen::bunker});
    default: return;
    }
}

void RoomManager::pause() {
    switch (current_screen()) {
    case Screen::shop: return;
    // A battle is halted in place and keeps its screen, unlike the other screens, which give way
    // to the welcome screen.
    case Screen::fight: return fight_pause(true);
    default: return start_over(Screen::welcome, {Screen::welcome});
    }
}

void RoomManager::ask_to_end_game() {
    show_popup(view_centre().y, lang("popup_game_end"), {this, [] { game().request_end(); }});
}

void RoomManager::visit(Screen screen, Screen way_back) {
    // Example: the bunker was entered with {bunker}, and quests and shop are both asked for in one
    // frame. The second visit starts from {bunker} again and ends with {bunker, bunker}, not with
    // three entries.
    rooms = rooms_on_entry;
    room_add(way_back);
    game().go_to(screen);
}

void RoomManager::start_over(Screen screen, std::initializer_list<Screen> ways_back) {
    room_clear();
    for (const Screen way_back : ways_back) room_add(way_back);
    game().go_to(screen);
}

void RoomManager::return_to_last() {
    rooms = rooms_on_entry;
    game().go_to(room_get_last());
}

Screen RoomManager::room_get_last() {
    if (rooms.empty()) return Screen::bunker;
    const Screen last = rooms.back();
    rooms.pop_back();
    return last;
}

} // namespace garrison
