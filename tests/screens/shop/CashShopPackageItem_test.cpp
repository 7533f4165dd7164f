// The cash shop's package widget: each drawing step over a table of packages (price, red dot,
// purchases left, sold-out mark, background, badge, bonus, name, description, countdown, picture
// place), its pooled product slots by tab and layout, and its buy button opening the purchase
// popup with the products (or the housing set popup for a furniture set), through the UI driver.

#include "screens/shop/CashShopPackageItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ShopScreens.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/base/color.h"
#include "engine/ui/outline.h"
#include "model/DefineObjectPool.h"
#include "screens/housing/HousingSetPurchasePopup.h"
#include "support/TempPaths.h"

namespace {

namespace drv = engine::ui::driver;
using Tab = DefineCashShop::CashShopTabType;
using Draw = DefineCashShop::CashShopDrawType;
using Package = DefineCashShop::CashShopPackageData;

// Binds packages to one widget that is kept for the whole test, and reads back what it draws.
// Because the widget is reused, a part that a new binding fails to reset shows up as a leftover of
// the previous case.
class PackageItemTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    // Created first, because preparing the slot pool needs it, and released last in TearDown.
    temp_.emplace();
    ShopScreenTest::SetUp();
    CashShopPackageTemplates::Register();
    shopscreens::PreparePackageSlotPool(*temp_);
    texts_ = {{"ui_localize_free", "Free"},
              {"ui_localize_purchase_count", "Left <%1%>"},
              {"ui_localize_end_time", "<%1%>d <%2%>h <%3%>m"},
              {"HOT", "Hot!"},
              {"NAME_A", "Starter pack"},
              {"DESC_A", "For new heroes"}};
  }
  void TearDown() override {
    ShopScreenTest::TearDown();
    // PoolRoot is static, so it is cleared here for the tests that follow, before the temporary
    // paths go.
    ResourceManager::PoolRoot = nullptr;
    temp_.reset();
  }
  // Creates the widget on first use and returns the same one afterwards. Null when the template
  // can't be instantiated or lacks the component.
  CashShopPackageItem* Row() {
    if (!row_) {
      engine::SceneObject* o = engine::instantiate(
          "UI/Slot/CashShopPackageItem", &GuiManager::Instance()->FrontCanvas()->object());
      row_ = o ? o->get_component<CashShopPackageItem>() : nullptr;
    }
    return row_.get();
  }
  // Binds the package and ticks the world once so that the result can be read. It returns a value,
  // so it can't use ASSERT; it records the failure and returns null, and callers stop there
  // themselves.
  CashShopPackageItem* Bind(const Package& d, Tab tab, Draw draw = Draw::Draw1N) {
    CashShopPackageItem* item = Row();
    EXPECT_NE(item, nullptr);
    if (item) item->InitializePackageItem(d, tab, draw);
    world().tick();
    return item;
  }
  // A plain package that can be bought: price 300, two purchases left, one gold product. Cases
  // copy it and change just the fields they are about.
  static Package Base() {
    Package d;
    d.Index = 1;
    d.PackageId = "pkg_a";
    d.PackageName = "NAME_A";
    d.PackageDesc = "DESC_A";
    d.PackagePrice = 300;
    d.PurchaseCount = 2;
    d.PackageProduct = "CURRENCY,GOLD,100";
    return d;
  }
  // The label's text as written, rich-text tags included; "(hidden)" when it is not shown.
  static std::string Text(const engine::Ref<LocalizeString>& label) {
    // A missing label also reads as "(hidden)", not as an error.
    return label && drv::visible(&label->object()) ? label->GetText() : "(hidden)";
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& part) {
    return part && drv::visible(part.get());
  }
  // A label's face and outline colours; a colour no component takes reads as (-1, -1, -1, -1).
  static engine::Color Face(const LocalizeString& label) {
    return label.localizeTarget ? label.localizeTarget->color() : engine::Color{-1, -1, -1, -1};
  }
  static engine::Color Outline(const LocalizeString& label) {
    return label.localizeOutline ? label.localizeOutline->effect_color
                                 : engine::Color{-1, -1, -1, -1};
  }
  static std::string Background(const CashShopPackageItem& item) {
    return item.m_backGroundImage->GetImageName();
  }
  // The shown product slots' amounts, left to right, with their x and scale.
  struct Slot {
    std::string amount;
    float x;
    float scale;
    // Compares the floats exactly, so the expected positions and scales must be the very values
    // the widget sets.
    bool operator==(const Slot&) const = default;
  };
  // Skips empty and hidden entries and keeps the order of the widget's list. The result can
  // therefore be shorter than that list.
  static std::vector<Slot> Slots(const CashShopPackageItem& item) {
    std::vector<Slot> out;
    for (const auto& s : item.m_productItemObjectList) {
      if (!s || !drv::visible(&s->object())) continue;
      out.push_back({drv::text_of(s->object().find("Amount")),
                     engine::ui::rect_of(s->object()).anchored_position.x,
                     s->transform().local_scale().x});
    }
    return out;
  }

  // Optional so that SetUp and TearDown decide when it is created and destroyed, relative to the
  // base fixture.
  std::optional<testsupport::TempPaths> temp_;
  engine::Ref<CashShopPackageItem> row_;
};

