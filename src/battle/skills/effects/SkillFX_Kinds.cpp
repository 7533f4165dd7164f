/*
 * Turns skill rows into running effects by overriding a few hooks: InitChild copies row columns
 * into fields, StartFXChild acts, and ExitFXChild takes back what the effect had registered.
 * Attack-like kinds share AttackSequence, which finds a target, applies the collision and then
 * gives the buff; they vary the outcome by replacing the damage record, the per-unit damage or the
 * whole collision effect. Buff-exit kinds join the owner's removal event at init and start again
 * when their buff goes. Tick kinds hold a reference to themselves and repeat collision and buff
 * from the controller's step event until their count runs out.
 */
#include "battle/skills/effects/SkillFX_Kinds.h"

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "tables/rows/SkillTables.h"

namespace {
using Row = TableData::TableData_Skillfx;
// These readers give 0 for a missing row, so an effect without one ends up with zero counts, ids
// and ratios, which several kinds below treat as "do nothing".
float F1(const Row* r) { return r != nullptr ? r->FParam1 : 0.0f; }
float F2(const Row* r) { return r != nullptr ? r->FParam2 : 0.0f; }
float F3(const Row* r) { return r != nullptr ? r->FParam3 : 0.0f; }
float F4(const Row* r) { return r != nullptr ? r->FParam4 : 0.0f; }
int32_t Trunc(float v) { return engine::trunc_to_int32(static_cast<double>(v)); }

// The owner unit's removal event, joined once (remove, then add) by the buff-exit kinds.
// The buff id is FParam1 truncated; 0 never listens.
template <class Kind>
void LinkBuffExit(Kind* fx) {
  fx->m_nRefBuffID = Trunc(F1(fx->SkillFXData));
  CharacterBase* unit = fx->m_Character();
  if (fx->m_nRefBuffID == 0 || unit == nullptr) return;
  unit->OnRemoveBuffWithIDAndForceRemove.remove(fx, &Kind::HandleBuffExit);
  // The handler is virtual, so the pointer taken from the base kind still reaches an override such
  // as the one in SkillFX_Attack_BuffExit_Force. Removal must name the same object and method.
  unit->OnRemoveBuffWithIDAndForceRemove.add(fx, &Kind::HandleBuffExit);
}
template <class Kind>
void UnsubscribeBuffExit(Kind* fx, CharacterBase* unit) {
  // Run from both exit and destructor, because the event holds a bare pointer to the effect. After
  // an exit the effect hears no removals until InitChild links it again.
  if (unit != nullptr) unit->OnRemoveBuffWithIDAndForceRemove.remove(fx, &Kind::HandleBuffExit);
}
// The start sequence once more, when the removed buff is the one the kind waits for.
void RestartOnBuffExit(SkillFX_Base* fx, int32_t refBuffID, int32_t buffID) {
  if (buffID != refBuffID) return;
  fx->IsStart = true;
  fx->StartFX(std::vector<SkillFX_Base::SkillFX_Param>{});
}
}  // namespace

// ---- The attack ---------------------------------------------------------------------------------

void SkillFX_Attack::StartFXChild() { AttackSequence(); }

// The target must be found first, since CheckAttack may depend on it. The buff step runs even when
// CheckAttack returned early without hitting anything.
void SkillFX_Attack::AttackSequence() {
  FindTarget(static_cast<CharacterBase*>(nullptr));
  CheckAttack();
  CheckBuff();
}

bool SkillFX_Attack::IsTargetPositioned() const {
  using Battle::RangePositionType;
  return m_RangePOSType == RangePositionType::TARGET ||
         m_RangePOSType == RangePositionType::TARGET_FORWARD ||
         m_RangePOSType == RangePositionType::TARGET_BACKWARD;
}

void SkillFX_Attack::CheckAttack() {
  // Only ranges placed relative to a target need one; with another position type the collision
  // runs without a target.
  if (IsTargetPositioned() && !m_Target.present()) return;
  CheckAttackCollision();
  if (m_damageResult.isKill) OnKills();
}

void SkillFX_Attack_AddMP::InitChild() { m_nAddMP = Utils::ToInt(F1(SkillFXData)); }

