/*
 * Shows the supply resources, each in a row with its picture, name, percentage and bar. The dialog
 * adds a header, then one row per entry of the gauge table, and runs the tutorial unless a saved
 * flag says it was shown. The rows store no fill level: each draw asks for the current factor.
 */
#include "dialogs/lobby/lobby_dialog.h"

#include "art/fonts.h"
#include "dialogs/frame/btn_level_parent.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/supplies.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/progress_bar.h"

namespace garrison {
namespace {

struct Gauge {
    SupplyResource resource;
    Colour colour;
};

/// In the order and the colours of the status bar.
constexpr std::array gauges{
    Gauge{SupplyResource::food, {255, 104, 82}},
    Gauge{SupplyResource::energy, {255, 205, 60}},
    Gauge{SupplyResource::oxygen, {160, 240, 218}},
    Gauge{SupplyResource::water, {66, 176, 255}},
};

constexpr Rect picture{row_margin, 48, 164, 164};
constexpr Rect bar{216, 128, column_width - row_margin - 216, 60};
constexpr double title_y = 90;
constexpr double title_width = 320;
constexpr double mark_width = 3;
constexpr double mark_alpha = 0.35;

/// One resource with its bar.
class SupplyGaugeRow final : public BtnLevelParent {
public:
    // Four gauges give each row a quarter of the content height. A further gauge would make the
    // rows lower, while the places of picture, title and bar stay fixed.
    explicit SupplyGaugeRow(Gauge gauge) : BtnLevelParent(content_area().height / gauges.size()), gauge(gauge) {}

private:
    void draw_content(Canvas& canvas) const override {
        const double fill = supply_get_factor(gauge.resource);
        draw_item_box(canvas, spelling(gauge.resource), at(picture));
        draw_row_title(canvas, lang(spelling(gauge.resource)), at(Vec2{bar.left, title_y}), title_width);
        // Rounding up keeps a nearly empty supply from reading as zero: a fill of 0.001 shows 1 %.
        canvas.text(string_append(static_cast<int>(std::ceil(fill * 100)), " %"), at(Vec2{bar.right(), title_y}),
                    font::bunker_status, {.halign = HAlign::right, .colour = gauge.colour, .shadow = 2});
        draw_progress_bar(canvas, at(bar), fill, {.colour = gauge.colour});
        draw_mark(canvas, 0.25, 0.75);
        draw_mark(canvas, 0.5, 1);
        draw_mark(canvas, 0.75, 0.75);
    }

    // The mark at a half spans the bar's height less its padding; the quarter marks take three
    // quarters of that.
    void draw_mark(Canvas& canvas, double share, double length_share) const {
        const Vec2 centre = at(Vec2{bar.left + bar.width * share, bar.centre().y});
        canvas.rect(Rect::centred(centre, mark_width, (bar.height - 2 * padding) * length_share), white, mark_alpha);
    }

    Gauge gauge;
};

} // namespace

void InitBunkerLevelSatisfaction::build_dialog() {
    add_header(lang("view_floor_lobby"));
    for (const Gauge& gauge : gauges) add_row<SupplyGaugeRow>(gauge);

    constexpr const char* explained_key = "showed_tutorial_lobby";
    // Once the flag is set the method ends here, so anything that every opening needs belongs
    // above.
    if (io_flag(Section::general, explained_key)) return;
    tutorial_lobby();
    io_set(Section::general, explained_key, 1);
}

} // namespace garrison
