#pragma once
// The full stat list of a hero and the hero screens' popup that shows it. The list is a fixed set
// of rows, each bound to one stat kind, showing a base value and the part a current value adds
// (in green); a row whose base is 0 hides when zero stats are hidden. This is the hero form of
// the list (base and current both the hero's total stats); the equipment screens' forms and the
// row re-ordering by name length come with those screens.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/CharacterStat.h"
#include "engine/core/component.h"
#include "model/define/HeroRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class StatusEntity : public engine::Component {
 public:
  using StatType = Battle::CharacterStat::StatType;

  engine::Ref<LocalizeString> m_NameText;
  engine::Ref<LocalizeString> m_ValueText;
  StatType m_eStatType = StatType::ACC;

  // Name: the kind's localized name (short when asked) and the separator; value: the base with
  // its unit, and a rise above 0 in green after the add separator. Hidden when `checkActive` is
  // set and the base is not above 0.
  void InitializeStat(bool checkActive, float baseValue, float addValue,
                      const std::string& separator, const std::string& addSeparator,
                      bool isShortName);
  StatType GetStatType() const { return m_eStatType; }
  void SetStatType(StatType type) { m_eStatType = type; }

  // A value of the kind as the list writes it: HP, MP, ATK, DEF and MR rounded (halves to even);
  // the rates, ACC and RGHP with one decimal; the percent bonuses as their unit only; each with
  // the kind's unit. Kinds outside these give no text at all (`written` false).
  static std::string FormatValue(StatType type, float value, bool* written = nullptr);
};

class StatusInfomationSubWindow : public engine::Component {
 public:
  using StatType = Battle::CharacterStat::StatType;

  std::vector<engine::Ref<StatusEntity>> m_liStatusEntity;
  Battle::CharacterStat m_DefaultStatInfo;
  Battle::CharacterStat m_CurrentStatInfo;
  std::string m_strCenterSeparator = " : ";
  std::string m_strAddSeparator = "+";

  // Base and current are the hero's total stats with the bonus.
  void InitializeStatus(const Shared<ZKShare::Define::SHero>& hero,
                        const Shared<ZKShare::Define::SStatBonus>& statBonus, bool isHideZeroStat,
                        bool isShortName);
  static float GetStat(const Battle::CharacterStat& stat, StatType type) {
    return stat.GetStat(type);
  }

 private:
  void SetStatusEntity(bool isHideZeroStat, bool isShortName);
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
