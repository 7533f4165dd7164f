/*
 * Takes a guild-war battle from its opening animation into the fight and keeps the HUD current.
 * Entry hides the HUD groups and starts a delayed sequence that plays the opening; the finish
 * callback then shows the groups, subscribes to the controller's events and starts the battle.
 * From there the events fill the texts and the clock, while the per-frame update polls only the HP
 * bars. A simulated attack cancels the pending opening and goes straight to the same steps.
 * Leaving undoes the subscriptions, because the events are static and would otherwise keep calling
 * this window.
 */
#include "screens/battle/hud/BattleMainWindow_GuildWar.h"

#include <cmath>
#include <string>

#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/presentation/AudioManager.h"
#include "battle/setup/BattleStageManager.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/battle/hud/HudObjects.h"
#include "screens/battle/hud/PausePopup.h"
#include "ui/windows/GuiManager.h"

using Battle::BattleSpeedType;
using BattleHud::SetShown;

// The quitting test comes first so that the controller instance is not asked for during shutdown.
BattleMainWindow_GuildWar* BattleMainWindow_GuildWar::Current() {
  if (InGameController::IsQuitting()) return nullptr;
  return BattleHud::ShownWindow(InGameController::Instance()->CurrentBattleMainWindow_GuildBattle);
}

// ---- Entry ------------------------------------------------------------------------------

void BattleMainWindow_GuildWar::OnEnter() {
  // With the simulation flag already set, entry changes nothing: no music, no emblems, no hidden
  // groups and no pending opening.
  if (InGameController::Instance()->IsSimulation) return;
  BattleStageManager* stage = BattleStageManager::Instance();
  if (!AudioManager::IsQuitting()) AudioManager::Instance()->Stop(TrackPlayType::BGM);
  if (BattleGuildWarTopUI* top = m_BattleTopUI.get()) {
    // The flag picks both the guild record that is read and the side of the top bar that is
    // filled, so the two cannot drift apart.
    for (bool ally : {true, false}) {
      const auto& info =
          ally ? stage->CurrentGuildWarGuildInfo_Ally : stage->CurrentGuildWarGuildInfo_Enemy;
      top->InitGuildEmblem(info.emblemID, info.frameID, info.level, info.guildName, ally);
    }
  }
  if (GuildWarStartAnimation* opening = m_StartAnimation.get()) opening->object().set_active(false);
  SetActiveGroups(false);
  if (!AudioManager::IsQuitting()) {
    AudioManager::Instance()->Play(AssetBundleType::Bgm, TrackPlayType::BGM, "GuildWar", true, true,
                                   0.75f);
  }
  // Stopping first ends an entry still waiting from an earlier showing, so two of them cannot both
  // reach the opening.
  m_EntrySeq.stop();
  m_EntrySeq.start(*this, CoDelayedEntry(), "m_EntrySeq");
}

// Runs in m_EntrySeq, so stopping that slot during the wait means nothing below happens. Without
// an opening in the layout it goes directly to the finish step, and the battle still starts.
engine::Sequence BattleMainWindow_GuildWar::CoDelayedEntry() {
  co_await engine::seconds(0.3f);
  GuildWarStartAnimation* opening = m_StartAnimation.get();
  if (opening == nullptr) {
    OnStartAnimationFinish();
    co_return;
  }
  opening->object().set_active(true);
  BattleStageManager* stage = BattleStageManager::Instance();
  const auto& ally = stage->CurrentGuildWarGuildInfo_Ally;
  const auto& enemy = stage->CurrentGuildWarGuildInfo_Enemy;
  opening->InitializeGuildEmblem(ally.emblemID, ally.level, true);
  opening->InitializeGuildEmblem(enemy.emblemID, enemy.level, false);
  // The guild-war test supplies its own enemy captain; otherwise the stage's defence captain is
  // shown opposite the player's unit.
  const int32_t captain = InGameController::Instance()->IsGuildWarTest
                              ? stage->GuildWarTest_GetVSCaptianProfileID()
                              : stage->CurrentGuildWarDefenseCaptainID;
  // The callback holds a bare pointer to this window, so the window must outlive the opening.
  opening->InitAnimation({stage->CurrentGuildWarMyProfileUnitID, ally.guildName, 1},
                         {captain, enemy.guildName, 1}, [this] { OnStartAnimationFinish(); });
}

// Reached from the opening's callback or directly from the delayed entry when there is no opening.
// Handlers are subscribed before StartBattle so that events raised from the start onward reach
// this window.
void BattleMainWindow_GuildWar::OnStartAnimationFinish() {
  if (GuildWarStartAnimation* opening = m_StartAnimation.get()) opening->object().set_active(false);
  SetActiveGroups(true);
  InitalizeAddEventForBattle();
  // The opening starts the fight, unless one is under way already.
  if (!InGameController::Instance()->IsGameStart) StartBattle();
}

