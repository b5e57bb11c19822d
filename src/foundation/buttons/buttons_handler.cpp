#include "foundation/buttons/buttons_handler.h"

#include "engine/world.h"
#include "foundation/buttons/pressable.h"

namespace garrison {

void ButtonsHandler::on_step() {
    for (Pressable& button : all<Pressable>()) {
        if (button.registered && button.self.visible) drive(button);
    }
}

void ButtonsHandler::drive(Pressable& button) {
    const auto under_pointer = [&button] {
        return mouse_hit_object(button.self) && (!button.press_area || button.press_area->contains(pointer()));
    };
    if (input().pressed() && under_pointer()) button_press(button);
    if (input().released()) {
        if (button.pressed && under_pointer()) button.on_click();
        button.pressed = false;
        button.pressed_time.reset();
    }
    button_step(button);
}

} // namespace garrison
