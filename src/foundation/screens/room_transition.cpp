/*
 * Translates requests for a screen change, given as text or as an enum value, and hands them to
 * the room manager. Text is lowered in case, looked up among the aliases and then among the
 * regular spellings. Restarting a screen goes directly to the game and leaves the history alone.
 */
#include "foundation/screens/room_transition.h"

#include "engine/log.h"
#include "foundation/game.h"
#include "foundation/globals.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_manager.h"

#include <cctype>

namespace garrison {
namespace {

std::optional<TransitionName> find_transition(std::string_view name) {
    using enum TransitionName;
    // Several words may share a transition, as "win" and "lose" do. "welcome" means pause, so
    // during a fight it halts the battle and in the shop it does nothing.
    constexpr std::array<std::pair<std::string_view, TransitionName>, 8> aliases{{{"quest", quests},
                                                                                  {"setting", settings},
                                                                                  {"achievement", achievements},
                                                                                  {"welcome", pause},
                                                                                  {"exit_fight", exit},
                                                                                  {"win", result},
                                                                                  {"lose", result},
                                                                                  {"advertising", ads}}};
    for (const auto& [alias, transition] : aliases) {
        if (alias == name) return transition;
    }
    return parse<TransitionName>(name);
}

} // namespace

void room_transition(TransitionName name) {
    // Without a room manager the request is dropped silently.
    if (auto* manager = first<RoomManager>()) manager->run(name);
}

void room_transition(std::string_view name) {
    std::string lower_case(name);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the detour
    // through unsigned char.
    for (char& letter : lower_case) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (const std::optional<TransitionName> transition = find_transition(lower_case)) {
        room_transition(*transition);
    } else {
        _log("room_transition: unhandled transition name! ", lower_case);
    }
}

bool show_level_up_if_due() {
    if (globals().tutorial || !io_flag(Section::general, "show_level_up")) return false;
    // Cleared before leaving, so that one level-up leads to its screen once and the next call
    // returns false.
    io_set(Section::general, "show_level_up", 0);
    room_transition(TransitionName::level_up);
    return true;
}

void room_restart() { game().go_to(current_screen()); }

} // namespace garrison
