// The stat lines of the equipment screens: the number forms of each kind, the long-name order of
// a sorting stat list, the before-and-after lines of a promotion (which kinds, their order, arrow
// and colour), and the flat amount a worn percent bonus gives its hero.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Utils_Text.h"
#include "engine/assets/templates.h"
#include "localization/LocalizeManager.h"
#include "screens/equipment/EquipmentStatusEntity.h"
#include "screens/heroes/ui/HeroRecordFixtures.h"
#include "screens/heroes/ui/StatusInfomationSubWindow.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Equip.h"
#include "tables/rows/UnitTables.h"
#include "ui/UiWorld.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

namespace uitest {
namespace {

using Battle::CharacterStat;
using StatType = EquipmentStatusEntity::StatType;

std::string Unit(StatType type) { return LocalizeManager::GetMeasureString(type); }

TEST(EquipmentStatForms, EachKindIsWrittenInTheEquipmentAndThePrefixedForm) {
  struct Case {
    StatType type;
    float value;
    const char* formA;  // nullptr: left as it was
    const char* formB;  // after the prefix "+"
  } cases[] = {
      {StatType::HP, 1234.5f, "1234", "1234"},  // halves to the even neighbour
      {StatType::ATK, 1235.5f, "1236", "1236"}, {StatType::MR, 7.4f, "7", "7"},
      {StatType::ACC, 12.5f, "12", "12"},        // rounded in both forms
      {StatType::RGHP, 3.6f, "4", "4"},          //
      {StatType::PCRI, 12.34f, "12.3", "12"},    // one decimal, the prefixed form rounds
      {StatType::HAST, 2.5f, "2.5", "2"},        //
      {StatType::ATK_P, 0.1f, "10.0", "10.0"},   // percent bonuses x 100 in both
      {StatType::MR_P, 0.125f, "12.5", "12.5"},  //
      {StatType::CCR, 3.0f, nullptr, "3"},       // above MR_P: only the prefixed form writes
      {StatType::NONE, 0.0f, nullptr, "0"},      // a vector holds nothing for NONE
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    bool written = false;
    const std::string a = EquipmentStatusEntity::FormatEquipValue(c.type, c.value, &written);
    EXPECT_EQ(written, c.formA != nullptr);
    if (c.formA) {
      EXPECT_EQ(a, c.formA + Unit(c.type));
    }
    EXPECT_EQ(EquipmentStatusEntity::FormatPrefixedValue(c.type, c.value, "+"),
              "+" + std::string(c.formB) + Unit(c.type));
  }
  // Large flat values are shortened like every count of the game.
  EXPECT_NE(EquipmentStatusEntity::FormatEquipValue(StatType::HP, 12345678.0f), "12345678");
}

TEST(EquipmentStatForms, APercentBonusConvertsToTheFlatKindItAddsTo) {
  const std::pair<StatType, StatType> cases[] = {
      {StatType::HP_P, StatType::HP},   {StatType::ATK_P, StatType::ATK},
      {StatType::DEF_P, StatType::DEF}, {StatType::MR_P, StatType::MR},
      {StatType::PCRI, StatType::PCRI}, {StatType::ATK, StatType::ATK},
  };
  for (auto [from, to] : cases) EXPECT_EQ(EquipmentStatusEntity::ConvertFullStatType(from), to);
}

TEST(StatListOrder, LongNamesMoveToTheOddPositions) {
  // Names by kind: "L" ones have more than 10 characters, "S" ones at most 10.
  const std::map<StatType, std::string> names = {
      {StatType::HP, "Long name one"},     {StatType::MP, "Short"},
      {StatType::ATK, "Long name two"},    {StatType::DEF, "Tenletters"},  // exactly 10
      {StatType::MR, "Résistance"},                                        // 10 characters
      {StatType::PCRI, "Critical chance"},
  };
  const auto name = [&](StatType t) { return names.at(t); };
  struct Case {
    const char* what;
    std::vector<StatType> kinds, sorted;
  } cases[] = {
      // Position 0 takes the last short name it reaches; no stop after the first swap.
      {"two long, two short",
       {StatType::HP, StatType::MP, StatType::ATK, StatType::DEF},
       {StatType::DEF, StatType::HP, StatType::MP, StatType::ATK}},
      {"short names stay",
       {StatType::MP, StatType::DEF, StatType::MR},
       {StatType::MP, StatType::DEF, StatType::MR}},
      {"no short odd name: nothing to swap with",
       {StatType::HP, StatType::ATK, StatType::PCRI},
       {StatType::HP, StatType::ATK, StatType::PCRI}},
      {"characters, not bytes", {StatType::HP, StatType::MR}, {StatType::MR, StatType::HP}},
      {"a single row", {StatType::HP}, {StatType::HP}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    StatusInfomationSubWindow::SortLongNames(c.kinds, name);
    EXPECT_EQ(c.kinds, c.sorted);
  }
}

TEST(PromotionLines, ListKindsOneToTwentyFiveButTheMagicResistancesAndMagicCritical) {
  CharacterStat before, after;
  before.HP = 100;
  after.ATK = 5;  // the next grade adds it
  before.MR = after.MR = 3;
  after.MCRI = 1;
  before.MR_P = 0.1f;
  after.CCR = 2;
  before.DEF = -1;  // not above 0 on either side
  EXPECT_EQ(EquipPromoteStatusEntity::ListedKinds(before, after),
            (std::vector<StatType>{StatType::HP, StatType::ATK, StatType::CCR}));
}

class EquipmentStatLineTest : public UiWorld {
 protected:
  EquipPromoteStatusEntity* MakeLine(engine::SceneObject& parent, const char* name) {
    engine::SceneObject* o = PopupTemplates::Child(parent, name, {0, 0}, {600, 50});
    auto* line = o->add_component<EquipPromoteStatusEntity>();
    line->m_StatName = PopupTemplates::Label(*o, "Name", {-200, 0}, {200, 50});
    line->m_BeforeValue = PopupTemplates::Label(*o, "Before", {0, 0}, {150, 50});
    line->m_AfterValue = PopupTemplates::Label(*o, "After", {200, 0}, {150, 50});
    engine::SceneObject* arrow = PopupTemplates::Child(*o, "Arrow", {100, 0}, {40, 40});
    arrow->add_component<engine::ui::Image>();
    line->m_Arrow = arrow->add_component<AtlasImage>();
    return line;
  }
  engine::SceneObject& Canvas() { return GuiManager::Instance()->FrontCanvas()->object(); }
  // A piece's stat line with its name, value and added texts.
  EquipmentStatusEntity* MakeStatLine() {
    engine::SceneObject* o = PopupTemplates::Child(Canvas(), "Line", {0, 0}, {600, 50});
    auto* line = o->add_component<EquipmentStatusEntity>();
    line->m_StatName = PopupTemplates::Label(*o, "Name", {-200, 0}, {200, 50});
    line->m_StatValue = PopupTemplates::Label(*o, "Value", {0, 0}, {150, 50});
    line->m_AddStat = PopupTemplates::Label(*o, "Add", {200, 0}, {150, 50});
    return line;
  }
};

TEST_F(EquipmentStatLineTest, PromotionLinesRiseFirstThenStayThenFallWithArrowAndColour) {
  engine::SceneObject* list = PopupTemplates::Child(Canvas(), "Lines", {0, 0}, {600, 400});
  PopupTemplates::Child(*list, "Header", {0, 0}, {600, 50});  // sibling 0 is not a line
  std::vector<engine::Ref<EquipPromoteStatusEntity>> lines;
  for (const char* n : {"L0", "L1", "L2", "L3", "L4"}) lines.push_back(MakeLine(*list, n));
  CharacterStat before, after;
  before.HP = 200;  // falls
  after.HP = 150;
  before.ATK = after.ATK = 40;  // unchanged
  after.DEF = 30;               // rises from 0
  before.PCRI = 1.0f;           // rises
  after.PCRI = 2.5f;
  EquipPromoteStatusEntity::InitializeStatusList(lines, before, after);

  struct Row {
    StatType type;
    bool arrow;
    const char* sprite;
    const char* color;
  };
  const Row expected[] = {
      {StatType::DEF, true, "Common_Arrow_Green1", "#75A608"},
      {StatType::PCRI, true, "Common_Arrow_Green1", "#75A608"},
      {StatType::ATK, false, nullptr, nullptr},
      {StatType::HP, true, "Common_Arrow_Red1", "#E44414"},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    const Row& r = expected[i];
    SCOPED_TRACE(engine::enum_name(r.type));
    auto* line = list->child(static_cast<int>(i + 1))->get_component<EquipPromoteStatusEntity>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->object().active_self());
    EXPECT_EQ(line->m_eStatType, r.type);
    EXPECT_EQ(line->m_Arrow->object().active_self(), r.arrow);
    EXPECT_EQ(line->m_AfterValue->object().active_self(), r.arrow);
    if (r.sprite) {
      EXPECT_EQ(line->m_Arrow->GetImageName(), r.sprite);
      EXPECT_EQ(line->m_AfterValue->localizeTarget->color(), Utils::GetHtmlColor(r.color));
    }
  }
  EXPECT_EQ(lines[0]->m_BeforeValue->GetText(), "200");  // form A
  EXPECT_EQ(lines[3]->m_AfterValue->GetText(), "2.5" + Unit(StatType::PCRI));
  EXPECT_FALSE(lines[4]->object().active_self());  // a spare line stays hidden

  // Fewer lines than kinds: the first kinds fill them, unchanged ATK before falling HP.
  std::vector<engine::Ref<EquipPromoteStatusEntity>> two(lines.begin(), lines.begin() + 2);
  EquipPromoteStatusEntity::InitializeStatusList(two, before, after);
  EXPECT_EQ(lines[0]->m_eStatType, StatType::HP);
  EXPECT_EQ(lines[1]->m_eStatType, StatType::ATK);
  EXPECT_LT(lines[1]->object().sibling_index(), lines[0]->object().sibling_index());
}

TEST_F(EquipmentStatLineTest, APercentBonusShowsItsFlatAmountOnTheHeroDefaultStats) {
  auto group = registrytest::MakeMinimalGroup();
  auto unit = registrytest::AddRow(group->UnitBaseTable);
  unit->ID = 100;
  unit->Enable = true;
  unit->UnitType = "HERO";
  unit->INITGrade = 2;
  unit->ATK = 500;
  auto grade = registrytest::AddRow(group->UnitGradeTable);
  grade->ID = 100;
  grade->Grade = 2;
  grade->HP = grade->ATK = grade->DEF = 1.0f;
  auto equip = registrytest::AddRow(group->EquipmentTable);
  equip->Index = 7001;
  equip->ATK_Per = 0.1f;
  equip->ATK = 12.5f;
  ASSERT_TRUE(TableManager::Init(group).ok());

  EquipmentStatusEntity* line = MakeStatLine();
  ZKShare::Define::SEquip piece(7001);
  const auto hero = herotest::MakeHero(1, 100, 2);
  line->InitializeStatus(StatType::ATK_P, *hero, piece, "", false);
  EXPECT_EQ(line->m_StatValue->GetText(), "10.0%");
  EXPECT_TRUE(line->m_AddStat->object().active_self());
  EXPECT_EQ(line->m_AddStat->GetText(), "(+50)");
  // A flat kind has no added text.
  line->InitializeStatus(StatType::ATK, *hero, piece, "", false);
  EXPECT_EQ(line->m_StatValue->GetText(), "12");
  EXPECT_FALSE(line->m_AddStat->object().active_self());
}

TEST_F(EquipmentStatLineTest, ThePreviewAndLevelTableFormsWriteThePrefixedValues) {
  auto group = registrytest::MakeMinimalGroup();
  auto equip = registrytest::AddRow(group->EquipmentTable);
  equip->Index = 7002;
  equip->PCRI = 2.5f;
  equip->AddPCRI = 1.0f;
  equip->HP_Per = 0.05f;
  equip->AddHP_Per = 0.01f;
  ASSERT_TRUE(TableManager::Init(group).ok());
  EquipmentStatusEntity* line = MakeStatLine();
  ZKShare::Define::SEquip piece(7002);
  piece.lv = 1;
  struct Case {
    StatType type;
    const char* value;
    const char* add;
  } cases[] = {
      // At level 1 and, prefixed, at level 3: a rate in form A, then rounded in form B.
      {StatType::PCRI, "3.5", "+6"},
      {StatType::HP_P, "6.0", "+8.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    line->InitializeStatus(c.type, piece, 2);
    EXPECT_EQ(line->m_StatValue->GetText(), c.value + Unit(c.type));
    EXPECT_TRUE(line->m_AddStat->object().active_self());
    EXPECT_EQ(line->m_AddStat->GetText(), c.add + Unit(c.type));
  }
  // A row's value at a level, in the prefixed form without a prefix; the added text hidden.
  line->InitializeStatus(StatType::PCRI, TableManager::Equip::Find(7002), 4);
  EXPECT_EQ(line->m_StatValue->GetText(), "6" + Unit(StatType::PCRI));  // 6.5 to even
  EXPECT_FALSE(line->m_AddStat->object().active_self());
  line->InitializeLevel(12);
  EXPECT_EQ(line->m_StatName->key, "ui_localize_level");
  EXPECT_EQ(line->m_StatValue->GetText(), "12");
}

TEST_F(EquipmentStatLineTest, AStatRowsLevelUpParticleIsReplacedAndGoneAfterItsDuration) {
  engine::TemplateRegistry::add("FX/StatLevelUp", [](engine::SceneObject&) {});
  engine::SceneObject* o = PopupTemplates::Child(Canvas(), "Row", {0, 0}, {600, 50});
  auto* row = o->add_component<StatusEntity>();
  row->ShowParticle();  // no template: nothing
  EXPECT_EQ(o->child_count(), 0);
  row->m_LevelUpParticle = "FX/StatLevelUp";
  row->m_fParticleDuration = 0.5f;
  row->ShowParticle();
  world().run_seconds(0.3, 400);
  row->ShowParticle();  // the earlier one goes, the new one runs its own time
  world().tick();
  EXPECT_EQ(o->child_count(), 1);
  world().run_seconds(0.4, 500);
  EXPECT_EQ(o->child_count(), 1);
  world().run_seconds(0.2, 300);
  EXPECT_EQ(o->child_count(), 0);
  // Hiding the row takes its particle away at once.
  row->ShowParticle();
  o->set_active(false);
  world().tick();
  EXPECT_EQ(o->child_count(), 0);
}

TEST_F(EquipmentStatLineTest, ASortingStatListHidesZeroBasesAndKeepsItsFirstOrder) {
  engine::SceneObject* listObj = PopupTemplates::Child(Canvas(), "Stats", {0, 0}, {600, 400});
  auto* list = listObj->add_component<StatusInfomationSubWindow>();
  list->m_isUseSort = true;
  for (StatType t : {StatType::HP, StatType::ATK, StatType::DEF}) {
    engine::SceneObject* o = PopupTemplates::Child(*listObj, "Row", {0, 0}, {600, 50});
    auto* row = o->add_component<StatusEntity>();
    row->SetStatType(t);
    row->m_ValueText = PopupTemplates::Label(*o, "Value", {0, 0}, {300, 40});
    list->m_liStatusEntity.push_back(row);
  }
  CharacterStat base, current;
  base.HP = 1234.5f;
  current.HP = 1244.5f;
  current.ATK = 20;  // a rise on a zero base stays hidden
  list->InitializeStatus(base, current, true, false);
  EXPECT_EQ(list->m_defaultSortList,
            (std::vector<StatType>{StatType::HP, StatType::ATK, StatType::DEF}));
  const StatusEntity* hp = list->m_liStatusEntity[0].get();
  EXPECT_EQ(hp->GetStatType(), StatType::HP);  // the only shown row is not moved
  EXPECT_EQ(hp->m_ValueText->GetText(), "1234<color=#85C705>+10</color>");
  EXPECT_FALSE(list->m_liStatusEntity[1]->object().active_self());
  EXPECT_FALSE(list->m_liStatusEntity[2]->object().active_self());
}

}  // namespace
}  // namespace uitest
