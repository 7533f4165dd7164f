#pragma once
// The hero popup's windows that present one hero: the name plate (name, nickname, grade colours,
// name card and the star row, with the newest star animated after a grade-up) and the status
// window (combat power, level, attack, defence, health and the faction, equipment type and
// class icons). Numbers are floored, then shortened; level-synced heroes show them in green (1)
// or yellow (2).

#include <cstdint>
#include <string>
#include <vector>

#include "battle/CharacterStat.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/ui/outline.h"
#include "model/battle/BattleEnums.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

class HeroNameWindow : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;

  // The star skeleton's skins are the tiers "1" to "3"; these its animations.
  static constexpr const char* kStarIdle = "idle_star";
  static constexpr const char* kStarNone = "idle_no";
  static constexpr const char* kStarIn = "in";

  engine::Ref<LocalizeString> m_UnitName;
  engine::Ref<LocalizeString> m_NickName;
  engine::Ref<AtlasImage> m_Background;
  engine::Ref<AtlasImage> m_Grade;
  engine::Ref<AtlasImage> m_gradeNameCardNormalImage;
  engine::Ref<AtlasImage> m_gradeNameCardEliteImage;
  engine::Ref<engine::SceneObject> m_gradeStarParent;
  std::vector<engine::Ref<engine::anim::UiSkeleton>> m_gradeStar;  // one per star place
  engine::Ref<engine::ui::Outline> m_UnitOutline;
  engine::Ref<engine::ui::Outline> m_UnitShadow;
  Shared<SHero> m_HeroInfo;
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;

  void InitHeroName(Shared<SHero> hero);
  // The newest star plays its entry once, then every place returns to its idle animation.
  void InitHeroName_StarAnimation(Shared<SHero> hero);
  void InitHeroName(const TableData::TableData_Unitbase* unit);
  void Init(Shared<SHero> hero);
  void SetStar();
  void SetText(LocalizeString* label, const std::string& key);
  void SetGrade(int32_t grade);
  void SetGradeNameCard(int32_t initGrade);
  void SetBackground(int32_t type, int32_t grade);

 private:
  // Place i of s earned stars: its skin (the star tier) and whether it is lit.
  void InitStarPlace(size_t i, bool animateNewest);
  engine::Connection m_starComplete;
  engine::Ref<engine::anim::UiSkeleton> m_animatedStar;
};

class HeroStatusWindow : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;
  using StatType = Battle::CharacterStat::StatType;

  engine::Ref<LocalizeString> m_TotalPower;
  engine::Ref<LocalizeString> m_LevelText;
  engine::Ref<LocalizeString> m_AttackText;
  engine::Ref<LocalizeString> m_DefenseText;
  engine::Ref<LocalizeString> m_HealthText;
  engine::Ref<AtlasImage> m_PropertyIcon;
  engine::Ref<AtlasImage> m_EquipTypeIcon;
  engine::Ref<AtlasImage> m_ClassIcon;
  // The tooltips of the three icons: the faction, the equipment type (named as the hero state
  // type) and the class.
  engine::Ref<TooltipData_Faction> m_TooltipFactionData;
  engine::Ref<TooltipData_IconDesc> m_TooltipClassData;
  engine::Ref<TooltipData_IconDesc> m_TooltipEquipData;
  Shared<SHero> m_HeroInfo;
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;
  const TableData::TableData_Unitlv* m_UnitLvInfo = nullptr;
  Battle::CharacterStat m_StatInfo;
  Shared<ZKShare::Define::SStatBonus> m_Statbonus;
  ZKShare::Define::EquipmentType m_eEquipType = ZKShare::Define::EquipmentType::DEX;
  UnitClassType m_eClassType = UnitClassType::NONE;

  void InitalizeStatus(Shared<SHero> hero, Shared<ZKShare::Define::SStatBonus> statBonus);
  void InitalizeStatus_Dungeon(Shared<SHero> hero, Shared<ZKShare::Define::SStatBonus> statBonus) {
    InitalizeStatus(std::move(hero), std::move(statBonus));
  }
  // The value shown as itself, coloured by the hero's levelsync.
  void SetText(LocalizeString* label, const std::string& value);
  // The stat floored, then shortened.
  std::string GetHeroStatus(StatType type) const;
  // The stat button: every stat of the hero shown, with the bonus its numbers were computed
  // with, in the full stat popup on the front layer.
  void OnClickStatusViewer();
};
