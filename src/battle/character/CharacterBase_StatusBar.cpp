// The unit's side of its status bars: the world-space bar above the head and the HUD slot, the
// bar that hides at full HP when the player's HP view is off, the buff-icon area, and in guild
// war the display options, the own-hero marker and the kill streak. Presentation only: with
// display off none of it runs, and nothing here changes the battle.

#include <algorithm>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/core/scene_object.h"
#include "model/DataStorage/Option_Game.h"

using Battle::CharacterFlag;

namespace {
// Above the head bone: the bar, and the buff icons 0.6 above the bar; the world boss's icons
// (it shows no bar) 2.1 above its head.
constexpr float kBarAboveHead = 0.3f;
constexpr float kBuffSpaceAboveBar = 0.6f;
constexpr float kWorldBossBuffSpaceAboveHead = 2.1f;
constexpr float kWorldUIDepth = -0.1f;

// Overwrites the whole position, depth included; only the height is offset from the given point.
// An empty reference is skipped, so callers need not test whether the unit has the object.
void Place(const engine::Ref<engine::SceneObject>& obj, CharacterBase::Vec2 at, float above) {
  if (engine::SceneObject* o = obj.get())
    o->transform().set_position({at.x, at.y + above, kWorldUIDepth});
}
void Show(const engine::Ref<engine::SceneObject>& obj, bool on) {
  if (engine::SceneObject* o = obj.get()) o->set_active(on);
}
}  // namespace

// Sorts the unit into one of three cases: no bar at all, a world boss with its icon area placed
// but no bar, or a normal unit whose bar is filled and placed. The hide-at-full flag is cleared
// first, so handlers left from an earlier call do nothing unless the option turns it on again.
void CharacterBase::InitStatusBar() {
  m_bNoStatusBarWhenFully = false;
  m_bMaxHP = false;
  UnitStatusBarBase* bar = DisplayOff() ? nullptr : m_StatusWorldUI.get();
  if (bar != nullptr)
    bar->SetActiveStatusSlotBar(InGameController::CurrentGameMode() !=
                                Battle::GameModeType::WORLDBOSS);
  // With display off the flag is still set, but the scene objects are left untouched.
  if (FlagEquals(CharacterFlag::MAIN_IDLE) || FlagEquals(CharacterFlag::SYNCTOOL_ONLY) ||
      DisplayOff()) {
    SetFlag(CharacterFlag::NO_STATUSBAR, true);
    SetActiveStatusBar(false);
    if (!DisplayOff()) Show(m_UnitBuffSpace, false);
    return;
  }
  SetFlag(CharacterFlag::NO_STATUSBAR, false);
  const Vec2 head = HeadPosition();
  if (IsWorldBoss) {
    SetActiveStatusBar(false);
    Show(m_UnitBuffSpace, false);
    Place(m_UnitBuffSpace, head, kWorldBossBuffSpaceAboveHead);
    return;
  }
  m_bNoStatusBarWhenFully = false;
  if (bar == nullptr) return;
  SetActiveStatusBar(true);
  // The bar starts with zero mana and no HUD slot; SetStatusSlot initialises it again with the
  // current mana and the slot.
  bar->Init(!IsPlayer(), CurHP, MaxHP(), 0.0f, MaxMP(), nullptr);
  Place(engine::Ref<engine::SceneObject>(&bar->object()), head, kBarAboveHead);
  Place(m_UnitBuffSpace, head, kBarAboveHead + kBuffSpaceAboveBar);
  if (MaxMP() <= 0.0f) SetEnableMPSlider(false);
  // With the HP view off the bar starts hidden, and from then on the two HP events show and hide
  // it.
  if (!DataStorage::Option_Game::LoadHpView()) {
    m_bNoStatusBarWhenFully = true;
    m_bMaxHP = true;
    SetActiveStatusBar(false);
    // Removing before adding keeps one registration per handler when the bar is initialised again.
    OnLessMaxHP.remove(this, &CharacterBase::HandleCheckDisactiveSliderWhenLessMaxHP);
    OnLessMaxHP.add<&CharacterBase::HandleCheckDisactiveSliderWhenLessMaxHP>(this);
    OnMaxHP.remove(this, &CharacterBase::HandleCheckActiveSliderWhenMaxHP);
    OnMaxHP.add<&CharacterBase::HandleCheckActiveSliderWhenMaxHP>(this);
  }
}

