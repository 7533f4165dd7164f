// The race selection against the loopback game server, through the UI driver: the open race's
// runners, podium rewards and time left, and the break's closed view; a vote asks first, sends
// the track and shows the shares; the end of the voting window after a vote offers the replay of
// the race just decided, whose yes sends Race/View and opens the replay, and closes the past races
// and the message box; without a vote it enters the race anew three times and then ends in the
// communication box; the first filling offers the race before once per race on the device.

#include "screens/minigames/race/RaceSelectPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RaceScreenFixture.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "net/GameServer.h"
#include "screens/minigames/race/RacePastPopup.h"
#include "support/net/LoopbackGameServer.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using racescreentest::kOpenRace;
using Texts = std::vector<std::string>;

constexpr const char* kSelect = "Front/RaceSelectPopup/Frame/";

class RaceSelection : public racescreentest::RaceScreenTest {
 protected:
  void SetUp() override {
    RaceScreenTest::SetUp();
    texts_["ui_localize_race_forecastdesc"] = "Who wins?";
    texts_["ui_localize_race_timeremain"] = "<%1%>h <%2%>m";
    texts_["ui_localize_race_timeremain_sec"] = "<%1%>s";
  }
  // Race/Enter with this reply, and on it the selection shown and filled, as the menu opens it.
  RaceSelectPopup* Enter(int32_t seq, const std::vector<std::pair<int32_t, int32_t>>& runners,
                         int32_t vote = 0, int32_t previousVote = 0, bool breakTime = false) {
    AnswerEnter(seq, runners, vote, previousVote, breakTime);
    race().Send_RaceEnter([] {
      if (auto* popup = gui().Show<RaceSelectPopup>(GuiManager::ELayerType::Front, true))
        popup->InitializePopup();
    });
    Done();
    return gui().Find<RaceSelectPopup>();
  }
  static std::string Runner(int32_t i, const char* part) {
    return std::string(kSelect) + "Open/Runners/Runner" + std::to_string(i) + "/" + part;
  }
  // The value of a request's field; "-" without it.
  static std::string FieldOf(const gametest::ServerRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.fields)
      if (key == name) return value;
    return "-";
  }
  // The end of the open race's window.
  static engine::DateTime WindowEnd() { return race().GetRaceWindow(kOpenRace)->end; }
  // Moves the server clock to `seconds` before the window's end and lets a frame run.
  void ToBeforeEnd(double seconds) {
    const double left = (WindowEnd() - TimeManager::Instance()->GetServerNow()).total_seconds();
    Advance(left - seconds);
  }
  size_t Requests() const { return game_.requests().size(); }
};

TEST_F(RaceSelection, TheOpenRaceShowsItsRunnersRewardsAndTheTimeLeftTheBreakItsClosedView) {
  RaceSelectPopup* popup = Enter(kOpenRace, {{10, 1}, {20, 1}, {30, 1}});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(drv::visible(std::string(kSelect) + "Open"));
  EXPECT_FALSE(drv::visible(std::string(kSelect) + "Closed"));
  EXPECT_EQ(popup->m_Title->key, "ui_localize_race_forecastwinner");
  EXPECT_EQ(popup->m_Title->paramList, std::optional<Texts>(Texts{"10"}));
  // Three runners on six rows: the rest hidden; no vote yet, so every button is usable.
  for (int32_t i = 0; i < RaceSelectPopup::kRunnerRows; ++i) {
    SCOPED_TRACE(i);
    const RacePlayerSelectEntity& row = *popup->m_liPlayerSelectEntity[static_cast<size_t>(i)];
    EXPECT_EQ(Shown(&row.object()), i < 3);
    if (i >= 3) continue;
    EXPECT_EQ(row.nUnitIndex, 10 * (i + 1));
    EXPECT_EQ(row.nTrackIndex, i);
    EXPECT_FALSE(Shown(&row.m_CheckIcon->object()));
    EXPECT_TRUE(row.m_SelectBtn->interactable);
    EXPECT_TRUE(Shown(&row.m_BtnNormalText->object()));
    EXPECT_FALSE(Shown(&row.m_BtnDisableText->object()));
  }
  // Race 10 of four reward rows takes the second: 230, 220 and 210 gold.
  for (int32_t place = 0; place < 3; ++place) {
    const RaceRewardEntity& reward = *popup->m_liRewardEntity[static_cast<size_t>(place)];
    EXPECT_EQ(reward.m_RewardBox->m_RewardInfo.Currency.Amount, 230 - 10 * place);
    EXPECT_EQ(reward.m_RankIcon->GetImageName(), std::to_string(place + 1) + "Rank1");
    EXPECT_FALSE(Shown(&reward.m_CheckIcon->object()));
  }
  // The time left, every frame: hours and minutes from a minute on, else seconds.
  EXPECT_EQ(popup->m_TimeText->GetText(), "Who wins?\n<size=20>11h 59m</size>");
  ToBeforeEnd(61.5);
  EXPECT_EQ(popup->m_TimeText->GetText(), "Who wins?\n<size=20>0h 1m</size>");
  Advance(2.0);
  EXPECT_EQ(popup->m_TimeText->GetText(), "Who wins?\n<size=20>59s</size>");

  // The break: the closed view under the race's title, and no timer.
  popup = Enter(23, {}, 0, 0, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(std::string(kSelect) + "Open"));
  EXPECT_TRUE(drv::visible(std::string(kSelect) + "Closed"));
  EXPECT_EQ(popup->m_Title->key, "ui_localize_race_title");
  const size_t before = Requests();
  Advance(120.0);
  EXPECT_EQ(Requests(), before) << "no window ends in the break";
}

