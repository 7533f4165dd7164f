/*
 * Computes the stat record of a battle character: its default values from the unit tables, the
 * bonuses that come on top, and one combat power number from the result. Rows and bonus sources
 * are each turned into a record of the same shape, and the records are joined field by field with
 * the operators here. Percentage fields travel beside the flat ones and change nothing until
 * PercentageToNormalStat turns them into flat gains. A table row that is not found counts as zeros
 * or adds nothing, so the builders return a record in that case too. The last function hands the
 * power calculations to StatusEnvironment as callbacks, through which other code can reach them.
 */
#include "battle/CharacterStat.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "account/Helper_Housing.h"
#include "account/StatusEnvironment.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/RelationManager.h"
#include "content/items/EquipManager.h"
#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "engine/base/strings.h"
#include "tables/registry/Ability.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Common.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Housing.h"
#include "tables/registry/Unit.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace Battle {

namespace {

using StatType = CharacterStat::StatType;

// Every field, for the field-by-field operations.
constexpr std::array<float CharacterStat::*, 25> kFields = {
    &CharacterStat::HP,    &CharacterStat::HP_P,  &CharacterStat::MP,     &CharacterStat::MPR,
    &CharacterStat::ATK,   &CharacterStat::ATK_P, &CharacterStat::DEF,    &CharacterStat::DEF_P,
    &CharacterStat::MR,    &CharacterStat::MR_P,  &CharacterStat::PCRI,   &CharacterStat::MCRI,
    &CharacterStat::DODG,  &CharacterStat::SPD,   &CharacterStat::HAST,   &CharacterStat::ACC,
    &CharacterStat::RGHP,  &CharacterStat::PRDC,  &CharacterStat::MRDC,   &CharacterStat::SHP,
    &CharacterStat::PCRIR, &CharacterStat::MCRIR, &CharacterStat::CRIDMG, &CharacterStat::CRIDMGR,
    &CharacterStat::CCR};

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The field a stat name names ("MRDC"); nullptr for any other text and for NONE and END.
float* FieldNamed(CharacterStat& stat, std::string_view name) {
  // ParseEnum falls back to NONE, which has no field either; the check comes first so that a text
  // which is no enumerator name is turned away before parsing.
  if (!Utils::IsDefinedEnum<StatType>(name)) return nullptr;
  return stat.Field(Utils::ParseEnum(name, StatType::NONE));
}

// The STAT options of an ability and the one or two fields each raises: by the option's value,
// by its value per completed step of the unit's level, or per step of the signature level (none
// while the hero has no signature item).
enum class AbilityAmount { Value, LevelSteps, SignatureSteps };
// One row of the option table below. A second field of NONE means that the option raises the first
// field only.
struct AbilityOption {
  std::string_view id;
  AbilityAmount amount;
  StatType first;
  StatType second = StatType::NONE;
};
// The ids are in upper case because GetAbilityStat upper-cases an option before it compares. The
// first field must be a type that FieldMember maps, and so must a second one other than NONE,
// since the pointer from Field is written through without a null test.
constexpr AbilityOption kAbilityOptions[] = {
    {"HP_UP", AbilityAmount::Value, StatType::HP},
    {"HP_UP_PER", AbilityAmount::Value, StatType::HP_P},
    {"ATK_UP", AbilityAmount::Value, StatType::ATK},
    {"ATK_UP_PER", AbilityAmount::Value, StatType::ATK_P},
    {"DEF_UP", AbilityAmount::Value, StatType::DEF, StatType::MR},
    {"DEF_UP_PER", AbilityAmount::Value, StatType::DEF_P, StatType::MR_P},
    {"ACC_UP", AbilityAmount::Value, StatType::ACC},
    {"DODG_UP", AbilityAmount::Value, StatType::DODG},
    {"MP_HEAL_UP", AbilityAmount::Value, StatType::MPR},
    {"RGHP_UP", AbilityAmount::Value, StatType::RGHP},
    {"SHP_UP", AbilityAmount::Value, StatType::SHP},
    {"CRIDMG_UP", AbilityAmount::Value, StatType::CRIDMG},
    {"CRIDMG_DOWN", AbilityAmount::Value, StatType::CRIDMGR},
    {"CRIR_UP", AbilityAmount::Value, StatType::PCRIR, StatType::MCRIR},
    {"CCR_UP", AbilityAmount::Value, StatType::CCR},
    {"LEVEL_UP_HP_UP", AbilityAmount::LevelSteps, StatType::HP},
    {"LEVEL_UP_ATK_UP", AbilityAmount::LevelSteps, StatType::ATK},
    {"LEVEL_UP_DEF_UP", AbilityAmount::LevelSteps, StatType::DEF, StatType::MR},
    {"SIG_LEVEL_HP_UP_PER", AbilityAmount::SignatureSteps, StatType::HP_P},
    {"SIG_LEVEL_ATK_UP_PER", AbilityAmount::SignatureSteps, StatType::ATK_P},
    {"SIG_LEVEL_DEF_UP_PER", AbilityAmount::SignatureSteps, StatType::DEF_P, StatType::MR_P},
};

const TableData::TableData_Unitbase kZeroBase{};
const TableData::TableData_Unitlv kZeroLv{};
const TableData::TableData_Unitgrade kZeroGrade{};
const TableData::TableData_Unittier kZeroTier{};
const TableData::TableData_Basic kZeroBasic{};

template <class Row>
const Row& OrZeros(const Row* row, const Row& zeros) {
  return row ? *row : zeros;
}

}  // namespace

