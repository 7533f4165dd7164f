#pragma once
// The result over the finished replay: the finishing order shown place after place from the last
// up, each row fading in with its runner falling and then cheering or not; then the victory
// animation, the podium rewards with the player's marked, and the claim of the reward. It closes
// only once all that is done, and closing leaves the replay through a new Race/Enter.

#include <cstdint>
#include <vector>

#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "model/content/race/RunRaceResultData.h"
#include "screens/minigames/race/RaceRewardEntity.h"
#include "ui/popups/PopupBase.h"

namespace engine::anim {
class UiSkeleton;
}  // namespace engine::anim

// One place of the result: the runner's skeleton in a row that fades in.
class RaceResultEntity : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  engine::Ref<engine::anim::UiSkeleton> m_Character;
  engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;
  Shared<RunRaceResultData> dataInfo;
  int32_t nTrackIndex = -1;
  int32_t nRankIndex = 0;  // the place shown, 0 = first
  bool bIsCompleteAnimation = false;

  // Transparent, not complete, for the runner of track nIndex in place nRank.
  void InitializeEntity(Shared<RunRaceResultData> data, int32_t nIndex, int32_t nRank);
  // The runner falls in while the row fades in, then wins (first place, looping) or loses; the
  // row is complete once the fall ended. A runner without the fall's clip completes at once. A
  // running animation of the row starts over.
  void StartAnimation();
  bool IsCompleteAnimation() const { return bIsCompleteAnimation; }

 protected:
  void on_enable() override;
  void on_disable() override { bIsCompleteAnimation = false; }

 private:
  engine::Sequence CoAnimation();
  void OnCompleteFall();
  void DetachFall();
  engine::SequenceSlot m_coAnimation;
};

class RaceResultPopup : public PopupBase {
 public:
  engine::Ref<engine::SceneObject> m_RewardParent;
  engine::Ref<engine::anim::UiSkeleton> m_Victory;
  std::vector<engine::Ref<RaceResultEntity>> m_liResultEntity;  // first place first
  std::vector<engine::Ref<RaceRewardEntity>> m_liRewardEntity;  // places 1 to 3
  bool bIsCompleteAnimation = false;
  Shared<RunRaceResultData> dataInfo;

  // The clear music, the podium rewards of the current race with the player's marked, the rows
  // of the order (rows beyond the order hidden), then the animation.
  void InitializePopup(Shared<RunRaceResultData> data);
  void StartAnimation();
  // Ignored until the animation ended; then hides and, over the replay, enters the race anew and
  // leaves the replay on the reply.
  void OnExit() override;

  static void Register();

 private:
  engine::Sequence CoAnimation();
  engine::SequenceSlot m_coAnimation;
};
