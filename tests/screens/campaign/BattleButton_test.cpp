// The lobby's battle button through the UI driver: the button of the difficulty played and its
// caption, the world map toward the next chapter (or the message at the campaign's end), the
// stage popup of a stage that shows one, and the battle of the current stage otherwise.

#include <gtest/gtest.h>

#include <string>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "engine/ui/driver.h"
#include "screens/campaign/StageInformationPopup.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/StageTables.h"
#include "ui/popups/ConfirmPopup.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
constexpr const char* kButtons = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/";

// Chapter 1: stage 1 shows its popup, stage 2 does not (battles 101 and 102; hard 1101, 1102).
// Chapter 2 is enabled in normal mode only; chapter 3 has no row.
class BattleButtonTest : public LobbyWorld {
 protected:
  void SetUp() override {
    LobbyWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t s = 1; s <= 2; ++s) {
      auto row = registrytest::AddRow(group->StageTable);
      // The stage's index doubles as its battle's index: stage 2 is 102 in normal mode and 1102 in
      // hard mode, which is how a case tells the two difficulties apart.
      row->Index = 100 + s;
      row->ChapterID = 1;
      row->StageID = s;
      row->MappiontName = "1-" + std::to_string(s);
      // True for stage 1 only, so 1-1 opens its popup and 1-2 goes straight to battle.
      row->InfoView = s == 1;
      auto hard = registrytest::AddRow(group->HardStageTable);
      hard->Index = 1100 + s;
      hard->ChapterID = 1;
      hard->StageID = s;
      hard->MappiontName = "1-" + std::to_string(s);
      // Each stage needs a battle row under the same index, for both difficulties.
      for (int32_t index : {100 + s, 1100 + s}) {
        auto battle = registrytest::AddRow(group->BattleCampaignTable);
        battle->Index = index;
        battle->BattleType = "NORMAL";
      }
    }
    auto chapter = registrytest::AddRow(group->ChapterTable);
    chapter->Index = 2;
    chapter->Enable = true;
    // The hard row exists but is disabled, so the hard case tests the Enable flag, while the
    // campaign's end tests a chapter without a row.
    auto hardChapter = registrytest::AddRow(group->HardChapterTable);
    hardChapter->Index = 2;
    hardChapter->Enable = false;
    ASSERT_TRUE(TableManager::Init(group).ok());
    StageInformationPopup::Register();
    // Counts the scene change in place of performing it. The lambda holds this fixture's pointer,
    // so TearDown must clear it before the fixture is destroyed.
    BattleSetupServices::GotoBattleScene = [this](bool) { ++sceneChanges; };
  }
  void TearDown() override {
    BattleSetupServices::GotoBattleScene = nullptr;
    LobbyWorld::TearDown();
  }

  // The lobby on the campaign with this progress (both difficulties) and chapter on show.
  void Lobby(const char* progress, int32_t chapter, StageDifficult difficult) {
    AccountManager* account = AccountManager::Instance();
    // Both difficulties get the same progress and chapter, so only the chosen difficulty can make
    // two cases differ.
    for (int32_t d : {0, 1}) {
      account->UpdateCampaign(d, progress);
      account->UpdateChapter(d, chapter);
    }
    StageManager::Instance()->m_eCurrentDifficult = difficult;
    // Cases share one GUI, so windows left from the previous case are hidden first. Otherwise an
    // old stage popup could pass for one opened by the next press.
    gui->Hide<StageInformationPopup>();
    gui->Hide<MainUserWindow>();
    auto* lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    // A failed ASSERT here returns from Lobby only; the calling test goes on.
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    lobby->RefreshBattleButton();
  }
  static std::string At(const char* part) { return std::string(kButtons) + part; }

  // Starts at 0 for each test but adds up over the cases of one test, so a case compares it with
  // the count taken before its press.
  int sceneChanges = 0;
};

