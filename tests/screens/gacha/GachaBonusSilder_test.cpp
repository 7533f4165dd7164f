// The bonus gauge: the group in force and the step and fill of an old count, the hero-card icon,
// the count-up on the manual clock with the step's reward when the server reported a bonus (and
// without a wait when it did not), leaving mid-way, and a gauge without any group.

#include "screens/gacha/GachaBonusSilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "content/gacha/GachaManager.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "net/NetTestSupport.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using Texts = std::vector<std::string>;

class GachaBonusSilderTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // Group 0: steps at 10, 30, 50 and 100 (gold 1, 3, 5 and a hero card); group 300: one step
  // at 100.
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    struct Step {
      int32_t key, count;
      const char* rewards;
    };
    int32_t index = 1;
    for (const Step& s : {Step{0, 10, "CURRENCY,GOLD,1"}, Step{0, 30, "CURRENCY,GOLD,3"},
                          Step{0, 50, "CURRENCY,GOLD,5"}, Step{0, 100, "CURRENCY,HEROCARD,1"},
                          Step{300, 100, "CURRENCY,GOLD,300"}}) {
      auto row = registrytest::AddRow(group->GachaBonusTable);
      row->Index = index++;
      row->UpgradePt = s.key;
      row->Count = s.count;
      row->Rewards = s.rewards;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    testsupport::PrepareUiSounds();
    engine::SceneObject* canvas = world().create_object("Canvas");
    canvas->add_component<engine::ui::Canvas>();
    engine::SceneObject* root = world().create_object("Gauge", canvas);
    gauge = GachaBonusSilder::Build(*root);
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    RequestTestOn::TearDown();
  }
  static GachaManager& Gacha() { return *GachaManager::Instance(); }
  // A draw reply that moves the server's count from `old` to `now`, with or without a bonus.
  void Draw(int32_t old, int32_t now, bool bonus) {
    Answer(gametest::Area::Gacha, gametest::Action::Buy,
           R"("oldaccgacha":)" + std::to_string(old) + R"(,"newaccgacha":)" + std::to_string(now) +
               R"(,"recvbonus":)" + (bonus ? "true" : "false") + R"(,"buyresult":"")");
    Gacha().Send_BuyGacha(1, 0, 0, nullptr);
    Done();
    rewardUi->shown.clear();  // what the reply itself showed
    time_->set_step(0.005);
  }
  void Run(double seconds) { world().run_seconds(seconds); }
  std::string Label() const { return gauge->m_Amount->GetText(); }
  // The reward popups opened.
  std::vector<RecordingRewardUi::Shown> Popups() const {
    std::vector<RecordingRewardUi::Shown> out;
    for (const auto& s : rewardUi->shown)
      if (s.kind == RecordingRewardUi::Kind::RewardList) out.push_back(s);
    return out;
  }

  GachaBonusSilder* gauge = nullptr;
  std::shared_ptr<RecordingRewardUi> rewardUi;
};

TEST_F(GachaBonusSilderTest, TheOldCountPicksTheGroupTheStepAndTheFill) {
  struct Case {
    int32_t old;
    size_t groupRows;
    int32_t before, current, after;
    const char* label;
    float fill;
    bool heroCard;
  };
  const Case cases[] = {
      {125, 4, 0, 1, 2, "<color=#73F138>15</color>/20", 0.75f, false},
      {130, 4, 1, 2, 3, "<color=#73F138>0</color>/20", 0.0f, false},
      {199, 4, 2, 3, 0, "<color=#73F138>49</color>/50", 0.98f, true},
      {200, 4, -1, 0, 1, "<color=#73F138>0</color>/10", 0.0f, false},
      {299, 4, 2, 3, 0, "<color=#73F138>49</color>/50", 0.98f, true},
      {300, 1, -1, 0, 0, "<color=#73F138>0</color>/100", 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.old);
    Gacha().SetOldBonusCount(c.old);
    gauge->InitializeSilder();
    EXPECT_EQ(gauge->m_liCurBonus.size(), c.groupRows);
    EXPECT_EQ(gauge->m_CurBonusIndex.Before, c.before);
    EXPECT_EQ(gauge->m_CurBonusIndex.Current, c.current);
    EXPECT_EQ(gauge->m_CurBonusIndex.After, c.after);
    EXPECT_EQ(Label(), c.label);
    EXPECT_NEAR(gauge->m_Silder->value(), c.fill, 1e-5f);
    EXPECT_EQ(gauge->m_CardIcon->object().active_self(), c.heroCard);
    EXPECT_EQ(gauge->m_GeneralIcon->object().active_self(), !c.heroCard);
  }
}

