/*
 * Holds the press gate: button_press passes the verdict of family_gate to the button's press_rule
 * and, if that agrees, gives the feedback and calls on_press. ButtonsHandler calls it and decides
 * about the click later.
 */
#include "foundation/buttons/pressable.h"

#include "engine/runtime.h"
#include "foundation/buttons/hud_overlay.h"
#include "foundation/globals.h"

namespace garrison {
namespace {

bool family_gate(ButtonFamily family) {
    switch (family) {
    case ButtonFamily::btn: return !globals().tutorial && !popup_open();
    case ButtonFamily::pop: return popup_open();
    // Without the HUD check, a tap on an overlay would also press the floor's button beneath it.
    case ButtonFamily::level: return !popup_open() && !ui_hit_element();
    case ButtonFamily::none: break;
    }
    return true;
}

} // namespace

void button_remove(Pressable& button) { button.registered = false; }

void button_add(Pressable& button) { button.registered = true; }

void button_press(Pressable& button) {
    // Set before the rule is asked, so an override of press_rule already sees the time of this
    // press.
    button.pressed_time = running_ms();
    button.pressed = button.press_rule(family_gate(button.family));
    if (!button.pressed) return;
    if (button.family != ButtonFamily::none) {
        // Only this copy is stepped, so press_pop stays at its start for the next press.
        button.pop = button.press_pop;
        if (button.my_sound) play_sound(*button.my_sound, 1);
    }
    button.on_press();
}

void button_step(Pressable& button) { button.pop.step(); }

bool mouse_hit_object(const Actor& actor) { return actor.art_box().contains(pointer()); }

bool mouse_in_area(Vec2 centre, double width, double height) {
    return Rect::centred(centre, width, height).contains(pointer());
}

} // namespace garrison
