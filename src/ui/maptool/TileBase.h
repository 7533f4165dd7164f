#pragma once
// The base of every tile view laid out with the map-editing tool (the dungeon's map, minimap and
// full-map tiles, the run game's tiles): the tile's kind and parameters, its place in the tool,
// and its images, whose alpha and native size it sets together.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "ui/maptool/MapToolSelectionBase.h"

class TileBase : public MapToolSelectionBase {
 public:
  engine::ui::Vec2 m_vSavedMousePosition;  // where the tool placed the tile
  engine::ui::Vec2 m_vArrayPosition;       // the tile's cell in the tool's grid
  int32_t GroupID = 0;
  int32_t TileID = 0;
  std::string Params;
  std::string ParamsCustom;
  bool Selected = false;
  bool IsPreviewTile = false;
  float CurrentAlpha = 0;  // the alpha SetAlpha last applied
  bool InitializedForMaptool = false;
  engine::Transform* m_Transform = nullptr;
  engine::Ref<engine::ui::Image> m_Image;
  std::vector<engine::Ref<engine::ui::Image>> m_lisImages;
  engine::ui::SpritePtr m_Sprite;
  // The sprites of the listed images, which stand for their textures in this engine.
  std::optional<std::vector<engine::ui::SpritePtr>> m_arrTextures;

  // Caches the transform and, when the tile has an image of its own, that image, its sprite and
  // every image of the tile and its children (its own first).
  virtual void Initialize();
  // The one-time set-up: runs Initialize the first time only.
  void InitializeForMaptool();
  // The one-time set-up, native sizes, then the other tile's place, alpha, custom parameters,
  // group and flags (not its kind or parameters).
  void InitializeForMaptool(const TileBase& tileBase);
  void SetNativeSize();
  void SetSavedPosition(engine::ui::Vec2 mousePosition, engine::ui::Vec2 arrayPosition);
  // Sets the alpha of every listed image (colours kept); nothing when it is the current alpha.
  void SetAlpha(float alpha);
  // The listed images' sprites (none for an image without one), cached after the first call.
  const std::vector<engine::ui::SpritePtr>& GetTextures();

  const engine::ui::SpritePtr& GetSprite() const { return m_Sprite; }
  engine::ui::Image* GetImage() const { return m_Image.get(); }
  const std::vector<engine::Ref<engine::ui::Image>>& GetImageList() const { return m_lisImages; }
  engine::Transform* GetTransform() const { return m_Transform; }
  engine::ui::Vec2 SavedMousePosition() const { return m_vSavedMousePosition; }
  engine::ui::Vec2 ArrayPosition() const { return m_vArrayPosition; }
  // x and y of the cached transform's world position and local scale (zero before Initialize).
  engine::ui::Vec2 TransformPosition() const;
  engine::ui::Vec2 TransformScale() const;
  // The sprite's rectangle in its texture; the zero rectangle without a sprite.
  engine::ui::Rect GetSpriteRect() const;
};
