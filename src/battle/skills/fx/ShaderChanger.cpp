/*
 * Puts a private material copy on an object's renderer so that its shader and properties can
 * change without touching the material it was made with. Initialize makes the copy and keeps it in
 * the object's ShaderChanger_Data; the dissolve and original changers then write to that one copy,
 * so the last SetShader decides the look. The grey changer works apart from them, with a copy of
 * its own.
 */
#include "battle/skills/fx/ShaderChanger.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/skeleton.h"
#include "engine/core/scene_object.h"
#include "engine/media/render.h"
#include "engine/ui/graphic.h"

namespace {

// The slot of the material of the changer's target: the first present of a mesh renderer with a
// material, a canvas image with a material and a canvas skeleton; none without one.
engine::MaterialPtr* TargetMaterial(engine::SceneObject& object) {
  // The slot's address is returned, not the material, so that Initialize can put the copy in its
  // place.
  if (auto* mesh = object.get_component<engine::MeshRenderer>(); mesh && mesh->material)
    return &mesh->material;
  if (auto* image = object.get_component<engine::ui::Image>(); image && image->material)
    return &image->material;
  // Unlike the two above, a canvas skeleton counts even with an empty slot; Initialize then fills
  // it with a new material.
  if (auto* skeleton = object.get_component<engine::anim::UiSkeleton>()) return &skeleton->material;
  return nullptr;
}

}  // namespace

void ShaderChanger_Data::on_destroy() { CurrentMaterial.reset(); }

engine::MaterialPtr ShaderChanger::CurrentMaterial() const {
  return m_ShaderChangerData != nullptr ? m_ShaderChangerData->CurrentMaterial : nullptr;
}

void ShaderChanger::SetCurrentMaterial(engine::MaterialPtr material) {
  if (m_ShaderChangerData != nullptr) m_ShaderChangerData->CurrentMaterial = std::move(material);
}

void ShaderChanger::Initialize() {
  engine::SceneObject& obj = object();
  m_ShaderChangerData = obj.get_or_add_component<ShaderChanger_Data>();
  ShaderChanger_Data& data = *m_ShaderChangerData;
  auto* view = obj.get_component<engine::anim::SkeletonView>();
  auto* canvasSkeleton = obj.get_component<engine::anim::UiSkeleton>();
  // The copy was made for the skeleton shown now: it is in place.
  if (data.SkeletonData != nullptr) {
    if (view != nullptr && view->data == data.SkeletonData) return;
    if (canvasSkeleton != nullptr && canvasSkeleton->data == data.SkeletonData) return;
  }
  if (engine::MaterialPtr* target = TargetMaterial(obj)) {
    // A second changer on the same object finds the shared copy already in place and must not copy
    // it again.
    if (*target != nullptr && *target == data.CurrentMaterial) return;
    // The older copy and the target's previous material are dropped with their last holder.
    data.CurrentMaterial = *target ? (*target)->copy() : std::make_shared<engine::Material>();
    *target = data.CurrentMaterial;
  }
  if (data.CurrentMaterial == nullptr) return;
  if (view != nullptr) {
    data.SkeletonData = view->data;
    data.SkeletonDataName = view->data_name();
    // Overrides left from an earlier skeleton are keyed by its atlas material, so they go before
    // the new pair is added.
    view->custom_material_overrides.clear();
    if (view->atlas_material() != nullptr)
      view->custom_material_overrides.emplace_back(view->atlas_material(), data.CurrentMaterial);
  }
  // The number rises only for skeleton copies: with count at 4, data named "wolf" gives "wolf_5".
  data.CurrentMaterial->name = data.SkeletonData != nullptr
                                   ? data.SkeletonDataName + "_" + std::to_string(++count)
                                   : std::string(m_InstanceMaterialName);
}

void ShaderChanger_Dissolve::SetShader() {
  const engine::MaterialPtr copy = CurrentMaterial();
  if (copy == nullptr) return;
  copy->shader = m_Shader;
  copy->set_texture(m_TexturePropertyName, m_Texture);
  copy->set_color(m_ColorPropertyName, m_Color);
  copy->set_float(m_ThicknessPropertyName, m_Thickness);
}

void ShaderChanger_Dissolve::SetFloatProperty(float ratio) {
  // A ratio of 1.3 is written as 1, and -0.2 as 0.
  if (const engine::MaterialPtr copy = CurrentMaterial())
    copy->set_float(m_PowerPropertyName, std::clamp(ratio, 0.0f, 1.0f));
}

void ShaderChanger_Dissolve::ExitShader() { SetFloatProperty(1.0f); }

void ShaderChanger_Dissolve::SetColor(float r, float g, float b, float a) {
  m_Color = {r, g, b, a};
}

void ShaderChanger_Original::Initialize() {
  ShaderChanger::Initialize();
  // The shader is read from the shared copy, so this must run before a dissolve's SetShader, or
  // the dissolve shader would be kept as the normal one.
  if (const engine::MaterialPtr copy = CurrentMaterial(); m_Shader == nullptr && copy != nullptr)
    m_Shader = copy->shader;
}

void ShaderChanger_Original::SetShader() {
  const engine::MaterialPtr copy = CurrentMaterial();
  if (copy != nullptr && m_Shader != nullptr && copy->shader != m_Shader) copy->shader = m_Shader;
}

void ShaderChanger_Gray::SetEnableGray(bool on) {
  if (!m_Graphic) m_Graphic = object().get_component<engine::anim::UiSkeleton>();
  // The cast holds because m_Graphic is only ever set from the UiSkeleton lookup above.
  auto* graphic = static_cast<engine::anim::UiSkeleton*>(m_Graphic.get());
  if (graphic == nullptr) return;
  m_IsEnableGray = on;
  // The copy is made once; later calls change only its grey value.
  if (curMaterial == nullptr) {
    curMaterial =
        graphic->material ? graphic->material->copy() : std::make_shared<engine::Material>();
    graphic->material = curMaterial;
  }
  curMaterial->set_float(EnableGray, on ? 1.0f : 0.0f);
}
