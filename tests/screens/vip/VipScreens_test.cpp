// The VIP screens against the loopback game server, worked through the UI driver: the reward
// popup opened at the player's level, paged to the top and back, its benefit lines against the
// level below, a claim by a click; the popup opened by a level-up once the reward popup is closed,
// with its one-second presentation; and the cash shop's VIP widget between two thresholds.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "content/RequestFixture.h"
#include "content/vip/VIPManager.h"
#include "content/vip/VipHooks.h"
#include "content/vip/VipServices.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/items/RewardPopup.h"
#include "screens/vip/CashShopVIPInfo.h"
#include "screens/vip/VipRewardPopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr const char* kMain = "Front/VipRewardPopup/Main/";

// One row of the VIP table as the tests write it. It has no level number: the position in the list
// becomes the level. upPoint is the width of that level, so a level starts at the sum of the
// widths below it.
struct Level {
  int32_t upPoint = 10;
  const char* reward = "";
  int32_t fastIdle = 0;
  int32_t heroSlots = 0;
  bool speedX3 = false;
};

// Levels 0 to 4, 10 points each; level 3 against level 2: more hero slots (new), more fast idle
// collections (changed), speed x3 at both (kept).
const std::vector<Level> kLevels = {{10, ""},
                                    {10, "CURRENCY,GOLD,100"},
                                    {10, "CURRENCY,GOLD,200", 1, 0, true},
                                    {10, "CURRENCY,GOLD,300,CURRENCY,GOLD,30", 2, 5, true},
                                    {10, ""}};

