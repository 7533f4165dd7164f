#pragma once
// The small records every battle part passes around: the flags of a battle character, the attack
// (or heal) carried from its source to its target, what a hit did, a sound queued for a later
// step, the per-unit statistics entry and the two-parameter value of a housing faction buff.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "core/AssetBundleType.h"
#include "core/Utils.h"
#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "model/battle/BattleEnums.h"

namespace Battle {

// Flags of a battle character, changed only through Utils::SetFlag / ClearFlag and tested with
// Utils::FlagEquals. EMPTY01 and EMPTY02 are reserved bits; LAST is the end marker of the list and
// has UNIT_MAIN's value (the name of 512 is UNIT_MAIN, declared first).
// clang-format off
#define ZK_ENUM_Battle_CharacterFlag(X)                                                       \
  X(NONE, 0) X(PLAYER, 1) X(DEATH, 2) X(MAIN_IDLE, 4) X(SKILL_ULT, 8) X(PAUSED, 16)          \
  X(VICTORY, 32) X(DEFEAT, 64) X(EMPTY01, 128) X(SYNCTOOL_ONLY, 256) X(UNIT_MAIN, 512)       \
  X(NO_EQUIP, 1024) X(DEATH_REMOVE, 2048) X(NO_STATUSBAR, 4096) X(REPLAY, 8192)              \
  X(EMPTY02, 16384) X(START, 32768) X(SUMMONER_DEMO, 65536) X(SUMMONER, 131072)              \
  X(KNOCKBACK, 262144) X(GAMEEND, 524288) X(LAST, 512)
// clang-format on
ENGINE_ENUM(CharacterFlag, int32_t, ZK_ENUM_Battle_CharacterFlag)

// One attack or heal on its way from its source to its target. A value: copied, never shared.
struct StatTransfer {
  Battle::AttackType AttackType = Battle::AttackType::NONE;
  Hit_WpnType HitWeaponType = Hit_WpnType::NONE;
  float ACC = 0.0f;     // the attacker's accuracy, against the target's dodge
  float Damage = 0.0f;  // the raw amount before the target's defences; the heal amount for HEAL
  float DamageMULT_ForStageData = 0.0f;  // the stage's extra multiplier; 0 is none
  float CRI = 0.0f;                      // critical chance in percent
  float CRIMult = 0.0f;                  // extra critical multiplier
  float MPPAY = 0.0f;                    // SP the target gains when hit
  int32_t FactionID = 0;                 // the attacker's faction
  int32_t SkillID = 0;                   // the skill that caused it; 0 none
  StatTransferFlag flag = StatTransferFlag::NONE;
  float DamageMult = 0.0f;  // added to the attacker's multiplier sum; 0 is none

  StatTransfer() = default;
  // Every other field 0.
  StatTransfer(Battle::AttackType eAttackType, float fDamage, float fDamageMULT,
               Hit_WpnType eWeaponType)
      : AttackType(eAttackType),
        HitWeaponType(eWeaponType),
        Damage(fDamage),
        DamageMULT_ForStageData(fDamageMULT) {}
  // Damage over time, reflection and percentage damage: no hit sound, every other field 0.
  StatTransfer(Battle::AttackType eAttackType, float fDamage, int32_t nFactionID, int32_t nSkillID)
      : AttackType(eAttackType), Damage(fDamage), FactionID(nFactionID), SkillID(nSkillID) {}
  // A full attack; flag NONE and DamageMult 0.
  StatTransfer(Battle::AttackType eAttackType, float fACC, float fDamage, float fDamageMULT,
               float fCRI, float fCRIMULT, float fMPPAY, int32_t nFationID, int32_t nSkillID,
               Hit_WpnType eWeaponType)
      : AttackType(eAttackType),
        HitWeaponType(eWeaponType),
        ACC(fACC),
        Damage(fDamage),
        DamageMULT_ForStageData(fDamageMULT),
        CRI(fCRI),
        CRIMult(fCRIMULT),
        MPPAY(fMPPAY),
        FactionID(nFationID),
        SkillID(nSkillID) {}

