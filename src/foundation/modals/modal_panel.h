#pragma once

#include "foundation/buttons/button.h"
#include "foundation/globals.h"
#include "foundation/widgets/assembly.h"

namespace garrison {

class BtnPopConfirmation;

enum class Answer { ok, abort };

/// A panel over the whole screen: `popup_open()` is true while it lives. It and its parts draw in the draw-end pass.
class ModalPanel : public Assembly {
public:
    /// Starts its way out, at whose end it destroys itself.
    virtual void close() = 0;
    /// Neither coming nor going. Only then do its answer buttons press.
    virtual bool at_rest() const = 0;

    /// Adds a button that closes the panel. `callback` runs once the panel has gone, so it may open another;
    /// the panel's parts still exist then. It may be a method of the panel itself.
    BtnPopConfirmation& add_answer(Answer answer, Vec2 position, std::function<void()> callback = {});

protected:
    ModalPanel(Vec2 position, const Sprite& sprite);

    /// For a panel that leaves the rest of the screen pressable.
    void release_hold() { hold.release(); }

    void on_draw(Canvas& /*canvas*/) const override {}
    /// An override calls this one too.
    void on_destroy() override;

private:
    friend class BtnPopConfirmation;

    ModalHold hold;
    std::function<void()> due;
};

/// The OK or abort button of a modal panel.
class BtnPopConfirmation final : public BtnPop {
public:
    BtnPopConfirmation(Vec2 position, Answer cmd, ModalPanel& parent, std::function<void()> callback);

    const Answer cmd;

private:
    bool press_rule(bool family_allows) const override;
    void on_click() override;

    Ref<ModalPanel> parent;
    std::function<void()> callback;
};

/// The middle of what the display shows below the status bar, scroll included: where most panels rest.
double modal_y();
/// Where a question or hint about something at height `y` rests: level with it, but whole on the display and clear of
/// the status bar.
double popup_y_at(double y);

} // namespace garrison
