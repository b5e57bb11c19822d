#pragma once

#include "engine/actor.h"

#include <string>

namespace garrison {

/// A recessed field that shows a caption and an amount.
class TextField final : public Actor {
public:
    TextField(Vec2 position, std::string content);

    std::string content;
    int my_amount = 1;

private:
    void on_draw(Canvas& canvas) const override;
};

} // namespace garrison
