// The artifact object: its row, start buff and cool-down, and the seven kinds.

#include "battle/skills/artifacts/ArtifactBase.h"

#include <cmath>
#include <limits>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterBase.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"

// ---- The base ---------------------------------------------------------------------------------

int32_t ArtifactBase::TableLevel(int32_t wornLevel) {
  // Folds the worn level onto three table levels: 2, 3 and 4 give 2, 5 gives 5, and anything else,
  // such as 1 or 6, gives 0.
  if (wornLevel >= 2 && wornLevel <= 4) return 2;
  if (wornLevel == 5) return 5;
  return 0;
}

// The row, the owner and the buff ids are set before InitChild because the kinds read them there.
// Without a row, the ids, ranges and cool-downs fall back to 0.
void ArtifactBase::Init(CharacterBase* owner, int32_t artifactID, int32_t artifactLV) {
  const int32_t level = TableLevel(artifactLV);
  m_tArtifactData = TableManager::Artifact::Find(artifactID, level);
  ArtifactID = artifactID;
  ArtifactLV = level;
  m_Owner = owner;
  m_nBuffID = m_tArtifactData ? m_tArtifactData->BuffID : 0;
  m_nStartBuffID = m_tArtifactData ? m_tArtifactData->StartBuffID : 0;
  m_SightCollider = {TableManager::Artifact::FindColliderType(artifactID, level),
                     m_tArtifactData ? m_tArtifactData->SightX : 0.0f,
                     m_tArtifactData ? m_tArtifactData->SightY : 0.0f};
  m_SkillFXTrigger = SkillFXTrigger(owner, artifactID, "", {});
  // Set before InitChild so that a kind can switch it off there, as the Wing does.
  m_bUpdateStart = true;
  if (owner != nullptr) owner->AddBuff(m_nStartBuffID, owner, 0, std::vector<float>{});
  InitChild();
  // Written after InitChild, so cool-downs that a kind sets there would be overwritten. With CD 10
  // and CDINIT 3, the first start comes after 3 seconds and later ones every 10. With CDINIT 0,
  // Update starts nothing until something sets a positive cool-down.
  m_fCooltime = m_tArtifactData ? m_tArtifactData->CD : 0.0f;
  m_fCurCooltime = m_tArtifactData ? m_tArtifactData->CDINIT : 0.0f;
}

void ArtifactBase::Update() {
  UpdateChild();
  // CheckCooltime stands first so that time runs down even while m_bUpdateStart is false; the Wing
  // depends on that.
  if (CheckCooltime() && m_bUpdateStart) {
    // With a cool-down of 0 the counter stays at or below 0, so the artifact starts once after
    // CDINIT and not again.
    if (m_fCooltime > 0.0f) m_fCurCooltime = m_fCooltime;
    StartArtifactChildWithCooltime();
  }
}

void ArtifactBase::RemoveInit() { RemoveInitChild(); }

// Both counts down and reports, so call it once per frame. It is true only on the call that
// crosses zero: with 0.03 left and steps of 0.02, the first call gives false, the second true, and
// the third stops at the first line.
bool ArtifactBase::CheckCooltime() {
  if (!(m_fCurCooltime > 0.0f)) return false;
  m_fCurCooltime -= InGameController::DeltaTimeReal();
  return m_fCurCooltime <= 0.0f;
}

// Does not look at the time remaining; a caller that wants to respect the cool-down has to check
// it first.
void ArtifactBase::StartArtifactWithCooltime() {
  if (m_fCooltime > 0.0f) m_fCurCooltime = m_fCooltime;
  StartArtifactChildWithCooltime();
}

void ArtifactBase::SetCooltime(float cooltime, float startCooltime) {
  m_fCooltime = cooltime;
  m_fCurCooltime = startCooltime;
}

// The record built in Init begins without effects, so this starts only those added to it since.
void ArtifactBase::StartSkillFX() { m_SkillFXTrigger.StartFXAll(); }

bool ArtifactBase::IsPlayer() const { return m_Owner != nullptr && m_Owner->IsPlayer(); }

float ArtifactBase::Param1() const { return m_tArtifactData ? m_tArtifactData->Param1 : 0.0f; }

// ---- Shield: one defence buff per enemy in range, and a provoke on the farthest -----------------