// ---- Constructors ---------------------------------------------------------------------------

// The shorter value forms are the 25-value form with the fields they do not name at 0.
CharacterStat::CharacterStat(float hp, float mp, float mpr, float atk, float def, float mr,
                             float pcri, float mcri, float dodg, float spd, float hast, float acc,
                             float rghp, float prdc, float mrdc, float shp)
    : CharacterStat(hp, mp, mpr, atk, def, mr, pcri, mcri, dodg, spd, hast, acc, rghp, prdc, mrdc,
                    shp, 0, 0, 0, 0, 0, 0, 0, 0, 0) {}

// The forms are told apart by the number of arguments alone: 16, 20, 21 or 25. The 17th value is
// PCRIR here but HP_P in the 20-value form, so adding or dropping an argument in a call can
// silently pick another meaning for the tail.
CharacterStat::CharacterStat(float hp, float mp, float mpr, float atk, float def, float mr,
                             float pcri, float mcri, float dodg, float spd, float hast, float acc,
                             float rghp, float prdc, float mrdc, float shp, float pcrir,
                             float mcrir, float cridmg, float cridmgr, float ccr)
    : CharacterStat(hp, mp, mpr, atk, def, mr, pcri, mcri, dodg, spd, hast, acc, rghp, prdc, mrdc,
                    shp, pcrir, mcrir, cridmg, cridmgr, ccr, 0, 0, 0, 0) {}

// The last four values are the percentages; the five resistance and critical damage fields between
// them and SHP are passed as 0.
CharacterStat::CharacterStat(float hp, float mp, float mpr, float atk, float def, float mr,
                             float pcri, float mcri, float dodg, float spd, float hast, float acc,
                             float rghp, float prdc, float mrdc, float shp, float hp_p, float atk_p,
                             float def_p, float mr_p)
    : CharacterStat(hp, mp, mpr, atk, def, mr, pcri, mcri, dodg, spd, hast, acc, rghp, prdc, mrdc,
                    shp, 0, 0, 0, 0, 0, hp_p, atk_p, def_p, mr_p) {}

// The form the other value forms delegate to. The percentages come last in the argument list,
// although each is stored beside its flat stat.
CharacterStat::CharacterStat(float hp, float mp, float mpr, float atk, float def, float mr,
                             float pcri, float mcri, float dodg, float spd, float hast, float acc,
                             float rghp, float prdc, float mrdc, float shp, float pcrir,
                             float mcrir, float cridmg, float cridmgr, float ccr, float hp_p,
                             float atk_p, float def_p, float mr_p)
    : HP(hp),
      HP_P(hp_p),
      MP(mp),
      MPR(mpr),
      ATK(atk),
      ATK_P(atk_p),
      DEF(def),
      DEF_P(def_p),
      MR(mr),
      MR_P(mr_p),
      PCRI(pcri),
      MCRI(mcri),
      DODG(dodg),
      SPD(spd),
      HAST(hast),
      ACC(acc),
      RGHP(rghp),
      PRDC(prdc),
      MRDC(mrdc),
      SHP(shp),
      PCRIR(pcrir),
      MCRIR(mcrir),
      CRIDMG(cridmg),
      CRIDMGR(cridmgr),
      CCR(ccr) {}

// Copies the raw base values without the level, grade and tier formula of GetDefaultStat. DODG,
// HAST and ACC are not read from this row and keep their starting value, as every field does for a
// null row.
CharacterStat::CharacterStat(const TableData::TableData_Unitbase* row) {
  if (!row) return;
  HP = row->HP;
  MP = row->MP;
  MPR = row->MPR;
  ATK = row->ATK;
  DEF = row->DEF;
  MR = row->MR;
  PCRI = row->PCRI;
  MCRI = row->MCRI;
  SPD = row->SPD;
}

// Shared body of the next three constructors. Its return leaves the constructor itself, so a null
// row keeps the starting values.
#define ZK_FOUR_STATS_(row) \
  if (!row) return;         \
  HP = row->HP;             \
  ATK = row->ATK;           \
  DEF = row->DEF;           \
  MR = row->MR;

