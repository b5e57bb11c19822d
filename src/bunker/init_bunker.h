#pragma once

#include "engine/actor.h"
#include "foundation/saves/io.h"

namespace garrison {

/// The root of the bunker screen. It builds the screen from the save files, one step a frame behind a loading picture,
/// then ticks the floors and has them and the officers saved.
class InitBunker final : public Actor, public SaveParticipant {
public:
    InitBunker();

    void write_save_files() override;

    /// Asks for a scroll to the last floor. That waits for the end of the tutorial.
    bool show_last_level = false;

private:
    void on_step() override;
    void on_key(Key key) override;
    void on_draw_end(Canvas& canvas) const override;
    void on_screen_end() override { leave(); }
    void on_game_end() override { leave(); }

    void run_load_step();
    void finish_set_up();
    void put_screen_to_sleep();
    void set_sleepers_active(bool awake);
    void show_news();
    void leave();

    int load_step = 0;
    Alarm loading{this, &InitBunker::run_load_step};
    Ref<Actor> walls; ///< Beside the loading picture and the dialogs.
    /// What has been built so far stands still until the set-up is over.
    std::vector<Ref<Actor>> sleepers;
    int frame_of_second = 0;
};

} // namespace garrison
