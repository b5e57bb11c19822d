#pragma once

#include "foundation/buttons/pressable.h"
#include "foundation/widgets/assembly.h"

namespace garrison {

/// The command centre above the floors. A tap opens the campaign map, or offers to dismiss a homeless lift rider.
class BunkerCommand final : public Assembly, public Pressable {
public:
    BunkerCommand();

    /// Without the foot of its picture, which the lobby covers.
    Rect art_box() const override;

private:
    bool press_rule(bool family_allows) const override;
    void on_release_anywhere() override;
    void on_click() override;
    void on_end_step() override;
    void on_draw(Canvas& canvas) const override;

    Ref<Actor> commander;
};

/// The top of the lift shaft. Its door opens for officers who come and go.
class BunkerCommandCabin final : public Actor {
public:
    BunkerCommandCabin();

    bool door_open() const;

private:
    void on_draw(Canvas& canvas) const override;
};

} // namespace garrison
