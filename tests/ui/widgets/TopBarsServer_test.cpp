// The tooltips and the top bars worked as a player would, against the loopback game server: an
// item slot's tooltip opens hidden, shows after a tenth of a second of unscaled time beside the
// press, stays for a press on its panel and goes for a press elsewhere or on another slot; the
// status bar and two open currency bars follow an idle claim that changes gold, stars and level.
#include <gtest/gtest.h>

#include <string>

#include "account/AccountServices.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/TopBarWorld.h"

namespace {

namespace drv = engine::ui::driver;
using engine::ui::Vec2;
using gametest::Action;
using gametest::Area;
using ZKShare::Define::Currency;
using ZKShare::Define::Wealth;

constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";

class TopBarsServerTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    temp_.emplace();
    ASSERT_TRUE(TableManager::Init(uitest::TopBarTables()).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    engine::ui::InputSim::reset();
    gui = GuiManager::Instance();
    uitest::PrepareTooltips(temp_->paths());
    uitest::PrepareCurrencyEntries(temp_->paths());
    AccountServices::Install();
    uitest::Login(
        R"("currency":{"gold":5000,"star":1234567},"exp":6000,
           "basic":{"playerid":7,"nickname":"Ann","level":30})");
  }
  void TearDown() override {
    TooltipTargetUI::HideTooltipUI();
    ItemBoxCache::OpenTooltip = nullptr;
    GuiManager::ClearAll();
    NetTest::TearDown();
    temp_.reset();
  }
  engine::SceneObject& Front() { return gui->FrontCanvas()->object(); }
  // A press in one frame and its release in the next, through the input.
  void Tap(Vec2 at) {
    engine::ui::InputSim::press(at);
    tick();
    engine::ui::InputSim::release(at);
    tick();
  }
  void Tap(const char* path) { Tap(drv::world_rect(drv::find(path)).center()); }
  static TooltipUIBase* Shown() { return TooltipTargetUI::CurrentTooltipUI(); }
  // The frames of that many milliseconds (one per millisecond).
  void Wait(int ms) { tick(ms); }
  void AnswerIdle(const std::string& members) {
    game_.answer(Area::Account, Action::Idle,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"," +
                                          members + "}"));
  }

  gametest::LoopbackGameServer game_{server_};
  std::optional<testsupport::TempPaths> temp_;
  GuiManager* gui = nullptr;
};

TEST_F(TopBarsServerTest,
       AnItemSlotsTooltipOpensHiddenShowsBesideThePressAndClosesOnAPressElsewhere) {
  auto* vip = ItemSlotTemplate::Create<ItemInfoSlot>(Front(), "VipSlot");
  engine::ui::rect_of(vip->object()).anchored_position = {300, 0};
  vip->QuickInitVipPoint(5);
  auto* exp = ItemSlotTemplate::Create<ItemInfoSlot>(Front(), "ExpSlot");
  engine::ui::rect_of(exp->object()).anchored_position = {-300, -400};
  exp->QuickInitUserExp(9);
  world().time().set_time_scale(0.0f);  // paused: tooltips run on unscaled time

  Tap("Front/VipSlot");
  TooltipUIBase* view = Shown();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(drv::visible(&view->object()));  // built at alpha 0
  Wait(98);
  EXPECT_FALSE(drv::visible(&view->object()));
  Wait(2);
  view = Shown();
  ASSERT_TRUE(drv::visible(&view->object()));
  EXPECT_EQ(drv::text_of(&static_cast<TooltipUI_TitleDesc*>(view)->title->object()),
            "ui_localize_vippoint");
  // Beside the press (the slot's centre, canvas point (300, 0)): wide enough to open leftwards.
  const Vec2 q{300, 0};
  const Vec2 size = view->Size();
  const Vec2 at = TooltipTargetUI::GetAlignPos(
      TooltipTargetUI::ResolveAlign(TooltipAlignType::None, TooltipAlignType::None, q, size, {},
                                    {1080, 1920}),
      q, size, {});
  EXPECT_EQ(view->tooltipTransform->local_position(), at);
  EXPECT_EQ(view->object().parent(), &gui->TopMostCanvas()->object());

  Wait(400);
  Tap(drv::world_rect(&view->object()).center());  // on the panel: it stays
  EXPECT_EQ(Shown(), view);
  EXPECT_TRUE(drv::visible(&view->object()));
  Tap(Vec2{1050, 30});  // elsewhere: it goes
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(drv::visible(&view->object()));

  // A press on a second slot replaces the first slot's tooltip.
  Tap("Front/VipSlot");
  Wait(500);
  Tap("Front/ExpSlot");
  Wait(100);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(TooltipTargetUI::CurrentTooltipTarget()->object().name(), "ExpSlot");
  EXPECT_EQ(drv::text_of(&static_cast<TooltipUI_TitleDesc*>(Shown())->title->object()),
            "ui_localize_userexp");
  EXPECT_TRUE(drv::visible(&Shown()->object()));
  EXPECT_EQ(uitest::MadeTooltipViews(TooltipType::TitleDescription), 1u);
}

