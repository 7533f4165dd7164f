/*
 * Drives two collapsible grid rows in a UI world: a plain spread whose panel height moves between
 * a small and a large row count, and a buff row that picks its icons from the factions of a troop.
 * MakeSpread builds the same panel, grid and arrow for both fixtures; the tests then set the
 * counts and read back height, active items and arrow. The first fixture counts refreshes through
 * a static event. The second fills the tables before Init and reads marks kept in statics, so both
 * fixtures clean that shared state before and after a test.
 */
#include "ui/widgets/MenuSpread.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/UiWorld.h"
#include "ui/widgets/BuffIconSpread.h"
#include "ui/widgets/TopMenuBase.h"

namespace uitest {
namespace {

using engine::SceneObject;

// A panel over a grid of `items` rows of cell height 100, with an arrow.
template <class Spread>
Spread* MakeSpread(SceneObject& parent, int items, std::vector<SceneObject*>* made = nullptr) {
  SceneObject* panel = engine::create_object("Panel", &parent);
  // The height of 50 is the base under the rows: with cells 100 high, n rows make 50 + 100·n, so 2
  // rows give 250 and 5 rows give 550.
  engine::ui::rect_of(*panel).size_delta = {400, 50};
  auto* spread = panel->add_component<Spread>();
  spread->m_Parent = &engine::ui::rect_of(*panel);
  SceneObject* gridObj = engine::create_object("Grid", panel);
  engine::ui::rect_of(*gridObj).stretch();
  auto* grid = gridObj->add_component<engine::ui::GridLayout>();
  grid->cell_size = {400, 100};
  spread->m_GridLayoutGroup = grid;
  // The spread passes this value on to the grid's top padding, where the first test reads 7 back
  // after InitializeSpread.
  spread->m_fDefaultPadding = 7;
  for (int i = 0; i < items; ++i) {
    SceneObject* item = engine::create_object("Item" + std::to_string(i), gridObj);
    engine::ui::rect_of(*item);
    // Pointers in creation order, so a fixture can count the active items or hang icons on them.
    if (made) made->push_back(item);
  }
  SceneObject* arrow = engine::create_object("Arrow", panel);
  spread->m_ArrowIcon = &engine::ui::rect_of(*arrow);
  return spread;
}

class MenuSpreadTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    spread = MakeSpread<MenuSpread>(GuiManager::Instance()->FrontCanvas()->object(), 6, &items);
    // The event is static and the listener captures this fixture. Older listeners are dropped so
    // that the count starts clean, and TearDown drops this one before the fixture is gone.
    TopMenuBase::OnRefreshReddot.clear();
    TopMenuBase::OnRefreshReddot.add([this] { ++reddotRefreshes; });
  }
  void TearDown() override {
    TopMenuBase::OnRefreshReddot.clear();
    UiWorld::TearDown();
  }
  float Height() const { return spread->m_Parent->size_delta.y; }
  int ActiveItems() const {
    int n = 0;
    for (SceneObject* i : items) n += i->active_self() ? 1 : 0;
    return n;
  }
  // The arrow's direction is the sign of its vertical scale: 1 collapsed and −1 spread, or the
  // reverse with m_bArrowMirror.
  float ArrowY() const { return spread->m_ArrowIcon->object().transform().local_scale().y; }

  MenuSpread* spread = nullptr;
  std::vector<SceneObject*> items;
  int reddotRefreshes = 0;
};

