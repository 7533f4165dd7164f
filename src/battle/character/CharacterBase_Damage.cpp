// Damage reception, HP and SP, shields and death: every HP and SP change of a unit. Every step
// is single precision, in the written operand order; the only draws are the battle generator's
// (dodge and critical), except the coins of the lobby's idle battle, which are for looks.

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CombatPresentation.h"
#include "engine/base/numeric.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "tables/registry/Common.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

using AT = Battle::AttackType;
using Battle::BuffFlag;
using Battle::CharacterFlag;
using Battle::DamageMarkType;
using Battle::DamageResult;
using Battle::Hit_WpnType;
using Battle::StatTransfer;
using StatType = Battle::CharacterStat::StatType;
using BuffValueType = Buff_Base::BuffValueType;

namespace {

// The developer switches of the controller (one-kill, invincible) act in developer builds only.
#ifdef NDEBUG
constexpr bool kDeveloperSwitches = false;
#else
constexpr bool kDeveloperSwitches = true;
#endif

// The damage marker's "MISS".
constexpr float kMissMarker = std::numeric_limits<float>::max();

// Null when no presentation is installed; the callers below test it before use, so combat runs the
// same without one.
CombatPresentation* Presentation() { return CombatPresentation::Installed; }

// The floating number of an HP change at the unit's marker anchor (the unit without one).
void ShowMarker(CharacterBase& unit, float damage, bool critical, bool delayed) {
  engine::SceneObject* anchor = unit.m_DamageMarkerTrans.get();
  engine::Transform* parent = anchor != nullptr ? &anchor->transform() : &unit.transform();
  InGameController::Instance()->SpawnDamageMarker(parent, unit.UnitSize, damage, critical, delayed);
}

float CounterDamage() {
  const auto* basic = TableManager::Basic();
  return basic ? basic->COUNTER_DMG : 0.0f;
}

// A direct hit's amount is truncated toward zero and held to the int range: a hit of 2^31 or
// more (or an infinite one) takes the largest int, so that it kills rather than wrapping to the
// lowest and healing; a heal beyond the range takes the lowest. NaN is no amount.
float Truncated(float d) {
  if (std::isnan(d)) return 0.0f;
  // A float cannot hold 2^31 - 1, so the converted maximum is 2^31 itself. The comparison must
  // come before the truncation, which would otherwise get a value outside the int range.
  if (d >= 2147483648.0f) return static_cast<float>(std::numeric_limits<int32_t>::max());
  return static_cast<float>(engine::trunc_to_int32(d));
}

// The dodge chance against an accuracy: 5 percent at no advantage.
float AvoidChance(float dodge, float acc) {
  // Accuracy above the dodge stat counts as no advantage. Dodge 60 against accuracy 20 gives d =
  // 40 and 40 / 80 + 0.05 = 0.55; the sum reaches 1 at about d = 760.
  const float d = std::max(0.0f, dodge - acc);
  return d == 0.0f ? 0.05f : d / (d + 40.0f) + 0.05f;
}

}  // namespace

// ---- Hits
// -----------------------------------------------------------------------------------------

