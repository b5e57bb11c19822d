/*
 * Checks how a player is told that saving fails or that a damaged save led to a new game. The
 * tests replace the store of the machine with one whose state they set, let the game run and
 * answer the notices that appear. A notice belongs to a stretch of failures rather than to a
 * single failure, so the store counts stretches as well as naming the present fault. The last test
 * checks on its own how the path of the save folder is fitted into a few lines.
 */
#include "art/fonts.h"
#include "foundation/modals/popup.h"
#include "foundation/modals/save_notice.h"
#include "foundation/text/lang.h"
#include "foundation/text/strings.h"
#include "platform/saves/memory_saves.h"
#include "support/game_test.h"

namespace garrison {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* folder = "/home/player/.local/share/deep-garrison";

/// Saves in memory whose state the test sets.
class TroubledSaves final : public MemorySaves {
public:
    SaveState state() const override { return now; }

    // The game reads this through state(), so a change made by a test is seen the next time that
    // the game asks.
    SaveState now{.folder = folder};
};

class SaveNotices : public GameTest {
protected:
    /// Lets the notices come and go for a while, and answers each that rests. Returns the kinds shown.
    std::vector<SaveNoticeKind> answer_notices(double seconds = 2) {
        std::vector<SaveNoticeKind> shown;
        for (int frame = 0; frame < frames(seconds); ++frame) {
            run_frames();
            const SaveNotice* notice = first<SaveNotice>();
            // A notice that is still sliding is left alone, as its button is of use only at rest.
            // The tap below ends that rest, so each notice is recorded once.
            if (!notice || !notice->at_rest()) continue;
            shown.push_back(notice->kind);
            tap(*first<BtnPopConfirmation>());
        }
        return shown;
    }

    // Counts a new stretch only when a fault follows a time without one. Going from cannot_write
    // straight to disk_full leaves the count at 1; with an empty fault in between it becomes 2.
    void fail(std::optional<SaveFault> fault) {
        if (fault && !saves.now.fault) ++saves.now.failing_stretches;
        saves.now.fault = fault;
    }