// Show takes the first step of 50 itself, before any tick. From 250 to 550 there are six steps:
// one in the call and five over the following frames.
TEST_F(MenuSpreadTest, TheHeightMovesFiftyAFrameAndSnapsInTheLastFrame) {
  spread->InitializeSpread(2, 5);
  EXPECT_EQ(Height(), 250);
  EXPECT_EQ(ActiveItems(), 2);
  EXPECT_EQ(spread->m_GridLayoutGroup->padding.top, 7);
  EXPECT_EQ(spread->m_fSizeDeltaX, 400);
  EXPECT_EQ(ArrowY(), 1);
  // InitializeSpread raises the refresh event once by itself, without a Show.
  EXPECT_EQ(reddotRefreshes, 1);

  struct Case {
    const char* what;
    std::vector<float> heights;  // at once, then after each frame
    // Rows are switched on before the height grows but switched off only once it has shrunk, so 5
    // are active while moving in both directions.
    int activeWhileMoving, activeAfter;
    float arrowY;
  };
  const Case cases[] = {
      {"spreading from 2 to 5 rows", {300, 350, 400, 450, 500, 550, 550}, 5, 5, -1},
      {"collapsing back to 2", {500, 450, 400, 350, 300, 250, 250}, 5, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSounds();
    // Compared as a difference, since InitializeSpread and the case before have already raised the
    // event.
    const int refreshesBefore = reddotRefreshes;
    spread->Show();
    EXPECT_EQ(SoundList(), (std::vector<ButtonSound>{ButtonSound::Btn_Normal}));
    EXPECT_EQ(reddotRefreshes, refreshesBefore + 1);
    EXPECT_EQ(ArrowY(), c.arrowY);
    std::vector<float> heights{Height()};
    // Entries 1 to 5 check the moving state before their tick. Before the fifth tick the height is
    // 500 on the way up or 300 on the way down, and that tick brings it to its target.
    for (size_t f = 1; f < c.heights.size(); ++f) {
      if (f + 1 < c.heights.size()) {  // the last frame only shows the height stays
        EXPECT_EQ(ActiveItems(), c.activeWhileMoving);
        EXPECT_TRUE(spread->m_bPlayAnimate);
        spread->Show();  // ignored while the height moves: no sound, no toggle
      }
      world().tick();
      heights.push_back(Height());
    }
    EXPECT_EQ(heights, c.heights);
    EXPECT_FALSE(spread->m_bPlayAnimate);
    EXPECT_EQ(ActiveItems(), c.activeAfter);
    // Five more Show calls were made during the move, so a single sound proves that they were
    // dropped.
    EXPECT_EQ(SoundList().size(), 1u);
    EXPECT_EQ(spread->m_Parent->size_delta.x, 400);
  }
}

TEST_F(MenuSpreadTest, RefreshWithoutAnimationSetsTheHeightAtOnceAndTheMirrorFlipsTheArrow) {
  spread->m_bArrowMirror = true;
  spread->InitializeSpread(1, 3);
  EXPECT_EQ(ArrowY(), -1);
  spread->Refresh(true, false);
  // No tick is needed: the height goes straight to 50 + 3·100 = 350.
  EXPECT_EQ(Height(), 350);
  EXPECT_EQ(ActiveItems(), 3);
  EXPECT_EQ(ArrowY(), 1);
  EXPECT_TRUE(spread->IsShowing());
  spread->InitializeSpread(0, 4);  // keeps the state
  EXPECT_TRUE(spread->IsShowing());
  // The row is still spread, so the new larger count applies: 50 + 4·100 = 450.
  EXPECT_EQ(Height(), 450);
  spread->SetActiveGridObjects(1);
  EXPECT_EQ(ActiveItems(), 1);
}

// ---- Faction buffs ----

struct BuffRow {
  const char* cond;
  // For a SAMEFACTION row these are the sizes needed in two factions: 3 and 2 hold for three units
  // of one and two of another. For a DARKFACTION row, 2 and 0 hold from two dark units, while 1
  // and 3 hold with three but not with two.
  int32_t num1, num2;
  const char* stat1;
  int32_t id1;
  const char* stat2;
  int32_t id2;
};

// Dark rows count first in the marks: rows 1, 3, 4 are marks 0, 1, 2; rows 0 and 2 are 3 and 4.
constexpr BuffRow kBuffRows[] = {
    {"SAMEFACTION", 3, 2, "ATK", 11, "HP", 12},   {"DARKFACTION", 2, 0, "DEF", 21, "", 0},
    {"SAMEFACTION", 2, 2, "CRI", 13, "HAST", 14}, {"DARKFACTION", 1, 3, "MPPAY", 22, "CDMG", 23},
    {"DARKFACTION", 4, 0, "HP", 24, "ATK", 25},
};

// In the cases below faction 5 is the wild one and faction 6 the dark one, so units 105 and 106
// are the special ones.
class BuffIconSpreadTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Unit 100 + f is of faction f.
    for (int32_t f = 1; f <= 6; ++f) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = 100 + f;
      unit->FactionID = f;
      unit->Enable = true;
      unit->UnitType = "HERO";
    }
    for (const BuffRow& r : kBuffRows) {
      auto row = registrytest::AddRow(group->FactionBuffTable);
      row->CondType = r.cond;
      row->CondNum1 = r.num1;
      row->CondNum2 = r.num2;
      row->Buff1_Stat = r.stat1;
      row->Buff1_ID = r.id1;
      row->Buff1_MaxLV = 3;
      row->Buff1_LV = 2;
      row->Buff2_Stat = r.stat2;
      row->Buff2_ID = r.id2;
    }
    // The unit and buff rows must be in the group by now, as Init builds the tables from it.
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    // The marks of both sides are static and would otherwise carry over from one test to the next.
    Helper_FactionBuff::Reset();
    std::vector<SceneObject*> iconObjects;
    // Six places for at most five shown icons, so one stays without a kind even in the fullest
    // case.
    spread = MakeSpread<BuffIconSpread>(GuiManager::Instance()->FrontCanvas()->object(), 6,
                                        &iconObjects);
    for (SceneObject* o : iconObjects) {
      auto* icon = o->add_component<BuffIconUI>();
      icon->m_ImageObject = engine::create_object("Image", o);
      spread->m_lisBuffIcon.push_back(icon);
    }
  }
  void TearDown() override {
    Helper_FactionBuff::Reset();
    UiWorld::TearDown();
  }
  // The kinds the icons show, in order (an ally row resets every icon first).
  std::vector<Battle::BuffIconType> ShownIcons() const {
    // Goes by the kind and not by the active flag, so icons behind the collapsed line are listed
    // too: three dark units give three kinds here but 2 in ActiveIcons.
    std::vector<Battle::BuffIconType> out;
    for (const auto& icon : spread->m_lisBuffIcon) {
      if (icon->m_eBuffType != Battle::BuffIconType::NONE) out.push_back(icon->m_eBuffType);
    }
    return out;
  }
  int ActiveIcons() const {
    int n = 0;
    for (const auto& icon : spread->m_lisBuffIcon) n += icon->object().active_self() ? 1 : 0;
    return n;
  }

  BuffIconSpread* spread = nullptr;
};