void SkillFX_Attack_AddMP::CalcDamage(CharacterBase* unit) {
  SkillFX_Attack::CalcDamage(unit);
  // The mana goes to the unit that was hit, not to the attacker, and is given whatever stat the
  // row's coefficient uses.
  if (unit != nullptr) unit->AddSP(static_cast<float>(m_nAddMP));
}

// ---- Buff-exit attacks --------------------------------------------------------------------------

SkillFX_Attack_BuffExit::~SkillFX_Attack_BuffExit() { UnsubscribeBuffExit(this, m_Character()); }

void SkillFX_Attack_BuffExit::InitChild() { LinkBuffExit(this); }

void SkillFX_Attack_BuffExit::StartFXChild() {
  if (m_bBuffExit) AttackSequence();
}

void SkillFX_Attack_BuffExit::ExitFXChild() { UnsubscribeBuffExit(this, m_Character()); }

// The flag is up only for the length of this call, so StartFXChild can tell a removal from an
// ordinary start. When the id does not match, no start happens and the flag simply drops again.
void SkillFX_Attack_BuffExit::HandleBuffExit(int32_t buffID, bool /*forced*/) {
  // The attack acts only inside the start a removal triggers.
  m_bBuffExit = true;
  RestartOnBuffExit(this, m_nRefBuffID, buffID);
  m_bBuffExit = false;
}

void SkillFX_Attack_BuffExit_Force::HandleBuffExit(int32_t buffID, bool forced) {
  if (forced) SkillFX_Attack_BuffExit::HandleBuffExit(buffID, forced);
}

// ---- Heal, cures, removals, mana ----------------------------------------------------------------

void SkillFX_Heal::InitChild() { SetAttackType(Battle::AttackType::HEAL); }

Battle::StatTransfer SkillFX_Heal::GetStatTransfer() {
  // The type is passed explicitly so that the coefficient's sign does not choose it. A stat of 300
  // with COEFNum 0.4 gives 120, which must leave here as -120; the check below covers effects
  // whose own type is not HEAL, where the shared builder does not flip the sign.
  Battle::StatTransfer t = GetStatTransferWithCOEF(
      Battle::AttackType::HEAL, SkillFXData != nullptr ? SkillFXData->COEFNum : 0.0f);
  if (t.Damage > 0.0f) t.Damage = -t.Damage;
  t.AttackType = Battle::AttackType::HEAL;
  return t;
}

void SkillFX_Cure::InitChild() { SetCheckCollisionCharm(false); }

void SkillFX_Cure::CollisionEffect(const UnitList& units) {
  for (CharacterBase* u : units)
    if (u != nullptr) u->RemoveDebuffAll();
}

SkillFX_Cure_BuffExit::~SkillFX_Cure_BuffExit() { UnsubscribeBuffExit(this, m_Character()); }

// Unlike the plain cure, this one keeps the charm side swap.
void SkillFX_Cure_BuffExit::InitChild() { LinkBuffExit(this); }

void SkillFX_Cure_BuffExit::ExitFXChild() { UnsubscribeBuffExit(this, m_Character()); }

// No flag is needed here, unlike the buff-exit attack, because ordinary starts cure too.
void SkillFX_Cure_BuffExit::HandleBuffExit(int32_t buffID, bool /*forced*/) {
  RestartOnBuffExit(this, m_nRefBuffID, buffID);
}

void SkillFX_Cure_CC::InitChild() {
  SkillFX_Cure::InitChild();
  m_nRemoveCount = Utils::ToInt(F1(SkillFXData));
  const CharacterBase* owner = m_Character();
  m_bBreeze = owner != nullptr && owner->UnitID == kBreezeUnitID;
}

void SkillFX_Cure_CC::CollisionEffect(const UnitList& units) {
  if (m_nRemoveCount <= 0) return;
  for (CharacterBase* u : units) {
    if (u == nullptr) continue;
    // A count of 999 or more clears everything in one call, while 998 still goes through the loop.
    // Zero or less has already returned above.
    if (m_nRemoveCount > kRemoveAllAbove) {
      u->RemoveBuffAll_CC();
    } else {
      for (int32_t i = 0; i < m_nRemoveCount; ++i) u->RemoveBuff_OneCC(0);
    }
    // The cure particle of the battle name settings (CURE_EFFECT); none before they are loaded.
    if (m_bBreeze && Battle::Constants::Names && SpawnHitParticle)
      SpawnHitParticle(*u, m_Character(), Battle::Constants::Names->CURE_EFFECT);
  }
}

