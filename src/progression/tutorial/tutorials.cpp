/*
 * Connects the port that the game's controls call with the objects that run the tutorials. Calls
 * for a tutorial are passed to its handler and do nothing when there is none, so callers need not
 * know whether one is running. The hints place a guide and a hand directly, without a handler.
 */
#include "progression/tutorial/tutorials.h"

#include "foundation/layout.h"
#include "foundation/modals/info.h"
#include "foundation/saves/io.h"
#include "foundation/text/lang.h"
#include "progression/tutorial/tutorial_guide.h"
#include "progression/tutorial/tutorial_hand.h"
#include "progression/tutorial/tutorial_handler.h"
#include "progression/tutorial/tutorial_in_between.h"

namespace garrison {

void create_tutorial_handlers() {
    if (!io_flag(Section::user, "tutorial_played")) create<TutorialHandler>();
    create<TutorialInBetween>();
}

void Tutorials::tutorial_trigger_skip(int skipped_steps) {
    if (auto* handler = first<TutorialHandler>()) handler->advance(skipped_steps);
}

void Tutorials::tutorial_trigger_in_between(int skipped_steps) {
    if (auto* intro = first<TutorialInBetween>()) intro->advance(skipped_steps);
}

int Tutorials::tutorial_intro_step() const {
    const auto* intro = first<TutorialInBetween>();
    // 0 is also Step::none, so a missing introduction looks the same as one that is not running.
    return intro ? static_cast<int>(intro->step()) : 0;
}

void Tutorials::tutorial_rewind() {
    if (auto* handler = first<TutorialHandler>()) handler->interrupt();
}

void Tutorials::tutorial_lobby() { show_info(Side::right, screen_height - 2 * padding, lang("tutorial_lobby")); }

void Tutorials::tutorial_point_at(Actor& target, Vec2 offset) {
    // Old hands go before the new one is created; in the other order the new one would be
    // destroyed with them.
    tutorial_remove_hands();
    create<PointingHand>(target, offset);
}

void Tutorials::tutorial_remove_hands() { destroy_all<TutorialHand>(); }

void Tutorials::tutorial_show_rockets_hint(bool guide_on_left, double guide_y, Vec2 alien) {
    tutorial_guide(guide_on_left ? Side::left : Side::right, guide_y, "", lang("tut_rockets_hint"));
    create<PointingHand>(alien);
}

void Tutorials::tutorial_show_units_hint(double guide_y, Actor* button) {
    tutorial_guide(Side::right, guide_y, "", lang("tutorial_units"));
    if (button) point_at(*button, pointing::down_left);
}

void Tutorials::tutorial_remove_guides() {
    destroy_all<TutorialGuide>();
    tutorial_remove_hands();
}

} // namespace garrison
