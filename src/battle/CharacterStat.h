#pragma once
// The stat vector of a unit: the 25 numbers from which a battle character's maximum HP, attack,
// defences, chances and rates are taken, and from which the combat power shown everywhere in the
// game is computed. A battle character keeps a list of vectors (default, equipment, bonus, buffs)
// shared by identity (Shared<CharacterStat>), and removes one by its handle.
//
// Every formula keeps its operand order in single precision: the results are compared exactly
// with the server's and the other clients'. Only the combat-power sum is double.

#include <cstdint>
#include <vector>

#include "engine/base/shared.h"
#include "model/battle/BattleEnums.h"
#include "model/define/HeroRecords.h"

namespace TableData {
struct TableData_Basic;
struct TableData_Equipment;
struct TableData_Furnitureheroeffect;
struct TableData_Relation;
struct TableData_Unitbase;
struct TableData_Unitgrade;
struct TableData_Unitlv;
struct TableData_Unittier;
}  // namespace TableData

namespace Battle {

class CharacterStat {
 public:
  using StatType = CharacterStatEnums::StatType;

  float HP = 0.0f;
  float HP_P = 0.0f;  // HP bonus as a fraction of the base HP
  float MP = 0.0f;
  float MPR = 0.0f;
  float ATK = 0.0f;
  float ATK_P = 0.0f;
  float DEF = 0.0f;
  float DEF_P = 0.0f;
  float MR = 0.0f;
  float MR_P = 0.0f;
  float PCRI = 0.0f;
  float MCRI = 0.0f;
  float DODG = 0.0f;
  float SPD = 0.0f;
  float HAST = 0.0f;
  float ACC = 0.0f;
  float RGHP = 0.0f;
  float PRDC = 0.0f;
  float MRDC = 0.0f;
  float SHP = 0.0f;
  float PCRIR = 0.0f;
  float MCRIR = 0.0f;
  float CRIDMG = 0.0f;
  float CRIDMGR = 0.0f;
  float CCR = 0.0f;

  // ---- Constructors ----
  CharacterStat() = default;
  // The 16 base values; the rest 0.
  CharacterStat(float hp, float mp, float mpr, float atk, float def, float mr, float pcri,
                float mcri, float dodg, float spd, float hast, float acc, float rghp, float prdc,
                float mrdc, float shp);
  // The 16 followed by the five resistances.
  CharacterStat(float hp, float mp, float mpr, float atk, float def, float mr, float pcri,
                float mcri, float dodg, float spd, float hast, float acc, float rghp, float prdc,
                float mrdc, float shp, float pcrir, float mcrir, float cridmg, float cridmgr,
                float ccr);
  // The 16 followed by the four percentages.
  CharacterStat(float hp, float mp, float mpr, float atk, float def, float mr, float pcri,
                float mcri, float dodg, float spd, float hast, float acc, float rghp, float prdc,
                float mrdc, float shp, float hp_p, float atk_p, float def_p, float mr_p);
  // The 21 followed by the four percentages.
  CharacterStat(float hp, float mp, float mpr, float atk, float def, float mr, float pcri,
                float mcri, float dodg, float spd, float hast, float acc, float rghp, float prdc,
                float mrdc, float shp, float pcrir, float mcrir, float cridmg, float cridmgr,
                float ccr, float hp_p, float atk_p, float def_p, float mr_p);
  // Table rows; a missing row gives the zero vector. A unit row gives HP, MP, MPR, ATK, DEF, MR,
  // PCRI, MCRI and SPD; level, grade and tier rows HP, ATK, DEF and MR; the basic row the six
  // chances, each the sum of its grade, level and tier entries.
  explicit CharacterStat(const TableData::TableData_Unitbase* row);
  explicit CharacterStat(const TableData::TableData_Unitlv* row);
  explicit CharacterStat(const TableData::TableData_Unitgrade* row);
  explicit CharacterStat(const TableData::TableData_Unittier* row);
  explicit CharacterStat(const TableData::TableData_Basic* row);
  // A worn piece at a level: c x (x + Addx x L) per stat, with c the row's FactionBonusRate when
  // the faction bonus holds, else 1; the percentages from the _Per columns, speed a tenth.
  CharacterStat(const TableData::TableData_Equipment* row, int32_t nEquipmentLV,
                bool bFactionBonus);

  // ---- Arithmetic ----
  // New vectors, field by field over all 25 fields.
  friend CharacterStat operator+(const CharacterStat& a, const CharacterStat& b);
  friend CharacterStat operator-(const CharacterStat& a, const CharacterStat& b);
  // Multiplies every field in place.
  CharacterStat& operator*=(float fMultValue);
  friend bool operator==(const CharacterStat&, const CharacterStat&) = default;

