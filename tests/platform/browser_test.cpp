/*
 * Runs Browser against a shell script that takes the place of xdg-open, and judges it by the files
 * and messages that come of it. Tests that open an address call wait_for_openers, which reaps the
 * children, before they look at the results, because an opener that still runs may not have
 * written its file. PATH and OPENER_STATUS belong to the whole process, so TearDown undoes both
 * for the tests that follow.
 */
#include "dev/temporary_folder.h"
#include "platform/browser.h"
#include "platform/data_folders.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace garrison {
namespace {

/// Puts a stand-in opener first on the PATH. It writes the number of its arguments and each one in brackets, into a
/// file of its own: openers run side by side and end in any order, as real ones do.
class BrowserTest : public testing::Test {
protected:
    void SetUp() override {
        const std::string script = folder / "xdg-open";
        // printf repeats its format for each argument, so a single argument u gives [1][u]. $$ is
        // the shell's process number, which keeps the files apart. The stream closes with the
        // statement, and must: Linux does not execute a file still open for writing.
        std::ofstream(script) << "#!/bin/sh\nprintf '[%s]' \"$#\" \"$@\" > \"$0.call.$$\"\n"
                              << "exit \"${OPENER_STATUS:-0}\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (folder.path() + ":" + old_path).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", old_path.c_str(), 1);
        unsetenv("OPENER_STATUS");
    }

    void wait_for_openers() {
        for (int tries = 0; browser.busy() && tries < 10'000; ++tries) {
            browser.reap();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(browser.busy());
    }
    /// What each opener was given, in no particular order.
    std::vector<std::string> calls() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("xdg-open.call.")) {
                found.push_back(read_file(entry.path()).value_or(""));
            }
        }
        return found;
    }

    const std::string old_path = getenv("PATH");
    TemporaryFolder folder;
    Browser browser;
};

TEST_F(BrowserTest, HandsTheAddressOverAsItsOneArgumentThroughNoShell) {
    // A shell would split this at the blanks and run the touch; handed over whole, it counts as
    // one argument.
    const std::string crafted = R"(https://shop.test/a b?q=x y&n='1' "2";$(touch pwned)`id`|rm -rf ~ #frag)";
    EXPECT_TRUE(browser.open(crafted));
    EXPECT_TRUE(browser.open("http://127.0.0.1:8080/"));
    wait_for_openers();
    EXPECT_THAT(calls(), testing::UnorderedElementsAre("[1][" + crafted + "]", "[1][http://127.0.0.1:8080/]"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(BrowserTest, HandsOverNothingButWebAddresses) {
    for (const char* bad : {"", "file:///etc/passwd", "--help", "-v", "javascript:alert(1)", "mailto:a@b.test",
                            "ftp://a.test/", "http://a.test/\nx", "/usr/bin/id", "$(id)"}) {
        EXPECT_FALSE(browser.open(bad)) << bad;
    }
    EXPECT_FALSE(browser.busy());
    EXPECT_THAT(calls(), testing::IsEmpty());
}

TEST_F(BrowserTest, TellsWhenTheOpenerFailsOrIsMissing) {
    // The exit status shows only when the opener is reaped, so open still returns true.
    setenv("OPENER_STATUS", "3", 1);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(browser.open("https://a.test/"));
    wait_for_openers();
    // Leaves just the test's folder on the PATH, so that no installed xdg-open is found once the
    // script is gone.
    setenv("PATH", folder.path().c_str(), 1);
    std::filesystem::remove(folder / "xdg-open");
    EXPECT_FALSE(browser.open("https://b.test/"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::ContainsRegex("xdg-open could not open https://a.test/\n.*cannot start xdg-open"));
}

} // namespace
} // namespace garrison
