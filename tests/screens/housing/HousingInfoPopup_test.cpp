// The furniture information popup and the housing list slot in a logged-in house against the
// loopback game server: what a piece or a type shows (footprint, level marks, effect, buttons by
// the kind of opening), the sell price with the house's sell bonus, the lock sent only on a
// change, the sale (HousingObj/Sell, the reward popup, the piece gone) and its refusal of a
// locked piece, the way to the upgrade, and the slot's looks.

#include "screens/housing/HousingInfoPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/housing/HousingManager.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingInfoSlot.h"
#include "screens/housing/HousingUpgradePopup.h"
#include "screens/housing/HousingViewTest.h"
#include "screens/items/RewardPopup.h"
#include "support/TableGroups.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/GuiServices.h"

namespace housing_info_popup_test {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Type = HousingInfoPopup::POPUP_TYPE;

// Stored: 21 and 22 (furniture 700 at level 1, the second locked), 23 (the stool 701); placed: 13.
constexpr const char* kInfoPieces =
    R"("housingobjs":[)"
    R"({"housingobjid":21,"tableid":700,"lv":1},)"
    R"({"housingobjid":22,"tableid":700,"lv":1,"locking":true},)"
    R"({"housingobjid":23,"tableid":701},)"
    R"({"housingobjid":13,"tableid":1002,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}}],)"
    R"("housingwastes":[])";

class HousingInfoPopupTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kInfoPieces; }
  void AddRows(TableData::TableGroup& g) const override {
    // 700 sells for 100 and levels like 100; 701 a stool with an interaction.
    auto sold = registrytest::AddRow(g.FurnitureTable);
    sold->FurnitureID = 700;
    sold->Furniture_Grade = "S";
    sold->Furniture_EffectLevelType = "GOLDLV";
    sold->FurnitureType = "Furniture";
    sold->Furniture_SellPrice = 100;
    auto stool = registrytest::AddRow(g.FurnitureTable);
    stool->FurnitureID = 701;
    stool->Furniture_Grade = "A";
    stool->FurniturePrefab = "Base1x1";
    stool->FurnitureType = "Furniture";
    stool->Furniture_Interaction = true;
    auto cap = registrytest::AddRow(g.FurnitureEffectTypeTable);
    cap->Type = "Furniture_Sell";
    cap->FurnitureEffectMax = 50;
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    RewardPopup::Register();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    HousingInfoPopup::Register();
    HousingUpgradePopup::Register();
    ASSERT_NE(Open(), nullptr);
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    InfoPopups::Reset();
    HousingViewTest::TearDown();
  }
  static void SetSellBonus(float value) {
    auto list = MakeSharedList<Shared<ZKShare::Define::SHousingEffect>>();
    auto effect = std::make_shared<ZKShare::Define::SHousingEffect>();
    effect->type = static_cast<int32_t>(HousingManager::ContentEffectType::Furniture_Sell);
    effect->value = value;
    list->push_back(effect);
    Housing().SetHousingEffect(list);
  }
  static HousingInfoPopup* Info() { return GuiManager::Instance()->Find<HousingInfoPopup>(); }
  static bool ShownInfo() { return GuiManager::Instance()->IsShowExistGUI<HousingInfoPopup>(); }
  // Opens the popup through the name other screens ask for.
  static HousingInfoPopup* Ask(const std::string& args) {
    InfoPopups::Request("HousingInfoPopup", "InitPopup", args);
    return ShownInfo() ? Info() : nullptr;
  }
  static bool Active(const engine::Ref<engine::SceneObject>& o) { return o && o->active_self(); }
  static int ShownMarks(const HousingInfoPopup& p) {
    int n = 0;
    for (const auto& mark : p.m_levels) n += mark->object().active_self();
    return n;
  }
};

