/*
 * Checks the campaign map: how areas get their mission numbers, which are open, and how the screen
 * answers taps, drags and a fresh conquest. Some tests replace the map's data files before the
 * game starts and check the numbering or the layout that follows from them; the others win
 * missions through the fixture, enter the map and let its animation run. The global mission id
 * links the screens, since it tells the map which battle the player comes from. Checks on drawing
 * read the list of drawn items, where a later item covers an earlier one.
 */
#include "campaign/map/btn_map.h"
#include "campaign/map/init_map.h"
#include "campaign/map/map_conquerer.h"
#include "foundation/layout.h"
#include "foundation/modals/popup.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/lang.h"
#include "support/game_test.h"

#include <set>

namespace garrison {
namespace {

using testing::ElementsAre;

class CampaignMap : public GameTest {
protected:
    static void conquer_up_to(int last_mission) {
        for (int mission = 1; mission <= last_mission; ++mission) conquer_area_of(mission);
    }

    // The missions are won and the mission id is set before the transition, because the map looks
    // at both when it opens. Without a mission id it opens as if no battle had just been fought.
    void open_map(int missions_won = 0, std::optional<int> mission_id = {}) {
        start_in_bunker();
        conquer_up_to(missions_won);
        globals().mission_id = mission_id;
        room_transition(TransitionName::map);
        run_frames(2);
    }

    static std::set<int> available_missions() {
        std::set<int> missions;
        for (const MapPoint& area : all<MapPoint>()) {
            // An available area without a mission would appear as 0 in the set and fail the
            // comparison, as missions start at 1.
            if (area.state == MapAreaState::available) missions.insert(area.mission_id.value_or(0));
        }
        return missions;
    }