  // A heal of that amount with the stage multiplier; every other field 0.
  static StatTransfer GetHealStat(float fHealAmount, float fDamageMult) {
    StatTransfer heal;
    heal.AttackType = Battle::AttackType::HEAL;
    heal.Damage = fHealAmount;
    heal.DamageMULT_ForStageData = fDamageMult;
    return heal;
  }

  // Adds the value when not all its bits are set (on), subtracts it when all are (off): a
  // transfer set IGNORE_DEF passes the IGNORE_SHIELD and ADD_DAMAGE tests as well.
  void SetFlag(StatTransferFlag value, bool boolean) { Utils::SetFlag(flag, value, boolean); }
  bool FlagEquals(StatTransferFlag value) const { return Utils::FlagEquals(flag, value); }
  void ClearFlag() { Utils::ClearFlag(flag); }
};

// What a hit did to its target. A dodged attack reports NoDamage.
struct DamageResult {
  bool isKill = false;  // the target's HP reached 0
  bool isCritical = false;
  float damage = 0.0f;  // the amount taken; negative for a heal

  constexpr DamageResult() = default;
  constexpr DamageResult(bool bKill, bool bCritical, float fDamage)
      : isKill(bKill), isCritical(bCritical), damage(fDamage) {}

  static constexpr DamageResult NoDamage() { return {}; }

  // A hit joined with its extra hits: either kill or critical counts, the amounts add.
  friend DamageResult operator+(const DamageResult& a, const DamageResult& b) {
    return {a.isKill || b.isKill, a.isCritical || b.isCritical, a.damage + b.damage};
  }
  friend bool operator==(const DamageResult&, const DamageResult&) = default;
};

// A sound effect queued to play on a later fixed step.
struct SoundDelayInfo {
  AssetBundleType eAssetBundleType{};
  std::string sSoundName;
  bool bLoop = false;

  SoundDelayInfo() = default;
  SoundDelayInfo(AssetBundleType type, std::string soundName, bool loop)
      : eAssetBundleType(type), sSoundName(std::move(soundName)), bLoop(loop) {}
};

// The battle statistics of one unit slot of one side.
struct BattleGraphValue {
  double TotalDamage = 0.0;  // damage dealt
  double TotalHit = 0.0;     // damage taken
  double TotalHeal = 0.0;    // healing done
  int32_t Kills = 0;
  std::string skinName;
  int32_t unitID = 0;
  int32_t factionID = 0;
  int32_t level = 0;
  int32_t grade = 0;

  // Every field but Kills.
  void Init(double dDamage, double dHit, double dHeal, std::string sSkinName, int32_t nUnitID,
            int32_t nFactionID, int32_t nLevel, int32_t nGrade) {
    TotalDamage = dDamage;
    TotalHit = dHit;
    TotalHeal = dHeal;
    UpdateUnitInfo(std::move(sSkinName), nUnitID, nFactionID, nLevel, nGrade);
  }
  // The unit fields only.
  void UpdateUnitInfo(std::string sSkinName, int32_t nUnitID, int32_t nFactionID, int32_t nLevel,
                      int32_t nGrade) {
    skinName = std::move(sSkinName);
    unitID = nUnitID;
    factionID = nFactionID;
    level = nLevel;
    grade = nGrade;
  }
};

// The two named parameters of a housing faction buff.
struct HousingFactionBuffParamData {
  static constexpr int32_t PARAM_LENGHTH = 2;
  std::array<std::string, PARAM_LENGHTH> paramTypes;
  std::array<float, PARAM_LENGHTH> paramValues{};

  HousingFactionBuffParamData() = default;
  HousingFactionBuffParamData(std::string paramType1, float paramValue1, std::string paramType2,
                              float paramValue2)
      : paramTypes{std::move(paramType1), std::move(paramType2)},
        paramValues{paramValue1, paramValue2} {}

  // One side missing gives the other; else b's values are added into a's, whose record is
  // returned (the parameter names are not compared).
  static Shared<HousingFactionBuffParamData> Add(const Shared<HousingFactionBuffParamData>& a,
                                                 const Shared<HousingFactionBuffParamData>& b) {
    if (!a) return b;
    if (!b) return a;
    for (int32_t i = 0; i < PARAM_LENGHTH; ++i) a->paramValues[i] += b->paramValues[i];
    return a;
  }
};

}  // namespace Battle
