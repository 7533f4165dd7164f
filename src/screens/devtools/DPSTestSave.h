#pragma once
// The stored set-up of the developer DPS test battle: one hero (entry 0) with its grade, level and
// equipment against up to five opponents (entries 1 to 5), a data asset ("DPSTestSaveData" of the
// ScriptableData bundle) loaded once and kept for the rest of the run. The battle set-up reads it
// through BattleSetupServices::LoadDPSTestData, which start-up installs with UnitSettingsForBattle.
//
// A unit's equipment entries are, in order, weapon, helmet, armour, boots and artifact; the battle
// set-up's summary (DPSTestUnitSetting) keeps them at 1 to 5 with 0 unused, so entry i of the asset
// becomes summary entry i + 1.

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "core/DataAsset.h"
#include "engine/base/enum.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"

namespace DPSTest {

// clang-format off
#define ZK_ENUM_DPSTest_UnitSelectType(X) \
  X(HERO, 0) X(PUPPET1, 1) X(PUPPET2, 2) X(PUPPET3, 3) X(PUPPET4, 4) X(PUPPET5, 5) X(LENGTH, 6)
// clang-format on
ENGINE_ENUM(UnitSelectType, int32_t, ZK_ENUM_DPSTest_UnitSelectType)
// clang-format off
#define ZK_ENUM_DPSTest_PuppetSelectType(X) \
  X(NONE, 0) X(FIRE, 1) X(WIND, 2) X(NATURE, 3) X(WATER, 4) X(LIGHT, 5) X(DARK, 6) X(LENGTH, 7)
// clang-format on
ENGINE_ENUM(PuppetSelectType, int32_t, ZK_ENUM_DPSTest_PuppetSelectType)
// clang-format off
#define ZK_ENUM_DPSTest_EquipSelectType(X) \
  X(ALL, 0) X(WEAPON, 1) X(HELMET, 2) X(ARMOR, 3) X(BOOTS, 4) X(ARTIFACT, 5) X(LENGTH, 6)
// clang-format on
ENGINE_ENUM(EquipSelectType, int32_t, ZK_ENUM_DPSTest_EquipSelectType)
// clang-format off
#define ZK_ENUM_DPSTest_ArtifactSelectType(X)                                               \
  X(NONE, 0)                                                                                \
  X(SHIELD, 1) X(CLOAK, 2) X(NECKLACE, 3) X(EARRING, 4) X(GLASS, 5) X(CROWN, 6) X(HEART, 7) \
      X(LENGTH, 8)
// clang-format on
ENGINE_ENUM(ArtifactSelectType, int32_t, ZK_ENUM_DPSTest_ArtifactSelectType)
// clang-format off
#define ZK_ENUM_DPSTest_PositionSelectType(X) \
  X(FRONT_UPPER, 0)                           \
  X(FRONT_BOTTOM, 1) X(BACK_UPPER, 2) X(BACK_MIDDLE, 3) X(BACK_BOTTOM, 4) X(LENGTH, 5)
// clang-format on
ENGINE_ENUM(PositionSelectType, int32_t, ZK_ENUM_DPSTest_PositionSelectType)
// clang-format off
#define ZK_ENUM_DPSTest_GradeSelectType(X)                                                     \
  X(NONE, 0)                                                                                   \
  X(C, 1) X(C_PLUS, 2) X(B, 3) X(B_PLUS, 4) X(A, 5) X(A_PLUS, 6) X(S, 7) X(S_PLUS, 8) X(SS, 9) \
      X(SS_PLUS, 10) X(SSS, 11) X(LENGTH, 12)
// clang-format on
ENGINE_ENUM(GradeSelectType, int32_t, ZK_ENUM_DPSTest_GradeSelectType)

// clang-format off
#define ZK_FIELDS_DPSTest_EquipSetting(F, W)       \
  F(int32_t, Grade, 0)                             \
  F(int32_t, Level, 0) F(bool, FactionBuff, false) \
      F(ArtifactSelectType, ArtifactType, ArtifactSelectType::NONE)
// clang-format on
struct EquipSetting {
  ENGINE_FIELDS(EquipSetting, ZK_FIELDS_DPSTest_EquipSetting)
};

// clang-format off
#define ZK_FIELDS_DPSTest_UnitSetting(F, W)                                 \
  F(int32_t, ID, 1)                                                         \
  F(int32_t, Grade, 0) F(int32_t, Level, 1)                                 \
      F(PositionSelectType, SpawnPosition, PositionSelectType::BACK_MIDDLE) \
          F(std::vector<EquipSetting>, EquipSettings, {})
// clang-format on
struct UnitSetting {
  ENGINE_FIELDS(UnitSetting, ZK_FIELDS_DPSTest_UnitSetting)
};

}  // namespace DPSTest

#define ZK_FIELDS_DPSTestSave(F, W) F(std::vector<DPSTest::UnitSetting>, UnitSettings, {})
struct DPSTestSave {
  ENGINE_FIELDS(DPSTestSave, ZK_FIELDS_DPSTestSave)

  static constexpr std::string_view VERSION = "1.0";
  static constexpr std::string_view DPS_TEST_SAVE_DATA_NAME = "DPSTestSaveData";

  // The loaded set-up; none until loaded.
  static inline Shared<DPSTestSave> SaveData;

  // Loads the set-up asset when none is loaded yet; a missing or unreadable asset leaves none.
  static void LoadSaveData();

  // The set-up as the battle set-up's unit summaries, in the asset's order (none without a
  // loaded set-up); the battle raises the hero's id to 1 and leaves out opponents with id 0.
  static std::vector<DPSTestUnitSetting> ToBattleSettings(const DPSTestSave& save);
  // LoadSaveData, then the loaded set-up's summaries: BattleSetupServices::LoadDPSTestData.
  static std::vector<DPSTestUnitSetting> UnitSettingsForBattle();
};

using DPSTestSaveAsset = DataAsset<DPSTestSave>;
