#pragma once

#include "engine/platform.h"
#include "platform/browser.h"
#include "platform/render/bitmap.h"

#include <atomic>
#include <future>
#include <list>
#include <mutex>
#include <set>

namespace garrison {

struct WebLimits {
    std::chrono::milliseconds time{10'000};
    std::size_t page_bytes = 256U << 10U;
    std::size_t picture_bytes = 4U << 20U;
    int picture_side = 2048;
};

/// The real web. Each request runs on a thread of its own, and is answered on the game's. Certificates and host
/// names are always checked.
class CurlWeb final : public Web {
public:
    /// Makes a downloaded picture the content of a texture. Empty when that fails.
    using Upload = std::function<std::optional<TextureId>(const Bitmap&)>;

    /// `authorities` names a file of the certificate authorities to trust in place of the system's. Only a test
    /// names one, for a server of its own.
    explicit CurlWeb(Upload upload, WebLimits limits = {}, std::string authorities = {});
    /// Cancels the requests on their way, which takes no longer than their threads need to notice.
    ~CurlWeb() override;

    bool connected() const override;
    void get(const std::string& url, std::function<void(WebAnswer<std::string>)> answer) override;
    void load_picture(const std::string& url, std::function<void(WebAnswer<Image>)> answer) override;
    void open_link(const std::string& url) override;
    std::optional<ValueMap> decode_json(std::string_view text) const override;
    void deliver_answers() override;

private:
    /// What a finished request leaves for the game's thread to run.
    using Delivery = std::function<void()>;

    WebAnswer<std::string> download(const std::string& url, std::size_t max_bytes);
    WebAnswer<Image> to_image(const WebAnswer<Bitmap>& picture) const;

    Upload upload;
    WebLimits limits;
    std::string authorities;
    Browser browser;

    std::atomic<bool> closing = false;
    std::mutex waiting_guard;
    std::set<void*> waiting; ///< The transfers that are waiting for the network now, so that closing can wake them.
    std::list<std::future<Delivery>> requests;
};

} // namespace garrison
