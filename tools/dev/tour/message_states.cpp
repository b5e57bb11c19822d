/*
 * Opens, one after another, the messages that the language table holds, each in the kind of panel
 * its key calls for, and takes a picture of the longest of each kind. One staged game serves the
 * whole walk, so whatever a message leaves open would stand in the way of the next. Each turn
 * therefore shows the message, waits until its panel is at rest and then brings the game back to
 * the bunker's floors. Whatever cannot be opened throws, which ends the walk at that key.
 */
#include "campaign/map/map.h"
#include "campaign/map/map_point.h"
#include "campaign/mission/init_mission.h"
#include "dev/tour/album.h"
#include "dev/tour/legs.h"
#include "dev/tour/state_legs.h"
#include "floors/bunker_level.h"
#include "floors/floor_queries.h"
#include "floors/floor_stack.h"
#include "foundation/globals.h"
#include "foundation/layout.h"
#include "foundation/modals/info.h"
#include "foundation/modals/modal_panel.h"
#include "foundation/modals/popup.h"
#include "foundation/modals/speaker.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/screens/screen.h"
#include "foundation/tables/tables.h"
#include "foundation/text/lang.h"
#include "foundation/text/strings.h"
#include "officers/bunker_officer.h"
#include "progression/shop/shop_handler.h"

