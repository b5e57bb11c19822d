/*
 * Shows up to five coming officers on a sliding panel, below a title and a close button. The list
 * is fetched once, when the panel is made, while the remaining times are worked out afresh at each
 * drawing. Positions derive from the content area, which is measured from the panel's box.
 */
#include "officers/arrivals_panel.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/ui.h"
#include "foundation/buttons/btn_close.h"
#include "foundation/layout.h"
#include "foundation/text/durations.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

constexpr int row_count = 5;
constexpr Vec2 content_offset{65, 42};
constexpr Vec2 content_size{670, 749};
constexpr double portrait_x = 110;
constexpr double portrait_size = 116;
constexpr double figure_size = 98;
constexpr double text_x = 410;
constexpr double text_width = 440;
constexpr double line_offset = 22;

// The strip is sized by the close button with padding above and below, so half of it centres both
// the button and the title.
double title_height() { return sprite::btn_close.height + 2 * padding; }

std::string kind_text(OfficerArea area) {
    // This one area takes its text from the language entry named after its timer; the others use
    // the officer's title.
    return area == OfficerArea::agent_dumb ? lang(arrival_timer_id(area)) : officer_title(area);
}

void draw_arrival(Canvas& canvas, const Arrival& arrival, Rect row) {
    const double middle = row.centre().y;
    const Vec2 portrait{row.left + portrait_x, middle};
    draw_fitted(canvas, sprite::ui_storage_icon, Rect::centred(portrait, portrait_size, portrait_size));
    draw_officer_portrait(canvas, arrival.area, Rect::centred(portrait, figure_size, figure_size));
    canvas.text(kind_text(arrival.area), {row.left + text_x, middle - line_offset}, font::bunker_big,
                {.scale = 0.9, .alpha = 0.75, .max_width = text_width});
    const int seconds = seconds_until(arrival.due);
    // An arrival whose time has passed stays listed and reads as due now, since the list is not
    // fetched again.
    canvas.text(seconds > 0 ? time_(seconds) : lang("ui_now"), {row.left + text_x, middle + line_offset},
                font::bunker_big, {.scale = 1.15});
}

} // namespace

BunkerUiNextOfficerOverview::BunkerUiNextOfficerOverview()
    : SlidingPanel(view_centre().y, sprite::arrivals_bg, {.length = frames(0.4)}),
      arrivals(officer_get_spawned(row_count)) {
    const double inset = title_height() / 2;
    auto& cross =
        attach<BtnClose>(Vec2{content().right() - inset, content().top + inset}, Callback{this, &SlidingPanel::close});
    cross.on_modal = cross.use_end = true;
}

void BunkerUiNextOfficerOverview::draw_panel(Canvas& canvas) const {
    SlidingPanel::draw_panel(canvas);
    const Rect area = content();
    canvas.text(lang("ui_arriving_officers"), {area.centre().x, area.top + title_height() / 2}, font::bunker_header,
                {.scale = 0.9, .max_width = area.width - 2 * title_height(), .shadow = 3});
    // The rows share evenly what the title leaves: if it took 99 of the 749, each would be 130
    // high.
    Rect row{area.left, area.top + title_height(), area.width, (area.height - title_height()) / row_count};
    for (int index = 0; index < row_count; ++index) {
        // Drawn for empty rows too, so the panel has the same five lines however few officers are
        // coming.
        canvas.sprite(sprite::ui_divider_small, {row.centre().x, row.top});
        if (index < std::ssize(arrivals)) draw_arrival(canvas, arrivals[index], row);
        row.top += row.height;
    }
}

Rect BunkerUiNextOfficerOverview::content() const {
    // Worked out from the box at each call, so that what is drawn moves along while the panel
    // slides.
    return {box().left + content_offset.x, box().top + content_offset.y, content_size.x, content_size.y};
}

} // namespace garrison
