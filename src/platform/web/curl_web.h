#pragma once

#include "engine/platform.h"
#include "platform/render/bitmap.h"

#include <atomic>
#include <future>
#include <list>

namespace garrison {

struct WebLimits {
    std::chrono::milliseconds time{10'000};
    std::size_t page_bytes = 256U << 10U;
    std::size_t picture_bytes = 4U << 20U;
    int picture_side = 2048;
};

/// The real web. Each request runs on a thread of its own, and is answered on the game's.
class CurlWeb final : public Web {
public:
    /// Makes a downloaded picture the content of a texture. Empty when that fails.
    using Upload = std::function<std::optional<TextureId>(const Bitmap&)>;

    explicit CurlWeb(Upload upload, WebLimits limits = {});
    ~CurlWeb() override;

    bool connected() const override;
    void get(const std::string& url, std::function<void(std::optional<std::string>)> answer) override;
    void load_picture(const std::string& url, std::function<void(std::optional<Image>)> answer) override;
    void open_link(const std::string& url) override;
    std::optional<ValueMap> decode_json(std::string_view text) const override;
    void deliver_answers() override;

private:
    /// What a finished request leaves for the game's thread to run.
    using Delivery = std::function<void()>;

    std::optional<std::string> download(const std::string& url, std::size_t max_bytes) const;
    std::optional<Image> to_image(const std::optional<Bitmap>& picture) const;

    Upload upload;
    WebLimits limits;
    std::atomic<bool> closing = false;
    std::list<std::future<Delivery>> requests;
};

} // namespace garrison
