#pragma once
// The popup that announces everything received: a reward bag, a list of single rewards or a list
// of heroes (the three views of RewardPopupBase, each shown alone). Each time it is shown it plays
// its entrance: the title hidden, the reward effect played once, and 0.1 s of real time later
// (also while the game is paused) the title shown. The reward helpers open it through the window
// manager's reward UI (GuiRewardUi) on the front layer; a showing while it is shown fills the same
// popup again without a new entrance.

#include "engine/core/sequence.h"
#include "ui/popups/RewardPopupBase.h"

class ParticleBase;

class RewardPopup : public RewardPopupBase {
 public:
  // Real seconds between the effect's start and the title.
  static constexpr float kTitleDelay = 0.1f;
  // The row templates of the reward group's and the reward list's boxes, which other screens'
  // reward groups use too.
  static constexpr const char* kRewardBoxRow = "UI/Slot/ItemRewardBox";
  static constexpr const char* kTableRewardRow = "UI/Slot/ItemTableRewardSlot";

  engine::Ref<engine::SceneObject> m_RewardTitleParent;
  engine::Ref<ParticleBase> m_RewardEffect;
  engine::SequenceSlot m_ieAnimate;

  // Stops an entrance still running and starts a new one.
  void StartAnimate();
  void SetActiveRewardTitle(bool active);

  // The layout below the dimming background: title, effect, the three views and the close button.
  static void BuildLayout(engine::SceneObject& root, RewardPopup& popup);

  // Registers the window class, its template and its rows' templates, the pooled reward slot and
  // the filler of the base's hero view.
  static void Register();
  // The reward slot the object pools hand out by its pooled name ("ItemTableRewardSlot"), which
  // the quest boxes' and the attendance chests' reward views take from the common UI pool.
  static void RegisterPooledSlot();

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override {}
  void OnDelete() override {}

 private:
  engine::Sequence CoAnimate();
};
