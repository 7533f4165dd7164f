// The dismantle popup's furniture tab against the loopback game server: only stored, idle pieces
// whose grade text has a dismiss row are listed, the grade tabs compare the upper-cased grade, a
// tab change clears the pick, the strip ends in a placeholder and unpicks on a tap, the pick goes
// to the housing's confirmation whose request removes the pieces and re-opens the tab at ALL.

#include "screens/heroes/ui/FurnitureDismissWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/housing/HousingManager.h"
#include "screens/ShownRows.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/heroes/ui/HeroWagonPopup.h"
#include "screens/housing/FurnitureDismissConfirmPopup.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/HousingTables.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;
using ZKShare::Define::SHousingObj;

constexpr const char* kGroup = "Front/HeroWagonPopup/Frame/Group3/";

class FurnitureDismissTest : public HeroScreenTest {
 protected:
  void AddRows(TableData::TableGroup& group) override {
    // Furniture 1 "S", 2 "s", 3 "A", 4 "SS"; dismiss rows for "S", "s" and "A" only.
    const char* grades[] = {"S", "s", "A", "SS"};
    for (int32_t i = 0; i < 4; ++i) {
      auto row = registrytest::AddRow(group.FurnitureTable);
      row->FurnitureID = i + 1;
      row->Furniture_Grade = grades[i];
    }
    for (const char* grade : {"S", "s", "A"}) {
      auto row = registrytest::AddRow(group.HousingDismissTable);
      row->FurnitureGrade = grade;
      row->DismissReward = "CURRENCY,GOLD,5";
    }
  }

  void SetUp() override {
    HeroScreenTest::SetUp();
    HeroSlotTemplates::RegisterTemplates();
    HeroWagonPopup::Register();
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    // 10 S, 11 s, 12 A, 13 locked A, all stored and idle; never listed: 14 SS (no dismiss row),
    // 15 placed, 16 being worked on.
    auto list = MakeSharedList<Shared<SHousingObj>>();
    const int32_t tables[] = {1, 2, 3, 3, 4, 1, 1};
    for (int32_t i = 0; i < 7; ++i) {
      auto obj = std::make_shared<SHousingObj>();
      obj->housingobjid = 10 + i;
      obj->tableid = tables[i];
      list->push_back(obj);
    }
    (*list)[3]->locking = true;
    (*list)[5]->loc = std::make_shared<ZKShare::Define::SHousingObjLocation>();
    (*list)[6]->state = std::make_shared<ZKShare::Define::SHousingObjCondition>();
    HousingManager::Instance()->m_housingObjs = list;
    popup = GuiManager::Instance()->Show<HeroWagonPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitializePopup(HeroWagonType::FurnitrueDismiss);
    ASSERT_TRUE(RunSeconds(0.1));
  }
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    HeroScreenTest::TearDown();
  }

  FurnitureDismissWindow& tab() { return *popup->m_furnitureWindow; }
  static std::vector<int32_t> Ids(const ScrollContent_FurnitureDismissSlot& list) {
    std::vector<int32_t> ids;
    for (FurnitureDismissSlot* row : screenstest::ShownRows(list))
      ids.push_back(row->m_data ? row->m_data->housingobjid : 0);
    return ids;
  }
  std::vector<int32_t> Listed() {
    world().tick();
    return Ids(*tab().m_ownScrollContent);
  }
  std::vector<int32_t> Strip() {
    world().tick();
    return Ids(*tab().m_selectScrollContent);
  }
  bool Tap(const ScrollContent_FurnitureDismissSlot& list, int32_t id) {
    world().tick();
    for (FurnitureDismissSlot* row : screenstest::ShownRows(list)) {
      if (!row->m_data || row->m_data->housingobjid != id) continue;
      const bool ok = drv::click(row->object().find_child("Tap"));
      RunSeconds(0.05);
      return ok;
    }
    ADD_FAILURE() << "no row shows piece " << id;
    return false;
  }
  bool Click(const std::string& path) {
    const bool ok = drv::click(std::string(kGroup) + path);
    RunSeconds(0.05);
    return ok;
  }
  std::vector<int32_t> Picked() {
    std::vector<int32_t> ids;
    for (const auto& o : tab().m_selectList) ids.push_back(o->housingobjid);
    return ids;
  }

  HeroWagonPopup* popup = nullptr;
  std::shared_ptr<RecordingRewardUi> rewardUi;
};

TEST_F(FurnitureDismissTest, StoredIdlePiecesWithADismissRowAreListedPerGradeTab) {
  using Tab = FurnitureDismissWindow::TAB_TYPE;
  struct Case {
    Tab tab;
    std::vector<int32_t> listed;
  };
  // The tab compares the upper-cased grade ("s" on the S tab); the dismiss row the exact text.
  for (const Case& c : {Case{Tab::ALL, {10, 11, 12, 13}}, Case{Tab::A, {12, 13}},
                        Case{Tab::S, {10, 11}}, Case{Tab::SS, {}}, Case{Tab::SSS, {}}}) {
    ASSERT_TRUE(Click("Tabs/" + FurnitureDismissWindow::TabName(c.tab)));
    EXPECT_EQ(Listed(), c.listed) << FurnitureDismissWindow::TabName(c.tab);
    EXPECT_EQ(tab().m_notice2->active_self(), c.listed.empty());
    EXPECT_EQ(tab().m_furnitureCountText->GetText(),
              std::to_string(c.listed.size()) + "<color=#d1d1d1>/7</color>");
  }
}

