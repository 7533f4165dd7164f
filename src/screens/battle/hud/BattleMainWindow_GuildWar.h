#pragma once
// The window laid over guild-war battles: a top bar with both guilds, both sides' combat power,
// remaining unit counts and HP bars, the support-hero rows, the remaining time, the speed buttons
// and the replay mark, after an opening versus animation. It also carries the attack simulated
// with the display off. It reads battle state and writes none: the unit counts it shows are the
// battle set-up's, the speed is the controller's queued input.

#include <cstdint>

#include "battle/InGameEnums.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "screens/battle/hud/BattleGuildWarTopUI.h"
#include "screens/battle/hud/GuildWarStartAnimation.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/HeroSlotSpread.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TweenComponent.h"
#include "ui/windows/GuiBase.h"

class BattleMainWindow_GuildWar : public GuiBase {
 public:
  // Seconds of frame time between two refreshes of the HP bars.
  static constexpr float kHPBarRefreshSeconds = 0.5f;

  // Layout.
  engine::Ref<LocalizeString> m_LimitTime;
  engine::Ref<BattleGuildWarTopUI> m_BattleTopUI;
  engine::Ref<HeroSlotSpread> m_HeroSlotSpread_Ally, m_HeroSlotSpread_Enemy;
  engine::Ref<GuildWarStartAnimation> m_StartAnimation;
  engine::Ref<engine::ui::Text> m_CPTextAlly, m_CPTextEnemy, m_UnitCountTextAlly,
      m_UnitCountTextEnemy;
  engine::Ref<engine::ui::Slider> m_HPBarAlly, m_HPBarEnemy;
  engine::Ref<AtlasImage> m_Fast_X2, m_Fast_X3, m_Fast_X4;
  engine::Ref<engine::SceneObject> m_goFast_X2, m_goFast_X3, m_goFast_X4;
  engine::Ref<engine::SceneObject> m_goFast_X2_Particle, m_goFast_X3_Particle, m_goFast_X4_Particle;
  engine::Ref<engine::SceneObject> m_goBottomLeftUI, m_goBottomRightUI, m_goBottomUI, m_goTopUI;
  engine::Ref<TweenPosition> m_unitBattleStatusTween;
  engine::Ref<engine::SceneObject> m_ReplayText;

  // State.
  bool IsInitializeUIEnd = false;
  engine::Vec3 m_unitBattleStatusStartPosition, m_unitBattleStatusDestPosition;
  engine::Vec3 m_vecStatusSlotParentOriginPOS;
  Battle::BattleSpeedType m_eCurrentSpeedType = Battle::BattleSpeedType::NORMAL;
  float m_fCurDelayUpdateHP = 0.0f;
  int32_t tmp_nPositionNumber = 0;

  // The window the controller holds, while it is shown; none otherwise.
  static BattleMainWindow_GuildWar* Current();

  // Called by the guild-war troop popup right after it shows the window: the attack runs with
  // every camera and canvas off.
  void InitializeForSimulation();
  // "x{count}" into that side's unit-count label.
  void SetUnitCountText(bool bAlly, int32_t nCount);
  void InitHeroSlotSpread(bool bAlly);
  void StartInitHeroSlotSpread();
  void SetCPText();
  void SetTime(int32_t second);
  void SetTime(float second);
  void SetReplayText();
  void SetActiveGameSpeedButton(Battle::BattleSpeedType tier);
  void SetGameSpeedButton();
  void SkipGame();
  void OpenPause();
  void SkillSlotTweenInitalize();
  void SetActiveBottomUIs(bool bActiveLeft, bool bActiveRight);
  void InitializeInGameUI();

  void HandleInitInGameUI() { InitializeInGameUI(); }
  void HandleChangeTime(float second) { SetTime(second); }
  void HandleInitStatusSlot() {}

  // The back key opens the pause.
  void OnExit() override { OpenPause(); }

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override;
  void OnFinish() override {}
  void OnLeave() override;
  void OnDelete() override {}
  void on_update() override;

 private:
  void InitalizeAddEventForBattle();
  // Both bottom groups, the bottom bar and the top bar.
  void SetActiveGroups(bool on);
  void StartBattle();
  engine::Sequence CoDelayedEntry();
  void OnStartAnimationFinish();

  engine::SequenceSlot m_EntrySeq;
};
