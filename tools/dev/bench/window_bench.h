#pragma once

#include "app/options.h"

// The measurements that need a display. Each throws when there is none.

namespace garrison {

class Scene;

/// The medians of frames that were shown in turns by the game and by a loop that does nothing but submit their
/// triangles, in milliseconds. Neither waits for the display's refresh.
struct WindowCost {
    double game = 0;
    double bare = 0;
    bool textures_in_main_memory = false; ///< The processor draws, for want of a graphics card.
};
WindowCost measure_window(Scene& scene, int frames);

/// The share of one processor that a minimised game takes.
double measure_minimised_load(const Options& options);

/// The median start of the real program, up to the sign that asks for a tap.
struct Launch {
    double seconds = 0;
    double processor_seconds = 0; ///< Of the main thread.
    double private_megabytes = 0; ///< Resident at its peak, less the programs and libraries that are mapped in.
};
Launch measure_launch(const std::string& save_folder);

} // namespace garrison
