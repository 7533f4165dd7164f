#pragma once
// The window laid over world-boss battles: the battle HUD with a black mask until the battle's
// first in-game initialization, a skip button for the boss's entrance, a boss panel (name, level,
// HP text and slider) shown once the entrance ends, a faction-buff row for the allies beyond the
// first troop, and the parent of the boss's buff icons. Like its base it reads battle state and
// writes none.

#include <cstdint>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "ui/widgets/BuffIconSpread.h"
#include "ui/widgets/LocalizeString.h"

class BattleMainWindow_WorldBoss : public BattleMainWindow {
 public:
  // Layout.
  engine::Ref<BuffIconSpread> m_BuffSpreadAlly2;
  engine::Ref<engine::SceneObject> m_BuffIconTrans;
  engine::Ref<LocalizeString> m_BossNameString;
  engine::Ref<engine::ui::Text> m_BossLevelText;
  engine::Ref<engine::SceneObject> m_goLoadingBlackMask;

  // The window the controller holds, while it is shown; none otherwise.
  static BattleMainWindow_WorldBoss* Current();

  // "{current} / {max} ({percent}%)": both HP shortened, the ratio (below 0 taken as 0) in whole
  // percent.
  static std::string HPText(float fCurrentHP, float fMaxHP, float fRatioHP);

  // The controller parents each of the boss's buff icons under it.
  engine::SceneObject* BuffIconTrans() const { return m_BuffIconTrans.get(); }

  // From the entrance to the fight: at the entrance's end, or through the skip button.
  void StartWorldBossUI();
  void SetWorldBossHPSlider(float fCurrentHP, float fMaxHP, float fRatioHP);
  void OnButtonSkipBossStartAnimation();
  void SetActiveSkipButton(bool on);
  // The boss unit's localized name into the name label; an empty name key changes nothing.
  void SetBossNameLocalize();
  void SetBossLevel(int32_t nLevel);

  void InitializeInGameUI() override;
  void SetBuffIconUI() override;
  void SetActiveBuffIcons(bool on) override;
  // The boss panel is this window's own, shown by StartWorldBossUI only.
  void SetActiveBossUIs(bool on) override { (void)on; }
  // The bottom groups show at once; the slot bar does not slide in.
  void StatusSlotTweenAnimation() override { SetActiveBottomUIs(true, true); }

 protected:
  void OnEnter() override;
};
