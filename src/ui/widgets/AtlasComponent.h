#pragma once
// A picture named by an atlas kind and a sprite name; the atlas manager loads the atlas on first
// use and hands out the sprite. T is the drawable on the same object that shows it.

#include <string>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"
#include "ui/widgets/AtlasType.h"

namespace Atlas {

template <class T>
class AtlasComponent : public engine::Component {
 public:
  AtlasType GetAtlasType() const { return m_eAtlasType; }
  // The drawable, looked up once on the same object.
  T* Parent() {
    if (!m_looked) {
      m_Component = object().template get_component<T>();
      m_looked = true;
    }
    return m_Component.get();
  }
  bool IsUseParent() { return Parent() != nullptr; }

  // Stores both and refreshes, unless both equal the current ones.
  void SetAtlas(AtlasType type, std::string name) {
    if (type == m_eAtlasType && name == m_strName) return;
    m_eAtlasType = type;
    m_strName = std::move(name);
    RefreshImage();
  }
  void SetType(AtlasType type) { m_eAtlasType = type; }
  // Once: the name of the sprite the drawable already shows becomes the name, then refreshes.
  void Initialize() {
    if (m_bInitialized) return;
    m_bInitialized = true;
    if (T* d = Parent(); d && d->sprite) m_strName = engine::ui::strip_clone(d->sprite->name);
    RefreshImage();
  }

  // Stores both and refreshes, also when unchanged.
  void SetImage(AtlasType type, std::string name) {
    m_eAtlasType = type;
    m_strName = std::move(name);
    RefreshImage();
  }
  void SetImageName(std::string name) {
    m_strName = std::move(name);
    RefreshImage();
  }
  // The name becomes empty: the drawable keeps its sprite and the missing mark is set.
  void UnloadImage() { SetImageName(""); }
  const std::string& GetImageName() const { return m_strName; }
  bool IsLastedMissing() const { return IsLastMissingSprite; }
  // Asks the atlas manager for the given name without storing it.
  virtual void RefreshImage(const std::string& name) = 0;
  void SetActive(bool active) {
    if (T* d = Parent()) d->object().set_active(active);
  }

  virtual void OnEnableMethod() {}
  virtual void OnDisableMethod() {}
  virtual void SetColor(engine::Color color) {
    if (T* d = Parent()) d->color = color;
  }
  virtual void SetOpecity(float alpha) {
    if (T* d = Parent()) d->color.a = alpha;
  }
  virtual void RefreshImage() { RefreshImage(m_strName); }
  virtual engine::ui::SpritePtr GetSprite() {
    T* d = Parent();
    return d ? d->sprite : nullptr;
  }
  // A null sprite sets the missing mark and keeps the picture; the current one changes nothing;
  // any other is shown and clears the mark.
  virtual void SetSprite(engine::ui::SpritePtr sprite) {
    if (!sprite) {
      IsLastMissingSprite = true;
      return;
    }
    T* d = Parent();
    if (!d || d->sprite == sprite) return;
    d->sprite = std::move(sprite);
    IsLastMissingSprite = false;
    OnSpriteApplied();
  }

  AtlasType m_eAtlasType = AtlasType::NONE;
  std::string m_strName;
  bool m_bInitialized = false;
  bool IsLastMissingSprite = false;

  // A copy's part (its copier's): the atlas, the name and the marks; the drawable is looked up
  // again on the copy's own object.
  void CopyAtlasFrom(const AtlasComponent& other) {
    m_eAtlasType = other.m_eAtlasType;
    m_strName = other.m_strName;
    m_bInitialized = other.m_bInitialized;
    IsLastMissingSprite = other.IsLastMissingSprite;
  }

 protected:
  virtual void OnSpriteApplied() {}
  void on_enable() override { OnEnableMethod(); }
  void on_disable() override { OnDisableMethod(); }
  void on_start() override { Initialize(); }

 private:
  engine::Ref<T> m_Component;
  bool m_looked = false;
};

}  // namespace Atlas
