#pragma once
// The battle's pause popup and the guild-war display options it opens. The pause popup pauses
// the battle while shown and offers resume, exit, retry and, in guild war, the options; which of
// them it shows depends on the kind of battle. The options popup switches the guild-war display
// of gauges, buff images and damage numbers, stores them and applies them to the running battle.
// Both only queue inputs of the battle (pause, display flags); the battle's course is unchanged.

#include <functional>

#include "engine/core/hook.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "ui/windows/GuiBase.h"

// The scene changes the pause popup's exit asks for, installed by start-up (the scene manager
// lives above the screens); an unset one does nothing.
struct BattleSceneExits {
  static inline engine::Hook<void()> GotoMainScene{"BattleSceneExits::GotoMainScene"};
  static inline engine::Hook<void()> GotoMazeScene{"BattleSceneExits::GotoMazeScene"};
  static inline engine::Hook<void(int32_t dungeonID)> GotoDungeonScene{
      "BattleSceneExits::GotoDungeonScene"};
};

class PausePopup : public GuiBase {
 public:
  engine::Ref<engine::SceneObject> m_ExitButton, m_RetryButton, m_GuildBattleOptionButton;

  // In order: the sound-effect track pauses, the battle pauses (at the end of its fixed step) or
  // resumes, and the buttons fit the battle: arena hides retry and exit; guild war shows the
  // options and hides retry and exit, any other battle hides the options; a replay or guild-war
  // test hides retry and shows exit. What is hidden stays hidden for the popup's life.
  void SetPause(bool enable);
  // Resume: the battle goes on, the popup hides, the back sound plays.
  void OnClickPlay();
  // The popup hides, the battle stays paused, and the scene the battle came from loads.
  void OnClickExit();
  // The popup hides, the battle stays paused; outside a dungeon the lobby music plays; the same
  // battle starts again.
  void OnClickRetry();
  void OnClickGuildBattleOption();
  // The back key: resumes and hides.
  void OnExit() override;

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};

class OptionGuildWarPopup : public GuiBase {
 public:
  engine::Ref<engine::ui::Toggle> m_goToggleHPMP, m_goToggleBuff, m_goToggleDamage;
  // The values the toggles show, saved only by accept.
  bool m_bHPMPActive = true, m_bBuffActive = false, m_bDamageActive = true;

  // The stored values become the pending ones and the toggles show them.
  void Initialize();
  void OnClickToggleHPMP(bool bActive);
  void OnClickToggleBuff(bool bActive);
  void OnClickToggleDamage(bool bActive);
  // Saves and applies gauges, buff images and damage numbers in this order, then closes.
  void OnClickAccept();
  // Drops the unaccepted values and hides.
  void OnExit() override;

 protected:
  void OnCreate() override { Initialize(); }
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}
};
