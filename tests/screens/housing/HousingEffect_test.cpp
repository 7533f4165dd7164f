// The house's effect popups in a logged-in house against the loopback game server: the summary
// opened from the drop-down menu lists the contents' bonuses before the placed furniture's
// hero-stat bonuses, each at most its cap and hero stats in their display unit, with the cap mark
// read from the stored value; the cap list shows every effect type; the piece list sorts the
// placed effect furniture and filters it by floor, opens a piece's information popup and starts
// over when asked by name.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/housing/HousingFixture.h"
#include "content/housing/HousingManager.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driver.h"
#include "net/protocol/HousingRecords.h"
#include "screens/ShownRows.h"
#include "screens/housing/HousingEditWindow.h"
#include "screens/housing/HousingEffectEntity.h"
#include "screens/housing/HousingEffectPopup.h"
#include "screens/housing/HousingFloorButton.h"
#include "screens/housing/HousingInfoPopup.h"
#include "screens/housing/HousingShopScreens.h"
#include "screens/housing/HousingViewTest.h"
#include "support/TableGroups.h"
#include "tables/registry/Housing.h"
#include "ui/windows/GuiManager.h"

namespace housing_effect_test {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using Detail = HousingEffectDetailPopup;

// Placed: 31 (110 at level 0: attack for hero 7) and 32 (100 at level 2: attack for all) on floor
// 1, 33 (110 at level 1: attack for all) on floor 2 and the stool 35 on floor 1; stored: 34.
constexpr const char* kEffectPieces =
    R"("housingobjs":[)"
    R"({"housingobjid":31,"tableid":110,"lv":0,"loc":{"floor":1,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":32,"tableid":100,"lv":2,"loc":{"floor":1,"layer":1,"x":2,"y":10,"rot":0}},)"
    R"({"housingobjid":33,"tableid":110,"lv":1,"loc":{"floor":2,"layer":1,"x":4,"y":10,"rot":0}},)"
    R"({"housingobjid":34,"tableid":100,"lv":0},)"
    R"({"housingobjid":35,"tableid":1002,"loc":{"floor":1,"layer":1,"x":0,"y":10,"rot":0}}],)"
    R"("housingwastes":[])";

Shared<D::SHousingEffect> Bonus(D::ContentEffectType type, float value) {
  auto effect = std::make_shared<D::SHousingEffect>();
  effect->type = static_cast<int32_t>(type);
  effect->value = value;
  return effect;
}