TEST_F(BattleButtonTest, EachCaseOfTheButton) {
  struct Case {
    const char* name;
    const char* progress;
    int32_t chapter;
    StageDifficult difficult;
    const char* caption;
    // What the press does: a battle id, "popup", "worldmap" or "last chapter".
    int32_t battleID;
    const char* opens;
  };
  // The chapter on show is compared with the progress. With progress 1-2 and chapter 1 the button
  // starts battle 102, but with 2-1 and chapter 1 it offers the next chapter. A battleID of 0
  // means that no scene change is expected, and an empty last field that no window is.
  const Case cases[] = {
      {"a stage with its popup", "1-1", 1, StageDifficult::Normal, "ui_localize_battlestart", 0,
       "popup"},
      {"a stage without", "1-2", 1, StageDifficult::Normal, "ui_localize_battlestart", 102, ""},
      {"a hard stage: the hard battle", "1-2", 1, StageDifficult::Hard, "ui_localize_battlestart",
       1102, ""},
      {"the next chapter", "2-1", 1, StageDifficult::Normal, "ui_localize_nextchapter", 0,
       "worldmap"},
      {"the hard next chapter is not enabled", "2-1", 1, StageDifficult::Hard,
       "ui_localize_nextchapter", 0, "last chapter"},
      {"the campaign's end", "3-1", 2, StageDifficult::Normal, "ui_localize_nextchapter", 0,
       "last chapter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lobby(c.progress, c.chapter, c.difficult);
    const bool hard = c.difficult == StageDifficult::Hard;
    const std::string button = At(hard ? "BattleHard" : "Battle");
    EXPECT_TRUE(drv::visible(button));
    EXPECT_FALSE(drv::visible(At(hard ? "Battle" : "BattleHard")));
    auto* lobby = gui->Find<MainUserWindow>();
    LocalizeString* caption = (hard ? lobby->m_MainButtonWindow.get()->m_BattleHardBtnText
                                    : lobby->m_MainButtonWindow.get()->m_BattleBtnText)
                                  .get();
    EXPECT_EQ(caption->Key(), c.caption);
    const int before = sceneChanges;
    // The log is static and keeps earlier entries, so it is emptied to hold just what this press
    // opens.
    MainUserWindow::OpenedLog.clear();
    ASSERT_TRUE(drv::click(button));
    const std::string opens = c.opens;
    EXPECT_EQ(sceneChanges, before + (c.battleID != 0 ? 1 : 0));
    // The current stage is compared only where a battle should start; for the other cases the
    // unchanged scene count is the check.
    if (c.battleID != 0) {
      EXPECT_EQ(BattleStageManager::Instance()->CurrentStageData->Index, c.battleID);
    }
    EXPECT_EQ(gui->IsShowExistGUI<StageInformationPopup>(), opens == "popup");
    // Compares the whole log, so a second window opened by the same press would fail too.
    EXPECT_EQ(MainUserWindow::OpenedLog == std::vector<std::string>{"WorldmapPopup"},
              opens == "worldmap");
    EXPECT_EQ(gui->IsShowExistGUI<ConfirmPopup>(), opens == "last chapter");
    // Lobby does not hide this popup. Left open by the hard case, it would let the campaign's end
    // pass even if its own press opened nothing.
    gui->Hide<ConfirmPopup>();
  }
}

TEST_F(BattleButtonTest, AChosenNextChapterStartsTheMapAtItsFirstStage) {
  Lobby("2-1", 1, StageDifficult::Normal);
  // The chapter changes after the lobby was drawn for chapter 1, so the panel learns of it only
  // through HandlerChangeChapter below.
  AccountManager::Instance()->UpdateChapter(0, 2);
  // Any value other than 1 serves here; it shows that the handler really resets the stage.
  StageManager::Instance()->LastJoinStage = 7;
  auto* panel = gui->Find<MainUserWindow>()->m_MainButtonWindow.get();
  panel->HandlerChangeChapter();
  EXPECT_EQ(StageManager::Instance()->LastJoinStage, 1);
  // Progress 2-1 now lies in the chosen chapter 2, so the caption turns from the next chapter to
  // the battle start.
  EXPECT_EQ(panel->m_BattleBtnText.get()->Key(), "ui_localize_battlestart");
}

}  // namespace
}  // namespace uitest
