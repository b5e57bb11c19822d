/*
 * Builds the settings panel and the buttons on it. The constructor places the children relative to
 * the content box and prepares the line with the start time once; draw_panel then only paints that
 * finished text.
 */
#include "foundation/settings/settings.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "foundation/layout.h"
#include "foundation/saves/io.h"
#include "foundation/settings/settings_buttons.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr int slide_frames = 24;

// From the top of the content box.
constexpr double time_started_y = 191;
constexpr double switches_y = 375;
constexpr double first_link_y = 580;

constexpr double switch_gap = 56;

// Pads to two places: 7 gives "07", 12 stays "12". Meant for numbers from 0 up.
std::string two_digits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string date_time_text(DateTime moment) {
    const CalendarTime local = local_time(moment);
    const std::string day = two_digits(local.day);
    const std::string month = two_digits(local.month);
    // Day 5, month 3, year 2024 reads "05.03.2024" in German and "2024-03-05" in any other
    // language.
    const std::string date = userLang() == "de" ? string_append(day, ".", month, ".", local.year)
                                                : string_append(local.year, "-", month, "-", day);
    return string_append(date, "  ", two_digits(local.hour), ":", two_digits(local.minute));
}

} // namespace

Settings::Settings()
    : TitledPanel(modal_y(), lang("view_settings"), {.length = slide_frames, .veil_fades = false}),
      time_started(lang("ui_world_saving_since") + ":#" +
                   date_time_text(io_time(Section::time, "first_start", now()))) {
    const Rect content = content_box();
    attach<BtnCloseSettings>(close_place(), Callback{this, &Settings::close});

    // The distance from the middle to each switch's centre. It is half a switch plus half the gap,
    // so the inner edges lie 28 to either side of x and 56 remain free between them.
    const double reach = (switch_gap + sprite::settings_btn_big.width) / 2;
    attach<BtnSettingBig>(Vec2{x - reach, content.top + switches_y}, AudioSetting::music);
    attach<BtnSettingBig>(Vec2{x + reach, content.top + switches_y}, AudioSetting::sound);

    const Vec2 first_link{x, content.top + first_link_y};
    // One button height plus a padding, so that a padding stays free between neighbouring links.
    // The three sit at 0, 1 and 2 pitches.
    const Vec2 pitch{0, sprite::settings_btn_wide.height + padding};
    attach<BtnSetting>(first_link, LegalPage::terms, lang("ui_terms_and_conditions"));
    attach<BtnSetting>(first_link + pitch, LegalPage::imprint, lang("ui_about"));
    attach<BtnSetting>(first_link + pitch * 2, LegalPage::privacy, lang("ui_privacy"));
}

void Settings::draw_panel(Canvas& canvas) const {
    // The panel has to be painted first, or it would cover the text.
    TitledPanel::draw_panel(canvas);
    canvas.text(time_started, {x, content_box().top + time_started_y}, font::bunker_big, {.alpha = 0.9});
}

} // namespace garrison