class HousingEffectTest : public housingview::HousingViewTest {
 protected:
  std::string Pieces() const override { return kEffectPieces; }
  void AddRows(TableData::TableGroup& g) const override {
    // The effect furniture stands on one tile; the attack cap is 0.5 (50 shown).
    for (auto& row : g.FurnitureTable->List) {
      if (!row || (row->FurnitureID != 100 && row->FurnitureID != 110)) continue;
      auto placed = std::make_shared<TableData::TableData_Furniture>(*row);
      placed->FurniturePrefab = "Base1x1";
      placed->FurnitureLayerType = "FURNITURE";
      row = placed;
    }
    for (auto& row : g.FurnitureEffectTypeTable->List) {
      if (!row || row->Type != "HeroAtk") continue;
      auto capped = std::make_shared<TableData::TableData_Furnitureeffecttype>(*row);
      capped->FurnitureEffectMax = 0.5f;
      capped->AtlasType = "uihousing";
      capped->TypeIcon = "Icon_Atk";
      row = capped;
    }
    // 120 another S effect furniture; hero effect 13 of a stat shown as it is stored; the
    // defence type's first level row names hero 7.
    auto other = registrytest::AddRow(g.FurnitureTable);
    other->FurnitureID = 120;
    other->Furniture_Grade = "S";
    other->Furniture_EffectLevelType = "GOLDLV";
    other->FurnitureType = "Furniture";
    auto plain = registrytest::AddRow(g.FurnitureHeroEffectTable);
    plain->HeroEffectID = 13;
    plain->ParamTypeN = {"speed_plain"};
    plain->ParamQtyN = {0.25f};
    auto defence = registrytest::AddRow(g.FurnitureLevelTypeListTable);
    defence->Furniture_LevelUpType = "DEFLV";
    defence->Furniture_EffectType = "HeroDef";
    defence->FurnitureEffect_Level = 1;
    defence->HeroEffectID = 11;
    defence->HeroID = 7;
    auto defenceCap = registrytest::AddRow(g.FurnitureEffectTypeTable);
    defenceCap->Type = "HeroDef";
    defenceCap->FurnitureEffectMax = 0.5f;
    defenceCap->FurnitureEffectLocalize = "effect_HeroDef";
  }
  void SetUp() override {
    HousingViewTest::SetUp();
    HousingShopScreens::Register();
    auto bonuses = MakeSharedList<Shared<D::SHousingEffect>>();
    // Gold over its cap, waste speed under it, and a jewel bonus without effect-type row.
    bonuses->push_back(Bonus(D::ContentEffectType::Gold, 80));
    bonuses->push_back(Bonus(D::ContentEffectType::WasteSpeed, 10));
    bonuses->push_back(Bonus(D::ContentEffectType::Jewel, 3));
    Housing().SetHousingEffect(bonuses);
    ASSERT_NE(Open(), nullptr);
  }
  bool Tap(engine::SceneObject* obj) {
    const bool ok = drv::click(obj);
    RunSeconds(0.05);
    return ok;
  }
  template <class T>
  static T* ShownPopup() {
    GuiManager& gui = *GuiManager::Instance();
    return gui.IsShowExistGUI<T>() ? gui.Find<T>() : nullptr;
  }
  // The summary, opened through the drop-down menu's effect button.
  HousingEffectPopup* OpenSummary() {
    if (!Tap(drv::find("Front/HousingPopup/EditWindow/Main/SubMenu")) ||
        !Tap(drv::find("Front/HousingPopup/EditWindow/HousingSubMenu/Effect")))
      return nullptr;
    return ShownPopup<HousingEffectPopup>();
  }
  // A button of a popup's frame.
  static engine::SceneObject* Button(GuiBase& window, const char* name) {
    return drv::find("Front/" + window.object().name() + "/Frame/" + name);
  }
  struct Line {
    std::string text;
    bool capMark;
    bool operator==(const Line&) const = default;
  };
  friend std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << l.text << (l.capMark ? " MAX" : "");
  }
  // The row's text key with its parameters, "key[a,b]".
  static Line LineOf(const HousingEffectEntity& row) {
    std::string text = row.m_info->Key();
    if (const auto& params = row.m_info->paramList) {
      std::string joined;
      for (const std::string& p : *params) joined += (joined.empty() ? "" : ",") + p;
      text += "[" + joined + "]";
    }
    return {text, row.m_maxBadge->active_self()};
  }
  static std::vector<Line> Lines(const ScrollContent_HousingEffectEntity& list) {
    std::vector<Line> out;
    for (HousingEffectEntity* row : screenstest::ShownRows(list)) out.push_back(LineOf(*row));
    return out;
  }
  static std::vector<int32_t> Ids(const Detail::PieceList& pieces) {
    std::vector<int32_t> ids;
    for (const auto& piece : pieces) ids.push_back(piece->housingobjid);
    return ids;
  }
  static std::vector<int32_t> ShownPieces(const Detail& detail) {
    std::vector<int32_t> ids;
    for (HousingEffectDetailEntity* row : screenstest::ShownRows(*detail.m_scrollContent))
      ids.push_back(row->m_data ? row->m_data->housingobjid : 0);
    return ids;
  }
  static HousingFloorButton* FloorButton(const Detail& detail, int32_t floor) {
    for (const auto& button : detail.m_floorButtonScrollContent->GetInstnaceList()) {
      if (button && button->object().active_self() && button->m_floor == floor) return button.get();
    }
    return nullptr;
  }
};

