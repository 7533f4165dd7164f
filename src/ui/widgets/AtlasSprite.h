#pragma once
// The atlas picture of a world sprite renderer.

#include <utility>

#include "ui/widgets/AtlasComponent.h"

class AtlasSprite : public Atlas::AtlasComponent<engine::ui::SpriteRenderer> {
 public:
  bool IsLastMissingSprite = false;

  void SetImage(AtlasType type, std::string name);
  void SetImageName(std::string name);
  void UnloadImage();
  void RefreshImage() override;
  void RefreshImage(const std::string& name);
  const std::string& GetImageName() const { return m_strName; }
  bool IsLastedMissing() const { return IsLastMissingSprite; }
  engine::ui::SpritePtr GetSprite() override;
  void SetSprite(engine::ui::SpritePtr sprite) override;
  void SetColor(engine::Color color) override;
  void SetOpecity(float alpha) override;
  void SetActive(bool active);
  void SetNativeSize();
  void SetSortingOrder(int32_t order);
  // Scales the renderer so its sprite's bounds measure width × height (z scale 0).
  void SetSize(float width, float height);
  std::pair<float, float> GetOriginalSize();
  std::pair<float, float> GetSizeScale();
};
