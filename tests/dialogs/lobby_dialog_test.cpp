/*
 * Counts the lobby's introductions with a spy: two visits must show one, and after reopen() a
 * newly installed spy must count none, so having seen it has to outlast the running game.
 */
#include "dialog_test.h"

namespace garrison {
namespace {

struct IntroductionSpy final : TutorialPort {
    void tutorial_lobby() override { ++shown; }

    int shown = 0;
};

using LobbyDialog = DialogTest;

TEST_F(LobbyDialog, IsExplainedOnceEver) {
    for (const int expected : {1, 0}) {
        const auto& introduction = install<IntroductionSpy>(game().ports->tutorial);
        for (int visit = 0; visit < 2; ++visit) {
            open(*level_find(lobby));
            ASSERT_EQ(globals().current_view, BunkerView::lobby);
            close();
        }
        EXPECT_EQ(introduction.shown, expected);
        reopen();
    }
}

} // namespace
} // namespace garrison
