// The reward export popup through the UI driver: the candidates of each tab in their order, the
// case-sensitive name filter, a pick opening the add panel, adding with an amount (skins and
// frames always 1, a text that is no number refused), removing after the question, and the export
// copying the reward string to the clipboard with its toast.
#include "screens/devtools/RewardExportPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "localization/LocalizeManager.h"
#include "support/AudioClips.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using ZKShare::Define::Wealth;
using Kinds = std::vector<Wealth>;

constexpr const char* kFrame = "Front/RewardExportPopup/Frame/";

// Items 1001 "Potion" and 1002 "gold dust", equipment 5001, heroes 11 (hero), 12 (monster, left
// out), 13 (disabled, left out) and 14 (a type that does not parse: counted as a hero), furniture
// 300, skin 1 of unit 11 and the frame (FRAME, 3).
class RewardExportTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    // Simulated input is shared between tests, so presses left by an earlier one are dropped
    // before the popup opens.
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    // The tests also reach the confirm question and the toast, so these popups have to be
    // registered along with the export popup itself.
    PopupTemplates::RegisterCommonPopups();
    auto group = registrytest::MakeMinimalGroup();
    // 1002 is added before 1001 on purpose: the popup must list items by index, and rows already
    // in order couldn't show that.
    for (auto [id, type, name] : {std::tuple{1002, "Consumable", "item_dust"},
                                  std::tuple{1001, "Enhance", "item_potion"}}) {
      auto row = registrytest::AddRow(group->ItemTable);
      row->Index = id;
      row->Type = type;
      row->Name = name;
    }
    auto equip = registrytest::AddRow(group->EquipmentTable);
    equip->Index = 5001;
    equip->Type = "HEAVYWEAPON";
    equip->Name = "equip_sword";
    for (auto [id, type, enable] : {std::tuple{11, "HERO", true},
                                    {12, "MONSTER", true},
                                    {13, "HERO", false},
                                    {14, "XYZ", true}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = id;
      row->UnitType = type;
      row->Enable = enable;
      row->Name = "unit_" + std::to_string(id);
    }
    auto furniture = registrytest::AddRow(group->FurnitureTable);
    furniture->FurnitureID = 300;
    furniture->FurnitureName = "furniture_chair";
    auto skin = registrytest::AddRow(group->SkinBasicTable);
    skin->Index = 1;
    skin->UnitID = 11;
    skin->Name = "skin_11";
    auto frame = registrytest::AddRow(group->ProfileSkinTable);
    frame->ProfileSkinType = "FRAME";
    frame->index = 3;
    frame->Use = true;
    frame->ProfileSkinName = "frame_star";
    // The tables are handed over only once they are filled, and before the popup is shown, as it
    // builds its candidates from them.
    ASSERT_TRUE(TableManager::Init(group).ok());
    LocalizeManager& texts = *LocalizeManager::Instance();
    // The names are chosen for the filter test. Both contain "old", but just one has "Gold" and
    // the other "gold".
    ASSERT_TRUE(texts.InitLocalizeCmd("item_potion", "Gold Potion").ok());
    ASSERT_TRUE(texts.InitLocalizeCmd("item_dust", "gold dust").ok());
    RewardExportPopup::Register();
    popup = GuiManager::Instance()->Show<RewardExportPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitPopup();
    world().tick();
  }
  void TearDown() override {
    // The windows are closed while the world they live in still exists.
    GuiManager::ClearAll();
    SingletonWorld::TearDown();
  }
  // Reduces a list to its sequence of kinds by merging equal neighbours. A kind that turned up
  // again further down would appear twice, so comparing the result also proves that each kind
  // stands in one block.
  static Kinds KindsOf(const RewardList& list) {
    Kinds kinds;
    for (const Rewards& r : list)
      if (kinds.empty() || kinds.back() != r.wealth) kinds.push_back(r.wealth);
    return kinds;
  }
  // The shown row of a list bound to that data index, or none.
  static engine::SceneObject* Row(ScrollContent_RewardExportSlot* list, int32_t index) {
    // Rows are reused while scrolling, so an inactive one may still carry an old index. Both the
    // active state and the index have to match; an entry outside the view gives null.
    for (const auto& row : list->GetInstnaceList()) {
      if (row && row->object().active_self() && row->m_index == index) return &row->object();
    }
    return nullptr;
  }
  // The index in the shown candidates of the first of that kind.
  int32_t FirstOf(Wealth kind) const {
    for (size_t i = 0; i < popup->m_showList.size(); ++i)
      if (popup->m_showList[i].wealth == kind) return static_cast<int32_t>(i);
    // A kind without a candidate gives -1, which no shown row is bound to, so Pick then fails at
    // its row check.
    return -1;
  }
  // Chooses a candidate the way a user does and presses Add, without checking whether the amount
  // was accepted. A refused amount leaves the panel open, and the caller looks for that.
  void Pick(int32_t index, const std::string& amount) {
    drv::scroll_to(std::string(kFrame) + "List", {0, 1});
    // The list only has row objects for what is in view. It is moved to the entry first, and the
    // tick then binds a row to it that can be clicked.
    popup->m_showScrollContent->SelectedItemIndex(index);
    world().tick();
    engine::SceneObject* row = Row(popup->m_showScrollContent.get(), index);
    ASSERT_NE(row, nullptr) << index;
    ASSERT_TRUE(drv::click(row));
    ASSERT_TRUE(drv::visible(std::string(kFrame) + "AddPanel"));
    // The panel offers 1 as the amount. It is emptied so that the typed text stands alone instead
    // of joining the 1.
    EXPECT_EQ(popup->m_inputField->text(), "1");
    popup->m_inputField->set_text("");
    if (!amount.empty()) {
      ASSERT_TRUE(drv::type(drv::find(std::string(kFrame) + "AddPanel/Amount"), amount));
    }
    ASSERT_TRUE(drv::click(std::string(kFrame) + "AddPanel/Add"));
  }
  std::string Clipboard() { return world().application().clipboard().text(); }

  RewardExportPopup* popup = nullptr;
};