// The level, grade and tier forms take the four main stats as they stand in the row. Base
// coefficients and the grade's added amounts are applied in GetDefaultStat only.
CharacterStat::CharacterStat(const TableData::TableData_Unitlv* row){
    ZK_FOUR_STATS_(row)} CharacterStat::CharacterStat(const TableData::TableData_Unitgrade* row){
    ZK_FOUR_STATS_(row)} CharacterStat::CharacterStat(const TableData::TableData_Unittier* row){
    ZK_FOUR_STATS_(row)}
#undef ZK_FOUR_STATS_

// Each of the six secondary stats is the sum of a grade, a level and a tier share. GetDefaultStat
// adds the same sums, and for PCRI, MCRI and SPD the unit's base value as well.
CharacterStat::CharacterStat(const TableData::TableData_Basic* row) {
  if (!row) return;
  PCRI = row->UNIT_GRADE_PCRI + row->UNIT_LV_PCRI + row->UNIT_TIER_PCRI;
  MCRI = row->UNIT_GRADE_MCRI + row->UNIT_LV_MCRI + row->UNIT_TIER_MCRI;
  DODG = row->UNIT_GRADE_DODG + row->UNIT_LV_DODG + row->UNIT_TIER_DODG;
  SPD = row->UNIT_GRADE_SPD + row->UNIT_LV_SPD + row->UNIT_TIER_SPD;
  HAST = row->UNIT_GRADE_HAST + row->UNIT_LV_HAST + row->UNIT_TIER_HAST;
  ACC = row->UNIT_GRADE_ACC + row->UNIT_LV_ACC + row->UNIT_TIER_ACC;
}

// Asks EquipmentStatValue for each stat separately, with the level and the faction bonus passed
// on. A type added to the list must have a field in FieldMember, because the result of Field is
// written without a test.
CharacterStat::CharacterStat(const TableData::TableData_Equipment* row, int32_t nEquipmentLV,
                             bool bFactionBonus) {
  if (!row) return;
  // MP, MPR and the five resistances stay 0: equipment never carries them.
  for (StatType type :
       {StatType::HP, StatType::ATK, StatType::DEF, StatType::MR, StatType::PCRI, StatType::MCRI,
        StatType::DODG, StatType::SPD, StatType::HAST, StatType::ACC, StatType::RGHP,
        StatType::PRDC, StatType::MRDC, StatType::SHP, StatType::HP_P, StatType::ATK_P,
        StatType::DEF_P, StatType::MR_P}) {
    *Field(type) = TableData::EquipmentStatValue(*row, type, nEquipmentLV, bFactionBonus);
  }
}

// ---- Arithmetic -----------------------------------------------------------------------------

CharacterStat operator+(const CharacterStat& a, const CharacterStat& b) {
  // Flat and percentage fields are added alike and a percentage is not applied to its flat stat. A
  // member that is not listed in kFields would be left out of every sum, difference and product.
  CharacterStat out;
  for (auto field : kFields) out.*field = a.*field + b.*field;
  return out;
}

// Nothing is held at zero: a field that is larger in b comes out negative.
CharacterStat operator-(const CharacterStat& a, const CharacterStat& b) {
  CharacterStat out;
  for (auto field : kFields) out.*field = a.*field - b.*field;
  return out;
}

// The percentages are scaled too: HP 100 with HP_P 0.1, times 2, becomes HP 200 with HP_P 0.2.
// Applying that percentage afterwards therefore counts the factor twice.
CharacterStat& CharacterStat::operator*=(float fMultValue) {
  for (auto field : kFields) this->*field = this->*field * fMultValue;
  return *this;
}

// Returns a new record and leaves both operands as they were. A null operand counts as an empty
// record, so the result is not null even when both are.
Shared<CharacterStat> CharacterStat::op_Addition(const Shared<CharacterStat>& a,
                                                 const Shared<CharacterStat>& b) {
  const CharacterStat zero;
  return std::make_shared<CharacterStat>((a ? *a : zero) + (b ? *b : zero));
}

// Null operands are treated as in the addition: a missing a gives the negated values of b.
Shared<CharacterStat> CharacterStat::op_Subtraction(const Shared<CharacterStat>& a,
                                                    const Shared<CharacterStat>& b) {
  const CharacterStat zero;
  return std::make_shared<CharacterStat>((a ? *a : zero) - (b ? *b : zero));
}

// Unlike the addition and subtraction, this scales the record in place and returns the same
// pointer, so every other holder of the record sees the new values. Null comes back as null.
Shared<CharacterStat> CharacterStat::op_Multiply(const Shared<CharacterStat>& stat,
                                                 float fMultValue) {
  if (stat) *stat *= fMultValue;
  return stat;
}

