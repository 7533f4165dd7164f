#pragma once
// One stat line of the artifact screens: the stat's name, its value and an extra text. Form A
// shows an artifact row's stats at a level, form B an artifact worn by a hero with the flat amount
// its percentage gives on the hero's default stats, form C the value at the artifact's level and
// at a level offset from it (the upgrade preview). The stats are always the artifact's equipment
// row without faction bonus.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CharacterStat.h"
#include "engine/core/component.h"
#include "model/battle/BattleEnums.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/EquipmentTables.h"

class LocalizeString;
namespace engine {
class Transform;
}

class ArtifactStatusEntity : public engine::Component {
 public:
  using StatType = Battle::CharacterStatEnums::StatType;

  engine::Ref<LocalizeString> m_StatName;
  engine::Ref<LocalizeString> m_StatValue;
  engine::Ref<LocalizeString> m_AddStat;

  // Form A: the row's stats at the level.
  void InitializeStatus(StatType type, const TableData::TableData_Artifact* artifact, int32_t level,
                        const std::string& color);
  // Form B: the worn artifact at its level, with "(+N)" for the percentage types.
  void InitializeStatus(StatType type, const ZKShare::Define::SHero& hero,
                        const ZKShare::Define::SArtifact& artifact, const std::string& color);
  // Form C: "+" the value at the artifact's level and at level + offsetLevel.
  void InitializeStatus(StatType type, const ZKShare::Define::SArtifact& artifact,
                        int32_t offsetLevel, const std::string& color);

  // The value text: HP_P to MR_P as value x 100 with one decimal, the others rounded half to even
  // and shortened; each followed by the type's measure.
  static std::string StatValueText(StatType type, const Battle::CharacterStat& stats,
                                   const std::string& prefix);
  // The flat type a percentage type adds to (HP_P to HP ... MR_P to MR); NONE for the others.
  static StatType FlatKindOf(StatType type);
  // "(+N)" of a percentage type on the default stats; empty for the other types.
  static std::string AddStatText(StatType type, const Battle::CharacterStat& defaults,
                                 const Battle::CharacterStat& stats);
  // Whether a stat line is listed: types 0 to 25 but MR, MCRI and MR_P, with a value above 0.
  static bool IsListed(StatType type, const Battle::CharacterStat& stats);
  // The artifact's equipment stats at a level.
  static Battle::CharacterStat Stats(int32_t artifactId, int32_t level);
  // The listed types of the artifact's stats at a level, in type order.
  static std::vector<StatType> ListedTypes(int32_t artifactId, int32_t level);

  // The pooled line templates of the artifact UI bundle: the information popup's line and the
  // upgrade preview's line.
  static constexpr const char* kTemplate = "ArtifactStatusEntity";
  static constexpr const char* kUpgradeTemplate = "ArtifactUpgradeStatusEntity";
  static void RegisterTemplates();
  // A line of the template from the artifact UI pool under parent, its local transform reset;
  // nullptr when the pool hands none out.
  static ArtifactStatusEntity* Take(std::string_view templateName, engine::Transform& parent);
  // Every line back to the artifact UI pool; the list is emptied.
  static void GiveBack(std::vector<engine::Ref<ArtifactStatusEntity>>& lines);

 private:
  void SetColored(LocalizeString* label, const std::string& text, const std::string& color);
};
