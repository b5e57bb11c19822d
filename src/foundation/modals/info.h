#pragma once

#include "foundation/buttons/button.h"
#include "foundation/globals.h"
#include "foundation/modals/speaker.h"

namespace garrison {

/// An explanation that the commander gives until the player taps. It counts as an open popup.
class Info final : public Speaker {
public:
    Info(Side side, double y, std::string text) : Speaker(side, y, std::move(text)) {}

private:
    void on_destroy() override { hold.release(); }

    ModalHold hold;
};

/// Shown even while another modal panel is open. `y` is where the commander's feet are.
Info& show_info(Side side, double y, std::string text);
/// From the left, at the bottom of what the display shows.
Info& show_info(std::string text);
/// The same for a text key, unless the flag in the save section "general" says that it has been shown before.
void show_info_once(std::string_view shown_flag, std::string_view text_key);

/// The round button that explains one topic: the text "info_" + `info_id`.
class BtnInfo final : public Btn {
public:
    BtnInfo(Vec2 position, std::string info_id);

private:
    void on_click() override;

    std::string info_id;
};

} // namespace garrison
