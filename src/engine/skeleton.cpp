/*
 * Plays a rig's animations: `play` chooses one, `advance` moves its clock and `pose` turns the
 * tracks into one transform for each bone. While a change is mixing, the previous animation stays
 * frozen at its last frame and fades out as the new one fades in.
 */
#include "engine/skeleton.h"

#include <algorithm>

namespace garrison {
namespace {

/// A bone's channels as differences from rest, so that two animations mix by adding.
using Channels = std::array<double, 5>;
using AllChannels = std::array<Channels, Rig::max_bones>;

constexpr std::size_t index(Rig::Channel channel) { return static_cast<std::size_t>(channel); }

// Needs at least one key, in order of time. Outside the keys the nearest value holds; between two
// it eases in and out. From 0 at 0 s to 10 at 1 s, 0.25 s gives 10 * 0.0625 * 2.5 = 1.5625.
double sample(std::span<const Rig::Key> keys, double second) {
    const auto after = std::find_if(keys.begin(), keys.end(), [&](const Rig::Key& key) { return key.second > second; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Rig::Key& before = *(after - 1);
    const double t = (second - before.second) / (after->second - before.second);
    return before.value + (after->value - before.value) * t * t * (3 - 2 * t);
}

void add_animation(AllChannels& channels, const Rig::Animation& animation, double frame, double weight) {
    for (const Rig::Track& track : animation.tracks) {
        // Scales rest at 1, the other channels at 0. A scale of 1.2 at weight 0.5 adds 0.1, and
        // `pose` adds the 1 back.
        const double rest = track.channel == Rig::Channel::scale_x || track.channel == Rig::Channel::scale_y ? 1 : 0;
        channels[track.bone][index(track.channel)] += (sample(track.keys, frame / frame_rate) - rest) * weight;
    }
}

} // namespace

// The rig must have at least one skin and one animation.
Skeleton::Skeleton(const Rig& rig) : source(&rig), worn(&rig.skins.front()), current{&rig.animations.front()} {}

void Skeleton::set_skin(std::string_view name) {
    worn = &source->skins.front();
    for (const Rig::Skin& skin : source->skins) {
        if (skin.name == name) worn = &skin;
    }
}

void Skeleton::play(std::string_view name, int mix_frames) {
    if (name == animation()) return;
    for (const Rig::Animation& wanted : source->animations) {
        if (wanted.name != name) continue;
        // Only two animations mix: a change in mid-mix drops the one that was still fading.
        previous = current;
        current = {&wanted};
        mix_length = mix_left = mix_frames;
        hold.reset();
    }
}

bool Skeleton::advance() {
    if (mix_left > 0) --mix_left;
    current.frame += speed;
    if (hold) current.frame = std::min(current.frame, *hold);
    const double length = duration() * frame_rate;
    // While a hold is set, the animation neither wraps nor reports its end.
    if (hold || current.frame < length) return false;
    // Keeps the overshoot: with a length of 30, frame 31 becomes 1.
    current.frame = std::fmod(current.frame, length);
    return true;
}

Skeleton::Pose Skeleton::pose() const {
    using Channel = Rig::Channel;
    AllChannels channels{};
    // With 5 of 6 mix frames left, the previous animation weighs 5/6. A mix of 0 frames cuts at
    // once and never divides by zero.
    const double fading = mix_left > 0 ? static_cast<double>(mix_left) / mix_length : 0;
    add_animation(channels, *current.animation, current.frame, 1 - fading);
    if (fading > 0) add_animation(channels, *previous.animation, previous.frame, fading);

    Pose result;
    for (std::size_t i = 0; i < source->bones.size(); ++i) {
        const Rig::Bone& bone = source->bones[i];
        const auto value = [&](Channel channel) { return channels[i][index(channel)]; };
        // Takes the resting pivot to the origin, scales and turns there, then puts it back at the
        // shifted pivot.
        const Transform about_pivot =
            Transform::placed(bone.pivot + Vec2{value(Channel::x), value(Channel::y)},
                              {1 + value(Channel::scale_x), 1 + value(Channel::scale_y)}, -value(Channel::rotate)) *
            Transform{.origin = bone.pivot * -1};
        // A parent comes earlier in the list, so its transform is already complete.
        result[i] = bone.parent ? result[*bone.parent] * about_pivot : about_pivot;
    }
    return result;
}

} // namespace garrison