TEST_F(GachaBonusSilderTest, TheCountUpShowsAReportedStepRewardAndGoesOnWithoutOne) {
  Draw(25, 35, true);
  gauge->InitializeSilder();
  EXPECT_EQ(Label(), "<color=#73F138>15</color>/20");
  engine::AudioLog::clear();
  gauge->StartReceiveBonus();
  EXPECT_EQ(testsupport::HeardClips(), (Texts{"Effect_GaugeUp"}));
  Run(0.06);  // 26 at once, then one count every 0.025 s
  EXPECT_GE(GachaBonusSilder::OldBonus(), 27);
  EXPECT_LE(GachaBonusSilder::OldBonus(), 29);
  Run(0.3);  // the step fills at 30: the reported bonus's reward, waited for
  EXPECT_EQ(GachaBonusSilder::OldBonus(), 30);
  ASSERT_EQ(Popups().size(), 1u);
  ASSERT_EQ(Popups()[0].rewards.size(), 1u);
  EXPECT_EQ(Popups()[0].rewards[0].Currency.Amount, 3);
  EXPECT_TRUE(Gacha().GetRewardBonusList().empty());
  EXPECT_EQ(Label(), "<color=#73F138>0</color>/20");
  Popups()[0].exit();
  Run(0.3);
  EXPECT_EQ(GachaBonusSilder::OldBonus(), 35);
  EXPECT_EQ(Label(), "<color=#73F138>5</color>/20");
  EXPECT_FALSE(Gacha().GetReceiveBonus());

  // 35 to 55 without a reported bonus: the step at 50 fills and the count goes on.
  Draw(35, 55, false);
  rewardUi->shown.clear();
  gauge->StartReceiveBonus();
  Run(1.0);
  EXPECT_EQ(GachaBonusSilder::OldBonus(), 55);
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(Label(), "<color=#73F138>5</color>/50");
}

TEST_F(GachaBonusSilderTest, LeavingMidWayDropsTheRestAndTheUnshownBonuses) {
  Draw(25, 35, true);
  gauge->InitializeSilder();
  gauge->StartReceiveBonus();
  Run(0.05);
  ASSERT_LT(GachaBonusSilder::OldBonus(), 30);
  gauge->ViewReward();
  EXPECT_TRUE(gauge->m_RewardList->active_self());
  gauge->object().set_active(false);
  EXPECT_EQ(GachaBonusSilder::OldBonus(), 35);
  EXPECT_TRUE(Gacha().GetRewardBonusList().empty());
  EXPECT_FALSE(Gacha().GetReceiveBonus());
  EXPECT_FALSE(gauge->m_RewardList->active_self());
  gauge->object().set_active(true);
  Run(0.3);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(GachaBonusSilderTest, WithoutAnyGroupTheGaugeStandsAtNothing) {
  ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
  Gacha().SetOldBonusCount(42);
  gauge->InitializeSilder();
  EXPECT_TRUE(gauge->m_liCurBonus.empty());
  EXPECT_EQ(gauge->m_Silder->value(), 0.0f);
  EXPECT_EQ(Label(), "<color=#73F138>0</color>/0");
  EXPECT_TRUE(gauge->m_liRewards.empty());
}

}  // namespace
