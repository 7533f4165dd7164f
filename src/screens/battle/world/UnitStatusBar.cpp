/*
 * Turns a unit's HP, stamina and shield numbers into gauge ratios, sprites and tints, and drives
 * the HUD slot's portrait and skill effects. An HP report is stored, passed to the linked slot's
 * bar and handled by StartDecrease, which both kinds of bar share: it sets the HP ratio and starts
 * a timed sequence that lowers the delayed ratio towards it. Init links the slot, so reports reach
 * it only afterwards. The slot learns of skill starts and of the battle's start and end through
 * signals, whose handlers move, show or hide the glow and the burst.
 */
#include "screens/battle/world/UnitStatusBar.h"

#include "battle/InGameController.h"
#include "battle/UnitTemplates.h"
#include "battle/character/CharacterBase.h"
#include "model/DefineSpriteAtlas.h"
#include "tables/registry/Unit.h"
#include "ui/helpers/Utils_Atlas.h"

namespace {

// A maximum of 0 or less gives an empty gauge instead of a division by zero. 30 of 120 gives 0.25;
// nothing is clamped, so 150 of 120 gives 1.25.
float Ratio(float value, float max) { return max > 0.0f ? value / max : 0.0f; }

const engine::Color kGray{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void Tint(const engine::Ref<AtlasImage>& image, bool gray) {
  if (AtlasImage* i = image.get()) i->SetColor(gray ? kGray : kWhite);
}

void SetSideSprite(const engine::Ref<AtlasImage>& image, const DefineSpriteAtlas::Names& names,
                   bool enemy) {
  AtlasImage* i = image.get();
  const size_t side = enemy ? 1 : 0;
  // A list without an entry for the side leaves the present sprite in place: with a single name
  // the ally image is set and the enemy one is skipped.
  if (i != nullptr && side < names.size()) i->SetAtlas(AtlasType::UIRESDEFAULT, names[side]);
}

void SetActive(const engine::Ref<AtlasImage>& image, bool on) {
  if (AtlasImage* i = image.get()) i->object().set_active(on);
}

}  // namespace

// ---- UnitStatusBar ----------------------------------------------------------------------

void UnitStatusBar::InstallOnUnitTemplates() {
  UnitTemplates::AddStatusBar = [](engine::SceneObject& place) {
    // m_Parent is the very object the bar sits on, so SetActiveStatusBar(false) makes the bar
    // itself inactive: stamina and shield reports are then dropped, while HP is still stored.
    place.add_component<UnitStatusBar>()->m_Parent = &place;
  };
}

void UnitStatusBar::Init(bool enemy, float health, float maxHealth, float stamina, float maxStamina,
                         UnitBattleStatusSlotBase* slot) {
  // Linked before EnableGray, which passes the white tint on to the slot. A slot of another type
  // becomes null in the cast, and the bar then works alone.
  m_UnitStatusSlot = dynamic_cast<UnitBattleStatusSlot*>(slot);
  m_Enemy = enemy;
  EnableGray(false);
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) s->object().set_active(true);
  SetGaugeSprites(enemy);
  m_fHealth = health;
  m_fMaxHealth = maxHealth;
  // Both ratios start equal, so the delayed bar has no gap to close: 80 of 100 puts both at 0.8.
  HealthRatio = HealthDecreaseRatio = Ratio(health, maxHealth);
  ShieldRatio = 0.0f;
  IsShieldShown = false;
  // Also hands the first stamina to the slot's bar, whose own Init sets none.
  SetSteminaBar(stamina, maxStamina);
  IsMPSliderEnabled = IsHPSliderEnabled = true;
}

void UnitStatusBar::SetGaugeSprites(bool enemy) {
  SetSideSprite(m_HealthImage, DefineSpriteAtlas::BATTLEHEALTHBAR, enemy);
  SetSideSprite(m_SteminaImage, DefineSpriteAtlas::BATTLESTEMINABAR, enemy);
  SetSideSprite(m_ShieldImage, DefineSpriteAtlas::BATTLESHIELDBAR, enemy);
}

void UnitStatusBar::SetHealthBar(float health, float maxHealth) {
  m_fHealth = health;
  m_fMaxHealth = maxHealth;
  // Passed on before any check of this bar's active state, so the slot's bar follows the HP even
  // while the world bar is hidden.
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) {
    if (UnitStatusSlotBar* bar = s->StatusBar()) bar->SetHealthBar(health, maxHealth);
  }
  StartDecrease();
}

