#pragma once
// The signature item's screens: the item popup (its stat lines at its level, or at level 1 as a
// preview, and the upgrade button), the skill-step panel (the base skill, the three steps at +10,
// +20 and +30 with their texts, icons and gauges) and the activation popup (the first cost's
// owned and needed amounts, and the activation of one level).

#include <cstdint>
#include <functional>
#include <vector>

#include "content/heroes/SignatureItemManager.h"
#include "engine/core/component.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiBase.h"

class SignatureItemSkillInfo : public engine::Component {
 public:
  static constexpr int32_t SPECAIL_SKILL_SLOT = 5;
  static constexpr int32_t LV_STEP = 3;
  static constexpr float kLockedAlpha = 0.4f;

  engine::Ref<LocalizeString> m_baseTitle, m_baseInfo;
  engine::Ref<engine::SceneObject> m_baseSkillIcon;
  std::vector<engine::Ref<LocalizeString>> m_unlockInfos, m_unlockLevels;
  std::vector<engine::Ref<engine::SceneObject>> m_unlockIcons;
  std::vector<engine::Ref<engine::ui::Image>> m_unlockGuages;
  std::vector<engine::Ref<engine::SceneObject>> m_lv1Objects, m_lv2Objects, m_lv3Objects,
      m_lv4Objects;
  std::vector<int32_t> m_unlockLevelList;
  Shared<ZKShare::Define::SHero> m_hero;
  ZKShare::Define::SEquip m_signatureItem;

  void InitInfo(const Shared<ZKShare::Define::SHero>& hero,
                const ZKShare::Define::SEquip& signatureItem);
  // The fill of a step's gauge at the level: full from the step on, else the share of the way from
  // the previous step.
  static float GaugeFill(int32_t level, int32_t previous, int32_t step);

 private:
  void SetBaseSkill();
};

class SignatureItemPopup : public GuiBase {
 public:
  static constexpr const char* kNoHero = "Error Hero Is Null";

  engine::Ref<LocalizeString> m_title;
  engine::Ref<SignatureItemSkillInfo> m_skillInfo;
  engine::Ref<engine::ui::Button> m_upgradeBtn;
  Shared<ZKShare::Define::SHero> m_hero;
  ZKShare::Define::SEquip m_signatureItem;
  const TableData::TableData_Equipment* m_signatureItemTable = nullptr;
  std::vector<SignatureItemManager::StatLine> m_statList;

  // The hero's item at its level, or at level 1 without the upgrade button as a preview.
  void InitPopup(const Shared<ZKShare::Define::SHero>& hero, bool preview);
  void HandleChangeSignature(int32_t heroId);
  void OnExit() override;

  static void Register();

 protected:
  void OnCreate() override {}
  void OnEnter() override {}
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override;
  void OnDelete() override {}
};

class SignatureActivePopup : public GuiBase {
 public:
  static constexpr const char* kEnough = "<color=#73EF37>{0}</color> / {1}";
  static constexpr const char* kShort = "<color=#D34316>{0}</color> / {1}";

  engine::Ref<LocalizeString> m_itemCount;
  const TableData::TableData_Equipment* m_equipTable = nullptr;
  RewardList m_activeList;
  Shared<ZKShare::Define::SHero> m_hero;
  std::function<void()> m_onSuccessCallBack;

  void InitPopup(const Shared<ZKShare::Define::SHero>& hero, std::function<void()> onSuccess);
  void OnConfirm();
  void OnExit() override;

  static void Register();

 protected:
  void OnCreate() override {}
  void OnEnter() override {}
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};