// Gives only the flat gain, not the base plus the gain: base HP 1000 with HP_P 0.1 yields HP 100.
// The percentage fields of the result are not set, so it can be added to the base without the
// percentages being counted again.
CharacterStat CharacterStat::PercentageToNormalStat(const CharacterStat& baseStat,
                                                    const CharacterStat& percentageStat) {
  CharacterStat out;
  if (percentageStat.HP_P != 0.0f) out.HP = percentageStat.HP_P * baseStat.HP;
  if (percentageStat.ATK_P != 0.0f) out.ATK = percentageStat.ATK_P * baseStat.ATK;
  if (percentageStat.DEF_P != 0.0f) out.DEF = percentageStat.DEF_P * baseStat.DEF;
  if (percentageStat.MR_P != 0.0f) out.MR = percentageStat.MR_P * baseStat.MR;
  return out;
}

// The one mapping from a stat type to its member; Field and GetValue both rest on it. A new stat
// needs a case here and an entry in kFields, or it is unreachable by type or skipped by the
// arithmetic.
float CharacterStat::*CharacterStat::FieldMember(StatType eType) {
  switch (eType) {
    case StatType::HP:
      return &CharacterStat::HP;
    case StatType::MP:
      return &CharacterStat::MP;
    case StatType::MPR:
      return &CharacterStat::MPR;
    case StatType::ATK:
      return &CharacterStat::ATK;
    case StatType::DEF:
      return &CharacterStat::DEF;
    case StatType::MR:
      return &CharacterStat::MR;
    case StatType::PCRI:
      return &CharacterStat::PCRI;
    case StatType::MCRI:
      return &CharacterStat::MCRI;
    case StatType::DODG:
      return &CharacterStat::DODG;
    case StatType::SPD:
      return &CharacterStat::SPD;
    case StatType::HAST:
      return &CharacterStat::HAST;
    case StatType::ACC:
      return &CharacterStat::ACC;
    case StatType::RGHP:
      return &CharacterStat::RGHP;
    case StatType::PRDC:
      return &CharacterStat::PRDC;
    case StatType::MRDC:
      return &CharacterStat::MRDC;
    case StatType::SHP:
      return &CharacterStat::SHP;
    case StatType::HP_P:
      return &CharacterStat::HP_P;
    case StatType::ATK_P:
      return &CharacterStat::ATK_P;
    case StatType::DEF_P:
      return &CharacterStat::DEF_P;
    case StatType::MR_P:
      return &CharacterStat::MR_P;
    case StatType::PCRIR:
      return &CharacterStat::PCRIR;
    case StatType::MCRIR:
      return &CharacterStat::MCRIR;
    case StatType::CRIDMG:
      return &CharacterStat::CRIDMG;
    case StatType::CRIDMGR:
      return &CharacterStat::CRIDMGR;
    case StatType::CCR:
      return &CharacterStat::CCR;
    case StatType::NONE:
    case StatType::END:
      break;
  }
  // Reached for NONE and END, and also for a number cast to StatType that matches no case.
  return nullptr;
}

// The pointer leads into this record and is valid only while the record lives. It is null for a
// type without a field, so callers either test it or pass types known to be mapped.
float* CharacterStat::Field(StatType eType) {
  float CharacterStat::*field = FieldMember(eType);
  return field != nullptr ? &(this->*field) : nullptr;
}

// The reading counterpart of Field: a type without a field reads as 0 and needs no test by the
// caller.
float CharacterStat::GetValue(StatType eType) const {
  float CharacterStat::*field = FieldMember(eType);
  return field != nullptr ? this->*field : 0.0f;
}

// Narrower than GetValue: only types numbered 1 to 20 are answered. FieldMember maps 25 types, so
// at least five that GetValue can read give 0 here, and renumbering the enum would change which
// ones.
float CharacterStat::GetStat(StatType eStatType) const {
  const auto index = engine::to_underlying(eStatType);
  if (index < 1 || index > 20) return 0.0f;
  return GetValue(eStatType);
}

// ---- Default vectors ------------------------------------------------------------------------

CharacterStat CharacterStat::GetDefaultStat(const ZKShare::Define::SHero& hero) {
  // The tier is not taken from the hero but from the row of its level. An unknown level gives tier
  // 0 and, in the row form, zeros for the level values.
  const TableData::TableData_Unitlv* level = TableManager::Unit::Level::Find(hero.level);
  return GetDefaultStat(hero.tableid, hero.level, hero.grade, level ? level->Tier : 0);
}