void UnitStatusBar::StartDecrease() {
  // A run still going would lower the same ratio as a new one, so it is stopped before any branch,
  // death included.
  m_ieAnimation.stop();
  if (m_fHealth <= 0.0f) {
    // Returning before the ratios are touched freezes both HP bars at their last values; a later
    // report above 0 turns them white again.
    EnableGray(true);
    return;
  }
  EnableGray(false);
  // Taken before HealthRatio is overwritten. From full, a drop to 70 of 100 starts a run with the
  // delayed bar at 1.0; a further drop to 50 during that run finds 0.7 here, puts the delayed bar
  // at 0.7 and begins again with the wait.
  m_fPrevHealth = HealthRatio;
  HealthRatio = Ratio(m_fHealth, m_fMaxHealth);
  // The HP bar has reached or passed the delayed one, so nothing is left to trail. The stopped
  // sequence can no longer clear its flag, hence the reset here.
  if (HealthDecreaseRatio <= HealthRatio) {
    HealthDecreaseRatio = HealthRatio;
    m_bStartProgress = false;
    return;
  }
  // A loss during a run: the delayed bar first stands where the HP bar was before this loss.
  if (m_bStartProgress)
    HealthDecreaseRatio = m_fPrevHealth;
  else
    m_bStartProgress = true;
  if (object().active_in_hierarchy())
    m_ieAnimation.start(*this, CoDecreaseHealthBar(), "CoDecreaseHealthBar");
}

// With the default settings a gap of 0.3 closes in about 30 ticks, some 3 seconds after the first
// wait.
engine::Sequence UnitStatusBar::CoDecreaseHealthBar() {
  co_await engine::seconds(m_HealthBarDecreaseWaitTime);
  while (HealthDecreaseRatio > HealthRatio) {
    // A gap of one step or less is closed exactly: at 0.705 over 0.70 a full step would give
    // 0.695, below the HP bar. The equal ratios then end the loop.
    if (HealthRatio < HealthDecreaseRatio - m_HealthBarDecreaseAmount)
      HealthDecreaseRatio -= m_HealthBarDecreaseAmount;
    else
      HealthDecreaseRatio = HealthRatio;
    co_await engine::seconds(m_HealthBarDecreaseTickTime);
  }
  m_bStartProgress = false;
}

void UnitStatusBar::SetSteminaBar(float stamina, float maxStamina) {
  if (!object().active_in_hierarchy()) return;
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) {
    if (UnitStatusSlotBar* bar = s->StatusBar()) bar->SetSteminaBar(stamina, maxStamina);
  }
  SteminaRatio = Ratio(stamina, maxStamina);
}

void UnitStatusBar::SetShieldBar(float shield, float maxShield) {
  if (!object().active_in_hierarchy()) return;
  ShieldRatio = Ratio(shield, maxShield);
  IsShieldShown = ShieldRatio > 0.0f;
  SetActive(m_ShieldImage, IsShieldShown);
}

void UnitStatusBar::SetDecreaseToCurrent() {
  // A running sequence is not stopped; when it next wakes it finds no gap, ends and clears its
  // flag.
  HealthDecreaseRatio = HealthRatio;
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) s->SetDecreaseToCurrent();
}

void UnitStatusBar::SetActiveStatusBar(bool on) {
  m_bParentActive = on;
  if (engine::SceneObject* parent = m_Parent.get()) parent->set_active(on);
}

void UnitStatusBar::SetActiveStatusSlotBar(bool on) {
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) s->SetActiveStatusSlotBar(on);
}

void UnitStatusBar::TintGauges(bool gray) {
  IsGray = gray;
  // The shield gauge is not in this list and keeps its colour.
  for (const auto* image : {&m_HealthImage, &m_SteminaImage, &m_HealthFrame, &m_SteminaFrame})
    Tint(*image, gray);
}

void UnitStatusBar::EnableGray(bool on) {
  TintGauges(on);
  // The slot tints its portrait and frames but not the gauges of its bar; that bar greys them
  // itself when the HP report reaches its StartDecrease.
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) s->EnableGray(on);
}

// ---- UnitStatusSlotBar ------------------------------------------------------------------