TEST_F(FurnitureDismissTest, PicksClearOnATabChangeAndGoToTheConfirmation) {
  // Nothing picked: the strip is hidden with its one placeholder row.
  EXPECT_FALSE(tab().m_scrollParent->active_self());
  EXPECT_EQ(tab().m_selectScrollContent->itemCount(), 1);
  EXPECT_TRUE(tab().m_notice->active_self());
  EXPECT_FALSE(tab().m_dismissBtn->interactable);
  ASSERT_TRUE(Click("Tabs/S"));
  ASSERT_TRUE(Tap(*tab().m_ownScrollContent, 10));
  EXPECT_EQ(Picked(), (std::vector<int32_t>{10}));
  ASSERT_TRUE(Click("Tabs/A"));
  EXPECT_TRUE(Picked().empty());
  ASSERT_TRUE(Tap(*tab().m_ownScrollContent, 13));  // the lock flag is not looked at
  ASSERT_TRUE(Tap(*tab().m_ownScrollContent, 12));
  EXPECT_EQ(Strip(), (std::vector<int32_t>{13, 12, 0}));
  EXPECT_EQ(tab().m_selectBtnText->key, "ui_localize_dismantle_btn_all_clear");
  EXPECT_TRUE(tab().m_dismissBtn->interactable);
  // A strip tap unpicks; pick-all clears, then picks every listed piece.
  ASSERT_TRUE(Tap(*tab().m_selectScrollContent, 13));
  EXPECT_EQ(Strip(), (std::vector<int32_t>{12, 0}));
  ASSERT_TRUE(Click("SelectAll"));
  EXPECT_TRUE(Picked().empty());
  ASSERT_TRUE(Click("SelectAll"));
  EXPECT_EQ(Picked(), (std::vector<int32_t>{12, 13}));

  ASSERT_TRUE(Click("Dismiss"));
  auto* confirm = GuiManager::Instance()->Find<FurnitureDismissConfirmPopup>();
  ASSERT_NE(confirm, nullptr);
  ASSERT_EQ(confirm->m_objects.size(), 2u);
  EXPECT_EQ(confirm->m_rewards->currency->gold, 10);

  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click("Front/FurnitureDismissConfirmPopup/Main/Confirm"));
  Done();
  RunSeconds(0.05);
  const auto sent = game_.requests();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().path, "/HousingObj/Dismiss");
  EXPECT_EQ(HousingManager::Instance()->GetOwnHousingObjectList().size(), 5u);
  // Re-opened at ALL, nothing picked, the ALL tab highlighted.
  EXPECT_EQ(tab().m_currTab, FurnitureDismissWindow::TAB_TYPE::ALL);
  EXPECT_TRUE(Picked().empty());
  EXPECT_EQ(Listed(), (std::vector<int32_t>{10, 11}));
  EXPECT_TRUE(drv::find(std::string(kGroup) + "Tabs/ALL/On")->active_self());
  EXPECT_FALSE(drv::find(std::string(kGroup) + "Tabs/A/On")->active_self());
}

}  // namespace

namespace {

TEST_F(FurnitureDismissTest, TheConfirmationSendsTheIdsJoinedAndARefusalKeepsEveryPiece) {
  ASSERT_TRUE(Click("Tabs/A"));
  ASSERT_TRUE(Click("SelectAll"));
  ASSERT_TRUE(Click("Dismiss"));
  auto* confirm = GuiManager::Instance()->Find<FurnitureDismissConfirmPopup>();
  ASSERT_NE(confirm, nullptr);
  game_.answer_result(gametest::Area::HousingObj, gametest::Action::Dismiss, 5);
  ASSERT_TRUE(drv::click("Front/FurnitureDismissConfirmPopup/Main/Confirm"));
  Done();
  RunSeconds(0.05);
  const auto sent = game_.requests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().path, "/HousingObj/Dismiss");
  std::string ids;
  for (const auto& [k, v] : sent.back().fields) {
    if (k == "housingobjids") ids = v;
  }
  EXPECT_EQ(ids, "12;13");
  // Refused: no piece is lost, the confirmation stays open and no reward is shown.
  EXPECT_EQ(HousingManager::Instance()->GetOwnHousingObjectList().size(), 7u);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<FurnitureDismissConfirmPopup>());
  for (const auto& shown : rewardUi->shown)
    EXPECT_NE(shown.kind, RecordingRewardUi::Kind::RewardBag);
}

}  // namespace
