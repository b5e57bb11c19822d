#pragma once

#include "foundation/modals/sliding_panel.h"

#include <string>

namespace garrison {

/// The panel with the audio switches and the legal pages. Open it with `create<Settings>()`.
class Settings final : public SlidingPanel {
public:
    Settings();

private:
    void draw_panel(Canvas& canvas) const override;
    Rect content_box() const;

    std::string time_started;
};

} // namespace garrison
