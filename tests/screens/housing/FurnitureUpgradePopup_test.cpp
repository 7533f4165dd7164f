// The furniture upgrade in a logged-in house against the loopback game server: the experience
// table R of a piece (and its table faults skipped), the preview's levels as materials are added
// and taken back, the materials offered and their order, the automatic choice of one more level,
// the feed text, and the popup's HousingObj/Upgrade whose refusal keeps the fed pieces in storage.

#include "screens/housing/FurnitureUpgradePopup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/housing/FurnitureUpgrade.h"
#include "content/housing/HousingManager.h"
#include "engine/ui/driver.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingViewTest.h"
#include "support/TableGroups.h"
#include "tables/registry/Housing.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/windows/GuiManager.h"

namespace furniture_upgrade_popup_test {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// Placed: 31 (furniture 703 at level 0 with 6 experience). Stored: 41 and 42 (B, worth 2 each),
// 43 (S with effect levels, worth 5), 44 (B, locked), 45 (A, no base experience).
constexpr const char* kUpgradePieces =
    R"("housingobjs":[)"
    R"({"housingobjid":31,"tableid":703,"exp":6,)"
    R"("loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":41,"tableid":300},{"housingobjid":42,"tableid":300},)"
    R"({"housingobjid":43,"tableid":100},{"housingobjid":44,"tableid":300,"locking":true},)"
    R"({"housingobjid":45,"tableid":200}],)"
    R"("housingwastes":[])";

// 703: an S piece with the effect levels of 100 (three levels, R = {10, 20}), placeable as a 1x1;
// 702: a B piece with effect levels, whose grade has no experience column.
void AddUpgradeRows(TableData::TableGroup& g) {
  for (auto [id, grade, prefab] : {std::tuple{703, "S", "Base1x1"}, std::tuple{702, "B", ""}}) {
    auto row = registrytest::AddRow(g.FurnitureTable);
    row->FurnitureID = id;
    row->Furniture_Grade = grade;
    row->Furniture_EffectLevelType = "GOLDLV";
    row->FurniturePrefab = prefab;
    row->FurnitureLayerType = "FURNITURE";
    row->FurnitureType = "Furniture";
    row->FurnitureImage = "Furniture" + std::to_string(id);
  }
}

class FurnitureUpgradeTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kUpgradePieces; }
  void AddRows(TableData::TableGroup& g) const override { AddUpgradeRows(g); }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingInfoPopup::Register();
    FurnitureUpgradePopup::Register();
    ASSERT_NE(Open(), nullptr);
  }
  void TearDown() override {
    InfoPopups::Reset();
    HousingViewTest::TearDown();
  }
  static std::vector<int32_t> Table(int32_t tableId) {
    const auto* row = TableManager::Housing::Furniture::Find(tableId);
    return row ? FurnitureUpgrade::ClearInsertExperienceInfo(*row) : std::vector<int32_t>{99};
  }
  static std::vector<int32_t> FirstIds(const std::vector<HousingObjSet>& sets) {
    std::vector<int32_t> ids;
    for (const auto& s : sets) ids.push_back(s.GetFirstId());
    return ids;
  }
  FurnitureUpgradePopup* OpenUpgrade() {
    InfoPopups::Request("FurnitureUpgradePopup", "InitializePopup", "object 31");
    return GuiManager::Instance()->IsShowExistGUI<FurnitureUpgradePopup>()
               ? GuiManager::Instance()->Find<FurnitureUpgradePopup>()
               : nullptr;
  }
};

TEST_F(FurnitureUpgradeTest, TheExperienceTableTakesTheGradesColumnUpToTheHighestPreviewLevel) {
  struct Case {
    int32_t tableId;
    std::vector<int32_t> table;
  };
  // 703: min(3 - 1, 3 - 1) entries of GradeS; 110 (SS, two levels): one entry of the empty
  // GradeSS; 300 and 200: no effect levels; 702: grade B has no column and reads 0.
  for (const Case& c :
       {Case{703, {10, 20}}, Case{110, {0}}, Case{300, {}}, Case{200, {}}, Case{702, {0, 0}}})
    EXPECT_EQ(Table(c.tableId), c.table) << c.tableId;
}