// The dot needs both a price of 0 and a purchase left: with a count of 0 it goes and the sold-out
// mark takes over. An unlimited package has no count to show and isn't sold out. The cash tab
// hides the count even though two purchases are left.
TEST_F(PackageItemTest, PriceDotPurchasesLeftAndSoldOutFollowThePriceAndTheCount) {
  Tables({});
  // Applies to the kPaid row alone; the "pkg_a" rows keep their own price of 300 although the
  // store has a price loaded.
  services().settings.store_prices.insert_or_assign("store_daily", "$4.99");
  struct Case {
    const char* name;
    const char* id;
    int32_t price;
    int32_t count;
    Tab tab;
    const char* priceText;
    bool dot;
    const char* left;
    bool soldOut;
  };
  const Case cases[] = {
      {"free with purchases left", "pkg_a", 0, 1, Tab::Daily, "Free", true, "Left 1", false},
      {"free taken", "pkg_a", 0, 0, Tab::Daily, "Free", false, "Left 0", true},
      {"unlimited", "pkg_a", 300, DefineCashShop::NONE_LIMIT, Tab::Daily, "300", false, "(hidden)",
       false},
      {"the store's price once it has one", shopscreens::kPaid, 300, 2, Tab::Daily, "$4.99", false,
       "Left 2", false},
      {"cash tab", "pkg_a", 300, 2, Tab::Cash, "300", false, "(hidden)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Package d = Base();
    d.PackageId = c.id;
    d.PackagePrice = c.price;
    d.PurchaseCount = c.count;
    CashShopPackageItem* item = Bind(d, c.tab);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(drv::text_of(&item->m_priceText->object()), c.priceText);
    EXPECT_EQ(Shown(item->m_reddot), c.dot);
    EXPECT_EQ(Text(item->m_purchaseCountText), c.left);
    EXPECT_EQ(Shown(item->m_soldOutObject), c.soldOut);
  }
}

// A count of 0 doesn't grey every tab: daily keeps "Green_List1", while limited changes to
// "Limited_List1_Gray1". Keys given by the package itself win over both the tab and the layout.
TEST_F(PackageItemTest, TheBackgroundFollowsTheTabTheLayoutAndWhetherItCanBeBought) {
  Tables({});
  struct Case {
    const char* name;
    Tab tab;
    Draw draw;
    int32_t count;
    const char* own;  // the package's enabled / disabled key ("" for none)
    const char* background;
    bool picture;
  };
  const Case cases[] = {
      {"daily at 0", Tab::Daily, Draw::Draw1N, 0, "", "Green_List1", true},
      {"unlimited", Tab::Weekly, Draw::Draw2N, DefineCashShop::NONE_LIMIT, "", "Blue_List1", true},
      {"limited at 0", Tab::Limited, Draw::Draw3N, 0, "", "Limited_List1_Gray1", true},
      {"the package's own keys", Tab::Limited, Draw::Draw1HN, 0, "Own", "Own_Off", true},
      {"hero tab: the picture as background", Tab::Hero, Draw::Draw1N, 2, "", "pic_a", false},
      {"height rule outside subscriptions", Tab::Daily, Draw::Draw2L, 2, "", "MontantMensuel_Card1",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Package d = Base();
    d.PurchaseCount = c.count;
    // Set for every case, so the hero row shows the picture moving into the background while the
    // separate image is hidden.
    d.PackageImg = "pic_a";
    // "Own" becomes "Own_On" and "Own_Off"; with a count of 0 the second is expected. For the
    // other cases both keys stay empty and the tab's background is used.
    if (*c.own) {
      d.BannerBGImageEnable = std::string(c.own) + "_On";
      d.BannerBGImageDisable = std::string(c.own) + "_Off";
    }
    CashShopPackageItem* item = Bind(d, c.tab, c.draw);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Background(*item), c.background);
    EXPECT_EQ(drv::visible(&item->m_mainImage->object()), c.picture);
  }
}

// The badge "add" shows the percent alone, so 30 gives "30%". Another badge is looked up as a text
// whatever its case, with the percent on a line above it unless that is 0. Without a badge the
// percent isn't shown either. The name and the description are each shown on some tabs only, so
// the cases spread over several.
TEST_F(PackageItemTest, BadgeBonusNameAndDescriptionFollowTheirTextsAndTheTab) {
  Tables({});
  struct Case {
    const char* name;
    Tab tab;
    const char* badge;
    int32_t percent;
    const char* bonus;
    const char* badgeText;
    const char* bonusText;
    const char* nameText;
    const char* descText;
  };
  const Case cases[] = {
      {"add in any case", Tab::Beginner, "add", 30, "", "<color=white>30%</color>", "(hidden)",
       "Starter pack", "For new heroes"},
      {"another badge at 0", Tab::Daily, "hot", 0, "CURRENCY,GOLD,5", "Hot!", "-1", "Starter pack",
       "(hidden)"},
      {"another badge with a percent", Tab::Limited, "Hot", 20, "CURRENCY,STAR,50",
       "<color=white>20%</color><%enter%>Hot!", "50", "(hidden)", "(hidden)"},
      {"no badge", Tab::Skein, "", 30, "", "(hidden)", "(hidden)", "(hidden)", "(hidden)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Package d = Base();
    d.PackageBadge = c.badge;
    d.BadgePercent = c.percent;
    d.BonusPackageProduct = c.bonus;
    CashShopPackageItem* item = Bind(d, c.tab);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Text(item->m_badgeText), c.badgeText);
    EXPECT_EQ(Text(item->m_bonusAmountText), c.bonusText);
    EXPECT_EQ(Text(item->m_nameText), c.nameText);
    EXPECT_EQ(Text(item->m_descText), c.descText);
  }
  // The badge advertises the first purchase only.
  CashShopManager::Instance()->SetPurchaseOnceHistoryList({"pkg_a"});
  // The package id is the one just put in the purchase history, so its first purchase counts as
  // used and the badge is expected to be hidden.
  Package d = Base();
  d.PackageBadge = "ADD";
  d.BadgePercent = 30;
  d.FirstReset = "Weekly";
  d.FirstPackageProduct = "CURRENCY,STAR,10";
  d.FirstBonusPackageProduct = "CURRENCY,STAR,10";
  EXPECT_EQ(Text(Bind(d, Tab::Cash)->m_badgeText), "(hidden)");
}

// Hero rows can colour the face and outline of both name and description, skin rows those of the
// name only. Each colour is read on its own, so one bad value doesn't stop the others from
// applying.
TEST_F(PackageItemTest, HeroAndSkinRowsColourTheTextsOnlyWhereTheirColoursRead) {
  using shopscreens::ColourRow;
  // The flag tells hero rows from skin rows, and the number is matched with the package's Index.
  // The colours follow as name face, name outline, description face, description outline.
  Tables({.colours = {ColourRow{true, 1, "FF0000", "00FF00", "0000FF", "FFFF00"},
                      ColourRow{true, 2, "red?", "", "zz", "00FFFF"},
                      ColourRow{false, 1, "00FF00", "0000FF"},
                      ColourRow{false, 2, "", "not a colour"}}});
  const engine::Color white = {1, 1, 1, 1};
  // The outline a label has when no row colours it; together with the white face it is what the
  // other tabs leave behind.
  const engine::Color brown = {0.2509f, 0.1647f, 0.1098f, 0.5f};
  const engine::Color red = {1, 0, 0, 1};
  const engine::Color green = {0, 1, 0, 1};
  const engine::Color blue = {0, 0, 1, 1};
  const engine::Color yellow = {1, 1, 0, 1};
  const engine::Color cyan = {0, 1, 1, 1};
  struct Case {
    const char* name;
    Tab tab;
    int32_t index;
    engine::Color nameFace, nameOutline, descFace, descOutline;
  };
  // Each case binds the row after a Daily bind left it white on brown, so a colour that does not
  // read shows as that colour kept.
  const Case cases[] = {
      {"hero: every colour", Tab::Hero, 1, red, green, blue, yellow},
      {"hero: only the readable outline", Tab::Hero, 2, white, brown, white, cyan},
      {"hero: no row", Tab::Hero, 9, white, brown, white, brown},
      {"skin: the name only", Tab::Skin, 1, green, blue, white, brown},
      {"skin: nothing readable", Tab::Skin, 2, white, brown, white, brown},
      {"skin: no row", Tab::Skin, 9, white, brown, white, brown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Package d = Base();
    Bind(d, Tab::Daily);
    // Changed after the Daily binding, so the index picks the colour row for the second binding.
    // Index 9 has no row and must leave the colours as they were.
    d.Index = c.index;
    CashShopPackageItem* item = Bind(d, c.tab);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Face(*item->m_nameText), c.nameFace);
    EXPECT_EQ(Outline(*item->m_nameText), c.nameOutline);
    EXPECT_EQ(Face(*item->m_descText), c.descFace);
    EXPECT_EQ(Outline(*item->m_descText), c.descOutline);
  }
  // Another tab whitens a row a hero package coloured.
  Package d = Base();
  // Index 1 has a full hero row, so this turns the name red and the description's outline yellow
  // before the next binding has to undo it.
  Bind(d, Tab::Hero);
  CashShopPackageItem* item = Bind(d, Tab::Beginner);
  EXPECT_EQ(Face(*item->m_nameText), white);
  EXPECT_EQ(Outline(*item->m_descText), brown);
}

// Clicking a hero slot doesn't open the book directly here: the test finds two queued screens, the
// hero book and the cash shop with its category and tab, so the player can return to where they
// were.
TEST_F(PackageItemTest, AHeroProductOpensItsBookWithTheShopAtTheSameTabBehind) {
  Tables({.heroes = {31}});
  Package d = Base();
  // Products come in groups of three: type, id, amount. This string gives two slots, 100 gold and
  // hero 31 with an amount of 2.
  d.PackageProduct = "CURRENCY,GOLD,100,HERO,31,2";
  CashShopPackageItem* item = Bind(d, Tab::Hero);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->m_productItemObjectList.size(), 2u);
  const ItemTableRewardSlot* gold = item->m_productItemObjectList[0].get();
  const ItemTableRewardSlot* hero = item->m_productItemObjectList[1].get();
  EXPECT_EQ(drv::text_of(hero->object().find("Amount")), "2");
  // A currency slot opens nothing.
  GuiManager::GuiActionList.clear();
  // The click's result is ignored on purpose, since a currency slot may have nothing to click;
  // what counts is that no book is queued.
  drv::click(&gold->object());
  EXPECT_EQ(GuiManager::GuiActionList.count("HeroManagePopup"), 0u);
  ASSERT_TRUE(drv::click(&hero->object()));
  using V = std::vector<engine::Value>;
  const auto category =
      static_cast<int64_t>(DefineCashShop::ConvertTabTypeToCategoryType(Tab::Hero));
  // Asserted before the lookup below, because operator[] would add an empty entry for a missing
  // screen.
  ASSERT_EQ(GuiManager::GuiActionList.count("CashShopPopup"), 1u);
  EXPECT_EQ(GuiManager::GuiActionList["CashShopPopup"],
            (std::vector<GuiManager::QueuedCall>{
                {"InitializePopup", V{category, int64_t{static_cast<int32_t>(Tab::Hero)}}}}));
  ASSERT_EQ(GuiManager::GuiActionList.count("HeroManagePopup"), 1u);
  const auto& book = GuiManager::GuiActionList["HeroManagePopup"];
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].first, "InitalizeBook");
  EXPECT_EQ(book[0].second, (V{int64_t{31}, true}));
  // These lists are static, so the queued screens are dropped or they would carry over into the
  // next test.
  GuiManager::GuiList.clear();
  GuiManager::GuiActionList.clear();
}

