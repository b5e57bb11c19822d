#pragma once

#include "engine/figure.h"

namespace garrison {

/// The commander on watch. He goes through his animations one after another, for ever.
class Commander final : public Figure {
public:
    explicit Commander(Vec2 feet);

private:
    void on_animation_end() override;

    std::size_t anim = 0;
};

} // namespace garrison
