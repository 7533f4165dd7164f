// The labyrinth's dice selection and square popups through the UI driver against the loopback
// game server: a face bought as a move (Maze/Dice with iscash) after the confirmation, a price
// above the balance, the heal square's notice opened by the manager through the screens'
// interface and the heal effect it leads to.

#include "screens/dungeon/labyrinth/MazePopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MazeBoardFixture.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/ui/driver.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/popups/ConfirmPopup.h"

namespace mazeboardtest {
namespace {

namespace drv = engine::ui::driver;

class MazePopupsTest : public MazeBoardTest {
 protected:
  void SetUp() override {
    MazeBoardTest::SetUp();
    MazeManager::SetUi(std::make_shared<MazeScreensUi>());
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  }
  void TearDown() override {
    RewardEnvironment::Wallet = nullptr;
    MazeManager::SetUi(nullptr);
    MazeBoardTest::TearDown();
  }
};

TEST_F(MazePopupsTest, AChosenFaceIsBoughtAsAMoveAfterTheConfirmation) {
  Enter(2, true, kTiles, 1, "[]", R"("decidecost":{"currency":{"star":30}})");
  Open();
  ASSERT_TRUE(drv::click("Front/MazeWindow/SelectDice"));
  auto* popup = GuiManager::Instance()->Find<MazeSelectDicePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(window->m_selectDiceButtonIcon->GetImageName(), "Fixed_Dice2");
  // It opens on face 1, priced 30 stars of the 100 held.
  EXPECT_EQ(popup->m_selectDiceNumber, 1);
  EXPECT_EQ(popup->m_selectDiceEffectObject->parent(), popup->m_selectDiceArray[0].get());
  EXPECT_EQ(popup->m_pirceAmountText->GetText(), "30");
  EXPECT_EQ(popup->m_playerAmountText->GetText(), "100");
  EXPECT_TRUE(popup->m_isEnough);
  EXPECT_EQ(popup->m_pirceAmountText->localizeTarget->color(), (engine::Color{}));

  ASSERT_TRUE(drv::click(popup->m_selectDiceArray[3].get()));
  EXPECT_EQ(popup->m_selectDiceNumber, 4);
  EXPECT_EQ(popup->m_selectDiceEffectObject->parent(), popup->m_selectDiceArray[3].get());
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Buy")));
  auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
  ASSERT_NE(box, nullptr);
  // No: nothing is bought.
  box->OnCancel();
  tick();
  EXPECT_EQ(game_.requests().size(), sent);
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Buy")));
  AnswerDice("ResMazeDice_Etc", R"("dicevalue":4,"pos":6)");
  GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
  Done();
  const auto got = game_.requests();
  ASSERT_EQ(got.size(), sent + 1);
  EXPECT_EQ(got.back().path, "/Maze/Dice");
  const gametest::Fields& fields = got.back().fields;
  EXPECT_NE(
      std::find(fields.begin(), fields.end(), std::pair<std::string, std::string>{"decide", "4"}),
      fields.end());
  EXPECT_NE(std::find(fields.begin(), fields.end(),
                      std::pair<std::string, std::string>{"iscash", "True"}),
            fields.end());
  // The popup closed and the board's icon came back; the bought die rolls before the walk.
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<MazeSelectDicePopup>());
  EXPECT_EQ(window->m_selectDiceButtonIcon->GetImageName(), "Fixed_Dice1");
  EXPECT_TRUE(window->m_mazeDiceSkeletonEffect->m_diceSkeletonParent->active_self());
  EXPECT_EQ(window->m_mazeDiceSkeletonEffect->m_diceSkeleton->initial_skin, "04");
}

TEST_F(MazePopupsTest, APriceAboveTheBalanceTurnsRedAndOnlyToasts) {
  Enter(2, true, kTiles, 1, "[]", R"("decidecost":{"currency":{"star":180}})");
  Open();
  window->OnClickSelectDice();
  tick();
  auto* popup = GuiManager::Instance()->Find<MazeSelectDicePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->m_isEnough);
  EXPECT_EQ(popup->m_pirceAmountText->localizeTarget->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(popup->m_selectText->localizeTarget->color(), (engine::Color{1, 0, 0, 1}));
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Buy")));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "ui_localize_not_enought_currency");
}

TEST_F(MazePopupsTest, TheHealSquaresNoticeOpensOnceAndLeadsToTheHealEffect) {
  Enter(12);
  Open();
  AnswerDice("ResMazeDice_Heal", R"("dicevalue":1,"pos":13,"conditions":[])");
  MazeManager::Instance()->Send_DiceRequest(1, true);
  Done();
  // The bought die rolls, then the walk lands on the heal square and the manager asks for its
  // notice, without a cancel button.
  window->m_mazeDiceSkeletonEffect->m_diceSkeleton->data = dieData;
  Run(4.0);
  auto* notice = GuiManager::Instance()->Find<MazePopup>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->m_titleText->Key(), "ui_Popup_Maze_Tile_Heal_Title");
  EXPECT_EQ(notice->m_infoText->Key(), "ui_Popup_Maze_Tile_Heal_Desc");
  EXPECT_FALSE(notice->m_leftBtnObject->active_self());
  ASSERT_TRUE(drv::click(notice->object().find("Frame/Right")));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<MazePopup>());
  // The heal: its toast and, a frame later, the board's heal particle.
  EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "Toast_Maze_Tile_Heal_Use");
  tick();
  EXPECT_TRUE(window->m_mazeParticles[0]->object().active_self());
  EXPECT_FALSE(DataStorage::DATA_MAZE::IsShowHealTile());
}

