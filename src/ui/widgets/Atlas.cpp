// The atlas manager and the two atlas picture components.
#include "core/ResourceManager.h"
#include "core/Utils_Transform.h"
#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasManager.h"
#include "ui/widgets/AtlasSprite.h"

using engine::ui::SpritePtr;

// ---- AtlasManager ----

void AtlasManager::ReleaseInstance() { m_dicAtlas.clear(); }

void AtlasManager::ImportAtlas(AtlasType type) {
  int32_t key = static_cast<int32_t>(type);
  // One load per atlas kind; later calls return here until ReleaseInstance empties the map.
  if (m_dicAtlas.count(key)) return;
  std::string name(engine::enum_name(type));
  engine::Ref<engine::ui::SpriteAtlas> atlas =
      ResourceManager::Instance()->LoadResource<engine::ui::SpriteAtlas>(ResourceType::Atlas, name);
  // The resource folder is tried first under the enum's name, and the asset bundle only when that
  // finds nothing.
  if (!atlas) {
    atlas = ResourceManager::Instance()->LoadAsset<engine::ui::SpriteAtlas>(AssetBundleType::Atlas,
                                                                            name, {"spriteatlas"});
  }
  // A failed load is not remembered, so the next request for this kind tries both sources again.
  if (atlas) m_dicAtlas[key] = atlas;
}

SpritePtr AtlasManager::RequestAtlasSprite(AtlasType type, const std::string& name,
                                           bool alreadyCheck) {
  auto it = m_dicAtlas.find(static_cast<int32_t>(type));
  if (it == m_dicAtlas.end()) {
    // The flag limits the recursion to one retry: a miss imports the atlas and looks again, and a
    // second miss returns null.
    if (alreadyCheck) return nullptr;
    ImportAtlas(type);
    return RequestAtlasSprite(type, name, true);
  }
  engine::ui::SpriteAtlas* atlas = it->second.get();
  return atlas ? atlas->get_sprite(name) : nullptr;
}

void AtlasManager::GetAtlasSprite(AtlasImage* image, AtlasType type, const std::string& name) {
  const engine::Ref<AtlasImage> target(image);
  const SpritePtr sprite = RequestAtlasSprite(type, name, false);
  // The component is read back through the Ref after the request, which may have loaded an atlas.
  // A null sprite is still passed on, because SetSprite uses it to set the missing mark.
  if (AtlasImage* img = target.get()) img->SetSprite(sprite);
}

void AtlasManager::GetAtlasSprite(AtlasSprite* sprite, AtlasType type, const std::string& name) {
  const engine::Ref<AtlasSprite> target(sprite);
  const SpritePtr found = RequestAtlasSprite(type, name, false);
  if (AtlasSprite* sp = target.get()) sp->SetSprite(found);
}

namespace {
// Null while the manager is quitting, so callers must test it; a refresh then does nothing and
// leaves the missing mark as it was.
AtlasManager* Manager() { return AtlasManager::IsQuitting() ? nullptr : AtlasManager::Instance(); }
}  // namespace

// ---- AtlasImage ----

void AtlasImage::on_create() {
  if (!m_SelectableObject) m_SelectableObject = object().get_component<engine::ui::Selectable>();
  // OnSpriteApplied runs only when the picture changes, so a control whose image already shows the
  // right sprite would otherwise not get its swap sprites resolved.
  RefreshSelectableObject();
}

void AtlasImage::RefreshImage(const std::string& name) {
  if (AtlasManager* m = Manager()) m->GetAtlasSprite(this, m_eAtlasType, name);
}

void AtlasImage::SetNativeSize() {
  if (engine::ui::Image* img = Parent()) img->set_native_size();
}

void AtlasImage::SetRaycast(bool raycast) {
  if (engine::ui::Image* img = Parent()) img->raycast_target = raycast;
}

