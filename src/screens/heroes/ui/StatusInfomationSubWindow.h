#pragma once
// The full stat list of a hero and the hero screens' popup that shows it. The list is a fixed set
// of rows, each bound to one stat kind, showing a base value and the part a current value adds
// (in green); a row whose base is 0 hides when zero stats are hidden. The hero screens fill it
// with the hero's total stats, the equipment screens with a piece's stats and its preview; a
// sorting list moves the kinds with long names to the odd rows so that two long names never
// share a line of the two-column layout.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CharacterStat.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class StatusEntity : public engine::Component {
 public:
  using StatType = Battle::CharacterStat::StatType;

  engine::Ref<LocalizeString> m_NameText;
  engine::Ref<LocalizeString> m_ValueText;
  StatType m_eStatType = StatType::ACC;
  // The level-up particle's template (a prefab name) and the particle made from it.
  std::string m_LevelUpParticle;
  float m_fParticleDuration = 1.0f;
  engine::Ref<engine::SceneObject> m_Particle;

  // Name: the kind's localized name (short when asked) and the separator; value: the base with
  // its unit, and a rise above 0 in green after the add separator. Hidden when `checkActive` is
  // set and the base is not above 0.
  void InitializeStat(bool checkActive, float baseValue, float addValue,
                      const std::string& separator, const std::string& addSeparator,
                      bool isShortName);
  StatType GetStatType() const { return m_eStatType; }
  void SetStatType(StatType type) { m_eStatType = type; }
  // With a template set: the earlier particle destroyed, a new one under the row at local zero,
  // destroyed again after the template's duration.
  void ShowParticle();
  void on_disable() override;

 private:
  engine::Sequence CoDestroyParticle(float duration);
  engine::SequenceSlot m_ieParticle;

 public:
  // A value of the kind as the list writes it: HP, MP, ATK, DEF and MR rounded (halves to even);
  // the rates, ACC and RGHP with one decimal; the percent bonuses as their unit only; each with
  // the kind's unit. Kinds outside these give no text at all (`written` false).
  static std::string FormatValue(StatType type, float value, bool* written = nullptr);
};

class StatusInfomationSubWindow : public engine::Component {
 public:
  using StatType = Battle::CharacterStat::StatType;

  std::vector<engine::Ref<StatusEntity>> m_liStatusEntity;
  bool m_isUseSort = false;
  std::vector<StatType> m_defaultSortList;
  Battle::CharacterStat m_DefaultStatInfo;
  Battle::CharacterStat m_CurrentStatInfo;
  std::string m_strCenterSeparator = " : ";
  std::string m_strAddSeparator = "+";

  // Base and current are the hero's total stats with the bonus.
  void InitializeStatus(const Shared<ZKShare::Define::SHero>& hero,
                        const Shared<ZKShare::Define::SStatBonus>& statBonus, bool isHideZeroStat,
                        bool isShortName);
  // Base: the equipment row's stats at level 0 without faction bonus.
  void InitializeStatus(const TableData::TableData_Equipment* row,
                        const Battle::CharacterStat& current, bool isHideZeroStat,
                        bool isShortName);
  // Base = current.
  void InitializeStatus(const Battle::CharacterStat& current, bool isHideZeroStat,
                        bool isShortName);
  void InitializeStatus(const Battle::CharacterStat& base, const Battle::CharacterStat& current,
                        bool isHideZeroStat, bool isShortName);
  // Base = current, zero stats hidden, long names: the shown rows are revealed one by one, each
  // with its particle and 0.2 s after the one before.
  void InitializeStatusByEffect(const Battle::CharacterStat& current);
  void StopEffect() { m_ieEffect.stop(); }
  static float GetStat(const Battle::CharacterStat& stat, StatType type) {
    return stat.GetStat(type);
  }

  // The long-name order: for each even position whose name is longer than 10 characters, every
  // odd position whose name has at most 10 swaps kinds with it, in turn (no stop after the first).
  // Lengths count characters, not bytes.
  static void SortLongNames(std::vector<StatType>& kinds,
                            const std::function<std::string(StatType)>& longName);
  static size_t CharacterCount(std::string_view text);

 private:
  void StoreSortList();
  void SortStatList(bool isHideZeroStat);
  void SetStatusEntity(bool isHideZeroStat, bool isShortName);
  engine::Sequence CoEffect();

  engine::SequenceSlot m_ieEffect;
};

// Every stat of one hero: opened by the status window's stat button.
class HeroStatusInfomationPopup : public PopupBase {
 public:
  engine::Ref<StatusInfomationSubWindow> m_StatusWindow;

  // All stats, zero stats shown, long names.
  void InitializePopup(const Shared<ZKShare::Define::SHero>& hero,
                       const Shared<ZKShare::Define::SStatBonus>& statBonus);
  void OnExit() override;

  // The popup's template, with one row per stat kind from HP to CCR, and its window class.
  static void Register();

 protected:
  void OnEnter() override;
};
