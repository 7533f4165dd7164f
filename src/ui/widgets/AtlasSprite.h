#pragma once
// The atlas picture of a world sprite renderer.

#include <utility>

#include "ui/widgets/AtlasComponent.h"

class AtlasSprite : public Atlas::AtlasComponent<engine::ui::SpriteRenderer> {
 public:
  using AtlasComponent::RefreshImage;
  void RefreshImage(const std::string& name) override;
  void SetNativeSize();
  void SetSortingOrder(int32_t order);
  // Scales the renderer so its sprite's bounds measure width × height (z scale 0).
  void SetSize(float width, float height);
  std::pair<float, float> GetOriginalSize();
  std::pair<float, float> GetSizeScale();
};