  // The handle forms the stat lists use: addition and subtraction make a new vector (a missing
  // operand counts as zeros); multiplication changes its operand and returns the same handle.
  static Shared<CharacterStat> op_Addition(const Shared<CharacterStat>& a,
                                           const Shared<CharacterStat>& b);
  static Shared<CharacterStat> op_Subtraction(const Shared<CharacterStat>& a,
                                              const Shared<CharacterStat>& b);
  static Shared<CharacterStat> op_Multiply(const Shared<CharacterStat>& stat, float fMultValue);

  // HP, ATK, DEF and MR from percentageStat's fractions of baseStat's values (each only when its
  // fraction is not 0); every other field 0.
  static CharacterStat PercentageToNormalStat(const CharacterStat& baseStat,
                                              const CharacterStat& percentageStat);

  // The field of types 1 to 20; 0 for every other type, the resistances included.
  float GetStat(StatType eStatType) const;
  // The field of any of the 25 types; 0 for NONE and END, which name no field.
  float GetValue(StatType eType) const;
  // The field of a type, for the bonus code that adds by stat name; nullptr for NONE and END.
  float* Field(StatType eType);
  // The member of a type's field, for a caller that reads the same field of many vectors;
  // nullptr for NONE and END.
  static float CharacterStat::*FieldMember(StatType eType);

  // ---- Default and bonus vectors ----
  // A hero's default vector at its level's tier.
  static CharacterStat GetDefaultStat(const ZKShare::Define::SHero& hero);
  static CharacterStat GetDefaultStat(int32_t nUnitID, int32_t nUnitLV, int32_t nUnitGrade,
                                      int32_t nUnitTier);
  // A missing row counts as a row of zeros.
  static CharacterStat GetDefaultStat(const TableData::TableData_Unitbase* base,
                                      const TableData::TableData_Unitlv* lv,
                                      const TableData::TableData_Unitgrade* grade,
                                      const TableData::TableData_Unittier* tier,
                                      const TableData::TableData_Basic* basic);

  // The relation's level entries 0 to nLevel summed; the zero vector for a missing relation.
  static CharacterStat GetRelationStat(int32_t nLevel,
                                       const TableData::TableData_Relation* relation);
  // A furniture hero effect; the first matching name test of each parameter assigns its field.
  static CharacterStat GetFurnitureStat(const TableData::TableData_Furnitureheroeffect* row);
  // The STAT options of a hero's abilities.
  static CharacterStat GetAbilityStat(const SharedList<int32_t>& lisAbilityIndex,
                                      int32_t nUnitLevel, int32_t nSignatureLevel);
  // Training, relation, dungeon buff, resonance and housing bonuses of one unit; the zero vector
  // for a missing bonus.
  static CharacterStat GetBonusStat(int32_t nUnitID, int32_t nUnitLv,
                                    const ZKShare::Define::SStatBonus* bonus);
  static CharacterStat GetBonusStat(int32_t nUnitID, int32_t nUnitLv,
                                    const Shared<ZKShare::Define::SStatBonus>& bonus) {
    return GetBonusStat(nUnitID, nUnitLv, bonus.get());
  }

  // ---- Equipment and combat power ----
  static CharacterStat GetEquipmentStat(int32_t nEquipmentID, int32_t nEquipmentLV,
                                        bool bFactionBonus);
  static CharacterStat GetEquipmentStat(const TableData::TableData_Equipment* row,
                                        int32_t nEquipmentLV, bool bFactionBonus) {
    return CharacterStat(row, nEquipmentLV, bFactionBonus);
  }

  // floor(HP x ATTC_HP_COEF + 1 + ATK x ATTC_ATK_COEF + ... + MRDC x ATTC_MRDC_COEF): each
  // product in single precision, the sum in double in that order. Without a basic row every
  // coefficient is 0.
  int64_t GetCP() const;
  static int64_t GetEquipmentCP(int32_t nEquipmentID, int32_t nEquipmentLV, bool bFactionBonus);
  static int64_t GetEquipmentCP(const TableData::TableData_Equipment* row, int32_t nEquipmentLV,
                                bool bFactionBonus);
  // The power of one more training step of a stat: a vector holding only that field, set to the
  // step's RaiseCount. 0 when no training step names the stat.
  static int64_t GetRaiseTrainingStatCP(StatType type);
  // Whether the player owns an unworn piece of the same slot, family and Type with a higher
  // power than this one (its faction bonus holding when factionId is not 0 and is its bonus id).
  static bool GetReadySmartEquip(int32_t nEquipmentID, int32_t nEquipmentLV, bool bFactionBonus,
                                 int32_t factionId);
};

// Installs the combat-power formulas where the player status helpers read them.
void InstallCharacterStatServices();

}  // namespace Battle
