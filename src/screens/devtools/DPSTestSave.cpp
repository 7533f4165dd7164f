/*
 * Turns the stored test set-up into the battle's unit summaries: the first request loads the asset
 * into the shared SaveData, and later ones convert that same copy afresh.
 */
#include "screens/devtools/DPSTestSave.h"

#include <memory>
#include <string>

#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/base/enum.h"

void DPSTestSave::LoadSaveData() {
  // A failed load leaves SaveData null, so the next call tries the asset again.
  if (SaveData) return;
  engine::Ref<DPSTestSaveAsset> asset = ResourceManager::Instance()->LoadAsset<DPSTestSaveAsset>(
      AssetBundleType::ScriptableData, std::string(DPS_TEST_SAVE_DATA_NAME), {"asset"});
  if (DPSTestSaveAsset* loaded = asset.get())
    SaveData = std::make_shared<DPSTestSave>(loaded->record());
}

std::vector<DPSTestUnitSetting> DPSTestSave::ToBattleSettings(const DPSTestSave& save) {
  std::vector<DPSTestUnitSetting> settings;
  settings.reserve(save.UnitSettings.size());
  for (const DPSTest::UnitSetting& unit : save.UnitSettings) {
    DPSTestUnitSetting s;
    s.unitID = unit.ID;
    s.grade = unit.Grade;
    s.level = unit.Level;
    // Weapon, helmet, armour, boots, artifact: summary entries 1 to 5.
    for (size_t i = 0; i < unit.EquipSettings.size() && i + 1 < s.equips.size(); ++i) {
      // Entries beyond the summary's last slot are dropped, and slots without an entry keep their
      // defaults.
      const DPSTest::EquipSetting& e = unit.EquipSettings[i];
      DPSTestUnitSetting::Equip& out = s.equips[i + 1];
      // The summary holds the plain number, so CLOAK arrives as 2.
      out.artifactType = engine::to_underlying(e.ArtifactType);
      out.grade = e.Grade;
      out.level = e.Level;
      out.factionBuff = e.FactionBuff;
    }
    settings.push_back(s);
  }
  return settings;
}

std::vector<DPSTestUnitSetting> DPSTestSave::UnitSettingsForBattle() {
  LoadSaveData();
  // An empty list can mean a failed load or a set-up without units.
  return SaveData ? ToBattleSettings(*SaveData) : std::vector<DPSTestUnitSetting>{};
}
