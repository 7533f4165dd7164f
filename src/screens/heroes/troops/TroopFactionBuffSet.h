#pragma once
// One active faction buff of the formation editor's line-up: the buff's name (the text of the
// buff id's name, "factionbuff_16" for buff 84) and one copy of the buff's icon, placed at the
// widget, behind its other children and taking no touches.

#include <cstdint>

#include "engine/core/component.h"
#include "ui/widgets/LocalizeString.h"

class TroopFactionBuffSet : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_LocalizeString;
  // The icon copy shown now; none at first.
  engine::Ref<engine::SceneObject> m_BuffIconObject;

  // Nothing for an id below 1; else the name's text and a fresh copy of the icon (the previous
  // copy destroyed at once).
  void Initialize(int32_t buffID, engine::SceneObject* icon);
};