// Each test starts from a logged-in player with 35 points. Levels 0 to 2 take 30 of them, so the
// player stands at level 3.
class VipScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    // The VIP rows go in before any points are set, because the points only become a level through
    // these rows.
    Tables(kLevels);
    contenttest::LogIn(game_);
    // The driver reads finished text: each <%1%> is replaced by its value, so "VIP <%1%>" is read
    // as "VIP 3".
    texts_ = {{"ui_localize_vip_title", "VIP <%1%>"},
              {"ui_localize_vip_reawrd", "From <%1%> points"},
              {"ui_localize_vip_benefit", "Benefits of VIP <%1%>"},
              {"ui_localize_vip_hero_count", "Hero slots +<%1%>"},
              {"ui_localize_vip_fast_reawrd", "Fast rewards +<%1%>"},
              {"ui_localize_vip_battle_speed_x3", "Battle speed x3"},
              {"ui_localize_vip_sub_title", "VIP <%1%>"}};
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    RewardPopup::Register();
    VipRewardPopup::Register();
    // Rewards are shown in the GUI, which is why a RewardPopup can be found after a claim and
    // after ShowRewardList.
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    RewardEnvironment::UpdateSAsset = [](Shared<ZKShare::Define::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    // With the hooks installed first, this rise to level 3 would count as a level-up and could
    // bring up a popup before the test opens its own.
    AccountManager::Instance()->UpdateVipPoint(35);  // level 3, before the level-up hooks
    VipServices::Install();
  }
  // The hooks and UI objects sit in static state that outlives the fixture, so they are cleared
  // here. Otherwise the next test would start with them.
  void TearDown() override {
    viptest::RemoveVipServices();
    VIPManager::SetUi(nullptr);
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardPopupBase::InitHeroRewards = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // Replaces the whole table group, so a test can call it again for other levels. A failed
  // ASSERT_TRUE leaves only this function; the caller runs on.
  static void Tables(const std::vector<Level>& levels) {
    auto group = registrytest::MakeMinimalGroup();
    group->VipTable = std::make_shared<TableData::VipTable>();
    int32_t n = 0;
    for (const Level& l : levels) {
      auto row = registrytest::AddRow(group->VipTable);
      row->VIPLevel = n++;
      row->VIPLevelUpPoint = l.upPoint;
      row->VIPReward = l.reward;
      row->FastIdleCount = l.fastIdle;
      row->HeroSlotCount = l.heroSlots;
      row->UnlockBattleAccelx3 = l.speedX3;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  // Opens the popup directly, not through a level-up. A function that returns a value cannot use
  // the ASSERT macros, so a failure comes back as null and each caller checks the pointer itself.
  VipRewardPopup* Open() {
    auto* popup = GuiManager::Instance()->Show<VipRewardPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitializeVip(false);
    world().tick();
    return popup;
  }
  static std::string Text(const char* part) { return drv::text_of(std::string(kMain) + part); }
  static bool Visible(const char* part) { return drv::visible(std::string(kMain) + part); }
  // The shown benefit lines: (type, text).
  static std::vector<std::pair<int32_t, std::string>> Lines(const VipRewardPopup& popup) {
    std::vector<std::pair<int32_t, std::string>> out;
    const ScrollContent_VipInfoEntity* list = popup.m_vipScrollContent.get();
    // A null list gives an empty result, and a row without an object or entity is skipped, so a
    // missing line shows up as a failed comparison and not as a crash.
    for (int32_t i = 0; list && i < list->itemCount(); ++i) {
      const engine::SceneObject* row = list->GetInstanceObject(i);
      const VipInfoEntity* e = row ? row->get_component<VipInfoEntity>() : nullptr;
      if (!e) continue;
      // 1 is new, 2 is changed, 0 is kept. The new mark is tested first, so a line with both marks
      // would count as new.
      const int32_t shownType = drv::visible(e->m_newImage.get())  ? 1
                                : drv::visible(e->m_upImage.get()) ? 2
                                                                   : 0;
      out.emplace_back(shownType, drv::text_of(&e->m_text->object()));
    }
    return out;
  }
  // Whether every shown reward slot has its glow and check mark (true) or none has (false).
  static std::vector<bool> Checked(const VipRewardPopup& popup) {
    // One entry per slot, so the length also tells how many rewards the level shows. A slot whose
    // two marks disagree fails the test and is recorded by its check mark.
    std::vector<bool> out;
    const ScrollContent_ItemInfoSlot* list = popup.m_scrollContent.get();
    for (int32_t i = 0; list && i < list->itemCount(); ++i) {
      engine::SceneObject* slot = list->GetInstanceObject(i);
      if (!slot) continue;
      const bool glow = drv::visible(slot->find("Glow"));
      const bool check = drv::visible(slot->find("CheckIcon"));
      EXPECT_EQ(glow, check);
      out.push_back(check);
    }
    return out;
  }
  // Both must be on. A false result does not tell which one is off, so the tests of the unusable
  // state read the fields directly.
  bool ClaimUsable(const VipRewardPopup& popup) const {
    return popup.m_rewardButton->interactable && drv::visible(popup.m_rewardReddot.get());
  }
};

TEST_F(VipScreenTest, OpensAtThePlayersLevelAndPagesToTheTopAndBackToZero) {
  VipRewardPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text("Title"), "VIP 3");
  // Levels 0, 1 and 2 take 10 points each, so level 3 starts at 30. The player's own 35 points do
  // not appear here.
  EXPECT_EQ(Text("Requirement"), "From 30 points");
  EXPECT_EQ(Text("Benefit"), "Benefits of VIP 3");
  EXPECT_TRUE(Visible("Prev"));
  EXPECT_TRUE(Visible("Next"));
  ASSERT_TRUE(drv::click(std::string(kMain) + "Next"));
  EXPECT_EQ(popup->m_selectLv, 4);
  EXPECT_FALSE(Visible("Next"));
  EXPECT_TRUE(Visible("Prev"));
  // Four clicks lead from level 4 to 0. If Prev stops working on the way, the ASSERT ends the test
  // at that click.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(drv::click(std::string(kMain) + "Prev"));
  EXPECT_EQ(popup->m_selectLv, 0);
  EXPECT_EQ(Text("Title"), "VIP 0");
  EXPECT_EQ(Text("Requirement"), "From 0 points");
  EXPECT_FALSE(Visible("Prev"));
  EXPECT_TRUE(Visible("Next"));
  // At level 0 the row below is row 0 itself: nothing is new or changed.
  for (const auto& [type, text] : Lines(*popup)) EXPECT_EQ(type, 0) << text;
}

TEST_F(VipScreenTest, TheBenefitLinesListNewThenChangedThenKept) {
  VipRewardPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  using Line = std::pair<int32_t, std::string>;
  // Against level 2, hero slots go from 0 to 5, fast rewards from 1 to 2, and the speed stays on.
  // The type decides the order first: hero slots lead here, but follow fast rewards below, where
  // all three lines have type 2.
  EXPECT_EQ(
      Lines(*popup),
      (std::vector<Line>{{1, "Hero slots +5"}, {2, "Fast rewards +2"}, {0, "Battle speed x3"}}));
  // Level 4 has nothing: fast rewards and hero slots dropped to 0 (changed), speed switched off
  // (changed).
  ASSERT_TRUE(drv::click(std::string(kMain) + "Next"));
  // A lost benefit is still listed, with level 4's value of 0. The speed line carries no number,
  // so only its mark tells of the change.
  EXPECT_EQ(
      Lines(*popup),
      (std::vector<Line>{{2, "Fast rewards +0"}, {2, "Hero slots +0"}, {2, "Battle speed x3"}}));
}

TEST_F(VipScreenTest, AClickClaimsTheLevelAndChecksItsSlots) {
  // Makes level 3 claimable; without it the claim button would have nothing to offer.
  VIPManager::Instance()->AddRewardVIP(std::vector<int32_t>{3});
  VipRewardPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The level's reward text holds two entries, 300 and 30 gold. They are not merged although both
  // are gold, hence two slots.
  EXPECT_EQ(Checked(*popup), (std::vector<bool>{false, false}));
  EXPECT_TRUE(ClaimUsable(*popup));
  // A level above the player's: unusable, slots without marks.
  ASSERT_TRUE(drv::click(std::string(kMain) + "Next"));
  EXPECT_FALSE(popup->m_rewardButton->interactable);
  ASSERT_TRUE(drv::click(std::string(kMain) + "Prev"));

  // The answer must be queued before the click that sends the request. Its 800 gold differs from
  // the 330 of the table row, so the balance checked below can only come from the reply.
  Answer(Area::CashShop, Action::VIPReward, R"("currency":{"gold":800})");
  ASSERT_TRUE(drv::click(std::string(kMain) + "Claim"));
  Done();
  world().tick();
  ASSERT_EQ(game_.requests().size(), 1u);
  EXPECT_EQ(game_.requests()[0].path, "/CashShop/VIPReward");
  EXPECT_EQ(game_.requests()[0].fields[0], (std::pair<std::string, std::string>{"viplevel", "3"}));
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 800);
  ASSERT_NE(GuiManager::Instance()->Find<RewardPopup>(), nullptr);
  ASSERT_TRUE(drv::click("Front/RewardPopup/Close"));
  tick(2);
  EXPECT_EQ(Checked(*popup), (std::vector<bool>{true, true}));
  EXPECT_FALSE(popup->m_rewardButton->interactable);
  EXPECT_FALSE(drv::visible(popup->m_rewardReddot.get()));
}

