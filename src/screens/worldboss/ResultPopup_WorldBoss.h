#pragma once
// The result of a world-boss fight, opened by the battle at game over with the finish reply's
// gain, or for a replay: whether the boss is now cleared (the manager's record as the finish
// reply replaced it), its HP left out of its full HP as text and bar, and the rewards. Cleared:
// the step's clear reward and, while tries are left, the basic reward once per try; not cleared:
// the fight's bag. A replay shows no rewards. Its close returns to the main scene, whose return
// step reopens the boss screen.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "screens/battle/results/ResultPopupBase.h"
#include "ui/widgets/ItemRewardGroup.h"

class ResultPopup_WorldBoss : public ResultPopupBase {
 public:
  // The second reward list: the basic reward for each try left.
  engine::Ref<ItemRewardGroup> m_exchagneItemGroup;
  engine::Ref<engine::SceneObject> m_victory;
  engine::Ref<engine::ui::Text> m_totalDamageText;
  engine::Ref<engine::ui::Slider> m_slider;
  std::vector<engine::Ref<engine::SceneObject>> m_loseObjects, m_winObjects;

  // The boss is cleared after this fight.
  static bool IsWin();
  // The HP left out of the full HP: "<color=#d2b54f>{left}</color>/{full}", grouped by thousands.
  static std::string DamageText(int64_t remaining, int64_t hp);

  void InitializeWin(RewardBag reward) override;
  void InitializeWinReplay() override;
  void InitializeLose() override { InitializeWinReplay(); }
  // The next fight starts from the boss's damage as the finish reply left it, as the boss
  // screen's battle button starts it; without a try left or with the boss cleared it is refused,
  // as that button is.
  void OnRetry() override;
  void OnNext() override {
    OnExit();
    PlaySound(ButtonSound::Btn_Normal);
  }
  void OnShowGraph() override;
  // Unless a load runs: hides and goes to the main scene.
  void OnExit() override;

 private:
  // The win group with the outcome's sub-menus and title and the HP left; answers IsWin.
  bool ShowOutcome(bool replay);
};
