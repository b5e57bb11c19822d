#pragma once

#include "engine/actor.h"
#include "foundation/motion/tween.h"
#include "foundation/sound/sound.h"

namespace garrison {

/// Decides when a press may count, before the button's own rule is asked.
enum class ButtonFamily {
    none,  ///< Always, and without the pop and the sound: floors and officers.
    btn,   ///< Not in the tutorial and not under a popup.
    pop,   ///< Only while a popup is open.
    level, ///< Not under a popup and not through the HUD.
};

/// Makes an actor a button that ButtonsHandler drives: `class Lamp : public Figure, public Pressable`, constructed
/// with `Pressable(*this, family)`. It is hit by its `art_box` while it is visible. There is no topmost rule: every
/// button under the pointer judges a press for itself.
class Pressable : public Tapped {
public:
    Pressable(const Pressable&) = delete;
    Pressable& operator=(const Pressable&) = delete;

    /// Runs its action as a tap would, but without asking the gate.
    void click() { on_click(); }
    /// The factor by which it is drawn smaller just after a press.
    double pop_scale() const { return pop.value(); }

    /// A press on it counted and has not been released. Clearing it cancels the click.
    bool pressed = false;
    /// `running_ms()` at the last press on it, counted or not, until the release.
    std::optional<double> pressed_time;
    /// When set, it takes presses only there, as in the window of a scrolling list.
    std::optional<Rect> press_area;
    std::optional<SoundId> my_sound = SoundId::button;
    /// Its size after a press that counts.
    Tween press_pop{.from = 0.85, .to = 1, .length = frames(0.15), .curve = EasingCurve::back_in};

protected:
    Pressable(Actor& self, ButtonFamily family) : self(self), family(family) {}
    ~Pressable() = default;

    /// Whether a press counts. An override may narrow the family's verdict or replace it.
    virtual bool press_rule(bool family_allows) const { return family_allows; }
    /// A press has just counted.
    virtual void on_press() {}
    /// The pointer was released over it after a press that counted.
    virtual void on_click() {}

private:
    friend class ButtonsHandler;
    friend void button_add(Pressable& button);
    friend void button_remove(Pressable& button);
    friend void button_press(Pressable& button);
    friend void button_step(Pressable& button);

    Actor& self;
    ButtonFamily family;
    bool registered = true;
    Tween pop{.to = 1};
};

/// A button is registered from the start. These two take it out of ButtonsHandler's care and put it back.
void button_remove(Pressable& button);
void button_add(Pressable& button);

/// The press gate: asks the family and then the button's own rule, and gives a press that counts its feedback.
void button_press(Pressable& button);
/// Moves the pop of its last press on by a frame.
void button_step(Pressable& button);

/// Whether the pointer is on the actor's art at scale 1.
bool mouse_hit_object(const Actor& actor);
bool mouse_in_area(Vec2 centre, double width, double height);

} // namespace garrison