TEST_F(VipScreenTest, ALevelUpOpensThePopupWithItsPresentationOnceTheRewardPopupCloses) {
  // Nothing is claimable at first, so the levels found below come from the level-up alone.
  VIPManager::Instance()->AddRewardVIP(std::vector<int32_t>{});
  RewardEnvironment::Ui()->ShowRewardList({}, false, nullptr);
  world().tick();
  ASSERT_NE(GuiManager::Instance()->Find<RewardPopup>(), nullptr);
  // The player stands at level 3, so going straight to 25 points would be a fall. From level 0 it
  // is a rise that passes levels 1 and 2.
  AccountManager::Instance()->UpdateVipPoint(5);   // back to level 0
  AccountManager::Instance()->UpdateVipPoint(25);  // level 2: levels 1 and 2 have rewards
  EXPECT_EQ(VIPManager::Instance()->RewardLevels(), (std::vector<int32_t>{1, 2}));
  // Half a second with the reward popup still open shows that the level-up waits for it and is not
  // merely a frame late.
  world().run_seconds(0.5);
  EXPECT_EQ(GuiManager::Instance()->Find<VipRewardPopup>(), nullptr);
  ASSERT_TRUE(drv::click("Front/RewardPopup/Close"));
  tick(3);
  VipRewardPopup* popup = GuiManager::Instance()->Find<VipRewardPopup>();
  ASSERT_NE(popup, nullptr);
  // The popup opens at the level reached, not at level 1, the lowest one with an open reward.
  EXPECT_EQ(popup->m_selectLv, 2);
  // During the presentation the main part is off and the unlock object on; afterwards they swap.
  EXPECT_FALSE(popup->m_parent->active_self());
  EXPECT_TRUE(popup->m_unlockObject->active_self());
  // Game time: the clock steps 1 ms a frame.
  world().run_seconds(VipRewardPopup::kUnlockSeconds + 0.1, 2000);
  EXPECT_TRUE(popup->m_parent->active_self());
  EXPECT_FALSE(popup->m_unlockObject->active_self());
}