TEST_F(FurnitureUpgradeTest, AddingRollsLevelsUpAndTakingBackReturnsExactlyToTheEarlierState) {
  struct Step {
    int32_t key, exp;
    int32_t level, held;
  };
  FurnitureUpgrade::Choice choice({10, 20}, 0, 0);
  // Exactly R[0] moves one level with nothing held; past the last level the rest is kept.
  for (const Step& s :
       {Step{1, 10, 1, 0}, Step{2, 25, 2, 5}, Step{3, 7, 2, 12}, Step{3, -7, 2, 5},
        Step{2, -25, 1, 0}, Step{1, -10, 0, 0}, Step{1, 9, 0, 9}, Step{1, -9, 0, 0}}) {
    choice.SetExperience(s.key, 1, s.exp);
    EXPECT_EQ(choice.Level(), s.level) << s.exp;
    EXPECT_EQ(choice.Exp(), s.held) << s.exp;
  }
  EXPECT_TRUE(choice.Chosen().empty());
  FurnitureUpgrade::Choice none({}, 0, 0);
  EXPECT_TRUE(none.AtMax());
}

TEST_F(FurnitureUpgradeTest, MaterialsDropLockedAndBaselessGroupsAndTheChoiceStopsAtOneLevel) {
  const auto materials = FurnitureUpgrade::Materials(Housing().GetHousingObjectSetList());
  // B before S; the locked 44 and the A piece 45 are not offered.
  EXPECT_EQ(FirstIds(materials), (std::vector<int32_t>{41, 43}));
  ASSERT_EQ(materials[0].GetCount(), 2);
  EXPECT_EQ(FurnitureUpgradePopup::WorthOf(materials[0]), 2);
  EXPECT_EQ(FurnitureUpgradePopup::WorthOf(materials[1]), 5);
  struct Case {
    int32_t exp;
    std::map<int32_t, int32_t> chosen;
    int32_t level;
  };
  // From 6 the two B pieces reach 10 and stop; from 0 everything is taken and no level comes.
  for (const Case& c :
       {Case{6, {{41, 2}}, 1}, Case{4, {{41, 2}, {43, 1}}, 1}, Case{0, {{41, 2}, {43, 1}}, 0}}) {
    FurnitureUpgrade::Choice choice({10, 20}, 0, c.exp);
    EXPECT_EQ(choice.FastSelect(materials, FurnitureUpgradePopup::WorthOf), c.level == 1);
    EXPECT_EQ(choice.Chosen(), c.chosen) << c.exp;
    EXPECT_EQ(choice.Level(), c.level) << c.exp;
  }
  // The feed: one unplaced, unlocked piece per chosen piece; a piece is never fed twice.
  const auto& own = Housing().GetOwnHousingObjectList();
  EXPECT_EQ(FurnitureUpgrade::FeedPieces(materials, {{41, 2}, {43, 1}}, own),
            (std::vector<int32_t>{41, 42, 43}));
  EXPECT_EQ(FurnitureUpgrade::FeedPieces(materials, {{41, 3}}, own),
            (std::vector<int32_t>{41, 42}));
  // A stored piece being upgraded is no material of its own: it leaves its group (a group of it
  // alone goes) and is never fed.
  const struct {
    int32_t upgraded;
    std::vector<int32_t> firstIds;
    std::vector<int32_t> fed;
  } upgrades[] = {{41, {42, 43}, {42}}, {42, {41, 43}, {41}}, {43, {41}, {41, 42}}};
  for (const auto& u : upgrades) {
    SCOPED_TRACE(u.upgraded);
    const auto others =
        FurnitureUpgrade::Materials(Housing().GetHousingObjectSetList(), u.upgraded);
    EXPECT_EQ(FirstIds(others), u.firstIds);
    EXPECT_EQ(FurnitureUpgrade::FeedPieces(others, {{u.firstIds.front(), 2}}, own, u.upgraded),
              u.fed);
  }
}

