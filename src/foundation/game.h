#pragma once

#include "engine/runtime.h"
#include "foundation/screens/screen.h"

#include <memory>

namespace garrison {

struct GameGlobals;
struct Ports;
class SaveStore;
class Translation;

/// One run of the game. It owns all state; free functions such as `globals()` and `lang` reach the current one.
class Game final : public Runtime {
public:
    /// Creates the actors that a screen starts with.
    using ScreenTable = std::function<void(Screen)>;

    Game(Platform platform, std::uint64_t seed, ScreenTable screens);
    ~Game() override;

    /// Changes the screen at the end of the frame, without regard to the history. See `room_transition`.
    void go_to(Screen screen) { request_screen(static_cast<ScreenId>(screen)); }

    /// The run's one `Record`, made when it is first asked for.
    template <class Record>
    Record& record() {
        std::shared_ptr<void>& slot = records[typeid(Record)];
        if (!slot) slot = std::make_shared<Record>();
        return *static_cast<Record*>(slot.get());
    }

    const std::unique_ptr<GameGlobals> globals;
    const std::unique_ptr<SaveStore> save_store;
    const std::unique_ptr<Translation> translation;
    const std::unique_ptr<Ports> ports;
    ScreenTable screens;

private:
    void populate(ScreenId id) override;
    void before_screen_end() override;
    void before_commit() override;

    std::unordered_map<std::type_index, std::shared_ptr<void>> records;
};

inline Game& game() { return static_cast<Game&>(Runtime::current()); }

/// Unsaved state of one folder that outlasts screens, in a struct that the folder declares:
/// `globals_of<OfficerGlobals>().officer_active`.
template <class Record>
Record& globals_of() {
    return game().record<Record>();
}

} // namespace garrison
