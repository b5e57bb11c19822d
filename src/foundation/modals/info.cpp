/*
 * Shows the commander's explanations: directly, once per saved flag, or at a tap on a BtnInfo.
 */
#include "foundation/modals/info.h"

#include "art/ui.h"
#include "engine/runtime.h"
#include "foundation/layout.h"
#include "foundation/saves/io.h"
#include "foundation/text/lang.h"

namespace garrison {

constexpr int letter_frame = 1;

Info& show_info(Side side, double y, std::string text) { return create<Info>(side, y, std::move(text)); }

Info& show_info(std::string text) {
    // With a padding of 8 the feet stand 16 above the lower edge, and view_top() carries them
    // along with the scroll.
    return show_info(Side::left, view_top() + screen_height - 2 * padding, std::move(text));
}

void show_info_once(std::string_view shown_flag, std::string_view text_key) {
    if (io_flag(Section::general, shown_flag)) return;
    show_info(lang(text_key));
    // From here on io_flag finds the flag, and later calls return before showing anything.
    io_set(Section::general, shown_flag, 1);
}

BtnInfo::BtnInfo(Vec2 position, std::string info_id)
    : Btn(position, sprite::btn_info, letter_frame), info_id(std::move(info_id)) {}

// An info_id of "units" asks for the text key "info_units".
void BtnInfo::on_click() { show_info(lang("info_" + info_id)); }

} // namespace garrison
