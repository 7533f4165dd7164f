#pragma once
// The faction filter: one button per faction (HeroPropertySlot; the button at index i of a row
// stands for faction i, index 0 for all factions) and the row holding them
// (HeroPropertySlotWindow). Every button of every row raises one process-wide event with its
// faction; the rows and every shown hero list page subscribe to it, so a tap rebuilds all shown
// pages at once. A fixed row greys and disables all but its faction.

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "engine/ui/event_system.h"
#include "model/PropertyType.h"
#include "ui/widgets/AtlasImage.h"

class HeroPropertySlot : public engine::Component, public engine::ui::PointerClickHandler {
 public:
  // Raised by every filter button with its faction.
  static inline engine::Signal<int32_t> OnChangeCallBackProperty;

  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<AtlasImage> m_Frame;
  engine::Ref<engine::SceneObject> m_ParticleEffect;  // the selection effect; may be absent
  int32_t m_nPropertyType = 0;
  bool m_disableButton = false;

  void InitProperty(int32_t type) {
    m_nPropertyType = type;
    SetIcon();
  }
  // The faction's icon of the UI icon atlas, at its native size.
  void SetIcon();
  void SelectProperty(bool select);
  void SetDisablebutton(bool disable) { m_disableButton = disable; }
  void SetColorObject(engine::Color color);
  // Ignored while disabled.
  void OnClick();
  PropertyType GetPropertyType() const { return static_cast<PropertyType>(m_nPropertyType); }

  void on_pointer_click(engine::ui::Vec2) override { OnClick(); }
};

class HeroPropertySlotWindow : public engine::Component {
 public:
  std::vector<engine::Ref<HeroPropertySlot>> m_liHeroPropertySlot;
  int32_t m_nCurProperty = 0;  // kept while hidden, until Release
  bool m_fixedProperty = false;

  // Every button enabled and white, then the current one tapped by code.
  void InitalizeProperty();
  // Locked to one faction: the others greyed and disabled, the faction's button tapped by code.
  void InitalizeFixedProperty(int32_t type);
  void ChangeActiveProperty(int32_t type);
  void Refresh();
  void Release();
  void HideProperty(PropertyType type);
  void SelectClickProperty(PropertyType type);
  // The row's own subscription: ignored when fixed.
  void CallbackClickProperty(int32_t type);

 protected:
  void on_destroy() override {
    OnChangeCallBackProperty().remove(this, &HeroPropertySlotWindow::CallbackClickProperty);
  }

 private:
  static engine::Signal<int32_t>& OnChangeCallBackProperty() {
    return HeroPropertySlot::OnChangeCallBackProperty;
  }
  void Subscribe();
  // Subscribes, then shows every button with faction i and its icon, enabled or disabled (a
  // disabled one without its selection effect) and tinted.
  void ResetButtons(bool disabled, engine::Color color);
  HeroPropertySlot* Button(int32_t type) const;
};
