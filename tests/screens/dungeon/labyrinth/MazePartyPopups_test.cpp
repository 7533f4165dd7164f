// The labyrinth party's popups through the UI driver against the loopback game server: the party
// list with each member's carried HP and MP and the mate mark, the hero views its rows open (a tap
// the labyrinth's, a long press a mate's labyrinth view and an own hero's ordinary one), and the
// perfume: its targets (the wounded from the lowest level it heals), its empty text, its refusals,
// its use (Maze/Item) and its rows, which take no tap.

#include "screens/dungeon/labyrinth/MazePartyPopups.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../../content/dungeon/labyrinth/MazeHeroes.h"
#include "MazeBoardFixture.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ItemManager.h"
#include "engine/ui/driver.h"
#include "screens/heroes/ui/HeroManagePopup.h"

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
  // The hero view's openings a row's tap or long press asked for; the view is closed again.
  std::vector<std::string> Opened(HeroSlotMaze& slot, bool longPress) {
    if (longPress)
      slot.Cache()->m_buttonLongPress->onLongPress.raise();
    else
      EXPECT_TRUE(drv::click_direct(&slot.Cache()->m_Button->object()));
    tick();
    auto* view = GuiManager::Instance()->Find<HeroManagePopup>();
    if (!view || !GuiManager::Instance()->IsShowExistGUI<HeroManagePopup>()) return {};
    std::vector<std::string> requests = std::exchange(view->m_Requests, {});
    view->OnExit();
    return requests;
  }
  static HeroSlotMaze* RowOf(const ScrollContent_HeroSlotMaze& list, int32_t heroID) {
    for (int32_t i = 0; i < list.itemCount(); ++i) {
      const engine::SceneObject* row = list.GetInstanceObject(i);
      auto* slot = row && row->active_self() ? row->get_component<HeroSlotMaze>() : nullptr;
      if (slot && slot->GetUnitHeroID() == heroID) return slot;
    }
    return nullptr;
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

TEST_F(MazePartyTest, ARowsTapOpensTheLabyrinthViewAndALongPressAnOwnHerosOrdinaryView) {
  HeroManagePopup::Register();
  HeroManagePopup::RegisterTemplate();
  EnterWithParty();
  MazeManager::Instance()->FindMazeHeroData(13)->isMate = true;
  ASSERT_TRUE(drv::click("Front/MazeWindow/HeroList"));
  auto* list = GuiManager::Instance()->Find<MazeHeroListPopup>();
  ASSERT_NE(list, nullptr);
  tick();
  using Opens = std::vector<std::string>;
  const struct {
    int32_t hero;
    bool longPress;
    Opens opens;
  } cases[] = {{11, false, {"InitalizeMaze(11,true)"}},
               {13, false, {"InitalizeMaze(13,true)"}},
               {11, true, {"InitalizeHero(11,0,false,false)"}},
               {13, true, {"InitalizeMaze(13,true)"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hero << (c.longPress ? " held" : " tapped"));
    HeroSlotMaze* row = RowOf(*list->m_scrollContent, c.hero);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Opened(*row, c.longPress), c.opens);
  }
  list->OnExit();

  // The perfume's row of hero 11 takes no tap; its long press opens the ordinary view.
  ASSERT_TRUE(drv::click("Front/MazeWindow/Perfume"));
  auto* perfume = GuiManager::Instance()->Find<MazePerfumePopup>();
  ASSERT_NE(perfume, nullptr);
  tick();
  HeroSlotMaze* row = RowOf(*perfume->m_scrollContent, 11);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Opened(*row, false), Opens{});
  EXPECT_EQ(Opened(*row, true), Opens{"InitalizeHero(11,0,false,false)"});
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