TEST_F(RaceSelection, AVoteAsksThenSendsItsTrackAndTheRowsShowTheShares) {
  RaceSelectPopup* popup = Enter(kOpenRace, {{10, 1}, {20, 1}, {30, 0}});
  ASSERT_NE(popup, nullptr);
  const size_t before = Requests();
  // No: nothing is sent.
  ASSERT_TRUE(drv::click(Runner(1, "Select")));
  tick();
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(BoxText(), "ui_localize_race_desc_select");
  Box()->OnCancel();
  tick();
  EXPECT_EQ(Requests(), before);
  // Yes: Race/Vote with the track counted from 1, then the popup filled again.
  Answer(Area::Race, Action::Vote, "");
  ASSERT_TRUE(drv::click(Runner(1, "Select")));
  tick();
  ASSERT_NE(Box(), nullptr);
  Box()->OnConfirm();
  Done();
  ASSERT_EQ(Requests(), before + 1);
  EXPECT_EQ(game_.requests().back().path, "/Race/Vote");
  EXPECT_EQ(FieldOf(game_.requests().back(), "track"), "2");
  EXPECT_EQ(race().nMySelectTrack, 1);
  const char* shares[] = {"33.3%", "66.7%", "0.0%"};
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const RacePlayerSelectEntity& row = *popup->m_liPlayerSelectEntity[static_cast<size_t>(i)];
    EXPECT_EQ(Shown(&row.m_CheckIcon->object()), i == 1);
    EXPECT_FALSE(row.m_SelectBtn->interactable);
    EXPECT_FALSE(Shown(&row.m_BtnNormalText->object()));
    EXPECT_TRUE(Shown(&row.m_BtnDisableText->object()));
    EXPECT_EQ(row.m_BtnDisableText->GetText(), shares[i]);
  }
  // A second tap after the vote does nothing.
  popup->m_liPlayerSelectEntity[0]->OnClick();
  tick();
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(Requests(), before + 1);
}

TEST_F(RaceSelection, TheWindowsEndAfterAVoteOffersTheRaceJustDecidedWhoseYesOpensItsReplay) {
  RaceSelectPopup* popup = Enter(kOpenRace, {{10, 0}, {20, 0}, {30, 0}}, 2);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Box(), nullptr) << "no vote in the race before: nothing offered";
  EXPECT_EQ(DataStorage::DATA_RACE::GetLastedReplay(), 10);
  // The past races are open when the window ends.
  Answer(Area::Race, Action::List, R"("races":[])");
  ASSERT_TRUE(drv::click(std::string(kSelect) + "Past"));
  Done();
  ASSERT_TRUE(gui().IsShowExistGUI<RacePastPopup>());

  const size_t before = Requests();
  ToBeforeEnd(-0.5);
  EXPECT_FALSE(gui().IsShowExistGUI<RacePastPopup>());
  EXPECT_EQ(Requests(), before) << "the race moves on here, before any call";
  EXPECT_EQ(race().nCurrentIndex, 11);
  EXPECT_EQ(race().nMyPastSelectTrack, 1);
  EXPECT_EQ(DataStorage::DATA_RACE::GetLastedReplay(), 11);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(BoxText(), "ui_localize_race_desc_past");
  Box()->OnExitBackground();
  tick();
  ASSERT_NE(Box(), nullptr) << "a tap outside does not close the offer";

  // Yes: Race/View of race 10, the selection hidden at once, the replay on the reply.
  Answer(Area::Race, Action::View, racescreentest::kTwoTracks);
  Box()->OnConfirm();
  EXPECT_FALSE(gui().IsShowExistGUI<RaceSelectPopup>());
  Done();
  ASSERT_EQ(Requests(), before + 1);
  EXPECT_EQ(game_.requests().back().path, "/Race/View");
  EXPECT_EQ(FieldOf(game_.requests().back(), "seq"), "10");
  EXPECT_EQ(race().nCurrentIndex, 10);
  EXPECT_EQ(race().nMySelectTrack, 1);
  RaceGamePopup* replay = gui().Find<RaceGamePopup>();
  ASSERT_NE(replay, nullptr);
  EXPECT_TRUE(replay->bIsInitialized);
}

