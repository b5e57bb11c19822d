#pragma once

#include "foundation/modals/sliding_panel.h"

#include <string>

namespace garrison {

/// A small sliding panel with a text above its buttons.
class MessagePanel : public SlidingPanel {
public:
    const std::string content;

protected:
    MessagePanel(double y, const Sprite& sprite, std::string content);

private:
    void draw_panel(Canvas& canvas) const override;
};

/// A question with an OK and an abort button.
class Popup final : public MessagePanel {
public:
    Popup(double y, std::string content, const Callback& ok, const Callback& abort);

    Ref<BtnPopConfirmation> btn_ok;
    Ref<BtnPopConfirmation> btn_abort;
};

/// A note with an OK button.
class Hint final : public MessagePanel {
public:
    Hint(double y, std::string content, const Callback& ok);

    Ref<BtnPopConfirmation> btn_ok;

private:
    void on_destroy() override;

    Callback ok;
};

// Both show nothing and return no panel while a modal panel is open. A callback runs when the panel has gone.
Ref<Popup> show_popup(double y, std::string text, const Callback& ok = {}, const Callback& abort = {});
Ref<Hint> show_hint(double y, std::string text, const Callback& ok = {});

} // namespace garrison
