#pragma once

#include "engine/actor.h"
#include "floors/unlocks.h"
#include "foundation/motion/tween.h"

namespace garrison {

/// The card of a floor, an item, a research step or a course that the new level has unlocked.
class LevelUpUnlocked final : public Actor {
public:
    /// It has no size until `grow`.
    LevelUpUnlocked(Vec2 position, const UnlockedItem& item);

    void grow(int delay);

    static constexpr int grow_frames = frames(0.5);

    /// In the order of the frames of `sprite::ui_category_strip`.
    enum class Stripe { living, production, supply, research, education };

    /// What a card shows besides its title.
    struct Face {
        std::string_view label_key;
        const Sprite* picture = nullptr;
        int picture_frame = 0;
        std::optional<Stripe> stripe{};
    };

private:
    void on_step() override;
    void on_draw(Canvas& canvas) const override;

    std::string title;
    Face face;
    Tween growth;
};

} // namespace garrison
