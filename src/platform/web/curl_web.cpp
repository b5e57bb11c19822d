#include "platform/web/curl_web.h"

#include "platform/console.h"
#include "platform/sdl/background.h"
#include "platform/web/web_formats.h"

#include <SDL.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace garrison {
namespace {

constexpr long max_redirects = 5;
constexpr long status_ok = 200;

struct Transfer {
    std::size_t max_bytes;
    const std::atomic<bool>& cancelled;
    std::string body{};

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.max_bytes) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    static int should_abort(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(self)->cancelled ? 1 : 0;
    }
};

} // namespace

CurlWeb::CurlWeb(Upload upload, WebLimits limits) : upload(std::move(upload)), limits(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlWeb::~CurlWeb() {
    closing = true;
    requests.clear();
    curl_global_cleanup();
}

bool CurlWeb::connected() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        found = (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return found;
}

void CurlWeb::get(const std::string& url, std::function<void(std::optional<std::string>)> answer) {
    requests.push_back(in_background([this, url, answer = std::move(answer)]() mutable -> Delivery {
        return [answer = std::move(answer), body = download(url, limits.page_bytes)] { answer(body); };
    }));
}

void CurlWeb::load_picture(const std::string& url, std::function<void(std::optional<Image>)> answer) {
    requests.push_back(in_background([this, url, answer = std::move(answer)]() mutable -> Delivery {
        auto picture = decode_picture(download(url, limits.picture_bytes).value_or(""), limits.picture_side);
        return [this, answer = std::move(answer), picture = std::move(picture)] { answer(to_image(picture)); };
    }));
}

void CurlWeb::open_link(const std::string& url) {
    if (is_web_address(url) && SDL_OpenURL(url.c_str()) != 0) report_problem("cannot open a browser for " + url);
}

std::optional<ValueMap> CurlWeb::decode_json(std::string_view text) const { return decode_json_object(text); }

void CurlWeb::deliver_answers() {
    // Collected first, because an answer may make the next request.
    std::vector<Delivery> arrived;
    for (std::future<Delivery>& request : requests) {
        if (request.wait_for(std::chrono::seconds(0)) == std::future_status::ready) arrived.push_back(request.get());
    }
    requests.remove_if([](const std::future<Delivery>& request) { return !request.valid(); });
    for (const Delivery& delivery : arrived) delivery();
}

std::optional<std::string> CurlWeb::download(const std::string& url, std::size_t max_bytes) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl || !is_web_address(url)) return std::nullopt;

    Transfer transfer{max_bytes, closing};
    const auto set = [&curl](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https"); // Binds redirects as well. Certificates are checked by default.
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, max_redirects);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, &transfer);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Transfer::should_abort);
    set(CURLOPT_XFERINFODATA, &transfer);
    if (curl_easy_perform(curl.get()) != CURLE_OK) return std::nullopt;

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != status_ok) return std::nullopt;
    return std::move(transfer.body);
}

std::optional<Image> CurlWeb::to_image(const std::optional<Bitmap>& picture) const {
    const std::optional<TextureId> texture = picture ? upload(*picture) : std::nullopt;
    if (!texture) return std::nullopt;
    const Rect whole{0, 0, static_cast<double>(picture->width), static_cast<double>(picture->height)};
    return Image{*texture, whole, whole};
}

} // namespace garrison
