#pragma once
// The stat lines of the equipment screens. `EquipmentStatusEntity` is one stat of a piece (its
// value, the flat amount a percent bonus gives the wearer, optionally the wearer's total) or a
// level line; `EquipPromoteStatusEntity` is one before-and-after line with an arrow, used by the
// promotion screen and its result. Both write their numbers in the equipment form (A): HP, MP,
// ATK, DEF, MR, ACC and RGHP rounded (halves to even) and shortened, the rates with one decimal,
// the percent bonuses as value x 100 with one decimal; a value with a prefix (the upgrade preview,
// a row's level table) is written in the prefixed form (B): percent bonuses as in A, everything
// else rounded and shortened.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/CharacterStat.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/widgets/ScrollContent.h"

class LocalizeString;
class AtlasImage;
class ParticleBase;

class EquipmentStatusEntity : public engine::Component {
 public:
  using StatType = Battle::CharacterStat::StatType;

  engine::Ref<LocalizeString> m_StatName;
  engine::Ref<LocalizeString> m_StatValue;
  engine::Ref<LocalizeString> m_AddStat;
  engine::Ref<LocalizeString> m_TotalStat;
  engine::Ref<engine::SceneObject> m_TotalPadding;
  engine::Ref<ParticleBase> m_Particle;

  // A worn piece at its level without faction bonus: the name with the suffix, the value, for a
  // percent bonus "(+flat)" of the hero's default stats, and with `isTotal` the hero's total stat
  // of the flat kind.
  void InitializeStatus(StatType type, const ZKShare::Define::SHero& hero,
                        const ZKShare::Define::SEquip& piece, const std::string& nameSuffix,
                        bool isTotal);
  // The upgrade preview: the value at the piece's level and "+" the value at level + offset.
  void InitializeStatus(StatType type, const ZKShare::Define::SEquip& piece, int32_t offsetLevel);
  // A row's value at a level, the name followed by " :".
  void InitializeStatus(StatType type, const TableData::TableData_Equipment* row, int32_t level);
  void InitializeLevel(int32_t level);
  // The texts go transparent, the particle plays after `delay`, the texts come back 0.1 s later.
  void ShowParticle(float delay);

  // HP_P, ATK_P, DEF_P and MR_P to the flat kind they add to; other kinds unchanged.
  static StatType ConvertFullStatType(StatType type);
  // Form A; `written` false (and "") for the kinds it leaves as they were.
  static std::string FormatEquipValue(StatType type, float value, bool* written = nullptr);
  // Form B after the prefix.
  static std::string FormatPrefixedValue(StatType type, float value, const std::string& prefix);

 private:
  void Clear();
  void SetTextOpacity(float opacity);
  engine::Sequence CoParticle(float delay);
  engine::SequenceSlot m_ieParticle;
};

class EquipPromoteStatusEntity : public engine::Component {
 public:
  using StatType = Battle::CharacterStat::StatType;

  engine::Ref<LocalizeString> m_StatName;
  engine::Ref<LocalizeString> m_BeforeValue;
  engine::Ref<LocalizeString> m_AfterValue;
  engine::Ref<AtlasImage> m_Arrow;
  float fBeforeValue = 0;
  float fAfterValue = 0;
  StatType m_eStatType = StatType::NONE;

  void InitializeEntity(StatType type, const Battle::CharacterStat& before,
                        const Battle::CharacterStat& after);
  void InitializeEntity(StatType type, float before, float after);
  void InitializeEntityLv(int32_t beforeLevel, int32_t afterLevel);
  bool IsSameValue() const { return fBeforeValue == fAfterValue; }
  bool IsPlusValue() const { return fBeforeValue < fAfterValue; }

  // The rising colour and the other (read with the leading "#" added).
  static constexpr const char* kPlusColor = "#75A608";
  static constexpr const char* kMinusColor = "E44414";

  // The kinds a promotion lists: 1 to 25 but MR, MCRI and MR_P, when before or after is above 0.
  static std::vector<StatType> ListedKinds(const Battle::CharacterStat& before,
                                           const Battle::CharacterStat& after);
  // Hides every line, fills the listed kinds into the lines in order (as many as there are) and
  // lays them out rising first, then unchanged, then falling (sibling index = position + 1).
  static void InitializeStatusList(const std::vector<engine::Ref<EquipPromoteStatusEntity>>& lines,
                                   const Battle::CharacterStat& before,
                                   const Battle::CharacterStat& after);

 private:
  void SetArrowAndColor();
};

class StatusInfomationSubWindow;

// The stat window of the equipment screens: two columns of the kinds a piece can carry (HP, ATK,
// DEF, MR, PCRI, DODG, SPD, ACC and the four percent bonuses), sorted.
StatusInfomationSubWindow* BuildEquipStatusWindow(engine::SceneObject& parent, const char* name,
                                                  engine::ui::Vec2 pos, engine::ui::Vec2 size);

class ScrollContent_EquipmentStatusEntity : public ScrollContent<EquipmentStatusEntity> {};
class ScrollContent_EquipPromoteStatusEntity : public ScrollContent<EquipPromoteStatusEntity> {};
