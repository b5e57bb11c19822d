/*
 * Plays the guided parts of the game by doing what the game asks for. play_tutorial loops until
 * the goal, the tutorial's end or a time limit: each round it first clears a start sign or pause
 * menu, otherwise reports a new step and lets follow_hand make one move. Every path through
 * follow_hand runs frames, which is what moves the game on between rounds.
 */
#include "dev/hand_follower.h"

#include "app/os_observer.h"
#include "campaign/battle/hud/fight_button.h"
#include "campaign/battle/hud/fight_ui_paused.h"
#include "dev/headless_game.h"
#include "foundation/globals.h"
#include "progression/tutorial/tutorial_request.h"

namespace garrison {
namespace {

constexpr int hold_frames = frames(1);
constexpr double patience_ms = 300'000;

bool in_tutorial_battle() {
    return globals().tutorial && globals().tutorial_step == TutorialStep::win_battle && globals().tutorial_step_enabled;
}

/// The start sign or the pause menu's button, when one of them holds the game up.
Actor* way_back_into_play() {
    if (auto* sign = first<OsObserver>(); sign && sign->visible) return sign;
    return first<FightUiButtonPause>(
        [](const FightUiButtonPause& button) { return button.cmd == PauseCommand::resume; });
}

} // namespace

void follow_hand(HeadlessGame& player) {
    const std::optional<TutorialRequest> request = tutorial_request();
    if (!request) {
        const FightButton* tank = in_tutorial_battle() ? deploy_button(UnitType::tank) : nullptr;
        return tank ? player.tap(*tank) : player.frames();
    }
    if (request->is_drag()) return player.drag(request->press, request->release);
    player.press(request->press);
    // These frames come on top of the one that press has already run, so the pointer stays down
    // longer before the release.
    if (globals().tutorial && globals().tutorial_units) player.frames(hold_frames);
    player.release(request->release);
}

bool play_tutorial(HeadlessGame& player, TutorialStep goal, const std::function<void(TutorialStep)>& on_step) {
    TutorialStep seen = TutorialStep::none;
    for (const double deadline = running_ms() + patience_ms; running_ms() < deadline;) {
        if (const Actor* control = way_back_into_play()) {
            player.tap(*control);
            continue;
        }
        // A cleared tutorial flag counts as the end only once the game has loaded.
        if (globals().loaded && !globals().tutorial) return true;
        if (globals().tutorial_step != seen && (tutorial_request() || in_tutorial_battle())) {
            seen = globals().tutorial_step;
            if (on_step) on_step(seen);
            // Steps compare by their order in the enum, so jumping past the goal also ends the
            // run.
            if (seen >= goal) return true;
        }
        follow_hand(player);
    }
    return false;
}

} // namespace garrison
