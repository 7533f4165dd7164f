#pragma once
// The base of every red-dot kind: the badge component on a button's badge image, which knows one
// condition and shows or hides the badge for it. Kinds are registered with the type registry by
// class name, so a template or a button can add one from a text key.
//
// A badge is in the registry (its type's list, and OnRedDotEvent) while its object is active. It
// hides by colour, never by deactivation, so a hidden badge stays registered and the next refresh
// can show it again.

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "ui/service/RedDotManager.h"

class AtlasImage;

class RedDotBase : public engine::Component {
 public:
  static constexpr engine::Color kShown{1, 1, 1, 1};
  static constexpr engine::Color kHidden{0, 0, 0, 0};

  // The kind's registry key; each kind sets it when its object is created.
  RedDotType m_RedDotType = RedDotType::NONE;
  // The badge image on the same object; every colour change is skipped without it.
  AtlasImage* m_cDotImage = nullptr;

  // Takes the image of its own object.
  virtual void OnAwake();
  // Subscribes the re-check to OnRedDotEvent and joins its type's list.
  virtual void OnEnableMethod();
  // Leaves both.
  virtual void OnDisableMethod();
  // Evaluates the kind's condition and shows or hides the badge.
  virtual void HandleRedDotEvent() = 0;

  // Shows (opaque white) or hides (transparent black) the badge.
  void EnableDot(bool enable);
  void RefreshEvent() { HandleRedDotEvent(); }
  // Whether the badge currently shows (false without an image).
  bool IsDotShown() const;

 protected:
  void on_create() override { OnAwake(); }
  void on_enable() override { OnEnableMethod(); }
  void on_disable() override { OnDisableMethod(); }
};