void SkillFX_RemoveBuff::InitChild() {
  SetCheckCollisionCharm(false);
  m_nRemoveBuffCount = Utils::ToInt(F1(SkillFXData));
}

void SkillFX_RemoveBuff::CollisionEffect(const UnitList& units) {
  for (CharacterBase* u : units) {
    if (u == nullptr) continue;
    for (int32_t i = 0; i < m_nRemoveBuffCount; ++i)
      if (!u->RemoveBuff_One()) break;
  }
}

// Truncated, where SkillFX_Attack_AddMP rounds: an FParam1 of 2.7 gives 2 mana here and 3 there.
void SkillFX_AddMP::InitChild() { m_nAddMP = Trunc(F1(SkillFXData)); }

void SkillFX_AddMP::CollisionEffect(const UnitList& units) {
  for (CharacterBase* u : units)
    if (u != nullptr) u->AddSP(static_cast<float>(m_nAddMP));
  KnockBackProcess(units);
}

// ---- Ratio heals --------------------------------------------------------------------------------

void SkillFX_AddHP_Ratio::InitChild() { m_fAddHPRatio = F1(SkillFXData); }

const SkillFX_Base::UnitList& SkillFX_AddHP_Ratio::GetCollisionList() {
  CharacterBase* owner = m_Character();
  const Battle::Direction facing = owner != nullptr && owner->IsFacingLeft()
                                       ? Battle::Direction::LEFT
                                       : Battle::Direction::RIGHT;
  // Always with the charm side swap, skipping nobody, never as a projectile.
  m_CollisionList = m_InGameController->CheckAttackCollision(
      m_Owner.get(), m_TargetType1, m_RangeDIRType, facing, CalcFXStartPOS(), m_RangeCollider, true,
      nullptr, false);
  return *m_CollisionList;
}

void SkillFX_AddHP_Ratio::CollisionEffect(const UnitList& units) {
  for (CharacterBase* u : units)
    if (u != nullptr)
      m_damageResult =
          u->RecievePercentageDamage(m_Character(), -m_fAddHPRatio, Battle::AttackType::NONE, 0, 0);
}

void SkillFX_QUEEN_SIG_AddHP_Ratio::InitChild() {
  m_fHealHPRatioPerMP1Percent = F1(SkillFXData);
  m_nAddShieldBuffID = Utils::ToInt(F2(SkillFXData));
}

// Mana sets the strength of the heal, and HP beyond half becomes a shield. With 80 mana and
// FParam1 0.5 the ratio is 80 x 0.5 x 0.01 = 0.4. At 1000 max HP and 300 HP, a heal of 400 leads
// to 700, which is past half. The overflow is 400 - (500 - 300) = 200, so the shield gets 200 and
// HP returns to half.
void SkillFX_QUEEN_SIG_AddHP_Ratio::StartFXChild() {
  CharacterBase* owner = m_Character();
  if (owner == nullptr) return;
  // Must be read before AttackSequence, which changes HP; the overflow is measured from this
  // value.
  const float hpBefore = owner->CurHP;
  // Reset so that a start reaching no unit does not count the previous start's heal.
  m_fRecentHealAmount = 0.0f;
  m_fAddHPRatio = owner->CurMP * m_fHealHPRatioPerMP1Percent * 0.01f;
  // Emptied only after the ratio has been computed from it.
  owner->SetSP(0.0f);
  AttackSequence();
  if (owner->GetHPRatio() <= 0.5f) return;
  // The recorded heal is negative, hence the leading minus. HP already above half counts as
  // overflow too: from 600 of 1000, a heal of 100 gives 100 - (500 - 600) = 200.
  const float overflow = -m_fRecentHealAmount - (owner->MaxHP() * 0.5f - hpBefore);
  if (overflow <= 0.0f) return;
  owner->AddBuff(m_nAddShieldBuffID, owner, SkillBaseID(), 0.0f, std::vector<float>{overflow});
  owner->SetHP(0.5f);
}

void SkillFX_QUEEN_SIG_AddHP_Ratio::CollisionEffect(const UnitList& units) {
  SkillFX_AddHP_Ratio::CollisionEffect(units);
  // With no units the base loop leaves m_damageResult untouched, so copying it would bring in an
  // older result.
  if (!units.empty()) m_fRecentHealAmount = m_damageResult.damage;
}

