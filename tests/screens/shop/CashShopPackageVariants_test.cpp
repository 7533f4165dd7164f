// The package rows that change the package widget's steps: a growth step's score and claim over
// the growth state of the loopback game server (the claim sent by a click through the UI driver
// greys the row), and a subscription card's direct, daily and total rewards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScreens.h"
#include "screens/shop/CashShopPackageItemVariants.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/widgets/InfoPopups.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Tab = DefineCashShop::CashShopTabType;
using Draw = DefineCashShop::CashShopDrawType;
using Package = DefineCashShop::CashShopPackageData;

// Fixture that puts the package row templates and their variants on top of the shared shop set-up.
// Tests build a single row with Make, without the shop popup around it, and drive it through
// InitializePackageItem.
class PackageVariantTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    CashShopPackageTemplates::Register();
    CashShopPackageVariantTemplates::Register();
  }
  // Gives nullptr both when no object comes out of the name and when the object lacks the
  // component V, so callers assert on the result before using it. The row hangs under the front
  // canvas and stays there until it is destroyed, which is why the looping tests destroy theirs.
  template <class V>
  V* Make(const char* name) {
    engine::SceneObject* o =
        engine::instantiate(name, &GuiManager::Instance()->FrontCanvas()->object());
    return o ? o->get_component<V>() : nullptr;
  }
  // The growth state: "pkg_grow" with these steps (index, score, received).
  void Growth(const std::string& steps) {
    // The reply has to be set before the request goes out, and Done then lets the exchange finish.
    // The steps are pasted raw into the JSON, so they must be complete objects, separated by
    // commas if there are several; the tail closes achieves, the package and the list.
    Answer(Area::Growth, Action::Enter,
           R"("list":[{"packageid":"pkg_grow","achieves":[)" + steps + "]}]");
    CashShopManager::Instance()->Send_GrowthEnter(nullptr);
    Done();
  }
  // The package id matches the one Growth answers with, so the index alone decides which step of
  // that package the row stands for.
  static Package Step(int32_t index) {
    Package d;
    d.Index = index;
    d.PackageId = "pkg_grow";
    d.PackageProduct = "CURRENCY,GOLD,10";
    d.PurchaseCount = 1;
    return d;
  }
};

// The step's condition "USER_LEVEL;5" supplies the 5 in the score text. A score of 3 is drawn in
// one colour and not claimable; a score of 5 changes the colour with or without the pass, but only
// the pass makes the button usable.
TEST_F(PackageVariantTest, AGrowthStepShowsItsScoreAndIsClaimableOnceClearedWithThePass) {
  struct Case {
    const char* name;
    int32_t score;
    bool passBought;
    const char* scoreText;
    bool usable;
  };
  const Case cases[] = {
      {"3 of 5", 3, true, "(<color=#bd4211>3</color>/5)", false},
      {"5 with the pass", 5, true, "(<color=#24A23B>5</color>/5)", true},
      {"5 without the pass", 5, false, "(<color=#24A23B>5</color>/5)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Index 11 ties three things together: this table row, the step in the server's reply and the
    // package built by Step(11).
    Tables({.growthSteps = {{11, "USER_LEVEL;5"}}});
    Growth(R"({"index":11,"score":)" + std::to_string(c.score) + R"(,"recved":false})");
    // The empty list is passed explicitly because the manager outlives an iteration: the last case
    // follows one in which the pass was bought.
    CashShopManager::Instance()->SetPurchaseOnceHistoryList(
        c.passBought ? std::vector<std::string>{"pkg_grow"} : std::vector<std::string>{});
    auto* step = Make<CashShopPackageItemGrowth>("UI/Slot/CashShopPackageItemGrowth");
    ASSERT_NE(step, nullptr);
    step->InitializePackageItem(Step(11), Tab::Growth, Draw::DrawGrow1N);
    world().tick();
    EXPECT_EQ(step->m_scoreText->GetText(), c.scoreText);
    // An unmet condition leaves the button on screen and only turns off its interactable flag; it
    // is hidden only after a claim, as the next test shows.
    EXPECT_TRUE(drv::visible(&step->m_button->object()));
    EXPECT_EQ(step->m_button->interactable, c.usable);
    EXPECT_EQ(step->m_backGroundImage->GetImageName(), "Cashshop_Growth_List1");
    EXPECT_FALSE(drv::visible(step->m_soldOutObject.get()));
    engine::destroy(&step->object());
  }
}

// Starts from the one claimable combination, full score plus pass, and follows the claim from the
// click through the server's answer to the greyed row.
TEST_F(PackageVariantTest, AClaimSendsGrowthTakeAndGreysTheStep) {
  Tables({.growthSteps = {{11, "USER_LEVEL;5"}}});
  Growth(R"({"index":11,"score":5,"recved":false})");
  CashShopManager::Instance()->SetPurchaseOnceHistoryList({"pkg_grow"});
  auto* step = Make<CashShopPackageItemGrowth>("UI/Slot/CashShopPackageItemGrowth");
  ASSERT_NE(step, nullptr);
  step->InitializePackageItem(Step(11), Tab::Growth, Draw::DrawGrow1N);
  world().tick();
  // Growth has already sent a request of its own, so the claim is counted from here.
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(&step->m_button->object()));
  Done();
  world().tick();
  const auto got = game_.requests();
  // Exactly one new request is expected, and the assertion stops the test before back() is read if
  // the count is wrong.
  ASSERT_EQ(got.size(), before + 1);
  EXPECT_EQ(got.back().path, "/Growth/Take");
  EXPECT_EQ(got.back().fields[0], (std::pair<std::string, std::string>{"index", "11"}));
  // A claimed step loses its button altogether and shows the sold-out object and the grey
  // background instead, although nothing initialises the row again after the click.
  EXPECT_FALSE(drv::visible(&step->m_button->object()));
  EXPECT_TRUE(drv::visible(step->m_soldOutObject.get()));
  EXPECT_EQ(step->m_backGroundImage->GetImageName(), "Cashshop_Growth_List1_Gray1");
}