TEST_F(RewardExportTest, OpeningListsHeroesBeforeEquipmentAndTabZeroTheOtherWay) {
  // On opening, heroes come before equipment. Tab 0 holds the same kinds with these two the other
  // way round, so pressing it is not the same as opening the popup again.
  EXPECT_EQ(KindsOf(popup->m_rewardList),
            (Kinds{Wealth::CURRENCY, Wealth::ITEM, Wealth::HERO, Wealth::EQUIP, Wealth::FURNITURE,
                   Wealth::SKIN, Wealth::FRAME}));
  // 22 in all: 14 currencies, two items, two heroes, and one each of equipment, furniture, skin
  // and frame. Heroes 12 and 13 are not among them.
  EXPECT_EQ(popup->m_rewardList.size(), 14u + 2 + 2 + 1 + 1 + 1 + 1);
  EXPECT_FALSE(drv::visible(std::string(kFrame) + "AddPanel"));
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Tabs/Tab0"));
  EXPECT_EQ(KindsOf(popup->m_rewardList),
            (Kinds{Wealth::CURRENCY, Wealth::ITEM, Wealth::EQUIP, Wealth::HERO, Wealth::FURNITURE,
                   Wealth::SKIN, Wealth::FRAME}));
  struct Case {
    const char* tab;
    Wealth kind;
    size_t count;
  };
  const Case cases[] = {{"Tab1", Wealth::CURRENCY, 14}, {"Tab2", Wealth::ITEM, 2},
                        {"Tab3", Wealth::EQUIP, 1},     {"Tab4", Wealth::HERO, 2},
                        {"Tab5", Wealth::FURNITURE, 1}, {"Tab6", Wealth::SKIN, 1},
                        {"Tab7", Wealth::FRAME, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ASSERT_TRUE(drv::click(std::string(kFrame) + "Tabs/" + c.tab));
    EXPECT_EQ(KindsOf(popup->m_showList), Kinds{c.kind});
    EXPECT_EQ(popup->m_showList.size(), c.count);
    // The scroll list's count has to follow the narrowed candidates, or it would ask for entries
    // past their end.
    EXPECT_EQ(popup->m_showScrollContent->itemCount(), static_cast<int32_t>(c.count));
  }
  // Items by index, heroes in table order (11, then 14 whose type does not parse).
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Tabs/Tab2"));
  EXPECT_EQ(popup->m_showList[0].Item.tItem->Index, 1001);
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Tabs/Tab4"));
  EXPECT_EQ(popup->m_showList[1].Hero.tUnit->ID, 14);
}

TEST_F(RewardExportTest, TheFilterMatchesLocalizedNamesCaseSensitively) {
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Tabs/Tab2"));
  struct Case {
    const char* filter;
    size_t count;
  };
  // The order of the cases matters. "gold" still finds one name right after "Gold", and "old"
  // finds two after that, so each press filters the whole tab again and not the result of the
  // press before.
  const Case cases[] = {{"Gold", 1}, {"gold", 1}, {"old", 2}, {"", 2}, {"silver", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    popup->m_filter->set_text(c.filter);
    ASSERT_TRUE(drv::click(std::string(kFrame) + "FilterButton"));
    EXPECT_EQ(popup->m_showList.size(), c.count);
  }
  popup->m_filter->set_text("Gold");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "FilterButton"));
  EXPECT_EQ(popup->m_showList[0].Item.tItem->Index, 1001);
  // A tab change empties the filter.
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Tabs/Tab2"));
  // Pressing the tab that is already open counts as a change as well: the filter text goes and
  // both items return.
  EXPECT_EQ(popup->m_filter->text(), "");
  EXPECT_EQ(popup->m_showList.size(), 2u);
}