// ---- Buffs and replacements ---------------------------------------------------------------------

void SkillFX_Buff::StartFXChild() {
  FindTarget(static_cast<CharacterBase*>(nullptr));
  CheckBuff();
}

SkillFX_Buff_BuffExit::~SkillFX_Buff_BuffExit() { UnsubscribeBuffExit(this, m_Character()); }

void SkillFX_Buff_BuffExit::InitChild() { LinkBuffExit(this); }

void SkillFX_Buff_BuffExit::ExitFXChild() { UnsubscribeBuffExit(this, m_Character()); }

void SkillFX_Buff_BuffExit::HandleBuffExit(int32_t buffID, bool /*forced*/) {
  RestartOnBuffExit(this, m_nRefBuffID, buffID);
}

void SkillFX_Buff_MultiCount::InitChild() { m_nAddBuffCount = Utils::ToInt(F1(SkillFXData)); }

void SkillFX_ChangeSkillFX::InitChild() {
  m_nPrevSkillFXID = Utils::ToInt(F1(SkillFXData));
  m_nChangeSkillFXID = Utils::ToInt(F2(SkillFXData));
}

void SkillFX_ChangeSkillFX::StartFXChild() {
  SkillFX_Base::StartFXChild();
  // An id of 0 registers no replacement, and ExitFXChild makes the same test so that it removes
  // only what a start could have added.
  if (m_nPrevSkillFXID == 0) return;
  if (CharacterBase* unit = m_Character()) unit->AddFXChanger(m_nPrevSkillFXID, m_nChangeSkillFXID);
}

void SkillFX_ChangeSkillFX::ExitFXChild() {
  if (m_nPrevSkillFXID == 0) return;
  if (CharacterBase* unit = m_Character()) unit->RemoveFXChanger(m_nPrevSkillFXID);
}

void SkillFX_ChangeBuff::InitChild() {
  m_nPrevBuffID = Trunc(F1(SkillFXData));
  m_nPostBuffID = Trunc(F2(SkillFXData));
}

void SkillFX_ChangeBuff::StartFXChild() {
  SkillFX_Base::StartFXChild();
  if (CharacterBase* unit = m_Character()) unit->AddChangeBuff(m_nPrevBuffID, m_nPostBuffID);
}

void SkillFX_ChangeBuff::ExitFXChild() {
  // The replacement is looked up by the old id alone, so m_nPrevBuffID must not change between
  // start and exit.
  if (CharacterBase* unit = m_Character()) unit->RemoveChangeBuff(m_nPrevBuffID);
}

void SkillFX_ChangeBuff_3Prev1Post::InitChild() {
  m_nPrevBuffID_1 = Trunc(F1(SkillFXData));
  m_nPrevBuffID_2 = Trunc(F2(SkillFXData));
  m_nPrevBuffID_3 = Trunc(F3(SkillFXData));
  m_nPostBuffID = Trunc(F4(SkillFXData));
}

void SkillFX_ChangeBuff_3Prev1Post::StartFXChild() {
  SkillFX_Base::StartFXChild();
  CharacterBase* unit = m_Character();
  if (unit == nullptr) return;
  for (int32_t prev : {m_nPrevBuffID_1, m_nPrevBuffID_2, m_nPrevBuffID_3})
    unit->AddChangeBuff(prev, m_nPostBuffID);
}

void SkillFX_ChangeBuff_3Prev1Post::ExitFXChild() {
  CharacterBase* unit = m_Character();
  if (unit == nullptr) return;
  // Has to walk the same three ids as the start, or a replacement would outlive the effect.
  for (int32_t prev : {m_nPrevBuffID_1, m_nPrevBuffID_2, m_nPrevBuffID_3})
    unit->RemoveChangeBuff(prev);
}

// ---- Movement and summoning ---------------------------------------------------------------------

