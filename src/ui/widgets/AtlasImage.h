#pragma once
// The atlas picture of a UI image, with the sprite-swap sprites of a control on its object.

#include "engine/ui/controls.h"
#include "ui/widgets/AtlasComponent.h"

class AtlasImage : public Atlas::AtlasComponent<engine::ui::Image> {
 public:
  engine::Ref<engine::ui::Selectable> m_SelectableObject;
  engine::ui::RectTransform* RectTransform() { return &engine::ui::rect_of(object()); }

  using AtlasComponent::RefreshImage;
  void RefreshImage(const std::string& name) override;
  void SetNativeSize();
  void SetRaycast(bool raycast);
  // Insets of the stretched image grown by half the difference of the sprite's size to (cx, cy).
  void SetStretchSize(engine::ui::Vec2 size, float ox, float oy, float oz, float ow);
  void RefreshSelectableObject();

 protected:
  // A new sprite re-resolves the control's sprites.
  void OnSpriteApplied() override { RefreshSelectableObject(); }
  void on_create() override;
};
