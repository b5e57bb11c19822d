/*
 * Runs the result screen: it settles the battle or loads a stored result, presents it, and pays
 * the held rewards when the screen ends. `take_result` must come first, because the widgets and
 * the sound depend on what it finds. The widgets form a chain in which each starts the next:
 * header, rewards, then one bar per open unit type. The continue button comes last, or waits for
 * the tutorial to end.
 */
#include "campaign/result/init_result.h"

#include "art/fonts.h"
#include "art/ui.h"
#include "campaign/result/result_force_bar.h"
#include "campaign/result/result_header.h"
#include "campaign/result/result_rewards.h"
#include "engine/world.h"
#include "floors/held_reward.h"
#include "floors/slots/items.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/ports/tutorial_port.h"
#include "foundation/screens/room_manager.h"
#include "foundation/sound/sound.h"
#include "foundation/text/lang.h"

#include <utility>

namespace garrison {
namespace {

// The dividers under the three bands
constexpr double header_end = screen_height / 2 - 210;
constexpr double rewards_end = screen_height / 2 - 40;
constexpr double medals_end = screen_height / 2 + 490;

constexpr double rewards_y = header_end + 0.65 * (rewards_end - header_end) + 3;
// Above the first bar
constexpr double kills_title_lift = 144;
constexpr double column_heads_lift = 103;
constexpr double column_heads_spread = 180;

/// Where the bars stand, for one, two and three of them.
struct BarLayout {
    double first_y;
    double spacing;
};
constexpr std::array<BarLayout, 3> bar_layouts{
    {{rewards_end + 330, 0}, {rewards_end + 251, 170}, {rewards_end + 178, 146}}};

/// Carries the result through a visit to another screen, for as long as "back" leads to it.
class KeptResult final : public Actor {
public:
    explicit KeptResult(const MissionResult& result) : result(result) { persistent = true; }

    const MissionResult result;

private:
    // Without this, a later battle's screen would find the old result and show it in place of its
    // own.
    void on_screen_start() override {
        if (!first<RoomManager>()->leads_back_to(Screen::result)) destroy();
    }
};

/// As many as there were unit types open at that level.
std::size_t bar_count(int player_level) {
    const auto is_open = [player_level](UnitName unit) {
        return player_level >= item_get_level_available(spelling(unit));
    };
    // One bar is always there, so the count runs from 1 to 3. If fighters opened at level 5 and
    // ships at 12, level 7 would give 2.
    return 1 + (is_open(UnitName::fighter_1) ? 1 : 0) + (is_open(UnitName::ship_1) ? 1 : 0);
}

} // namespace

// `awaits_tutorial` keeps the tutorial flag as it was on entry, which lets `on_step` notice when
// the tutorial ends.
InitResult::InitResult() : Actor(screen_centre(), sprite::ui_panel), awaits_tutorial(globals().tutorial) {
    globals().game_running = false;
    globals().move_to_bunker = globals().tutorial;
    show_status_bar(true);
    create_widgets(take_result());
    play_sound(result.won ? SoundId::battle_won : SoundId::battle_lost, 2);
    tutorial_trigger();
}

// Fills `result` and returns true only for a win settled just now.
bool InitResult::take_result() {
    GameGlobals& state = globals();
    const KeptResult* kept = first<KeptResult>();
    const bool win_is_new = std::exchange(state.fight_save_mission_stats, false);
    // The exchange stands first in the `||`, so its flag is cleared in every case. A win that is
    // not marked as new counts as stored, which keeps it from being settled twice.
    const bool stored = std::exchange(state.fight_load_mission_stats, false) || (state.player_won && !win_is_new);
    // A kept result goes before everything else: nothing is settled or loaded, and the mission id
    // stays as it is.
    if (kept) result = kept->result;
    if (kept || !state.mission_id) return false;

    result = stored ? stored_result(*state.mission_id) : settle_battle(*state.mission_id, state.player_won);
    // The map shows the conquest of the mission that it finds still set.
    const bool conquered = !stored && result.won;
    if (!conquered) state.mission_id.reset();
    return conquered;
}

void InitResult::create_widgets(bool throws_marks) {
    const Vec2 emblem_place{x, (sprite::statusbar_bg.height + header_end) / 2};
    ChainedWidget* last = &create_child<ResultHeader>(*this, emblem_place, result.won);
    last->start();
    // `last` is captured by reference, so each call hooks the new widget to the current end and
    // then becomes the end itself. Only the header is started by hand.
    const auto chain = [&last](ChainedWidget& next) {
        last->to_trigger = {&next, &ChainedWidget::start};
        last = &next;
    };
    chain(create_child<ResultRewards>(*this, Vec2{x, rewards_y}, result.reward, throws_marks));

    const std::size_t bars = bar_count(result.record.users_level_on_start);
    // Two bars use the second layout: the first stands at `rewards_end` + 251 and the next 170
    // below it.
    const BarLayout layout = bar_layouts[bars - 1];
    Vec2 place{x, layout.first_y};
    for (const UnitType type : std::span(lane_unit_types).first(bars)) {
        chain(create_child<ResultForceBar>(*this, place, type, result.record.kills[type]));
        // Set in the first pass, which always happens because there is at least one bar. `on_draw`
        // relies on it.
        if (!first_bar) first_bar = last;
        place.y += layout.spacing;
    }

    const Vec2 button_place{x, (medals_end + sprite::ui_divider.height + screen_height) / 2};
    button = create_child<BtnResult>(*this, button_place, Callback{this, &InitResult::proceed});
    // During the tutorial the last bar triggers nothing, and `on_step` shows the button instead.
    if (!awaits_tutorial) last->to_trigger = {button.get(), &BtnResult::pop_in};
}

void InitResult::proceed() {
    // A level-up that is due is shown in place of the transition, so the screen stays for now.
    if (is_ready() && !show_level_up_if_due()) room_transition(TransitionName::next);
}

void InitResult::on_step() {
    // This repeats on each frame once the tutorial is over, which does no harm because `pop_in`
    // only sets a flag.
    if (awaits_tutorial && !globals().tutorial) button->pop_in();
}

void InitResult::pay_rewards() {
    pay_held_reward(HeldReward::result_xp);
    pay_held_reward(HeldReward::result_coins);
}

void InitResult::on_screen_end() {
    // Payment hangs on the end of the screen and not on the button, so leaving by another way pays
    // too.
    pay_rewards();
    if (first<RoomManager>()->leads_back_to(Screen::result)) create<KeptResult>(result);
}

void InitResult::on_draw(Canvas& canvas) const {
    Actor::on_draw(canvas);
    canvas.rect({column_left(), header_end, column_width, rewards_end - header_end}, black, 0.3);
    for (const double divider : {header_end, rewards_end, medals_end}) canvas.sprite(sprite::ui_divider, {x, divider});
    // The first bar stays hidden until the rewards before it have finished, and the headings wait
    // with it.
    if (!first_bar->visible) return;

    // The headings slide in with the first bar.
    const double middle = first_bar->x;
    canvas.text(lang("ui_destroyed_units") + ":", {middle, first_bar->y - kills_title_lift}, font::bunker_big,
                {.colour = colour_muted});
    canvas.text(lang("ui_you"), {middle - column_heads_spread, first_bar->y - column_heads_lift}, font::bunker_status,
                {.colour = colour_blue, .shadow = 2});
    canvas.text(lang("ui_alien"), {middle + column_heads_spread, first_bar->y - column_heads_lift}, font::bunker_status,
                {.colour = colour_alien, .shadow = 2});
}

} // namespace garrison
