#pragma once

#include "engine/platform.h"

namespace garrison {

/// A web that holds only what a test puts there. Every other request fails.
class ScriptedWeb final : public Web {
public:
    explicit ScriptedWeb(TextureId picture_texture) : picture_texture(picture_texture) {}

    bool connected() const override { return online; }
    void get(const std::string& url, std::function<void(WebAnswer<std::string>)> answer) override;
    void load_picture(const std::string& url, std::function<void(WebAnswer<Image>)> answer) override;
    void open_link(const std::string& url) override;
    std::optional<ValueMap> decode_json(std::string_view text) const override;
    void deliver_answers() override;

    /// Drops the answers that are on their way.
    void abandon() { pending.clear(); }

    bool online = true;
    int latency_frames = 1;
    std::map<std::string, std::string> pages; ///< Bodies by address, without its query.
    std::map<std::string, Vec2> pictures;     ///< Sizes by address, without its query.

    std::vector<std::string> requests; ///< The addresses of the pages and pictures asked for.
    std::vector<std::string> opened_links;

private:
    struct Pending {
        int frames_left;
        std::function<void()> answer;
    };

    template <class Content>
    WebAnswer<Content> request(const std::map<std::string, Content>& site, const std::string& url);

    TextureId picture_texture;
    std::vector<Pending> pending;
};

} // namespace garrison