// Like the other small setters below, this does nothing when display is off or the unit has no
// bar, so callers can use it unconditionally.
void CharacterBase::SetActiveStatusBar(bool on) {
  if (UnitStatusBarBase* bar = DisplayOff() ? nullptr : m_StatusWorldUI.get())
    bar->SetActiveStatusBar(on);
}

void CharacterBase::SetActiveStatusSlotBar(bool on) {
  if (UnitStatusBarBase* bar = DisplayOff() ? nullptr : m_StatusWorldUI.get())
    bar->SetActiveStatusSlotBar(on);
}

void CharacterBase::SetEnableHPSlider(bool on) {
  if (UnitStatusBarBase* bar = DisplayOff() ? nullptr : m_StatusWorldUI.get())
    bar->SetEnableHPSlider(on);
}

void CharacterBase::SetEnableMPSlider(bool on) {
  if (UnitStatusBarBase* bar = DisplayOff() ? nullptr : m_StatusWorldUI.get())
    bar->SetEnableMPSlider(on);
}

void CharacterBase::SetGrayStatusUI() {
  if (UnitStatusBarBase* bar = DisplayOff() ? nullptr : m_StatusWorldUI.get())
    bar->EnableGray(true);
}

void CharacterBase::RefreshStatusBarMP() {
  if (UnitStatusBarBase* bar = DisplayOff() ? nullptr : m_StatusWorldUI.get())
    bar->SetSteminaBar(CurMP, MaxMP());
}

// The flag is set even with display off, because it is not only for the bar: SetStartHAST reads it
// and gives a guild boss no opening dash state.
void CharacterBase::SetGuildBoss() {
  IsGuildBoss = true;
  SetEnableHPSlider(false);
}

// The slot is initialised before it is handed to the bar. A unit without a world bar still gets
// its slot filled.
void CharacterBase::SetStatusSlot(UnitBattleStatusSlotBase* slot) {
  if (slot == nullptr || DisplayOff()) return;
  slot->Init(this, IsPlayer(), UnitID, UnitGrade, CurHP, MaxHP());
  if (UnitStatusBarBase* bar = m_StatusWorldUI.get())
    bar->Init(!IsPlayer(), CurHP, MaxHP(), CurMP, MaxMP(), slot);
}

// Despite the name, this hides the bar, when HP is back at full. The test of the bar's present
// state avoids switching off one that is already hidden.
void CharacterBase::HandleCheckActiveSliderWhenMaxHP() {
  UnitStatusBarBase* bar = m_StatusWorldUI.get();
  if (m_bNoStatusBarWhenFully && bar != nullptr && bar->IsParentActive()) SetActiveStatusBar(false);
}

// The counterpart: shows the hidden bar once HP is below full.
void CharacterBase::HandleCheckDisactiveSliderWhenLessMaxHP() {
  UnitStatusBarBase* bar = m_StatusWorldUI.get();
  if (m_bNoStatusBarWhenFully && bar != nullptr && !bar->IsParentActive()) SetActiveStatusBar(true);
}

// Switches the bar's whole scene object, whereas SetActiveStatusBar asks the bar to do the
// switching.
void CharacterBase::SetActiveHPMPGage(bool on) {
  if (DisplayOff()) return;
  if (UnitStatusBarBase* bar = m_StatusWorldUI.get()) bar->object().set_active(on);
}