void Artifact_KasimShield::InitChild() {
  m_nBuffID_Def = m_nBuffID;
  // The buff id travels in a float column. A float holds whole numbers exactly up to 16,777,216,
  // so larger ids could change on the way.
  m_nBuffID_Provoke = static_cast<int32_t>(Param1());
  m_nCurrentBuffCount = 0;
}

void Artifact_KasimShield::RemoveInitChild() {
  if (m_Owner != nullptr) m_Owner->RemoveBuff(m_nBuffID_Def, true, false, false);
}

// Matches the number of defence buffs to the enemies in range. With 3 in range and 1 buff, two are
// added; with none in range, all are taken off. The owner must not be null.
void Artifact_KasimShield::UpdateChild() {
  CharacterBase& u = *m_Owner;
  InGameController* controller = InGameController::Instance();
  int32_t inRange = 0;
  for (const auto& ref : controller->GetTargetList_Current(u.IsPlayer(), true)) {
    const CharacterBase* enemy = ref.get();
    if (enemy != nullptr &&
        controller->IsColliderBump(m_SightCollider, u.CenterPosition(), enemy->HitCollider,
                                   enemy->CenterPosition(), false))
      ++inRange;
  }
  // Counted anew on the owner each time, so a buff lost by other means is replaced on the next
  // update. At most one of the two loops below does any work.
  m_nCurrentBuffCount = u.GetBuffCount(m_nBuffID_Def);
  for (int32_t i = m_nCurrentBuffCount; i < inRange; ++i)
    u.AddBuff(m_nBuffID_Def, &u, 0, std::vector<float>{});
  for (int32_t i = inRange; i < m_nCurrentBuffCount; ++i)
    u.RemoveBuff_Once(m_nBuffID_Def, true, false, false);
}

void Artifact_KasimShield::StartArtifactChildWithCooltime() {
  CharacterBase& u = *m_Owner;
  const bool player = u.IsPlayer();
  CharacterBase* farthest = nullptr;
  float best = 0.0f;
  for (const auto& ref : InGameController::Instance()->GetTargetList_Current(player, true)) {
    CharacterBase* enemy = ref.get();
    if (!InGameController::CheckTargetEnable(enemy, player)) continue;
    const float d = Utils::Distance(u.CenterPosition(), enemy->CenterPosition());
    // Strictly greater, starting from 0: of two equally distant enemies the first is kept, and one
    // exactly at the owner's position is not chosen.
    if (d > best) {
      best = d;
      farthest = enemy;
    }
  }
  if (farthest != nullptr) farthest->AddBuff(m_nBuffID_Provoke, &u, 0, std::vector<float>{});
}

// ---- Wing: heals on critical damage, with a buff when its cool-down has run out -----------------

void Artifact_KasimWing::InitChild() {
  m_fHealPercentage = Param1();
  // Keeps Update from restarting the cool-down when it runs out. It stays at or below 0, which
  // HandleHitDamage takes as ready.
  SetUpdateStart(false);
  CharacterBase& u = *m_Owner;
  // Removing before adding keeps a repeated Init from subscribing the handler twice; the other
  // kinds do the same.
  u.OnHitWithCritical.remove(this, &Artifact_KasimWing::HandleHitWithCritical);
  u.OnHitWithCritical.add<&Artifact_KasimWing::HandleHitWithCritical>(this);
  u.OnHitWithAttackerDamage_PostCalc.remove(this, &Artifact_KasimWing::HandleHitDamage);
  u.OnHitWithAttackerDamage_PostCalc.add<&Artifact_KasimWing::HandleHitDamage>(this);
}

void Artifact_KasimWing::RemoveInitChild() {
  m_Owner->OnHitWithCritical.remove(this, &Artifact_KasimWing::HandleHitWithCritical);
  m_Owner->OnHitWithAttackerDamage_PostCalc.remove(this, &Artifact_KasimWing::HandleHitDamage);
}

// Only stores the flag. HandleHitDamage reads the last value stored, so this signal has to fire
// before the damage signal of the same hit.
void Artifact_KasimWing::HandleHitWithCritical(bool critical) { m_bHitCritical = critical; }

