/*
 * Passes calls that arrive through the game's ports on to the progression code. Actors that serve
 * a call are looked up while it runs and not stored, so they may come and go between calls.
 * Without such an actor a command does nothing and a question is answered with false.
 */
#include "progression/ports.h"

#include "engine/world.h"
#include "progression/achievements/achievements.h"
#include "progression/ads/ad_handler.h"
#include "progression/ads/rating.h"
#include "progression/level_up/init_level_up.h"
#include "progression/level_up/promotion.h"
#include "progression/quests/quest_handler.h"
#include "progression/shop/shop_handler.h"
#include "progression/tutorial/tutorials.h"

namespace garrison {
namespace {

class Progress final : public ProgressPort {
    void achievement_add(AchievementType type, double amount) override { achievement_count(type, amount); }
    void achievement_reset(AchievementType type, bool complete) override { achievement_set_back(type, complete); }
    bool achievement_is_any_solved() const override { return achievement_any_claimable(); }

    void quest_add_amount(QuestCommand command, std::string_view object_id, int amount) override {
        if (auto* quests = first<QuestHandler>()) quests->quest_add_amount(command, object_id, amount);
    }
    void quest_show_info() override {
        if (auto* quests = first<QuestHandler>()) quests->quest_show_info();
    }
    // The null test comes first, so without a handler the answer is false and nothing is
    // dereferenced.
    bool quest_can_be_collected() const override {
        const auto* quests = first<QuestHandler>();
        return quests && quests->quest_can_be_collected();
    }

    void level_up() override { promote_player(); }
    bool level_up_screen_ready() const override {
        const auto* screen = first<InitLevelUp>();
        return screen && screen->is_ready();
    }
    void show_rating() override { ask_for_rating(); }
};

class Shop final : public ShopPort {
    void show_popup_shop(Vec2 position, Currency currency, const Callback& on_abort) override {
        // Only the height of the position is handed on; its x is dropped here. Without a shop
        // handler `on_abort` is not called from here.
        if (auto* handler = first<ShopHandler>()) handler->show_popup_shop(position.y, currency, on_abort);
    }
    bool sort_video_available() const override { return exists<AdHandler>(); }
    void show_sort_video() override {
        if (auto* handler = first<AdHandler>()) handler->show_video();
    }
};

} // namespace

// Each assignment replaces and destroys whatever the port held before, so pointers taken from
// `ports` earlier must not be kept across this call.
void wire_progression(Ports& ports) {
    ports.progress = std::make_unique<Progress>();
    ports.shop = std::make_unique<Shop>();
    ports.tutorial = std::make_unique<Tutorials>();
}

} // namespace garrison
