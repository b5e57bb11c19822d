#pragma once

#include "foundation/widgets/header.h"

namespace garrison {

/// The header of a floor's dialog: its title, the close button and the arrows to the other floors of its kind.
class BunkerUiLivingHeader : public Header {
public:
    /// The left arrow leaves `free_places` places at the left end to other buttons.
    BunkerUiLivingHeader(std::string title, Callback close, int free_places = 0);
};

/// The header of the training dialog, with a question on a band beneath it. Its first place is free.
class BunkerUiEducationOverlay final : public BunkerUiLivingHeader {
public:
    BunkerUiEducationOverlay(std::string title, Callback close);

    /// The play column below the band.
    Rect rows_area() const;

private:
    void on_draw(Canvas& canvas) const override;

    std::string question;
};

} // namespace garrison