DamageResult CharacterBase::RecieveDamage(CharacterBase* attacker, const StatTransfer& st,
                                          bool bAddDamage, std::optional<Vec2>) {
  // 1-2.
  if (IsDeath() || st.Damage == 0.0f) return DamageResult::NoDamage();
  // Attack types other than these three leave D at 0: such a hit skips the damage steps, changes
  // no HP, and still reports a result to the attacker. Physical and magical amounts keep their
  // sign, so a negative one ends in the heal branch.
  const AT type = st.AttackType;
  float D = 0.0f;
  if (type == AT::PHYSICAL || type == AT::MAGICAL)
    D = st.Damage;
  else if (type == AT::HEAL)
    D = -std::fabs(st.Damage);
  // 3. Invincibility before the HP check.
  if (D > 0.0f) {
    // Tested ahead of the dodge, so an invincible unit shows the hit effect but takes no draw from
    // the battle generator.
    if (FlagEqualsBuff(BuffFlag::INVINCIBLE)) {
      HitEffect(true);
      return DamageResult::NoDamage();
    }
    // A unit can be at 0 HP without being dead yet. Further damage is dropped here, while a heal
    // goes on.
    if (CurHP <= 0.0f) return DamageResult::NoDamage();
  }
  // 4.
  InGameController* controller = InGameController::Instance();
  if (kDeveloperSwitches && controller->IsCheatEnable_OneKill == 1 && attacker != nullptr &&
      attacker->IsPlayer() && D > 0.0f && type != AT::HEAL)
    AddHPWithRatio(-100.0f, attacker, DamageMarkType::NONE);
  // 5.
  TMP_ReflectionDamage = TMP_MultHitDamage = TMP_SHP = 0.0f;
  // Reopens the once-per-hit sound guard of PlaySound_HIT. The first guarded sound of this hit
  // wins: when a shield takes part, its sound plays and the weapon sound further down is
  // suppressed.
  m_bPlaySound = false;
  // 6. Dodge, defence, critical and reductions.
  bool critical = false;
  if (D > 0.0f && (type == AT::PHYSICAL || type == AT::MAGICAL)) {
    const bool magical = type == AT::MAGICAL;
    // A magical hit can be dodged only with IsAvoidMagical set. Without it the check is
    // short-circuited and no random number is drawn, which matters for the generator's sequence.
    const bool dodged =
        magical ? IsAvoidMagical && CheckAvoidForMagicalAttack(st.ACC) : CheckAvoid(st.ACC);
    if (dodged) {
      if (attacker != nullptr) attacker->OnMiss.raise();
      OnAvoidWithAttacker.raise(attacker);
      ShowMarker(*this, kMissMarker, false, bAddDamage);
      return DamageResult::NoDamage();
    }
    // From here on only the stat pair differs between the two types: MR, MCRIR and MRDC for
    // magical, DEF, PCRIR and PRDC for physical.
    const float R = st.FlagEquals(Battle::StatTransferFlag::IGNORE_DEF)
                        ? 0.0f
                        : GetTotalStat(magical ? StatType::MR : StatType::DEF);
    // Defence has diminishing returns and cannot bring a hit to 0 on its own: D = 100 against R =
    // 20 gives 10000 / 200 = 50, and against R = 0 the full 100.
    D = std::max(0.0f, D * D / (D + 5.0f * R));
    critical = CheckCritical(st.CRI - GetTotalStat(magical ? StatType::MCRIR : StatType::PCRIR));
    // The critical event comes before the HP change. CRIDMGR is a fraction, unlike the percent
    // points of MRDC and PRDC: 0.25 here and 25 there both leave 75 percent.
    if (critical) {
      if (attacker != nullptr) attacker->OnCritical.raise();
      D = D * (st.CRIMult + 1.0f) * Battle::Constants::CRITICAL_DAMAGE_MULT *
          (1.0f - GetTotalStat(StatType::CRIDMGR));
    }
    D = D * (1.0f - GetTotalStat(magical ? StatType::MRDC : StatType::PRDC) * 0.01f);
    // A hit that was not dodged deals at least 1 at this point, even with a reduction of 100
    // percent or more. The multipliers of the later steps can still take it below 1.
    if (D <= 0.0f) D = 1.0f;
    // A flat cut by a share of max HP, for physical hits only: with max HP 1000 and a share of
    // 0.02, 20 comes off, so a hit of 50 becomes 30 and one of 15 becomes 1.
    if (!magical && IgnoreDamagePerMaxHP > 0.0f) {
      D = D - MaxHP() * IgnoreDamagePerMaxHP;
      if (D <= 0.0f) D = 1.0f;
    }
  }
  // 7. Faction.
  if (D > 0.0f && IsFactionMult(st.FactionID))
    D = D * (std::max(0.0f, 1.0f - MultFactionHitPenalty) * CounterDamage() + 1.0f);
  // 8. Stage multiplier (heals too).
  if (st.DamageMULT_ForStageData != 0.0f) D = D * st.DamageMULT_ForStageData;
  // 9. Attacker multiplier.
  float g = 1.0f;
  // The bonuses are added up, not multiplied with each other: 0.2 against crowd control, 0.3
  // against a boss and a DamageMult of 0.1 give a factor of 1.6. The sign of D is not tested, so
  // heals are scaled too.
  if (attacker != nullptr) {
    if (attacker->MultDamageCC != 0.0f && IsCCState()) g = g + attacker->MultDamageCC;
    if (attacker->MultDamageBoss != 0.0f && IsBoss()) g = g + attacker->MultDamageBoss;
  }
  if (g + st.DamageMult != 1.0f) D = D * (g + st.DamageMult);
  if (D > 0.0f) {
    // 10.
    HitEffect(true);
    // These events must be raised before the TMP_ values are read below. Both TMP_MultHitDamage
    // and TMP_ReflectionDamage were zeroed at the start, so what is written to them in between
    // applies to this hit.
    OnHitWithCritical.raise(critical);
    OnHitWithAttackType_PreCalc.raise(type);
    OnHitWithAttackerDamage_PreCalc.raise(attacker, D);
    // The unit's own modifiers on damage taken, summed as signed fractions: -0.3 and 0.1 give h =
    // -0.2, so 80 percent of the damage passes.
    float h = MultHitDamage + TMP_MultHitDamage;
    if (type == AT::MAGICAL)
      h = h + MultHitDamage_Magical;
    else if (type == AT::PHYSICAL)
      h = h + MultHitDamage_Physical;
    if (h != 0.0f) {
      // A sum below -1 would turn the damage into a heal. The hit ends here instead, with no HP
      // change, no PostCalc events and no report to the attacker. A sum of exactly -1 goes on with
      // D = 0.
      if (h + 1.0f < 0.0f) return DamageResult(false, critical, 0.0f);
      D = D * (h + 1.0f);
    }
    // The reflected share is taken before freeze and shields reduce D. It goes back as damage over
    // time, a path that raises no hit events and reads no reflection value, so two reflecting
    // units cannot bounce a hit between them endlessly.
    if (TMP_ReflectionDamage > 0.0f && attacker != nullptr)
      attacker->RecieveDotDamage(
          this, StatTransfer(AttackType, TMP_ReflectionDamage * D, st.FactionID, st.SkillID));
    // SP that the struck unit gains from being hit. A shield that takes part sets it to 0, even
    // when it absorbs just a part of the damage.
    float m = st.MPPAY * (1.0f + MultMPPAY);
    // The freeze pool is used up first; shields get only what it leaves over.
    if (FlagEqualsBuff(BuffFlag::FREEZE)) D = RecieveFreezeDamage(D);
    if (FlagEqualsBuff(BuffFlag::SHIELD) &&
        !st.FlagEquals(Battle::StatTransferFlag::IGNORE_SHIELD)) {
      PlaySound_HIT(Hit_WpnType::HIT_SHIELD, false, true);
      D = RecieveShieldDamage(D, type);
      m = 0.0f;
    }
    // Truncation has to follow the absorption: a rest of 0.7 after a shield becomes 0, and AddHP
    // then does nothing, so no marker appears.
    D = Truncated(D);
    AddHP(-D, attacker, bAddDamage,
          critical ? DamageMarkType::MARK_CRITICAL : DamageMarkType::MARK);
    // AddHP may already have killed the unit; AddSP then returns at its own death check. The
    // PostCalc events below are raised either way.
    AddSP(m);
    OnHitWithAttackType_PostCalc.raise(type);
    OnHitWithAttackerDamage_PostCalc.raise(attacker, D);
    PlaySound_HIT(st.HitWeaponType, critical, true);
  } else {
    // 11. A heal, or nothing.
    D = Truncated(D);
    AddHP(-D, attacker, bAddDamage, DamageMarkType::MARK);
    PlaySound_HIT(Hit_WpnType::HIT_HEAL, false, true);
  }
  // 12.
  const DamageResult result(CurHP <= 0.0f, critical, D);
  // D is the amount after absorption and is not capped to the HP the unit had left. For a heal it
  // is negative, which keeps GiveDamageResult from granting life steal on it.
  if (attacker != nullptr) attacker->GiveDamageResult(result, false, st.SkillID);
  return result;
}