TEST_F(HousingInfoPopupTest, APieceOrTypeShowsItsFootprintMarksEffectAndTheButtonsOfItsOpening) {
  struct Case {
    const char* args;
    std::string space;
    int marks;
    bool effect, lock, upgrade, collocate, sell;
  };
  // Furniture 700 has two marks (three level-up rows), an effect and no template name; the stool
  // none of them. Only an owned piece has the lock; placing needs the shown house popup.
  for (const Case& c : {
           Case{"object 21,UPGRADE", "---", 2, true, true, true, false, false},
           Case{"object 21,NONE", "---", 2, true, true, false, true, false},
           Case{"700,1,NONE", "---", 2, true, false, false, false, false},
           Case{"object 23,UPGRADE", "1x1", 0, false, true, false, false, false},
           Case{"1004,0,NONE", "1x2", 0, false, false, false, false, false},
           Case{"object 21,SELL", "---", 2, true, true, false, false, true},
       }) {
    SCOPED_TRACE(c.args);
    HousingInfoPopup* p = Ask(c.args);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_spaceText->GetText(), c.space);
    EXPECT_EQ(ShownMarks(*p), c.marks);
    EXPECT_EQ(p->m_currEffectText->object().active_self(), c.effect);
    EXPECT_EQ(Active(p->m_effectNotice), c.effect);
    EXPECT_EQ(p->m_lockTab->object().active_self(), c.lock);
    EXPECT_EQ(Active(p->m_upgradeButton), c.upgrade);
    EXPECT_EQ(Active(p->m_collocateButton), c.collocate);
    EXPECT_EQ(p->m_sellButton->object().active_self(), c.sell);
    EXPECT_EQ(Active(p->m_sellText), c.sell);
    p->OnExit();
  }
  // Level 1 lights the first mark only; the stool shows the interaction mark.
  HousingInfoPopup* p = Ask("object 21,NONE");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_levels[0]->GetImageName(), "Star1");
  EXPECT_EQ(p->m_levels[1]->GetImageName(), "Star_Slot1");
  p->OnExit();
  p = Ask("701,0,NONE");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(Active(p->m_interactionNotice));
  p->OnExit();
  // A piece the player does not own, or no number, opens nothing.
  EXPECT_EQ(Ask("object 99,NONE"), nullptr);
  EXPECT_EQ(Ask("x,1,NONE"), nullptr);
}

TEST_F(HousingInfoPopupTest, TheSellPriceIsRaisedByTheSellBonusUpToItsCap) {
  const auto* row = TableManager::Housing::Furniture::Find(700);
  ASSERT_NE(row, nullptr);
  struct Case {
    float bonus;
    int64_t price;
  };
  for (const Case& c : {Case{0, 100}, Case{15, 115}, Case{-5, 100}, Case{80, 150}}) {
    SetSellBonus(c.bonus);
    EXPECT_EQ(HousingInfoPopup::SellPrice(*row).Currency.Amount, c.price) << c.bonus;
  }
  SetSellBonus(15);
  HousingInfoPopup* p = Ask("object 21,SELL");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_sellButton->m_amount->GetText(), "115");
}

TEST_F(HousingInfoPopupTest, TheLockIsSentOnlyOnAChangeAndALockedPieceIsNotSold) {
  HousingInfoPopup* p = Ask("object 21,SELL");
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(SentValues("/HousingObj/Lock", "locking").empty());
  Answer(Area::HousingObj, Action::Lock, R"("housingobjid":21,"locking":true)");
  ASSERT_TRUE(drv::click(&p->m_lockTab->object()));
  Done();
  EXPECT_EQ(SentValues("/HousingObj/Lock", "housingobjid"), std::vector<std::string>{"21"});
  EXPECT_TRUE(Housing().FindHousingObj(21)->locking);
  // Showing the state it already has sends nothing.
  p->HandleOnChangeLock(1);
  // The piece is locked now: selling toasts and sends nothing.
  p->OnExit();
  p = Ask("object 21,SELL");
  ASSERT_NE(p, nullptr);
  p->OnClickSell();
  Done();
  EXPECT_TRUE(SentValues("/HousingObj/Sell", "housingobjids").empty());
  EXPECT_TRUE(ShownInfo());
  EXPECT_EQ(SentValues("/HousingObj/Lock", "housingobjid").size(), 1u);
}

TEST_F(HousingInfoPopupTest, SellingSendsTheSaleShowsTheGoldAndTheRefusalKeepsThePiece) {
  HousingInfoPopup* p = Ask("object 23,SELL");
  ASSERT_NE(p, nullptr);
  game_.answer_result(Area::HousingObj, Action::Sell, 5);
  p->OnClickSell();
  Done();
  EXPECT_NE(Housing().FindHousingObj(23), nullptr);
  EXPECT_TRUE(ShownInfo());
  SetSellBonus(0);
  p = Ask("object 21,SELL");
  ASSERT_NE(p, nullptr);
  Answer(Area::HousingObj, Action::Sell, R"("currency":{"gold":900})");
  ASSERT_TRUE(drv::click(&p->m_sellButton->object()));
  Done();
  EXPECT_EQ(SentValues("/HousingObj/Sell", "housingobjids"),
            (std::vector<std::string>{"23", "21"}));
  EXPECT_EQ(Housing().FindHousingObj(21), nullptr);
  EXPECT_FALSE(ShownInfo());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<RewardPopup>());
}

