/*
 * Collects a tile's images once and then treats them as a group for alpha, native size and
 * sprites. The list is filled by Initialize, usually through the guarded InitializeForMaptool, and
 * before that the group operations have nothing to act on.
 */
#include "ui/maptool/TileBase.h"

#include <utility>

#include "engine/core/scene_object.h"

void TileBase::Initialize() {
  m_Transform = &transform();
  // Dropped together with the image list it was built from, so GetTextures builds it again.
  m_arrTextures.reset();
  m_lisImages.clear();
  engine::ui::Image* own = object().get_component<engine::ui::Image>();
  if (!own) return;
  m_Image = own;
  m_Sprite = own->sprite;
  for (engine::ui::Image* image : object().components_in_children<engine::ui::Image>(true))
    m_lisImages.emplace_back(image);
}

void TileBase::InitializeForMaptool() {
  if (InitializedForMaptool) return;
  // Set before Initialize runs, so an override that calls GetTextures does not start the set-up
  // again.
  InitializedForMaptool = true;
  IsPreviewTile = false;
  Initialize();
}

void TileBase::InitializeForMaptool(const TileBase& tileBase) {
  InitializeForMaptool();
  SetNativeSize();
  m_vSavedMousePosition = tileBase.m_vSavedMousePosition;
  m_vArrayPosition = tileBase.m_vArrayPosition;
  SetAlpha(tileBase.CurrentAlpha);
  CurrentAlpha = tileBase.CurrentAlpha;
  ParamsCustom = tileBase.ParamsCustom;
  GroupID = tileBase.GroupID;
  Selected = tileBase.Selected;
  // Copied after the set-up, whose first run clears this flag.
  IsPreviewTile = tileBase.IsPreviewTile;
}

void TileBase::SetNativeSize() {
  for (const auto& ref : m_lisImages) {
    // A reference that no longer gives an image is skipped.
    if (engine::ui::Image* image = ref.get()) image->set_native_size();
  }
}

void TileBase::SetSavedPosition(engine::ui::Vec2 mousePosition, engine::ui::Vec2 arrayPosition) {
  m_vSavedMousePosition = mousePosition;
  m_vArrayPosition = arrayPosition;
}

void TileBase::SetAlpha(float alpha) {
  if (alpha == CurrentAlpha) return;
  CurrentAlpha = alpha;
  for (const auto& ref : m_lisImages) {
    if (engine::ui::Image* image = ref.get()) image->color.a = alpha;
  }
}

const std::vector<engine::ui::SpritePtr>& TileBase::GetTextures() {
  InitializeForMaptool();
  if (!m_arrTextures) {
    std::vector<engine::ui::SpritePtr> textures;
    textures.reserve(m_lisImages.size());
    for (const auto& ref : m_lisImages) {
      const engine::ui::Image* image = ref.get();
      // A missing image still adds a null entry, so index i here matches index i of m_lisImages.
      textures.push_back(image ? image->sprite : nullptr);
    }
    m_arrTextures = std::move(textures);
  }
  return *m_arrTextures;
}

engine::ui::Vec2 TileBase::TransformPosition() const {
  if (!m_Transform) return {};
  const engine::Vec3 p = m_Transform->position();
  return {p.x, p.y};
}

engine::ui::Vec2 TileBase::TransformScale() const {
  if (!m_Transform) return {};
  const engine::Vec3 s = m_Transform->local_scale();
  return {s.x, s.y};
}

engine::ui::Rect TileBase::GetSpriteRect() const {
  return m_Sprite ? m_Sprite->rect : engine::ui::Rect{};
}
