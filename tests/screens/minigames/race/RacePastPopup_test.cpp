// The past races against the loopback game server, through the UI driver: the selection's button
// sends Race/List and lists the reply's races; a row shows its number, runners and the player's
// pick, its places and rewards only once claimed or when the player did not vote, and a red dot
// while the reward waits; a row's replay sends Race/View and opens the replay in place of the
// selection and the list.

#include "screens/minigames/race/RacePastPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ShownRows.h"
#include "RaceScreenFixture.h"
#include "engine/ui/driver.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "support/net/LoopbackGameServer.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// Races 9 (voted for track 1, reward waiting), 8 (the same, claimed) and 7 (no vote), of three
// runners each.
constexpr const char* kPastRaces =
    R"("races":[)"
    R"({"seq":9,"votetrack":2,"confirm":false,"unit":{"0":10,"1":20,"2":30},"rank":[1,0,2]},)"
    R"({"seq":8,"votetrack":2,"confirm":true,"unit":{"0":10,"1":20,"2":30},"rank":[1,0,2]},)"
    R"({"seq":7,"votetrack":0,"confirm":false,"unit":{"0":40,"1":50,"2":1},"rank":[2,1,0]}])";

class RacePastRaces : public racescreentest::RaceScreenTest {
 protected:
  // The selection of the open race, then its past races.
  RacePastPopup* OpenList() {
    AnswerEnter(racescreentest::kOpenRace, {{10, 0}, {20, 0}, {30, 0}});
    race().Send_RaceEnter([] {
      if (auto* popup = gui().Show<RaceSelectPopup>(GuiManager::ELayerType::Front, true))
        popup->InitializePopup();
    });
    Done();
    Answer(Area::Race, Action::List, kPastRaces);
    const size_t before = game_.requests().size();
    EXPECT_TRUE(drv::click("Front/RaceSelectPopup/Frame/Past"));
    Done();
    EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Race/List"});
    tick();
    return gui().Find<RacePastPopup>();
  }
  // Per track: the place mark's sprite and the reward's gold, "-" for none shown.
  static std::vector<std::string> Places(const RacePastEntity& row) {
    std::vector<std::string> out;
    for (size_t i = 0; i < 3; ++i) {
      const AtlasImage& mark = *row.m_liRunnerRanks[i];
      const ItemTableRewardSlot& slot = *row.m_liRewardSlot[i];
      out.push_back(
          (Shown(&mark.object()) ? mark.GetImageName() : "-") + " " +
          (Shown(&slot.object()) ? std::to_string(slot.m_RewardInfo.Currency.Amount) : "-"));
    }
    return out;
  }
  static std::vector<bool> Picks(const RacePastEntity& row) {
    std::vector<bool> out;
    for (size_t i = 0; i < 3; ++i) out.push_back(Shown(&row.m_liRunnerSelects[i]->object()));
    return out;
  }
};

TEST_F(RacePastRaces, ARowRevealsItsPlacesOnceClaimedOrWithoutAVoteAndDotsAWaitingReward) {
  RacePastPopup* popup = OpenList();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_Desc->key, "ui_localize_race_recent_record");
  EXPECT_EQ(popup->m_Desc->paramList, std::optional<std::vector<std::string>>({"20"}));
  const std::vector<RacePastEntity*> rows = screenstest::ShownRows(*popup->m_ScrollContent);
  ASSERT_EQ(rows.size(), 3u);
  const struct {
    int32_t seq;
    bool dot;
    std::vector<bool> picks;
    std::vector<std::string> places;
    std::vector<int32_t> units;
  } expected[] = {
      // Voted, reward waiting: the pick only.
      {9, true, {false, true, false}, {"- -", "- -", "- -"}, {10, 20, 30}},
      // Claimed: places and the rewards of race 8's row (the fourth: 430, 420, 410 gold).
      {8, false, {false, true, false}, {"2Rank1 420", "1Rank1 430", "3Rank1 410"}, {10, 20, 30}},
      // No vote: places shown, no pick, no dot.
      {7, false, {false, false, false}, {"3Rank1 310", "2Rank1 320", "1Rank1 330"}, {40, 50, 1}},
  };
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(expected[r].seq);
    const RacePastEntity& row = *rows[r];
    EXPECT_EQ(row.raceData.seq, expected[r].seq);
    EXPECT_EQ(row.m_CurrentSeqTitle->key, "ui_localize_race_gamenumber");
    EXPECT_EQ(row.m_CurrentSeqTitle->paramList,
              std::optional<std::vector<std::string>>({std::to_string(expected[r].seq)}));
    EXPECT_EQ(Shown(row.m_RedDot.get()), expected[r].dot);
    EXPECT_EQ(Picks(row), expected[r].picks);
    EXPECT_EQ(Places(row), expected[r].places);
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Shown(&row.m_liRunners[i]->object()));
    // The tracks the race lacks show nothing.
    for (size_t i = 3; i < row.m_liRunners.size(); ++i) {
      EXPECT_FALSE(Shown(&row.m_liRunners[i]->object())) << i;
      EXPECT_FALSE(Shown(&row.m_liRunnerRanks[i]->object())) << i;
      EXPECT_FALSE(Shown(&row.m_liRewardSlot[i]->object())) << i;
    }
  }
}

TEST_F(RacePastRaces, ARowsReplayViewsItsRaceInPlaceOfTheSelectionAndTheList) {
  RacePastPopup* popup = OpenList();
  ASSERT_NE(popup, nullptr);
  const std::vector<RacePastEntity*> rows = screenstest::ShownRows(*popup->m_ScrollContent);
  ASSERT_EQ(rows.size(), 3u);
  Answer(Area::Race, Action::View, racescreentest::kTwoTracks);
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(rows[1]->object().find_child("Replay")));
  Done();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Race/View"});
  EXPECT_EQ(race().nCurrentIndex, 8);
  EXPECT_EQ(race().nMySelectTrack, 1);
  EXPECT_FALSE(gui().IsShowExistGUI<RacePastPopup>());
  EXPECT_FALSE(gui().IsShowExistGUI<RaceSelectPopup>());
  RaceGamePopup* replay = gui().Find<RaceGamePopup>();
  ASSERT_NE(replay, nullptr);
  EXPECT_TRUE(replay->bIsInitialized);
}

}  // namespace
