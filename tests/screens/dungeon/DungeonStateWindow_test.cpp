// The dungeon's state badges: which show for the jailed heroes and the buffs, their icons and
// texts, the refresh on the dungeon manager's announcement, and a single subscription however
// often the panel is initialised.

#include "screens/dungeon/DungeonStateWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonScreenFixture.h"

namespace dungeontest {
namespace {

using STATE = DungeonStateEntity::STATE_TYPE;

// Builds the panel by hand with one badge per state. The order of creation is the order in
// Badges(), so index 0 is the jail, 1 the attack, 2 the defence, 3 the wall and 4 the null state.
class DungeonStateWindowTest : public DungeonScreenTest {
 protected:
  void SetUp() override {
    DungeonScreenTest::SetUp();
    engine::SceneObject& canvas = GuiManager::Instance()->FrontCanvas()->object();
    engine::SceneObject* panel = PopupTemplates::Child(canvas, "DungeonState", {0, 0}, {400, 100});
    window = panel->add_component<DungeonStateWindow>();
    for (STATE type : {STATE::JAIL, STATE::ATK, STATE::DEF, STATE::WALL, STATE::NULL_}) {
      engine::SceneObject* o = PopupTemplates::Child(*panel, "Badge", {0, 0}, {80, 80});
      auto* badge = o->add_component<DungeonStateEntity>();
      badge->m_stateType = type;
      badge->m_icon =
          PopupTemplates::Child(*o, "Icon", {0, 0}, {60, 60})->add_component<AtlasImage>();
      badge->m_value = PopupTemplates::Label(*o, "Value", {0, -30}, {80, 30});
      window->m_dungeonStateList.emplace_back(badge);
    }
  }
  // "shown text icon" of each badge, "-" for a hidden one.
  std::vector<std::string> Badges() const {
    std::vector<std::string> out;
    for (const auto& ref : window->m_dungeonStateList) {
      const DungeonStateEntity& b = *ref;
      // An empty text or icon name still leaves the separating space: "x2 " is a text without an
      // icon, and " " is a visible badge with neither.
      out.push_back(b.object().active_self() ? b.m_value->GetText() + " " + b.m_icon->GetImageName()
                                             : "-");
    }
    return out;
  }
  DungeonStateWindow* window = nullptr;
};

TEST(DungeonStateBuffTextTest, SignAndPercent) {
  EXPECT_EQ(DungeonStateEntity::BuffText(-15), "-15%");
  EXPECT_EQ(DungeonStateEntity::BuffText(20), "+20%");
}

TEST_F(DungeonStateWindowTest, BadgesFollowTheJailedHeroesAndTheBuffs) {
  struct Case {
    int32_t jailed, atk, def;
    std::vector<std::string> badges;
  };
  // Zero hides the attack and defence badges; otherwise the sign picks the icon, so -15 gives
  // ATTACK_DOWN and 5 gives ATTACK_UP. The null badge stays hidden in all three cases.
  const Case cases[] = {
      {0, 0, 0, {"-", "-", "-", "-", "-"}},
      {2, -15, 20, {"x2 ", "-15% ATTACK_DOWN", "+20% DEFENSE_UP", " ", "-"}},
      {1, 5, -3, {"x1 ", "+5% ATTACK_UP", "-3% DEFENSE_DOWN", " ", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.jailed) + " " + std::to_string(c.atk) + " " +
                 std::to_string(c.def));
    dungeon().m_jailHeroDic.clear();
    // Each jailed hero gets a point of its own. The map is keyed by point, so a repeated key would
    // overwrite an entry and lower the count shown.
    for (int32_t i = 0; i < c.jailed; ++i) dungeon().m_jailHeroDic[{i, 1}] = i + 1;
    dungeon().m_buffs.atk = c.atk;
    dungeon().m_buffs.def = c.def;
    window->InitWindow();
    EXPECT_EQ(Badges(), c.badges);
  }
}

TEST_F(DungeonStateWindowTest, TwoInitialisationsLeaveOneSubscriptionThatRefreshes) {
  // Measured relative to the start, as other objects may be subscribed already.
  const int before = DungeonManager::OnRefreshUI.count();
  window->InitWindow();
  window->InitWindow();
  EXPECT_EQ(DungeonManager::OnRefreshUI.count(), before + 1);
  dungeon().m_buffs.atk = 7;
  DungeonManager::OnRefreshUI.raise();
  EXPECT_EQ(Badges()[1], "+7% ATTACK_UP");
  // Hiding the panel gives up its subscription, so the count returns to where it began and a
  // hidden panel is not refreshed.
  window->object().set_active(false);
  EXPECT_EQ(DungeonManager::OnRefreshUI.count(), before);
}

}  // namespace
}  // namespace dungeontest
