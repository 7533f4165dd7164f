// The representative-hero popup through the UI driver: its three slots take the heroes tapped on
// the roster list in order; with every slot taken a further hero changes nothing; a chosen hero
// tapped on the list or on its slot frees the slot and the later heroes move up; only heroes
// (id 1 or more) of the given line-up start chosen; its save button does nothing.

#include <gtest/gtest.h>

#include <vector>

#include "TroopFixture.h"
#include "screens/ShownRows.h"
#include "screens/heroes/troops/TroopChangeNamePopup.h"

namespace trooptest {
namespace {

class OptionEditTroopTest : public TroopScreenTest {
 protected:
  void SetUp() override {
    TroopScreenTest::SetUp();
    Roster({{1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 105}});
    TroopChangeNamePopup::Register();
    popup = GuiManager::Instance()->Show<OptionEditTroopPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    tick();
  }
  void TearDown() override {
    TroopTeamEntity::OpenRenamePopup = nullptr;
    TroopScreenTest::TearDown();
  }
  // The hero ids the slots show, 0 for an empty slot (its selection mark on).
  std::vector<int32_t> Slots() const {
    std::vector<int32_t> out;
    for (const auto& slot : popup->m_SlotTroop) {
      const bool empty = slot->Cache()->m_Selected->active_self();
      out.push_back(empty ? 0 : slot->GetSHero()->heroid);
    }
    return out;
  }
  // The listed heroes whose selection mark is on.
  std::vector<int32_t> Marked() const {
    std::vector<int32_t> out;
    for (HeroOptionTroopSlot* row : screenstest::ShownRows(*popup->m_cScrollEditorTroop)) {
      if (row->Cache()->m_Selected->active_self()) out.push_back(row->GetSHero()->heroid);
    }
    return out;
  }
  bool TapListed(int32_t heroid) {
    for (HeroOptionTroopSlot* row : screenstest::ShownRows(*popup->m_cScrollEditorTroop)) {
      if (row->GetSHero() && row->GetSHero()->heroid == heroid) return drv::click(&row->object());
    }
    return false;
  }

  OptionEditTroopPopup* popup = nullptr;
};

TEST_F(OptionEditTroopTest, SlotsFillInOrderAndFreeSlotsMoveTheLaterHeroesUp) {
  auto empty = std::make_shared<D::SHero>();
  popup->InitTroop({HeroManager::Instance()->FindHerobyHeroID(4), empty});
  tick();
  EXPECT_EQ(Slots(), (std::vector<int32_t>{4, 0, 0}));
  EXPECT_EQ(screenstest::ShownRows(*popup->m_cScrollEditorTroop).size(), 5u);
  struct Step {
    const char* name;
    int32_t tap;
    bool onSlot;  // the slot showing the hero, not the list row
    std::vector<int32_t> slots, marked;
  };
  const Step steps[] = {
      {"a second hero", 2, false, {4, 2, 0}, {2, 4}},
      {"a third hero", 5, false, {4, 2, 5}, {2, 4, 5}},
      {"every slot taken: nothing changes", 1, false, {4, 2, 5}, {2, 4, 5}},
      {"a chosen hero on the list frees its slot", 4, false, {2, 5, 0}, {2, 5}},
      {"a freed slot takes the next hero", 3, false, {2, 5, 3}, {2, 3, 5}},
      {"a tap on a slot frees it", 2, true, {5, 3, 0}, {3, 5}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.onSlot) {
      HeroOptionTroopSlot* slot = nullptr;
      for (const auto& ref : popup->m_SlotTroop) {
        if (ref->GetSHero() && ref->GetSHero()->heroid == s.tap) slot = ref.get();
      }
      ASSERT_NE(slot, nullptr);
      ASSERT_TRUE(drv::click(&slot->object()));
    } else {
      ASSERT_TRUE(TapListed(s.tap));
    }
    tick();
    EXPECT_EQ(Slots(), s.slots);
    std::vector<int32_t> marked = Marked();
    std::ranges::sort(marked);
    EXPECT_EQ(marked, s.marked);
  }
  // Saving is not decided: the button changes nothing and raises nothing.
  int changes = 0;
  OptionEditTroopPopup::OnChangeViewEntity.add([&changes] { ++changes; });
  ASSERT_TRUE(drv::click("Front/OptionEditTroopPopup/Frame/Save"));
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(popup->object().active_self());
  popup->CallbackSaveMainforce();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(popup->object().active_self());
  OptionEditTroopPopup::OnChangeViewEntity.clear();
}

}  // namespace
}  // namespace trooptest