// Only looks up the rows. Grade and tier rows are found by unit and step together, and a lookup
// that fails is passed on as null for the row form to handle.
CharacterStat CharacterStat::GetDefaultStat(int32_t nUnitID, int32_t nUnitLV, int32_t nUnitGrade,
                                            int32_t nUnitTier) {
  return GetDefaultStat(TableManager::Unit::Base::Find(nUnitID),
                        TableManager::Unit::Level::Find(nUnitLV),
                        TableManager::Unit::Grade::Find(nUnitID, nUnitGrade),
                        TableManager::Unit::Tier::Find(nUnitID, nUnitTier), TableManager::Basic());
}

// Each main stat is the level value times the unit's coefficient, plus the tier and base values,
// all times the grade factor, plus the grade's fixed amount. The grade factor multiplies
// everything but that last amount, so a missing grade row brings all four main stats to 0,
// whatever the other rows hold.
CharacterStat CharacterStat::GetDefaultStat(const TableData::TableData_Unitbase* baseRow,
                                            const TableData::TableData_Unitlv* lvRow,
                                            const TableData::TableData_Unitgrade* gradeRow,
                                            const TableData::TableData_Unittier* tierRow,
                                            const TableData::TableData_Basic* basicRow) {
  const auto& base = OrZeros(baseRow, kZeroBase);
  const auto& lv = OrZeros(lvRow, kZeroLv);
  const auto& grade = OrZeros(gradeRow, kZeroGrade);
  const auto& tier = OrZeros(tierRow, kZeroTier);
  const auto& basic = OrZeros(basicRow, kZeroBasic);
  CharacterStat out;
  // With level HP 50, coefficient 2, tier HP 20, base HP 100, grade factor 1.5 and added HP 10
  // this is 10 + (50 * 2 + 20 + 100) * 1.5 = 340. The terms are grouped differently in the three
  // lines below; float sums depend on grouping, and GetCP rounds down, so regrouping can move the
  // power by a point.
  out.HP = grade.AddHP + (lv.HP * base.HP_CF + tier.HP + base.HP) * grade.HP;
  out.ATK = grade.AddATK + grade.ATK * (base.ATK + (tier.ATK + base.ATK_CF * lv.ATK));
  out.DEF = grade.AddDEF + grade.DEF * (base.DEF + (tier.DEF + base.DEF_CF * lv.DEF));
  out.MR = grade.AddMR + grade.MR * (base.MR + (tier.MR + base.MR_CF * lv.MR));
  // MP and MPR come from the base row alone and do not grow with level, grade or tier.
  out.MP = base.MP;
  out.MPR = base.MPR;
  out.PCRI = base.PCRI + basic.UNIT_GRADE_PCRI + basic.UNIT_LV_PCRI + basic.UNIT_TIER_PCRI;
  out.MCRI = base.MCRI + basic.UNIT_GRADE_MCRI + basic.UNIT_LV_MCRI + basic.UNIT_TIER_MCRI;
  out.SPD = base.SPD + basic.UNIT_GRADE_SPD + basic.UNIT_LV_SPD + basic.UNIT_TIER_SPD;
  out.DODG = basic.UNIT_GRADE_DODG + basic.UNIT_LV_DODG + basic.UNIT_TIER_DODG;
  out.HAST = basic.UNIT_GRADE_HAST + basic.UNIT_LV_HAST + basic.UNIT_TIER_HAST;
  out.ACC = basic.UNIT_GRADE_ACC + basic.UNIT_LV_ACC + basic.UNIT_TIER_ACC;
  return out;
}

// ---- Bonus vectors --------------------------------------------------------------------------

CharacterStat CharacterStat::GetRelationStat(int32_t nLevel,
                                             const TableData::TableData_Relation* relation) {
  // Sums the relation's status entries up to the given level, so a higher level includes the gains
  // of the lower ones. No relation or no status list gives an empty record.
  CharacterStat out;
  if (!relation) return out;
  const auto statuses = RelationManager::GetRelationStatusArray(relation->Relation_Idx);
  if (!statuses) return out;
  // The level is an inclusive index: level 0 takes the first entry and level 2 the first three. A
  // level beyond the list takes the whole list, and a negative one takes nothing.
  for (int32_t i = 0; i <= nLevel && i < static_cast<int32_t>(statuses->size()); ++i) {
    const RelationStatus& entry = (*statuses)[static_cast<size_t>(i)];
    const std::string& name = entry.StatType;
    const float v = entry.StatValue;
    // "CRI" is tested first, so CRIDMG and the resistances land on the two chances.
    if (Contains(name, "CRI")) {
      out.PCRI += v;
      out.MCRI += v;
    } else if (name == "DEF") {
      // The name must be exactly DEF here, since a substring test would also catch DEF_P and add a
      // percentage to the flat stats. Both defence names raise DEF and MR together.
      out.DEF += v;
      out.MR += v;
    } else if (Contains(name, "DEF_P")) {
      out.DEF_P += v;
      out.MR_P += v;
    } else if (float* field = FieldNamed(out, name)) {
      *field += v;
    }
  }
  return out;
}