void SkillFX_Warp::StartFXChild() {
  FindTarget(static_cast<CharacterBase*>(nullptr));
  CharacterBase* unit = m_Character();
  CharacterBase* target = m_Target.get();
  if (unit != nullptr && target != nullptr) {
    // The boss position needs both the mode and a boss as target; another target in that mode uses
    // the normal start position.
    const Vec2 to =
        InGameController::CurrentMode_IsWorldBoss() && target->IsWorldBoss
            ? m_InGameController->GetWorldBossNearPosition(unit->CenterPosition(), target)
            : CalcFXStartPOS();
    unit->SetUnitPosition(to, true);
    // Comes after the move because it compares the new centre with the target's. A unit landing at
    // x = 7 with its target at 5 faces left; equal x faces right.
    unit->SetDirection(target->CenterPosition().x < unit->CenterPosition().x
                           ? Battle::Direction::LEFT
                           : Battle::Direction::RIGHT);
  }
  // Outside the block above, so the buff is given even when there was no target and the unit
  // stayed where it was.
  CheckBuff();
}

void SkillFX_Spawn::InitChild() {
  m_nSpawnUnitID = Trunc(F1(SkillFXData));
  m_fSpawnUnitLevelRatio = F2(SkillFXData);
}

void SkillFX_Spawn::StartFXChild() {
  FindTarget(static_cast<CharacterBase*>(nullptr));
  CharacterBase* spawned = SpawnUnit();
  if (spawned == nullptr) return;
  CharacterBase* owner = m_Character();
  static const std::vector<float> kNoParameters;
  // A buff id below 1 means the row has none.
  if (BuffID() >= 1) AddBuffToTarget(spawned, owner, BuffID(), kNoParameters);
  spawned->SetFlag(Battle::CharacterFlag::SUMMONER, true);
  spawned->SetOwner(owner);
  spawned->SetEnableMPSlider(false);
}

CharacterBase* SkillFX_Spawn::SpawnUnit() {
  CharacterBase* owner = m_Character();
  if (owner == nullptr || m_InGameController == nullptr) return nullptr;
  // The level is rounded, with halves going to even: a ratio of 0.5 gives level 20 for an owner at
  // 41 and level 22 for one at 43.
  const int32_t level = Utils::ToInt(m_fSpawnUnitLevelRatio * static_cast<float>(owner->UnitLV));
  m_SpawnUnit = m_InGameController->SpawnCharacterForSummoner(
      &owner->EquipList, m_nSpawnUnitID, m_nSpawnUnitID, level, owner->UnitGrade, owner->UnitTier,
      owner->IsPlayer(), CalcFXStartPOS(), 1.0f);
  return m_SpawnUnit.get();
}

// ---- Ticks --------------------------------------------------------------------------------------

SkillFX_Tick::~SkillFX_Tick() { Unsubscribe(); }

void SkillFX_Tick::Unsubscribe() {
  // Makes repeated calls harmless, which matters because start, exit and destructor all come
  // through here.
  if (!m_bSubscribed) return;
  // Uses the controller that was actually joined, not the current m_InGameController, so the
  // handler is removed from the right event. If that controller is gone there is nothing to leave,
  // but the static game-end event still has to be left.
  if (InGameController* c = m_StepController.get())
    c->OnSyncUpdate.remove(this, &SkillFX_Tick::HandleCheckTickCondition);
  InGameController::OnGameEnd.remove(this, &SkillFX_Tick::HandleGameEnd);
  m_StepController.reset();
  m_bSubscribed = false;
}

void SkillFX_Tick::InitChild() {
  m_nCount = Trunc(F2(SkillFXData));
  // With a count below 1 the interval stays unset and a started effect ends on its first unpaused
  // step without ticking.
  if (m_nCount >= 1) {
    m_fTick = F1(SkillFXData);
    SetCheckCollisionCharm(false);
  }
}

void SkillFX_Tick::StartFXChild() {
  if (m_bStart) {
    // The running instance leaves the record and ticks out; the id starts afresh.
    m_bRemovedFromStartFX = true;
    SkillFXTrigger record = m_SkillFXTrigger;
    record.RemoveSkillFX(this, false);
    record.StartFX(ID);
    return;
  }
  m_bStart = true;
  IsIgnoreRemoveInit = true;
  // Keeps the effect alive while its ticks run, even if the source lets go of it; ExitFXChild
  // gives the reference back.
  AddReference();
  FindTarget(static_cast<CharacterBase*>(nullptr));
  ClearFXStartPOS();
  SetFXStartPOS();
  m_nCurCount = m_nCount;
  // Starts with a full interval, so the first hit comes after a delay and not at the start itself.
  m_fCurTick = m_fTick;
  // Each once: remove, then add.
  Unsubscribe();
  m_StepController = m_InGameController;
  if (m_InGameController != nullptr)
    m_InGameController->OnSyncUpdate.add(this, &SkillFX_Tick::HandleCheckTickCondition);
  InGameController::OnGameEnd.add(this, &SkillFX_Tick::HandleGameEnd);
  m_bSubscribed = true;
}

