#pragma once

#include "engine/figure.h"

#include <string>

namespace garrison {

enum class Side { left, right };

struct SpeakerStyle {
    double bubble_rate = 0.35; ///< The share of the rest of its way by which the bubble grows or shrinks in a frame.
    double bubble_lift = 247;  ///< How far the bubble's top edge is above the speaker's head.
    bool veiled = true; ///< Whether he means to darken the screen behind him; the layout check holds him to that.
    double veil = 0.5;  ///< How much he darkens the screen.
    double move_speed = 300.0 / frame_rate;
    bool from_display_edge = false; ///< He sets out from beyond the display's edge rather than the play column's.
};

/// The commander, who walks in from an edge of the play column, speaks in a bubble and walks out again.
class Speaker : public Figure {
public:
    enum class Phase { walking_in, opening, speaking, closing, walking_out };

    Phase phase() const { return current; }
    /// Closes the bubble and sends him off. Ignored unless he is speaking.
    void dismiss();
    /// Where his bubble is when it is full.
    Rect bubble_box() const;

    std::string speech;
    /// Shows the tap prompt, and lets a press anywhere dismiss him.
    bool tap_to_continue = true;

protected:
    /// `y` is where his feet are.
    Speaker(Side side, double y, std::string speech, const SpeakerStyle& style = {});

    /// Runs in every frame, after he has moved, with the phase that the frame began in.
    virtual void on_phase_step(Phase /*phase*/) {}
    /// His bubble has just become full.
    virtual void on_speaking() {}
    /// He has walked out and is about to be destroyed.
    virtual void on_left() {}

    /// Draws what the bubble holds around the `centre` of its body, scaled by how far the bubble has grown.
    virtual void draw_speech(Canvas& canvas, Vec2 centre, double growth) const;
    /// The middle of the bubble's body, wherever he stands.
    Vec2 bubble_centre() const;

    void on_press_anywhere() override;

private:
    void on_draw(Canvas& /*canvas*/) const final {}
    void on_draw_end(Canvas& canvas) const final;
    void draw_bubble(Canvas& canvas) const;

    void advance();
    bool walk_to(double goal);
    double presence() const;
    double inward() const { return dest_x > source_x ? 1 : -1; }

    SpeakerStyle style;
    double source_x;
    double dest_x;
    Phase current = Phase::walking_in;
    double speech_scale = 0;
    Alarm motion{this, &Speaker::advance};
    Alarm prompt_countdown{this};
};

} // namespace garrison
