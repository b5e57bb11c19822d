/*
 * Offers a shortcut whose icon and destination both follow `solved_quest`, which
 * `update_qa_button` works out anew at each call. Quests go before achievements when both have
 * something to collect.
 */
#include "bunker/hud/bunker_ui_qa.h"

#include "art/ui.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/progress_port.h"
#include "foundation/saves/io.h"
#include "foundation/screens/room_transition.h"
#include "foundation/widgets/layers.h"

namespace garrison {

/// Set until the player has first opened the quests this way.
constexpr const char* invitation_key = "display_qa_button";

BunkerUiQa::BunkerUiQa() : Btn({}, sprite::btn_medium) {
    use_end = true;
    visible = false;
    depth = layer::hud;
    io_find_fallback(Section::general, invitation_key, 1);
}

void BunkerUiQa::update_qa_button(const Actor& navigation_bar) {
    solved_quest = io_flag(Section::general, invitation_key) || quest_can_be_collected();
    visible = navigation_bar.visible && !globals().tutorial && (solved_quest || achievement_is_any_solved());
    // Leaves one button's width and two paddings between its right edge and the bar, as room for
    // the next officer.
    move_to({navigation_bar.box().left - 2 * padding - 1.5 * width(), navigation_bar.y});
}

void BunkerUiQa::on_click() {
    // The invitation alone makes `solved_quest` true, so without this the button would go on
    // leading to the quests with nothing to collect.
    if (solved_quest) io_set(Section::general, invitation_key, 0);
    room_transition(solved_quest ? TransitionName::quests : TransitionName::achievements);
}

void BunkerUiQa::draw_button(Canvas& canvas) const {
    draw_face(canvas, medium_frame::blue, solved_quest ? medium_frame::quests : medium_frame::achievements,
              wobble.value());
}

} // namespace garrison