void BattleMainWindow_GuildWar::OnStart() {
  // Both bars begin full. The refresh delay begins at zero, so the first update after the game has
  // started replaces these values with real ratios.
  for (const auto& bar : {m_HPBarAlly, m_HPBarEnemy}) {
    if (engine::ui::Slider* s = bar.get()) s->set_value(1.0f);
  }
  SkillSlotTweenInitalize();
}

void BattleMainWindow_GuildWar::InitializeForSimulation() {
  if (!AudioManager::IsQuitting()) AudioManager::Instance()->Stop(TrackPlayType::BGM);
  InGameController* controller = InGameController::Instance();
  // In the guild-war test only the music stops here; the simulation flag is left alone and the
  // delayed opening carries on.
  if (controller->IsGuildWarTest) return;
  if (InGameServices* services = InGameServices::Installed)
    services->SetActiveAllCamerasForBattleSimulation(false, true, true);
  // Set before StartBattle so that code run by the start already sees a simulation.
  controller->IsSimulation = true;
  // The canvas switched off ends the entry's delayed opening; stopped here as well, so the
  // opening never starts whatever switches the display off.
  m_EntrySeq.stop();
  if (GuildWarStartAnimation* opening = m_StartAnimation.get()) opening->object().set_active(false);
  SetActiveGroups(true);
  InitalizeAddEventForBattle();
  StartBattle();
}

void BattleMainWindow_GuildWar::SetActiveGroups(bool on) {
  SetActiveBottomUIs(on, on);
  SetShown(m_goBottomUI, on);
  SetShown(m_goTopUI, on);
}

// Starts the fight through the stage manager, then hands the controller this window and a bare
// pointer to its transform. OnLeave clears that pointer so it does not stay behind after the
// window has gone.
void BattleMainWindow_GuildWar::StartBattle() {
  BattleStageManager::Instance()->StartBattleFromBattleScene();
  InGameController* controller = InGameController::Instance();
  controller->SetBattleMainWindow_GuildBattle(this);
  // The guild war's support cut-ins are placed inside this rectangle, its kill cut-ins beside it.
  controller->m_GuildWarHudTrans = &transform();
}

// Each handler is removed before it is added, so calling this again still leaves one subscription
// per event. Without the removal a second call could make every event run its handler twice.
void BattleMainWindow_GuildWar::InitalizeAddEventForBattle() {
  using W = BattleMainWindow_GuildWar;
  InGameController::OnInitializeUI.remove(this, &W::HandleInitInGameUI);
  InGameController::OnInitializeUI.add(this, &W::HandleInitInGameUI);
  InGameController::OnChangeTime.remove(this, &W::HandleChangeTime);
  InGameController::OnChangeTime.add(this, &W::HandleChangeTime);
  InGameController::OnInitializeComplete.remove(this, &W::HandleInitStatusSlot);
  InGameController::OnInitializeComplete.add(this, &W::HandleInitStatusSlot);
}

void BattleMainWindow_GuildWar::OnLeave() {
  using W = BattleMainWindow_GuildWar;
  InGameController::OnInitializeUI.remove(this, &W::HandleInitInGameUI);
  InGameController::OnChangeTime.remove(this, &W::HandleChangeTime);
  InGameController::OnInitializeComplete.remove(this, &W::HandleInitStatusSlot);
  m_EntrySeq.stop();
  if (!InGameController::IsQuitting()) {
    InGameController* controller = InGameController::Instance();
    // Cleared only while it still points at this window, so a transform set by another window in
    // the meantime is kept.
    if (controller->m_GuildWarHudTrans == &transform()) controller->m_GuildWarHudTrans = nullptr;
  }
}

// Runs on the controller's OnInitializeUI event. The speed buttons take the controller's current
// tier rather than a default, and the clock shows 180 seconds until the first OnChangeTime event
// replaces it.
void BattleMainWindow_GuildWar::InitializeInGameUI() {
  BattleStageManager* stage = BattleStageManager::Instance();
  SetActiveGameSpeedButton(InGameController::GameSpeedType);
  SetTime(180);
  SetReplayText();
  SetCPText();
  StartInitHeroSlotSpread();
  // The stage sets up its counts here, before the loop below reads them back for each side.
  stage->SetGuildBattleUnitCount();
  for (bool ally : {true, false})
    SetUnitCountText(ally, stage->GetCurrentGuildBattleUnitCount(ally));
}

// ---- Per frame --------------------------------------------------------------------------

