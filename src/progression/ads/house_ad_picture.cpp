/*
 * Shows one advert and opens its link on a tap, with a poster sprite to fall back on. The
 * constructor asks the ad service for a JSON answer, and the picture named there is loaded by a
 * second request. Both requests share a single alarm, and whatever arrives after it has stopped is
 * dropped. Drawing and both callbacks go by state(), which is worked out from the alarm and the
 * downloaded picture and not stored.
 */
#include "progression/ads/house_ad_picture.h"

#include "art/progression.h"
#include "art/title.h"
#include "art/ui.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/tables/web_settings.h"
#include "foundation/text/conversions.h"
#include "foundation/text/strings.h"

namespace garrison {
namespace {

const Sprite& poster(Orientation orientation, std::string_view language) {
    const bool german = language == "de";
    if (orientation == Orientation::portrait) {
        return german ? sprite::house_ad_portrait_de : sprite::house_ad_portrait_en;
    }
    return german ? sprite::house_ad_landscape_de : sprite::house_ad_landscape_en;
}

bool is_web_address(std::string_view link) { return link.starts_with("http://") || link.starts_with("https://"); }

/// What the ad service is asked for.
struct HouseAdRequest {
    std::string_view language;
    Orientation orientation = Orientation::portrait;

    std::string url(std::string_view endpoint) const {
        // Every system but iOS is reported as android, the desktop included.
        return string_append(endpoint, "/ads?os=", platform().device.os == OsKind::ios ? "ios" : "android",
                             "&lang=", language, "&orientation=", orientation,
                             "&pure_game=", web_setting("house_ad_game"));
    }
};

/// The advert that the ad service offers. Its links are not yet checked.
struct HouseAdAnswer {
    std::string link_img;
    std::string link_url;
};

/// Nothing when the service has no advert or makes no sense.
std::optional<HouseAdAnswer> read_answer(const std::string& body) {
    const std::optional<ValueMap> fields = platform().web.decode_json(body);
    // A body that is no JSON and one with its error flag set end alike, so the caller has one case
    // to handle.
    if (!fields || read_flag(*fields, "error")) return std::nullopt;
    return HouseAdAnswer{read_text(*fields, "link_img"), read_text(*fields, "link_url")};
}

} // namespace

Rect house_ad_area(Orientation orientation) {
    // The English poster gives the proportions for both languages. The smaller ratio wins so that
    // the whole poster fits: art of 600 by 900 on a screen of 640 by 1136 gives 1.07 and 1.26, so
    // the width decides.
    const Sprite& art = poster(orientation, "en");
    const double scale = std::min(screen_width() / art.width, screen_height / art.height);
    return Rect::centred(screen_centre(), art.width * scale, art.height * scale);
}

HouseAdPicture::HouseAdPicture(Orientation orientation, const std::string& language, double strip_bottom)
    : Actor(screen_centre(), poster(orientation, language)), strip_bottom(strip_bottom),
      link_url(string_append(web_setting("maker_site"), "/", language, "/apps")) {
    // The upper bound is inclusive, hence the minus one. The frame is picked once, so the poster
    // does not change while it is shown.
    frame = rng().whole(0, art->frame_count() - 1);
    scale = house_ad_area(orientation).width / art->width;

    const std::string endpoint = web_setting("house_ad_endpoint");
    // With no endpoint the alarm never starts, so state() is fallback from the first frame and
    // nothing is requested.
    if (endpoint.empty()) return;
    // This must come before the request, since on_answer ignores an answer that finds the alarm
    // stopped.
    patience.start(frame_rate);
    const std::string url = HouseAdRequest{language, orientation}.url(endpoint);
    _log("house ad: asking ", url);
    platform().web.get(url, CallbackWith<const WebAnswer<std::string>&>{this, &HouseAdPicture::on_answer});
}

HouseAdPicture::State HouseAdPicture::state() const {
    // The picture is tested first, because on_picture also stops the alarm, and a stopped alarm
    // alone would read as fallback.
    if (downloaded) return State::downloaded;
    return patience.running() ? State::waiting : State::fallback;
}

void HouseAdPicture::on_answer(const WebAnswer<std::string>& body) {
    if (state() != State::waiting) return;
    if (!body.content) {
        // Kept for give_up, which adds it to its log line when the alarm ends.
        trouble = "the request failed: " + body.failure;
        return; // The second runs out all the same.
    }
    const std::optional<HouseAdAnswer> answer = read_answer(*body.content);
    // The link is taken over on its own merits, so the poster too can lead to the service's link
    // when the picture is refused or fails to load. Otherwise the link from the constructor stays.
    if (answer && is_web_address(answer->link_url)) link_url = answer->link_url;
    if (!answer || !is_web_address(answer->link_img)) {
        // Stopping the alarm turns the state to fallback at once instead of leaving the spinner up
        // for the rest of the second. give_up then does not run, so the reason is logged here.
        patience.stop();
        return _log("house ad: showing the poster, as the service offers no advert");
    }
    platform().web.load_picture(answer->link_img,
                                CallbackWith<const WebAnswer<Image>&>{this, &HouseAdPicture::on_picture});
}

void HouseAdPicture::on_picture(const WebAnswer<Image>& picture) {
    if (state() != State::waiting) return;
    if (!picture.content) {
        trouble = "the picture did not load: " + picture.failure;
        return;
    }
    downloaded = picture.content;
    patience.stop();
    _log("house ad: showing the advert, ", downloaded->area.width, " x ", downloaded->area.height, " pixels");
}

void HouseAdPicture::give_up() {
    _log("house ad: showing the poster, as no advert came within a second",
         trouble.empty() ? std::string() : "; " + trouble);
}

void HouseAdPicture::on_release_anywhere() {
    // Only the height of the tap counts, so a tap beside the advert opens the link as well, also
    // while the spinner or the poster shows.
    if (pointer().y > strip_bottom && is_web_address(link_url)) platform().web.open_link(link_url);
}

void HouseAdPicture::on_draw(Canvas& canvas) const {
    canvas.scenery([&] { draw_picture(canvas); });
}

void HouseAdPicture::draw_picture(Canvas& canvas) const {
    canvas.rect(canvas.view(), black);
    canvas.sprite(sprite::edges, {box().left, 0});
    canvas.sprite(sprite::edges, {box().right(), 0}, {.scale = {-1, 1}});
    if (downloaded) {
        const Rect quad = box();
        // Each axis is stretched by itself to fill the poster's box: 1200 by 1800 pixels in a box
        // of 600 by 900 gives 0.5 both ways. A picture of other proportions is distorted, not
        // cropped.
        const Vec2 stretch{quad.width / downloaded->area.width, quad.height / downloaded->area.height};
        canvas.image(*downloaded, Transform::placed({quad.left, quad.top}, stretch, 0));
    } else if (state() == State::waiting) {
        canvas.sprite(sprite::house_ad_spinner, position(), {.angle = rot});
    } else {
        Actor::on_draw(canvas);
    }
}

} // namespace garrison