TEST_F(PackageVariantTest, AGrowthPackageWithoutItsStepRowKeepsWhatItShowed) {
  Tables({.growthSteps = {{11, "USER_LEVEL;5"}}});
  Growth(R"({"index":11,"score":3,"recved":false})");
  auto* step = Make<CashShopPackageItemGrowth>("UI/Slot/CashShopPackageItemGrowth");
  ASSERT_NE(step, nullptr);
  step->InitializePackageItem(Step(11), Tab::Growth, Draw::DrawGrow1N);
  // Held as a separate string, so the comparison below still has the old text after the row is
  // initialised again.
  const std::string shown = step->m_scoreText->GetText();
  // The table holds only step 11, so index 99 finds no row. The second initialisation then has to
  // leave both the text and the stored package alone: the row's Index stays 11 instead of becoming
  // 99.
  Package other = Step(99);
  other.PackagePrice = 0;
  step->InitializePackageItem(other, Tab::Growth, Draw::DrawGrow1N);
  EXPECT_EQ(step->m_scoreText->GetText(), shown);
  EXPECT_EQ(step->m_cashShopPackageData.Index, 11);
}

// Each currency total is the direct amount plus the daily amount times the 30 days: 300 + 100 * 30
// = 3300 and 1000 + 500 * 30 = 16000.
TEST_F(PackageVariantTest, ASubscriptionCardAddsTheDailyRewardsOverItsDaysToTheDirectOnes) {
  // The angle brackets go together with the %1% placeholder: a value of 12 is read back as "12
  // days left".
  texts_ = {{"ui_localize_purchased", "Subscribed"},
            {"ui_localize_subscription_remain_time", "<%1%> days left"}};
  struct Case {
    const char* name;
    bool showVip;
    int32_t count;
    std::vector<std::string> direct;
    std::vector<std::string> daily;
    std::vector<std::string> total;
    bool vip;
    const char* price;
    bool soldOut;
  };
  // The two cases differ in the purchases left and in the VIP display. With none left the price
  // label reads "Subscribed" instead of 300 and the sold-out object appears; the reward texts are
  // the same in both.
  const Case cases[] = {
      {"open",
       true,
       1,
       {"300", "1000", "40"},
       {"100", "500", ""},
       {"3300", "16000", "0"},
       true,
       "300",
       false},
      {"subscribed, VIP display off",
       false,
       0,
       {"300", "1000", "40"},
       {"100", "500", ""},
       {"3300", "16000", "0"},
       false,
       "Subscribed",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Turning the VIP display off hides the VIP object only; the third direct text still reads 40.
    Tables({.showVip = c.showVip});
    auto* card = Make<CashShopPackageItemSubScription>("UI/Slot/CashShopPackageItemSubScription");
    ASSERT_NE(card, nullptr);
    Package d;
    d.Index = 3;
    d.PackageId = "pkg_month";
    d.PackagePrice = 300;
    d.PurchaseCount = c.count;
    d.PackageProduct = "CURRENCY,STAR,300,CURRENCY,GOLD,1000";
    d.SubscriptionPoduct = "CURRENCY,STAR,100,CURRENCY,GOLD,500";
    d.SubscriptionDay = 30;
    d.VipPoint = 40;
    // Unlike the price label, the days-left text does not depend on PurchaseCount: both cases
    // expect 12.
    d.SubScriptionLeftCount = 12;
    card->InitializePackageItem(d, Tab::Subscription, Draw::Draw2L);
    world().tick();
    auto texts = [](const std::vector<engine::Ref<LocalizeString>>& labels) {
      std::vector<std::string> out;
      for (const auto& l : labels) out.push_back(l->GetText());
      return out;
    };
    EXPECT_EQ(texts(card->m_directRewardTexts), c.direct);
    EXPECT_EQ(texts(card->m_dailyRewardTexts), c.daily);
    EXPECT_EQ(texts(card->m_accumulateRewardTexts), c.total);
    EXPECT_EQ(card->m_accCurrencys[0], 3300);
    EXPECT_EQ(card->m_accCurrencys[1], 16000);
    // The third reward is the VIP points, which have no daily share, so its daily text is empty
    // and its image is hidden.
    EXPECT_FALSE(drv::visible(&card->m_dailyRewardImages[2]->object()));
    EXPECT_EQ(drv::visible(card->m_vipObject.get()), c.vip);
    EXPECT_EQ(card->m_priceText->GetText(), c.price);
    EXPECT_EQ(drv::visible(card->m_soldOutObject.get()), c.soldOut);
    // This object is the counterpart of the sold-out one: exactly one of the two is visible in
    // each case.
    EXPECT_EQ(drv::visible(card->m_soldOutDisableObject.get()), !c.soldOut);
    EXPECT_EQ(drv::text_of(&card->m_subscriptLeftTimeText->object()), "12 days left");
    engine::destroy(&card->object());
  }
}

// The product names unit 301, and two lookups start there: the unit row's OriginUnitID 31 is
// compared with the hero books, and the skin row with UnitID 301 gives skin 5 for the preview.
TEST_F(PackageVariantTest, ASkinRowNamesAHeroNeverOwnedAndPreviewsItsSkin) {
  texts_ = {{CashShopPackageItemSkin::kNotOwned, "Hero not owned"}};
  auto group = registrytest::MakeMinimalGroup();
  auto unit = registrytest::AddRow(group->UnitBaseTable);
  unit->Index = unit->ID = 301;
  unit->UnitType = "HERO";
  unit->Enable = true;
  // Ownership goes by this origin id, not by the unit's own 301, which is why the book in the
  // owned case carries tableid 31.
  unit->OriginUnitID = 31;
  auto skin = registrytest::AddRow(group->SkinBasicTable);
  skin->Index = 5;
  skin->UnitID = 301;
  ASSERT_TRUE(TableManager::Init(group).ok());
  auto* row = Make<CashShopPackageItemSkin>("UI/Slot/CashShopPackageItemSkin");
  ASSERT_NE(row, nullptr);
  Package d;
  d.Index = 2;
  d.PackageId = "pkg_skin";
  d.PackageDesc = "DESC";
  d.PackagePrice = 300;
  d.PurchaseCount = 1;
  d.PackageProduct = "SKIN,301,1";  // a skin is named by its unit
  struct Case {
    const char* name;
    bool owned;
    bool note;
  };
  // Both cases reuse one row, so the second also checks that a note shown earlier is taken away
  // again.
  for (const Case& c : {Case{"never owned", false, true}, Case{"owned once", true, false}}) {
    SCOPED_TRACE(c.name);
    auto books = MakeSharedList<Shared<ZKShare::Define::SBook>>();
    if (c.owned) {
      auto book = std::make_shared<ZKShare::Define::SBook>();
      book->tableid = 31;
      books->push_back(book);
    }
    HeroManager::Instance()->SetBookList(books);
    row->InitializePackageItem(d, Tab::Skin, Draw::Draw1N);
    world().tick();
    EXPECT_EQ(drv::visible(&row->m_descText->object()), c.note);
    if (c.note) {
      EXPECT_EQ(drv::text_of(&row->m_descText->object()), "Hero not owned");
    }
    EXPECT_EQ(drv::visible(row->m_dontOwnerObject.get()), c.note);
  }
  // The log is shared by the whole program, so it is emptied first to make the size check count
  // this click alone.
  InfoPopups::OpenedLog.clear();
  ASSERT_TRUE(drv::click(row->object().find("Preview")));
  ASSERT_EQ(InfoPopups::OpenedLog.size(), 1u);
  EXPECT_EQ(InfoPopups::OpenedLog[0], "HeroManagePopup.InitalizeInfo(skin 5)");
  row->SetEnableBuyButton(false);
  EXPECT_FALSE(row->m_buyButton->interactable);
}

}  // namespace
