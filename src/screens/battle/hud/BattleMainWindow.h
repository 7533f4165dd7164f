#pragma once
// The window laid over every battle but guild war. Showing it starts the battle; the controller
// then drives it through its events: the remaining time, the auto, speed, skip and pause
// buttons, one status slot per main ally unit, both faction-buff rows, the guild-hunt boss panels
// and the DPS test readout. It reads battle state and writes none: speed, auto, pause, skip and
// touches are the controller's queued inputs.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/InGameEnums.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "screens/battle/world/UnitStatusBar.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/BuffIconSpread.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/TweenComponent.h"
#include "ui/windows/GuiBase.h"

class BattleMainWindow : public GuiBase {
 public:
  // Layout.
  engine::Ref<LocalizeString> m_LimitTime, m_CoinAmount, m_ChastAmount;
  engine::Ref<AtlasImage> m_Auto;
  engine::Ref<engine::SceneObject> m_goSkip, m_goPause, m_goAuto, m_goAutoParticle;
  engine::Ref<AtlasImage> m_Fast_X2, m_Fast_X3, m_Fast_X4;
  engine::Ref<engine::SceneObject> m_goFast_X2, m_goFast_X3, m_goFast_X4;
  engine::Ref<engine::SceneObject> m_goFast_X2_Particle, m_goFast_X3_Particle, m_goFast_X4_Particle;
  std::vector<engine::Ref<UnitBattleStatusSlot>> m_UnitStatusSlotList;
  engine::Ref<engine::SceneObject> m_rectStatusSlotParent;
  engine::Ref<BuffIconSpread> m_BuffSpreadAlly, m_BuffSpreadEnemy;
  engine::Ref<engine::SceneObject> m_bottomLeftUI, m_bottomRightUI;
  engine::Ref<TweenPosition> m_unitBattleStatusTween;
  engine::Ref<engine::SceneObject> m_ReplayText;
  engine::Ref<engine::SceneObject> m_goBossUIs;
  engine::Ref<engine::ui::Slider> m_BossDamageSlider;
  engine::Ref<AtlasImage> m_BossTreasureImage;
  engine::Ref<LocalizeString> m_BossTreasureCountText, m_BossDamageText;
  engine::Ref<engine::ui::Text> m_BossBuffCountText;
  engine::Ref<engine::SceneObject> m_goDPSTestParent;
  engine::Ref<engine::ui::Text> m_textDPSTestLeft, m_textDPSTestRight;

  // State.
  bool IsInitializeUIEnd = false;
  bool m_hideUnitBattleStatusTween = false;
  engine::Vec3 m_unitBattleStatusStartPosition, m_unitBattleStatusDestPosition;
  engine::Vec3 m_vecStatusSlotParentOriginPOS;
  double m_dCurrentBossDamageSliderMax = 0.0, m_dPrevBossDamageSliderMax = 0.0;
  Battle::BattleSpeedType m_eCurrentSpeedType = Battle::BattleSpeedType::NORMAL;

  // The window the controller holds, while it is shown; none otherwise.
  static BattleMainWindow* Current();
  // Shown and its controls set up.
  static bool IsShownAndInitialized();

  // Yellow while the controller's auto is on, else white.
  static engine::Color AutoInterfaceColor();
  static bool IsUnlockSpeed3X();
  static bool IsUnlockSpeed4X();
  // The tier after `tier` on the speed button; `tier` itself for a tier outside the cycle.
  static Battle::BattleSpeedType NextSpeedTier(Battle::BattleSpeedType tier, bool unlock3X,
                                               bool unlock4X);
  // The time scale the controller gives a tier of the cycle; 0 for any other.
  static float TimeScaleOf(Battle::BattleSpeedType tier);
  // "mm:ss" of the whole seconds.
  static std::string TimeText(int32_t seconds);
  // A speed button: the button, its face and its glow.
  struct SpeedButton {
    engine::Ref<engine::SceneObject>* button;
    engine::Ref<AtlasImage>* face;
    engine::Ref<engine::SceneObject>* glow;
  };
  // Shows the button of the tier with its face yellow and its glow on; NORMAL shows the x2 button
  // white, unlit. Shared by the battle HUDs.
  static void ShowSpeedTier(Battle::BattleSpeedType tier, SpeedButton x2, SpeedButton x3,
                            SpeedButton x4);
  // The slot bar's shown place (the tween's local position) and its hidden place, its height
  // lower; both unchanged without a tween.
  static void SlotBarPlaces(TweenPosition* tween, engine::Vec3& shown, engine::Vec3& hidden);

  // Switches every slot off, hands the window to the controller, starts the battle of the scene
  // and its music.
  void StartBattle();
  void SetActiveBottomUIs(bool bActiveLeft, bool bActiveRight);
  void HideTutorialUI(bool hideLeft, bool hideRight) { SetActiveBottomUIs(!hideLeft, !hideRight); }
  void ShowUnitBattleStatusSlot(bool isDelay);
  void HideUnitBattleStatusSlot();
  void SetToggleAuto();
  void SetGameSpeedButton();
  void SetActiveGameSpeedButton(Battle::BattleSpeedType tier);
  void SkipGame();
  void OpenPause();
  void SetTime(int32_t second);
  void SetTime(float second);
  void SetTextBossBuffCount(int32_t nCount);
  void SetTextBossDamage(double dCurrentDamage, double dTargetDamage);
  void SetBossTreasureIcon(int32_t step);
  void RefreshUI_DPS();
  UnitBattleStatusSlot* GetUnitStatusSlot(int32_t index);
  void SetCoinAmount(int64_t amount);
  void SetChastAmount(int64_t amount);

  virtual void InitializeInGameUI();
  // Shows the faction-buff rows of both sides' units; the rows write nothing into the battle.
  virtual void SetBuffIconUI();
  virtual void SetActiveBuffIcons(bool on);
  virtual void SetActiveBossUIs(bool on);
  virtual void StatusSlotTweenAnimation();

  // The back key opens the pause.
  void OnExit() override { OpenPause(); }

  void HandleInitInGameUI() { InitializeInGameUI(); }
  void HandleInitStatusSlot();
  void HandleChangeTime(float second) { SetTime(second); }
  void HandleTouchSkillOn(bool isOn, int32_t index);

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override;
  void OnFinish() override {}
  void OnLeave() override;
  void OnDelete() override {}

  void InitalizeAddEventForBattle();
  void SkillSlotTweenInitalize();
  engine::Sequence CoStatusSlotEntry();
  void OnStatusSlotEntryEnd();

  engine::SequenceSlot m_Seq;
};
