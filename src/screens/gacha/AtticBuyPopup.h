#pragma once
// The box a purchase in the attic or the furniture summon ends in: the box flies in ("in"), waits
// ("idle"), and a tap opens it with its effect and sounds; the prizes then pop out of it one by
// one (one reward slot each, as many as there are slots) with a fade and a small jump, and the
// reward popup lists them all, uncombined; leaving makes the room's buy buttons re-check their
// prices. Taps are ignored while the box is busy. The furniture popup also works without a box
// animation: then the first tap pops the prizes at once.
//
// The box skeletons are the bundle's "AtticBox_SkeletonData" and "AtticBoxGacha_SkeletonData"
// unless BoxSkeletonSource gives them.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "tables/rewards/Rewards.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"

class ParticleBase;

class BoxOpeningPopup : public PopupBase {
 public:
  static constexpr const char* kIn = "in";
  static constexpr const char* kIdle = "idle";
  // The skeleton data of the one-draw and of the multi-draw box, when a test gives them.
  static inline engine::Hook<std::shared_ptr<const engine::anim::SkeletonData>(bool single)>
      BoxSkeletonSource{"BoxOpeningPopup::BoxSkeletonSource"};

  engine::Ref<engine::anim::UiSkeleton> m_singleSkel;
  engine::Ref<engine::anim::UiSkeleton> m_multiSkel;
  engine::Ref<engine::anim::UiSkeleton> m_curSkel;
  engine::Ref<ParticleBase> m_singleParticle;
  engine::Ref<ParticleBase> m_multiParticle;
  std::vector<engine::Ref<ItemTableRewardSlot>> m_itemList;
  // (minimum, maximum) of a prize's landing point, jump height and jump duration.
  engine::ui::Vec2 m_posMinMaxX;
  engine::ui::Vec2 m_posMinMaxY;
  engine::ui::Vec2 m_jumpPowerMinMax;
  engine::ui::Vec2 m_jumpDurationMinMax;
  int32_t m_jumpCount = 1;
  RewardList m_rewardList;
  bool m_isSingle = false;
  bool m_isGacha = false;
  std::function<void()> m_animEndCallBack;

  void InitPopup(bool single, RewardList rewards);
  void OnClick();
  void OnExit() override;

  // The popup's parts: the two boxes with their effects, the reward slots and the tap surface.
  static void BuildParts(engine::SceneObject& root, BoxOpeningPopup& popup, int32_t slots);

 protected:
  // The furniture popup: a missing box animation leaves it usable.
  virtual bool WorksWithoutBox() const { return false; }
  virtual void RaiseRefresh() = 0;
  // After the box is prepared.
  virtual void OnPrepared() {}
  void OnLeave() override;

 private:
  void HandleComplete();
  engine::Sequence CoSound(bool single);
  engine::Sequence CoPrizes();
  engine::SequenceSlot m_sound, m_prizes;
};

class AtticBuyPopup : public BoxOpeningPopup {
 protected:
  void RaiseRefresh() override;
};

class FurnitureGachaResultPopup : public BoxOpeningPopup {
 public:
  std::vector<engine::Ref<engine::SceneObject>> m_singleEnables;
  std::vector<engine::Ref<engine::SceneObject>> m_multiEnables;

 protected:
  bool WorksWithoutBox() const override { return true; }
  void RaiseRefresh() override;
  void OnPrepared() override;
};

namespace BoxOpeningPopups {
// Registers both popups' templates and windows.
void Register();
}  // namespace BoxOpeningPopups
