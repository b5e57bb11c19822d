#include "dev/driver.h"
#include "dev/headless_game.h"
#include "dev/temporary_folder.h"
#include "platform/data_folders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace garrison {
namespace {

using Json = nlohmann::json;

struct Signpost final : Actor {
    Signpost() : Actor({100, 900}) {}
    Rect box() const override { return {90, 880, 20, 40}; }
};

class DriverTest : public testing::Test {
protected:
    Json ask(const std::string& line) { return Json::parse(driver.answer(line)); }

    TemporaryFolder folder;
    HeadlessGame player{{.save_folder = folder / "saves"}};
    Driver driver{player};
};

TEST_F(DriverTest, BadCommandsAreRefusedAndRunNoFrame) {
    for (const char* line :
         {"", "dance", "frames", "frames -1", "frames 2x", "frames 1 2", "tap 1", "tap nan 0", "key \xff",
          "set nowhere key 1", "set user coins 1", "file ../x", "shot /no/such/folder.png"}) {
        EXPECT_TRUE(ask(line).contains("error")) << line;
    }
    EXPECT_EQ(world().frame_number(), 0);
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
    create<Signpost>().visible = false;
    world().view_top = 500;
    const Json entities = ask("state")["entities"];
    EXPECT_EQ(entities.back(), Json::parse(R"({"type": "Signpost", "x": 100, "y": 400, "box": [90, 380, 20, 40]})"));
    EXPECT_EQ(std::count(entities.begin(), entities.end(), entities.back()), 1);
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
