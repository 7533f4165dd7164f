#pragma once
// The view of one square of the labyrinth's course: its sprite by kind, the bobbing icon of a
// reward square, the holder of what stands on it (the board's flags), the holder of its particles
// (route outlines and the landing flash) and the shader copy of its sprite that dissolves in when
// a new labyrinth first shows. The board creates one per square, keeps them for later floors and
// drives every animation; the square reads only the manager's move history and hero square.
//
// Sinking and rising are computed per frame from the frame time; the icon bob and the fades use
// tweens. Particles come from the UI particle pool and go back to it.

#include <array>
#include <cstdint>
#include <string_view>

#include "content/dungeon/labyrinth/DefineMaze.h"
#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "ui/widgets/AtlasImage.h"

class ShaderChanger;

class MazeTileObject : public engine::Component {
 public:
  using MOVE_TYPE = DefineMaze::MOVE_TYPE;
  using TILE_OUTLINE_TYPE = DefineMaze::TILE_OUTLINE_TYPE;

  // The outline and the landing flash of each outline kind (PASS, DEST).
  static constexpr std::array<std::string_view, 2> OUTLINE_PARTICLE_NAME{"maze_Square_yellow",
                                                                         "maze_Square_green"};
  static constexpr std::array<std::string_view, 2> PUSH_PARTICLE_NAME{"maze_push_yellow",
                                                                      "maze_push_green"};
  static constexpr float kOutlineScale = 150.0f;
  static constexpr float kPushScale = 200.0f;
  static constexpr engine::Color kPassedColor{0.5f, 0.5f, 0.5f, 1.0f};
  // The appear effect starts the square this far below its rest.
  static constexpr float kAwakeDrop = 200.0f;

  // Set on the template.
  engine::Ref<AtlasImage> m_tileImage;
  engine::Ref<AtlasImage> m_tileShaderImage;
  engine::Ref<AtlasImage> m_iconImage;
  engine::Ref<AtlasImage> m_iconShadow;
  engine::Ref<ShaderChanger> m_shaderChanger;
  engine::Ref<engine::SceneObject> m_particleParent;
  engine::Ref<engine::SceneObject> m_iconParent;
  engine::Ref<engine::ui::CanvasGroup> m_tileObjectParent;

  int32_t m_mazeIndex = 0;
  // The sink depth: 0 at rest, negative pressed down.
  float m_mazeHeight = 0.0f;
  MOVE_TYPE m_mazeMoveType = MOVE_TYPE::NULL_;
  TILE_TYPE m_mazeTileType = TILE_TYPE::NULL_;
  // The outline last shown, which the landing flash repeats; NULL after initialization.
  TILE_OUTLINE_TYPE m_tileOutLineType = TILE_OUTLINE_TYPE::NULL_;
  engine::Vec3 m_originalLocalPosition;
  engine::SequenceSlot m_iconSequence;

  // Prepares the view for square `mazeIndex` of that move and kind (see the source for the order).
  void InitializedTile(int32_t mazeIndex, MOVE_TYPE moveType, TILE_TYPE tileType);
  // The start square's sprite by the direction of square 1; NULL leaves it.
  void SetStartTile(MOVE_TYPE nextMoveType);
  void SetTileType(TILE_TYPE tileType);
  MOVE_TYPE GetMoveType() const { return m_mazeMoveType; }
  TILE_TYPE GetTileType() const { return m_mazeTileType; }
  float GetHeight() const { return m_mazeHeight; }
  int32_t GetIndex() const { return m_mazeIndex; }
  // Where the square rests, however far it sank.
  engine::Vec3 GetRestPosition() const { return m_originalLocalPosition; }
  TILE_OUTLINE_TYPE GetOutLineType() const { return m_tileOutLineType; }

  // A flag under the object holder, its local transform reset.
  void AddTileObject(engine::SceneObject* target);
  // Moves a holder under another object (the board's upper layers); the square's own object
  // brings it back, both holders then last among its children. Nothing without holder or target.
  void SetTileObjectParent(engine::SceneObject* target);
  void SetParticleParent(engine::SceneObject* target);
  // Fades the object holder in (from 0 to 1) or out (from 1 to 0) over `time` seconds.
  void ShowTileObject(float time);
  void HideTileObject(float time);

  // Not a reward square, or one in the move history: hidden; otherwise shown as asked, grey
  // before the hero's square, white from it on.
  void SetIcon(bool isEnable);
  // A reward square shows its icon and bobs it again.
  void UpdateIcon();
  void SetColorTile(engine::Color color);
  // A square behind the hero: grey, then SetIcon(true).
  void SetCloseRoute();
  // The outline particle of the kind, scale 150, played, its holder moved under `target`.
  void ShowOutLineTile(TILE_OUTLINE_TYPE outlineType, engine::SceneObject* target);
  // Every particle under the particle holder back to the pool.
  void ReturnParticles();

  // The appear effect of a new labyrinth.
  void RequestAwake(float time);
  // The hero's square pressed down at opening.
  void RequestAwakeTileDown(float time);
  void RequestWlalk(float inTime, float centerTime, float outTime);
  void RequestWlalkIn(float inTime, float centerTime);
  void RequestWlalkOut(float outTime);
  // Back to rest before reuse: position, icon bob, holders, and the flags destroyed.
  void ClearTile();

  // The sequences the requests start (public for the board's and the tests' timing).
  engine::Sequence WalkIn(float inTime, float centerTime);
  engine::Sequence WalkOut(float outTime);
  engine::Sequence WalkUpdate(float inTime, float centerTime, float outTime);
  engine::Sequence AwakeTileDown(float centerTime);
  engine::Sequence CoPlayPushParticle(TILE_OUTLINE_TYPE type);

 private:
  void UpdateTileType();
  void FadeTileObject(float from, float to, float time);
  void SetLocalY(float y);
  engine::Sequence CoIconBob();
  engine::Sequence CoAwakeRise(float time);
  engine::Sequence CoAwakeDissolve();
  engine::Sequence CoAwakeDarkness(float time);
  engine::Sequence CoParticleHomeLater();

  engine::tween::Tween m_objectFade;
  engine::tween::Tween m_iconTween, m_shadowTween, m_riseTween, m_darkTween;
};
