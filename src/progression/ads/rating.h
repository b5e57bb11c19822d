#pragma once

#include "foundation/globals.h"
#include "foundation/modals/speaker.h"

namespace garrison {

/// The commander asks for a review in the store, with a yes and a no button in his bubble.
class Rating final : public Speaker {
public:
    enum class Choice { yes, no };

    Rating();

    Rect button_box(Choice choice) const;

private:
    void on_press_anywhere() override;
    void on_release_anywhere() override;
    void on_destroy() override { hold.release(); }
    void draw_speech(Canvas& canvas, Vec2 centre, double growth) const override;

    ModalHold hold;
    std::optional<Choice> pressed;
};

/// Shows the prompt, unless the player has rated the game.
void ask_for_rating();

} // namespace garrison