namespace garrison {
namespace {

/// The widest amount that a question names: a price or a count.
constexpr int widest_amount = 99'999;

/// Questions, notes and explanations are named for their panel. The lobby's explanation is named for the tutorial
/// that gives it.
constexpr std::array<std::string_view, 4> message_prefixes{"popup_", "hint_", "info_", "tutorial_lobby"};

// Serves as the key under which tour_every_message keeps the longest message, so each kind gets
// its own picture. `own` stands for the keys listed in own_panels.
enum class Panel { popup, hint, info, own };

/// The keys of the language table that the game shows in panels, in table order.
std::vector<std::string> message_keys() {
    std::vector<std::string> keys;
    // A table that cannot be read counts as empty text and gives no keys, which tour_every_message
    // turns into an error.
    for (const std::string& line : string_split(platform().data.read("language.csv").value_or(""), '\n')) {
        // The key is what stands before the first semicolon: "popup_a;Text" gives "popup_a". A
        // line without a semicolon is taken whole.
        const std::string key = line.substr(0, line.find(';'));
        if (std::ranges::any_of(message_prefixes, [&key](std::string_view prefix) { return key.starts_with(prefix); }))
            keys.push_back(key);
    }
    return keys;
}

// Compares size(), not the width as drawn. The check for an empty list has to come first, since
// std::ranges::max needs at least one element.
std::string longest(std::vector<std::string> texts) {
    return texts.empty() ? "" : std::ranges::max(texts, {}, &std::string::size);
}

// Reads the officers that exist at that moment, so the answer depends on the game having been
// staged.
std::string longest_officer_name() {
    std::vector<std::string> names;
    for (const BunkerOfficer& officer : all<BunkerOfficer>()) names.push_back(officer_find_name(officer));
    return longest(names);
}

std::string longest_course_name() {
    std::vector<std::string> names;
    for (const EducationRow& row : tables().education) names.push_back(lang(row.education_name));
    return longest(names);
}

/// The text as the game fills it, with the longest value that it can be given.
std::string message_text(const std::string& key) {
    if (key == "popup_dismiss_officer") return lang(key, longest_officer_name());
    if (key == "hint_officer_educated") return lang(key, longest_course_name());
    return lang(key, widest_amount);
}

void open_teacher_hire(Visit& visit) {
    show_dialog(visit, BuildingIdentifier::weapen_floor);
    visit.tap("BtnLevelEducationPerform");
    visit.tap("BtnUpgrade");
}

// With 42 conquests staged this taps area 43. The map is looked up only once the transition has
// settled. The walk ends away from the bunker, and close_messages has to lead back.
void open_saboteur_picker(Visit& visit) {
    room_transition(TransitionName::map);
    visit.settle();
    first<Map>()->area_of(mid_game.conquests + 1)->tap();
    visit.settle();
    first<InitMission>()->start();
}

/// Messages that are the title of a panel of their own, and how that panel opens.
struct OwnPanel {
    std::string_view key;
    void (*open)(Visit&);
};

// A row here is enough for both panel_of and show_message, as both search this table by the whole
// key before they look at prefixes.
constexpr OwnPanel own_panels[] = {{"popup_pick_teacher", open_teacher_hire},
                                   {"popup_pick_saboteurs", open_saboteur_picker}};

// The table goes first because its keys begin with "popup_" too and would otherwise count as plain
// popups. What matches no prefix here, such as "tutorial_lobby", is an explanation.
Panel panel_of(std::string_view key) {
    if (std::ranges::find(own_panels, key, &OwnPanel::key) != std::end(own_panels)) return Panel::own;
    if (key.starts_with("popup_")) return Panel::popup;
    if (key.starts_with("hint_")) return Panel::hint;
    return Panel::info;
}

/// Opens the panel as the game does for that key.
void show_message(Visit& visit, const std::string& key) {
    ShopHandler& shop = *first<ShopHandler>();
    // The special cases stand before the general ones: "hint_shop_enter_premium" would also pass
    // as a hint, and "popup_shop_enter_" keys as popups.
    if (const auto own = std::ranges::find(own_panels, key, &OwnPanel::key); own != std::end(own_panels)) {
        own->open(visit);
    } else if (key == "hint_shop_enter_premium") {
        shop.hint_at_premium();
    } else if (key.starts_with("popup_shop_enter_")) {
        // The rest of the key names the currency: "popup_shop_enter_coins" hands "coins" to parse.
        const auto currency = parse<Currency>(key.substr(std::string_view("popup_shop_enter_").size()));
        if (!currency) throw std::runtime_error("no currency is named " + key);
        shop.show_popup_shop(modal_y(), *currency, {});
    } else if (panel_of(key) == Panel::popup) {
        show_popup(modal_y(), message_text(key), Callback{});
    } else if (panel_of(key) == Panel::hint) {
        show_hint(modal_y(), message_text(key));
    } else {
        show_info(message_text(key));
    }
}

void wait_until_at_rest(Visit& visit, const std::string& key) {
    // Has to come before the wait, whose condition also holds when there is no panel at all and
    // would let an unopened message pass.
    if (!popup_open() && !exists<Speaker>()) throw std::runtime_error(key + " opens no panel");
    visit.wait_for(key, [] {
        return !first<ModalPanel>([](const ModalPanel& panel) { return !panel.at_rest(); }) &&
               !first<Speaker>([](const Speaker& speaker) { return speaker.phase() != Speaker::Phase::speaking; });
    });
    visit.settle(0.5);
}

void close_messages(Visit& visit) {
    destroy_all<ModalPanel>();
    destroy_all<Speaker>();
    visit.player.frames();
    // Going by way of the map gives the back transition the same starting point, whichever screen
    // the message led to.
    if (current_screen() != Screen::bunker) {
        room_transition(TransitionName::map);
        visit.settle(1);
        room_transition(TransitionName::back);
        visit.settle(1);
    }
    show_view(BunkerView::floors);
    visit.settle(0.5);
}

} // namespace

void tour_every_message(Visit& visit) {
    visit.stage(mid_game);
    const std::vector<std::string> keys = message_keys();
    // Without this an empty list would skip both loops and the leg would end without a complaint.
    if (keys.empty()) throw std::runtime_error("the language table names no message");

    // A picture of the longest text of each kind of panel.
    std::map<Panel, std::string> longest_of;
    for (const std::string& key : keys) {
        std::string& longest_key = longest_of[panel_of(key)];
        // An empty entry means that no key of this kind has come yet. Texts are compared as filled
        // in, and on a tie the earlier key stays: of sizes 40, 55 and 55 the second is kept.
        if (longest_key.empty() || message_text(key).size() > message_text(longest_key).size()) longest_key = key;
    }
    for (const std::string& key : keys) {
        show_message(visit, key);
        wait_until_at_rest(visit, key);
        if (longest_of[panel_of(key)] == key) visit.shot("message_" + key);
        close_messages(visit);
    }
}

} // namespace garrison
