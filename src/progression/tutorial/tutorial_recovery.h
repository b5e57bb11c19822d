#pragma once

#include "foundation/vocabulary/tutorial_step.h"

// How the tutorial goes on after a quit, a crash or the phone's pause, all of which lead back to the bunker's floors.

namespace garrison {

/// The first step of the phase that was interrupted. The tank that a broken-off mission took is given back.
TutorialStep rewind_from(TutorialStep step);

/// The step that fits the bunker as it stands, which has to be set up: nothing is asked twice or waited for in vain.
TutorialStep resume_at(TutorialStep rewound);

} // namespace garrison
