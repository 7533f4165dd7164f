/*
 * Turns equipment rows into numbers: the stat a worn piece gives, and the experience an enhanced
 * piece is worth. The stat path picks a value column and its growth column by stat type and passes
 * both through one shared formula. The experience path has two stages: the row's curve is first
 * reduced to a list of steps, which is then summed up to the piece's level. The functions keep no
 * state, and the table loaders are generated at the end.
 */
#include "tables/rows/EquipmentTables.h"

#include <algorithm>

#include "engine/base/numeric.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

namespace {

// A stat value with its growth at `level`, scaled by the faction bonus factor.
float Grown(float value, float add, int32_t level, float factor) {
  // Growth counts from level 0, which gives the bare value. A value of 100 with growth 10 at level
  // 3 and factor 1.5 gives 1.5 * (100 + 30) = 195.
  return factor * (value + add * static_cast<float>(level));
}

}  // namespace

float EquipmentStatValue(const TableData_Equipment& row, Battle::CharacterStatEnums::StatType stat,
                         int32_t level, bool factionBonus) {
  using Battle::CharacterStatEnums::StatType;
  const float c = factionBonus ? row.FactionBonusRate : 1.0f;
  switch (stat) {
    case StatType::HP:
      return Grown(row.HP, row.AddHP, level, c);
    case StatType::ATK:
      return Grown(row.ATK, row.AddATK, level, c);
    case StatType::DEF:
      return Grown(row.DEF, row.AddDEF, level, c);
    case StatType::MR:
      return Grown(row.MR, row.AddMR, level, c);
    case StatType::PCRI:
      return Grown(row.PCRI, row.AddPCRI, level, c);
    case StatType::MCRI:
      return Grown(row.MCRI, row.AddMCRI, level, c);
    case StatType::DODG:
      return Grown(row.DODG, row.AddDODG, level, c);
    case StatType::SPD:
      return Grown(row.SPD, row.AddSPD, level, c) * 0.1f;
    case StatType::HAST:
      return Grown(row.HAST, row.AddHAST, level, c);
    case StatType::ACC:
      return Grown(row.ACC, row.AddACC, level, c);
    case StatType::RGHP:
      return Grown(row.RGHP, row.AddRGHP, level, c);
    case StatType::PRDC:
      return Grown(row.PRDC, row.AddPRDC, level, c);
    case StatType::MRDC:
      return Grown(row.MRDC, row.AddMRDC, level, c);
    case StatType::SHP:
      return Grown(row.SHP, row.AddSHP, level, c);
    case StatType::HP_P:
      return Grown(row.HP_Per, row.AddHP_Per, level, c);
    case StatType::ATK_P:
      return Grown(row.ATK_Per, row.AddATK_Per, level, c);
    case StatType::DEF_P:
      return Grown(row.DEF_Per, row.AddDEF_Per, level, c);
    case StatType::MR_P:
      return Grown(row.MR_Per, row.AddMR_Per, level, c);
    default:
      return 0.0f;
  }
}

std::vector<int32_t> EnhanceExperienceSteps(const TableData_Enhanceequip& row) {
  std::vector<int32_t> steps;
  for (int32_t exp : row.GradeExpN) {
    // A zero entry is dropped without ending the loop, so later steps move forward: 10, 0, 30
    // becomes 10, 30.
    if (exp > 0) steps.push_back(exp);
  }
  return steps;
}

int32_t EquipmentExperienceWorth(const std::vector<int32_t>& steps, int32_t level, int32_t equipExp,
                                 int32_t gathered) {
  int32_t sum = 0;
  // The sign is tested before the cast because a negative level would become a huge size_t and
  // count every step. Steps 10, 20, 30 at level 2 with equipExp 5 and gathered 4 give 39.
  const size_t count = level > 0 ? std::min(steps.size(), static_cast<size_t>(level)) : 0;
  for (size_t i = 0; i < count; ++i) sum = engine::wrap_add(sum, steps[i]);
  return engine::wrap_add(engine::wrap_add(sum, equipExp), gathered);
}

// The loaders of this group's tables.
ZK_TABLES_Equipment(ZK_TABLE_DEFINE)

}  // namespace TableData