void Artifact_KasimWing::HandleHitDamage(CharacterBase* /*attacker*/, float damage) {
  if (!(damage > 0.0f) || !m_bHitCritical) return;
  CharacterBase& u = *m_Owner;
  // Heals on any critical damage, whatever the cool-down. With a percentage of 0.1 and damage of
  // 200, it heals 20.
  u.AddHP(m_fHealPercentage * damage, &u, false, Battle::DamageMarkType::MARK);
  // Only the buff waits for the cool-down, which is restarted here because Update does not do it
  // for this kind.
  if (m_fCurCooltime <= 0.0f) {
    u.AddBuff(m_nBuffID, &u, 0, std::vector<float>{});
    m_fCurCooltime = m_fCooltime;
  }
}

// ---- Necklace: life steal above full HP becomes a shield ----------------------------------------

void Artifact_KasimNecklace::InitChild() {
  CharacterBase& u = *m_Owner;
  u.OnSHP_Pre.remove(this, &Artifact_KasimNecklace::HandleLifeStealBefore);
  u.OnSHP_Pre.add<&Artifact_KasimNecklace::HandleLifeStealBefore>(this);
  u.OnSHP_Post.remove(this, &Artifact_KasimNecklace::HandleLifeStealAfter);
  u.OnSHP_Post.add<&Artifact_KasimNecklace::HandleLifeStealAfter>(this);
}

void Artifact_KasimNecklace::RemoveInitChild() {
  m_Owner->OnSHP_Pre.remove(this, &Artifact_KasimNecklace::HandleLifeStealBefore);
  m_Owner->OnSHP_Post.remove(this, &Artifact_KasimNecklace::HandleLifeStealAfter);
}

// Notes the HP before the life steal, so the handler after it can tell how much was really gained.
void Artifact_KasimNecklace::HandleLifeStealBefore(float /*amount*/) { m_fPostHP = m_Owner->CurHP; }

void Artifact_KasimNecklace::HandleLifeStealAfter(float amount) {
  CharacterBase& u = *m_Owner;
  const float gained = u.CurHP - m_fPostHP;
  if (!(u.CurHP >= u.MaxHP()) || !(gained >= 0.0f)) return;
  // The part that did not fit. With a maximum of 1000, HP of 980 and an amount of 50, the gain is
  // 20 and the overflow 30. At full HP the gain is 0 and the whole amount goes to the shield.
  const float overflow = amount - gained;
  using Value = Buff_Base::BuffValueType;
  // An existing shield is renewed and enlarged: 100 plus an overflow of 30 makes 130. A new one is
  // looked up again after AddBuff, since its amount can be set only if the buff is really there.
  if (Buff_Base* shield = u.FindBuffWithBuffID(m_nBuffID)) {
    shield->RenewCooltime();
    shield->SetBuffValue(Value::SHIELD_AMOUNT,
                         shield->GetBuffValue(Value::SHIELD_AMOUNT) + overflow);
  } else {
    u.AddBuff(m_nBuffID, &u, 0, std::vector<float>{});
    if (Buff_Base* added = u.FindBuffWithBuffID(m_nBuffID))
      added->SetBuffValue(Value::SHIELD_AMOUNT, overflow);
  }
  u.CheckShieldAmountWithBuff();
}

// ---- Earring: a buff on every critical hit the owner deals --------------------------------------

void Artifact_KasimEarring::InitChild() {
  m_Owner->OnCritical.remove(this, &Artifact_KasimEarring::HandleCritical);
  m_Owner->OnCritical.add<&Artifact_KasimEarring::HandleCritical>(this);
}

void Artifact_KasimEarring::RemoveInitChild() {
  m_Owner->OnCritical.remove(this, &Artifact_KasimEarring::HandleCritical);
}

void Artifact_KasimEarring::HandleCritical() {
  m_Owner->AddBuff(m_nBuffID, m_Owner, 0, std::vector<float>{});
}

// ---- Glass: its buff while no enemy is in range -------------------------------------------------

void Artifact_KasimGlass::RemoveInitChild() {
  if (m_Owner != nullptr) m_Owner->RemoveBuff(m_nBuffID, true, true, false);
}

