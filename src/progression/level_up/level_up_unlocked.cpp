/*
 * Draws the card of one unlocked item, which stays invisible until grow starts its tween. The
 * constructor turns the item's category and id into a face, that is a caption key, a picture and
 * perhaps a coloured stripe, so drawing needs no further lookups in the item. Every offset and
 * size is multiplied by the current scale, which makes the parts grow together as one card.
 */
#include "progression/level_up/level_up_unlocked.h"

#include "art/fonts.h"
#include "art/hud.h"
#include "art/progression.h"
#include "floors/floor_kind.h"
#include "floors/slots/slots.h"
#include "foundation/layout.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"

namespace garrison {
namespace {

using Face = LevelUpUnlocked::Face;
using Stripe = LevelUpUnlocked::Stripe;

// Heights are measured from the card's centre at full size, with negative values above it.
constexpr double title_y = -99;
constexpr double picture_y = -6;
constexpr Vec2 picture_size{236, 122};
constexpr double label_y = 82;
constexpr double stripe_y = 109;
constexpr Vec2 stripe_size{236, 12};

std::optional<Stripe> stripe_of(FloorCategory category) {
    switch (category) {
    case FloorCategory::appartement: return Stripe::living;
    case FloorCategory::production: return Stripe::production;
    case FloorCategory::supply: return Stripe::supply;
    case FloorCategory::research: return Stripe::research;
    case FloorCategory::education: return Stripe::education;
    // Floors of the remaining categories get a card without a stripe.
    default: return std::nullopt;
    }
}

Face floor_face(std::string_view name) {
    // A name that is no known building falls back to the lobby, so there is a kind to take a
    // picture from in any case.
    const FloorKind& kind = floor_kind(parse<BuildingIdentifier>(name).value_or(BuildingIdentifier::lobby));
    return {"ui_build", kind.picture, kind.frame, stripe_of(kind.category)};
}

Face item_face(std::string_view name, std::string_view label_key, Stripe stripe) {
    const auto [picture, frame] = product_picture(name);
    return {label_key, picture, frame, stripe};
}

Face face_of(const UnlockedItem& item) {
    switch (item.category) {
    case UnlockCategory::build: return floor_face(item.id);
    case UnlockCategory::research: return item_face(item.id, "ui_research", Stripe::research);
    case UnlockCategory::education: return item_face(item.id, "ui_education", Stripe::education);
    case UnlockCategory::produce: break;
    }
    // The produce category covers two sorts of goods. An id that parses as a unit name gets the
    // production caption and stripe, and any other counts as supply.
    return parse<UnitName>(item.id) ? item_face(item.id, "ui_production", Stripe::production)
                                    : item_face(item.id, "ui_supply", Stripe::supply);
}

} // namespace

LevelUpUnlocked::LevelUpUnlocked(Vec2 position, const UnlockedItem& item)
    : Actor(position, sprite::level_up_unlocked), title(lang(item.id)), face(face_of(item)) {
    depth = -1;
    scale = 0;
}

void LevelUpUnlocked::grow(int delay) {
    growth = {.from = 0, .to = 1, .length = grow_frames, .curve = EasingCurve::back_in_out, .delay = delay};
}

void LevelUpUnlocked::on_step() {
    growth.step();
    // The curve swings below zero at its start, and a negative scale would draw the card mirrored.
    // Near the end it overshoots 1, which is kept as a small bounce.
    scale = std::max(growth.value(), 0.0);
}

void LevelUpUnlocked::on_draw(Canvas& canvas) const {
    const double size = scale.x;
    // Holds until the card begins to grow, so waiting cards draw neither frame nor text.
    if (size <= 0) return;
    // Turns an offset and a size at full scale into a rectangle at the current one: at half scale
    // the picture's 236 by 122 becomes 118 by 61, centred 3 above the middle.
    const auto area = [&](double below, Vec2 extent) {
        return Rect::centred({x, y + below * size}, extent.x * size, extent.y * size);
    };
    const double text_width = width() - 4 * padding * size;

    Actor::on_draw(canvas);
    canvas.text(title, {x, y + title_y * size}, font::bunker_header,
                {.scale = 0.75 * size, .max_width = text_width, .shadow = 2});
    if (face.picture) draw_fitted(canvas, *face.picture, area(picture_y, picture_size), {.frame = face.picture_frame});
    canvas.text(lang(face.label_key), {x, y + label_y * size}, font::bunker_big,
                {.scale = 0.9 * size, .max_width = text_width});
    if (face.stripe) {
        // The enum's value is the frame number, so research shows frame 3. Reordering Stripe would
        // change the colours.
        canvas.sprite_stretched(sprite::ui_category_strip, area(stripe_y, stripe_size),
                                {.frame = static_cast<int>(*face.stripe)});
    }
}

} // namespace garrison
