#pragma once

#include "engine/actor.h"
#include "foundation/settings/legal_page.h"

#include <string>

namespace garrison {

/// A small link to a legal page. It works before the texts are loaded, and on any release over it.
class BtnLink final : public Actor {
public:
    BtnLink(Vec2 position, LegalPage page, std::string content);

    Rect art_box() const override;

private:
    void on_pointer_released() override;
    void on_draw_end(Canvas& canvas) const override;

    LegalPage page;
    std::string content;
};

/// Puts the three links along the bottom edge of the screen, labelled in the device's language.
void create_legal_links();

} // namespace garrison
