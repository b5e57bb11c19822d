/*
 * Pays a reward, and draws it as lines of an amount with an icon to its left, ending at a common
 * right edge. `reward_box` measures the same lines without drawing them, so a change to the layout
 * has to be made in both places.
 */
#include "progression/reward.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "campaign/battle/booster_inventory.h"
#include "floors/economy.h"
#include "foundation/layout.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "progression/shop/offers.h"

#include <array>
#include <limits>

namespace garrison {
namespace {

constexpr double icon_size = 42;
constexpr double booster_size = 1.5 * icon_size;
constexpr double line_spacing = icon_size + 2.5 * padding;

/// Draws the label and returns where an icon of that size stands to its left.
Vec2 draw_label(Canvas& canvas, std::string_view label, Vec2 right_middle, double size) {
    canvas.text(label, right_middle, font::bunker_big, {.halign = HAlign::right, .shadow = 2});
    // Steps left over the text, the padding and half the icon, because icons are placed by their
    // centre.
    return right_middle - Vec2{font::bunker_big.width(label) + padding + size / 2, 0};
}

// Both the drawing and the measuring go through this list, which fixes the order of the lines; the
// booster comes last.
std::array<std::pair<const Sprite*, int>, 3> amounts(const Reward& reward) {
    return {std::pair{&sprite::reward_premium, reward.premium},
            {&sprite::reward_coins, reward.coins},
            {&sprite::reward_xp, reward.xp}};
}

std::string booster_grade(BoosterId booster) { return string_append(lang("ui_booster_level"), " ", grade_of(booster)); }

} // namespace

void pay(const Reward& reward) {
    coins(reward.coins);
    xp(reward.xp);
    if (reward.booster) booster(*reward.booster);
    premium(reward.premium);
}

void draw_reward(Canvas& canvas, const Reward& reward, Vec2 right_middle) {
    for (const auto& [icon, amount] : amounts(reward)) {
        if (amount == 0) continue;
        const Vec2 place = draw_label(canvas, text_of(amount), right_middle, icon_size);
        draw_fitted(canvas, *icon, Rect::centred(place, icon_size, icon_size));
        // Moves on only after a line was drawn, so amounts of 0 leave no gap.
        right_middle.y += line_spacing;
    }
    if (!reward.booster) return;
    draw_booster_icon(canvas, kind_of(*reward.booster),
                      draw_label(canvas, booster_grade(*reward.booster), right_middle, booster_size),
                      booster_size / sprite::booster_icon.width);
}

Rect reward_box(const Reward& reward, Vec2 right_middle) {
    double left = right_middle.x;
    // Starts at the largest value so that the first line sets it. A line of 42 around y = 100
    // gives a top of 79 and a bottom of 121.
    double top = std::numeric_limits<double>::max();
    double bottom = right_middle.y;
    const auto line = [&](std::string_view label, double size) {
        left = std::min(left, right_middle.x - font::bunker_big.width(label) - padding - size);
        top = std::min(top, right_middle.y - size / 2);
        bottom = std::max(bottom, right_middle.y + size / 2);
    };
    for (const auto& [icon, amount] : amounts(reward)) {
        if (amount == 0) continue;
        line(text_of(amount), icon_size);
        right_middle.y += line_spacing;
    }
    if (reward.booster) line(booster_grade(*reward.booster), booster_size);
    // `top` is still at its start value when no line was measured, so an empty reward gets a box
    // without size.
    if (top > bottom) return {right_middle.x, right_middle.y, 0, 0};
    return {left, top, right_middle.x - left, bottom - top};
}

void draw_booster_icon(Canvas& canvas, BoosterKind kind, Vec2 position, double scale) {
    // The sprite's default frame goes underneath, and the frame for the kind is laid over it at
    // the same place and scale.
    canvas.sprite(sprite::booster_icon, position, {.scale = scale});
    canvas.sprite(sprite::booster_icon, position, {.frame = booster_reward_frame(kind), .scale = scale});
}

} // namespace garrison