    // The first game of the fixture ends on the store that it began with.
    std::unique_ptr<SaveFiles> first_store = std::exchange(machine.saves, std::make_unique<TroubledSaves>());
    // Must be declared after first_store, whose initializer puts the TroubledSaves into the
    // machine. In the other order the cast would take the first store for one.
    TroubledSaves& saves = static_cast<TroubledSaves&>(*machine.saves);
};

TEST_F(SaveNotices, EachStretchOfFailingSavesIsToldOnceWithItsCauseAndFolder) {
    start_in_bunker();
    fail(SaveFault::cannot_write);
    // Enough for the notice to appear, but nobody answers it yet, so its texts can be read.
    run_frames(frames(0.5));
    EXPECT_THAT(texts(), Contains(lang("notice_not_saved_title")));
    EXPECT_THAT(texts(), Contains(lang("notice_cannot_write")));
    EXPECT_THAT(texts(), Contains(folder));
    EXPECT_THAT(answer_notices(), ElementsAre(SaveNoticeKind::cannot_write));

    fail(SaveFault::disk_full); // The same stretch, that fails for another reason now.
    EXPECT_THAT(answer_notices(), IsEmpty());
    fail(std::nullopt);
    run_frames();
    // The saves worked for a frame, so this is a second stretch and is told again.
    fail(SaveFault::disk_full);
    EXPECT_THAT(answer_notices(), ElementsAre(SaveNoticeKind::disk_full));
    EXPECT_FALSE(popup_open());
}

TEST_F(SaveNotices, ANoticeWaitsForOtherPanelsAndBattlesAndComesBackIfItsScreenEndsUnanswered) {
    start_in_bunker();
    show_hint(modal_y(), "first");
    fail(SaveFault::cannot_write);
    run_frames(frames(1));
    EXPECT_FALSE(exists<SaveNotice>());
    // With the hint gone nothing holds the notice back, and the failure from before is told now.
    destroy_all<ModalPanel>();
    run_frames(frames(0.5));
    EXPECT_TRUE(exists<SaveNotice>());

    // Ends the screen while the notice is unanswered. It must not count as told: it waits through
    // the battle and returns on the map.
    go_to(Screen::fight);
    run_frames(frames(2));
    EXPECT_FALSE(exists<SaveNotice>()) << "a battle is not interrupted";
    go_to(Screen::map);
    EXPECT_THAT(answer_notices(), ElementsAre(SaveNoticeKind::cannot_write));
}

TEST_F(SaveNotices, AStretchThatEndsBeforeItCanBeToldIsNotTold) {
    start_in_bunker();
    show_hint(modal_y(), "first");
    fail(SaveFault::disk_full);
    run_frames();
    // The count of stretches stays at 1, but there is no fault left to tell when the hint goes, so
    // the notice is dropped.
    fail(std::nullopt);
    destroy_all<ModalPanel>();
    EXPECT_THAT(answer_notices(), IsEmpty());
}

TEST_F(SaveNotices, ANewGameAfterADamagedSaveIsToldOnceOnTheWelcomeScreenBeforeAFailure) {
    // Both troubles are set before the start, so both wait on the first screen, and their order is
    // part of the check.
    saves.now.started_afresh = true;
    fail(SaveFault::cannot_write);
    start_on_welcome();
    run_frames(frames(0.5));
    EXPECT_EQ(current_screen(), Screen::welcome);
    EXPECT_THAT(texts(), Contains(lang("notice_new_game_title")));
    EXPECT_THAT(answer_notices(), ElementsAre(SaveNoticeKind::started_afresh, SaveNoticeKind::cannot_write));
    EXPECT_EQ(current_screen(), Screen::welcome) << "answering is no tap on the sign";
    go_to(Screen::map);
    // The store still reports started_afresh and the same fault; neither may be told a second
    // time.
    EXPECT_THAT(answer_notices(), IsEmpty());
}

TEST(PathLines, BreaksAfterSlashesAndLeavesOutTheMiddleOfAPathTooLongToShow) {
    const Font& font = font::bunker_big;
    const double width = 300;
    struct Case {
        std::string path;
        std::vector<std::string> lines; ///< Empty when only their widths are checked.
    };
    const std::string long_name(25, 'n'); // Wider than a line.
    // The second case shows that @, # and { become question marks while } stays. In the third the
    // break falls before a slash, so the next line starts with it.
    const Case cases[] = {
        {"/tmp/saves", {"/tmp/saves"}},
        {"/home/a@b/#1/{}", {"/home/a?b/?1/?}"}},
        {"/home/player/.local/share/deep-garrison", {"/home/player/.local", "/share/deep-garrison"}},
        {"/a/" + long_name, {}},
    };
    for (const Case& given : cases) {
        // Three lines is the most that may come back, and each must fit the width as measured in
        // the same font.
        const std::string shown = path_lines(given.path, font, width, 3);
        const std::vector<std::string> lines = string_split(shown, '\n');
        for (const std::string& line : lines) EXPECT_LE(font.line_width(line), width) << line;
        EXPECT_LE(lines.size(), 3U) << shown;
        if (!given.lines.empty()) {
            EXPECT_EQ(lines, given.lines);
        }
    }
    const std::string deep = "/first/second/third/fourth/fifth/sixth/seventh/eighth/ninth/tenth/eleventh/deep-garrison";
    const std::string shortened = path_lines(deep, font, width, 3);
    // The first folder and the end of the path survive, and an ellipsis stands for the folders
    // between them.
    EXPECT_TRUE(shortened.starts_with("/first/…/") && shortened.ends_with("/eleventh\n/deep-garrison")) << shortened;
    EXPECT_EQ(string_split(shortened, '\n').size(), 3U);
    std::string whole;
    // Joining the lines again must give the full path, which shows that the breaks inside the long
    // name lost no character.
    for (const std::string& line : string_split(path_lines("/a/" + long_name, font, width, 3), '\n')) whole += line;
    EXPECT_EQ(whole, "/a/" + long_name) << "a name too long for a line is cut, not left out";
}

} // namespace
} // namespace garrison
