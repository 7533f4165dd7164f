// Tab button menus: a refresh reports every button once, static per-enumeration click events
// that every shown menu of that enumeration follows, the menu's own value, and lookups.

#include "ui/widgets/ButtonBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "ui/UiWorld.h"
#include "ui/widgets/FactionTab.h"
#include "ui/widgets/InventoryTab.h"
#include "ui/widgets/TabRows.h"

namespace uitest {
namespace {

class ButtonMenuTest : public UiWorld {
 protected:
  using Faction = ButtonBase<PropertyType>;
  void SetUp() override {
    UiWorld::SetUp();
    Clear();
    engine::SceneObject& front = GuiManager::Instance()->FrontCanvas()->object();
    left = BuildTabRow<FactionTabBase, FactionTab>(
        front, "Left", 300,
        std::vector{PropertyType::Fire, PropertyType::Wind, PropertyType::Water});
    right = BuildTabRow<FactionTabBase, FactionTab>(
        front, "Right", 0, std::vector{PropertyType::Fire, PropertyType::Wind});
    inventory = BuildTabRow<InventoryTabBase, InventoryTab>(
        front, "Inventory", -300, std::vector{InvenTapType::ALL, InvenTapType::ITEM});
    Faction::OnClickSelfEvent.add(
        [this](int32_t i, bool selected) { self.emplace_back(i, selected); });
  }
  void TearDown() override {
    Clear();
    UiWorld::TearDown();
  }
  // The static events outlive the test's menus.
  static void Clear() {
    Faction::OnClickEvent.clear();
    Faction::OnClickSelfEvent.clear();
    ButtonBase<InvenTapType>::OnClickEvent.clear();
    ButtonBase<InvenTapType>::OnClickSelfEvent.clear();
  }
  template <class Menu>
  static std::string Shown(Menu* m) {
    std::string s;
    for (const auto& b : m->m_liButton)
      s += b->m_ButtonImage->GetImageName() == "Tab_On" ? "X" : ".";
    return s;
  }

  FactionTabBase* left = nullptr;
  FactionTabBase* right = nullptr;
  InventoryTabBase* inventory = nullptr;
  std::vector<std::pair<int32_t, bool>> self;
};

TEST_F(ButtonMenuTest, ARefreshReportsEachButtonOnceWithItsIndexAndWhetherItIsSelected) {
  struct Case {
    const char* what;
    PropertyType value;
    std::vector<std::pair<int32_t, bool>> reported;
    std::string shown;
  };
  const Case cases[] = {
      {"one button matches", PropertyType::Wind, {{0, false}, {1, true}, {2, false}}, ".X."},
      {"the first button matches", PropertyType::Fire, {{0, true}, {1, false}, {2, false}}, "X.."},
      {"a value no button stands for shows every button plain",
       PropertyType::Dark,
       {{0, false}, {1, false}, {2, false}},
       "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    self.clear();
    left->InitializeTab(c.value);
    EXPECT_EQ(self, c.reported);
    EXPECT_EQ(Shown(left), c.shown);
    EXPECT_EQ(left->ButtonType(), c.value);
    EXPECT_EQ(left->nStartCount, 0);
    EXPECT_EQ(left->nEndCount, 3);
  }
  // A menu leaves its buttons as the template shows them until its first refresh.
  EXPECT_EQ(Shown(right), "..");
}

TEST_F(ButtonMenuTest, EveryShownMenuOfTheEnumerationFollowsAClickWithoutChangingItsValue) {
  std::vector<PropertyType> clicked;
  Faction::OnClickEvent.add([&](PropertyType t) { clicked.push_back(t); });
  left->InitializeTab(PropertyType::Fire);
  right->InitializeTab(PropertyType::Fire);
  inventory->InitializeTab(InvenTapType::ALL);
  self.clear();
  // A click on the right menu's Wind moves both faction menus; the inventory menu stays.
  ASSERT_TRUE(engine::ui::driver::click(engine::ui::driver::find("Front/Right/Wind")));
  EXPECT_EQ(clicked, (std::vector{PropertyType::Wind}));
  EXPECT_EQ(Shown(left), ".X.");
  EXPECT_EQ(Shown(right), ".X");
  EXPECT_EQ(Shown(inventory), "X.");
  EXPECT_EQ(self.size(), 5u);  // three buttons of the left menu, two of the right one
  // Clicks never change what InitializeTab set.
  EXPECT_EQ(left->ButtonType(), PropertyType::Fire);
  EXPECT_EQ(right->ButtonType(), PropertyType::Fire);
  // A hidden menu stops following; shown again it is subscribed once.
  right->object().set_active(false);
  EXPECT_EQ(Faction::OnClickEvent.count(), 2);  // the left menu and the screen's handler
  ASSERT_TRUE(engine::ui::driver::click(engine::ui::driver::find("Front/Left/Water")));
  EXPECT_EQ(Shown(left), "..X");
  EXPECT_EQ(Shown(right), ".X");
  right->object().set_active(true);
  right->object().set_active(false);
  right->object().set_active(true);
  EXPECT_EQ(Faction::OnClickEvent.count(), 3);
  // Another enumeration's click reaches only its own menus.
  ASSERT_TRUE(engine::ui::driver::click(engine::ui::driver::find("Front/Inventory/ITEM")));
  EXPECT_EQ(Shown(inventory), ".X");
  EXPECT_EQ(Shown(left), "..X");
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ButtonMenuTest, GetButtonFindsTheFirstButtonOfAValueAndItsIndex) {
  struct Case {
    PropertyType value;
    int32_t index;
  };
  const Case cases[] = {
      {PropertyType::Water, 2}, {PropertyType::Fire, 0}, {PropertyType::Light, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.value));
    ButtonBase<PropertyType>* b = left->GetButton(c.value);
    EXPECT_EQ(left->nIndex, c.index);
    EXPECT_EQ(b == nullptr, c.index < 0);
    if (b) {
      EXPECT_EQ(b->ButtonType(), c.value);
    }
  }
  // A button without names or image only skips its sprite, and still reports.
  FactionTab* bare = left->m_liButton[0].get();
  bare->m_arrButtonAtlasName.clear();
  self.clear();
  left->InitializeTab(PropertyType::Fire);
  EXPECT_EQ(bare->m_ButtonImage->GetImageName(), "");
  EXPECT_EQ(self.front(), (std::pair<int32_t, bool>{0, true}));
  EXPECT_EQ(bare->_nIndex, 0);
  EXPECT_EQ(left->m_liButton[2]->_nIndex, 2);
}

}  // namespace
}  // namespace uitest