TEST_F(HousingEffectTest, TheSummaryListsContentBonusesThenHeroStatsCappedWithTheStoredValuesMark) {
  HousingEffectPopup* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  EXPECT_FALSE(popup->m_editWindow->m_subMenu->object().active_in_hierarchy());
  // The placed pieces give hero 7 0.25 (25 shown, under the cap of 0.5 although 25 is not) and
  // all heroes 0.25 + 0.5 (shown at the cap, 50); the jewel row has no effect-type row and is
  // blank.
  EXPECT_EQ(summary->m_scrollContent->itemCount(), 5);
  const std::vector<Line> lines = Lines(*summary->m_scrollContent);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], (Line{"effect_Gold[50]", true}));
  EXPECT_EQ(lines[1], (Line{"effect_WasteSpeed[10]", false}));
  EXPECT_EQ(lines[2], (Line{"", false}));
  EXPECT_EQ(lines[3], (Line{"effect_HeroAtk[hero_seven,25]", false}));
  EXPECT_EQ(lines[4], (Line{"effect_HeroAtk[50]", true}));
  const auto rows = screenstest::ShownRows(*summary->m_scrollContent);
  EXPECT_EQ(rows[3]->m_icon->m_image->GetImageName(), "Icon_Atk");
  ASSERT_TRUE(Tap(Button(*summary, "Exit")));
  EXPECT_EQ(ShownPopup<HousingEffectPopup>(), nullptr);
}

TEST_F(HousingEffectTest, ABonusRowShowsAtMostItsCapInItsDisplayUnitAndNothingWithoutARow) {
  engine::SceneObject* obj =
      engine::instantiate(HousingEffectEntity::kTemplate, world().create_object("Rows"));
  ASSERT_NE(obj, nullptr);
  auto* row = obj->get_component<HousingEffectEntity>();
  using T = D::ContentEffectType;
  struct Content {
    T type;
    float value;
    Line line;
  };
  // Gold's cap is 50.
  for (const Content& c :
       {Content{T::Gold, 12.5f, {"effect_Gold[12.5]", false}},
        Content{T::Gold, 50, {"effect_Gold[50]", true}},
        Content{T::Gold, 80, {"effect_Gold[50]", true}},
        Content{T::Gold, -5, {"effect_Gold[-5]", false}}, Content{T::Jewel, 3, {"", false}}}) {
    row->InitEntity(*Bonus(c.type, c.value));
    EXPECT_EQ(LineOf(*row), c.line) << c.value;
  }
  struct Stat {
    HousingEffectIngame bonus;
    Line line;
  };
  // The attack cap is 0.5; hero effects 11 and 12 are attack percentages (shown x 100), 13 a stat
  // shown as stored.
  for (const Stat& c : {Stat{{"HeroAtk", 0.25f, 11, 0}, {"effect_HeroAtk[25]", false}},
                        Stat{{"HeroAtk", 0.5f, 12, 0}, {"effect_HeroAtk[50]", true}},
                        Stat{{"HeroAtk", 0.75f, 11, 0}, {"effect_HeroAtk[50]", true}},
                        Stat{{"HeroAtk", 0.25f, 11, 7}, {"effect_HeroAtk[hero_seven,25]", false}},
                        Stat{{"HeroAtk", 0.25f, 13, 0}, {"effect_HeroAtk[0.25]", false}},
                        Stat{{"HeroAtk", 0.25f, 99, 0}, {"effect_HeroAtk[0.25]", false}},
                        Stat{{"NoSuchType", 1, 11, 0}, {"", false}}}) {
    row->InitEntity(c.bonus);
    EXPECT_EQ(LineOf(*row), c.line) << c.bonus.effectType << " " << c.bonus.value;
  }
  // A cap row: the cap, in the display unit of its type's hero stat, for the hero the type's
  // first level row names; always marked.
  struct Cap {
    const char* type;
    Line line;
  };
  for (const Cap& c :
       {Cap{"Gold", {"effect_Gold[50]", true}}, Cap{"WasteSpeed", {"effect_WasteSpeed[15]", true}},
        Cap{"HeroAtk", {"effect_HeroAtk[50]", true}},
        Cap{"HeroDef", {"effect_HeroDef[hero_seven,50]", true}}}) {
    const auto* type = TableManager::Housing::Effect::FindEffectType(c.type);
    ASSERT_NE(type, nullptr);
    row->InitEntity(*type);
    EXPECT_EQ(LineOf(*row), c.line) << c.type;
  }
}