// The short path for ticks, reflection and percentage damage: no dodge, defence, critical, stage
// or attacker multipliers, no hit events and no truncation, so fractions of HP are kept.
// Reductions, faction, freeze and shields still apply.
DamageResult CharacterBase::RecieveDotDamage(CharacterBase* attacker, const StatTransfer& st) {
  if (IsDeath() || st.Damage == 0.0f) return DamageResult::NoDamage();
  const AT type = st.AttackType;
  float A = st.Damage;
  // Both signs of a heal amount end up negative: 50 becomes -50, and -50 stays as it is.
  if (type == AT::HEAL && st.Damage > 0.0f) A = -A;
  if (A > 0.0f) {
    if (FlagEqualsBuff(BuffFlag::INVINCIBLE) || CurHP <= 0.0f) return DamageResult::NoDamage();
    // Only magical and physical amounts are reduced and then raised to at least 1. Damage of
    // another type passes with its amount unchanged.
    if (type == AT::MAGICAL) {
      A = A * (1.0f - GetTotalStat(StatType::MRDC) * 0.01f);
      if (A <= 0.0f) A = 1.0f;
    } else if (type == AT::PHYSICAL) {
      A = A * (1.0f - GetTotalStat(StatType::PRDC) * 0.01f);
      if (IgnoreDamagePerMaxHP > 0.0f) A = A - MaxHP() * IgnoreDamagePerMaxHP;
      if (A <= 0.0f) A = 1.0f;
    }
    // The faction advantage without the penalty factor.
    if (IsFactionMult(st.FactionID)) A = A * (CounterDamage() + 1.0f);
    if (FlagEqualsBuff(BuffFlag::FREEZE)) A = RecieveFreezeDamage(A);
    // Shields absorb damage over time whatever the transfer's flags.
    if (FlagEqualsBuff(BuffFlag::SHIELD)) {
      PlaySound_HIT(Hit_WpnType::HIT_SHIELD, false, true);
      A = RecieveShieldDamage(A, type);
    }
  }
  if (A < 0.0f) PlaySound_HIT(Hit_WpnType::HIT_HEAL, false, true);
  AddHP(-A, attacker, false, DamageMarkType::MARK);
  const DamageResult result(CurHP <= 0.0f, false, A);
  // The true marks damage over time: a kill still earns the attacker SP, but there is no life
  // steal.
  if (attacker != nullptr) attacker->GiveDamageResult(result, true, st.SkillID);
  return result;
}

