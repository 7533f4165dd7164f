// The labyrinth party's popups through the UI driver against the loopback game server: the party
// list with each member's carried HP and MP and the mate mark, and the perfume: its targets (the
// wounded from the lowest level it heals), its empty text, its refusals and its use (Maze/Item).

#include "screens/dungeon/labyrinth/MazePartyPopups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../content/dungeon/labyrinth/MazeHeroes.h"
#include "MazeBoardFixture.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ItemManager.h"
#include "engine/ui/driver.h"

namespace mazeboardtest {
namespace {

namespace drv = engine::ui::driver;
using mazetest::Hero;

class MazePartyTest : public MazeBoardTest {
 protected:
  // Heroes 11 (level 50), 12 (level 10) and 13 (level 40); 11 at half HP, 12 wounded, 13 whole.
  void EnterWithParty() {
    HeroManager::Instance()->SetHeroList(
        MakeSharedList<Shared<ZKShare::Define::SHero>>({Hero(11, 50), Hero(12, 10), Hero(13, 40)}));
    Enter(2, true, kTiles, 1, "[]",
          R"("conditions":[{"heroid":11,"hp":50000,"mp":2500},{"heroid":12,"hp":1000,"mp":0}])");
    Open();
  }
  static std::vector<int32_t> Rows(const ScrollContent_HeroSlotMaze& list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.itemCount(); ++i) {
      const engine::SceneObject* row = list.GetInstanceObject(i);
      if (row && row->active_self())
        out.push_back(row->get_component<HeroSlotMaze>()->GetUnitHeroID());
    }
    return out;
  }
};

TEST_F(MazePartyTest, ThePartyListShowsEveryMemberWithItsCarriedBars) {
  EnterWithParty();
  ASSERT_TRUE(drv::click("Front/MazeWindow/HeroList"));
  auto* popup = GuiManager::Instance()->Find<MazeHeroListPopup>();
  ASSERT_NE(popup, nullptr);
  tick();
  std::vector<int32_t> rows = Rows(*popup->m_scrollContent);
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<int32_t>{11, 12, 13}));
  for (int32_t i = 0; i < popup->m_scrollContent->itemCount(); ++i) {
    const auto* slot = popup->m_scrollContent->GetInstanceObject(i)->get_component<HeroSlotMaze>();
    const float hp = slot->m_hpSlider->value();
    switch (slot->GetUnitHeroID()) {
      case 11:
        EXPECT_FLOAT_EQ(hp, 0.5f);
        break;
      case 12:
        EXPECT_FLOAT_EQ(hp, 0.01f);
        break;
      default:
        EXPECT_FLOAT_EQ(hp, 1.0f);
        break;
    }
  }
  // Closed: the board's icon comes back.
  EXPECT_EQ(window->m_heroButtonIcon->GetImageName(), "Hero2");
  popup->OnExit();
  EXPECT_EQ(window->m_heroButtonIcon->GetImageName(), "Hero1");
}

TEST_F(MazePartyTest, ThePerfumeHealsTheWoundedItReachesAndIsRefusedWithoutOne) {
  EnterWithParty();
  ASSERT_TRUE(drv::click("Front/MazeWindow/Perfume"));
  auto* popup = GuiManager::Instance()->Find<MazePerfumePopup>();
  ASSERT_NE(popup, nullptr);
  tick();
  // Hero 12 is below level 20 and hero 13 is whole: only hero 11.
  EXPECT_EQ(Rows(*popup->m_scrollContent), std::vector<int32_t>{11});
  EXPECT_FALSE(popup->m_emptyText->object().active_self());
  EXPECT_EQ(popup->m_perfumeIcon->GetImageName(), "Potion_S");
  EXPECT_EQ(popup->m_perfumeAmountText->GetText(), "0");
  // No perfume owned: a toast, nothing sent.
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Use")));
  EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"),
            "Toast_Maze_Item_Recovery_Not_Carry");
  EXPECT_EQ(game_.requests().size(), sent);
  // Two owned: Maze/Item, and the popup closes.
  ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(101, 2));
  popup->InitializeMazePopup();
  EXPECT_EQ(popup->m_perfumeAmountText->GetText(), "2");
  Answer(Area::Maze, Action::Item, R"("conditions":[])");
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Use")));
  Done();
  EXPECT_EQ(Paths().back(), "/Maze/Item");
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<MazePerfumePopup>());
  EXPECT_EQ(window->m_perfumeButtonIcon->GetImageName(), "LabyrinthHeal_Menul1");
}

TEST_F(MazePartyTest, AWholePartyLeavesThePerfumeListEmptyAndItsUseSilent) {
  HeroManager::Instance()->SetHeroList(
      MakeSharedList<Shared<ZKShare::Define::SHero>>({Hero(11, 50), Hero(13, 40)}));
  Enter(2);
  Open();
  ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(101, 2));
  window->OnClickPerfume();
  tick();
  auto* popup = GuiManager::Instance()->Find<MazePerfumePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Rows(*popup->m_scrollContent).empty());
  EXPECT_TRUE(popup->m_emptyText->object().active_self());
  const size_t sent = game_.requests().size();
  popup->OnClickActive();
  Done();
  EXPECT_EQ(game_.requests().size(), sent);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<MazePerfumePopup>());
  EXPECT_FALSE(drv::visible("Front/ToastMessagePopup"));
}

}  // namespace
}  // namespace mazeboardtest