TEST_F(HousingEffectTest, TheCapListShowsEveryEffectTypeInTableOrderAllMarked) {
  HousingEffectPopup* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  ASSERT_TRUE(Tap(Button(*summary, "Limit")));
  auto* limit = ShownPopup<HousingLimitEffectPopup>();
  ASSERT_NE(limit, nullptr);
  const auto& types = TableManager::Housing::Effect::FindEffectTypeAll();
  EXPECT_EQ(limit->m_scrollContent->itemCount(), static_cast<int32_t>(types.size()));
  const std::vector<Line> lines = Lines(*limit->m_scrollContent);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], (Line{"effect_Gold[50]", true}));
  EXPECT_EQ(lines[1], (Line{"effect_WasteSpeed[15]", true}));
  EXPECT_EQ(lines[2], (Line{"effect_FurnitureLevelUpSpeed[50]", true}));
  ASSERT_TRUE(Tap(Button(*limit, "Exit")));
  EXPECT_EQ(ShownPopup<HousingLimitEffectPopup>(), nullptr);
  EXPECT_NE(ShownPopup<HousingEffectPopup>(), nullptr);
}

TEST_F(HousingEffectTest, PlacedEffectPiecesSortByFloorGradeLevelTableIdAndIdAndFilterByFloor) {
  using housingtest::MakePiece;
  // 110 is SS, 100 and 120 are S; 200 has no effect and 999 no row.
  const Detail::PieceList pieces = {MakePiece(5, 100, 1, 2),  MakePiece(4, 100, 1, 1),
                                    MakePiece(3, 120, 1, 1),  MakePiece(2, 100, 1, 1),
                                    MakePiece(9, 100, 2, 1),  MakePiece(8, 110, 0, 1),
                                    MakePiece(7, 100, 1),     MakePiece(6, 200, 0, 1),
                                    MakePiece(10, 999, 0, 1), nullptr};
  const Detail::PieceList sorted = Detail::PlacedEffectPieces(pieces);
  EXPECT_EQ(Ids(sorted), (std::vector<int32_t>{8, 9, 2, 4, 3, 5}));
  EXPECT_TRUE(Detail::PlacedEffectPieces({MakePiece(7, 100, 1)}).empty());
  struct Case {
    int32_t floor;
    std::vector<int32_t> ids;
  };
  for (const Case& c :
       {Case{0, {8, 9, 2, 4, 3, 5}}, Case{1, {8, 9, 2, 4, 3}}, Case{2, {5}}, Case{3, {}}}) {
    EXPECT_EQ(Ids(Detail::OnFloor(sorted, c.floor)), c.ids) << c.floor;
  }
}

