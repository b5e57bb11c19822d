/*
 * Gives the settings buttons their looks and the link its click. The audio switch stores no state
 * of its own: it asks is_on at each drawing, so its picture follows a toggle.
 */
#include "foundation/settings/settings_buttons.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr Vec2 label_offset{0, -3};
constexpr double label_scale = 1.15;

// Each is followed by its "off" frame.
constexpr int music_on_frame = 1;
constexpr int sound_on_frame = 3;

} // namespace

BtnSetting::BtnSetting(Vec2 position, LegalPage page, std::string content)
    : BtnPop(position, sprite::settings_btn_wide), page(page), content(std::move(content)) {}

// The language is read at the click, not when the button is made.
void BtnSetting::on_click() { open_legal_page(page, userLang()); }

void BtnSetting::draw_button(Canvas& canvas) const {
    BtnPop::draw_button(canvas);
    // The label shares the button's pop scale, so both grow and shrink together; its width is
    // limited to nine tenths of the button.
    canvas.text(content, position() + label_offset, font::bunker_big,
                {.scale = label_scale * pop_scale(), .max_width = 0.9 * width(), .shadow = 2});
}

BtnSettingBig::BtnSettingBig(Vec2 position, AudioSetting setting)
    : BtnPop(position, sprite::settings_btn_big), setting(setting) {}

void BtnSettingBig::draw_button(Canvas& canvas) const {
    // Music uses frame 1 for on and 2 for off, sound 3 and 4.
    const int on_frame = setting == AudioSetting::music ? music_on_frame : sound_on_frame;
    draw_face(canvas, 0, is_on(setting) ? on_frame : on_frame + 1);
}

} // namespace garrison