void Artifact_KasimGlass::UpdateChild() {
  CharacterBase& u = *m_Owner;
  InGameController* controller = InGameController::Instance();
  bool collision = false;
  for (const auto& ref : controller->GetTargetList_Current(u.IsPlayer(), true)) {
    const CharacterBase* enemy = ref.get();
    if (enemy != nullptr &&
        controller->IsColliderBump(m_SightCollider, u.CenterPosition(), enemy->HitCollider,
                                   enemy->CenterPosition(), false)) {
      collision = true;
      break;
    }
  }
  // Acts only when the state changes; m_bCheckFirst lets the first pass through whatever
  // m_bCollision holds. If the buff is lost by other means, it returns only after an enemy has
  // come into range and left again.
  if (m_bCheckFirst && collision == m_bCollision) return;
  m_bCheckFirst = true;
  m_bCollision = collision;
  if (collision)
    u.RemoveBuff(m_nBuffID, true, false, false);
  else
    u.AddBuff(m_nBuffID, &u, 0, std::vector<float>{});
}

// ---- Crown: from level 5 its start buff also goes to the weakest other ally ---------------------

void Artifact_KasimCrown::InitChild() {
  if (m_tArtifactData == nullptr || m_tArtifactData->EquipLV < 5) return;
  InGameController* controller = InGameController::Instance();
  controller->OnGameStart.remove(this, &Artifact_KasimCrown::HandleGameStart);
  controller->OnGameStart.add<&Artifact_KasimCrown::HandleGameStart>(this);
  // Remembers the controller that was subscribed to, so that RemoveInitChild withdraws from that
  // same one, and only if it is still present.
  m_Controller = controller;
  m_bSubscribed = true;
}

void Artifact_KasimCrown::RemoveInitChild() {
  if (m_bSubscribed && m_Controller.present())
    m_Controller->OnGameStart.remove(this, &Artifact_KasimCrown::HandleGameStart);
  m_bSubscribed = false;
}

void Artifact_KasimCrown::HandleGameStart() {
  // Unsubscribes first, so the buff is handed out once per Init.
  RemoveInitChild();
  CharacterBase& u = *m_Owner;
  const bool player = u.IsPlayer();
  CharacterBase* weakest = nullptr;
  for (const auto& ref : InGameController::Instance()->GetTargetList_Current(player, false)) {
    CharacterBase* ally = ref.get();
    if (ally == &u || !InGameController::CheckTargetEnable(ally, player)) continue;
    // Compares plain HP, not the share of the maximum: an ally at 300 of 3000 is picked before one
    // at 200 of 200 only if its number is lower, so here the second is picked. On a tie the first
    // stays.
    if (weakest == nullptr || ally->CurHP < weakest->CurHP) weakest = ally;
  }
  if (weakest != nullptr) weakest->AddBuff(m_nStartBuffID, &u, 0, std::vector<float>{});
}

// ---- Heart: mana every second, and from level 5 its mana shared out at death --------------------

void Artifact_KasimHeart::InitChild() {
  m_fAddMP = Param1();
  CharacterBase& u = *m_Owner;
  u.OnCheckCooltimePerSecond.remove(this, &Artifact_KasimHeart::HandlePerSecond);
  u.OnCheckCooltimePerSecond.add<&Artifact_KasimHeart::HandlePerSecond>(this);
  if (m_tArtifactData != nullptr && m_tArtifactData->EquipLV > 4) {
    u.OnDeath.remove(this, &Artifact_KasimHeart::HandleDeath);
    u.OnDeath.add<&Artifact_KasimHeart::HandleDeath>(this);
  }
}

void Artifact_KasimHeart::RemoveInitChild() {
  m_Owner->OnCheckCooltimePerSecond.remove(this, &Artifact_KasimHeart::HandlePerSecond);
  // Also called when the level was too low for InitChild to subscribe to OnDeath.
  m_Owner->OnDeath.remove(this, &Artifact_KasimHeart::HandleDeath);
}

void Artifact_KasimHeart::HandlePerSecond() { m_Owner->AddSP(m_fAddMP); }

void Artifact_KasimHeart::HandleDeath() {
  CharacterBase& u = *m_Owner;
  const bool player = u.IsPlayer();
  // The allies are gathered first because the share depends on how many there are.
  std::vector<CharacterBase*> allies;
  for (const auto& ref : InGameController::Instance()->GetTargetList_Current(player, false)) {
    CharacterBase* ally = ref.get();
    if (ally != &u && InGameController::CheckTargetEnable(ally, player)) allies.push_back(ally);
  }
  // Without this return, the division below would be by zero.
  if (allies.empty()) return;
  // With 90 mana and 3 eligible allies, each receives 30.
  const float share = u.CurMP / static_cast<float>(allies.size());
  for (CharacterBase* ally : allies) ally->AddSP(share);
}
