#pragma once

#include "foundation/modals/speaker.h"

namespace garrison {

/// The commander as the tutorial's speaker. He keeps his place on the display however the screen scrolls, and the
/// step's control opens only while his bubble is full. Walking out advances the tutorial or the introduction.
class TutorialGuide final : public Speaker {
public:
    TutorialGuide(Side side, double display_y, std::string title, std::string text, Callback on_close);

    const std::string speech_title; ///< Not drawn.

private:
    void on_phase_step(Phase phase) override;
    void on_speaking() override { open_control(true); }
    void on_left() override;
    void on_end_step() override;
    void on_destroy() override { attached_close(); }

    static void open_control(bool open);

    double display_y;
    Callback attached_close;
};

/// Replaces any guide with one who stays until he is removed; set `tap_to_continue` to let a tap dismiss him.
/// `display_y` is where his feet are.
TutorialGuide& tutorial_guide(Side side, double display_y, std::string title, std::string text, Callback on_close = {});

} // namespace garrison
