#pragma once

#include "foundation/modals/titled_panel.h"

#include <string>

namespace garrison {

/// The panel with the audio switches and the legal pages. Open it with `create<Settings>()`.
class Settings final : public TitledPanel {
public:
    Settings();

private:
    void draw_panel(Canvas& canvas) const override;

    std::string time_started;
};

} // namespace garrison
