#pragma once
// The sample line-ups of the headless battle runner: five heroes and five monsters on skeletons
// the client shows, one grade row and one tier row (tier 3, adding nothing) each and one level
// row (level 30, tier 3) for every unit. Units: heroes 11 to 15, monsters 21 to 25. Two campaign
// stage battles: kStage puts the five monsters at level 30 on their slots, kEmptyStage has no
// enemy (a battle won in its first play step).

#include <memory>

#include "battle/BattleConstants.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/UnitTables.h"

namespace battlesample {

inline constexpr int32_t kHeroes[] = {11, 12, 13, 14, 15};
inline constexpr int32_t kMonsters[] = {21, 22, 23, 24, 25};
inline constexpr int32_t kStage = 701;
inline constexpr int32_t kEmptyStage = 702;

inline std::shared_ptr<TableData::TableGroup> MakeGroup() {
  auto group = registrytest::MakeMinimalGroup();
  const char* classes[] = {"KNIGHT", "WARRIOR", "MAGE", "RANGER", "SUPPORTER"};
  auto unit = [&](int32_t id, const char* type, const char* skeleton, const char* unitClass,
                  float speed) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = id;
    row->ID = id;
    row->UnitType = type;
    row->Enable = true;
    row->SkeletonDataName = skeleton;
    row->Class = unitClass;
    row->FactionID = 1;
    row->SPD = speed;
    row->HP_CF = 1.0f;
    row->MaxGrade = 12;
    auto grade = registrytest::AddRow(group->UnitGradeTable);
    grade->ID = id;
    grade->Grade = 1;
    grade->HP = 1.0f;
    // The tier of level 30, adding no stat: a unit spawned without it logs a data fault.
    auto tier = registrytest::AddRow(group->UnitTierTable);
    tier->ID = id;
    tier->Tier = 3;
  };
  for (int32_t k = 0; k < 5; ++k) {
    unit(kHeroes[k], "HERO", k % 2 == 0 ? "swordcat" : "redeye", classes[k],
         2.0f + 0.25f * static_cast<float>(k));
    unit(kMonsters[k], "MONSTER", k % 2 == 0 ? "slime_01" : "carrot_h", classes[4 - k],
         1.5f + 0.2f * static_cast<float>(k));
  }
  auto lv = registrytest::AddRow(group->UnitLVTable);
  lv->LV = 30;
  lv->Tier = 3;
  lv->HP = 500;
  lv->ATK = 40;
  auto stage = [&](int32_t index, bool enemies) {
    auto row = registrytest::AddRow(group->BattleCampaignTable);
    row->Index = index;
    row->BattleType = "NORMAL";
    for (int32_t k = 0; k < 5; ++k) {
      row->EnemyN_ID.push_back(enemies ? kMonsters[k] : 0);
      row->EnemyN_LV.push_back(enemies ? 30 : 0);
      row->EnemyN_Grade.push_back(enemies ? 1 : 0);
    }
  };
  stage(kStage, true);
  stage(kEmptyStage, false);
  return group;
}

}  // namespace battlesample