void AtlasImage::SetStretchSize(engine::ui::Vec2 size, float ox, float oy, float oz, float ow) {
  engine::ui::Image* img = Parent();
  if (!img || !img->sprite) return;
  // A sprite larger than the given size gets smaller insets, and so a larger rect. For a sprite
  // 100 wide and size.x 60, dx is -20, and a left inset of 5 becomes -15.
  float dx = (img->sprite->rect.width - size.x) * -0.5f;
  float dy = (img->sprite->rect.height - size.y) * -0.5f;
  engine::ui::RectTransform& rt = engine::ui::rect_of(object());
  Utils::SetLeft(rt, ox + dx);
  Utils::SetRight(rt, oy + dx);
  Utils::SetTop(rt, oz + dy);
  Utils::SetBottom(rt, ow + dy);
}

void AtlasImage::RefreshSelectableObject() {
  engine::ui::Selectable* sel = m_SelectableObject.get();
  // Controls with any other transition keep their sprite state untouched.
  if (!sel || sel->transition != engine::ui::Transition::SpriteSwap) return;
  AtlasManager* m = Manager();
  if (!m) return;
  auto resolve = [&](const SpritePtr& s) {
    std::string name = s ? engine::ui::strip_clone(s->name) : std::string();
    return m->RequestAtlasSprite(m_eAtlasType, name, false);
  };
  engine::ui::SpriteState state = sel->sprite_state;
  // Each state sprite is replaced by the one of the same name in the current atlas kind, so the
  // kind must be set first. A null result is stored too, unlike in SetSprite, which keeps the old
  // picture.
  sel->sprite_state = {resolve(state.highlighted), resolve(state.pressed), resolve(state.selected),
                       resolve(state.disabled)};
}

// ---- AtlasSprite ----

void AtlasSprite::RefreshImage(const std::string& name) {
  if (AtlasManager* m = Manager()) m->GetAtlasSprite(this, m_eAtlasType, name);
}

void AtlasSprite::SetNativeSize() {
  // Resets the local scale, discarding what SetSize set.
  if (engine::ui::SpriteRenderer* r = Parent()) r->transform().set_local_scale({1, 1, 0});
}

void AtlasSprite::SetSortingOrder(int32_t order) {
  if (engine::ui::SpriteRenderer* r = Parent()) r->sorting_order = order;
}

void AtlasSprite::SetSize(float width, float height) {
  engine::ui::SpriteRenderer* r = Parent();
  if (!r || !r->sprite) return;
  engine::ui::Vec2 b = r->sprite->bounds_size();
  // Guards the divisions below against a sprite with no extent.
  if (b.x == 0 || b.y == 0) return;
  // The scale is replaced, not multiplied, so repeating a call gives the same result. A width of 3
  // on a sprite 1.5 wide gives a scale of 2.
  r->transform().set_local_scale({width / b.x, height / b.y, 0});
}

std::pair<float, float> AtlasSprite::GetOriginalSize() {
  engine::ui::SpriteRenderer* r = Parent();
  if (!r || !r->sprite) return {0, 0};
  engine::ui::Vec2 b = r->sprite->bounds_size();
  return {b.x, b.y};
}

// Reads back what SetSize produced: 1.5 wide at scale 2 gives 3. Only the object's own local scale
// counts, not that of its parents.
std::pair<float, float> AtlasSprite::GetSizeScale() {
  auto [w, h] = GetOriginalSize();
  engine::ui::SpriteRenderer* r = Parent();
  if (!r) return {0, 0};
  engine::Vec3 s = r->transform().local_scale();
  return {w * s.x, h * s.y};
}

// ---- Copiers ----

namespace {

// A copied picture names the same sprite; its control is the copy's own when it was copied with it.
const bool kAtlasImageCopier = engine::ComponentCopiers::add<AtlasImage>(
    [](const AtlasImage& from, AtlasImage& to, const engine::CopyMap& map) {
      // Copies fields without refreshing. The initialized mark comes along, so a copy of an
      // initialized picture skips Initialize when it starts.
      to.CopyAtlasFrom(from);
      to.m_SelectableObject = map(from.m_SelectableObject);
    });
const bool kAtlasSpriteCopier = engine::ComponentCopiers::add<AtlasSprite>(
    [](const AtlasSprite& from, AtlasSprite& to) { to.CopyAtlasFrom(from); });

}  // namespace