void BattleMainWindow_GuildWar::on_update() {
  if (InGameController::IsQuitting()) return;
  const InGameController* controller = InGameController::Instance();
  if (!controller->IsGameStart) return;
  // The delay is reset to the full interval instead of carrying the overshoot over. With 0.2 s
  // frames it runs 0.5, 0.3, 0.1, -0.1, so the bars refresh on every third frame, 0.6 s apart.
  m_fCurDelayUpdateHP -= object().world().time().delta();
  if (m_fCurDelayUpdateHP > 0.0f) return;
  m_fCurDelayUpdateHP = kHPBarRefreshSeconds;
  if (engine::ui::Slider* s = m_HPBarAlly.get()) s->set_value(controller->GetHPRatioAllUnits(true));
  if (engine::ui::Slider* s = m_HPBarEnemy.get())
    s->set_value(controller->GetHPRatioAllUnits(false));
}

// ---- Texts and rows ---------------------------------------------------------------------

void BattleMainWindow_GuildWar::SetUnitCountText(bool bAlly, int32_t nCount) {
  if (engine::ui::Text* t = (bAlly ? m_UnitCountTextAlly : m_UnitCountTextEnemy).get())
    t->set_text("x" + std::to_string(nCount));
}

void BattleMainWindow_GuildWar::InitHeroSlotSpread(bool bAlly) {
  if (HeroSlotSpread* row = (bAlly ? m_HeroSlotSpread_Ally : m_HeroSlotSpread_Enemy).get())
    row->Renew();
}

void BattleMainWindow_GuildWar::StartInitHeroSlotSpread() {
  if (HeroSlotSpread* row = m_HeroSlotSpread_Ally.get()) row->Init(true);
  if (HeroSlotSpread* row = m_HeroSlotSpread_Enemy.get()) row->Init(false);
}

void BattleMainWindow_GuildWar::SetCPText() {
  const BattleStageManager* stage = BattleStageManager::Instance();
  if (engine::ui::Text* t = m_CPTextAlly.get()) t->set_text(stage->GetTotalPower_String(true));
  if (engine::ui::Text* t = m_CPTextEnemy.get()) t->set_text(stage->GetTotalPower_String(false));
}

void BattleMainWindow_GuildWar::SetTime(int32_t second) {
  if (LocalizeString* label = m_LimitTime.get())
    label->SetCustomText(BattleMainWindow::TimeText(second));
}

void BattleMainWindow_GuildWar::SetTime(float second) {
  // Floor makes 59.9 show as 59 and turns -0.5 into -1, where the cast alone would give 0.
  SetTime(static_cast<int32_t>(std::floor(second)));
}

void BattleMainWindow_GuildWar::SetReplayText() {
  SetShown(m_ReplayText, BattleStageManager::Instance()->IsReplay());
}

// ---- Buttons ----------------------------------------------------------------------------

void BattleMainWindow_GuildWar::SetActiveGameSpeedButton(BattleSpeedType tier) {
  // Remembered as the tier from which the next press of the speed button steps on.
  m_eCurrentSpeedType = tier;
  BattleMainWindow::ShowSpeedTier(tier, {&m_goFast_X2, &m_Fast_X2, &m_goFast_X2_Particle},
                                  {&m_goFast_X3, &m_Fast_X3, &m_goFast_X3_Particle},
                                  {&m_goFast_X4, &m_Fast_X4, &m_goFast_X4_Particle});
}

// Steps to the next tier that the unlocks allow and does nothing when that is the current one. The
// buttons follow only if the controller answers with exactly that tier's time scale; otherwise the
// stored tier stays and the next press asks again.
void BattleMainWindow_GuildWar::SetGameSpeedButton() {
  const BattleSpeedType next =
      BattleMainWindow::NextSpeedTier(m_eCurrentSpeedType, BattleMainWindow::IsUnlockSpeed3X(),
                                      BattleMainWindow::IsUnlockSpeed4X());
  if (next == m_eCurrentSpeedType) return;
  const float speed = InGameController::Instance()->SetGameSpeed(next);
  if (speed == BattleMainWindow::TimeScaleOf(next)) SetActiveGameSpeedButton(next);
}

void BattleMainWindow_GuildWar::SkipGame() { InGameController::Instance()->SkipArena(); }

// OnExit calls this in place of GuiBase::OnExit, so the back key brings up the pause and does not
// close the window.
void BattleMainWindow_GuildWar::OpenPause() {
  GuiManager::Instance()->Show<PausePopup>(GuiManager::ELayerType::Front, true);
}

void BattleMainWindow_GuildWar::SetActiveBottomUIs(bool bActiveLeft, bool bActiveRight) {
  SetShown(m_goBottomLeftUI, bActiveLeft);
  SetShown(m_goBottomRightUI, bActiveRight);
}

void BattleMainWindow_GuildWar::SkillSlotTweenInitalize() {
  BattleMainWindow::SlotBarPlaces(m_unitBattleStatusTween.get(), m_unitBattleStatusStartPosition,
                                  m_unitBattleStatusDestPosition);
}
