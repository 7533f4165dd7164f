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
#include "engine/core/object.h"
#include "engine/core/sequence.h"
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

// The pulsing ring behind a badge: every half second of game time, while the badge shows, the
// ring grows from 1 to 2 and fades from 0.5 to 0.1; while the badge is hidden it takes the
// badge's transparency.
class RedDotEffect : public engine::Component {
 public:
  static constexpr float kInterval = 0.5f;
  engine::Ref<AtlasImage> m_effect;
  engine::Ref<AtlasImage> m_parent;

 protected:
  void on_enable() override;
  void on_disable() override { stop_all_sequences(); }

 private:
  engine::Sequence CoPulse();
  void Pulse();
};
