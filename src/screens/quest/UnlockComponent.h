#pragma once
// The lock overlay of an element that belongs to a content (a lobby button, a menu tab, an
// upgrade button): its lock decorations and lock icon follow the content's unlock state and the
// row's ViewType, it reloads on every enable and on every unlock change, plays a one-time unlock
// animation (the animated lock dissolved away) for a content unlocked recently, and a tap while
// locked shows the locked-content box (the content's title, the quest that opens it and its
// description). A content without unlock row shows the element unlocked.

#include <optional>
#include <vector>

#include "content/quest/QuestPackage.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/media/material.h"
#include "engine/ui/graphic.h"
#include "model/ContentType.h"
#include "tables/rows/SystemTables.h"

class ShaderChanger;

class UnlockComponent : public engine::Component {
 public:
  // Seconds of the unlock animation before the dissolve, and of the opening animation before it
  // is frozen on its pose.
  static constexpr float kUnlockAnimationTime = 1.0f;
  static constexpr float kOpenFreezeTime = 0.1f;
  // The dissolve's speed: the property falls from 1 to 0 at this rate per second.
  static constexpr float kDissolveSpeed = 1.0f;

  using ObjectList = std::vector<engine::Ref<engine::SceneObject>>;

  // Set on the template; every part may be absent (an absent list is nullopt).
  std::optional<ObjectList> m_UnlockObject;      // lock decorations, shown while locked (ViewType)
  std::optional<ObjectList> m_UnlockViewObject;  // parts shown only while unlocked
  ContentType m_eContentUnlockType = ContentType::End;
  bool m_isShowRecentlyUnlockEffect = false;
  engine::Ref<engine::anim::UiSkeleton> m_unlockSkel;  // without it no animation plays
  engine::Ref<engine::anim::UiSkeleton> m_lockSkel;    // the animated lock, dissolved at the end
  engine::Ref<engine::SceneObject> m_lockIconObject;
  engine::Ref<engine::ui::Image> m_lockImage;  // dissolved when there is no animated lock
  engine::Ref<ShaderChanger> m_shaderChanger;  // without it there is no dissolve
  engine::Ref<engine::anim::UiSkeleton> m_openSkel;
  engine::Signal<> m_startUnlockEvent;  // raised when the unlock animation starts

  // Looked up at the first enable and kept (the content never changes at run time).
  TableData::TableData_Contentunlock m_tContentunlock;
  std::optional<QuestPackage> m_tQuestPackage;
  bool isUnLock = false;
  engine::SequenceSlot m_unlockSequence;
  engine::SequenceSlot m_openFreeze;  // freezes the opening animation shortly after it starts

  // The unlock state again: the animation when it is due, else the static presentation.
  void HandlerUnLockContent() { LoadUnLockContent(); }
  void Refresh() { LoadUnLockContent(); }
  void SetLockIcon(bool _enable);
  // The locked-content message box of the content on the Front layer.
  void OnClick_UnLockContent();
  // Whether the overlay's content row was found.
  bool HasContentRow() const { return !m_tContentunlock.ContentId.empty(); }

  // The overlay of a lobby element of this content, as the lobby's templates place it: a chain
  // covering the element ("Lock/Chain", its tap opening the locked-content box), the lock icon
  // ("Lock/Icon"), the unlock animation ("Lock/Unlock"), the animated lock with its dissolve
  // ("Lock/LockSkel") and the opening animation ("Lock/Open"), the animation playing for a
  // content unlocked recently. Built while the element is inactive, so the first load sees every
  // part.
  static UnlockComponent* AddLobbyOverlay(engine::SceneObject& element, ContentType content,
                                          float width, float height);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void LoadUnLockContent();
  void UnlockObjects();
  void ShowUnlockEffect();
  engine::Sequence CoUnlockEffect();
  engine::Sequence ShaderEffect();
  engine::Sequence FreezeOpening();
  // The graphic the dissolve runs on: the animated lock, else the still lock image.
  engine::ui::Graphic* DissolvedGraphic() const;
  bool IsRecentlyUnlock() const;
};