    // The map must be open and must contain the mission, since both results are dereferenced
    // unchecked.
    static MapPoint& area(int mission_id) { return *the<Map>().area_of(mission_id); }
};

TEST_F(CampaignMap, NumbersAreasBreadthFirstInTheOrderOfTheirLines) {
    // 8 touches 3 and 1; 0 lies behind 3 and 2 behind 1; the rest is cut off.
    set_data_file("map_coords_world.txt", "a|10|20|30|40\nb\n\nd\ne\nf\ng\nh\ni\n");
    set_data_file("map_state_transitions_world.csv", "-1|\n0|3\n1|8 2\n2|1\n3|0 8\n4|\n5|\n6|\n7|\n8|3 1\n");
    start_blank();
    std::vector<int> ids;
    for (const MapArea& area : region_areas(MapRegion::world)) ids.push_back(area.mission_id.value_or(0));
    EXPECT_THAT(ids, ElementsAre(65, 62, 64, 63, 0, 0, 0, 0, 61));
    // The four numbers are left, top, width and height: 10 + 30 / 2 = 25 and 20 + 40 / 2 = 40.
    EXPECT_EQ(region_areas(MapRegion::world).front().centre, (Vec2{25, 40}));
    // Only five areas can be reached, so the numbers end at 65.
    EXPECT_FALSE(area_of_mission(66));
}

TEST_F(CampaignMap, EveryMissionIsOpenOnceThoseBeforeItAreWon) {
    start_blank();
    for (int mission = 1; mission <= mission_count; ++mission) {
        const AreaId area = area_of_mission(mission).value();
        // These are assertions because each round builds on the last: one closed area would make
        // the later failures meaningless.
        ASSERT_EQ(current_region(), area.region) << mission;
        ASSERT_EQ(map_area_state(area.region, map_transitions(area.region), conquered_areas(area.region), area.index),
                  MapAreaState::available)
            << mission;
        conquer_area_of(mission);
    }
    // Winning the last mission a second time must not raise the count of conquered areas.
    conquer_area_of(mission_count);
    EXPECT_EQ(io_int(Section::user, "areas_conquered"), mission_count);
    EXPECT_EQ(current_region(), MapRegion::world);
    EXPECT_EQ(area_of_mission(26), (AreaId{MapRegion::usa, 22}));
    EXPECT_EQ(area_of_mission(61), (AreaId{MapRegion::world, 8}));
}

TEST_F(CampaignMap, ARegionOpensOnlyAtItsBridgehead) {
    // Each pair gives the missions won and the missions then open. The cases lie on the borders of
    // the regions: mission 26 is the first in usa, and 61 the first in world.
    const std::vector<std::pair<int, std::set<int>>> cases{{0, {1}}, {25, {26}}, {60, {61, 62}}, {61, {62}}};
    for (const auto& [won, open] : cases) {
        open_map(won, won);
        // Gives the conquest and the scrolling time to finish, as the new areas open and the view
        // settles only then.
        run_seconds(8);
        EXPECT_EQ(available_missions(), open) << won;
        EXPECT_TRUE(the<Map>().window().contains(area(won + 1).position())) << won;
    }
}

TEST_F(CampaignMap, ATapLeadsOnOrSaysWhyNot) {
    open_map();
    // Mission 2 cannot be reached yet. Mission 1 can, but the storage holds no units, so a
    // different hint appears.
    for (const auto& [mission, hint] : {std::pair{2, "hint_area_not_reachable"}, {1, "hint_produce_units"}}) {
        tap(area(mission).position());
        run_seconds(1);
        EXPECT_EQ(the<Hint>().content, lang(hint));
        // The hint has to be closed and gone before the next tap can reach the map.
        tap(*the<Hint>().btn_ok);
        run_seconds(1);
        EXPECT_FALSE(popup_open());
    }
    io_set(Section::storage, UnitName::ship_3, 1);
    tap(area(1).position());
    EXPECT_EQ(current_screen(), Screen::troops);
    EXPECT_EQ(globals().mission_id, 1);
}

TEST_F(CampaignMap, ADragStopsAtTheEdgesAndIsNoTap) {
    open_map(1);
    // The drags begin on an open area on purpose. With nothing in storage, a drag taken for a tap
    // would bring up a hint, which the last check rules out.
    const Vec2 start = area(1).position();
    drag(start, start + Vec2{-60, 0});
    EXPECT_EQ(current_screen(), Screen::map);
    drag(start, start + Vec2{-400, 0});
    run_seconds(1);
    EXPECT_DOUBLE_EQ(the<Map>().box().right(), column_right());
    drag(start, start + Vec2{400, 0});
    run_seconds(1);
    EXPECT_DOUBLE_EQ(the<Map>().x, column_left());
    EXPECT_FALSE(popup_open());
}

TEST_F(CampaignMap, AConquestIsShownOnceAndOnlyForAWonArea) {
    // Mission 1 is both won and the one just fought, so the map starts from the state before the
    // win and colours the area only as the conquest plays.
    open_map(1, 1);
    EXPECT_EQ(area(1).tint, colour_map_red);
    EXPECT_EQ(area(2).tint, colour_map_unavailable);
    run_seconds(12);
    EXPECT_GT(area(1).tint.green, area(1).tint.red);
    for (const int mission : available_missions()) EXPECT_EQ(area(mission).tint, colour_map_red);
    EXPECT_EQ(count<MapConquerer>(), 1);
    // Clearing the mission id is what keeps the conquest from being shown again on the next visit.
    EXPECT_FALSE(globals().mission_id);

    open_map(1, 2); // Mission 2 was abandoned.
    EXPECT_FALSE(exists<MapConquerer>());
}

TEST_F(CampaignMap, NamesStandOnTheirAreasAndOutOfTheFlagsWay) {
    // The flag on the lower area stands up into the upper one, over the middle where its name would stand.
    set_data_file("map_coords_texas.txt", "Upper Town|100|100|200|100\nLow|100|200|200|100\n");
    // The centres of the two areas in the file, for example 100 + 200 / 2 = 200 and 100 + 100 / 2
    // = 150.
    const Vec2 upper{200, 150};
    const Vec2 lower{200, 250};
    // Gives the drawn extent of a name, or an empty rectangle if it is not drawn, which then fails
    // the height check below.
    const auto name_ink = [&](const std::string& name) {
        const std::vector<Drawn>& drawn = player.layout();
        const auto text = std::ranges::find_if(
            drawn, [&](const Drawn& item) { return item.kind == Drawn::Kind::text && item.name == name; });
        return text == drawn.end() ? Rect{} : text->ink;
    };
    const auto flag_box = [&] {
        const std::vector<Drawn>& drawn = player.layout();
        const auto flag = std::ranges::find(drawn, std::string("map_flag"), &Drawn::name);
        return flag == drawn.end() ? std::optional<Rect>{} : std::optional(flag->box);
    };
    // Takes the map's own position away, so the result does not depend on how far the map is
    // scrolled.
    const auto from_corner = [](const Rect& ink) { return ink.centre() - the<Map>().position(); };

    open_map();
    ASSERT_FALSE(flag_box());
    for (const auto& [name, centre] : {std::pair{"Upper Town", upper}, {"Low", lower}}) {
        const Rect ink = name_ink(name);
        EXPECT_NEAR(from_corner(ink).x, centre.x, 1) << name;
        EXPECT_NEAR(from_corner(ink).y, centre.y, 4) << name;
        EXPECT_GE(ink.height, 11) << name; // Set large enough to read, not squeezed.
    }

    io_set(Section::general, "last_map_point", 1);
    open_map(1);
    const std::optional<Rect> flag = flag_box();
    ASSERT_TRUE(flag);
    EXPECT_NEAR(flag->centre().x - the<Map>().x, lower.x, flag->width);
    const Rect moved = name_ink("Upper Town");
    EXPECT_FALSE(moved.overlaps(*flag));
    EXPECT_FALSE(moved.overlaps(name_ink("Low")));
    // The name may give way to the flag but has to stay close enough to be read as belonging to
    // its area.
    EXPECT_LT(distance(from_corner(moved), upper), 70);
    EXPECT_FALSE(name_ink("Low").overlaps(*flag));
    EXPECT_NEAR(from_corner(name_ink("Low")).x, lower.x, 1);
}

TEST_F(CampaignMap, TheSoldierWhoPlantsTheFlagAfterAConquestHidesNoName) {
    for (const int won : {1, 2, 5}) {
        // The map is first opened as it was before the win. The conquest is then booked and the
        // map entered again, so that the soldier walks for this mission.
        open_map(won - 1);
        io_set(Section::general, "last_map_point", won);
        conquer_area_of(won);
        globals().mission_id = won;
        room_transition(TransitionName::map);
        run_seconds(12);
        const std::vector<Drawn>& drawn = player.layout();
        const auto figure = std::ranges::find(drawn, Drawn::Kind::skeleton, &Drawn::kind);
        ASSERT_NE(figure, drawn.end()) << won;
        int names = 0;
        for (auto text = drawn.begin(); text != drawn.end(); ++text) {
            // Leaves out texts beyond the map itself, which say nothing about names on areas.
            if (text->kind != Drawn::Kind::text || !text->box.overlaps(the<Map>().box())) continue;
            ++names;
            // Wherever the soldier and the flag he holds walk and stand, the names are drawn over them.
            EXPECT_GT(text, figure) << won << " " << text->name;
        }
        // Makes sure the loop really compared names, since it would also pass with none.
        EXPECT_GT(names, 5) << won;
    }
}

TEST_F(CampaignMap, OpensWithAnAreaAbsurdlyFarAway) {
    set_data_file("map_coords_texas.txt", "a|0|1000000000000000|10|10\n");
    open_map();
    EXPECT_EQ(count<MapPoint>(), 1);
}

TEST_F(CampaignMap, OpensWithoutItsFiles) {
    set_data_file("map_coords_texas.txt", std::nullopt);
    set_data_file("map_state_transitions_texas.csv", std::nullopt);
    open_map();
    // With no areas to hit, a tap must pass without effect, and the buttons must still be there.
    tap(screen_centre());
    EXPECT_FALSE(exists<MapPoint>());
    EXPECT_EQ(count<BtnMap>(), 3);
}

} // namespace
} // namespace garrison
