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

  virtual void OnEnableMethod() {}
  virtual void OnDisableMethod() {}
  virtual void SetColor(engine::Color color) = 0;
  virtual void SetOpecity(float alpha) = 0;
  virtual void RefreshImage() = 0;
  virtual engine::ui::SpritePtr GetSprite() = 0;
  virtual void SetSprite(engine::ui::SpritePtr sprite) = 0;

  AtlasType m_eAtlasType = AtlasType::NONE;
  std::string m_strName;
  bool m_bInitialized = false;

 protected:
  void on_enable() override { OnEnableMethod(); }
  void on_disable() override { OnDisableMethod(); }
  void on_start() override { Initialize(); }

 private:
  engine::Ref<T> m_Component;
  bool m_looked = false;
};

}  // namespace Atlas
