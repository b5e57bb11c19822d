/*
 * Runs web requests on background threads with libcurl and hands the results back on the game's
 * thread. `get` and `load_picture` each store a future whose worker downloads the bytes and
 * returns a `Delivery`. `deliver_answers` runs the deliveries that have arrived, so callbacks and
 * texture uploads happen on the thread that calls it. `closing` and `waiting`, which workers share
 * with the destructor, let it interrupt transfers that are still under way.
 */
#include "platform/web/curl_web.h"

#include "platform/sdl/background.h"
#include "platform/web/web_formats.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace garrison {
namespace {

constexpr long max_redirects = 5;
constexpr long status_ok = 200;
/// How long a transfer waits for the network before it looks again whether it is still wanted.
constexpr int wait_ms = 1000;

// State of one download. libcurl passes its address back to `receive` through CURLOPT_WRITEDATA,
// so it must stay in place until the transfer is over.
struct Transfer {
    std::size_t max_bytes;
    std::string body{};
    bool too_large = false;

    // Called by libcurl for each piece of the body. Returning fewer bytes than were offered makes
    // libcurl stop the transfer. With a limit of 262144 bytes and 262000 held, a piece of 144
    // still fits, while one of 145 sets `too_large` and ends the download.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        transfer.too_large = transfer.body.size() + count > transfer.max_bytes;
        if (transfer.too_large) return 0;
        transfer.body.append(bytes, count);
        return count;
    }
};

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

} // namespace

CurlWeb::CurlWeb(Upload upload, WebLimits limits, std::string authorities)
    : upload(std::move(upload)), limits(limits), authorities(std::move(authorities)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlWeb::~CurlWeb() {
    // Set before the lock is taken. A worker that registers after the loop below has run then
    // finds `closing` true before it starts its transfer.
    closing = true;
    {
        // Workers take their handle out under this lock before freeing it, so a handle found here
        // is still alive when it is woken. A wakeup that comes just before a worker polls is kept
        // by libcurl and ends that next poll at once.
        const std::scoped_lock lock(waiting_guard);
        for (void* multi : waiting) curl_multi_wakeup(multi);
    }
    requests.clear();
    curl_global_cleanup();
}

bool CurlWeb::connected() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // Looks for a running interface other than loopback. This tells that the device has a network,
    // not that a given server can be reached.
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        found = (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0;
    }
    freeifaddrs(interfaces);
    return found;
}

void CurlWeb::get(const std::string& url, std::function<void(WebAnswer<std::string>)> answer) {
    // `url` is copied, as the worker may outlive the caller's string. The download runs on the
    // worker while the returned lambda's captures are being built; only `answer(body)` is left for
    // the delivery.
    requests.push_back(in_background([this, url, answer = std::move(answer)]() mutable -> Delivery {
        return [answer = std::move(answer), body = download(url, limits.page_bytes)] { answer(body); };
    }));
}

void CurlWeb::load_picture(const std::string& url, std::function<void(WebAnswer<Image>)> answer) {
    requests.push_back(in_background([this, url, answer = std::move(answer)]() mutable -> Delivery {
        WebAnswer<std::string> bytes = download(url, limits.picture_bytes);
        // Starts with the download's reason for failing. If the bytes did arrive, the content or a
        // decoding failure takes its place.
        WebAnswer<Bitmap> picture = WebAnswer<Bitmap>::failed(bytes.failure);
        if (bytes.content) {
            picture.content = decode_picture(*bytes.content, limits.picture_side);
            if (!picture.content) {
                picture.failure =
                    "it is no PNG or JPEG of at most " + std::to_string(limits.picture_side) + " pixels a side: " + url;
            }
        }
        // Decoding is done on the worker, but `to_image` uploads a texture and so waits for the
        // delivery.
        return [this, answer = std::move(answer), picture = std::move(picture)] { answer(to_image(picture)); };
    }));
}

void CurlWeb::open_link(const std::string& url) { browser.open(url); }

