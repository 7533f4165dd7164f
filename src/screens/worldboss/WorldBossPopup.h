#pragma once
// The world boss screen: today's boss (figure, grade and name, story, skills, HP left, tries left,
// clear rewards), the time until the boss leaves, the fight's start and the boss's missions. It
// reads the manager's record, which the Enter reply stored before it opened; it closes itself
// when opened without a boss and when its countdown reaches the next server midnight.

#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "screens/heroes/ui/HeroSkillSlot.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class HeroManageTooltip;
class RedDotWorldBoss;

// The boss figure: a black silhouette until today's boss was fought.
class WorldBossUICharacter : public engine::Component {
 public:
  // The skeleton slot of the figure's ground, hidden on screens that draw their own.
  static constexpr const char* kGroundSlot = "world boss_01/Bottomground_14";

  engine::Ref<engine::anim::UiSkeleton> m_character;

  void Init(int32_t index, bool slotHide);
  void InitShadow(int32_t index, bool slotHide) {
    Init(index, slotHide);
    SetBossShadow(false);
  }
  void InitRequireShadow(int32_t index, bool slotHide) {
    Init(index, slotHide);
    SetBossShadow(true);
  }
  // The unit of today's step, idle and looping, skinned by its skeleton data name.
  void SetBoss();
  void HideSlot();
  void SetFreeze(bool enable);
  // In colour only when isRequireCheck and today's boss was fought; black else.
  void SetBossShadow(bool isRequireCheck);
};

// The boss's level, name, story, HP left, tries, clear rewards and skills.
class WorldBossInfo : public engine::Component {
 public:
  static constexpr int32_t kSkillSlots = 4;

  std::array<engine::Ref<HeroSkillSlot>, kSkillSlots> m_bossSkillSlots;
  engine::Ref<LocalizeString> m_bossLvText, m_bossNameText, m_bossInfoText, m_bossDamageText,
      m_bossCountText;
  engine::Ref<engine::ui::Slider> m_bossDamageSlider;
  engine::Ref<ScrollContent_ItemInfoSlot> m_scrollContent;
  engine::Ref<engine::ui::ScrollRect> m_scrollInfoText;
  RewardList m_clearRewardList;

  void InitInfo();
  // The HP left out of the full HP: "<color=#ecd35d>{left}</color> / {full} ({percent:F1}%)".
  static std::string DamageText(int64_t remaining, int64_t hp);
  // The full HP shown: the default stats' HP rounded to the nearest integer, halves to even.
  static int64_t RoundHp(double hp);
  // The first skill of each skill slot, slot i + 1 at position i, skipped without a SkillLV row.
  void SetSkillList(int32_t level);

 protected:
  void on_disable() override;

 private:
  engine::Sequence CoScrollTop();
  engine::SequenceSlot m_scrollSequence;
};

class WorldBossPopup : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> m_missionReddot;
  engine::Ref<WorldBossInfo> m_worldBossInfo;
  engine::Ref<WorldBossUICharacter> m_worldBossCharacter;
  engine::Ref<LocalizeString> m_exprireTimeText;
  engine::Ref<engine::ui::Button> m_battleButton;
  engine::Ref<HeroManageTooltip> m_tooltip;
  engine::Ref<RedDotWorldBoss> m_reddot;

  // Closes at once without a boss out; else fills the screen and starts the countdown.
  void InitPopup();
  void OnExit() override;
  void OnClickBoss();
  void OnClickHelp();
  void OnClickMission();
  void OnClickBattle();
  // Whether today's boss can be fought: a try is left and the boss is not cleared.
  static bool CanEnterBattle();
  // The fight with today's boss, from the damage the boss's record holds (the server's total).
  static void EnterBattle();
  void SetReddot(bool enable);

  // The windows, and the manager's hooks that open the boss screen and the mission popup.
  static void Register();

 private:
  engine::Sequence CoExpire();
  engine::SequenceSlot m_timer;
};
