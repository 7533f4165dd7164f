// The race result over the finished replay, against the loopback game server: the clear music,
// the places shown from the last up with each runner falling in and then cheering or not, the
// podium rewards with the player's place marked, the back key ignored until the claim was sent,
// and the close that enters the race anew and leaves the replay for the selection; a runner
// without the fall's clip does not hold the result open.

#include "screens/minigames/race/RaceResultPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaceScreenFixture.h"
#include "engine/anim/skeleton.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "support/net/LoopbackGameServer.h"

namespace {

using gametest::Action;
using gametest::Area;
using racescreentest::kOpenRace;
using racescreentest::Record;

// Three tracks of units 10, 20 and 30; track 2 wins, track 0 second.
const std::string kThreeTracks =
    Record(R"("0":10,"1":20,"2":30)", R"("0":[2,1,3],"1":[2,1,3],"2":[2,1,3])", "2,0,1");

class RaceResult : public racescreentest::RaceScreenTest {
 protected:
  // The replay of the open race, with the player's vote (1-based), run to its result.
  RaceResultPopup* Finish(const std::string& record, int32_t vote) {
    RaceGamePopup* replay = View(record, vote, kOpenRace);
    if (!replay) return nullptr;
    UntilStart(*replay);
    UntilComplete(*replay);
    tick();
    return gui().Find<RaceResultPopup>();
  }
  static bool Started(const RaceResultEntity& row) { return Shown(&row.m_Character->object()); }
  static std::string Clip(const RaceResultEntity& row) {
    const engine::anim::AnimationData* playing = row.m_Character->current();
    return playing ? playing->name : "-";
  }
};

TEST_F(RaceResult, ThePlacesAppearFromTheLastUpThenTheRewardIsClaimedAndTheCloseLeavesTheReplay) {
  RaceResultPopup* popup = Finish(kThreeTracks, 1);  // the player picked track 0
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ClearMusicPlays(), 1);
  ASSERT_EQ(popup->m_liResultEntity.size(), 3u);
  const RaceResultEntity& first = *popup->m_liResultEntity[0];
  const RaceResultEntity& second = *popup->m_liResultEntity[1];
  const RaceResultEntity& third = *popup->m_liResultEntity[2];
  EXPECT_EQ(first.nTrackIndex, 2);
  EXPECT_EQ(second.nTrackIndex, 0);
  EXPECT_EQ(third.nTrackIndex, 1);
  // The third place starts: its runner falls in while its row fades in.
  EXPECT_TRUE(Started(third));
  EXPECT_FALSE(Started(second));
  EXPECT_FALSE(Started(first));
  EXPECT_EQ(Clip(third), "cc_fall");
  EXPECT_EQ(third.m_Character->data_name(), "hero20");
  EXPECT_LT(third.m_CanvasGroup->alpha, 1.0f);
  EXPECT_FALSE(Shown(popup->m_RewardParent.get()));
  // The second place's reward is the one earned; no reward shows yet.
  for (size_t n = 0; n < 3; ++n) {
    const RaceRewardEntity& reward = *popup->m_liRewardEntity[n];
    EXPECT_EQ(reward.m_RewardBox->m_RewardInfo.Currency.Amount, 230 - 10 * static_cast<int>(n));
    EXPECT_EQ(Shown(&reward.m_CheckIcon->object()), n == 1) << n;
  }
  // The back key does nothing before the end.
  popup->OnExit();
  EXPECT_TRUE(gui().IsShowExistGUI<RaceResultPopup>());

  Answer(Area::Race, Action::Reward, R"("rewards":{},"currency":{"gold":720})");
  const size_t before = game_.requests().size();
  for (int i = 0; i < 300 && !third.IsCompleteAnimation(); ++i) tick();
  ASSERT_TRUE(third.IsCompleteAnimation());
  EXPECT_EQ(Clip(third), "lose");
  EXPECT_GT(third.m_CanvasGroup->alpha, 0.9f) << "faded in";
  EXPECT_TRUE(Started(second));
  EXPECT_FALSE(Started(first)) << "the first place waits for the second";
  for (int i = 0; i < 300 && !second.IsCompleteAnimation(); ++i) tick();
  EXPECT_TRUE(Started(first));
  for (int i = 0; i < 300 && !popup->bIsCompleteAnimation; ++i) tick();
  ASSERT_TRUE(popup->bIsCompleteAnimation);
  EXPECT_EQ(Clip(first), "win");
  EXPECT_TRUE(first.m_Character->state()->current(0)->loop);
  EXPECT_TRUE(Shown(popup->m_RewardParent.get()));
  EXPECT_TRUE(Shown(&popup->m_Victory->object()));
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Race/Reward"});

  // Closing: Race/Enter, on whose reply the replay leaves for the filled selection.
  AnswerEnter(kOpenRace, {{10, 0}, {20, 0}, {30, 0}});
  popup->OnExit();
  EXPECT_FALSE(gui().IsShowExistGUI<RaceResultPopup>());
  Done();
  EXPECT_EQ(PathsSince(before), (std::vector<std::string>{"/Race/Reward", "/Race/Enter"}));
  EXPECT_FALSE(gui().IsShowExistGUI<RaceGamePopup>());
  RaceSelectPopup* select = gui().Find<RaceSelectPopup>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->m_Title->paramList, std::optional<std::vector<std::string>>({"10"}));
}

TEST_F(RaceResult, ARunnerWithoutTheFallsClipShowsItsPlaceAtOnceAndTheResultEnds) {
  // Unit 99 has no row: its runner shows nothing and cannot fall.
  RaceResultPopup* popup =
      Finish(Record(R"("0":99,"1":20)", R"("0":[2,1,3],"1":[2,1,3])", "0,1"), 0);
  ASSERT_NE(popup, nullptr);
  // Two places: the third row is hidden.
  EXPECT_FALSE(Shown(&popup->m_liResultEntity[2]->object()));
  for (int i = 0; i < 300 && !popup->bIsCompleteAnimation; ++i) tick();
  EXPECT_TRUE(popup->bIsCompleteAnimation);
  EXPECT_TRUE(popup->m_liResultEntity[0]->IsCompleteAnimation());
  // No vote: no place is marked and no claim is sent.
  for (const auto& reward : popup->m_liRewardEntity)
    EXPECT_FALSE(Shown(&reward->m_CheckIcon->object()));
  Done();
  EXPECT_NE(game_.requests().back().path, "/Race/Reward");
}

}  // namespace
