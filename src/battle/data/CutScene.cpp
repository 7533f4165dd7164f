/*
 * Reads a cut-in record from JSON and poses a skeleton from such a record. The loader and the
 * entity do not call each other; they meet in cutData, which the caller fills before Initialize or
 * changes through the setters. The setters for offset and scale write cutData first and then let
 * RefreshBone carry all four values to the bone.
 */
#include "battle/data/CutScene.h"

#include <string>

#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

CutSceneData CutSceneLoader::LoadCutSceneData(int32_t index) {
  CutSceneData fallback;
  // The default carries the requested index, so the caller gets a matching id even when loading
  // fails.
  fallback.id = index;
  const std::string name = std::to_string(index);
  engine::Ref<engine::TextAsset> file = ResourceManager::Instance()->LoadAsset<engine::TextAsset>(
      AssetBundleType::CutSceneData, name, {"json"});
  if (!file || file->text().empty()) return fallback;
  // A text that is no valid record would otherwise end the cut-in: the default stands in for it.
  engine::Result<CutSceneData> parsed = engine::json::decode<CutSceneData>(file->text());
  if (!parsed.ok()) {
    engine::log::warning("cut-scene data " + name + ": " + parsed.error().message);
    return fallback;
  }
  // A file 12.json whose record says id 21 gives the default record with id 12.
  return parsed.value().id == index ? parsed.value() : fallback;
}

engine::anim::SkeletonView* CutSceneEntity::GetSkeleton() {
  if (skeletonAnimation) return skeletonAnimation.get();
  return object().get_component<engine::anim::SkeletonView>();
}

void CutSceneEntity::Initialize(int32_t unitId) {
  // Only the id changes; offset and scale stay whatever cutData already held.
  if (const auto* row = TableManager::Unit::Base::Find(unitId)) cutData.id = row->ID;
  Initialize();
}

void CutSceneEntity::Initialize() {
  engine::anim::SkeletonView* view = GetSkeleton();
  engine::anim::Skeleton* skeleton = view ? view->skeleton() : nullptr;
  if (!skeleton) return;
  if (engine::anim::SkinData* skin = skeleton->find_skin(m_baseSkin)) {
    // The entry is taken by reference, so the assignment below replaces the attachment in the skin
    // itself.
    for (engine::anim::AttachmentData& entry : skin->attachments) {
      const engine::ui::SpritePtr* sprite = nullptr;
      if (entry.name == m_backgroundBone)
        sprite = &backgroundSprite;
      else if (entry.name == m_characterBone)
        sprite = &characterSprite;
      // The pointer is null for an attachment of another name, and the sprite it points to may be
      // unset; both leave the entry as it was.
      if (sprite && *sprite) entry = engine::anim::remap_to_sprite(entry, **sprite);
    }
  }
  RefreshBone();
  skeleton->set_skin(m_baseSkin);
  skeleton->set_to_setup_pose();
  view->initial_skin = m_baseSkin;
  view->initialize(true);
}

void CutSceneEntity::SetIndex(const TableData::TableData_Unitbase& row) { cutData.id = row.ID; }

void CutSceneEntity::RefreshBone() {
  engine::anim::SkeletonView* view = GetSkeleton();
  engine::anim::Skeleton* skeleton = view ? view->skeleton() : nullptr;
  if (!skeleton) return;
  if (engine::anim::Bone* bone = skeleton->find_bone(m_offsetBone)) {
    // The values go into the setup pose because the reset below returns the bones to it; a change
    // to the current pose would be lost. World transforms are computed last, from the reset pose.
    engine::anim::BoneData& setup = bone->edit_setup();
    setup.x = cutData.offestX;
    setup.y = cutData.offestY;
    setup.scale_x = cutData.scaleX;
    setup.scale_y = cutData.scaleY;
  }
  skeleton->set_to_setup_pose();
  skeleton->update_world_transform();
}

void CutSceneEntity::SetCharacterOffsetX(float x) {
  cutData.offestX = x;
  RefreshBone();
}

void CutSceneEntity::SetCharacterOffsetY(float y) {
  cutData.offestY = y;
  RefreshBone();
}

void CutSceneEntity::SetCharacterOffset(engine::ui::Vec2 v) {
  cutData.offestX = v.x;
  cutData.offestY = v.y;
  RefreshBone();
}

void CutSceneEntity::SetCharacterScaleX(float x) {
  cutData.scaleX = x;
  RefreshBone();
}

void CutSceneEntity::SetCharacterScaleY(float y) {
  cutData.scaleY = y;
  RefreshBone();
}

void CutSceneEntity::SetCharacterScale(engine::ui::Vec2 v) {
  cutData.scaleX = v.x;
  cutData.scaleY = v.y;
  RefreshBone();
}