TEST_F(HousingInfoPopupTest,
       TheUpgradeButtonAsksForTheUpgradeOrItsProgressAndThePlaceButtonPlaces) {
  HousingInfoPopup* p = Ask("object 21,UPGRADE");
  ASSERT_NE(p, nullptr);
  InfoPopups::OpenedLog.clear();
  ASSERT_TRUE(drv::click(p->m_upgradeButton.get()));
  EXPECT_FALSE(ShownInfo());
  ASSERT_FALSE(InfoPopups::OpenedLog.empty());
  EXPECT_EQ(InfoPopups::OpenedLog.back(), "FurnitureUpgradePopup.InitializePopup(object 21)");
  // A level-up under way: its progress instead.
  Housing().FindHousingObj(21)->state = std::make_shared<ZKShare::Define::SHousingObjCondition>();
  p = Ask("object 21,UPGRADE");
  ASSERT_NE(p, nullptr);
  p->OnClickUpgrade();
  EXPECT_FALSE(ShownInfo());
  auto* progress = GuiManager::Instance()->Find<HousingUpgradePopup>();
  ASSERT_TRUE(progress && GuiManager::Instance()->IsShowExistGUI<HousingUpgradePopup>());
  ASSERT_NE(progress->m_target, nullptr);
  EXPECT_EQ(progress->m_target->housingobjid, 21);
  // Placing a stored piece raises the furniture click of the placing kind.
  std::vector<int32_t> placed;
  auto placing =
      HousingManager::OnClickFurniture.add_scoped([&](DefineHousing::SELECT_TYPE type, int32_t id) {
        if (type == DefineHousing::SELECT_TYPE::COLLOCATE) placed.push_back(id);
      });
  p = Ask("object 23,NONE");
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(drv::click(p->m_collocateButton.get()));
  EXPECT_EQ(placed, std::vector<int32_t>{23});
  EXPECT_FALSE(ShownInfo());
}

TEST_F(HousingInfoPopupTest, TheSlotShowsAGroupATypeOrVipPoints) {
  engine::SceneObject* list = world().create_object("List");
  HousingInfoSlot* slot = HousingInfoSlot::Build(*list, "Slot", {0, 0});
  auto marks = [&] {
    int n = 0;
    for (const auto& m : slot->m_levels) n += m->active_self();
    return n;
  };
  std::vector<int32_t> clicked;
  const auto& d = Housing().FindHousingObj(21);
  struct Case {
    HousingObjSet set;
    bool amountShown;
    std::string amount;
    int marks;
  };
  for (const Case& c : {Case{HousingObjSet(d), false, "", 1},
                        Case{HousingObjSet({d, d, d}, 700, 2), true, "3", 2}}) {
    slot->InitSlot(c.set, [&](int32_t id) { clicked.push_back(id); });
    EXPECT_EQ(slot->m_amount->object().active_self(), c.amountShown);
    if (c.amountShown) EXPECT_EQ(slot->m_amount->GetText(), c.amount);
    EXPECT_EQ(marks(), c.marks);
    EXPECT_TRUE(slot->m_effect->active_self());
    EXPECT_EQ(slot->m_bg->GetImageName(), "Housing_S1");
  }
  slot->InitSlot(701, [&](int32_t id) { clicked.push_back(id); });
  EXPECT_EQ(marks(), 0);
  EXPECT_FALSE(slot->m_amount->object().active_self());
  EXPECT_FALSE(slot->m_effect->active_self());
  EXPECT_TRUE(slot->m_interact->active_self());
  slot->OnClick();
  slot->InitCP(1234);
  EXPECT_EQ(slot->m_name->GetText(), "1234");
  EXPECT_EQ(slot->m_image->GetImageName(), "VipPoint_Big1");
  EXPECT_FALSE(slot->m_interact->active_self());
  EXPECT_EQ(clicked, std::vector<int32_t>{701});
}

}  // namespace housing_info_popup_test
