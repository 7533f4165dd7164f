// The skin purchase popup worked through the UI driver with a logged-in player: the buttons and
// the cost block by skin row, the amounts and the need's colour, the exchange sent or refused,
// and the jump to the cash shop behind the wipe.

#include "screens/shop/BuySkinConfirmPopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ShopScreens.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiServices.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;

// The trailing slash matters: tests append the control's name, so "Buy" becomes
// "Front/BuySkinConfirmPopup/Frame/Buy".
constexpr const char* kFrame = "Front/BuySkinConfirmPopup/Frame/";

// One test skin. SetUp copies package into MoveShopPackage and require into RequireItem; an empty
// string means the skin has no such way to get it.
struct SkinRow {
  int32_t unit;
  const char* package;
  const char* require;
};

// 501 both ways, 502 neither, 503 items only, 504 gold only, 505 a shop package only.
constexpr SkinRow kSkins[] = {
    {501, "pkg_skin", "ITEM,1001,1500"}, {502, "", ""},         {503, "", "ITEM,1001,1500"},
    {504, "", "CURRENCY,GOLD,300"},      {505, "pkg_skin", ""},
};

// Drives the popup against tables built from kSkins. What the player holds comes from two places:
// items from the owned field through the RewardEnvironment hooks, gold from the account's own
// currency object. The popup's answers collect in the answers field, so a test can check both the
// value and how often it came.
class BuySkinConfirmTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Unit and skin rows are joined by the unit id. Open() hands the popup the unit row only, so
    // the skin's package and cost have to be found through UnitID.
    for (const SkinRow& s : kSkins) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = unit->ID = s.unit;
      unit->UnitType = "HERO";
      unit->Enable = true;
      auto skin = registrytest::AddRow(group->SkinBasicTable);
      skin->UnitID = s.unit;
      skin->MoveShopPackage = s.package;
      skin->RequireItem = s.require;
    }
    // The package sells in the skin tab.
    registrytest::AddRow(group->CashShopSkinTable)->PackageId = "pkg_skin";
    // The name is a text key, so the popup's texts show "Crystal", the translation registered
    // below, and not "item_1001".
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = 1001;
    item->Name = "item_1001";
    item->UISmallIcon = "icon_1001";
    // The rows above must be in the group before Init, and the catalogue is built after it.
    ASSERT_TRUE(TableManager::Init(group).ok());
    CashShopManager::Instance()->BuildCatalogue();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    BuySkinConfirmPopup::Register();
    texts_["item_1001"] = "Crystal";
    texts_["ui_localize_not_enought_any"] = "not enough <%1%>";
    // The hooks capture the fixture and read owned at each call, so a test can change the amount
    // held between two popups without installing them again.
    RewardEnvironment::ItemAmount = [this](int32_t id) { return id == 1001 ? owned : 0; };
    RewardEnvironment::IsVaildItemAmount = [this](int32_t id, int64_t amount) {
      return id == 1001 && owned >= amount;
    };
    // Hands out the account's live currency object, which is why the tests can set gold on it
    // directly.
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    // The log is static and outlives a test. The wipe test compares it whole, so entries left by
    // an earlier test would break it.
    InfoPopups::OpenedLog.clear();
  }
  // Two of the hooks hold a pointer to this fixture, so all of them are cleared before it goes
  // away.
  void TearDown() override {
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::ItemAmount = nullptr;
    RewardEnvironment::IsVaildItemAmount = nullptr;
    ShopScreenTest::TearDown();
  }
  // Shows the popup, then binds it to the unit's row with a callback that records each answer.
  // Returns null when the popup can't be shown, so callers assert on the result first.
  BuySkinConfirmPopup* Open(int32_t unit) {
    auto* popup =
        GuiManager::Instance()->Show<BuySkinConfirmPopup>(GuiManager::ELayerType::Front, true);
    if (popup) {
      popup->InitializePopup(TableManager::Unit::Base::Find(unit),
                             [this](bool bought) { answers.push_back(bought); });
    }
    return popup;
  }
  // False both when there is no popup and when its object is inactive, so it holds whether closing
  // destroys the popup or hides it.
  static bool Shown() {
    auto* popup = GuiManager::Instance()->Find<BuySkinConfirmPopup>();
    return popup && popup->object().active_self();
  }
  // Counts over the whole request log of the test. A caller that loops over cases has to take the
  // difference from an earlier count.
  int SkinBuys() const {
    int n = 0;
    for (const auto& got : game_.requests()) n += got.path == "/Skin/Buy";
    return n;
  }

  // Below the 1500 that skins 501 and 503 ask for, so by default the item cost can't be paid.
  int64_t owned = 1200;
  std::vector<bool> answers;
};