// Units are counted by faction and the wild one joins a single faction. With 101 three times, 102
// and 105, the first faction grows to 4 and the second stays at 1, so no normal row holds.
TEST_F(BuffIconSpreadTest, FactionCountsPickTheActiveRowsAndUpToFiveIcons) {
  using B = Battle::BuffIconType;
  struct Case {
    const char* what;
    std::vector<int32_t> units;
    // May be longer than the icons: the fullest case returns seven ids and shows five icons. A
    // second buff with id 0 adds neither an id nor an icon.
    std::vector<int32_t> buffIds;
    std::vector<bool> marks;  // Ally marks by mark index
    std::vector<B> icons;
    // The collapsed count stops at 2 and the spread count at 5: three icons give 2 and 3, one
    // gives 1 and 1, none gives 0 and 0.
    int32_t min, max;
  };
  const Case cases[] = {
      {"three of one faction and two of another",
       {101, 101, 101, 102, 102},
       {11, 12},
       {false, false, false, true, false},
       {B::ATK, B::HP},
       2,
       2},
      {"the wild unit is taken by the first faction",
       {101, 101, 101, 102, 105},
       {},
       {false, false, false, false, false},
       {},
       0,
       0},
      {"the first normal row that holds is the only one",
       {101, 101, 102, 102},
       {13, 14},
       {false, false, false, false, true},
       {B::CRI, B::HAST},
       2,
       2},
      {"the wild unit completes the larger count",
       {101, 101, 105, 102, 102},
       {11, 12},
       {false, false, false, true, false},
       {B::ATK, B::HP},
       2,
       2},
      {"three dark units: every dark row up to 3",
       {106, 106, 106},
       {21, 22, 23},
       {true, true, false, false, false},
       {B::DEF, B::MPPAY, B::CDMG},
       2,
       3},
      {"seven icons: five shown",
       {101, 101, 101, 102, 102, 106, 106, 106, 106},
       {11, 12, 21, 22, 23, 24, 25},
       {true, true, true, true, false},
       {B::ATK, B::HP, B::DEF, B::MPPAY, B::CDMG},
       2,
       5},
      {"one icon", {106, 106}, {21}, {true, false, false, false, false}, {B::DEF}, 1, 1},
      {"unknown ids and empty places count nothing",
       {0, -3, 999, 106, 106},
       {21},
       {true, false, false, false, false},
       {B::DEF},
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<std::vector<int32_t>> ids =
        spread->Init(Helper_FactionBuff::FactionBuffType::Ally, &c.units);
    // A troop without a matching row still yields a value, an empty list; only the null troop in
    // the next test yields nullopt.
    ASSERT_TRUE(ids.has_value());
    EXPECT_EQ(*ids, c.buffIds);
    EXPECT_EQ(Helper_FactionBuff::FactionBuffEnableListAlly, c.marks);
    EXPECT_EQ(ShownIcons(), c.icons);
    EXPECT_EQ(spread->m_nMinItemCount, c.min);
    EXPECT_EQ(spread->m_nMaxItemCount, c.max);
    EXPECT_EQ(ActiveIcons(), c.min);  // collapsed: the row's first line
    EXPECT_EQ(spread->GetBuffImageObjectList().size(), c.icons.size());
  }
}

// Both sides first get the same dark troop, so clearing the wrong side's list would show: the
// enemy's five marks turn false while the ally's stay.
TEST_F(BuffIconSpreadTest, ANullTroopClearsTheSidesMarksAndCollapsesTheRow) {
  const std::vector<int32_t> dark{106, 106, 106};
  spread->Init(Helper_FactionBuff::FactionBuffType::Enemy, &dark);
  spread->Init(Helper_FactionBuff::FactionBuffType::Ally, &dark);
  EXPECT_EQ(Helper_FactionBuff::FactionBuffEnableListEnemy,
            (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(spread->Init(Helper_FactionBuff::FactionBuffType::Enemy, nullptr), std::nullopt);
  EXPECT_EQ(Helper_FactionBuff::FactionBuffEnableListEnemy, (std::vector<bool>(5, false)));
  EXPECT_EQ(Helper_FactionBuff::FactionBuffEnableListAlly,
            (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(spread->m_nMaxItemCount, 0);
  for (const auto& icon : spread->m_lisBuffIcon) EXPECT_FALSE(icon->object().active_self());
}

}  // namespace
}  // namespace uitest
