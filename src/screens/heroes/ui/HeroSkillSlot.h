#pragma once
// A hero's skills: the skill window lists the hero's skills one per skill slot, and each slot
// shows its skill's icon, the level the hero's tier gives it (0 to 4, 0 locked) and, after a
// level-up reply, the unlock (the lock shakes, opens, the effect plays) and the level pop. The
// levels come from the tier of the level the popup last showed (enterHeroLv), so each unlock is
// animated once, when the popup moves that level on.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/media/particles.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

namespace HeroScreens {

// The hero screens' own random generator (the lock's shake), never the battle's.
engine::Random& UiRandom();

}  // namespace HeroScreens

class HeroSkillSlot : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;

  // The lock's shake: moves, their range and pause; the pauses of the unlock and the level pop.
  static constexpr int kShakeCount = 20;
  static constexpr float kShakeRange = 4.0f;
  static constexpr float kShakeStep = 0.03f;
  static constexpr float kOpenWait = 0.25f;
  static constexpr float kPopSpeed = 5.0f;  // scale per second
  static constexpr float kPopHold = 0.05f;

  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<AtlasImage> m_Lock;
  engine::Ref<AtlasImage> m_UnLock;
  engine::Ref<AtlasImage> m_RedDot;
  engine::Ref<AtlasImage> m_LevelFrame;
  engine::Ref<AtlasImage> m_SelectFrame;
  engine::Ref<LocalizeString> m_Level;
  engine::Ref<engine::ParticleSystem> m_particleEffect;
  engine::Ref<TooltipData_Skill> m_TooltipSkillData;

  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;
  const TableData::TableData_Unitlv* m_UnitLvInfo = nullptr;
  Shared<SHero> m_HeroInfo;
  const TableData::TableData_Skillbase* m_SkillInfo = nullptr;
  const TableData::TableData_Skilllv* m_SkillLvInfo = nullptr;  // none: the skill stays locked
  std::map<int32_t, int32_t> m_dicSkillLv;  // level index 0-3 → the tier it needs
  int32_t m_slotIndex = 0;

  void InitalizeSlot(int32_t slotindex, Shared<SHero> hero,
                     const TableData::TableData_Skillbase* skill, int32_t enterHeroLv);
  // 0 (locked) to 4.
  int32_t GetSkillLevel() const;
  bool IsHighTier(int32_t skillIndex) const;
  void SetIcon(const std::string& atlasType, const std::string& iconName);
  void SetLevel();
  void SetLock(bool locked);
  void SetRedDot(bool active);
  void HideEffectOnlyObjects();
  void InitDicSkillLv();
  // A level-up reply: the slot of that hero animates what changed.
  void HandleSkillLevelUp(const SHero& hero);
  // The skill tooltip of the level shown. Opened, it plays the character's animation of this slot
  // and shows the selection frame (the ultimate's slot 1 first speaks the hero's "ULT" line when
  // `withVoice`); closed, it hides the frame.
  void SetTooltip(bool withVoice);
  void OnTooltip(bool shown, bool withVoice);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Sequence CoUnlockEffect(int32_t oldLevel, int32_t newLevel);
  engine::Sequence CoParticleEffect();
  engine::Sequence CoSkillLevelEffect(int32_t oldLevel, int32_t newLevel);
  float ParticleDuration() const;
  void SetLevelScale(float scale);
  void SetIconColor(bool unlocked);
};

class HeroSkillWindow : public engine::Component {
 public:
  std::vector<engine::Ref<HeroSkillSlot>> m_liHeroSkillSlot;
  Shared<ZKShare::Define::SHero> m_HeroInfo;
  std::vector<const TableData::TableData_Skillbase*> m_liSkillInfo;  // the first skill of each slot
  int32_t m_enterHeroLv = 0;

  void InitalizeSkillGroup(Shared<ZKShare::Define::SHero> hero, int32_t enterHeroLv);
  void SetSkillSlot();
};
