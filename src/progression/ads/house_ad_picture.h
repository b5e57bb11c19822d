#pragma once

#include "progression/ads/house_ad_control.h"

namespace garrison {

/// The advert. It gives the ad service one second to deliver a picture, and otherwise shows a poster of its own.
class HouseAdPicture final : public Actor {
public:
    /// Taps above `strip_bottom`, where the exit button is, open no link.
    HouseAdPicture(Orientation orientation, const std::string& language, double strip_bottom);

    enum class State { waiting, fallback, downloaded };
    State state() const;

private:
    void on_answer(const std::optional<std::string>& body);
    void on_picture(const std::optional<Image>& picture);

    void on_step() override { --rot; }
    void on_release_anywhere() override;
    void on_draw(Canvas& canvas) const override;

    double strip_bottom;
    std::string link_url;
    std::optional<Image> downloaded;
    double rot = 0;
    Alarm patience{this}; ///< Answers count only while it runs.
};

} // namespace garrison