DamageResult CharacterBase::RecievePercentageDamage(CharacterBase* attacker, float fPercentage,
                                                    AT eAttackType, int32_t nFactionID,
                                                    int32_t nSkillID) {
  if (fPercentage < 0.0f && eAttackType != AT::HEAL &&
      FlagEqualsBuff(Battle::BuffEffectType::IMMUNE_HP_DAMAGE))
    return DamageResult::NoDamage();
  // The percentage is a fraction of max HP: 0.05 of 2000 asks for 100, which then goes through the
  // reductions and shields of the damage-over-time path.
  return RecieveDotDamage(attacker,
                          StatTransfer(eAttackType, MaxHP() * fPercentage, nFactionID, nSkillID));
}

bool CharacterBase::CheckAvoid(float fACC) {
  if (IsCCStateForCheckAvoid()) return false;
  const float p = AvoidChance(GetTotalStat(StatType::DODG), fACC);
  // A certain dodge returns without a draw, as does the crowd control check above. Moving the draw
  // ahead of either would shift the later results of the battle generator.
  if (p >= 1.0f) return true;
  return InGameController::GetRandom(0.0f, 1.0f) < p;
}

bool CharacterBase::CheckAvoidForMagicalAttack(float fACC) {
  if (IsCCStateForCheckAvoid()) return false;
  // The chance is capped at 20 percent, which an advantage of little more than 7 already reaches.
  // Since it stays below 1, a draw is made here unless the unit is under crowd control.
  const float p = std::min(AvoidChance(GetTotalStat(StatType::DODG), fACC), 0.2f);
  return InGameController::GetRandom(0.0f, 1.0f) < p;
}

bool CharacterBase::CheckCritical(float fCRI) {
  // The chance is in percent. Exactly 0 takes no draw; a negative one, when critical resistance
  // exceeds the rate, does take a draw and then fails.
  if (fCRI == 0.0f) return false;
  return InGameController::GetRandom(0.0f, 100.0f) <= fCRI;
}

float CharacterBase::CalcDamage(float fDamage, float fDEF) {
  // The same curve as in RecieveDamage. The order of the arguments matters: with damage and
  // defence both 0 the quotient is NaN, and std::max then returns its first argument, 0.
  return std::max(0.0f, fDamage * fDamage / (fDEF * 5.0f + fDamage));
}

bool CharacterBase::IsFactionMult(int32_t nFactionID) const {
  namespace C = Battle::Constants;
  // Fire beats wind, wind beats earth, earth beats water and water beats fire; god and demon beat
  // each other. The argument is the attacker's faction, the member the defender's.
  switch (nFactionID) {
    case C::FACTION_FIRE:
      return FactionID == C::FACTION_WIND;
    case C::FACTION_WIND:
      return FactionID == C::FACTION_EARTH;
    case C::FACTION_EARTH:
      return FactionID == C::FACTION_WATER;
    case C::FACTION_WATER:
      return FactionID == C::FACTION_FIRE;
    case C::FACTION_GOD:
      return FactionID == C::FACTION_DEMON;
    case C::FACTION_DEMON:
      return FactionID == C::FACTION_GOD;
    default:
      return false;
  }
}

// ---- Freeze and shields
// ---------------------------------------------------------------------------

// The buff's amount v takes the damage (it becomes v - damage, below 0 for the rest) and the
// damage loses v; true when nothing is left, the damage then 0.
static bool Absorb(Buff_Base& buff, BuffValueType amount, float& damage) {
  // With v = 30 and damage 50 the buff goes to -20 and 20 is passed on. With v = 50 and damage 30
  // the buff keeps 20 and the damage becomes 0.
  const float v = buff.GetBuffValue(amount);
  buff.SetBuffValue(amount, v - damage);
  damage = damage - v;
  if (damage > 0.0f) return false;
  damage = 0.0f;
  return true;
}

float CharacterBase::RecieveFreezeDamage(float fDamage) {
  // The loop runs over a copy that shares ownership, so a change to m_lisBuff while a value is
  // being set can neither invalidate the iteration nor destroy the buff in use.
  const std::vector<std::shared_ptr<Buff_Base>> list = m_lisBuff;
  for (const auto& buff : list) {
    if (buff->FlagEquals(BuffFlag::FREEZE) && Absorb(*buff, BuffValueType::FREEZE_HP, fDamage))
      break;
  }
  CheckShieldAmountWithBuff();
  return fDamage;
}