// HP, ATK, DEF and MR go to the percentage fields, while DODG, HAST, CRI and ACC go to their plain
// ones. DEF does not raise MR here, unlike in GetRelationStat; each has its own name.
CharacterStat CharacterStat::GetFurnitureStat(const TableData::TableData_Furnitureheroeffect* row) {
  CharacterStat out;
  if (!row) return out;
  // Types and amounts are paired by position, so the loop ends with the shorter list.
  for (size_t i = 0; i < row->ParamTypeN.size() && i < row->ParamQtyN.size(); ++i) {
    const std::string_view name = row->ParamTypeN[i];
    const float q = row->ParamQtyN[i];
    // The first matching test assigns: a second entry of the same kind replaces the first.
    if (Contains(name, "HP"))
      out.HP_P = q;
    else if (Contains(name, "ATK"))
      out.ATK_P = q;
    else if (Contains(name, "DEF"))
      out.DEF_P = q;
    else if (Contains(name, "MR"))
      out.MR_P = q;
    else if (Contains(name, "DODG"))
      out.DODG = q;
    else if (Contains(name, "HAST"))
      out.HAST = q;
    else if (Contains(name, "CRI"))
      out.PCRI = out.MCRI = q;
    else if (Contains(name, "ACC"))
      out.ACC = q;
  }
  return out;
}

// Adds up the STAT options of the listed abilities. An index that is listed twice counts twice,
// and a null list gives an empty record.
CharacterStat CharacterStat::GetAbilityStat(const SharedList<int32_t>& lisAbilityIndex,
                                            int32_t nUnitLevel, int32_t nSignatureLevel) {
  CharacterStat out;
  if (!lisAbilityIndex) return out;
  for (int32_t index : *lisAbilityIndex) {
    const TableData::TableData_Abilityoptionvalue* row =
        TableManager::Ability::AbilityOptionValue::Find(index);
    // Options of other value types are passed over, as are indexes without a row. This text is
    // compared with its case, unlike the option id below.
    if (!row || row->AbilityValueType != "STAT") continue;
    const float v = row->AbilityValue;
    const int32_t condition = row->AbilityValueCondition;
    // The value per completed step of the condition, the steps counted in integer division.
    auto steps = [v, condition](int32_t n) {
      // With a value of 50 and a condition of 20, level 65 completes 65 / 20 = 3 steps and gives
      // 150; level 19 gives 0. A condition of 0 gives 0 and keeps the integer division from
      // dividing by zero.
      return condition == 0 ? 0.0f : v * static_cast<float>(n / condition);
    };
    // A negative level stands for no signature item. Without the test a level of -1 with a
    // condition of 1 would count as minus one step and lower the stat.
    auto signatureSteps = [&steps, nSignatureLevel] {
      return nSignatureLevel < 0 ? 0.0f : steps(nSignatureLevel);
    };
    const std::string option = engine::to_upper_ascii(row->AbilityOptionID);
    // At most one entry applies, and an option that is not in the table adds nothing.
    for (const AbilityOption& entry : kAbilityOptions) {
      if (entry.id != option) continue;
      const float amount = entry.amount == AbilityAmount::Value        ? v
                           : entry.amount == AbilityAmount::LevelSteps ? steps(nUnitLevel)
                                                                       : signatureSteps();
      *out.Field(entry.first) += amount;
      // The second field gets the same full amount, not a share: a DEF_UP of 30 raises DEF by 30
      // and MR by 30.
      if (entry.second != StatType::NONE) *out.Field(entry.second) += amount;
      break;
    }
  }
  return out;
}

