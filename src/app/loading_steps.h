#pragma once

namespace garrison {

/// What the welcome screen does at the start of a run, one step a frame. The two spare steps have no work.
enum class LoadingStep {
    language,
    savefiles,
    first_spare,
    second_spare,
    balancing,
    quests,
    shop,
    achievements,
    tutorial,
    unlocked_items,
    sound,
    done
};

/// Does a step's work, or starts it.
void loader_perform_step(LoadingStep step);
/// Whether the work that the step started is complete.
bool loader_performed_last_step(LoadingStep step);

} // namespace garrison