// For 501 the player holds 1200 of the 1500 needed, so the need is red; for 504 the gold covers
// 300 and the need stays white.
TEST_F(BuySkinConfirmTest, TheSkinRowDecidesTheButtonsTheTextAndTheAmounts) {
  struct Case {
    int32_t unit;
    bool move, buy, cost;
    std::string desc;
    std::vector<std::string> descParams;
    std::string use, need;
    bool needRed;
    // Empty means the icons are not checked for that row, not that they must be blank.
    std::string icon;
  };
  const Case cases[] = {
      {501,
       true,
       true,
       true,
       "ui_localize_skin_exchange_detail",
       {"Crystal", "1500"},
       "1200",
       "1500",
       true,
       "icon_1001"},
      {502, false, false, false, "ui_localize_skin_purchase_detail", {}, "", "", false, ""},
      {504,
       false,
       true,
       true,
       "ui_localize_skin_exchange_detail",
       {"GOLD", "300"},
       "54K",
       "300",
       false,
       ""},
      {505, true, false, false, "ui_localize_skin_purchase_detail", {}, "", "", false, ""},
  };
  // Large enough to be shortened: 54321 shows as "54K", while the need of 300 is written out.
  AccountManager::Instance()->GetCurrency()->gold = 54321;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    BuySkinConfirmPopup* popup = Open(c.unit);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_MoveBtn->object().active_self(), c.move);
    EXPECT_EQ(popup->m_BuyBtn->object().active_self(), c.buy);
    EXPECT_EQ(popup->m_UseParent->active_self(), c.cost);
    EXPECT_EQ(popup->m_Desc->Key(), c.desc);
    // The parameter list is optional; an unset list counts as an empty one here.
    EXPECT_EQ(popup->m_Desc->paramList.value_or(std::vector<std::string>{}), c.descParams);
    if (c.cost) {
      EXPECT_EQ(popup->m_UseAmount->GetText(), c.use);
      EXPECT_EQ(popup->m_NeedAmount->GetText(), c.need);
      const engine::Color need = popup->m_NeedAmount->localizeTarget->color();
      EXPECT_EQ(need.r, 1.0f);
      // Red and white both have a red channel of 1, so the green channel tells them apart.
      EXPECT_EQ(need.g, c.needRed ? 0.0f : 1.0f);
      if (!c.icon.empty()) {
        EXPECT_EQ(popup->m_UseMaterialIcon->GetImageName(), c.icon);
        EXPECT_EQ(popup->m_NeedMaterialIcon->GetImageName(), c.icon);
      }
    }
    popup->OnExit();
  }
}

// Holding exactly the cost is enough: 1500 items pay for 1500, while 1200 are refused with a
// notice and no request.
TEST_F(BuySkinConfirmTest, TheExchangeIsSentOnlyWhenTheCostCanBePaid) {
  struct Case {
    const char* what;
    int32_t unit;
    int64_t items, gold;
    int buys;
    std::string toast;
  };
  const Case cases[] = {
      {"items short", 503, 1200, 0, 0, "not enough Crystal"},
      {"gold short", 504, 0, 100, 0, "not enough GOLD"},
      {"items held", 503, 1500, 0, 1, "-"},
      {"gold held", 504, 0, 500, 1, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one world, so the toast and the answers of the previous case are cleared
    // before the next popup opens.
    CloseToast();
    answers.clear();
    owned = c.items;
    AccountManager::Instance()->GetCurrency()->gold = c.gold;
    const int before = SkinBuys();
    ASSERT_NE(Open(c.unit), nullptr);
    // Queued before the click, because the click is what sends the exchange.
    Answer(gametest::Area::Skin, gametest::Action::Buy, R"("currency":{"gold":0})");
    ASSERT_TRUE(drv::click(std::string(kFrame) + "Buy"));
    EXPECT_EQ(ToastKey(), c.toast);
    // Checked before Done() lets the reply in: a paid exchange must not close the popup on the
    // click alone.
    EXPECT_TRUE(Shown()) << "the popup waits for the reply or stays after the notice";
    Done();
    world().tick();
    EXPECT_EQ(SkinBuys() - before, c.buys);
    // The reply closes the popup and answers true once; a refusal leaves it open with no answer
    // given.
    EXPECT_EQ(Shown(), c.buys == 0);
    EXPECT_EQ(answers, c.buys ? std::vector<bool>{true} : std::vector<bool>{});
    // A refused case leaves the popup open, so it is closed by hand before the next one.
    if (Shown()) GuiManager::Instance()->Find<BuySkinConfirmPopup>()->OnExit();
  }
}

TEST_F(BuySkinConfirmTest, TheShopButtonAnswersFalseAtOnceThenOpensTheCashShopBehindTheWipe) {
  ASSERT_NE(Open(501), nullptr);
  std::vector<std::string> logAtAnswer;
  // Replaces the callback that Open() installed, so it has to come after Open(). It copies the log
  // at the moment of the answer, which is how the order of answer and cash shop is proved.
  GuiManager::Instance()->Find<BuySkinConfirmPopup>()->onClickCallback = [&](bool bought) {
    answers.push_back(bought);
    logAtAnswer = InfoPopups::OpenedLog;
  };
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Shop"));
  EXPECT_FALSE(Shown());
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(logAtAnswer.empty()) << "the answer comes before the cash shop";
  // The jump waits for the screen effect, so the world has to run for a while before the log can
  // hold the cash shop's entry.
  world().run_seconds(2.0, 2010);
  EXPECT_EQ(InfoPopups::OpenedLog,
            std::vector<std::string>{"CashShopPopup.InitializePopup(Skin, Skin)"});
  EXPECT_EQ(SkinBuys(), 0);
}

}  // namespace