float CharacterBase::RecieveShieldDamage(float fDamage, AT eAttackType) {
  const std::vector<std::shared_ptr<Buff_Base>> list = m_lisBuff;
  for (const auto& buff : list) {
    if (!buff->FlagEquals(BuffFlag::SHIELD)) continue;
    const auto shield = static_cast<Battle::ShieldType>(
        engine::trunc_to_int32(buff->GetBuffValue(BuffValueType::SHIELD_TYPE)));
    // A physical shield lets magical damage through and a magical one lets physical damage
    // through. Every other combination is absorbed, including damage that is neither.
    if ((shield == Battle::ShieldType::PHYSICAL && eAttackType == AT::MAGICAL) ||
        (shield == Battle::ShieldType::MAGICAL && eAttackType == AT::PHYSICAL))
      continue;
    // A shield overdrawn by an earlier hit holds a negative amount, and absorbing with it would
    // increase the damage: 10 - (-5) = 15. The test on the damage leaves the remaining shields
    // untouched once nothing is left to absorb.
    if (buff->GetBuffValue(BuffValueType::SHIELD_AMOUNT) >= 0.0f && fDamage > 0.0f &&
        Absorb(*buff, BuffValueType::SHIELD_AMOUNT, fDamage))
      break;
  }
  CheckShieldAmountWithBuff();
  return fDamage;
}

void CharacterBase::CheckShieldAmountWithBuff() {
  // The totals are rebuilt from the buff list, not adjusted by the change, so this must run after
  // any change to a shield's amount.
  MaxShield = CurShield = 0.0f;
  for (const auto& buff : m_lisBuff) {
    if (!buff->FlagEquals(BuffFlag::SHIELD)) continue;
    MaxShield += buff->GetBuffValue(BuffValueType::SHIELD_AMOUNT_MAX);
    CurShield += buff->GetBuffValue(BuffValueType::SHIELD_AMOUNT);
  }
  SetShieldSlider();
}

void CharacterBase::SetShieldSlider() {
  if (DisplayOff() || FlagEquals(CharacterFlag::MAIN_IDLE)) return;
  UnitStatusBarBase* bar = m_StatusWorldUI.get();
  if (bar == nullptr) return;
  // Without a shield the bar is given 0 of 1, which empties it without passing a maximum of 0.
  if (MaxShield > 0.0f)
    bar->SetShieldBar(CurShield, MaxShield);
  else
    bar->SetShieldBar(0.0f, 1.0f);
}

// ---- The attacker's reward
// ------------------------------------------------------------------------

void CharacterBase::GiveDamageResult(const DamageResult& result, bool bDotDamage,
                                     int32_t nAttackSkillID) {
  // The SP for a kill comes from the skill's row if one is found, otherwise from the basic table.
  // A summoner gets none, but can still have life steal below.
  if (result.isKill && !FlagEquals(CharacterFlag::SUMMONER)) {
    const auto* skill =
        nAttackSkillID > 0 ? TableManager::Skill::Base::Find(nAttackSkillID) : nullptr;
    const auto* basic = TableManager::Basic();
    AddSP(skill != nullptr ? skill->KillMP : (basic ? basic->KILL_MP_CHARGE : 0.0f));
  }
  // The negated comparisons here and below also reject NaN, which a plain test for <= 0 would let
  // through.
  if (bDotDamage || !(result.damage > 0.0f)) return;
  const float s = GetTotalStat(StatType::SHP) + TMP_SHP;
  if (!(s > 0.0f)) return;
  // SHP is in percent of the damage dealt: 15 on a hit of 200 heals 30, while 3 on a hit of 20
  // gives 0.6 and is dropped.
  const float heal = s * result.damage * 0.01f;
  if (!(heal >= 1.0f)) return;  // life steal below 1 is not applied
  OnSHP_Pre.raise(heal);
  // AddHP may scale this by MultRestoreHP and cap it at max HP; both life steal events carry the
  // amount before that.
  AddHP(heal, this, false, DamageMarkType::MARK);
  OnSHP_Post.raise(heal);
}

// ---- HP
// -------------------------------------------------------------------------------------------

