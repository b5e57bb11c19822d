#pragma once

#include "engine/platform.h"
#include "progression/ads/house_ad_control.h"

namespace garrison {

/// Where the advert is shown: as large as fits, in the middle of the screen. The exit button and the badge stand
/// in its corners.
Rect house_ad_area(Orientation orientation);

/// The advert. It gives the ad service one second to deliver a picture, and otherwise shows a poster of its own.
class HouseAdPicture final : public Actor, public Tapped {
public:
    /// Taps above `strip_bottom`, where the exit button is, open no link.
    HouseAdPicture(Orientation orientation, const std::string& language, double strip_bottom);

    enum class State { waiting, fallback, downloaded };
    State state() const;

private:
    void on_answer(const WebAnswer<std::string>& body);
    void on_picture(const WebAnswer<Image>& picture);
    /// Says why the poster shows.
    void give_up();

    void on_step() override { --rot; }
    void on_release_anywhere() override;
    void on_draw(Canvas& canvas) const override;
    void draw_picture(Canvas& canvas) const;

    double strip_bottom;
    std::string link_url;
    std::optional<Image> downloaded;
    double rot = 0;
    std::string trouble;                            ///< What went wrong so far, for the log.
    Alarm patience{this, &HouseAdPicture::give_up}; ///< Answers count only while it runs.
};

} // namespace garrison