TEST_F(MazePopupsTest, AMateSquareOffersItsCandidatesAndAPickHiresOneAndCloses) {
  // A held 3 from square 2 onto the mate square 5.
  TapOntoTheMateSquare();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(MazeManager::Instance()->GetIsTileDone());
  // The die and route for 1.5 s, the walk of three squares for 1.4 s, then the landing.
  Run(3.1);
  EXPECT_EQ(joins, std::vector<int32_t>{5});
  auto* mates = GuiManager::Instance()->Find<MazeMatePopup>();
  ASSERT_NE(mates, nullptr);
  std::vector<int32_t> offered;
  for (const auto& slot : mates->m_mateSlots)
    if (slot->object().active_in_hierarchy()) offered.push_back(slot->GetUnitTableID());
  EXPECT_EQ(offered, (std::vector<int32_t>{100, 300}));
  EXPECT_EQ(mates->m_selectedHeroTableId, -1);
  // A long press shows the candidate in the labyrinth's hero view, picking nothing.
  HeroManagePopup::Register();
  HeroManagePopup::RegisterTemplate();
  mates->m_mateSlots[1]->Cache()->m_buttonLongPress->onLongPress.raise();
  auto* view = GuiManager::Instance()->Find<HeroManagePopup>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->m_Requests, std::vector<std::string>{"InitalizeMaze(unit 300,false)"});
  EXPECT_EQ(view->GetHero()->tableid, 300);
  EXPECT_EQ(mates->m_selectedHeroTableId, -1);
  GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, false);

  // The reset asks first: no sends nothing; yes sends Maze/MateReset and the reply's candidates
  // fill the slots.
  size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(mates->object().find("Frame/Reset")));
  ASSERT_NE(GuiManager::Instance()->Find<ConfirmPopup>(), nullptr);
  GuiManager::Instance()->Find<ConfirmPopup>()->OnCancel();
  tick();
  EXPECT_EQ(game_.requests().size(), sent);
  Answer(Area::Maze, Action::MateReset,
         R"("candidates":[{"tableid":300,"level":20,"grade":3}],"currency":{"star":90})");
  ASSERT_TRUE(drv::click(mates->object().find("Frame/Reset")));
  GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
  Done();
  EXPECT_EQ(Paths().back(), "/Maze/MateReset");
  offered.clear();
  for (const auto& slot : mates->m_mateSlots)
    if (slot->object().active_in_hierarchy()) offered.push_back(slot->GetUnitTableID());
  EXPECT_EQ(offered, std::vector<int32_t>{300});
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<MazeMatePopup>());

  // Select without a pick: a toast, nothing sent.
  sent = game_.requests().size();
  ASSERT_TRUE(drv::click(mates->object().find("Frame/Select")));
  EXPECT_EQ(drv::text_of("Front/ToastMessagePopup/Frame/Text"), "Toast_Maze_Tile_Mate_Not_Select");
  EXPECT_EQ(game_.requests().size(), sent);
  // A pick marks the slot; select hires it and the popup closes before the reply.
  ASSERT_TRUE(drv::click(&mates->m_mateSlots[0]->object()));
  EXPECT_EQ(mates->m_selectedHeroTableId, 300);
  EXPECT_TRUE(mates->m_mateSlots[0]->IsSelected);
  Answer(Area::Maze, Action::Mate, R"("mate":{"tableid":300,"level":20,"grade":3})");
  ASSERT_TRUE(drv::click(mates->object().find("Frame/Select")));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<MazeMatePopup>());
  Done();
  EXPECT_EQ(Paths().back(), "/Maze/Mate");
  EXPECT_TRUE(MazeManager::Instance()->GetIsTileDone());
}

}  // namespace
}  // namespace mazeboardtest
