#pragma once
// The result of a guild boss battle and of its replay: no defeat, the damage dealt over the next
// reward step's threshold, the progress within the step reached, the step's reward box and the
// number of steps passed, and after a live battle the rewards the finish granted. Closing it
// returns to the main scene, which opens the guild boss popup again. An event boss battle shows
// the same form with the event boss's last damage and reward tiers.

#include <cstdint>
#include <optional>

#include "engine/ui/controls.h"
#include "screens/battle/results/ResultPopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class ResultPopup_GuildBoss : public ResultPopupBase {
 public:
  engine::Ref<LocalizeString> m_totalDamageText;
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<AtlasImage> m_rewardBoxImage;
  engine::Ref<LocalizeString> m_rewardStepText;
  // The progress shown, before the slider holds it within 0 to 1 (1 or more past the last step).
  float m_progress = 0.0f;

  // A damage's place among the selected boss's steps.
  struct DamageSteps {
    int64_t damage = 0;
    int32_t nextStep = 0;
    int64_t nextThreshold = 0, reachedThreshold = 0;
    // Within the step reached: from its threshold (0 when it is the next's) to the next's.
    float Progress() const;
  };
  // The selected guild boss's last damage and its steps (the event boss's reward table when the
  // stage is of the event boss's battle type); none without the boss's reward rows.
  static std::optional<DamageSteps> GuildBossSteps();
  // The current event boss's last damage and its tiers; none without the boss's reward rows.
  static std::optional<DamageSteps> EventBossSteps();
  // The event boss's steps while an event boss battle runs, else the guild boss's.
  static std::optional<DamageSteps> Steps();

  void InitializeWin(RewardBag reward) override;
  void InitializeWinReplay() override;
  // A guild boss battle has no defeat: the replay form.
  void InitializeLose() override { InitializeWinReplay(); }
  void OnRetry() override { Retry(); }
  void OnNext() override;
  void OnExit() override;

  // The popup's template on the root: the common result frame and the step controls.
  static void Build(engine::SceneObject& root);

 private:
  void ShowDamage(const DamageSteps& steps);
  void ShowStepBox(const DamageSteps& steps);
};
