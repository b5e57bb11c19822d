#pragma once

#include "foundation/vocabulary/tutorial_step.h"

namespace garrison {

/// Places the step's guide and hand and opens its control. False, with nothing placed, while its screen or its
/// control is not there yet.
bool set_up_step(TutorialStep step);

} // namespace garrison