TEST_F(FurnitureUpgradeTest, ThePopupFeedsTwoPiecesByPostAndARefusalKeepsThemInStorage) {
  FurnitureUpgradePopup* popup = OpenUpgrade();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_ExperienceText->GetText(), "6<color=white>/10</color>");
  EXPECT_FALSE(popup->m_emptyText->object().active_self());
  popup->OnFastSelect();
  EXPECT_EQ(popup->m_choice.Level(), 1);
  EXPECT_TRUE(popup->m_nextLv[0]->active_self());
  EXPECT_FALSE(popup->m_prevLv[0]->active_self());
  // A refused upgrade: both pieces stay stored and the popup stays open.
  game_.answer_result(Area::HousingObj, Action::Upgrade, 5);
  popup->OnUpgrade();
  Done();
  const auto sent = game_.requests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().path, "/HousingObj/Upgrade");
  EXPECT_EQ(sent.back().method, "POST");
  EXPECT_EQ(SentValues("/HousingObj/Upgrade", "feedobjids"),
            std::vector<std::string>{"KQAAACoAAAA="});
  EXPECT_EQ(SentValues("/HousingObj/Upgrade", "housingobjid"), std::vector<std::string>{"31"});
  EXPECT_NE(Housing().FindHousingObj(41), nullptr);
  EXPECT_NE(Housing().FindHousingObj(42), nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<FurnitureUpgradePopup>());
  // Accepted with the level-up started: the fed pieces leave and the popup closes.
  Answer(Area::HousingObj, Action::Upgrade,
         R"("housingobj":{"housingobjid":31,"tableid":703,"lv":0,"exp":0,)"
         R"("loc":{"floor":1,"layer":1,"x":4,"y":10},)"
         R"("state":{"state":1,"arg":"1;","time":"2024-03-01T12:00:00"}})");
  popup->OnUpgrade();
  Done();
  EXPECT_EQ(Housing().FindHousingObj(41), nullptr);
  EXPECT_EQ(Housing().FindHousingObj(42), nullptr);
  EXPECT_NE(Housing().FindHousingObj(43), nullptr);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<FurnitureUpgradePopup>());
}

TEST_F(FurnitureUpgradeTest, AFeedBelowTheNextLevelReopensWithoutTheFedPiecesAndEffectPiecesAsk) {
  FurnitureUpgradePopup* popup = OpenUpgrade();
  ASSERT_NE(popup, nullptr);
  // One B piece through its slot's selection event: 8 of 10.
  UpgradeEquipSlot::OnSelectItemEvent.raise(0, 2, 0);
  EXPECT_EQ(popup->m_choice.Exp(), 8);
  Answer(Area::HousingObj, Action::Upgrade,
         R"("housingobj":{"housingobjid":31,"tableid":703,"lv":0,"exp":8,)"
         R"("loc":{"floor":1,"layer":1,"x":4,"y":10}})");
  popup->OnUpgrade();
  Done();
  EXPECT_EQ(SentValues("/HousingObj/Upgrade", "feedobjids"), std::vector<std::string>{"KQAAAA=="});
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<FurnitureUpgradePopup>());
  EXPECT_TRUE(popup->m_choice.Chosen().empty());
  EXPECT_EQ(popup->m_choice.Exp(), 8);
  EXPECT_EQ(FirstIds(popup->m_liScrolFurniture), (std::vector<int32_t>{42, 43}));
  // The effect piece 43 among the materials asks first; no keeps the choice and sends nothing.
  UpgradeEquipSlot::OnSelectItemEvent.raise(1, 5, 0);
  const size_t before = SentValues("/HousingObj/Upgrade", "feedobjids").size();
  popup->OnUpgrade();
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  box->OnCancel();
  Done();
  EXPECT_EQ(SentValues("/HousingObj/Upgrade", "feedobjids").size(), before);
  EXPECT_EQ(popup->m_choice.ChosenOf(43), 1);
  // At the highest level an add is refused.
  FurnitureUpgrade::Choice top({10}, 1, 0);
  popup->m_choice = top;
  UpgradeEquipSlot::OnSelectItemEvent.raise(0, 2, 0);
  EXPECT_EQ(popup->m_choice.Exp(), 0);
}

// The level-up table with a row naming level 5 first: the row is skipped rather than written
// past R's end.
class FurnitureUpgradeFaultyTableTest : public FurnitureUpgradeTest {
 protected:
  void AddRows(TableData::TableGroup& g) const override {
    AddUpgradeRows(g);
    g.FurnitureLevelupTable->List.clear();
    for (auto [level, exp] : {std::pair{5, 99}, std::pair{1, 10}, std::pair{2, 20}}) {
      auto row = registrytest::AddRow(g.FurnitureLevelupTable);
      row->index = level;
      row->FurnitrueLevel = level;
      row->GradeS = exp;
    }
  }
};

TEST_F(FurnitureUpgradeFaultyTableTest, ARowOutsideTheTableIsSkipped) {
  EXPECT_EQ(Table(703), (std::vector<int32_t>{10, 0}));
}

}  // namespace furniture_upgrade_popup_test
