// The campaign battle from the formation editor, on the battle sample: the stage battle is
// entered as the stage screen does, the editor opens as the battle scene's troop popup does, two
// heroes are tapped on its picking list and its start button pressed; the begin request carries
// their ids, the battle window's showing starts the battle, which runs headless to its result and
// finishes, with the digests of the runner's own campaign runs of that line-up and seed, started
// through the battle window or without one.

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "battle/setup/BattleStageManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/heroes/troops/HeroInventoryPage_Composition_New.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "support/AudioClips.h"
#include "support/BattleSample.h"
#include "tables/TableManager.h"
#include "tools/battle/HeadlessBattle.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Mode = Battle::GameModeType;

class TroopRoad : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TableManager::Init(battlesample::MakeGroup()).ok()); }
  void TearDown() override { HeroTroopPopup_New::CurGameMode = Mode::NONE; }
};

TEST_F(TroopRoad, TwoTappedHeroesFightTheStageFromTheStartButton) {
  headless::BattleOptions o;
  o.seed = 7;
  // The roster: hero 1 of unit kHeroes[1] and hero 2 of unit kHeroes[3]; the scripted begin reply
  // carries them in slots 0 and 1, the line-up the taps make.
  o.allies = {battlesample::kHeroes[1], battlesample::kHeroes[3], 0, 0, 0};
  o.campaignStage = battlesample::kEmptyStage;
  o.finishBody = R"({"result":0,"campaign":"1-2","currency":{"gold":900},"gain":{"userexp":0}})";
  bool started = false;
  o.troopStart = [&] {
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    TroopTemplates::Register();
    BattleHudTemplates::Register();
    // The campaign's last line-up is empty: the editor opens without heroes.
    auto empty = MakeSharedList<std::optional<Battle::HeroSelectValue>>();
    for (int i = 0; i < 5; ++i) empty->push_back(Battle::HeroSelectValue(0));
    BattleStageManager::Instance()->SetHeroSelectList(Mode::CAMPAIN, empty);
    auto* editor =
        GuiManager::Instance()->Show<HeroTroopPopup_New>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(editor, nullptr);
    editor->InitializePopup(Mode::CAMPAIN, false);
    // The picking list lays its rows out on the next frames.
    for (int frame = 0; frame < 2; ++frame) editor->object().world().tick();
    for (int32_t heroid : {1, 2}) {
      HeroSlotInventory* tapped = nullptr;
      for (HeroSlotInventory* row : editor->m_HeroInventoryPage->GetInventorySlotList()) {
        if (row->GetUnitHeroID() == heroid) tapped = row;
      }
      ASSERT_NE(tapped, nullptr);
      ASSERT_TRUE(drv::click(&tapped->object()));
    }
    ASSERT_EQ(editor->m_CurHeroIDList, (std::vector<int32_t>{1, 2, 0, 0, 0}));
    ASSERT_TRUE(drv::click("Front/HeroTroopPopup_New/Start"));
    started = GuiManager::Instance()->Find<BattleMainWindow>() != nullptr;
  };
  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  EXPECT_TRUE(started);
  ASSERT_TRUE(out.decided);
  const auto begins = out.RequestsTo("/Campaign/Begin");
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(begins[0]->Field("heroids"), "1;2;;;");
  EXPECT_EQ(out.RequestsTo("/Campaign/Finish").size(), 1u);

  // The runner's own campaign run of the same line-up and seed.
  headless::BattleOptions own;
  own.seed = 7;
  own.allies = o.allies;
  own.campaignStage = battlesample::kEmptyStage;
  own.finishBody = o.finishBody;
  own.troopStart = [] {
    BattleHudTemplates::Register();
    GuiManager::Instance()->Show<BattleMainWindow>(GuiManager::ELayerType::Front, true);
  };
  headless::HeadlessBattle again;
  const headless::BattleOutcome expected = again.Run(own);
  ASSERT_TRUE(expected.decided);
  EXPECT_TRUE(out.win);
  EXPECT_EQ(out.win, expected.win);
  EXPECT_EQ(out.steps, expected.steps);
  EXPECT_EQ(out.digest, expected.digest);

  // The runner's plain start (the set-up's start without any window) fights the same battle too:
  // neither the editor nor the battle window changes anything before the first step.
  own.troopStart = nullptr;
  headless::HeadlessBattle plain;
  const headless::BattleOutcome unwindowed = plain.Run(own);
  ASSERT_TRUE(unwindowed.decided);
  EXPECT_EQ(out.steps, unwindowed.steps);
  EXPECT_EQ(out.hashes, unwindowed.hashes);
}

}  // namespace
