// The new-hero window: while it is open the roster postpones announcements through the hook the
// window installs; each initialization closes it at once and pops one postponed type.

#include "screens/heroes/ui/NewHeroPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "screens/heroes/ui/HeroRecordFixtures.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

class NewHeroPopupTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    registrytest::AddHeroTypes(*group, 100, 3);
    ASSERT_TRUE(TableManager::Init(group).ok());
    NewHeroPopup::Register();
    heroes().BindNewHeroEvent();
  }
  void TearDown() override {
    heroes().DeleteNewHeroEvent();
    HeroHooks::IsNewHeroPopupShown = nullptr;
    UiWorld::TearDown();
  }
  static HeroManager& heroes() { return *HeroManager::Instance(); }
  NewHeroPopup* Open() { return gui->Show<NewHeroPopup>(GuiManager::ELayerType::Front, true); }
};

TEST_F(NewHeroPopupTest, EachInitializationClosesAndPopsOnePostponedType) {
  // Waiting announcements of types 100 and 101, put off while the window is open.
  for (int32_t t : {100, 101})
    heroes().m_llNewHeroPopupWaitList.push_back(herotest::MakeHero(t, t, 1));
  NewHeroPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(HeroHooks::IsNewHeroPopupShown());
  heroes().OnShowNewHero.raise(100);
  heroes().OnShowNewHero.raise(100);  // once per type
  heroes().OnShowNewHero.raise(101);
  EXPECT_EQ(heroes().m_newHeroPopupWaitStack, (std::vector<int32_t>{100, 101}));
  EXPECT_EQ(heroes().m_llNewHeroPopupWaitList.size(), 2u);

  // Initialized with a hero: closed at once, the last postponed type handled.
  popup->InitalizeNewHero(herotest::MakeHero(1, 100, 1));
  EXPECT_EQ(gui->Find<NewHeroPopup>(), nullptr);
  EXPECT_FALSE(HeroHooks::IsNewHeroPopupShown());
  EXPECT_EQ(heroes().m_newHeroPopupWaitStack, (std::vector<int32_t>{100}));
  ASSERT_EQ(heroes().m_llNewHeroPopupWaitList.size(), 1u);
  EXPECT_EQ(heroes().m_llNewHeroPopupWaitList[0]->tableid, 100);

  // Initialized with a unit row: the same.
  popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->InitalizeNewHero(static_cast<const TableData::TableData_Unitbase*>(nullptr));
  EXPECT_EQ(gui->Find<NewHeroPopup>(), nullptr);
  EXPECT_TRUE(heroes().m_newHeroPopupWaitStack.empty());
  EXPECT_TRUE(heroes().m_llNewHeroPopupWaitList.empty());
  // With nothing postponed a closing changes nothing.
  Open()->InitalizeNewHero(herotest::MakeHero(2, 102, 1));
  EXPECT_TRUE(heroes().m_newHeroPopupWaitStack.empty());
}

}  // namespace
}  // namespace uitest