// Joins five bonus sources into one record of flat and percentage values. Training comes first
// because it assigns its fields while the later steps add to them; moved further down, it would
// wipe out what they had added.
CharacterStat CharacterStat::GetBonusStat(int32_t nUnitID, int32_t nUnitLv,
                                          const ZKShare::Define::SStatBonus* bonus) {
  CharacterStat out;
  if (!bonus) return out;

  // 1. Training.
  for (StatType type : {StatType::HP, StatType::ATK, StatType::DEF, StatType::MR, StatType::HP_P,
                        StatType::ATK_P, StatType::DEF_P, StatType::MR_P}) {
    *out.Field(type) = ArenaManager::GetTrainingStat(type, bonus->traininglv);
  }

  // 2. The unit's relation at its first listed level.
  if (bonus->relations) {
    if (const TableData::TableData_Relation* relation =
            RelationManager::FindRelationTableData(nUnitID)) {
      // Only the first entry with the unit's relation index counts; the break keeps a repeated
      // index from adding its bonus again.
      for (const auto& entry : *bonus->relations) {
        if (entry && entry->index == relation->Relation_Idx) {
          out = out + GetRelationStat(entry->level, relation);
          break;
        }
      }
    }
  }

  // 3. The dungeon's attack and defence buff, in percent.
  if (bonus->dungeonbuff) {
    // The buff is held in whole percent and the fields in fractions, so 15 becomes 0.15. The
    // defence part raises DEF_P and MR_P alike.
    out.ATK_P += static_cast<float>(bonus->dungeonbuff->atk) * 0.01f;
    const float def = static_cast<float>(bonus->dungeonbuff->def) * 0.01f;
    out.DEF_P += def;
    out.MR_P += def;
  }

  // 4. Resonance: half the next level's growth per completed level step.
  if (bonus->resonancecount > 0) {
    const TableData::TableData_Unitbase* base = TableManager::Unit::Base::Find(nUnitID);
    const TableData::TableData_Herolvsync* sync = TableManager::HeroLvSync();
    // Resonance applies only to units whose INITGrade is above 3.
    if (base && base->INITGrade > 3 && sync) {
      // Both counts are turned to float before the division, so a part of a step counts as well: a
      // count of 15 with a step of 10 gives 1.5.
      const float e =
          static_cast<float>(bonus->resonancecount) / static_cast<float>(sync->LevelUpStepCount);
      const auto& now = OrZeros(TableManager::Unit::Level::Find(nUnitLv), kZeroLv);
      const auto& next = OrZeros(TableManager::Unit::Level::Find(nUnitLv + 1), kZeroLv);
      // With level HP of 100 now and 120 next, and e at 1.5, this adds 20 * 0.5 * 1.5 = 15. The
      // growth is the plain difference of the level rows, without the unit's coefficients or grade
      // factor.
      out.HP += (next.HP - now.HP) * 0.5f * e;
      out.ATK += (next.ATK - now.ATK) * 0.5f * e;
      out.DEF += (next.DEF - now.DEF) * 0.5f * e;
      out.MR += (next.MR - now.MR) * 0.5f * e;
    }
  }

  // 5. Housing: the furniture hero effects of this unit, summed, then added.
  if (!bonus->housinggroup.empty()) {
    const auto effects = Helper_Housing::GetHousingHeroEffectDicWithUnitID(bonus->housinggroup);
    if (effects) {
      if (auto it = effects->find(nUnitID); it != effects->end()) {
        // Each effect row is converted by itself before adding. Equal stats from different effects
        // therefore add up, while repeated entries within one row replace each other.
        CharacterStat housing;
        for (int32_t effectId : it->second) {
          housing =
              housing + GetFurnitureStat(TableManager::Housing::Effect::FindHeroEffect(effectId));
        }
        out = out + housing;
      }
    }
  }
  return out;
}

// ---- Equipment and combat power -------------------------------------------------------------

CharacterStat CharacterStat::GetEquipmentStat(int32_t nEquipmentID, int32_t nEquipmentLV,
                                              bool bFactionBonus) {
  // An unknown id is found as null, and the constructor then leaves the record empty.
  return CharacterStat(TableManager::Equip::Find(nEquipmentID), nEquipmentLV, bFactionBonus);
}

// Weights 14 flat stats with the coefficients of the Basic row. MP, MPR, SHP, the percentages, the
// resistances and the critical damage fields do not count, so percentage bonuses must first go
// through PercentageToNormalStat to show in the power.
int64_t CharacterStat::GetCP() const {
  const auto& c = OrZeros(TableManager::Basic(), kZeroBasic);
  // Each product is a float; the sum is double, in this order, with the 1 after the HP term.
  double sum = static_cast<double>(HP * c.ATTC_HP_COEF);
  // Every result carries this 1: an empty record has power 1, and adding the powers of two records
  // counts it twice. HP 1000 at 0.5 and ATK 100 at 2 give 500 + 1 + 200 = 701.
  sum += 1.0;
  sum += static_cast<double>(ATK * c.ATTC_ATK_COEF);
  sum += static_cast<double>(DEF * c.ATTC_DEF_COEF);
  sum += static_cast<double>(MR * c.ATTC_MR_COEF);
  sum += static_cast<double>(PCRI * c.ATTC_PCRI_COEF);
  sum += static_cast<double>(MCRI * c.ATTC_MCRI_COEF);
  sum += static_cast<double>(DODG * c.ATTC_DODG_COEF);
  sum += static_cast<double>(SPD * c.ATTC_SPD_COEF);
  sum += static_cast<double>(HAST * c.ATTC_HAST_COEF);
  sum += static_cast<double>(ACC * c.ATTC_ACC_COEF);
  sum += static_cast<double>(RGHP * c.ATTC_RGHP_COEF);
  sum += static_cast<double>(PRDC * c.ATTC_PRDC_COEF);
  sum += static_cast<double>(MRDC * c.ATTC_MRDC_COEF);
  // The floor rounds toward minus infinity, which matters for negative sums: -0.5 becomes -1,
  // where truncation alone would give 0.
  return engine::trunc_to_int64(std::floor(sum));
}

