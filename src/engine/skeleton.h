#pragma once

#include "engine/frames.h"
#include "engine/rig.h"

#include <array>

namespace garrison {

/// One figure of a rig: the skin it wears and where it is in its animation. Its origin is at the feet.
class Skeleton {
public:
    using Pose = std::array<Transform, Rig::max_bones>;

    /// Starts in the default skin and the rig's first animation.
    explicit Skeleton(const Rig& rig);

    const Rig& rig() const { return *source; }
    const Rig::Skin& skin() const { return *worn; }
    /// A name that the rig lacks gives the default skin.
    void set_skin(std::string_view name);

    /// Changes to the animation from its first frame, mixing over from the current pose.
    /// Does nothing when it plays already or the rig lacks it.
    void play(std::string_view name, int mix_frames = frames(0.12));
    std::string_view animation() const { return current.animation->name; }
    /// The animation's length in seconds at speed 1.
    double duration() const { return current.animation->seconds; }

    double frame() const { return current.frame; }
    void set_frame(double frame) { current.frame = frame; }
    /// Keeps the animation from running past `frame` until `release` or the next animation.
    void hold_at(double frame) { hold = frame; }
    void release() { hold.reset(); }

    /// Moves on by one frame. True when the animation has just ended; it then starts again.
    bool advance();

    /// For each bone, what takes a point of the figure at rest to where it is now.
    Pose pose() const;

    double speed = 1;

private:
    struct Playback {
        const Rig::Animation* animation = nullptr;
        double frame = 0;
    };

    const Rig* source;
    const Rig::Skin* worn;
    Playback current;
    Playback previous;
    int mix_length = 0;
    int mix_left = 0;
    std::optional<double> hold;
};

} // namespace garrison
