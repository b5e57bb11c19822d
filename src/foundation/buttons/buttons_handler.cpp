/*
 * Goes through the registered, visible buttons in every step, turns the pointer's press and
 * release into button_press and on_click, and moves each button's pop on.
 */
#include "foundation/buttons/buttons_handler.h"

#include "engine/world.h"
#include "foundation/buttons/pressable.h"
#include "foundation/globals.h"

namespace garrison {

void ButtonsHandler::on_step() {
    // Taken once per press and before the loop, so that a panel opened by a button's on_press does
    // not count as open at the press.
    if (input().pressed()) pressed_under_panel = popup_open();
    for (Pressable& button : all<Pressable>()) {
        if (button.registered && button.self.visible) drive(button);
    }
}

void ButtonsHandler::drive(Pressable& button) const {
    const auto under_pointer = [&button] {
        return mouse_hit_object(button.self) && (!button.press_area || button.press_area->contains(pointer()));
    };
    if (input().pressed() && under_pointer()) button_press(button);
    if (input().released()) {
        // A panel that has opened since the press takes the click away from what it covers.
        const bool covered = popup_open() && !pressed_under_panel;
        // Sliding off before the release loses the click. A press made while a panel was open is
        // not covered, so the panel's own buttons still click.
        if (button.pressed && under_pointer() && !covered) button.on_click();
        button.pressed = false;
        button.pressed_time.reset();
    }
    button_step(button);
}

} // namespace garrison