TEST_F(VipScreenTest, TheShopWidgetShowsTheProgressToTheNextLevelAndFollowsTheAccount) {
  // The widths 10, 20 and 30 put level 1 at 10 to 30 points and level 2 at 30 to 60. With 25
  // points the bar stands at (25 - 10) / (30 - 10) = 0.75.
  Tables({{10, ""}, {20, "CURRENCY,GOLD,1"}, {30, ""}});
  AccountManager::Instance()->UpdateVipPoint(25);
  VIPManager::Instance()->AddRewardVIP(std::vector<int32_t>{1});
  CashShopVIPInfo* info = CashShopVIPInfo::Build(GuiManager::Instance()->FrontCanvas()->object());
  world().tick();
  EXPECT_FLOAT_EQ(info->m_slider->value(), 0.75f);
  // GetText keeps the colour markup, while the driver's text_of below gives the text without it.
  EXPECT_EQ(info->m_vipPointSliderText->GetText(), "<color=green>25</color>/30");
  EXPECT_EQ(drv::text_of(&info->m_vipPointSliderText->object()), "25/30");
  EXPECT_EQ(drv::text_of(&info->m_vipPointInfoText->object()), "VIP 1");
  EXPECT_TRUE(drv::visible(info->m_reddot.get()));
  // No frame runs before the checks, so the widget has to follow within this call. There is no
  // next level at the top, so the bar ends at the level's own width: 30 + 30 = 60.
  AccountManager::Instance()->UpdateVipPoint(60);  // the top level
  EXPECT_FLOAT_EQ(info->m_slider->value(), 1.0f);  // (60 - 30) / (60 - 30)
  EXPECT_EQ(info->m_vipPointSliderText->GetText(), "<color=green>60</color>/60");
  EXPECT_FALSE(drv::visible(&info->m_vipPointInfoText->object()));
}

TEST(CashShopVIPInfoProgress, ALevelOfNoWidthShowsTheBarFull) {
  EXPECT_FLOAT_EQ(CashShopVIPInfo::Progress(25, 10, 30), 0.75f);
  // With equal bounds the formula would be 0 / 0, and the resulting NaN would fail this
  // comparison.
  EXPECT_FLOAT_EQ(CashShopVIPInfo::Progress(10, 10, 10), 1.0f);
  EXPECT_FLOAT_EQ(CashShopVIPInfo::Progress(0, 0, 0), 1.0f);
}

}  // namespace
