#pragma once
// The signature item's screens: the item popup (its stat lines at its level, or at level 1 as a
// preview, and the upgrade button), the skill-step panel (the base skill, the three steps at +10,
// +20 and +30 with their texts, icons and gauges) and the activation popup (the first cost's
// owned and needed amounts, and the activation of one level).

#include <cstdint>
#include <functional>
#include <vector>

#include "content/heroes/SignatureItemManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "model/define/HeroRecords.h"
#include "screens/equipment/EquipmentStatusEntity.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class ParticleBase;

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
  engine::Ref<engine::ui::RectTransform> m_window;  // the panel, sized by its step count
  std::vector<engine::ui::Vec2> m_windowSizes;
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

// The stat lines' rows of the signature screens.
namespace SignatureTemplates {
inline constexpr const char* kStatusRow = "UI/Slot/SignatureStatusRow";
inline constexpr const char* kPromoteStatusRow = "UI/Slot/SignaturePromoteStatusRow";
}  // namespace SignatureTemplates

class SignatureItemPopup : public PopupBase {
 public:
  static constexpr const char* kNoHero = "Error Hero Is Null";
  static constexpr const char* kSubTitle = "<{0} {1}>";
  static constexpr const char* kSignatureWord = "item_type_signature";

  engine::Ref<LocalizeString> m_title, m_subTitle;
  engine::Ref<ItemInfoSlot> m_itemSlot;
  engine::Ref<SignatureItemSkillInfo> m_skillInfo;
  engine::Ref<ScrollContent_EquipmentStatusEntity> m_scrollContent;
  engine::Ref<engine::ui::Slider> m_slider;  // moves with the list
  engine::Ref<engine::ui::Button> m_upgradeBtn;
  Shared<ZKShare::Define::SHero> m_hero;
  ZKShare::Define::SEquip m_signatureItem;
  const TableData::TableData_Equipment* m_signatureItemTable = nullptr;
  std::vector<SignatureItemManager::StatLine> m_statList;

  // The hero's item at its level, or at level 1 without the upgrade button as a preview.
  void InitPopup(const Shared<ZKShare::Define::SHero>& hero, bool preview);
  void HandleChangeSignature(int32_t heroId);
  // Behind the black wipe, the level-up screen of the hero's item.
  void OnClickPromote();
  void OnClickHelp();
  void OnSlider(float value);
  void OnExit() override;

  static void Register();

 protected:
  void OnLeave() override;

 private:
  void HandleScrollContent(int32_t index, EquipmentStatusEntity* row);
  void OnScroll(engine::ui::Vec2 position);
};

class SignatureActivePopup : public PopupBase {
 public:
  static constexpr const char* kEnough = "<color=#73EF37>{0}</color> / {1}";
  static constexpr const char* kShort = "<color=#D34316>{0}</color> / {1}";

  engine::Ref<ItemTableRewardSlot> m_itemSlot;
  engine::Ref<LocalizeString> m_itemCount;
  const TableData::TableData_Equipment* m_equipTable = nullptr;
  RewardList m_activeList;
  Shared<ZKShare::Define::SHero> m_hero;
  std::function<void()> m_onSuccessCallBack;

  void InitPopup(const Shared<ZKShare::Define::SHero>& hero, std::function<void()> onSuccess);
  void OnConfirm();
  // The item slot's own button: the item at level 1 as a preview.
  void OnPreview();
  void OnExit() override;

  static void Register();
};

// The level-up screen of an activated item: the cost of the next level, the skill step it leads
// to, one level or, when the materials buy two or more levels towards the next step, the fast
// level-up; after a reply the window shakes for a while during which both buttons do nothing.
class SignatureItemPromotePopup : public PopupBase {
 public:
  using StatLine = SignatureItemManager::StatLine;
  static constexpr const char* kNextSkill = "ui_localize_guild_crest_unlock";
  static constexpr const char* kLevelWord = "ui_localize_level";
  static constexpr float kEffectSeconds = 2.0f;
  // The shake of the window after a level-up: seconds, strength, moves a second and the span in
  // degrees of a move's direction around the opposite of the last; it fades out.
  static constexpr float kShakeSeconds = 1.5f;
  static constexpr float kShakeStrength = 7.5f;
  static constexpr int32_t kShakeVibrato = 10;
  static constexpr float kShakeRandomness = 90.0f;

