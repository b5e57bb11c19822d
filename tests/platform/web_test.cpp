/*
 * Runs CurlWeb against real HTTP exchanges on the loopback interface, and checks the address and
 * JSON helpers on their own. A LoopbackServer answers one connection from its own thread with a
 * response fixed beforehand, while await sends a request from the test's thread and polls
 * deliver_answers until the callback has run or a deadline has passed. Pictures go to an upload
 * callback that records the bitmap and returns 7, so a test can tell whether anything was uploaded
 * and what it was.
 */
#include "dev/temporary_folder.h"
#include "platform/data_folders.h"
#include "platform/web/curl_web.h"
#include "platform/web/web_formats.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

namespace garrison {
namespace {

// The status goes in unescaped ahead of Content-Length, so it can carry further header lines: "302
// Found\r\nLocation: " and an address make a redirect.
std::string response(const std::string& body, const std::string& status = "200 OK") {
    return "HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// Serves one request on a loopback port. With an empty response it says nothing until the client gives up.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& response) {
        // Keeps curl from sending these requests to a proxy that the environment may name.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays 0, so bind picks a free one, and getsockname below reads back which it
        // was for the url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0);
        getsockname(listener, generic, &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/ads";
        // Started last, as serve needs the listening socket. std::thread copies the response, so
        // the caller's string may be gone before it is sent.
        thread = std::thread(&LoopbackServer::serve, this, response);
    }
    ~LoopbackServer() {
        // On Linux this makes a blocked accept return with an error, so the join ends even if no
        // client ever came. Once a client has been accepted, the join lasts until that client
        // closes its connection. The descriptor is closed only after the join, as the thread uses
        // it until then.
        shutdown(listener, SHUT_RDWR);
        thread.join();
        close(listener);
    }

    std::string url;

private:
    void serve(const std::string& response) const {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) return;
        std::array<char, 4096> request{};
        // Reads on until the client hangs up. An empty response sends no bytes, which leaves the
        // client waiting. MSG_NOSIGNAL keeps a client that has already gone from killing the test
        // process with SIGPIPE.
        while (recv(client, request.data(), request.size(), 0) > 0) {
            send(client, response.data(), response.size(), MSG_NOSIGNAL);
        }
        close(client);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

/// How much longer than its own time limit a request may take to be answered before the test gives up on it.
constexpr auto answer_margin = std::chrono::seconds(3);

class WebTest : public testing::Test {
protected:
    /// Makes the request and waits for its answer. One that does not come within the request's time limit and a
    /// margin fails the test, and closing the web then cancels it.
    template <class Answer>
    Answer await(void (Web::*request)(const std::string&, std::function<void(Answer)>), const std::string& url,
                 const WebLimits& limits = {.page_bytes = 100, .picture_side = 64}) {
        // The comma expression stores the bitmap first and then returns 7 as the texture.
        CurlWeb web([this](const Bitmap& picture) { return uploaded = picture, 7; }, limits);
        std::optional<Answer> answer;
        (web.*request)(url, [&answer, game_thread = std::this_thread::get_id()](Answer given) {
            // Answers have to come from deliver_answers on the thread that made the request, not
            // from one that does the transfer.
            EXPECT_EQ(std::this_thread::get_id(), game_thread);
            answer.emplace(std::move(given));
        });
        const auto deadline = std::chrono::steady_clock::now() + limits.time + answer_margin;
        for (; !answer && std::chrono::steady_clock::now() < deadline; web.deliver_answers()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!answer) {
            ADD_FAILURE() << "No answer within " << (limits.time + answer_margin).count() << " ms from " << url;
            // A failed answer rather than an empty optional lets the caller's own expectations run
            // on after the failure.
            return Answer::failed("no answer");
        }
        return *answer;
    }

    std::string png(int width, int height) {
        save_png(Bitmap(width, height, {10, 20, 30, 40}), folder / "picture.png");
        return *read_file(folder / "picture.png");
    }

    TemporaryFolder folder;
    std::optional<Bitmap> uploaded;
};

TEST_F(WebTest, FetchesAPageAndFollowsARedirect) {
    const LoopbackServer page(response("hello"));
    // The page's server has to exist first, since its port is part of the redirect's target.
    const LoopbackServer redirect(response("", "302 Found\r\nLocation: " + page.url));
    const WebAnswer<std::string> answer = await(&Web::get, redirect.url);
    EXPECT_EQ(answer.content, "hello");
    EXPECT_EQ(answer.failure, "");
}

TEST_F(WebTest, FailsOnErrorsOversizedAndSlowAnswersAndLocalFilesAndSaysWhy) {
    // The body of 101 bytes is one over the page limit that await sets by default.
    const std::vector<std::pair<std::string, std::string>> cases{
        {response("gone", "404 Not Found"), "answered 404"},
        {response(std::string(101, 'x')), "larger than 100 bytes"},
        {response("", "302 Found\r\nLocation: file:///dev/null"), "file"},
        {response("", "302 Found\r\nLocation: ftp://127.0.0.1/a"), "ftp"}};
    for (const auto& [bad, why] : cases) {
        const LoopbackServer server(bad);
        const WebAnswer<std::string> answer = await(&Web::get, server.url);
        EXPECT_EQ(answer.content, std::nullopt) << bad;
        // The failure has to end with the address that was asked for, even where a redirect led
        // elsewhere.
        EXPECT_THAT(answer.failure, testing::AllOf(testing::HasSubstr(why), testing::EndsWith(server.url))) << bad;
    }
    const LoopbackServer silent("");
    EXPECT_THAT(await(&Web::get, silent.url, {.time = std::chrono::milliseconds(50)}).failure,
                testing::HasSubstr("timed out"));
    EXPECT_THAT(await(&Web::get, "file:///dev/null").failure, testing::HasSubstr("no http or https address"));
}

TEST_F(WebTest, AnAnswerThatNeverEndsIsCancelledAtOnceWhenTheWebCloses) {
    const LoopbackServer silent("");
    bool answered = false;
    // With a limit of an hour, only closing the web can end this transfer. The optional allows it
    // to be closed at a chosen moment, between two readings of the clock.
    std::optional<CurlWeb> web(
        std::in_place, [](const Bitmap&) { return 7; }, WebLimits{.time = std::chrono::hours(1)});
    web->get(silent.url, [&answered](const WebAnswer<std::string>&) { answered = true; });
    // Long enough for the transfer's own early timers (200 ms for trying addresses side by side) to have passed, so
    // that it is in a whole wait for the network.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    web->deliver_answers();
    const auto start = std::chrono::steady_clock::now();
    web.reset();
    const double closing_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(answered);
    // A transfer that is not woken notices only when that wait ends: 0.8 s later, against a few ms when woken.
    EXPECT_LT(closing_ms, 300) << "Closing waited for the transfer instead of waking it.";
}

TEST_F(WebTest, LoadsOnlySoundPicturesOfModerateSize) {
    // One pixel too wide, one too tall, a PNG cut off after 40 bytes, and three bytes that make no
    // picture.
    for (const std::string& bad : {png(65, 1), png(1, 65), png(8, 8).substr(0, 40), std::string("\xff\xd8\xff")}) {
        // The temporary server lives until the end of the whole statement, and so until await has
        // returned.
        const WebAnswer<Image> answer = await(&Web::load_picture, LoopbackServer(response(bad)).url);
        EXPECT_FALSE(answer.content);
        EXPECT_THAT(answer.failure, testing::HasSubstr("no PNG or JPEG of at most 64 pixels a side"));
    }
    EXPECT_FALSE(uploaded);

    const std::optional<Image> picture = await(&Web::load_picture, LoopbackServer(response(png(64, 3))).url).content;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->texture, 7);
    EXPECT_EQ(picture->area, (Rect{0, 0, 64, 3}));
    EXPECT_EQ(uploaded->at(63, 2), (Pixel{10, 20, 30, 40}));
}

TEST(WebFormats, OnlyHttpAddressesCount) {
    // Spaces and quotes are accepted after the question mark, while the list below refuses a space
    // in or before the host.
    for (const char* good : {"https://example.org/de/apps?a=1", "http://a/?q=x y 'z' \"w\";$(id)`id`"}) {
        EXPECT_TRUE(is_web_address(good)) << good;
    }
    for (const char* bad : {"", "http://", "http:///etc", "file:///etc", "--help", "ftp://a", "http://a b",
                            "http://a\n", "https://a/\tb", "http:// a/", "http://?a"}) {
        EXPECT_FALSE(is_web_address(bad)) << bad;
    }
}

TEST(WebFormats, OnlyShallowJsonObjectsAreDecoded) {
    // In the decoded map true becomes 1, and a key whose value is null is left out.
    EXPECT_TRUE(decode_json_object(R"({"error": true, "gone": null, "list": ["a", 2.5]})") ==
                (ValueMap{{"error", 1}, {"list", ValueList{"a", 2.5}}}));
    const std::string deep = R"({"a":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    // 1e999 is beyond the range of a double. The deep text nests 50,000 arrays, on which a parser
    // that recurses without a limit could run out of stack.
    for (const std::string& bad : std::vector<std::string>{"", "[1]", "{", R"({"a":1e999})", deep}) {
        EXPECT_FALSE(decode_json_object(bad)) << bad.substr(0, 20);
    }
}

} // namespace
} // namespace garrison