void CharacterBase::AddHP(float fAddValue, CharacterBase* caster, bool bAddDamage,
                          DamageMarkType eMarkType) {
  // 1-4.
  if (fAddValue == 0.0f || IsDeath()) return;
  // Scales healing only: 0.2 turns 100 into 120, and -1 or less blocks the heal altogether.
  if (fAddValue > 0.0f && MultRestoreHP != 0.0f) {
    const float factor = 1.0f + MultRestoreHP;
    if (factor <= 0.0f) return;
    fAddValue = fAddValue * factor;
  }
  InGameController* controller = InGameController::Instance();
  if (kDeveloperSwitches && controller->IsCheatEnable_Invincible == 1 && caster != nullptr &&
      fAddValue < 0.0f && !caster->IsPlayer())
    return;
  // Repeated here for callers that reach AddHP directly, such as the ratio methods, without the
  // checks of the damage methods.
  if (fAddValue < 0.0f && FlagEqualsBuff(BuffFlag::INVINCIBLE)) return;
  // 5-6.
  CurHP += fAddValue;
  const int32_t casterSlot = caster != nullptr ? caster->PositionNumber : -1;
  if (fAddValue > 0.0f) {
    // Raised before the cap, so listeners get the full amount and may see CurHP above the maximum.
    controller->OnHealHP.raise(engine::Ref<CharacterBase>(this), fAddValue);
    // With max HP 1000, 950 HP and a heal of 80, CurHP is cut from 1030 to 1000, 30 is returned as
    // excess and the graph counts 50.
    const float over = CheckUnitMaxHPAndReturnOverHeal(true);
    // A heal counts only up to max HP.
    if (fAddValue - over > 0.0f)
      controller->AddBattleGraphValue(Battle::BattleGraphType::HEAL, casterSlot, fAddValue - over);
  } else {
    if (CurHP < 0.0f) CurHP = 0.0f;
    m_bMaxHP = false;
    OnLessMaxHP.raise();
    // A loss counts in full, also beyond the HP left.
    controller->AddBattleGraphValue(Battle::BattleGraphType::HIT, PositionNumber, -fAddValue);
    controller->AddBattleGraphValue(Battle::BattleGraphType::DAMAGE, casterSlot, -fAddValue);
  }
  // 7-8.
  OnChangeHP.raise();
  // The change events run before the floor and the death check below, so a listener can see CurHP
  // at 0 on a unit that has not died yet.
  OnChangeHPWithCaster.raise(caster);
  OnChangeHPWithAmount.raise(fAddValue);
  if (eMarkType != DamageMarkType::NONE)
    ShowMarker(*this, -fAddValue, eMarkType == DamageMarkType::MARK_CRITICAL, bAddDamage);
  // 9. The floor of a no-less-HP buff keeps the unit alive.
  if (NoLessHP > 0.0f && CurHP / MaxHP() < NoLessHP) {
    // With NoLessHP at 0.1 and max HP 1000, a loss that leaves 50 HP is set back to 100. The
    // return skips Death, and SetHP_NoOptions refreshes the bar itself.
    SetHP_NoOptions(NoLessHP, true);
    return;
  }
  // 10-11.
  if (CurHP <= 0.0f) {
    CurHP = 0.0f;
    Death(caster);
  }
  SetHPSlider(true);
}

void CharacterBase::AddHPWithRatio(float fAddRatio, CharacterBase* caster,
                                   DamageMarkType eMarkType) {
  // The ratio is a signed fraction of max HP: -0.25 with max HP 1000 takes 250.
  AddHP(MaxHP() * fAddRatio, caster, false, eMarkType);
}

void CharacterBase::AddHPWithRatio_CurHP(float fAddRatio, CharacterBase* caster,
                                         DamageMarkType eMarkType) {
  AddHP(CurHP * fAddRatio, caster, false, eMarkType);
}

float CharacterBase::CheckUnitMaxHPAndReturnOverHeal(bool bHeal) {
  const float max = MaxHP();
  if (!bHeal) {
    if (CurHP < 0.0f) CurHP = 0.0f;
    return 0.0f;
  }
  if (max <= CurHP) {
    const float over = CurHP - max;
    CurHP = max;
    // OnMaxHP is raised only on arriving at the maximum, not again for heals on a full unit.
    // OnLessMaxHP has no such guard and is raised each time.
    if (!m_bMaxHP) {
      m_bMaxHP = true;
      OnMaxHP.raise();
    }
    return over;
  }
  if (CurHP < 0.0f) CurHP = 0.0f;
  m_bMaxHP = false;
  OnLessMaxHP.raise();
  return 0.0f;
}

void CharacterBase::SetHP(float ratio, CharacterBase* caster, DamageMarkType mark) {
  if (IsDeath()) return;
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  const float target = ratio * MaxHP();
  if (target < CurHP && FlagEqualsBuff(BuffFlag::INVINCIBLE)) return;
  // Goes through AddHP as a difference, so the heal factor, events, graph and HP floor apply.
  // SetHP_NoOptions is the direct write without them.
  AddHP(target - CurHP, caster, false, mark);
}

// Writes CurHP without events, marker or invincibility check. AddHP relies on this for its floor,
// as calling itself again would repeat the events. A result of 0 is a death without a killer.
void CharacterBase::SetHP_NoOptions(float fRatio, bool bSetDecrease) {
  if (IsDeath()) return;
  fRatio = std::clamp(fRatio, 0.0f, 1.0f);
  CurHP = fRatio * MaxHP();
  if (CurHP <= 0.0f) {
    CurHP = 0.0f;
    Death(nullptr);
  }
  SetHPSlider(bSetDecrease);
}

