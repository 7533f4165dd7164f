#pragma once
// The popups of the hero level-up: the skill-up preview a tier step asks to confirm (the skill
// change, the combat-power gain and the cost), the fast level-up's confirmation of several levels
// at once, and the level result (power and stats before and after, the skills of the step) after
// a fast level-up or a tier step.

#include <cstdint>
#include <vector>

#include "battle/CharacterStat.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/UnitSkillLevel.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class HeroNeedItemWindow;
class HeroSlotInventory;
class ParticleBase;
namespace engine::anim {
class UiSkeleton;
}

// One skill card: icon, lock and up icons, the sub-tip ("new" or "up"), the level and the name.
class HeroSkillUpSlot : public engine::Component {
 public:
  static constexpr const char* kNewKey = "ui_localize_new";
  static constexpr const char* kUpKey = "ui_localize_up";
  static constexpr engine::Color kNewColor{236 / 255.0f, 198 / 255.0f, 76 / 255.0f, 1};
  static constexpr engine::Color kUpColor{196 / 255.0f, 247 / 255.0f, 67 / 255.0f, 1};

  engine::Ref<AtlasImage> m_SkillIcon, m_LockIcon, m_UpIcon;
  engine::Ref<LocalizeString> m_SubTip, m_SkillLevel, m_SkillName;
  const TableData::TableData_Skillbase* m_skillInfo = nullptr;

  void InitalizeSkillUpSlot(const TableData::TableData_Skillbase* skill, int32_t lv);
  void SetNewSkill();
  void SetUpgradeSkill(bool upgrade);
  void SetSkillIcon(const std::string& type, const std::string& name);
  static void SetTextKey(LocalizeString* label, const std::string& key);
  static void SetTextColor(LocalizeString* label, engine::Color color);
  void SetActiveLockIcon(bool enable);
  void SetActiveUpIcon(bool enable);
  void SetActiveSubTip(bool enable);
};

// The skill change of the hero's next tier step: a new skill on one card, or a skill's level
// before and after on two cards with an arrow between them.
class HeroSkillupWindow : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_Arrow;
  engine::Ref<HeroSkillUpSlot> m_FirstSlot, m_SecondSlot;
  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;
  const TableData::TableData_Unitlv* m_UnitLvInfo = nullptr;
  // The hero's skills without its basic ones.
  std::vector<const TableData::TableData_Skillbase*> m_liSkillInfo;
  const TableData::TableData_Skilllv* m_SkillInfo = nullptr;
  UnitSkillLevel m_CurNewLevel = UnitSkillLevel::None;

  void InitalizeSkillUp(Shared<ZKShare::Define::SHero> hero);
  void GetSkillLvInfo();
  void SetSkillSlot();
  bool IsNewSkill() const {
    return m_CurNewLevel == UnitSkillLevel::None || m_CurNewLevel == UnitSkillLevel::SkillLV1;
  }
  void SetActiveArrow(bool enable);
  void SetFirstSlot(bool enable);
  void SetSecondSlot(bool enable);
};

class HeroSkillupPopup : public PopupBase {
 public:
  static constexpr const char* kUnlockTitle = "ui_localize_hero_skill_unlock";
  static constexpr const char* kLevelUpTitle = "ui_localize_hero_skill_levelup";

  // Raised when the player confirms; the level-up button sends one level then.
  static inline engine::Signal<> OnConfirmEvent;

  engine::Ref<LocalizeString> m_Title, m_TotalPower;
  engine::Ref<HeroSkillupWindow> m_SkillupWindow;
  engine::Ref<HeroNeedItemWindow> m_NeedItemGroup;
  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;
  const TableData::TableData_Unitlv* m_UnitlvInfo = nullptr;

  void InitalizeHeroSkill(Shared<ZKShare::Define::SHero> hero);
  void SetTotalPower();
  void SetTitle(const std::string& key);
  // The power of the unit's default stats after the step less that before it (no equipment, no
  // bonus).
  int64_t GetPlusTotalPower() const;
  void OnConfirm();
  void OnExit() override;

  static void Register();

 protected:
  void OnDelete() override { OnConfirmEvent.clear(); }
};

class HeroFastLevelPopup : public PopupBase {
 public:
  // Raised with the levelled hero after a fast level-up's reply.
  static inline engine::Signal<const ZKShare::Define::SHero&> OnOutputCallbackEvent;

  engine::Ref<HeroNeedItemWindow> m_NeedMaterial;
  engine::Ref<HeroSlotInventory> m_SlotInfo;
  engine::Ref<LocalizeString> m_BeforeLevel, m_AfterLevel;
  Shared<ZKShare::Define::SHero> heroInfo;
  int32_t nLevelCount = 0;

  void InitializePopup(Shared<ZKShare::Define::SHero> hero, const RewardList& rewards,
                       int32_t levelCount);
  void OnClick_Levelup();
  void CallBackSuccessLevelUp(const Shared<ZKShare::Define::SHero>& hero);

  static void Register();

 protected:
  void OnDelete() override { OnOutputCallbackEvent.clear(); }
};

class HeroLevelResultPopup : public PopupBase {
 public:
  static constexpr float kStepWait = 0.1f;
  static constexpr float kLevelTextWait = 1.0f;
  static constexpr const char* kSkeletonIn = "in";

  engine::Ref<LocalizeString> m_BefTotal, m_BefLevel, m_BefAttack, m_BefDefense, m_BefHealth;
  engine::Ref<LocalizeString> m_AftTotal, m_AftLevel, m_AftAttack, m_AftDefense, m_AftHealth;
  engine::Ref<HeroSkillupWindow> m_SkillWindow;
  engine::Ref<engine::SceneObject> m_EffectParent, m_WindowParent, m_LevelText;
  engine::Ref<ParticleBase> m_LevelEffect;
  engine::Ref<engine::anim::UiSkeleton> m_LevelSkeleton;
  // A copy: lowering its level for the skill list leaves the roster untouched.
  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Unitgradelv* m_GradelvInfo = nullptr;
  Battle::CharacterStat m_CurStatInfo, m_NextStatInfo;
  bool m_isPlayingAnimate = false;

  // `offset`: minus the levels gained (-1 after a tier step, minus the count after a fast
  // level-up).
  void Initalize(const Shared<ZKShare::Define::SHero>& hero, int32_t offset);
  static std::string GetTotalPower(const Battle::CharacterStat& stat);
  static std::string GetStat(const Battle::CharacterStat& stat,
                             Battle::CharacterStat::StatType type);
  static void SetText(LocalizeString* label, const std::string& text);
  void SetActiveEffect(bool window, bool effect, bool levelText);
  void PlayAnimate();
  // Ignored while the entry animation runs.
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override { m_isPlayingAnimate = false; }

 private:
  engine::Sequence CoAnimate();
  engine::SequenceSlot m_ieAnimate;
};
