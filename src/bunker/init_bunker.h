#pragma once

#include "engine/actor.h"
#include "floors/floor_kind.h"
#include "foundation/saves/io.h"

namespace garrison {

/// The root of the bunker screen. It builds the screen from the save files, one step a frame behind a loading picture,
/// then ticks the floors and has them and the officers saved.
class InitBunker final : public Actor, public SaveParticipant {
public:
    InitBunker();

    void write_save_files() override { save_bunker(); }
    /// Writes the officers and the floors, each only if they have been loaded.
    void save_bunker();

    /// Asks for a scroll to the last floor. That waits for the end of the tutorial.
    bool show_last_level = false;

private:
    /// Fires once a second, first after `frames_left` frames.
    struct Timer {
        int frames_left;
        bool fired = false;

        void step();
    };

    void on_step() override;
    void on_key(Key key) override;
    void on_draw_end(Canvas& canvas) const override;
    void on_screen_end() override { leave(); }
    void on_game_end() override { leave(); }

    void run_load_step();
    void finish_set_up();
    void put_screen_to_sleep();
    void wake_screen();
    void set_sleepers_active(bool awake);
    void show_news();
    void tick_floors();
    bool slots_due(Work work) const;
    void leave();

    int load_step = 0;
    Alarm loading{this, &InitBunker::run_load_step};
    Alarm finishing{this, &InitBunker::finish_set_up};
    Ref<Actor> walls; ///< Beside the loading picture and the dialogs.
    /// What has been built so far stands still until the set-up is over.
    std::vector<Ref<Actor>> sleepers;

    // The kinds of work are spread over the first frames of each second.
    Timer timer_build{1};
    Timer timer_rent{1};
    Timer timer_produce{2};
    Timer timer_research{2};
    Timer timer_educate{3};
    Timer timer_espionage{3};
};

} // namespace garrison
