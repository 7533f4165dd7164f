#pragma once
// The skill cut-in: a hero's picture posed inside a skeletal cut-in animation. Per hero a small
// JSON record ("<index>.json" in the CutSceneData bundle) gives the picture's offset and scale;
// the entity swaps two attachments of a skin for the sprites to show and moves the bone that
// carries the picture.

#include <cstdint>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/io/json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace TableData {
struct TableData_Unitbase;
}

// The JSON keys are the field names as they stand ("offestX", "offestY").
#define ZK_FIELDS_CutSceneData(F, W) \
  F(int32_t, id, 0)                  \
  F(float, offestX, 0.0f) F(float, offestY, 0.0f) F(float, scaleX, 1.0f) F(float, scaleY, 1.0f)
struct CutSceneData {
  ENGINE_FIELDS(CutSceneData, ZK_FIELDS_CutSceneData)
};

class CutSceneLoader {
 public:
  // The record of the index; the default record for the index (offset 0, 0, scale 1, 1) when
  // there is no file, it is empty, it is no valid record (logged) or its id is another.
  static CutSceneData LoadCutSceneData(int32_t index);
};

class CutSceneEntity : public engine::Component {
 public:
  engine::ui::SpritePtr backgroundSprite;
  engine::ui::SpritePtr characterSprite;
  // The cut-in's skeleton; when not set, the one on the same scene object.
  engine::Ref<engine::anim::SkeletonView> skeletonAnimation;
  std::string m_baseSkin;
  std::string m_backgroundBone;  // the skin's attachment that shows backgroundSprite
  std::string m_characterBone;   // the skin's attachment that shows characterSprite
  std::string m_offsetBone;      // the bone that carries the picture
  CutSceneData cutData;

  // cutData.id = the unit row's ID (kept when the unit has no row), then Initialize().
  void Initialize(int32_t unitId);
  // Poses the skeleton: the two attachments remapped to the sprites (nothing for a missing
  // sprite), the offset bone's setup pose from cutData, then the base skin, the setup pose and
  // the animation initialized again. Nothing without a skeleton.
  void Initialize();
  void SetIndex(const TableData::TableData_Unitbase& row);
  void SetBackground(engine::ui::SpritePtr sprite) { backgroundSprite = std::move(sprite); }
  void SetCharacter(engine::ui::SpritePtr sprite) { characterSprite = std::move(sprite); }
  // The offset and scale setters move the bone at once.
  void SetCharacterOffsetX(float x);
  void SetCharacterOffsetY(float y);
  void SetCharacterOffset(engine::ui::Vec2 v);
  void SetCharacterScaleX(float x);
  void SetCharacterScaleY(float y);
  void SetCharacterScale(engine::ui::Vec2 v);
  // The offset bone's setup pose from cutData, and the skeleton back to its setup pose.
  void RefreshBone();

  engine::anim::SkeletonView* GetSkeleton();
};
