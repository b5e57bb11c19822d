/*
 * Lists the kinds of floor in the chosen category, with a build button on the rows that are
 * available. The dialog turns each offer into a row whose height depends on the size of the
 * category, and one layout function places all the pieces, for drawing and for the attached
 * buttons alike. A press on the build button passes the row's offer on to be paid and built.
 * Closing leads back to the categories.
 */
#include "dialogs/add_floor/selection_dialog.h"

#include "art/ui.h"
#include "dialogs/add_floor/floor_preview.h"
#include "dialogs/frame/row_drawing.h"
#include "floors/floor_kind.h"
#include "floors/floor_stack.h"
#include "foundation/modals/info.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/text/durations.h"
#include "foundation/text/lang.h"

namespace garrison {
namespace {

constexpr double info_room = 68;

/// Where the pieces of a row stand, from its top left corner.
struct SelectionLayout {
    Vec2 name;
    Rect picture;
    Vec2 price;
    Vec2 time;
    Vec2 build;

    // Tucked into the right end of the title line, in the room that `info_room` keeps free of the
    // name.
    Vec2 info() const { return {picture.right() - row_margin + padding / 2, name.y}; }
};

constexpr double picture_height = 140;
// Multiplied before it is divided, so the picture keeps the proportions of a floor.
constexpr double picture_width = picture_height * floor_width / floor_height;
constexpr double name_half_height = 20;
/// From the name's middle down to the picture's top.
constexpr double name_above_picture = 38;
/// The name and the picture stand in a block of this height.
constexpr double block_height = name_half_height + name_above_picture + picture_height;
constexpr double price_column = 474;
/// The build button's foot is level with the picture's; the time and the price stand above it.
constexpr double time_above_build = 86;
constexpr double price_above_time = 58;

/// The rows' height by the number of kinds in the category.
double row_height_for(std::ptrdiff_t kinds) {
    // The fixed heights fill nearly the same space: 2 rows take 1062, 3 take 1059 and 4 take 1060.
    // Other numbers share out the content area, and the lower limit of 1 prevents a division by
    // zero.
    switch (kinds) {
    case 2: return 531;
    case 3: return 353;
    case 4: return 265;
    default: return std::floor(content_area().height / static_cast<double>(std::max<std::ptrdiff_t>(kinds, 1)));
    }
}

/// The picture is as high in every row; a higher row has more room around it.
SelectionLayout layout_for(double row_height) {
    // The divider's height is taken off first, so the block is centred in what remains. The block
    // is 20 + 38 + 140 = 198 high: in a row of 265, the divider and the margins share the other
    // 67.
    const double block_top = (row_height - sprite::ui_divider.height - block_height) / 2;
    const Rect picture{row_margin, block_top + block_height - picture_height, picture_width, picture_height};
    const Vec2 build{column_width - row_margin - row_button_size.x / 2, picture.bottom() - row_button_size.y / 2};
    const Vec2 time{price_column, build.y - time_above_build};
    // The name's middle ends up 20 below the block's top, which is half its own height.
    return {.name = {row_margin, picture.top - name_above_picture},
            .picture = picture,
            .price = time - Vec2{0, price_above_time},
            .time = time,
            .build = build};
}

} // namespace

// Goes one step back instead of leaving the building dialogs.
void InitBunkerLevelAddSelection::close_dialog() { show_view(BunkerView::add_overview); }

void InitBunkerLevelAddSelection::build_dialog() {
    const FloorCategory category = globals().view_selected;
    add_header(category_name(category));
    for (const BuildOffer& offer : build_offers(category)) {
        // Counts the kinds, not the offers: a kind without a price row gets no row, but the others
        // keep their height.
        const double row_height = row_height_for(std::ssize(buildable_kinds(category)));
        const BuildingIdentifier kind = offer.copy.building_identifier;
        add_row<BtnLevelSelection>(offer, row_height, bunker_unlock_contains(kind));
        // The row has already been told whether its kind is new, so the badge stays for this
        // showing and the mark is gone for the next. Deleting first would lose the badge.
        bunker_unlock_delete(kind);
    }
}

BtnLevelSelection::BtnLevelSelection(const BuildOffer& offer, double height, bool is_new)
    : BtnLevelParent(height, level_get_category(offer.copy.building_identifier)), offer(offer), is_new(is_new) {
    if (offer.is_already_built) mark_exhausted();
    // Both limits are set before `available()` is asked below, where it decides whether the row
    // gets a build button.
    require_level(offer.copy.building_level_available);

    const SelectionLayout layout = layout_for(height);
    attach<BtnInfo>(at(layout.info()), text_of(offer.copy.building_identifier));
    if (available()) attach<BtnLevelSelectionBuild>(at(layout.build), *this);
}

// The same spot as the build button, which an unavailable row does not have.
Vec2 BtnLevelSelection::sign_centre() const { return at(layout_for(height()).build); }

void BtnLevelSelection::draw_content(Canvas& canvas) const {
    const SelectionLayout layout = layout_for(height());
    const BuildingIdentifier kind = offer.copy.building_identifier;
    const Rect picture = at(layout.picture);
    draw_row_title(canvas, lang(spelling(kind)), at(layout.name), picture.width - info_room);
    draw_floor_preview(canvas, kind, picture);
    draw_worker_mark(canvas, kind, picture);
    // With every copy built, the offer holds the last copy's row, whose price and time no longer
    // matter.
    if (offer.is_already_built) return;

    draw_row_price(canvas, offer.copy.price, at(layout.price), row_button_size.x);
    // A building time below 1 is shown as 1.
    draw_row_time(canvas, time_(std::max(offer.copy.building_time, 1.0)), at(layout.time), row_button_size.x);
    if (is_new && available()) bunker_unlock_draw(canvas, picture, unlock_scale.value());
}

BtnLevelSelectionBuild::BtnLevelSelectionBuild(Vec2 position, BtnLevelSelection& row)
    : BtnPlate(position, row_button_size, lang("btn_build")), offer(row.offer), row(row) {}

// In the tutorial the family's rule is set aside: only the tank floor can be built, and only while
// that step is awaited. This follows on from the overview, where just the production row can be
// pressed at the choice of a category.
bool BtnLevelSelectionBuild::press_rule(bool family_allows) const {
    if (!globals().tutorial) return family_allows;
    return tutorial_awaits(TutorialStep::build_tank_floor) &&
           offer.copy.building_identifier == BuildingIdentifier::tank_floor;
}

void BtnLevelSelectionBuild::on_click() {
    // The row's height on the screen goes along, so that a shop offered for lack of means appears
    // level with this row.
    build_floor(offer, row->y);
    tutorial_trigger();
}

} // namespace garrison
