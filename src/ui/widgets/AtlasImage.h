#pragma once
// The atlas picture of a UI image, with the sprite-swap sprites of a control on its object.

#include "engine/ui/controls.h"
#include "ui/widgets/AtlasComponent.h"

class AtlasImage : public Atlas::AtlasComponent<engine::ui::Image> {
 public:
  engine::Ref<engine::ui::Selectable> m_SelectableObject;
  bool IsLastMissingSprite = false;

  engine::ui::RectTransform* RectTransform() { return &engine::ui::rect_of(object()); }

  void SetImage(AtlasType type, std::string name);
  void SetImageName(std::string name);
  void UnloadImage();
  void RefreshImage() override;
  void RefreshImage(const std::string& name);
  const std::string& GetImageName() const { return m_strName; }
  bool IsLastedMissing() const { return IsLastMissingSprite; }
  engine::ui::SpritePtr GetSprite() override;
  // A null sprite sets the missing mark and keeps the picture; the current one changes nothing;
  // any other is shown, clears the mark and re-resolves the control's sprites.
  void SetSprite(engine::ui::SpritePtr sprite) override;
  void SetColor(engine::Color color) override;
  void SetOpecity(float alpha) override;
  void SetActive(bool active);
  void SetNativeSize();
  void SetRaycast(bool raycast);
  // Insets of the stretched image grown by half the difference of the sprite's size to (cx, cy).
  void SetStretchSize(engine::ui::Vec2 size, float ox, float oy, float oz, float ow);
  void RefreshSelectableObject();

 protected:
  void on_create() override;
};