void UnitStatusSlotBar::Init(bool enemy, float health, float maxHealth,
                             UnitBattleStatusSlot* slot) {
  // TintGauges rather than EnableGray, so only this bar's images change and no linked slot is
  // tinted.
  TintGauges(false);
  m_Enemy = enemy;
  m_UnitStatusSlot = slot;
  SetGaugeSprites(enemy);
  m_fHealth = health;
  m_fMaxHealth = maxHealth;
  HealthRatio = HealthDecreaseRatio = Ratio(health, maxHealth);
}

void UnitStatusSlotBar::SetHealthBar(float health, float maxHealth) {
  m_fHealth = health;
  m_fMaxHealth = maxHealth;
  // The inherited EnableGray called from here also tints the slot around this bar. While inactive,
  // only the HP numbers change and the ratios wait for the next report.
  if (object().active_in_hierarchy()) StartDecrease();
}

void UnitStatusSlotBar::SetSteminaBar(float stamina, float maxStamina) {
  if (object().active_in_hierarchy()) SteminaRatio = Ratio(stamina, maxStamina);
}

void UnitStatusSlotBar::SetShieldBar(float shield, float maxShield) {
  if (!object().active_in_hierarchy()) return;
  ShieldRatio = Ratio(shield, maxShield);
  IsShieldShown = ShieldRatio > 0.0f;
  SetActive(m_ShieldImage, IsShieldShown);
}

// ---- UnitBattleStatusSlot ---------------------------------------------------------------

void UnitBattleStatusSlot::Init(CharacterBase* unit, bool isEnemy, int32_t, int32_t grade,
                                float health, float maxHealth) {
  m_LinkCharacter = unit;
  if (unit == nullptr) return;
  if (UnitStatusSlotBar* bar = m_StatusBar.get()) bar->Init(isEnemy, health, maxHealth, this);

  m_BaseInfo = TableManager::Unit::Base::Find(unit->SkinID);
  if (m_BaseInfo != nullptr) {
    if (AtlasImage* portrait = m_Character.get())
      portrait->SetAtlas(AtlasType::UIUNIT, m_BaseInfo->SkeletonDataName);
    Utils::SetPropertySprite(m_PropertyIcon.get(), m_BaseInfo->FactionID);
    // The name comes from the origin unit's row, while portrait and faction come from the row
    // found by SkinID. If the origin has no row, the skin's own name is used.
    const TableData::TableData_Unitbase* origin =
        TableManager::Unit::Base::Find(m_BaseInfo->OriginUnitID);
    if (origin == nullptr) origin = m_BaseInfo;
    if (LocalizeString* name = m_CharacterName.get()) name->SetLocaleKey(origin->Name);
  }
  Utils::SetHeroBattleSlotFrameSprite(m_Frame.get(), grade);
  Utils::SetHeroBattleSlotBackgroundSprite(m_Background.get(), grade);
  // Star grades are 11 and up: star i shows from grade 11 + i.
  for (size_t i = 0; i < m_arrStar.size(); ++i)
    SetActive(m_arrStar[i], static_cast<int32_t>(i) < grade - 10);

  Unsubscribe();
  unit->OnSlotSkillStart.add(this, &UnitBattleStatusSlot::HandleCheckUseSkillULT);
  InGameController::OnGameEnd.add(this, &UnitBattleStatusSlot::HandleParticleDisenable);
  // Used directly for both subscriptions, so Init has to run while a controller instance exists.
  InGameController* controller = InGameController::Instance();
  controller->OnGameExit.add(this, &UnitBattleStatusSlot::HandleParticleDisenable);
  controller->OnGameStart.add(this, &UnitBattleStatusSlot::HandleParticleSetParent);

  SetActiveUIParticles(false);
  // A first grade of 4 shows the mark and 3 hides it, as does a unit without a base row.
  SetActiveOriginalEpicIcon(m_BaseInfo != nullptr && m_BaseInfo->INITGrade > 3);
  // Noted now for the move at battle start; without a parent MoveEffectsUnder leaves the effects
  // where they are.
  m_ParentTransform = object().parent();
  IsInitialized = true;
}