TEST_F(TopBarsServerTest, TheStatusBarAndTwoCurrencyBarsFollowAnIdleClaimAndKeepTheirOwnEntries) {
  engine::SceneObject* statusObj = PopupTemplates::Child(Front(), "Status", {0, 900}, {1000, 100});
  statusObj->set_active(false);
  auto* status = statusObj->add_component<TopStatusWindow>();
  status->m_LevelNickname = PopupTemplates::Label(*statusObj, "LevelNickname", {}, {400, 40});
  status->m_Gold = PopupTemplates::Label(*statusObj, "Gold", {}, {200, 40});
  status->m_Cash = PopupTemplates::Label(*statusObj, "Cash", {}, {200, 40});
  status->m_ExperienceBar =
      PopupTemplates::Child(*statusObj, "Exp", {}, {300, 20})->add_component<engine::ui::Slider>();
  statusObj->set_active(true);
  EXPECT_EQ(drv::text_of("Front/Status/LevelNickname"), "Lv 30    Ann");
  EXPECT_EQ(drv::text_of("Front/Status/Gold"), "5000");

  CurrencyTopWindow* shop = uitest::MakeCurrencyBar(Front(), "ShopBar", {0, 700});
  CurrencyTopWindow* event = uitest::MakeCurrencyBar(Front(), "EventBar", {0, 600});
  shop->InitalizeInfo({{Wealth::CURRENCY, Currency::GOLD}, {Wealth::CURRENCY, Currency::STAR}});
  event->InitalizeInfo({{Wealth::CURRENCY, Currency::STAR}, {Wealth::ITEM, 200, 4}});
  EXPECT_EQ(uitest::BarAmounts(*event), "1,234,567 | 4");

  // The idle claim: gold and stars set, and enough experience for level 31.
  AnswerIdle(R"("lastidle":"2024-03-01T12:00:00","currency":{"gold":777000,"star":1500},
               "gain":{"userexp":30000})");
  AccountManager::Instance()->Send_AccountIdle(false, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(drv::text_of("Front/Status/LevelNickname"), "Lv 31    Ann");
  EXPECT_EQ(drv::text_of("Front/Status/Gold"), "777K");
  EXPECT_EQ(drv::text_of("Front/Status/Cash"), "1,500");
  EXPECT_EQ(AccountManager::Instance()->Exp(), 6000);  // 36000 less level 30's 30000
  EXPECT_FLOAT_EQ(status->m_ExperienceBar->value(), 6000.0f / 31000.0f);
  EXPECT_EQ(uitest::BarAmounts(*shop), "777K | 1,500");
  EXPECT_EQ(uitest::BarAmounts(*event), "1,500 | 4");

  // Rebuilding the shop's bar leaves the event's bar its own entries.
  shop->InitalizeInfo({{Wealth::CURRENCY, Currency::FSHIP}});
  EXPECT_EQ(uitest::BarAmounts(*event), "1,500 | 4");
  ASSERT_EQ(drv::find("Front/EventBar/Entries")->children().size(), 2u);
  ASSERT_EQ(drv::find("Front/ShopBar/Entries")->children().size(), 1u);
  EXPECT_EQ(drv::text_of(drv::find("Front/EventBar/Entries")->children()[1]), "4");
}

}  // namespace