// The power of the item by itself, with the constant 1 of GetCP included. The percentage stats
// that the item carries do not show in it.
int64_t CharacterStat::GetEquipmentCP(int32_t nEquipmentID, int32_t nEquipmentLV,
                                      bool bFactionBonus) {
  return GetEquipmentStat(nEquipmentID, nEquipmentLV, bFactionBonus).GetCP();
}

int64_t CharacterStat::GetEquipmentCP(const TableData::TableData_Equipment* row,
                                      int32_t nEquipmentLV, bool bFactionBonus) {
  return CharacterStat(row, nEquipmentLV, bFactionBonus).GetCP();
}

// The power of a record that holds nothing but one training raise. No training row gives 0, while
// a row for a stat that GetCP does not weigh gives 1.
int64_t CharacterStat::GetRaiseTrainingStatCP(StatType type) {
  const TableData::TableData_Trainingroom* row = TableManager::WorldArena::GetTraining(type);
  if (!row) return 0;
  CharacterStat stat;
  if (float* field = stat.Field(type)) *field = row->RaiseCount;
  return stat.GetCP();
}

// Tells whether the equipment manager lists a piece stronger than the given one for the same slot,
// class and type. The faction flag applies only to the given piece; the bonus of each candidate is
// worked out from factionId.
bool CharacterStat::GetReadySmartEquip(int32_t nEquipmentID, int32_t nEquipmentLV,
                                       bool bFactionBonus, int32_t factionId) {
  using ZKShare::Define::EquipmentType;
  using ZKShare::Define::EquipParts;
  const TableData::TableData_Equipment* row = TableManager::Equip::Find(nEquipmentID);
  if (!row) return false;
  const int64_t current = GetEquipmentCP(row, nEquipmentLV, bFactionBonus);
  // Slot and class are texts in the row; one that cannot be parsed searches with NONE or INT
  // instead.
  const auto candidates = EquipManager::Instance()->FindEquipListToType(
      Utils::ParseEnum(row->EquipSlot, EquipParts::NONE),
      Utils::ParseEnum(row->ClassType, EquipmentType::INT));
  for (const auto& piece : candidates) {
    const TableData::TableData_Equipment* candidate = TableManager::Equip::Find(piece->tableid);
    // The search covers slot and class only, so the type is compared here.
    if (!candidate || candidate->Type != row->Type) continue;
    // A factionId of 0 means no faction. Without the first test it would match every piece whose
    // bonusid is 0 and grant it the bonus.
    const bool bonus = factionId != 0 && factionId == piece->bonusid;
    // The comparison is strict, so a piece of equal power, such as the given one found again, does
    // not count. Both sides are already rounded down, and a gain that stays within the same whole
    // number is not seen.
    if (GetEquipmentCP(candidate, piece->lv, bonus) > current) return true;
  }
  return false;
}

// Must run before code relies on these callbacks to get the powers from here. The lambdas capture
// nothing and refer to no object, so a second call merely sets the same functions again.
void InstallCharacterStatServices() {
  StatusEnvironment::BasePower = [](int32_t unit, int32_t level, int32_t grade, int32_t tier) {
    return CharacterStat::GetDefaultStat(unit, level, grade, tier).GetCP();
  };
  StatusEnvironment::EquipmentPower = [](int32_t id, int32_t level, bool factionMatch) {
    return CharacterStat::GetEquipmentCP(id, level, factionMatch);
  };
  // The bonus arrives by reference and is passed on as a pointer, so the null case of GetBonusStat
  // does not arise here. The result is the power of the bonus record alone, without its
  // percentages.
  StatusEnvironment::BonusPower = [](int32_t unit, int32_t level,
                                     const ZKShare::Define::SStatBonus& bonus) {
    return CharacterStat::GetBonusStat(unit, level, &bonus).GetCP();
  };
  StatusEnvironment::ReadySmartEquip = [](int32_t id, int32_t level, bool factionBonus,
                                          int32_t heroFaction) {
    return CharacterStat::GetReadySmartEquip(id, level, factionBonus, heroFaction);
  };
  // The stat type crosses as a plain integer, so the caller's numbers must be those of StatType. A
  // number without a field is not written through, because GetRaiseTrainingStatCP tests the
  // pointer.
  StatusEnvironment::RaiseTrainingStatPower = [](int32_t statType) {
    return CharacterStat::GetRaiseTrainingStatCP(static_cast<StatType>(statType));
  };
}

}  // namespace Battle
