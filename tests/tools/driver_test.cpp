/*
 * Feeds text commands to a driver that runs a headless game, and checks the JSON it answers with.
 * The fixture gives a test its own save folder, game and driver, and `ask` parses a reply so that
 * the test can query it. Some tests also put actors straight into the world, or read files back,
 * to compare the replies with what they set up.
 */
#include "art/fonts.h"
#include "art/ui.h"
#include "dev/driver.h"
#include "dev/headless_game.h"
#include "dev/temporary_folder.h"
#include "engine/canvas.h"
#include "platform/data_folders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace garrison {
namespace {

using Json = nlohmann::json;

struct Signpost final : Actor {
    Signpost() : Actor({100, 900}) {}
    Rect box() const override { return {90, 880, 20, 40}; }
};

class DriverTest : public testing::Test {
protected:
    // A reply that is not JSON makes the parse throw, which fails the test, so even an error has
    // to come as JSON.
    Json ask(const std::string& line) { return Json::parse(driver.answer(line)); }

    // The order of these members matters: the game takes its save path from the folder and the
    // driver is built on the game.
    TemporaryFolder folder;
    HeadlessGame player{{.save_folder = folder / "saves"}};
    Driver driver{player};
};

TEST_F(DriverTest, BadCommandsAreRefusedAndRunNoFrame) {
    for (const char* line :
         {"", "dance", "frames", "frames -1", "frames 2x", "frames 1 2", "tap 1", "tap nan 0", "key \xff",
          "set nowhere key 1", "set user coins 1", "layout 1", "file ../x", "shot /no/such/folder.png"}) {
        EXPECT_TRUE(ask(line).contains("error")) << line;
    }
    EXPECT_EQ(world().frame_number(), 0);
}

TEST_F(DriverTest, TheHelpNamesEveryCommandThatItKnows) {
    ASSERT_TRUE(ask("dance")["error"].get<std::string>().starts_with("unknown command"));
    std::istringstream help(Driver::commands);
    std::string line;
    std::getline(help, line); // The heading
    std::size_t listed = 0;
    for (; std::getline(help, line); ++listed) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command.ends_with(',')) command.pop_back();
        const Json reply = ask(command);
        // A bare command may be refused for its missing arguments; here an unknown name is what
        // counts. `contains` has to come first, since looking up a missing key in a const Json is
        // undefined.
        EXPECT_FALSE(reply.contains("error") && reply["error"].get<std::string>().starts_with("unknown command"))
            << command;
    }
    EXPECT_GE(listed, 13);
}

TEST_F(DriverTest, ANumberThatIsSetOutlastsTheGame) {
    ask("frames 60");
    ask("set general answer 42.5");
    player.restart();
    ask("frames 60");
    EXPECT_EQ(ask("file general.dat")["answer"], 42.5);
    EXPECT_EQ(ask("state")["saves"]["general"]["answer"], 42.5);
}

TEST_F(DriverTest, EntitiesAreListedWhereTheDisplayShowsThem) {
    create<Signpost>();
    // A hidden twin at the same spot would be listed with the same JSON, so the count of 1 below
    // shows that it is left out.
    create<Signpost>().visible = false;
    world().view_top = 500;
    const Json entities = ask("state")["entities"];
    EXPECT_EQ(entities.back(), Json::parse(R"({"type": "Signpost", "x": 100, "y": 400, "box": [90, 380, 20, 40]})"));
    EXPECT_EQ(std::count(entities.begin(), entities.end(), entities.back()), 1);
}

struct Placard final : Actor {
    Placard() : Actor({300, 900}) {}
    void on_draw(Canvas& canvas) const override {
        canvas.sprite(sprite::btn_small, position());
        // World y 904 less the scroll of 500 gives the cut at 404 on the display. The clip below
        // ends at 10, far above the text at 900.
        canvas.clipped({0, 0, 960, 904}, [&] { canvas.text("Placard", position(), font::bunker_small); });
        canvas.clipped({0, 0, 960, 10}, [&] { canvas.text("Cut away", position(), font::bunker_small); });
    }
};

TEST_F(DriverTest, TheLayoutIsWhatTheDisplayShowsOfTheLastFrame) {
    create<Placard>();
    world().view_top = 500;
    const Json layout = ask("layout");
    const Json& sprite = layout["sprites"].back();
    EXPECT_EQ(sprite["name"], "btn_small");
    const Json& text = layout["texts"].back();
    EXPECT_EQ(text["text"], "Placard");
    const auto& box = text["box"];
    // Scrolled by 500 and cut by its clip at 404 on the display.
    EXPECT_NEAR(box[0].get<double>() + box[2].get<double>() / 2, 300, 2);
    EXPECT_LT(box[1].get<double>(), 400);
    EXPECT_EQ(box[1].get<double>() + box[3].get<double>(), 404);
    for (const Json& drawn : layout["texts"]) EXPECT_NE(drawn["text"], "Cut away");
}

TEST_F(DriverTest, AShotShowsTheGame) {
    ask("frames 60");
    ask("shot " + folder / "a shot.png");
    const Bitmap shot = decode_picture(read_file(folder / "a shot.png").value(), 1280).value();
    EXPECT_EQ(shot.width, 960);
    EXPECT_NE(shot.at(480, 640), Pixel{});
}

} // namespace
} // namespace garrison