void UnitBattleStatusSlot::Unsubscribe() {
  if (CharacterBase* unit = m_LinkCharacter.get())
    unit->OnSlotSkillStart.remove(this, &UnitBattleStatusSlot::HandleCheckUseSkillULT);
  InGameController::OnGameEnd.remove(this, &UnitBattleStatusSlot::HandleParticleDisenable);
  InGameController* controller = InGameController::Instance();
  controller->OnGameExit.remove(this, &UnitBattleStatusSlot::HandleParticleDisenable);
  controller->OnGameStart.remove(this, &UnitBattleStatusSlot::HandleParticleSetParent);
}

void UnitBattleStatusSlot::SetActiveUIParticles(bool on) {
  if (engine::SceneObject* glow = m_SkillOnParticle.get()) glow->set_active(on);
  if (engine::ParticleSystem* burst = m_SkillUseParticle.get()) burst->object().set_active(on);
}

void UnitBattleStatusSlot::SetActiveOriginalEpicIcon(bool on) { SetActive(m_originalEpicIcon, on); }

void UnitBattleStatusSlot::SetActiveStatusSlotBar(bool on) {
  IsStatusSlotBarActive = on;
  if (UnitStatusSlotBar* bar = m_StatusBar.get()) bar->object().set_active(on);
}

void UnitBattleStatusSlot::EnableGray(bool on) {
  IsGray = on;
  for (const auto* image :
       {&m_Frame, &m_Character, &m_Background, &m_BackgroundHPMP, &m_originalEpicIcon}) {
    Tint(*image, on);
  }
}

void UnitBattleStatusSlot::SetDecreaseToCurrent() {
  if (UnitStatusSlotBar* bar = m_StatusBar.get()) bar->SetDecreaseToCurrent();
}

bool UnitBattleStatusSlot::TouchSkillUI() {
  // Index 0 is a valid touch index; only the unset -1 and other negatives are refused.
  if (!m_bSkillEnable || m_TouchIndex < 0) return false;
  if (!InGameController::Instance()->TouchSkillUI(m_TouchIndex, true)) return false;
  // Cleared at once, so a second touch is turned away until the controller reports the skill ready
  // again. The glow is left to that report.
  m_bSkillEnable = false;
  return true;
}

void UnitBattleStatusSlot::SetActiveSkillEnableParticle(bool on) {
  m_bSkillEnable = on;
  if (engine::SceneObject* glow = m_SkillOnParticle.get()) glow->set_active(on);
  CharacterBase* unit = m_LinkCharacter.get();
  if (unit != nullptr && !InGameController::Instance()->IsAuto) unit->PlaySound_ULT();
}

void UnitBattleStatusSlot::HandleCheckUseSkillULT(int32_t skillSlot) {
  if (skillSlot != 1) return;
  if (engine::ParticleSystem* burst = m_SkillUseParticle.get()) {
    // Init and the battle's end deactivate the burst's object, so it must be active again before
    // it plays. Clearing removes particles left from an earlier burst.
    burst->object().set_active(true);
    burst->looping = false;
    burst->clear();
    burst->play();
  }
  CharacterBase* unit = m_LinkCharacter.get();
  // On auto the sound belongs to the skill's start; off auto SetActiveSkillEnableParticle plays it
  // instead.
  if (unit != nullptr && InGameController::Instance()->IsAuto) unit->PlaySound_ULT();
}

void UnitBattleStatusSlot::MoveEffectsUnder(engine::SceneObject* parent) {
  if (parent == nullptr) return;
  if (engine::SceneObject* glow = m_SkillOnParticle.get()) glow->set_parent(parent);
  // The burst itself is not moved; it follows as part of its holder.
  if (engine::SceneObject* holder = m_SkillUseParticleParentTrans.get()) holder->set_parent(parent);
}

void UnitBattleStatusSlot::HandleParticleSetParent() {
  InGameController::Instance()->OnGameStart.remove(this,
                                                   &UnitBattleStatusSlot::HandleParticleSetParent);
  MoveEffectsUnder(m_ParentTransform.get());
}

void UnitBattleStatusSlot::HandleParticleDisenable() {
  // Battle end and battle exit both lead here; dropping both subscriptions lets whichever comes
  // first do the work once.
  InGameController::OnGameEnd.remove(this, &UnitBattleStatusSlot::HandleParticleDisenable);
  InGameController::Instance()->OnGameExit.remove(this,
                                                  &UnitBattleStatusSlot::HandleParticleDisenable);
  MoveEffectsUnder(&object());
  SetActiveUIParticles(false);
}