  engine::Ref<engine::SceneObject> m_parent;  // the part that shakes
  engine::Ref<LocalizeString> m_title, m_itemCount, m_nextSkillLv, m_nextSkillDesc,
      m_fastLevelupText;
  engine::Ref<ItemInfoSlot> m_signatureItemSlot;
  engine::Ref<ItemTableRewardSlot> m_itemSlot;  // the first cost
  engine::Ref<ScrollContent_EquipPromoteStatusEntity> m_scrollContent;
  engine::Ref<engine::anim::UiSkeleton> m_character;
  engine::Ref<ParticleBase> m_particle;
  engine::Ref<engine::ui::Button> m_confirmButton, m_fastLevelupBtn;
  engine::Ref<engine::SceneObject> m_requireParent, m_skillInfoParent, m_fastLevelupParent;
  Shared<ZKShare::Define::SHero> m_hero;
  ZKShare::Define::SEquip m_equip;
  bool m_isMaxLevel = false;
  bool m_isEffect = false;
  int32_t m_fastCount = 0;
  std::vector<StatLine> m_befStatList, m_aftStatList;  // index-aligned

  void InitPopup(const Shared<ZKShare::Define::SHero>& hero);
  void OnClickPromote();
  void OnClickFastPromote();
  // The back sound, then the black wipe, behind which the window closes.
  void OnExit() override;

  static void Register();

 private:
  void HandleScrollContent(int32_t index, EquipPromoteStatusEntity* row);
  void SetStats();
  void SetCharacter();
  void SetCost();
  void SetNextSkill();
  void SetFastButton();
  void OnSuccess();
  void StopShake();
  engine::Sequence CoEffect();
  engine::SequenceSlot m_ieEffect;
  engine::tween::Tween m_shake;
};

// The new level: the window pops in, its stat rows light up one after another, and the skill text
// fades in after a delay: the reached step in brown at full opacity (with the unlock particle and
// sound a second after opening), any other level the next step's text dimmed; two blanks above
// the last step.
class SignatureItemPromoteResultPopup : public PopupBase {
 public:
  static constexpr engine::Color kStepColor{0.4745f, 0.3529f, 0.2274f, 1};
  static constexpr engine::Color kOtherColor{0, 0, 0, 0.4f};
  static constexpr const char* kBlank = "  ";
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kFadeDelay = 1.2f;
  static constexpr float kUnlockDelay = 1.0f;
  // Row i (from 1) lights up after kRowDelay + kRowStep * i seconds.
  static constexpr float kRowDelay = 0.3f;
  static constexpr float kRowStep = 0.1f;

  engine::Ref<engine::SceneObject> m_window;  // the body that pops in
  engine::Ref<ScrollContent_EquipmentStatusEntity> m_scrollContent;
  engine::Ref<LocalizeString> m_skillInfo;
  engine::Ref<ParticleBase> m_skillUnlockParticle;
  Shared<ZKShare::Define::SHero> m_hero;
  ZKShare::Define::SEquip m_signatureItem;
  std::vector<SignatureItemManager::StatLine> m_statList;
  float m_fadeTarget = 0;  // the skill text's alpha after its delay

  void InitPopup(const Shared<ZKShare::Define::SHero>& hero);
  void OnExit() override;

  static void Register();

 protected:
  void OnLeave() override;

 private:
  void SetSkillText(int32_t level);
  void HandleScrollContent(int32_t index, EquipmentStatusEntity* row);
  engine::Sequence CoEffect();
  engine::SequenceSlot m_ieEffect;
  std::vector<engine::tween::Tween> m_tweens;
};