void CharacterBase::SetHP_NoOptions_SetAmount(float fHPAmount, bool bSetDecrease) {
  if (IsDeath()) return;
  // Takes HP points instead of a ratio and holds them between 0 and max HP.
  CurHP = fHPAmount < 0.0f ? 0.0f : std::min(MaxHP(), fHPAmount);
  if (CurHP <= 0.0f) Death(nullptr);
  SetHPSlider(bSetDecrease);
}

void CharacterBase::SetHPSlider(bool bSetDecrease) {
  if (DisplayOff() || FlagEquals(CharacterFlag::NO_STATUSBAR)) return;
  UnitStatusBarBase* bar = m_StatusWorldUI.get();
  if (bar == nullptr) return;
  bar->SetHealthBar(CurHP, MaxHP());
  // Without the decrease trail the bar's trailing part jumps to the value.
  if (!bSetDecrease) bar->SetDecreaseToCurrent();
}

// ---- SP
// -------------------------------------------------------------------------------------------

void CharacterBase::AddSP(float fAddValue) {
  if (fAddValue == 0.0f || IsDeath()) return;
  if (fAddValue > 0.0f && MultRestoreMP != 0.0f) {
    const float factor = 1.0f + MultRestoreMP;
    if (factor <= 0.0f) return;
    fAddValue = fAddValue * factor;
  }
  CurMP += fAddValue;
  // The inner max keeps the upper bound from falling below the lower one, for which std::clamp is
  // undefined.
  CurMP = std::clamp(CurMP, 0.0f, std::max(0.0f, MaxMP()));
  SetSPSlider();
}

void CharacterBase::SetSP(float ratio) {
  // A direct write: neither MultRestoreMP nor the death check of AddSP applies.
  CurMP = std::clamp(ratio, 0.0f, 1.0f) * MaxMP();
  SetSPSlider();
}

void CharacterBase::SetSPSlider() {
  if (!FlagEquals(CharacterFlag::NO_STATUSBAR)) RefreshStatusBarMP();
}

// The step's accumulator (UpdateHPMP) calls this once it passes a tick.
void CharacterBase::RecoverHPMPTicks() {
  // The first pass is not tested, so the caller must have at least one tick's time stored. One
  // call works off several ticks after a long step, and the remainder stays for the next.
  do {
    m_fCurHPSPDeltaTime -= Battle::Constants::HPSP_RECOVERY_TICK_TIME;
    // In a do-while loop continue jumps to the condition, so the loop still ends. The tick's time
    // is already deducted: recovery during this state is lost, not postponed.
    if (FlagEquals(CharacterFlag::SKILL_ULT)) continue;
    // The rate first: without one, the maximum is not needed.
    const float mpr = GetTotalStat(StatType::MPR);
    // A tick gives a tenth of the rate: an MPR of 15 adds 1.5 SP, before MultRestoreMP.
    if (mpr != 0.0f && CurMP / MaxMP() < 1.0f) AddSP(mpr * 0.1f);
    const float rghp = GetTotalStat(StatType::RGHP);
    if (rghp != 0.0f && CurHP / MaxHP() < 1.0f)
      AddHP(rghp * 0.1f, this, false, DamageMarkType::NONE);
  } while (m_fCurHPSPDeltaTime > Battle::Constants::HPSP_RECOVERY_TICK_TIME);
}

float CharacterBase::GetMPRatio() const { return CurMP / MaxMP(); }

int32_t CharacterBase::GetHPRatioForReport() const {
  return engine::trunc_to_int32(CurHP / MaxHP() *
                                static_cast<float>(Battle::Constants::MAX_HP_RATIO));
}

int32_t CharacterBase::GetMPRatioForReport() const {
  return engine::trunc_to_int32(CurMP / MaxMP() *
                                static_cast<float>(Battle::Constants::MAX_MP_RATIO));
}

// ---- Death
// ----------------------------------------------------------------------------------------

