#pragma once

#include "engine/frames.h"
#include "engine/platform.h"

namespace garrison {

struct Font;
struct Rig;

/// What the built-in clip is drawn with.
struct ClipArt {
    const Font* font = nullptr;
    const Sprite* backdrop = nullptr;
    const Rig* marcher = nullptr; ///< Parades in each of its skins.
    std::string_view march{};     ///< Its animation for that.
    /// Stretched across the bottom of the display, under the marchers and the progress bar.
    const Sprite* stage = nullptr;
    double stage_feet = 0;       ///< How far below the stage's top edge the marchers stand.
    const Sprite* bar = nullptr; ///< The progress bar: its track, and a light fill to tint.
};

/// Stands in for a rewarded-video network. On Android it plays a short clip that the cross or the back key cancels;
/// elsewhere every video fails.
class StandInAds final : public AdNetwork {
public:
    static constexpr int clip_frames = frames(5);

    explicit StandInAds(const Device& device, ClipArt art = {});

    void set_up(const std::string& app_id, const std::string& zone_id) override;
    void show_video(const std::string& zone_id, std::function<void(std::optional<VideoReward>)> answer) override;
    bool showing() const override { return frames_shown.has_value(); }
    void step(const Input& input) override;
    void draw(Canvas& canvas) const override;

    /// Where a tap cancels the clip.
    Rect close_button() const;
    /// Ends the clip without answering anybody.
    void abandon();
    void move_to_device(const Device& other) { device = other; }

private:
    using Answer = std::function<void(std::optional<VideoReward>)>;

    bool cancelled_by(const Input& input);
    void finish(std::optional<VideoReward> reward);
    /// Where the marchers walk, along the bottom of the display.
    Rect stage_area(const Rect& view) const;
    void draw_parade(Canvas& canvas) const;
    void draw_controls(Canvas& canvas) const;

    Device device;
    ClipArt art;
    std::optional<std::string> known_zone;
    Answer viewer;
    std::vector<Answer> refused;
    std::optional<int> frames_shown;
    bool close_pressed = false;
};

} // namespace garrison
