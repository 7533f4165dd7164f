/*
 * Sets up the battle HUD, turns controller events into widget updates and passes button presses
 * back to the controller. Entry hides the panels, subscribes to the events and only then starts
 * the battle, so the handlers are in place for what the start raises. The first event fills the
 * controls, and the next hands status slots to the units and slides the slot bar in, after which
 * the bottom panels appear. Leaving undoes the subscriptions and stops the slide. Widget
 * references are mostly tested before use, so a layout may lack some of them.
 */
#include "screens/battle/hud/BattleMainWindow.h"

#include <cmath>

#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/presentation/AudioManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/vip/VIPManager.h"
#include "engine/base/format.h"
#include "screens/battle/hud/HudObjects.h"
#include "screens/battle/hud/PausePopup.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/EventBossTables.h"
#include "tables/rows/GuildTables.h"
#include "ui/helpers/Utils_Atlas.h"
#include "ui/windows/GuiManager.h"

using Battle::BattleSpeedType;
using Battle::GameModeType;

namespace {

const engine::Color kAutoOn{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

using BattleHud::SetShown;

// A replayed arena fight does not count as live, so it keeps the pause button and can open the
// pause popup.
bool IsLiveArena() {
  return BattleStageManager::Instance()->IsArena() && !InGameController::Instance()->IsReplay;
}

}  // namespace

// ---- Derived values ---------------------------------------------------------------------

BattleMainWindow* BattleMainWindow::Current() {
  // Tested before Instance(), so that the controller is not asked for while it is quitting.
  if (InGameController::IsQuitting()) return nullptr;
  return BattleHud::ShownWindow(InGameController::Instance()->CurrentBattleMainWindow);
}

// False from entry until InitializeInGameUI has run, and false again after OnLeave, even if the
// window object lives on.
bool BattleMainWindow::IsShownAndInitialized() {
  const BattleMainWindow* w = Current();
  return w != nullptr && w->IsInitializeUIEnd;
}

engine::Color BattleMainWindow::AutoInterfaceColor() {
  return InGameController::Instance()->IsAuto ? kAutoOn : kWhite;
}
bool BattleMainWindow::IsUnlockSpeed3X() { return VIPManager::IsUnlockBattleAccelx3(); }
bool BattleMainWindow::IsUnlockSpeed4X() { return VIPManager::IsUnlockBattleAccelx4(); }

// With both unlocks the cycle is NORMAL, X2, X3, X4, NORMAL; with neither it alternates between
// NORMAL and X2. unlock4X is read only when leaving X3, so without unlock3X it changes nothing
// from NORMAL or X2.
BattleSpeedType BattleMainWindow::NextSpeedTier(BattleSpeedType tier, bool unlock3X,
                                                bool unlock4X) {
  switch (tier) {
    case BattleSpeedType::NORMAL:
      return BattleSpeedType::FAST_X2;
    case BattleSpeedType::FAST_X2:
      return unlock3X ? BattleSpeedType::FAST_X3 : BattleSpeedType::NORMAL;
    case BattleSpeedType::FAST_X3:
      return unlock4X ? BattleSpeedType::FAST_X4 : BattleSpeedType::NORMAL;
    case BattleSpeedType::FAST_X4:
      return BattleSpeedType::NORMAL;
    default:
      return tier;
  }
}

// The scales are not multiples of NORMAL: FAST_X2 is 1.0 against 0.8, which is 1.25 times as fast.
// SetGameSpeedButton compares these values exactly with what the controller returns, so both sides
// must change together.
float BattleMainWindow::TimeScaleOf(BattleSpeedType tier) {
  switch (tier) {
    case BattleSpeedType::NORMAL:
      return 0.8f;
    case BattleSpeedType::FAST_X2:
      return 1.0f;
    case BattleSpeedType::FAST_X3:
      return 1.4f;
    case BattleSpeedType::FAST_X4:
      return 1.7f;
    default:
      return 0.0f;
  }
}

// Negative time reads "00:00". Minutes do not roll over into hours: 125 gives "02:05" and 3725
// gives "62:05".
std::string BattleMainWindow::TimeText(int32_t seconds) {
  if (seconds < 0) seconds = 0;
  return engine::format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

// ---- Entry and events -------------------------------------------------------------------

void BattleMainWindow::OnEnter() {
  // The bottom panels return in OnStatusSlotEntryEnd. A tutorial never gets there, because
  // StatusSlotTweenAnimation returns early, so hiding them here would leave them hidden.
  if (!BattleStageManager::Instance()->IsTutorial()) SetActiveBottomUIs(false, false);
  SetActiveBuffIcons(false);
  InitalizeAddEventForBattle();
  StartBattle();
}

void BattleMainWindow::OnStart() { SkillSlotTweenInitalize(); }

void BattleMainWindow::InitalizeAddEventForBattle() {
  // Each handler is removed before it is added, so entering twice still leaves one subscription
  // and one call per event.
  InGameController::OnInitializeUI.remove(this, &BattleMainWindow::HandleInitInGameUI);
  InGameController::OnInitializeUI.add(this, &BattleMainWindow::HandleInitInGameUI);
  InGameController::OnInitializeComplete.remove(this, &BattleMainWindow::HandleInitStatusSlot);
  InGameController::OnInitializeComplete.add(this, &BattleMainWindow::HandleInitStatusSlot);
  InGameController::OnChangeTime.remove(this, &BattleMainWindow::HandleChangeTime);
  InGameController::OnChangeTime.add(this, &BattleMainWindow::HandleChangeTime);
}

void BattleMainWindow::OnLeave() {
  // A closed HUD is initialized for no battle; the next battle's entry initializes it again.
  IsInitializeUIEnd = false;
  InGameController::OnInitializeUI.remove(this, &BattleMainWindow::HandleInitInGameUI);
  InGameController::OnInitializeComplete.remove(this, &BattleMainWindow::HandleInitStatusSlot);
  InGameController::OnChangeTime.remove(this, &BattleMainWindow::HandleChangeTime);
  // This one is subscribed in HandleInitStatusSlot, not with the three above, but it has to be
  // dropped here too.
  InGameController::OnTouchSkillEnable.remove(this, &BattleMainWindow::HandleTouchSkillOn);
  // A slide still running would go on moving the slot bar and finish by showing the bottom panels
  // of a closed window.
  m_Seq.stop();
}

void BattleMainWindow::StartBattle() {
  for (const auto& slot : m_UnitStatusSlotList) {
    if (UnitBattleStatusSlot* s = slot.get()) {
      s->SetActiveUIParticles(false);
      s->SetActiveBattleStatusSlot(false);
    }
  }
  // The controller gets the window before the battle starts, so code run by the start can already
  // find it through Current().
  InGameController::Instance()->SetBattleMainWindow(this);
  BattleStageManager* stage = BattleStageManager::Instance();
  stage->StartBattleFromBattleScene();
  InGameServices* services = InGameServices::Installed;
  // Without installed services the cameras count as on, and the music plays.
  const bool camerasOff = services != nullptr && services->AllCameraDisabled();
  // The battle is already running at this point; the early return skips only the music.
  if (camerasOff || stage->CurrentGameMode == GameModeType::DUNGEON || AudioManager::IsQuitting())
    return;
  // The game mode is tested before the tutorial flag, so a ranking or world boss battle keeps its
  // own track even when the stage is a tutorial.
  const char* music = "Battle";
  if (stage->CurrentGameMode == GameModeType::PVE_RANKING)
    music = "PvERanking";
  else if (stage->CurrentGameMode == GameModeType::WORLDBOSS)
    music = "WorldBoss";
  else if (stage->IsTutorial())
    music = "Tutorial";
  AudioManager* audio = AudioManager::Instance();
  audio->Stop(TrackPlayType::BGM);
  audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, music, true, true, 0.75f);
}

void BattleMainWindow::InitializeInGameUI() {
  InGameController* controller = InGameController::Instance();
  BattleStageManager* stage = BattleStageManager::Instance();
  if (AtlasImage* a = m_Auto.get()) a->SetColor(AutoInterfaceColor());
  SetShown(m_goAutoParticle, controller->IsAuto);
  SetActiveGameSpeedButton(InGameController::GameSpeedType);
  // Shows "01:30" until the first OnChangeTime event brings the real value.
  SetTime(90);
  SetBuffIconUI();
  SetShown(m_ReplayText, stage->IsReplay());
  SetShown(m_goAuto, !stage->IsReplay() && !stage->IsArena() &&
                         stage->CurrentGameMode != GameModeType::WORLDBOSS);
  // Set ahead of the guild-hunt branch, so the early return below also leaves the window marked as
  // initialized.
  IsInitializeUIEnd = true;
  if (stage->CurrentGameMode != GameModeType::GUILD_HUNT) {
    SetActiveBossUIs(false);
    return;
  }
  SetActiveBossUIs(true);
  SetTextBossBuffCount(0);
  // Stays 0 without services or a reward row; the label then reads "0 / 0" and the slider stands
  // at 0.
  int64_t target = 0;
  if (InGameServices* services = InGameServices::Installed) {
    if (stage->IsEventBoss1st()) {
      if (const auto* row = services->GetEventBossHuntingRewardData(0))
        target = row->EventBossStepUpDamage;
    } else if (const auto* row = services->GetGuildHuntingRewardData(0)) {
      target = row->StepUpDamage;
    }
  }
  SetTextBossDamage(0.0, static_cast<double>(target));
  SetBossTreasureIcon(1);
  // Clears the range the call above recorded, so the next positive target opens a first range that
  // starts at 0.
  m_dCurrentBossDamageSliderMax = m_dPrevBossDamageSliderMax = 0.0;
}

// ---- Buttons ----------------------------------------------------------------------------

void BattleMainWindow::SetActiveGameSpeedButton(BattleSpeedType tier) {
  // Remembered because SetGameSpeedButton works out the next tier from it.
  m_eCurrentSpeedType = tier;
  ShowSpeedTier(tier, {&m_goFast_X2, &m_Fast_X2, &m_goFast_X2_Particle},
                {&m_goFast_X3, &m_Fast_X3, &m_goFast_X3_Particle},
                {&m_goFast_X4, &m_Fast_X4, &m_goFast_X4_Particle});
}

void BattleMainWindow::ShowSpeedTier(BattleSpeedType tier, SpeedButton x2, SpeedButton x3,
                                     SpeedButton x4) {
  // Per tier: the button shown, its face and glow; NORMAL shows the x2 button white, unlit.
  const struct {
    BattleSpeedType tier;
    engine::Ref<engine::SceneObject>* button;
    engine::Ref<AtlasImage>* face;
    engine::Ref<engine::SceneObject>* glow;
  } tiers[] = {{BattleSpeedType::NORMAL, x2.button, x2.face, nullptr},
               {BattleSpeedType::FAST_X2, x2.button, x2.face, x2.glow},
               {BattleSpeedType::FAST_X3, x3.button, x3.face, x3.glow},
               {BattleSpeedType::FAST_X4, x4.button, x4.face, x4.glow}};
  // Everything is hidden before anything is shown, since NORMAL and FAST_X2 share one button. In a
  // single pass the FAST_X2 row would hide the button NORMAL had just shown. A tier outside the
  // table leaves all the buttons hidden.
  for (const auto& t : tiers) {
    SetShown(*t.button, false);
    if (t.glow != nullptr) SetShown(*t.glow, false);
  }
  for (const auto& t : tiers) {
    if (t.tier != tier) continue;
    SetShown(*t.button, true);
    if (t.glow != nullptr) SetShown(*t.glow, true);
    if (AtlasImage* face = t.face->get()) face->SetColor(t.glow != nullptr ? kAutoOn : kWhite);
  }
}

void BattleMainWindow::SetGameSpeedButton() {
  const BattleSpeedType next =
      NextSpeedTier(m_eCurrentSpeedType, IsUnlockSpeed3X(), IsUnlockSpeed4X());
  // A tier outside the cycle maps to itself, so the press does nothing.
  if (next == m_eCurrentSpeedType) return;
  const float speed = InGameController::Instance()->SetGameSpeed(next);
  // The button follows the controller's answer, not the request. Going from NORMAL to FAST_X2, a
  // returned 1.0 moves the button on; another value leaves button and stored tier as they were.
  if (speed == TimeScaleOf(next)) SetActiveGameSpeedButton(next);
}

void BattleMainWindow::SetToggleAuto() {
  InGameController* controller = InGameController::Instance();
  // In a tutorial auto can be switched on but not off again.
  if (BattleStageManager::Instance()->IsTutorial() && controller->IsAuto) return;
  const bool on = controller->ToggleAuto();
  if (AtlasImage* a = m_Auto.get()) a->SetColor(on ? kAutoOn : kWhite);
  SetShown(m_goAutoParticle, on);
}

void BattleMainWindow::SkipGame() { InGameController::Instance()->SkipArena(); }

void BattleMainWindow::OpenPause() {
  // The back key also arrives here through OnExit, so a live arena fight ignores it as well.
  if (IsLiveArena()) return;
  GuiManager::Instance()->Show<PausePopup>(GuiManager::ELayerType::Front, true);
}

void BattleMainWindow::SetActiveBottomUIs(bool bActiveLeft, bool bActiveRight) {
  SetShown(m_bottomLeftUI, bActiveLeft);
  SetShown(m_bottomRightUI, bActiveRight);
}

// ---- Texts ------------------------------------------------------------------------------

void BattleMainWindow::SetTime(int32_t second) {
  if (LocalizeString* label = m_LimitTime.get()) label->SetCustomText(TimeText(second));
}

// Rounds down, so 59.9 shows "00:59". A value just below zero becomes -1, which TimeText clamps to
// "00:00".
void BattleMainWindow::SetTime(float second) { SetTime(static_cast<int32_t>(std::floor(second))); }

void BattleMainWindow::SetTextBossBuffCount(int32_t nCount) {
  // A negative count leaves the previous text in place.
  if (nCount < 0) return;
  if (engine::ui::Text* t = m_BossBuffCountText.get()) t->set_text(std::to_string(nCount));
}

void BattleMainWindow::SetTextBossDamage(double dCurrentDamage, double dTargetDamage) {
  // A higher target starts a new slider range whose lower end is the old target. After a reset,
  // target 1000 gives the range 0 to 1000, and damage 500 puts the slider at 0.5. When the target
  // rises to 3000 the range is 1000 to 3000, and damage 1500 gives 500 / 2000 = 0.25.
  if (dTargetDamage > m_dCurrentBossDamageSliderMax) {
    m_dPrevBossDamageSliderMax = m_dCurrentBossDamageSliderMax;
    m_dCurrentBossDamageSliderMax = dTargetDamage;
  }
  if (LocalizeString* label = m_BossDamageText.get()) {
    label->SetCustomText(
        engine::format("<color=#ffe867>{0:N0}</color> / {1:N0}", dCurrentDamage, dTargetDamage));
  }
  // The span is zero or negative when the target does not exceed the range's lower end; the slider
  // then goes to 0 instead of dividing by it.
  const double span = dTargetDamage - m_dPrevBossDamageSliderMax;
  const double value = span > 0.0 ? (dCurrentDamage - m_dPrevBossDamageSliderMax) / span : 0.0;
  if (engine::ui::Slider* s = m_BossDamageSlider.get()) s->set_value(static_cast<float>(value));
}

void BattleMainWindow::SetBossTreasureIcon(int32_t step) {
  if (m_BossTreasureImage.get() == nullptr || m_BossTreasureCountText.get() == nullptr) return;
  Utils::SetGuildBossRewardBox(m_BossTreasureImage.get(), step);
  // The count trails the step by one: step 1, used at setup, shows 0.
  m_BossTreasureCountText->SetCustomText(std::to_string(step - 1));
}

void BattleMainWindow::RefreshUI_DPS() {
  using Helper_Currency::ChangeMeasureToNumber;
  InGameController* c = InGameController::Instance();
  // Before any time has passed the rate is 0, which avoids a division by zero.
  const int64_t perSecond =
      c->DPS_Time > 0.0f
          ? static_cast<int64_t>(static_cast<float>(c->DPS_TotalDamage) / c->DPS_Time)
          : 0;
  const int32_t seconds = static_cast<int32_t>(c->DPS_Time);
  if (engine::ui::Text* left = m_textDPSTestLeft.get()) {
    left->set_text("DPS : " + ChangeMeasureToNumber(perSecond) +
                   "\nH-DMG : " + ChangeMeasureToNumber(c->DPS_MaxDamage) +
                   "\nT-DMG : " + ChangeMeasureToNumber(c->DPS_TotalDamage) +
                   engine::format("\nTIME : {0}s", seconds));
  }
  // The order must match the labels in names below, as both are read with the same index.
  const int64_t kinds[] = {c->DPS_TotalDamage_ATK, c->DPS_TotalDamage_ULT, c->DPS_TotalDamage_SP01,
                           c->DPS_TotalDamage_SP02, c->DPS_TotalDamage_SP03};
  float sum = 0.0f;
  for (int64_t k : kinds) sum += static_cast<float>(k);
  // With no damage yet, dividing by 1 makes every share 0%.
  if (sum == 0.0f) sum = 1.0f;
  const char* names[] = {"NA : {0} ({1}%)", "\nULT : {0} ({1}%)", "\nSP1 : {0} ({1}%)",
                         "\nSP2 : {0} ({1}%)", "\nSP3 : {0} ({1}%)"};
  std::string right;
  for (size_t i = 0; i < 5; ++i) {
    // Shares are cut to whole percent, so they may add up to less than 100: three equal kinds show
    // 33% each.
    const int32_t share = static_cast<int32_t>(static_cast<float>(kinds[i]) / sum * 100.0f);
    right += engine::format(names[i], ChangeMeasureToNumber(kinds[i]), share);
  }
  if (engine::ui::Text* t = m_textDPSTestRight.get()) t->set_text(right);
}

void BattleMainWindow::SetCoinAmount(int64_t amount) {
  if (LocalizeString* l = m_CoinAmount.get())
    l->SetCustomText(Helper_Currency::ChangeMeasureToNumber(amount));
}

void BattleMainWindow::SetChastAmount(int64_t amount) {
  if (LocalizeString* l = m_ChastAmount.get())
    l->SetCustomText(Helper_Currency::ChangeMeasureToNumber(amount));
}

// ---- Faction-buff rows and boss panels --------------------------------------------------

void BattleMainWindow::SetBuffIconUI() {
  BattleStageManager* stage = BattleStageManager::Instance();
  using Side = Helper_FactionBuff::FactionBuffType;
  // These modes pass no unit list and return before SetActiveBuffIcons(true), so the rows are not
  // switched on here after OnEnter hid them.
  if (stage->CurrentGameMode == GameModeType::DEMO || stage->CurrentGameMode == GameModeType::DPS) {
    if (BuffIconSpread* a = m_BuffSpreadAlly.get()) a->Init(Side::Ally, nullptr);
    if (BuffIconSpread* e = m_BuffSpreadEnemy.get()) e->Init(Side::Enemy, nullptr);
    return;
  }
  // Both lists are locals passed by pointer, so the pointers are valid only until this function
  // returns.
  const std::vector<int32_t> allies = stage->GetCurrentUnitIDListForBuffIcon(Side::Ally);
  const std::vector<int32_t> enemies = stage->GetCurrentUnitIDListForBuffIcon(Side::Enemy);
  if (BuffIconSpread* a = m_BuffSpreadAlly.get()) a->Init(Side::Ally, &allies);
  if (BuffIconSpread* e = m_BuffSpreadEnemy.get()) e->Init(Side::Enemy, &enemies);
  InGameServices* services = InGameServices::Installed;
  if (services == nullptr || !services->AllCameraDisabled()) SetActiveBuffIcons(true);
}

void BattleMainWindow::SetActiveBuffIcons(bool on) {
  if (BuffIconSpread* a = m_BuffSpreadAlly.get()) a->object().set_active(on);
  if (BuffIconSpread* e = m_BuffSpreadEnemy.get()) e->object().set_active(on);
}

void BattleMainWindow::SetActiveBossUIs(bool on) { SetShown(m_goBossUIs, on); }

// ---- Status slots -----------------------------------------------------------------------

UnitBattleStatusSlot* BattleMainWindow::GetUnitStatusSlot(int32_t index) {
  // The sign is tested before the cast, which would turn a negative index into a huge one. Callers
  // must also expect null for an empty entry in the list.
  if (index < 0 || static_cast<size_t>(index) >= m_UnitStatusSlotList.size()) return nullptr;
  return m_UnitStatusSlotList[static_cast<size_t>(index)].get();
}

void BattleMainWindow::HandleInitStatusSlot() {
  InGameController::OnTouchSkillEnable.remove(this, &BattleMainWindow::HandleTouchSkillOn);
  InGameController::OnTouchSkillEnable.add(this, &BattleMainWindow::HandleTouchSkillOn);
  // All slots go off first, so that positions without a main ally unit stay hidden.
  for (const auto& slot : m_UnitStatusSlotList) {
    if (UnitBattleStatusSlot* s = slot.get()) s->SetActiveBattleStatusSlot(false);
  }
  for (const auto& ref :
       InGameController::Instance()->GetUnitList(Battle::UnitListType::UNIT_ALLIES_MAIN)) {
    CharacterBase* unit = ref.get();
    if (unit == nullptr) continue;
    // PositionNumber is the slot index. A unit whose position has no slot is skipped and gets no
    // status slot here.
    UnitBattleStatusSlot* slot = GetUnitStatusSlot(unit->PositionNumber);
    if (slot == nullptr) continue;
    slot->SetActiveBattleStatusSlot(true);
    unit->SetStatusSlot(slot);
    // The slot carries the same number that HandleTouchSkillOn uses to look it up.
    slot->SetTouchIndex(unit->PositionNumber);
  }
  StatusSlotTweenAnimation();
}

void BattleMainWindow::HandleTouchSkillOn(bool isOn, int32_t index) {
  if (UnitBattleStatusSlot* slot = GetUnitStatusSlot(index))
    slot->SetActiveSkillEnableParticle(isOn);
}

void BattleMainWindow::StatusSlotTweenAnimation() {
  if (BattleStageManager::Instance()->IsTutorial()) return;
  engine::SceneObject* parent = m_rectStatusSlotParent.get();
  if (parent == nullptr) {
    // With nothing to slide, the end state is applied at once; otherwise the bottom panels would
    // stay hidden.
    OnStatusSlotEntryEnd();
    return;
  }
  // Saved before the bar is moved down, because both the slide and its end position are computed
  // from it.
  m_vecStatusSlotParentOriginPOS = parent->transform().position();
  engine::Vec3 down = m_vecStatusSlotParentOriginPOS;
  down.y -= 2.0f;
  parent->transform().set_position(down);
  m_Seq.stop();
  m_Seq.start(*this, CoStatusSlotEntry(), "m_Seq");
}

engine::Sequence BattleMainWindow::CoStatusSlotEntry() {
  // Up to 0.3 above the origin in 0.3 s, then back to the origin in 0.15 s.
  const engine::Vec3 origin = m_vecStatusSlotParentOriginPOS;
  const struct {
    float from, to, seconds;
  } legs[] = {{origin.y - 2.0f, origin.y + 0.3f, 0.3f}, {origin.y + 0.3f, origin.y, 0.15f}};
  for (const auto& leg : legs) {
    float elapsed = 0.0f;
    while (elapsed < leg.seconds) {
      co_await engine::next_frame();
      elapsed += object().world().time().delta();
      // The last frame of a leg is clamped to 1, so the leg ends exactly on its target whatever
      // the frame length. Halfway through the first leg, at 0.15 s, the bar is 0.85 below the
      // origin.
      const float t = elapsed < leg.seconds ? elapsed / leg.seconds : 1.0f;
      // Looked up again on every frame, since the object may be gone after the wait.
      if (engine::SceneObject* parent = m_rectStatusSlotParent.get()) {
        engine::Vec3 p = origin;
        p.y = leg.from + (leg.to - leg.from) * t;
        parent->transform().set_position(p);
      }
    }
  }
  OnStatusSlotEntryEnd();
}

void BattleMainWindow::OnStatusSlotEntryEnd() {
  if (engine::SceneObject* parent = m_rectStatusSlotParent.get())
    parent->transform().set_position(m_vecStatusSlotParentOriginPOS);
  SetActiveBottomUIs(true, true);
  if (IsLiveArena()) {
    SetShown(m_goPause, false);
    // Without the VIP unlock a live arena fight shows neither skip nor pause.
    SetShown(m_goSkip, VIPManager::IsUnlockArenaBattleSkip());
  } else {
    SetShown(m_goSkip, false);
    SetShown(m_goPause, true);
  }
}

// Has to run before the bar is shown or hidden, as both moves read the two places stored here. The
// start position is the shown place and the destination the hidden one.
void BattleMainWindow::SkillSlotTweenInitalize() {
  SlotBarPlaces(m_unitBattleStatusTween.get(), m_unitBattleStatusStartPosition,
                m_unitBattleStatusDestPosition);
}

void BattleMainWindow::SlotBarPlaces(TweenPosition* tween, engine::Vec3& shown,
                                     engine::Vec3& hidden) {
  if (tween == nullptr) return;
  shown = tween->object().transform().local_position();
  // Without a RectTransform the hidden place equals the shown one. With one, a bar at y 0 and 200
  // high hides at y -200.
  hidden = shown;
  if (auto* rect = tween->object().get_component<engine::ui::RectTransform>())
    hidden.y -= rect->rect().height;
}

void BattleMainWindow::ShowUnitBattleStatusSlot(bool isDelay) {
  TweenPosition* tween = m_unitBattleStatusTween.get();
  // Does nothing unless the bar was hidden before, so repeated calls do not restart the motion.
  // The flag starts out false, meaning shown.
  if (tween == nullptr || !m_hideUnitBattleStatusTween) return;
  m_hideUnitBattleStatusTween = false;
  // A hide still in progress is stopped first, so that it does not keep moving the bar. With
  // isDelay the bar then slides up in 0.3 s; without it the bar jumps into place.
  tween->Stop();
  if (isDelay)
    tween->Init(m_unitBattleStatusDestPosition, m_unitBattleStatusStartPosition, 0.3f, false);
  else
    tween->object().transform().set_local_position(m_unitBattleStatusStartPosition);
}

void BattleMainWindow::HideUnitBattleStatusSlot() {
  TweenPosition* tween = m_unitBattleStatusTween.get();
  if (tween == nullptr || m_hideUnitBattleStatusTween) return;
  m_hideUnitBattleStatusTween = true;
  tween->Stop();
  // Starts from the full shown place, even if the bar was still on its way up, and has no instant
  // variant.
  tween->Init(m_unitBattleStatusStartPosition, m_unitBattleStatusDestPosition, 0.3f, false);
}
