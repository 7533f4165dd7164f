#pragma once
// The talk balloon over a tapped hero of the house: a line drawn from the hero's voices, kept as
// long as the talk part plays plus half a second, then taken off the bubble list and pooled.

#include <cstdint>

#include "engine/core/object.h"
#include "screens/housing/HousingNotifyBase.h"
#include "screens/quest/dialog/DialogTalk.h"

class HousingTalkNotify : public HousingNotifyBase {
 public:
  engine::Ref<DialogTalk> m_dialogTalk;
  // The hero's table id.
  int32_t m_characterId = 0;

  void InitNotify(engine::SceneObject* follow, int32_t characterId);
  // A voice kind drawn among the five a hero speaks (GET to GREETING); nothing is said when the
  // hero has no line of that kind.
  void PlayDialog();
  void EndNotify() override;
};