void SkillFX_Tick::ExitFXChild() {
  m_nCurCount = 0;
  m_bStart = false;
  Unsubscribe();
  // Kept last because it may release the final reference, after which no member may be touched.
  RemoveReference();
}

void SkillFX_Tick::HandleCheckTickCondition() {
  const CharacterBase* unit = m_Character();
  const bool paused = (unit != nullptr && unit->FlagEquals(Battle::CharacterFlag::PAUSED)) ||
                      (m_InGameController != nullptr && m_InGameController->IsPaused());
  // The unit whose ultimate paused the battle keeps ticking.
  const bool ultimateCaster = unit != nullptr && unit->FlagEquals(Battle::CharacterFlag::SKILL_ULT);
  // A paused step returns before the countdown, so the remaining delay is kept and resumes where
  // it stopped.
  if (paused && !ultimateCaster) return;
  CheckTickDelay();
}

void SkillFX_Tick::CheckTickDelay() {
  // Each step does just one thing: end, count down or tick. If a step lasted 0.25 s and the
  // interval were 0.5 s, two steps would bring the delay to 0 and the third would tick. After the
  // last tick the count is 0, and the following step ends the effect.
  if (m_nCurCount < 1) {
    ExitFX();
  } else if (m_fCurTick > 0.0f) {
    m_fCurTick -= Battle::Constants::DELTA_TIME_SYNC;
  } else {
    TickEffect();
    m_fCurTick = m_fTick;
    m_nCurCount -= 1;
  }
}

void SkillFX_Tick::TickEffect() {
  // The position is retaken before the collision so that this tick already hits around the new
  // place.
  if (m_bTickFollow) {
    ClearFXStartPOS();
    SetFXStartPOS();
  }
  CheckAttackCollision();
  CheckBuff();
}

void SkillFX_Tick_Follow::InitChild() {
  SkillFX_Tick::InitChild();
  m_bTickFollow = true;
}

void SkillFX_Tick_Follow::StartFXChild() {
  SkillFX_Tick::StartFXChild();
  // Has to follow the base start, which sets this flag to true and would overwrite an earlier
  // change.
  IsIgnoreRemoveInit = false;
}

void SkillFX_Tick_Cure::CollisionEffect(const UnitList& units) {
  for (CharacterBase* u : units)
    if (u != nullptr) u->RemoveDebuffAll();
}

void SkillFX_Tick_Cure_Follow::InitChild() {
  SkillFX_Tick_Cure::InitChild();
  m_bTickFollow = true;
}

void SkillFX_Tick_Cure_Follow::StartFXChild() {
  SkillFX_Tick_Cure::StartFXChild();
  IsIgnoreRemoveInit = false;
}

// Does not call the base version, because the columns differ: FParam1 is a buff id here and
// FParam2 the interval, which the base would read as the tick count. An id of 0 leaves the count
// at 0, so the effect ends without ticking.
void SkillFX_Tick_Buff::InitChild() {
  m_nRefBuffID = Trunc(F1(SkillFXData));
  if (m_nRefBuffID != 0) {
    // Acts as a ceiling; the buff check in TickEffect is what normally ends the effect sooner.
    m_nCount = kCount;
    m_fTick = m_fCurTick = F2(SkillFXData);
  }
}

void SkillFX_Tick_Buff::TickEffect() {
  const CharacterBase* unit = m_Character();
  // The buff is looked for only when a tick is due, so its loss ends the effect at the next tick
  // and not at once. That tick hits nobody.
  if (unit == nullptr || unit->FindBuffWithBuffID(m_nRefBuffID) == nullptr) {
    ExitFX();
    return;
  }
  SkillFX_Tick::TickEffect();
}

void SkillFX_Tick_Buff_Follow::InitChild() {
  SkillFX_Tick_Buff::InitChild();
  m_bTickFollow = true;
}

void SkillFX_Tick_Buff_Follow::StartFXChild() {
  SkillFX_Tick_Buff::StartFXChild();
  // Set after the base start for the same reason as in SkillFX_Tick_Follow.
  IsIgnoreRemoveInit = false;
}