TEST_F(RewardExportTest, PickAddRemoveAndExportThroughTheScreen) {
  // Nothing chosen: the brackets alone.
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Export"));
  EXPECT_EQ(Clipboard(), "[]");
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ToastMessagePopup>());

  ASSERT_TRUE(drv::click(std::string(kFrame) + "Tabs/Tab0"));
  Pick(FirstOf(Wealth::CURRENCY), "500");
  EXPECT_FALSE(drv::visible(std::string(kFrame) + "AddPanel"));
  // The large name shown belongs to the last pick, here the gold currency.
  EXPECT_EQ(popup->m_name->key, "ui_localize_gold");
  Pick(FirstOf(Wealth::ITEM), "2");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Export"));
  // Each reward adds three strings to one flat array, in the order of picking: the kind, its id
  // and the amount.
  EXPECT_EQ(Clipboard(), R"(["Currency","gold","500","Item","1001","2"])");

  // A text that is no number adds nothing and keeps the panel; cancel closes it.
  Pick(FirstOf(Wealth::HERO), "12x");
  EXPECT_TRUE(drv::visible(std::string(kFrame) + "AddPanel"));
  // The two earlier rewards are untouched by the refused text. "12x" is not read as 12.
  EXPECT_EQ(popup->m_outputList.size(), 2u);
  ASSERT_TRUE(drv::click(std::string(kFrame) + "AddPanel/Cancel"));
  EXPECT_FALSE(drv::visible(std::string(kFrame) + "AddPanel"));

  // Frames and skins always one; heroes, equipment and furniture their amount.
  Pick(FirstOf(Wealth::FRAME), "5");
  // The 9 typed here becomes 1 in the export, as a skin can't be given several times.
  Pick(FirstOf(Wealth::SKIN), "9");
  Pick(FirstOf(Wealth::HERO), "3");
  Pick(FirstOf(Wealth::EQUIP), "4");
  Pick(FirstOf(Wealth::FURNITURE), "6");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Export"));
  // A skin is written with its unit's id, 11, and not with its own index 1. For the frame the two
  // values are its type and its index, so the 3 is not an amount, and the 5 typed for it appears
  // nowhere.
  EXPECT_EQ(Clipboard(),
            R"(["Currency","gold","500","Item","1001","2","frame","FRAME","3","Skin","11","1",)"
            R"("hero","11","3","equip","5001","4","furniture","300","6"])");

  // A chosen row asks first; only yes removes it.
  world().tick();
  // The tick above binds the rows of the chosen list. Index 1 is the second pick, item 1001.
  engine::SceneObject* row = Row(popup->m_outputScrollContent.get(), 1);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(drv::click(row));
  EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Title"), "안내");
  EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Message"), "제거하시겠습니까?");
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Cancel"));
  // Cancel leaves the seven rewards as they were, so the removal waits for the answer to the
  // question.
  EXPECT_EQ(popup->m_outputList.size(), 7u);
  // The row is looked up again, since the object bound to an index may change between presses.
  ASSERT_TRUE(drv::click(Row(popup->m_outputScrollContent.get(), 1)));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_EQ(popup->m_outputList.size(), 6u);
  EXPECT_EQ(popup->m_outputScrollContent->itemCount(), 6);
  // Shortens the list directly, past the screen. The export must follow the list itself and not
  // the rows on show, so just the gold is left.
  popup->m_outputList.resize(1);
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Export"));
  EXPECT_EQ(Clipboard(), R"(["Currency","gold","500"])");
}

}  // namespace
