// The battle's time side: the countdown of the time limit, the freezes while a special skill's
// cut-in plays, the shade that dims the field meanwhile, and the developer switches.

#include <cmath>
#include <limits>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CombatPresentation.h"
#include "core/Utils.h"
#include "engine/base/numeric.h"

using Battle::GameModeType;
using Battle::InGameStateType;
namespace Constants = Battle::Constants;

namespace {

// A pause duration: the value when above 0, else the disarmed timer.
float PauseTimerOf(float duration) { return duration > 0.0f ? duration : Utils::COOLTIME_FIRED; }

const Battle::BattleConstantsGroup* ClockSettings() { return Constants::BattleConstants.get(); }

}  // namespace

// ---- Time limit --------------------------------------------------------------------------------

int32_t InGameController::CurPlayTimeSeconds() const {
  return engine::trunc_to_int32(m_fCurPlayTime);
}
int32_t InGameController::CurPlayTimeMS() const {
  return engine::trunc_to_int32(m_fCurPlayTime * 1000.0f);
}
int32_t InGameController::CurLimitTimeSeconds() const {
  return engine::trunc_to_int32(m_fCurLimitTime);
}

// The clock's signal, out of line: with the walk of its handlers inline, the clock's step saved
// their registers in every step, and a battle without a display has no handler.
[[gnu::noinline]] static void RaiseChangeTime(float left) {
  InGameController::OnChangeTime.raise(left);
}

bool InGameController::CheckLimitTimeOver() {
  // The test reads the limit before this step's count: the battle ends in the step after the
  // remaining time dropped below one second.
  const float limit = m_fCurLimitTime;
  if (limit >= 1.0f && m_fCurPauseTime <= 0.0f) {
    m_fCurLimitTime = limit - DeltaTimeReal();
    m_fCurPlayTime += DeltaTimeReal();
    if (OnChangeTime.listed()) RaiseChangeTime(m_fCurLimitTime);
  }
  return limit < 1.0f;
}

void InGameController::HandleCheckLimitTime() {
  if (m_bCheckEndToIdleDelay) return;  // the end is decided: the clock stops
  if (!CheckLimitTimeOver()) return;
  m_nCurBattleWin = CurrentGameMode() == GameModeType::GUILD_HUNT ? 1 : 0;
  SetEndStateAllUnits();
  if (CurGameState == InGameStateType::PLAY) ChangeGameState(InGameStateType::GAMEOVER);
}

// ---- Special-skill pauses
// ------------------------------------------------------------------------

void InGameController::PauseGameForSpecialSkillStart(CharacterBase* _caster, float _fDuration) {
  CurrentPauseCharacter = _caster;
  m_fCurPauseTime = PauseTimerOf(_fDuration);
  OnPauseGame.raise(engine::Ref<CharacterBase>(_caster), true);
}

void InGameController::PauseGameForSpecialSkill(CharacterBase* _caster, bool _bPause,
                                                float _fDuration, bool _bSetShade,
                                                std::function<void()> _onComplete) {
  CurrentPauseCharacter = _caster;
  m_fCurPauseTime = PauseTimerOf(_fDuration);
  OnPauseGame.raise(engine::Ref<CharacterBase>(), false);
  if (_caster != nullptr) {
    ++m_nSkillPauseCount;
    if (IsArena && !_caster->IsPlayer()) {
      // An enemy caster of the arena keeps acting through its own freeze.
      if (_onComplete) OnEndPause.add(std::move(_onComplete));
      OnPauseGame.raise(engine::Ref<CharacterBase>(_caster), _bPause);
      if (_bSetShade) SetShade(true);
      return;
    }
    if (_fDuration > 0.0f) {
      const float casterPause = ClockSettings() ? ClockSettings()->SkillCasterPauseDuration : 0.0f;
      m_fCurCasterPauseTime = std::fmin(casterPause, _fDuration);
    }
  }
  if (_onComplete) OnEndPause.add(std::move(_onComplete));
  OnPauseGame.raise(engine::Ref<CharacterBase>(), _bPause);
  if (_bSetShade) SetShade(true);
}

// The ends of the two pauses, out of line: most steps end neither, and their tests then save no
// registers for these parts.
[[gnu::noinline]] static void EndPause(InGameController& c) {
  c.PauseGameForSpecialSkill(nullptr, false, Utils::COOLTIME_FIRED, false, nullptr);
  // Raised once, then emptied: a handler may add a handler for a later pause.
  engine::Signal<> ended = c.OnEndPause;
  c.OnEndPause.clear();
  ended.raise();
}

[[gnu::noinline]] static void EndCasterPause(InGameController& c) {
  if (CharacterBase* caster = c.CurrentPauseCharacter.get()) {
    c.SetPasueParticlesWithCaster(caster, false);
    caster->SetFlag(Battle::CharacterFlag::PAUSED, false);
  }
}

void InGameController::HandleCheckPauseTime() {
  if (Utils::CheckCooltime(m_fCurPauseTime, DeltaTimeReal())) EndPause(*this);
  if (Utils::CheckCooltime(m_fCurCasterPauseTime, DeltaTimeReal())) EndCasterPause(*this);
}

void InGameController::CompletePauseSkillAnimation() {
  if (m_nSkillPauseCount > 0) --m_nSkillPauseCount;
  m_fCurSkillFadeTime = ClockSettings() ? ClockSettings()->SkillFadeDelay : 0.0f;
}

void InGameController::HandleCheckSkillFadeTime() {
  if (m_bDefeatSlowMotion) return;
  if (Utils::CheckCooltime(m_fCurSkillFadeTime, DeltaTimeReal()) && m_nSkillPauseCount < 1)
    SetShade(false);
}

void InGameController::SetShade(bool _bShade) { OnChangeSpriteActive.raise(_bShade); }

namespace {

// The controller's answer to a unit's combat: the end of the pause when its caster dies, and the
// combat sounds through the audio manager's effect track (nothing with display off).
class ControllerCombatPresentation final : public CombatPresentation {
 public:
  void PlaySoundSFX(AssetBundleType bundle, const std::string& name) override {
    InGameServices* services = InGameServices::Installed;
    if (services == nullptr || services->AllCameraDisabled() || name.empty()) return;
    services->PlaySound(bundle, InGameServices::kTrackSFX, name, false, true, 1.0f);
  }
  void EndSpecialSkillPauseOf(CharacterBase& unit) override {
    InGameController* controller = InGameController::Instance();
    if (controller->IsPaused() && controller->CurrentPauseCharacter.get() == &unit) {
      controller->PauseGameForSpecialSkill(nullptr, false, 0.0f, false, nullptr);
    }
  }
};

}  // namespace

void InGameController::InstallSpecialSkillPause() {
  CharacterBase::PauseForSpecialSkill = [](CharacterBase& unit, float duration, bool cutScene) {
    InGameController* controller = InGameController::Instance();
    controller->PauseGameForSpecialSkill(&unit, true, duration, true, nullptr);
    if (cutScene) controller->SpawnCutScene(&unit);
  };
}

void InGameController::InstallCombatPresentation() {
  static ControllerCombatPresentation presentation;
  CombatPresentation::Installed = &presentation;
}

// ---- Developer switches
// --------------------------------------------------------------------------

bool InGameController::ToggleCheatOneKill() {
  IsCheatEnable_OneKill = IsCheatEnable_OneKill == 1 ? 0 : 1;
  return IsCheatEnable_OneKill == 1;
}

bool InGameController::ToggleCheatInvincible() {
  IsCheatEnable_Invincible = IsCheatEnable_Invincible == 1 ? 0 : 1;
  return IsCheatEnable_Invincible == 1;
}
