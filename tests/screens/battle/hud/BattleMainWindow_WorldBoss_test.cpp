// The world-boss HUD: its HP text, and through the UI driver the entrance (mask, skip button) and
// the boss panel the skip button or the entrance's end brings up.

#include "screens/battle/hud/BattleMainWindow_WorldBoss.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "ui/UiWorld.h"

namespace {

namespace drv = engine::ui::driver;

TEST(WorldBossHudText, HPTextShortensBothHPAndFloorsThePercent) {
  const struct {
    float hp, maxHP, ratio;
    const char* text;
  } cases[] = {
      {1234567.0f, 2000000.0f, 0.617f, "1234K / 2000K (61%)"},  // 1234 stays above 9: no M
      {9999.0f, 10000.0f, 0.9999f, "9999 / 10K (99%)"},
      {0.0f, 10000.0f, 0.0f, "0 / 10K (0%)"},
      {500.9f, 1000.0f, 0.5009f, "500 / 1000 (50%)"},  // the HP truncated, not rounded
      {-20.0f, 1000.0f, -0.02f, "-20 / 1000 (0%)"},    // a negative ratio shows 0%
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BattleMainWindow_WorldBoss::HPText(c.hp, c.maxHP, c.ratio), c.text) << c.text;
  }
}

// Answers the world-boss hooks through the shown HUD, as the client's services do; the rest
// answers as a headless battle with its display on.
class WorldBossHudServices : public InGameServices {
 public:
  bool AllCameraDisabled() override { return false; }
  bool HasMainCamera() override { return false; }
  float GetMainCameraOrthographicSize() override { return 5.0f; }
  void SetMainCameraOrthographicSize(float) override {}
  engine::Vec3 GetMainCameraPosition() override { return {}; }
  void SetOriginalVolumeForIngame(bool) override {}
  void UpdateForIngameVoice(float, float) override {}
  const TableData::TableData_Eventbossreward* GetEventBossHuntingRewardData(int64_t) override {
    return nullptr;
  }
  const TableData::TableData_Guildhuntingreward* GetGuildHuntingRewardData(int64_t) override {
    return nullptr;
  }
  bool BlockEscapeKey() override { return false; }
  void ShowPausePopup() override {}
  bool HasWorldBossHud() override { return BattleMainWindow_WorldBoss::Current() != nullptr; }
  void WorldBossHud_SetHPSlider(double hp, double maxHP, float ratio) override {
    if (auto* hud = BattleMainWindow_WorldBoss::Current())
      hud->SetWorldBossHPSlider(static_cast<float>(hp), static_cast<float>(maxHP), ratio);
  }
};

class WorldBossHudTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    BattleHudTemplates::Register();
    InGameServices::Installed = &services;
    BattleStageManager::Instance()->CurrentGameMode = Battle::GameModeType::WORLDBOSS;
    WorldBossManager::Instance()->m_bossData.stepId = 12;
  }
  void TearDown() override {
    InGameServices::Installed = nullptr;
    UiWorld::TearDown();
  }
  static bool Shown(const std::string& path) {
    return drv::visible("Front/BattleMainWindow_WorldBoss/" + path);
  }
  // Mask, skip button, boss panel: "M", "S", "B" when shown.
  static std::string Entrance() {
    return std::string(Shown("LoadingBlackMask") ? "M" : "") + (Shown("Top/Skip") ? "S" : "") +
           (Shown("BossUIs") ? "B" : "");
  }

  WorldBossHudServices services;
};

TEST_F(WorldBossHudTest, TheMaskLastsToTheFirstInitializationAndSkipBringsUpTheBossPanel) {
  auto* w = gui->Show<BattleMainWindow_WorldBoss>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(w, nullptr);
  InGameController* controller = InGameController::Instance();
  EXPECT_EQ(controller->CurrentBattleMainWindow_WorldBoss.get(), w);
  EXPECT_EQ(controller->CurrentBattleMainWindow.get(), w);
  EXPECT_EQ(Entrance(), "MS");
  InGameController::OnInitializeUI.raise();
  EXPECT_EQ(Entrance(), "S");
  EXPECT_FALSE(Shown("BottomRight/Auto"));
  // The slot bar stays in place; the bottom groups show at once and skip keeps its state.
  InGameController::OnInitializeComplete.raise();
  EXPECT_TRUE(Shown("BottomRight"));
  EXPECT_EQ(Entrance(), "S");

  auto* boss = world().create_object("Boss")->add_component<CharacterBase>();
  controller->WorldBoss = boss;
  w->m_BossNameString->SetLocaleKey("ui_worldboss");
  ASSERT_TRUE(drv::click("Front/BattleMainWindow_WorldBoss/Top/Skip"));
  EXPECT_EQ(Entrance(), "B");
  EXPECT_TRUE(Shown("BossUIs/DamageSlider"));
  EXPECT_EQ(w->m_BossLevelText->text(), "12");
  EXPECT_EQ(w->m_BossNameString->Key(), "ui_worldboss");  // a boss without a unit row keeps it
  EXPECT_EQ(w->m_BossDamageText->GetText(), "0 / 0 (0%)");
  EXPECT_TRUE(controller->m_bSkippedStartAnimation);

  // The controller's HP updates reach the panel.
  const struct {
    float hp, maxHP, ratio;
    const char* text;
    float slider;
  } updates[] = {{1234567.0f, 2000000.0f, 0.617f, "1234K / 2000K (61%)", 0.617f},
                 {-5.0f, 2000000.0f, -0.1f, "-5 / 2000K (0%)", 0.0f}};
  for (const auto& u : updates) {
    w->SetWorldBossHPSlider(u.hp, u.maxHP, u.ratio);
    EXPECT_EQ(w->m_BossDamageText->GetText(), u.text);
    EXPECT_FLOAT_EQ(w->m_BossDamageSlider->value(), u.slider) << u.text;
  }
  // A second initialization neither brings back the mask nor hides the panel.
  InGameController::OnInitializeUI.raise();
  EXPECT_EQ(Entrance(), "B");
}

}  // namespace
