#pragma once
// The lock of an element that stays shut until a content is unlocked: its lock icon follows the
// content's unlock state, and a tap while locked shows the locked-content box (the content's
// title, the quest that opens it and its description).

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "model/ContentType.h"

class UnlockComponent : public engine::Component {
 public:
  ContentType m_ContentType = ContentType::End;  // End: no content, always unlocked
  engine::Ref<engine::SceneObject> m_LockIcon;

  // Whether the content is unlocked (a locked answer until the unlock state is installed).
  bool IsUnlock() const;
  // The lock icon again from the content's unlock state.
  void Refresh();
  void SetLockIcon(bool shown);
  // The locked-content message box of the content.
  void OnClick_UnLockContent();
};