TEST_F(RaceSelection, AWindowFoundOverWithoutAVoteEntersAnewThreeTimesThenEndsInTheErrorBox) {
  RaceSelectPopup* popup = Enter(kOpenRace, {{10, 0}, {20, 0}});
  ASSERT_NE(popup, nullptr);
  // A vote box is open when the window ends; the server goes on reporting the same race.
  ASSERT_TRUE(drv::click(Runner(0, "Select")));
  tick();
  ASSERT_NE(Box(), nullptr);
  AnswerEnter(kOpenRace, {{10, 0}, {20, 0}});
  const size_t before = Requests();
  ToBeforeEnd(-0.5);
  EXPECT_EQ(Box(), nullptr);
  Done();
  tick();
  // The first re-entry goes at once, each later one a second after the reply before.
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Race/Enter"});
  for (size_t sent = 2; sent <= 3; ++sent) {
    Advance(0.5);
    Done();
    EXPECT_EQ(PathsSince(before).size(), sent - 1) << "not back to back";
    for (int i = 0; i < 4 && PathsSince(before).size() < sent; ++i) {
      Advance(0.6);
      Done();
    }
    EXPECT_EQ(PathsSince(before), std::vector<std::string>(sent, "/Race/Enter"));
  }
  EXPECT_TRUE(Boxes().empty());
  for (int i = 0; i < 4 && Boxes().empty(); ++i) Advance(0.6);
  EXPECT_EQ(PathsSince(before).size(), 3u);
  ASSERT_EQ(Boxes().size(), 1u) << "the fourth time the error filter handles -404";
  EXPECT_EQ(popup->nHandleCount, 4);
  // Shown again, the count starts over.
  gui().HideGuiBaseAll(false);
  ASSERT_EQ(gui().Show<RaceSelectPopup>(GuiManager::ELayerType::Front, true), popup);
  EXPECT_EQ(popup->nHandleCount, 0);
}

TEST_F(RaceSelection, AWindowNotBegunYetCountsDownToItsStartAndThenOpens) {
  // The server already reports race 11, whose window begins after the night's break at 1:00;
  // it is noon here.
  RaceSelectPopup* popup = Enter(kOpenRace + 1, {{10, 0}, {20, 0}});
  ASSERT_NE(popup, nullptr);
  const size_t before = Requests();
  Advance(2.0);
  Done();
  EXPECT_EQ(Requests(), before) << "no re-entry before the window begins";
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(drv::visible(std::string(kSelect) + "Open"));
  EXPECT_EQ(popup->m_TimeText->GetText(), "Who wins?\n<size=20>12h 59m</size>");
  // Once begun, it counts down to its end.
  const engine::DateTime start = race().GetRaceWindow(kOpenRace + 1)->start;
  Advance((start - TimeManager::Instance()->GetServerNow()).total_seconds() + 3600.0);
  Done();
  EXPECT_EQ(Requests(), before);
  EXPECT_EQ(popup->m_TimeText->GetText(), "Who wins?\n<size=20>21h 59m</size>");
}

TEST_F(RaceSelection, AZoneWithoutAScheduleShowsTheRaceClosed) {
  GameServer::CurrentZone = ServerRegion::EUROPE;  // the tables schedule only ASIA1
  RaceSelectPopup* popup = Enter(kOpenRace, {{10, 0}, {20, 0}});
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(std::string(kSelect) + "Open"));
  EXPECT_TRUE(drv::visible(std::string(kSelect) + "Closed"));
  EXPECT_EQ(popup->m_Title->key, "ui_localize_race_title");
  const size_t before = Requests();
  Advance(5.0);
  Done();
  EXPECT_EQ(Requests(), before) << "no re-entries";
  EXPECT_TRUE(Boxes().empty()) << "no -404 box";
}

TEST_F(RaceSelection, TheFirstFillingOffersTheRaceBeforeOncePerRaceOnTheDevice) {
  // Open race 10 after a vote in race 9: race 9 is offered and 10 stored.
  RaceSelectPopup* popup = Enter(kOpenRace, {{10, 0}, {20, 0}}, 0, 1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(DataStorage::DATA_RACE::GetLastedReplay(), 10);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(BoxText(), "ui_localize_race_desc_past");
  const size_t before = Requests();
  Box()->OnCancel();
  tick();
  EXPECT_EQ(Requests(), before);
  // Filled again in the same showing, and shown again: nothing more.
  popup->InitializePopup();
  tick();
  EXPECT_EQ(Box(), nullptr);
  gui().HideGuiBaseAll(false);
  popup = Enter(kOpenRace, {{10, 0}, {20, 0}}, 0, 1);
  EXPECT_EQ(Box(), nullptr);

  // The break after race 10: race 10 is offered, 11 stored; yes views it with the vote.
  popup = Enter(kOpenRace, {}, 0, 2, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(DataStorage::DATA_RACE::GetLastedReplay(), 10) << "the same showing";
  gui().HideGuiBaseAll(false);
  popup = Enter(kOpenRace, {}, 0, 2, true);
  EXPECT_EQ(DataStorage::DATA_RACE::GetLastedReplay(), 11);
  ASSERT_NE(Box(), nullptr);
  Answer(Area::Race, Action::View, racescreentest::kTwoTracks);
  Box()->OnConfirm();
  Done();
  EXPECT_EQ(game_.requests().back().path, "/Race/View");
  EXPECT_EQ(FieldOf(game_.requests().back(), "seq"), "10");
  EXPECT_EQ(race().nMySelectTrack, 1);
}

}  // namespace
