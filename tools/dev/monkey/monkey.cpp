/*
 * Plays the game by random input. Each move draws an action, carries it out through the headless
 * player, waits a few frames and adds the frames that passed to a running count. The controls to
 * tap are looked up afresh for each tap. All choices draw from one seeded generator, so a draw
 * that is added, removed or moved changes everything a seed does after it.
 */
#include "dev/monkey/monkey.h"

#include "app/os_observer.h"
#include "campaign/map/map_point.h"
#include "dev/hand_follower.h"
#include "floors/bunker_level.h"
#include "floors/floor_stack.h"
#include "foundation/buttons/pressable.h"
#include "foundation/globals.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/text/strings.h"
#include "progression/quests/quest_info_item.h"
#include "progression/tutorial/tutorial_request.h"

#include <utility>

namespace garrison {
namespace {

/// Ways out, which a monkey that took them as often as any other control would never get far.
constexpr std::array<std::string_view, 5> exits{"BtnClose", "BtnPause", "BtnStatusbarAdd", "BtnLink", "BtnInfo"};

/// Whether this is a screen with little to find out.
bool bored() {
    const Screen screen = current_screen();
    return screen == Screen::shop || screen == Screen::quests || screen == Screen::achievements;
}

// visit_floor scrolls by a direct call and not by a touch, so it is kept to moments when the
// floors are the current view and neither a tutorial nor a popup is in the way.
bool floors_are_free() {
    const GameGlobals& state = globals();
    return state.initialized_bunker && state.current_view == BunkerView::floors && !state.tutorial && !popup_open();
}

bool is_control(const Actor& actor) {
    if (const auto* area = dynamic_cast<const MapPoint*>(&actor)) return area->state != MapAreaState::unavailable;
    return dynamic_cast<const Pressable*>(&actor) || dynamic_cast<const OsObserver*>(&actor) ||
           dynamic_cast<const QuestInfoItem*>(&actor);
}

/// The controls on the display by the name of their type, so that a rare kind is tapped as often as a common one.
std::map<std::string, std::vector<const Actor*>> controls_on_display() {
    const Rect display{0, view_top(), screen_width(), screen_height};
    std::map<std::string, std::vector<const Actor*>> controls;
    for (const Actor& actor : all<Actor>()) {
        // An actor that is partly in view counts only when its centre is on the display. The map
        // holds bare pointers, so use it before another frame can remove an actor.
        if (actor.visible && is_control(actor) && display.contains(actor.box().centre()))
            controls[type_name(actor)].push_back(&actor);
    }
    return controls;
}

} // namespace

Monkey::Monkey(HeadlessGame& player, std::uint64_t seed)
    : player(player), random(seed), restlessness(random.pick(std::array{0.002, 0.01, 0.05})),
      haste(random.pick(std::array{0.1, 0.4, 0.8})) {}

void Monkey::move() {
    frame_before = world().frame_number();
    if (player.game().ended()) restart(false);
    choose_move();
    wait();
    // After a restart frame_before is 0. If a move starts at frame 500 and restarts at 510,
    // restart adds 10, and this line adds what the new world has run.
    frames += static_cast<int>(world().frame_number() - frame_before);
}

void Monkey::choose_move() {
    if (random.chance(restlessness)) return interrupt();
    if (tutorial_request() && random.chance(0.5)) {
        description = "follow the hand";
        return follow_hand(player);
    }
    if (bored() && random.chance(0.04)) return press_back();
    if (floors_are_free() && random.chance(0.2)) return visit_floor();
    // One draw is shared out by rising limits: 72% tap a control, 12% tap anywhere, 13% drag, 1.5%
    // go back and 1.5% wait. These are shares of the moves that no branch above has taken.
    const double draw = random.unit();
    if (draw < 0.72) return tap_control();
    if (draw < 0.84) return tap(random_point(), 0);
    if (draw < 0.97) return drag();
    if (draw < 0.985) return press_back();
    description = "let time pass";
    player.skip(random.real(0, 1800));
}

void Monkey::press_back() {
    description = "back";
    player.key(Key::back);
}

/// Scrolls there as the navigation bar does, since the lower floors would seldom be seen otherwise.
void Monkey::visit_floor() {
    const Ref<BunkerLevel> floor = random.pick(levels());
    const Vec2 wall = floor->position() + Vec2{100, 40};
    show_level(floor->my_floor_number);
    player.frames();
    tap(on_display(wall), 0);
    // tap writes the description anew, so anything to add has to come after it.
    description += " on a floor";
}

void Monkey::tap_control() {
    auto controls = controls_on_display();
    if (random.chance(0.75)) {
        for (const std::string_view name : exits) controls.erase(std::string(name));
    }
    if (controls.empty()) return tap(random_point(), 0);
    // The kind is picked first and the actor second: with 30 actors of one type and one of
    // another, each type still gets half of the taps.
    const auto [name, actors] = random.pick(controls);
    const Rect box = random.pick(actors)->box();
    // At most 0.4 of the size from the centre keeps the point inside: in a box 100 wide it stays
    // at least 10 from either side.
    const Vec2 offset{box.width * random.real(-0.4, 0.4), box.height * random.real(-0.4, 0.4)};
    tap(on_display(box.centre() + offset), random.chance(0.1) ? random.whole(1, frame_rate) : 0);
    description += " on " + name;
}

void Monkey::tap(Vec2 point, int held_frames) {
    description = string_append("tap ", point.x, " ", point.y, " held ", held_frames);
    player.press(point);
    player.frames(held_frames);
    // A second finger, or a call coming in.
    if (held_frames > 0 && random.chance(0.1)) player.key(Key::back);
    if (held_frames > 0 && random.chance(restlessness)) player.system_pause();
    player.release(point);
}

void Monkey::drag() {
    const Vec2 from = random_point();
    const Vec2 to = random_point();
    description = string_append("drag ", from.x, " ", from.y, " to ", to.x, " ", to.y);
    player.press(from);
    if (random.chance(0.2)) player.frames(frame_rate / 2);
    const int steps = random.whole(1, 12);
    // The cast avoids a whole-number division, which would give 0 for every step but the last. The
    // last step lands exactly on the target.
    for (int step = 1; step <= steps; ++step) player.move(lerp(from, to, static_cast<double>(step) / steps));
    player.release(to);
}

void Monkey::interrupt() {
    switch (random.whole(0, 4)) {
    case 0: return restart(false);
    case 1: return restart(true);
    case 2: description = "clock jump"; return player.skip(random_absence());
    default:
        description = "system pause";
        player.system_pause();
        return player.skip(random_absence());
    }
}

void Monkey::restart(bool killed) {
    description = killed ? "kill and restart" : "restart";
    // Counts the old world's frames while it still exists. The zero left in frame_before keeps
    // move() from subtracting an old frame number from the new world's, and a second restart in
    // the same move counts correctly too.
    frames += static_cast<int>(world().frame_number() - std::exchange(frame_before, 0));
    if (!killed) player.quit();
    player.kill_and_restart(random_absence());
}

void Monkey::wait() {
    // A hasty wait of a few frames lets the next input fall into an animation that is still
    // running.
    if (random.chance(haste)) return player.frames(random.whole(0, 2));
    player.frames(random.chance(0.05) ? random.whole(frame_rate, 4 * frame_rate) : random.whole(5, 30));
}

/// From a second to a year, and now and then backwards.
double Monkey::random_absence() { return std::pow(10, random.real(0, 7.5)) * (random.chance(0.25) ? -1 : 1); }

Vec2 Monkey::random_point() { return {random.real(0, screen_width()), random.real(0, screen_height)}; }

} // namespace garrison