TEST_F(HousingEffectTest, ThePieceListFiltersByFloorOpensAPieceAndStartsOverWhenAskedByName) {
  HousingEffectPopup* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  ASSERT_TRUE(Tap(Button(*summary, "Detail")));
  auto* detail = ShownPopup<Detail>();
  ASSERT_NE(detail, nullptr);
  // All floors: floor 1's SS piece, then its S piece, then floor 2's.
  EXPECT_EQ(detail->m_checkFloor, 0);
  EXPECT_EQ(ShownPieces(*detail), (std::vector<int32_t>{31, 32, 33}));
  const auto rows = screenstest::ShownRows(*detail->m_scrollContent);
  ASSERT_EQ(rows.size(), 3u);
  using Params = std::optional<std::vector<std::string>>;
  EXPECT_EQ(rows[0]->m_floor->Key(), "ui_housing_floor");
  EXPECT_EQ(rows[0]->m_floor->paramList, Params({"1"}));
  EXPECT_EQ(rows[2]->m_floor->paramList, Params({"2"}));
  // 100 at level 2 shows its third level row's effect, attack rather than gold.
  EXPECT_EQ(rows[1]->m_effect->GetText(), "effect_HeroAtk");
  // 100 has three levels (two marks), lit to its level 2; 110 two levels.
  const auto marks = [](const HousingEffectDetailEntity& row) {
    std::vector<std::string> shown;
    for (const auto& mark : row.m_levels) {
      if (mark->object().active_self()) shown.push_back(mark->GetImageName());
    }
    return shown;
  };
  EXPECT_EQ(marks(*rows[1]), (std::vector<std::string>{"Star1", "Star1"}));
  EXPECT_EQ(marks(*rows[0]), (std::vector<std::string>{"Star_Slot1", "Star_Slot1"}));
  // Row 0 of the floor list is all floors, checked; then floors 1 to 3.
  EXPECT_EQ(detail->m_floorButtonScrollContent->itemCount(),
            TableManager::Housing::Floor::MaxFloor() + 1);
  HousingFloorButton* all = FloorButton(*detail, 0);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->m_floorTexts[0]->GetText(), HousingFloorButton::kAllFloors);
  EXPECT_TRUE(all->m_effect->active_self());
  HousingFloorButton* second = FloorButton(*detail, 2);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->m_effect->active_self());
  ASSERT_TRUE(Tap(&second->object()));
  EXPECT_EQ(detail->m_checkFloor, 2);
  EXPECT_EQ(ShownPieces(*detail), std::vector<int32_t>{33});
  // The highlight moved; the house's own floor did not change.
  EXPECT_TRUE(FloorButton(*detail, 2)->m_effect->active_self());
  EXPECT_FALSE(FloorButton(*detail, 0)->m_effect->active_self());
  EXPECT_EQ(Housing().GetFloor(), 1);
  // Asked by name, as a finished upgrade does, it starts over on all floors.
  ASSERT_TRUE(engine::TypeRegistry::invoke(*detail, "InitPopup", {}));
  RunSeconds(0.05);
  EXPECT_EQ(detail->m_checkFloor, 0);
  EXPECT_EQ(ShownPieces(*detail), (std::vector<int32_t>{31, 32, 33}));
  // In a visited house it still lists the player's own pieces, whose effects it shows.
  auto visit = std::make_shared<ServerProtocol::ResHousingVisit>();
  auto theirs = std::make_shared<ZKShare::Define::SHousingObj>();
  theirs->housingobjid = 70, theirs->tableid = 100, theirs->lv = 1;
  theirs->loc = std::make_shared<ZKShare::Define::SHousingObjLocation>();
  theirs->loc->floor = 1;
  visit->housingobjs = MakeSharedList<Shared<ZKShare::Define::SHousingObj>>({theirs});
  Housing().m_visitData = visit;
  Housing().m_housingType = DefineHousing::HOUSING_TYPE::VISIT;
  ASSERT_EQ(Housing().GetHousingObjectList().size(), 1u);
  detail->InitPopup();
  EXPECT_EQ(ShownPieces(*detail), (std::vector<int32_t>{31, 32, 33}));
  Housing().m_housingType = DefineHousing::HOUSING_TYPE::NORMAL;
  Housing().m_visitData = nullptr;
  // A piece opens its information popup with its upgrade.
  ASSERT_TRUE(Tap(&screenstest::ShownRows(*detail->m_scrollContent)[0]->object()));
  auto* info = ShownPopup<HousingInfoPopup>();
  ASSERT_NE(info, nullptr);
  ASSERT_NE(info->m_obj, nullptr);
  EXPECT_EQ(info->m_obj->housingobjid, 31);
  EXPECT_EQ(info->m_popupType, HousingInfoPopup::POPUP_TYPE::UPGRADE);
  EXPECT_TRUE(info->m_upgradeButton->active_self());
}

// Only the stool is placed; the effect furniture is stored.
class HousingEffectStoredTest : public HousingEffectTest {
 protected:
  std::string Pieces() const override {
    return R"("housingobjs":[{"housingobjid":34,"tableid":100,"lv":2},)"
           R"({"housingobjid":35,"tableid":1002,)"
           R"("loc":{"floor":1,"layer":1,"x":0,"y":10,"rot":0}}],"housingwastes":[])";
  }
};

TEST_F(HousingEffectStoredTest, AHouseWithoutPlacedEffectFurnitureShowsTheServersBonusesOnly) {
  HousingEffectPopup* summary = OpenSummary();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->m_scrollContent->itemCount(), 3);
  ASSERT_TRUE(Tap(Button(*summary, "Detail")));
  auto* detail = ShownPopup<Detail>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->m_scrollContent->itemCount(), 0);
  EXPECT_TRUE(ShownPieces(*detail).empty());
}

}  // namespace housing_effect_test
