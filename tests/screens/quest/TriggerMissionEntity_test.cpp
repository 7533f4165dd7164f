// A trigger mission row in the lobby of a logged-in player: its goal and progress texts, its bar
// and buttons by score, count and claim, the count taken from the trigger, the lock that hides the
// go-to, the reward tap that dims the row before the claim, the go-to that follows the trigger
// table's destination, and a purchase trigger that wipes to the lobby and opens its shop tab
// (none for Special).

#include "screens/quest/TriggerMissionEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lobby/LobbyServerWorld.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/TriggerManager.h"
#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/ui/driver.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/ClockFixture.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using Texts = std::vector<std::string>;

// Puts one mission row under the front canvas and records what it triggers: go-to destinations in
// `moves`, reward claims in `claims`.
class TriggerMissionRows : public uitest::LobbyServerTest {
 protected:
  void SetUp() override {
    LobbyServerTest::SetUp();
    StartLobby([](TableData::TableGroup& g) {
      // The rows differ in what the tests need: HERO_GRADE takes its count from part 2 of the
      // trigger and has no destination, while TOWER_CLEAR has a destination but depends on the
      // Maze unlock. A countPart of 0 leaves the count to the InitEntity argument.
      const struct {
        const char* kind;
        const char* main;
        const char* used;
        int32_t countPart;
        const char* unlock;
        const char* move;
      } rows[] = {
          {"USER_LEVEL", "", "1", 0, "", "Main"},
          {"HERO_GRADE", "", "1", 2, "", ""},
          {"TOWER_CLEAR", "", "1", 0, "Maze", "StageTower"},
          {"PURCHASE_STORE", "", "1", 0, "", ""},
      };
      for (const auto& r : rows) {
        auto row = registrytest::AddRow(g.TriggerDataTable);
        row->Trigger = r.kind, row->Main = r.main, row->UsedParam = r.used;
        row->OutMissionCountParam = r.countPart, row->UnlockContent = r.unlock;
        row->MoveContentsType = r.move;
        row->Title = std::string("title_") + r.kind, row->Desc = std::string("desc_") + r.kind;
      }
    });
    // A text holding a bracket has been through this lookup already. Without the pass-through,
    // desc_USER_LEVEL[30] looked up again would gain a second pair of brackets.
    Localize::SetLookup([](std::string_view key,
                           const std::vector<std::string>& params) -> std::optional<std::string> {
      // Finished texts come back as they are; keys show with their parameters.
      if (key.find('[') != std::string_view::npos) return std::string(key);
      return testsupport::KeyText(key, params);
    });
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    ASSERT_TRUE(TriggerManager::Instance()->Initialize());
    TriggerMissionEntity::Register();
    // Stands in for the real move and captures the fixture, so TearDown has to clear it.
    QuestHooks::MoveContent = [this](DefineQuest::MoveContentsType dest) {
      moves.push_back(std::string(engine::enum_name(dest)));
    };
    engine::SceneObject* canvas = &GuiManager::Instance()->frontCanvas->object();
    engine::SceneObject* object = engine::instantiate(TriggerMissionEntity::kRowTemplate, canvas);
    ASSERT_NE(object, nullptr);
    // The helpers and clicks find the row by the path Front/Row, so this name must match theirs.
    object->set_name("Row");
    row = object->get_component<TriggerMissionEntity>();
    ASSERT_NE(row, nullptr);
  }
  void TearDown() override {
    // These hooks are static and outlive the test; a MoveContent left in place would write into a
    // destroyed fixture.
    TriggerManager::MoveHooks() = {};
    QuestHooks::MoveContent = nullptr;
    Localize::SetLookup(nullptr);
    LobbyServerTest::TearDown();
    DefineEvent::Hooks() = {};
  }
  static bool Shown(const char* path) { return drv::visible(std::string("Front/Row/") + path); }
  static std::string Text(const char* path) {
    return drv::text_of(std::string("Front/Row/") + path);
  }
  // Builds n rewards with rising amounts, so Gold(2) holds 10 and 11; Gold(0) would be an empty
  // list.
  static RewardList Gold(int n) {
    RewardList list;
    for (int i = 0; i < n; ++i) {
      Rewards gold;
      gold.Currency.Amount = 10 + i;
      list.push_back(gold);
    }
    return list;
  }

  TriggerMissionEntity* row = nullptr;
  Texts moves;
  int claims = 0;
};