void CharacterBase::Death(CharacterBase* attacker) {
  // 1-3. The state change comes first.
  if (IsDeath()) return;
  ChangeState(Battle::StateAndSkillID::DEATH, Battle::StateRecursiveType::ENABLE, false);
  // Set before OnDeath, so its listeners can read the killer; null when the death had no attacker.
  KilledAttacker = attacker;
  OnDeath.raise();
  // 4-6.
  InGameController* controller = InGameController::Instance();
  if (FlagEquals(CharacterFlag::UNIT_MAIN) || FlagEquals(CharacterFlag::SUMMONER_DEMO))
    controller->OnUnitDeath.raise(engine::Ref<CharacterBase>(this));
  SetFlag(CharacterFlag::DEATH, true);
  if (attacker != nullptr) attacker->OnKills.raise(this);
  // 7. The idle battle's coins are for looks: the general generator.
  if (!IsPlayer() && FlagEquals(CharacterFlag::MAIN_IDLE)) {
    const int32_t coins = engine::World::current()->random().range(0, 6);
    const Vec2 c = CenterPosition();
    controller->SpawnDropCoin({c.x, c.y, 0.0f}, coins);
  }
  // 8-9.
  SetActiveStatusBar(false);
  SetActiveStatusSlotBar(false);
  SetGrayStatusUI();
  SetTouchSkillUI(false);
  if (Presentation()) Presentation()->EndSpecialSkillPauseOf(*this);
  // 10.
  if (InGameController::CurrentMode_IsGuildWar() && FlagEquals(CharacterFlag::UNIT_MAIN)) {
    controller->SpawnGuildBattleSupportUnit(IsPlayer());
    controller->SetUnitCountForGuildBattle(IsPlayer());
  }
}

// ---- Sounds
// ---------------------------------------------------------------------------------------

void CharacterBase::PlaySound_HIT(Hit_WpnType eWeaponType, bool bCritical, bool bCheckPlayPrev) {
  if (DisplayOff() || FlagEquals(CharacterFlag::MAIN_IDLE)) return;
  if (bCheckPlayPrev) {
    // Guarded sounds play once until RecieveDamage clears the flag. It is set even if no sound is
    // found below, so a hit whose first sound has no name stays silent for later guarded ones.
    if (m_bPlaySound) return;
    m_bPlaySound = true;
  }
  const std::string name = GetSoundName_HIT(eWeaponType, bCritical);
  const auto* audio = Battle::Constants::Audios.get();
  if (name.empty() || audio == nullptr || Presentation() == nullptr) return;
  Presentation()->PlaySoundSFX(audio->HIT_AssetBundleType, name);
}

std::string CharacterBase::GetSoundName_HIT(Hit_WpnType eWeaponType, bool bCritical) {
  const auto* a = Battle::Constants::Audios.get();
  if (a == nullptr) return {};
  // Blade, blunt, stab, bullet and magic have a separate critical sound; the other types ignore
  // bCritical. An unlisted type gives an empty name, which the caller takes as no sound.
  switch (eWeaponType) {
    case Hit_WpnType::HIT_BLADE:
      return bCritical ? a->HIT_BLADE_C_NAME : a->HIT_BLADE_NAME;
    case Hit_WpnType::HIT_BLUNT:
      return bCritical ? a->HIT_BLUNT_C_NAME : a->HIT_BLUNT_NAME;
    case Hit_WpnType::HIT_STAB:
      return bCritical ? a->HIT_STAB_C_NAME : a->HIT_STAB_NAME;
    case Hit_WpnType::HIT_BULLET:
      return bCritical ? a->HIT_BULLET_C_NAME : a->HIT_BULLET_NAME;
    case Hit_WpnType::HIT_MAGIC:
      return bCritical ? a->HIT_MAGIC_C_NAME : a->HIT_MAGIC_NAME;
    case Hit_WpnType::HIT_EXPLS:
      return a->HIT_EXPLS_NAME;
    case Hit_WpnType::HIT_ICE:
      return a->HIT_ICE_NAME;
    case Hit_WpnType::HIT_SHIELD:
      return a->HIT_SHIELD_NAME;
    case Hit_WpnType::HIT_HEAL:
      return a->HIT_HEAL_NAME;
    case Hit_WpnType::HIT_BUFF:
      return a->HIT_BUFF_NAME;
    case Hit_WpnType::HIT_DEBUFF:
      return a->HIT_DEBUFF_NAME;
    default:
      return {};
  }
}

void CharacterBase::PlaySound_ULT() {
  if (DisplayOff() || FlagEquals(CharacterFlag::MAIN_IDLE)) return;
  // Chosen by the unit's class, and not subject to the once-per-hit guard of PlaySound_HIT.
  const std::string name = GetSoundName_ULT(UnitClass);
  const auto* audio = Battle::Constants::Audios.get();
  if (name.empty() || audio == nullptr || Presentation() == nullptr) return;
  Presentation()->PlaySoundSFX(audio->ULT_AssetBundleType, name);
}

std::string CharacterBase::GetSoundName_ULT(UnitClassType eClassType) {
  const auto* a = Battle::Constants::Audios.get();
  if (a == nullptr) return {};
  switch (eClassType) {
    case UnitClassType::KNIGHT:
      return a->ULT_KNIGHT_NAME;
    case UnitClassType::MAGE:
      return a->ULT_MAGE_NAME;
    case UnitClassType::SUPPORTER:
      return a->ULT_SUPPORTER_NAME;
    case UnitClassType::RANGER:
      return a->ULT_RANGER_NAME;
    case UnitClassType::WARRIOR:
      return a->ULT_WARRIOR_NAME;
    default:
      return {};
  }
}
