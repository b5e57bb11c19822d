#include "platform/headless/scripted_web.h"

#include "platform/web/web_formats.h"

#include <utility>

namespace garrison {

template <class Content>
std::optional<Content> ScriptedWeb::request(const std::map<std::string, Content>& site, const std::string& url) {
    if (!is_web_address(url)) return std::nullopt;
    requests.push_back(url);
    const auto found = site.find(url.substr(0, url.find('?')));
    if (!online || found == site.end()) return std::nullopt;
    return found->second;
}

void ScriptedWeb::get(const std::string& url, std::function<void(std::optional<std::string>)> answer) {
    pending.push_back({latency_frames, [answer = std::move(answer), body = request(pages, url)] { answer(body); }});
}

void ScriptedWeb::load_picture(const std::string& url, std::function<void(std::optional<Image>)> answer) {
    std::optional<Image> picture;
    if (const std::optional<Vec2> size = request(pictures, url)) {
        const Rect whole{0, 0, size->x, size->y};
        picture = Image{picture_texture, whole, whole};
    }
    pending.push_back({latency_frames, [answer = std::move(answer), picture] { answer(picture); }});
}

void ScriptedWeb::open_link(const std::string& url) {
    if (is_web_address(url)) opened_links.push_back(url);
}

std::optional<ValueMap> ScriptedWeb::decode_json(std::string_view text) const { return decode_json_object(text); }

void ScriptedWeb::deliver_answers() {
    for (Pending& request : std::exchange(pending, {})) {
        if (--request.frames_left > 0) {
            pending.push_back(std::move(request));
        } else {
            request.answer();
        }
    }
}

} // namespace garrison
