/*
 * Settles each answer at the time of the request and holds it back until `deliver_answers` has
 * counted down its frames. Changing the pages or `online` in between does not alter an answer on
 * its way.
 */
#include "platform/headless/scripted_web.h"

#include "platform/web/web_formats.h"

#include <utility>

namespace garrison {

template <class Content>
WebAnswer<Content> ScriptedWeb::request(const std::map<std::string, Content>& site, const std::string& url) {
    if (!is_web_address(url)) return WebAnswer<Content>::failed("no web address");
    // Noted before the online check, so requests made offline are listed too.
    requests.push_back(url);
    if (!online) return WebAnswer<Content>::failed("offline");
    // `page?id=3` is looked up as `page`; without a question mark the whole address is used.
    const auto found = site.find(url.substr(0, url.find('?')));
    if (found == site.end()) return WebAnswer<Content>::failed("not found");
    return {found->second, {}};
}

void ScriptedWeb::get(const std::string& url, std::function<void(WebAnswer<std::string>)> answer) {
    pending.push_back({latency_frames, [answer = std::move(answer), body = request(pages, url)] { answer(body); }});
}

void ScriptedWeb::load_picture(const std::string& url, std::function<void(WebAnswer<Image>)> answer) {
    const WebAnswer<Vec2> size = request(pictures, url);
    WebAnswer<Image> picture = WebAnswer<Image>::failed(size.failure);
    if (size.content) {
        const Rect whole{0, 0, size.content->x, size.content->y};
        picture.content = Image{picture_texture, whole, whole};
    }
    pending.push_back({latency_frames, [answer = std::move(answer), picture] { answer(picture); }});
}

void ScriptedWeb::open_link(const std::string& url) {
    if (is_web_address(url)) opened_links.push_back(url);
}

std::optional<ValueMap> ScriptedWeb::decode_json(std::string_view text) const { return decode_json_object(text); }

void ScriptedWeb::deliver_answers() {
    // The list is emptied first, so an answer may make new requests while the loop runs; they wait
    // for the next call. With a latency of 3, the third call delivers.
    for (Pending& request : std::exchange(pending, {})) {
        if (--request.frames_left > 0) {
            pending.push_back(std::move(request));
        } else {
            request.answer();
        }
    }
}

} // namespace garrison
