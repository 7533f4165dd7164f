#pragma once
// The base of every red-dot kind: the badge component on a button's badge image, which knows one
// condition and shows or hides the badge for it. Kinds are registered with the type registry by
// class name, so a template or a button can add one from a text key.

#include "engine/core/component.h"
#include "ui/service/RedDotManager.h"

class RedDotBase : public engine::Component {
 public:
  // The kind's registry key; each kind sets it when its object is created.
  RedDotType m_RedDotType = RedDotType::NONE;

  // Evaluates the kind's condition and shows or hides the badge.
  virtual void HandleRedDotEvent() = 0;
};
