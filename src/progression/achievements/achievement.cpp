/*
 * Shows one achievement tier as a list row and carries out its claim. The button leads to `claim`,
 * which pays the reward, sets `globals().achievement_collect` and starts a shower of icons. The
 * shower's callback, `show_next_tier`, clears that flag and puts the next tier's row in this one's
 * place. While the flag is set, claim buttons in every row refuse to be pressed.
 */
#include "progression/achievements/achievement.h"

#include "art/fonts.h"
#include "art/icons.h"
#include "campaign/battle/booster_inventory.h"
#include "engine/log.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/tables/tables.h"
#include "foundation/text/conversions.h"
#include "foundation/text/lang.h"
#include "foundation/widgets/drawing.h"
#include "foundation/widgets/progress_bar.h"
#include "foundation/widgets/reward_shower.h"
#include "progression/achievements/achievement_picture.h"
#include "progression/achievements/achievements.h"
#include "progression/list_card.h"

namespace garrison {
namespace {

constexpr double row_height = 300;
constexpr double inset = 22;
constexpr Vec2 button_size{176, 84};
constexpr Rect picture_place{inset, inset + 6, 164, 164};
// The picture ends at 22 + 164 = 186, so text starts at 208. That makes `content_width` the column
// width less 450 and `description_width` the column width less 428, which stops one inset short of
// the button.
constexpr double text_left = picture_place.right() + inset;
/// Left of the claim button and the reward column above it, with an inset on either side of both.
constexpr double content_width = column_width - (button_size.x + 4 * inset) - (text_left - inset);
/// The description may reach into the gap before the reward column, never under it. Drawn units.
constexpr double description_width = content_width + inset;
constexpr double title_scale = 0.9;
constexpr double description_scale = 0.85;
constexpr double title_y = 58;
constexpr double description_top = 90;
constexpr double stars_y = 234;
constexpr double star_spacing = 38;
constexpr double bar_height = 44;
constexpr Colour unearned_star{22, 36, 54};

// Frames between the old row's leaving and the new row's setting off.
constexpr int successor_delay = 4;

constexpr double coins_per_icon = 25;
constexpr double premium_per_icon = 10;
/// No other claim can be made while they fly.
constexpr int most_icons = 120;
constexpr ShowerStyle claim_shower{.burst = {1, 3}, .flight = {0.65, 0.65}, .linger = frames(0.25)};

// A reward with a booster is counted by its coins, any other by its premium. 500 coins give 20
// icons, 5000 would give 200 and are held to 120, and 2 premium round to 0 and are raised to 1.
int icons_for(const Reward& reward) {
    const double icons = reward.booster ? reward.coins / coins_per_icon : reward.premium / premium_per_icon;
    return std::clamp(round_to_int(icons), 1, most_icons);
}

// The button's centre, not its corner: 110 left of the row's right edge and 64 above its bottom.
Vec2 button_place(Rect row) { return Vec2{row.right() - inset, row.bottom() - inset} - button_size * 0.5; }
Vec2 reward_place(Rect row) { return {row.right() - inset, row.top + title_y}; }

} // namespace

Achievement::Achievement(RowList& list, const AchievementRow& tier)
    : ListRow(row_height), list(list), tier(tier), title(lang(string_append("txt_ach_title_", tier.id))),
      description(lang(string_append("txt_achdescription_", tier.id), tier.amount) + ".") {
    // A tier that is already claimed gets no button, and `on_draw` takes the empty reference as
    // the sign for the dark card and the icon. An unreached tier does get one, but disabled.
    if (achievement_is_solved(tier.type, tier.tier())) return;
    btn_collect = attach<BtnAchievementCollect>(button_place(box()), achievement_is_reached(tier),
                                                Callback{this, &Achievement::claim});
}

void Achievement::claim() {
    // `achievement_claim` checks the tier again, pays it and saves before anything is shown, so
    // the reward does not depend on the shower running to its end.
    if (!achievement_claim(tier)) return;
    globals().achievement_collect = true;
    btn_collect->enabled = false;
    play_sound(SoundId::reward, 2);

    const Reward reward = achievement_reward(tier);
    // A booster is shown by itself, and the shower then stands for the coins that come with it.
    if (reward.booster) ui_show_booster_plus(btn_collect->position(), kind_of(*reward.booster));
    attach<RewardShower>(btn_collect->position(), reward.booster ? RewardKind::coins : RewardKind::premium,
                         icons_for(reward), claim_shower, Callback{this, &Achievement::show_next_tier});
}

void Achievement::show_next_tier() {
    globals().achievement_collect = false;
    // Tiers of a type have consecutive ids. Matching the type as well keeps the last tier from
    // running on into another type's first row.
    const AchievementRow* next =
        tables().achievements.find(&AchievementRow::id, tier.id + 1, &AchievementRow::type, tier.type);
    if (!next) {
        // Having no successor is normal after the last tier, so only a gap before it is logged.
        if (tier.tier() < AchievementRow::tier_count) _log("achievement: no row for the next tier, id ", tier.id + 1);
        return;
    }
    auto& successor = create<Achievement>(*list, *next);
    list->replace(*this, successor);
    // The successor waits until this row has slid out, plus `successor_delay` frames.
    successor.slide_in(slide_frames + successor_delay, slide_frames);
    slide_out(slide_frames);
}

void Achievement::on_draw(Canvas& canvas) const {
    const Rect row = box();
    // Rows outside the view are not drawn at all.
    if (!row.overlaps(canvas.view())) return;
    const double left = row.left + text_left;
    const CardLook unclaimed = btn_collect && btn_collect->enabled ? CardLook::highlighted : CardLook::normal;
    draw_list_card(canvas, row, btn_collect ? unclaimed : CardLook::dark);
    const Rect picture{row.left + picture_place.left, row.top + picture_place.top, picture_place.width,
                       picture_place.height};
    draw_achievement_picture(canvas, tier.type, picture);
    canvas.text(
        title, {left, row.top + title_y}, font::bunker_header,
        {.halign = HAlign::left, .scale = title_scale, .colour = colour_gold, .max_width = content_width, .shadow = 2});
    const double bar_top = button_place(row).y - bar_height / 2;
    draw_text_box(canvas, description, description_box(row), font::bunker_big,
                  {.halign = HAlign::left, .valign = VAlign::top, .scale = description_scale});
    draw_tier_stars(canvas, {picture.centre().x - AchievementRow::tier_count * star_spacing / 2, row.top + stars_y});

    const double amount_current = achievement_get_amount(tier.type);
    // At least 1, so that a goal of 0 does not lead to a division by zero.
    const double amount_goal = std::max(tier.amount, 1.0);
    draw_progress_bar(canvas, {left, bar_top, description_width, bar_height}, amount_current / amount_goal,
                      {.label = string_append(round_to_int(amount_current), "/", amount_goal)});

    if (shows_reward()) draw_reward(canvas, achievement_reward(tier), reward_place(row));
    if (!btn_collect) canvas.sprite(sprite::icon_achievement, button_place(row));
}

// Asks the save store each time, so the reward disappears as soon as the claim is recorded, while
// the button is still there.
bool Achievement::shows_reward() const { return !achievement_is_solved(tier.type, tier.tier()); }

Rect Achievement::description_box(Rect row) const {
    // It wraps at the content width and the inset before the reward column, and ends where the bar does.
    const double top = row.top + description_top;
    // In a row 300 high the button's centre is at 236 and the bar's top at 214, so the text gets
    // 124 less `padding`.
    const double bar_top = button_place(row).y - bar_height / 2;
    return {row.left + text_left, top, description_width, bar_top - padding - top};
}

// Star n is centred (n - 0.5) spacings from the left end. With three stars that would be 19, 57
// and 95, evenly placed about the middle of 114.
void Achievement::draw_tier_stars(Canvas& canvas, Vec2 left_middle) const {
    for (int star = 1; star <= AchievementRow::tier_count; ++star) {
        canvas.sprite(sprite::rating_star, left_middle + Vec2{(star - 0.5) * star_spacing, 0},
                      {.scale = 0.8, .tint = achievement_is_solved(tier.type, star) ? colour_gold : unearned_star});
    }
}

BtnAchievementCollect::BtnAchievementCollect(Vec2 position, bool claimable, Callback claim)
    : BtnPlate(position, button_size, lang("btn_collect"), PlateColour::green, std::move(claim)) {
    enabled = claimable;
}

bool BtnAchievementCollect::press_rule(bool family_allows) const {
    // The shared flag bars all claim buttons, not just the one pressed, until the running claim is
    // over.
    return BtnPlate::press_rule(family_allows) && !globals().achievement_collect;
}

void BtnAchievementCollect::on_step() {
    // The pulse moves on even while disabled; only the scale is held at 1.
    pulse.step();
    scale = enabled ? pulse.value() : 1;
}

} // namespace garrison
