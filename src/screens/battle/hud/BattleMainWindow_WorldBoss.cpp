/*
 * Fits the battle HUD to a world-boss fight by running the base window's steps and adding its own
 * around them. A mask covers the screen from entry until the in-game initialization has run, and
 * the boss panel stays hidden until StartWorldBossUI opens it. The boss's HP is handed in through
 * SetWorldBossHPSlider; nothing here polls it per frame.
 */
#include "screens/battle/hud/BattleMainWindow_WorldBoss.h"

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "engine/base/format.h"
#include "localization/LocalizeManager.h"
#include "screens/battle/hud/HudObjects.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/UnitTables.h"

using BattleHud::SetShown;

BattleMainWindow_WorldBoss* BattleMainWindow_WorldBoss::Current() {
  if (InGameController::IsQuitting()) return nullptr;
  return BattleHud::ShownWindow(InGameController::Instance()->CurrentBattleMainWindow_WorldBoss);
}

// The percentage comes from the ratio passed in, not from the two HP values, and is cut off rather
// than rounded: 0.257 gives 25%, and 0.999 gives 99%. A boss with very little HP left can
// therefore show 0%.
std::string BattleMainWindow_WorldBoss::HPText(float fCurrentHP, float fMaxHP, float fRatioHP) {
  using Helper_Currency::ChangeMeasureToNumber;
  if (fRatioHP < 0.0f) fRatioHP = 0.0f;
  return engine::format("{0} / {1} ({2}%)", ChangeMeasureToNumber(static_cast<int64_t>(fCurrentHP)),
                        ChangeMeasureToNumber(static_cast<int64_t>(fMaxHP)),
                        static_cast<int32_t>(fRatioHP * 100.0f));
}

// ---- Entry ------------------------------------------------------------------------------

void BattleMainWindow_WorldBoss::OnEnter() {
  // The mask goes up before the base entry so that the HUD is covered while it is being set up.
  SetShown(m_goLoadingBlackMask, true);
  BattleMainWindow::OnEnter();
  // Done after the base entry, so these states win over whatever the base has shown.
  SetShown(m_goBossUIs, false);
  SetActiveSkipButton(true);
  InGameController::Instance()->SetBattleMainWindow_WorldBoss(this);
}

void BattleMainWindow_WorldBoss::InitializeInGameUI() {
  BattleMainWindow::InitializeInGameUI();
  // Lifted last, once the base has filled the HUD beneath it.
  SetShown(m_goLoadingBlackMask, false);
}

// ---- Faction-buff rows ------------------------------------------------------------------

void BattleMainWindow_WorldBoss::SetBuffIconUI() {
  using Side = Helper_FactionBuff::FactionBuffType;
  const std::vector<int32_t> allies2 =
      BattleStageManager::Instance()->GetCurrentUnitIDListForBuffIcon(Side::Ally2);
  // The row gets the address of a local list, so it must not hold on to that pointer after Init
  // returns.
  if (BuffIconSpread* row = m_BuffSpreadAlly2.get()) row->Init(Side::Ally2, &allies2);
  BattleMainWindow::SetBuffIconUI();
}

void BattleMainWindow_WorldBoss::SetActiveBuffIcons(bool on) {
  BattleMainWindow::SetActiveBuffIcons(on);
  if (BuffIconSpread* row = m_BuffSpreadAlly2.get()) row->object().set_active(on);
}

// ---- Boss panel -------------------------------------------------------------------------

void BattleMainWindow_WorldBoss::StartWorldBossUI() {
  SetActiveSkipButton(false);
  SetShown(m_goBossUIs, true);
  // The slider and the text have active flags of their own, so showing the panel would not bring
  // them back if they had been switched off.
  if (engine::ui::Slider* s = m_BossDamageSlider.get()) s->object().set_active(true);
  if (LocalizeString* t = m_BossDamageText.get()) t->object().set_active(true);
  SetBossNameLocalize();
  // The level shown is the manager's current boss step, not a value read from the boss unit.
  SetBossLevel(WorldBossManager::Instance()->GetCurrBossStepID());
  // Comes last, when the slider and the text are already active.
  InGameController::Instance()->HandleCheckWorldBossHP();
}

void BattleMainWindow_WorldBoss::OnButtonSkipBossStartAnimation() {
  InGameController::Instance()->WorldBoss_SkipStartAnimation();
  StartWorldBossUI();
}

void BattleMainWindow_WorldBoss::SetActiveSkipButton(bool on) { SetShown(m_goSkip, on); }

void BattleMainWindow_WorldBoss::SetWorldBossHPSlider(float fCurrentHP, float fMaxHP,
                                                      float fRatioHP) {
  // Limited here as well as in HPText because the slider takes the ratio directly: -0.02 sets the
  // bar to 0.
  if (fRatioHP < 0.0f) fRatioHP = 0.0f;
  if (engine::ui::Slider* s = m_BossDamageSlider.get()) s->set_value(fRatioHP);
  if (LocalizeString* t = m_BossDamageText.get())
    t->SetCustomText(HPText(fCurrentHP, fMaxHP, fRatioHP));
}

void BattleMainWindow_WorldBoss::SetBossNameLocalize() {
  const CharacterBase* boss = InGameController::Instance()->WorldBoss.get();
  // With no boss present, id 0 is looked up; if no row is found, the label keeps its text.
  const TableData::TableData_Unitbase* row =
      TableManager::Unit::Base::Find(boss != nullptr ? boss->UnitID : 0);
  LocalizeString* label = m_BossNameString.get();
  if (row == nullptr || row->Name.empty() || label == nullptr) return;
  label->SetLocaleKey(LocalizeManager::Instance()->GetLocalizeStr(row->Name));
}

void BattleMainWindow_WorldBoss::SetBossLevel(int32_t nLevel) {
  if (engine::ui::Text* t = m_BossLevelText.get()) t->set_text(std::to_string(nLevel));
}