// From 1 March 12:00 to 3 March 13:30 is 2 days, 1 hour and 30 minutes.
TEST_F(PackageItemTest, TheCountdownRunsToTheEndDateUnlessItFades) {
  Tables({});
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01 12:00:00"));
  Package d = Base();
  d.EndDate = "2024-03-03";
  d.EndTime = "13:30:00";
  CashShopPackageItem* item = Bind(d, Tab::Daily);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(Shown(item->m_resetTimeObject));
  const std::string first = drv::text_of(&item->m_restTimeText->object());
  // Leaves out the minutes, so a small step of the clock during the binding can't fail the test.
  EXPECT_EQ(first.substr(0, 6), "2d 1h ");
  // The end date is still set, so it is the reset type alone that hides the countdown.
  d.ResetType = "fade";
  Bind(d, Tab::Daily);
  EXPECT_FALSE(Shown(item->m_resetTimeObject));
  // Put back to empty, so that the missing date is the only reason left for the countdown to be
  // hidden.
  d.ResetType = "";
  d.EndDate = "";
  Bind(d, Tab::Daily);
  EXPECT_FALSE(Shown(item->m_resetTimeObject));
}

// Parsing is all or nothing: "1,x" gives (0, 0) and not (1, 0), and a single number such as "4"
// isn't taken as x.
TEST_F(PackageItemTest, ThePicturesPlaceReadsTwoNumbersOrStaysAtTheOrigin) {
  struct Case {
    const char* text;
    float x, y;
  };
  const Case cases[] = {
      {"12.5,-3", 12.5f, -3}, {"", 0, 0}, {"abc", 0, 0}, {"4", 0, 0}, {"1,x", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const engine::ui::Vec2 at = CashShopPackageItem::ParseLocation(c.text);
    EXPECT_FLOAT_EQ(at.x, c.x);
    EXPECT_FLOAT_EQ(at.y, c.y);
  }
}

// The tab sets how many slots are shown and the layout how they are placed. Four limited slots lie
// 100 apart around the centre, from -150 to 150; three daily ones lie 62 apart at a smaller scale.
// The Draw2L layout leaves x at 0 and the scale at 1.
TEST_F(PackageItemTest, ProductSlotsAreCountedScaledAndSpacedByTabAndLayout) {
  Tables({});
  // Holds five products; the bonus set in the loop below is the sixth.
  const char* six =
      "CURRENCY,GOLD,1,CURRENCY,GOLD,2,CURRENCY,GOLD,3,CURRENCY,GOLD,4,CURRENCY,GOLD,5";
  struct Case {
    const char* name;
    Tab tab;
    Draw draw;
    std::vector<Slot> slots;
  };
  const Case cases[] = {
      {"limited: four",
       Tab::Limited,
       Draw::Draw1N,
       {{"1", -150, 0.77f}, {"2", -50, 0.77f}, {"3", 50, 0.77f}, {"4", 150, 0.77f}}},
      {"daily: three",
       Tab::Daily,
       Draw::Draw2N,
       {{"1", -62, 0.45f}, {"2", 0, 0.45f}, {"3", 62, 0.45f}}},
      {"cash: none", Tab::Cash, Draw::Draw1N, {}},
      {"other layouts: stacked",
       Tab::Weekly,
       Draw::Draw2L,
       {{"1", 0, 1}, {"2", 0, 1}, {"3", 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Package d = Base();
    d.PackageProduct = six;
    d.BonusPackageProduct = "CURRENCY,GOLD,6";
    CashShopPackageItem* item = Bind(d, c.tab, c.draw);
    ASSERT_NE(item, nullptr);
    // All six rewards are kept as data even where fewer slots are drawn, or none as on the cash
    // tab.
    EXPECT_EQ(item->m_productRewardDataList.size(), 6u);
    EXPECT_EQ(Slots(*item), c.slots);
  }
  // Rebinding gives every slot back before taking new ones.
  Package d = Base();
  Bind(d, Tab::Daily);
  EXPECT_EQ(Slots(*Row()).size(), 1u);
  // The last case above left three slots under this parent, so a count of 1 shows that they were
  // given back and not merely hidden.
  EXPECT_EQ(Row()->m_productListParent->child_count(), 1);
}

// With a threshold of 2000 an amount of 1500 is written out. With 1000 it reads the same as
// without any setting.
TEST_F(PackageItemTest, ACurrencyBelowTheConfiguredThousandsShowsInFull) {
  Package d = Base();
  d.PackageProduct = "CURRENCY,GOLD,1500";
  Tables({});
  // at(0) throws when no slot is shown, so the test fails there instead of reading past the end.
  const std::string own = Slots(*Bind(d, Tab::Daily)).at(0).amount;
  // Loads the tables again in the middle of the test; the next binding has to pick up the new
  // threshold.
  Tables({.config = {{"CashShopCurrencyUseK", "2000"}}});
  EXPECT_EQ(Slots(*Bind(d, Tab::Daily)).at(0).amount, "1500");
  Tables({.config = {{"CashShopCurrencyUseK", "1000"}}});
  EXPECT_EQ(Slots(*Bind(d, Tab::Daily)).at(0).amount, own);
}

TEST_F(PackageItemTest, TheBuyButtonOpensThePurchasePopupOrTheHousingSetPopup) {
  Tables({});
  Package d = Base();
  // Becomes one more reward row in the popup: two products and the VIP points make three, while
  // the widget's own list must stay at two.
  d.VipPoint = 50;
  d.PackageProduct = "CURRENCY,GOLD,100,CURRENCY,STAR,5";
  CashShopPackageItem* item = Bind(d, Tab::Weekly);
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(drv::click(item->object().find("Buy")));
  world().tick();
  auto* popup = GuiManager::Instance()->Find<CashShopPurchasePopup>();
  ASSERT_TRUE(popup && GuiManager::Instance()->IsShowExistGUI<CashShopPurchasePopup>());
  EXPECT_EQ(popup->m_currTab, Tab::Weekly);
  // Compares the whole package, so the popup must have received it unchanged.
  EXPECT_EQ(popup->m_cashShopPackageData, d);
  // The VIP row goes to the popup's copy only.
  EXPECT_EQ(popup->m_rewardDataList.size(), 3u);
  EXPECT_EQ(item->m_productRewardDataList.size(), 2u);
  // Closed here so that the last check of the test can tell whether the furniture click opened it
  // again.
  GuiManager::Instance()->Hide<CashShopPurchasePopup>();

  // The product type alone sends the same button to the other popup; price, products and tab stay
  // as they were.
  d.ProductType = "furniture";
  Bind(d, Tab::Weekly);
  ASSERT_TRUE(drv::click(item->object().find("Buy")));
  world().tick();
  auto* set = GuiManager::Instance()->Find<HousingSetPurchasePopup>();
  ASSERT_TRUE(set && GuiManager::Instance()->IsShowExistGUI<HousingSetPurchasePopup>());
  EXPECT_EQ(set->m_packageData.PackageId, "pkg_a");
  // The set popup lists the VIP points first, then the products.
  ASSERT_EQ(set->m_rewardList.size(), 3u);
  EXPECT_EQ(set->m_rewardList[0].wealth, ZKShare::Define::Wealth::VIPPOINT);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<CashShopPurchasePopup>());
}

}  // namespace
