/*
 * Replaces ports of the running game with recorders, so that a test can check what the game
 * reported without the real subsystem acting on it. The spies belong to the game's port slots, and
 * tests read them through the returned reference.
 */
#pragma once

#include "foundation/game.h"
#include "foundation/ports/ports.h"
#include "foundation/saves/io.h"
#include "foundation/text/strings.h"

// Stand-ins for the ports that note what they are told. Install one after the start: `auto& progress =
// spy_on_progress();`

namespace garrison {

struct ProgressSpy final : ProgressPort {
    void achievement_add(AchievementType type, double amount) override { achievements[type] += amount; }
    void quest_add_amount(QuestCommand command, std::string_view object_id, int amount) override {
        quests[string_append(command, " ", object_id)] += amount;
    }
    // Unlike the other calls this one changes the save, because code that reads the level
    // afterwards must see it raised.
    void level_up() override { io_add(Section::user, "level", 1); }

    EnumMap<AchievementType, double> achievements;
    std::map<std::string, int> quests; ///< By command and object, such as "build tank_floor".
};

struct BattleSpy final : BattlePort {
    void fight_pause(bool pause) override { pauses.push_back(pause); }

    std::vector<bool> pauses;
};

struct ShopSpy final : ShopPort {
    // The abort callback is dropped and never called. Both lists grow together, so the same index
    // in each belongs to the same call.
    void show_popup_shop(Vec2 position, Currency currency, const Callback& /*on_abort*/) override {
        offers.push_back(currency);
        places.push_back(position);
    }

    std::vector<Currency> offers;
    std::vector<Vec2> places;
};

// Destroys the port installed before, so references to that one end here. The new reference holds
// until the slot is filled again or the game is gone. It takes any implementation of the port, not
// just a spy.
template <class Spy, class Port>
Spy& install(std::unique_ptr<Port>& port) {
    port = std::make_unique<Spy>();
    return static_cast<Spy&>(*port);
}

inline ProgressSpy& spy_on_progress() { return install<ProgressSpy>(game().ports->progress); }
inline BattleSpy& spy_on_battle() { return install<BattleSpy>(game().ports->battle); }
inline ShopSpy& spy_on_shop() { return install<ShopSpy>(game().ports->shop); }

} // namespace garrison