std::optional<ValueMap> CurlWeb::decode_json(std::string_view text) const { return decode_json_object(text); }

void CurlWeb::deliver_answers() {
    browser.reap();
    // Collected first, because an answer may make the next request.
    std::vector<Delivery> arrived;
    for (std::future<Delivery>& request : requests) {
        // A wait of zero only asks whether the result is there, so an unfinished request does not
        // hold up the game.
        if (request.wait_for(std::chrono::seconds(0)) == std::future_status::ready) arrived.push_back(request.get());
    }
    // `get` leaves a future invalid, so this drops exactly the requests collected above. It comes
    // before the deliveries, which may add to `requests`.
    requests.remove_if([](const std::future<Delivery>& request) { return !request.valid(); });
    for (const Delivery& delivery : arrived) delivery();
}

// Blocks its thread until the transfer ends, fails or is cancelled.
WebAnswer<std::string> CurlWeb::download(const std::string& url, std::size_t max_bytes) {
    using Answer = WebAnswer<std::string>;
    if (!is_web_address(url)) return Answer::failed("it is no http or https address: " + url);
    const Easy curl(curl_easy_init(), curl_easy_cleanup);
    const Multi multi(curl_multi_init(), curl_multi_cleanup);
    if (!curl || !multi) return Answer::failed("libcurl cannot start a transfer");

    Transfer transfer{max_bytes};
    std::array<char, CURL_ERROR_SIZE> error{};
    // `curl_easy_setopt` takes variable arguments and reads each value by the type its option
    // expects. Numbers must therefore arrive as `long`, hence `1L` and the cast; a plain `int`
    // would be wrong.
    const auto set = [&curl](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request made in secret stays secret when it is sent on.
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, max_redirects);
    if (!authorities.empty()) set(CURLOPT_CAINFO, authorities.c_str());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, error.data());
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, &transfer);

    curl_multi_add_handle(multi.get(), curl.get());
    {
        const std::scoped_lock lock(waiting_guard);
        waiting.insert(multi.get());
    }
    // Starts at 1 so that the first perform takes place. Each poll returns on network activity, on
    // a wakeup or after `wait_ms`, and then `closing` is looked at again.
    int running = 1;
    while (running > 0 && !closing && curl_multi_perform(multi.get(), &running) == CURLM_OK) {
        if (running > 0) curl_multi_poll(multi.get(), nullptr, 0, wait_ms, nullptr);
    }
    {
        const std::scoped_lock lock(waiting_guard);
        waiting.erase(multi.get());
    }
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
    // Without a finished message, after a cancel or a failed perform, an error code stands in so
    // that the result cannot pass for success. The message must be read before the handle is
    // removed, which invalidates it.
    const CURLcode result = message && message->msg == CURLMSG_DONE ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl.get());

    // Cancelling and the size limit are checked first, because libcurl's own result would hide the
    // real reason behind a general error.
    if (closing) return Answer::failed("the game ended first: " + url);
    if (transfer.too_large) return Answer::failed("it is larger than " + std::to_string(max_bytes) + " bytes: " + url);
    if (result != CURLE_OK) {
        return Answer::failed((error[0] != 0 ? error.data() : curl_easy_strerror(result)) + std::string(": ") + url);
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status != status_ok) return Answer::failed("the server answered " + std::to_string(status) + ": " + url);
    return {std::move(transfer.body), {}};
}

WebAnswer<Image> CurlWeb::to_image(const WebAnswer<Bitmap>& picture) const {
    if (!picture.content) return WebAnswer<Image>::failed(picture.failure);
    const std::optional<TextureId> texture = upload(*picture.content);
    if (!texture) return WebAnswer<Image>::failed("there is no room for the picture among the textures");
    const Rect whole{0, 0, static_cast<double>(picture.content->width), static_cast<double>(picture.content->height)};
    return {Image{*texture, whole, whole}, {}};
}

} // namespace garrison