TEST_F(TriggerMissionRows, TheRowShowsItsTextsBarAndButtonsByScoreCountAndClaim) {
  // The bar is score over count, held at 1: 1200 of 3000 gives 0.4, 5 of 3 gives 1. A count of 0
  // leaves the bar at 0 but counts as reached, so the reward button shows. In the HERO_GRADE case
  // the trigger's 4 replaces the passed 99, giving 1/4. A claimed row keeps its reward button
  // visible, dimmed and with the complete label.
  const struct {
    const char* name;
    bool titleIsDesc;
    const char* trigger;
    int64_t score, count;
    bool claimed;
    const char* questName;
    const char* amount;
    float bar;
    bool reward, move, barShown;
    float alpha;
    const char* button;
  } cases[] = {
      {"below the count", true, "USER_LEVEL;30", 1200, 3000, false, "desc_USER_LEVEL[30]",
       "1,200/3,000", 0.4f, false, true, true, 1.0f, "ui_localize_Mail Receive[]"},
      {"reached, not claimed", false, "USER_LEVEL;30", 5, 3, false, "title_USER_LEVEL[]", "5/3",
       1.0f, true, false, true, 1.0f, "ui_localize_Mail Receive[]"},
      {"claimed", true, "USER_LEVEL;30", 5, 3, true, "desc_USER_LEVEL[30]", "5/3", 1.0f, true,
       false, false, 0.8f, "ui_localize_complete[]"},
      {"no count", true, "USER_LEVEL;30", 0, 0, false, "desc_USER_LEVEL[30]", "0/0", 0.0f, true,
       false, true, 1.0f, "ui_localize_Mail Receive[]"},
      // The count comes from the trigger's part 2; no destination, no go-to.
      {"count from the trigger", true, "HERO_GRADE;5;4", 1, 99, false, "desc_HERO_GRADE[5]", "1/4",
       0.25f, false, false, true, 1.0f, "ui_localize_Mail Receive[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The claim flag sits between score and count here, unlike in the case table; bool and
    // integers convert silently, so a swap would still compile. One row serves all cases, so each
    // call must also undo the state before it, such as the 0.8 alpha and hidden bar of the claimed
    // case.
    row->InitEntity(c.titleIsDesc, c.trigger, c.score, c.claimed, c.count, Gold(2), nullptr);
    EXPECT_EQ(Text("QuestName"), c.questName);
    EXPECT_EQ(Text("Amount"), c.amount);
    EXPECT_FLOAT_EQ(row->m_slider->value(), c.bar);
    EXPECT_EQ(Shown("Slider"), c.barShown);
    EXPECT_EQ(Shown("Reward"), c.reward);
    EXPECT_EQ(Shown("Move"), c.move);
    EXPECT_FALSE(Shown("Lock"));
    EXPECT_FLOAT_EQ(row->m_canvasGroup->alpha, c.alpha);
    // Only the claim switches the button off; below the count it is hidden but still interactable.
    EXPECT_EQ(row->m_rewardButton->interactable, !c.claimed);
    EXPECT_EQ(Text("Reward"), c.button);
  }
  // Two rewards show two of the four slots; none hides them all.
  ASSERT_EQ(row->m_rewardSlotList.size(), 4u);
  int active = 0;
  for (const auto& slot : row->m_rewardSlotList) active += slot->object().active_self() ? 1 : 0;
  EXPECT_EQ(active, 2);
  // Filling the same row with no rewards also proves that the two slots shown before are switched
  // off again.
  row->InitEntity(true, "USER_LEVEL;30", 0, false, 1, {}, nullptr);
  for (const auto& slot : row->m_rewardSlotList) EXPECT_FALSE(slot->object().active_self());
}

TEST_F(TriggerMissionRows, ALockedTriggerHidesTheGoToAndTheBarAndTellsWhatUnlocksIt) {
  // Maze has no unlock row: locked.
  row->InitEntity(true, "TOWER_CLEAR;12F", 3, false, 12, Gold(1), [this] { claims++; });
  EXPECT_EQ(Text("QuestName"), "desc_TOWER_CLEAR[12,12]");
  EXPECT_EQ(Text("Amount"), "3/12");
  EXPECT_TRUE(Shown("Lock"));
  EXPECT_FALSE(Shown("Move"));
  EXPECT_FALSE(Shown("Slider"));
  EXPECT_FLOAT_EQ(row->m_canvasGroup->alpha, 0.8f);
  EXPECT_FALSE(row->m_canvasGroup->interactable);
  // The click's own result is left unchecked; what matters is that the claim callback never runs.
  drv::click("Front/Row/Reward");
  EXPECT_EQ(claims, 0);
}

TEST_F(TriggerMissionRows, TheRewardTapDimsTheRowThenClaimsAndTheGoToFollowsTheDestination) {
  // A score of 40 against 30 is past the count, so the reward button is the one on show.
  row->InitEntity(true, "USER_LEVEL;30", 40, false, 30, Gold(1), [this] { claims++; });
  ASSERT_TRUE(drv::click("Front/Row/Reward"));
  EXPECT_EQ(claims, 1);
  EXPECT_FLOAT_EQ(row->m_canvasGroup->alpha, 0.8f);
  EXPECT_EQ(Text("Reward"), "ui_localize_complete[]");
  // A second tap before any new InitEntity must not claim again, so the count stays at 1.
  drv::click("Front/Row/Reward");
  EXPECT_EQ(claims, 1);

  // Reuses the claimed row with 10 of 30, which is below the count and so brings back the go-to.
  row->InitEntity(true, "USER_LEVEL;30", 10, false, 30, Gold(1), [this] { claims++; });
  ASSERT_TRUE(drv::click("Front/Row/Move"));
  EXPECT_EQ(moves, Texts{"Main"});
}

TEST_F(TriggerMissionRows, APurchaseTriggerWipesToTheLobbyAndOpensItsShopTab) {
  const struct {
    const char* trigger;
    Texts opened;
  } cases[] = {
      {"PURCHASE_STORE;Growth", {"CashShopPopup::InitializePopup Pumpkin Growth"}},
      {"PURCHASE_STORE;Special", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.trigger);
    GuiManager::Instance()->HideGuiBaseAll(false);
    // The log is static and compared as a whole; without clearing it, the Special case would still
    // see the Growth entry.
    MainUserWindow::OpenedLog.clear();
    engine::AudioLog::clear();
    DefineEvent::TriggerData(c.trigger, {}).MoveTrigger();
    EXPECT_NE(GuiManager::Instance()->Find<MainUserWindow>(), nullptr);
    EXPECT_EQ(testsupport::HeardClips(), Texts{"Effect_Popup_Open"});
    EXPECT_TRUE(MainUserWindow::OpenedLog.empty());  // the shop waits for the wipe
    // Runs past the wipe before looking again, so the empty log expected for Special means no tab
    // opened, not that it was still to come.
    world().run_seconds(0.7);
    EXPECT_EQ(MainUserWindow::OpenedLog, c.opened);
    // A purchase trigger takes its own route and must not reach the MoveContent hook.
    EXPECT_TRUE(moves.empty());
  }
}

}  // namespace