void CharacterBase::SetActiveBuffImage(bool on) {
  if (!DisplayOff()) Show(m_UnitBuffSpace, on);
}

// Applies the controller's options as they stand at the call; a later change of them needs another
// call.
void CharacterBase::CheckGuildBattleUIOptions() {
  InGameController* controller = InGameController::Instance();
  SetActiveHPMPGage(controller->EnableHPMPGamge);
  SetActiveBuffImage(controller->EnableBuffImage);
}

// Clears the streak before registering for kills, so a unit set up again starts from zero.
void CharacterBase::InitUI() {
  if (!InGameController::CurrentMode_IsGuildWar()) return;
  m_nCurKillCount_GuildBattle = 0;
  m_fCurKillCountCooltime_GuildBattle = 0.0f;
  SetStepWork(Battle::UnitStepWork::KILL_COUNT, false);
  CheckGuildBattleUIOptions();
  OnKills.remove(this, &CharacterBase::HandleGuildWarKillUnit);
  OnKills.add<&CharacterBase::HandleGuildWarKillUnit>(this);
  if (!DisplayOff()) {
    // Set either way, so a marker left visible on another unit is hidden.
    Show(m_goMyUnitMarker,
         IsPlayer() && UnitID == BattleStageManager::Instance()->CurrentGuildWarMyUnitID);
  }
}

void CharacterBase::UpdateUI() {
  // The cooldown first: it is set in a guild war only, and the mode is a look-up.
  if (m_fCurKillCountCooltime_GuildBattle <= 0.0f || !InGameController::CurrentMode_IsGuildWar())
    return;
  // The KILL_COUNT step work stays on only while time is left. With 0.01 left and a step of 0.02,
  // the cooldown falls to -0.01, the work is switched off and the streak returns to zero.
  m_fCurKillCountCooltime_GuildBattle -= InGameController::DeltaTime();
  SetStepWork(Battle::UnitStepWork::KILL_COUNT, m_fCurKillCountCooltime_GuildBattle > 0.0f);
  if (m_fCurKillCountCooltime_GuildBattle <= 0.0f) m_nCurKillCount_GuildBattle = 0;
}

// Counts only kills of the other side, and none where the killer or the killed is a summoner.
void CharacterBase::HandleGuildWarKillUnit(CharacterBase* killed) {
  if (killed == nullptr || killed->IsPlayer() == IsPlayer() || killed->IsSummoner() || IsSummoner())
    return;
  InGameController* controller = InGameController::Instance();
  controller->AddBattleGraphValue(Battle::BattleGraphType::KILL, PositionNumber, 1.0f);
  ++m_nCurKillCount_GuildBattle;
  const auto* settings = Battle::Constants::BattleConstants.get();
  // A named empty list, so the reference below stays valid to the end of the function when there
  // are no settings.
  const std::vector<float> none;
  const std::vector<float>& cooltimes = settings ? settings->KillCountCooltimes : none;
  // Each kill restarts the cooldown instead of adding to it. The streak picks the entry and stays
  // on the last one: with three entries, the first kill takes index 0 and the fifth min(5, 3) - 1
  // = 2. An empty list gives zero, which leaves the step work off.
  m_fCurKillCountCooltime_GuildBattle =
      cooltimes.empty() ? 0.0f
                        : cooltimes[static_cast<size_t>(
                              std::min<int32_t>(m_nCurKillCount_GuildBattle,
                                                static_cast<int32_t>(cooltimes.size())) -
                              1)];
  SetStepWork(Battle::UnitStepWork::KILL_COUNT, m_fCurKillCountCooltime_GuildBattle > 0.0f);
  // A single kill shows no cutscene; it starts with the second kill of a streak.
  if (m_nCurKillCount_GuildBattle >= 2)
    controller->SetKillCutscene(SkinID, killed->SkinID, IsPlayer(), m_nCurKillCount_GuildBattle);
}
