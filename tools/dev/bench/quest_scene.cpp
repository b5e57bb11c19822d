#include "dev/bench/scene.h"
#include "dev/staging.h"
#include "foundation/layout.h"
#include "foundation/ports/bunker_port.h"
#include "foundation/screens/room_transition.h"
#include "foundation/text/strings.h"
#include "progression/quests/init_quests.h"
#include "progression/quests/quest.h"

#include <algorithm>
#include <cmath>

namespace garrison {
namespace {

/// A claim's marks fly for two legs of this length, and the next claim follows once they have landed.
constexpr double leg_seconds = 0.75;
constexpr int claim_frames = frames(2 * leg_seconds) + 1;
constexpr int opening_frames = 3 * frame_rate;

/// The quests screen, where one claim after the other sends a mark for each point of experience to the status bar.
class QuestScene final : public Scene {
public:
    QuestScene(const HeadlessOptions& options, std::uint64_t seed, double share) : Scene(options, seed) {
        stage_game(player);
        marks = static_cast<int>(std::lround(share * largest_experience()));
        room_transition(TransitionName::quests);
        player.frames(opening_frames);
    }

    void prepare_frame() override {
        if (!first<InitQuests>()) throw std::runtime_error("the benchmark's quests screen has closed");
        if (frames_run++ % claim_frames != 0) return;
        ++claims;
        for (int mark = 0; mark < marks; ++mark) show_reward_item(screen_centre(), RewardKind::xp, leg_seconds);
    }

    std::string description() const override {
        return string_append(marks, " experience marks a claim, ", claims, " claims");
    }

private:
    static int largest_experience() {
        int largest = 0;
        for (const QuestRow& row : load_quest_table()) largest = std::max(largest, row.reward.xp);
        return largest;
    }

    int marks = 0;
    int frames_run = 0;
    int claims = 0;
};

} // namespace

std::unique_ptr<Scene> quest_scene(const HeadlessOptions& options, std::uint64_t seed, double share) {
    return std::make_unique<QuestScene>(options, seed, share);
}

} // namespace garrison
