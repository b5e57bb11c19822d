#include "foundation/modals/popup.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

// The panel is laid out on a box of this size around its centre.
constexpr double panel_width = 445;
constexpr double panel_height = 400;

// Measured from the panel's centre.
constexpr Vec2 text_centre{0, -panel_height / 2 + 150 - 10};
constexpr double text_width = 0.9 * panel_width;
/// The answers stand below the panel's centre, 19 units or more under a text of three lines.
constexpr double buttons_y = panel_height / 2 - 150;
/// The answers stand this far in from the box's sides, with their inner edges towards the middle.
constexpr double buttons_inset = 181;
double buttons_x() { return panel_width / 2 - buttons_inset + sprite::btn_confirm.width / 2; }
/// The text keeps clear of the buttons; a longer one is set smaller.
double text_height() { return 2 * (buttons_y - sprite::btn_confirm.height / 2 - text_centre.y); }

void fill_marker(std::string& text, std::string_view marker, std::string_view key) {
    text = replace_first(std::move(text), marker, lang(key));
}

} // namespace

MessagePanel::MessagePanel(double y, const Sprite& sprite, std::string content)
    : SlidingPanel(y, sprite), content(std::move(content)) {}

void MessagePanel::draw_panel(Canvas& canvas) const {
    SlidingPanel::draw_panel(canvas);
    draw_text_box(canvas, content, Rect::centred(position() + text_centre, text_width, text_height()),
                  font::bunker_big);
}

Popup::Popup(double y, std::string content, const Callback& ok, const Callback& abort)
    : MessagePanel(y, sprite::popup_bg, std::move(content)) {
    btn_ok = add_answer(Answer::ok, position() + Vec2{buttons_x(), buttons_y}, ok);
    btn_abort = add_answer(Answer::abort, position() + Vec2{-buttons_x(), buttons_y}, abort);
}

Hint::Hint(double y, std::string content, const Callback& ok)
    : MessagePanel(y, sprite::hint_bg, std::move(content)), ok(ok) {
    btn_ok = add_answer(Answer::ok, position() + Vec2{0, buttons_y});
}

void Hint::on_destroy() {
    MessagePanel::on_destroy();
    ok();
}

Ref<Popup> show_popup(double y, std::string text, const Callback& ok, const Callback& abort) {
    if (popup_open()) return {};
    fill_marker(text, "%c", "ui_coins");
    fill_marker(text, "%t1", "ui_t1");
    fill_marker(text, "%t2", "ui_t2");
    fill_marker(text, "%p", "ui_premium");
    return create<Popup>(y, std::move(text), ok, abort);
}

Ref<Hint> show_hint(double y, std::string text, const Callback& ok) {
    if (popup_open()) return {};
    fill_marker(text, "%c", "ui_coins");
    return create<Hint>(y, std::move(text), ok);
}

} // namespace garrison
