#pragma once
// The number that pops over a unit at a marked hit or heal, or the word "MISS". The battle spawns
// it from the world-UI pool at the unit's marker anchor (InGameController::SpawnDamageMarker); from
// then on it runs on the engine's frame time only: it pops out and settles, rises for 0.45 s, then
// fades in 0.2 s (still rising), goes back under the parent it first had and asks to be removed.
// An additional hit's marker waits the settings' AddDamageFontDelay first and pops to its target
// scale times AddDamageFontScale. It reads no battle state beyond the number it takes from the
// controller's counter (ObjectBase::BaseInit), which no battle rule reads.
//
// Pooling: the base font size, the starting scale and the first parent are taken once per object;
// a re-use only rebuilds the tweens.

#include <cstdint>
#include <limits>
#include <string>

#include "battle/objects/DamageMarkerBase.h"
#include "engine/base/color.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

class DamageMarker : public DamageMarkerBase {
 public:
  // The amount of a miss (the largest float) and the number it shows as.
  static constexpr float MISS_DAMAGE = std::numeric_limits<float>::max();
  static constexpr int32_t MISS_VALUE = std::numeric_limits<int32_t>::max();
  static constexpr float DISPLAY_TIME = 0.45f;
  static constexpr float RISE_SPEED = 0.7f;
  static constexpr float POP_SCALE = 1.7f;
  static constexpr float DELETE_FADE_TIME = 0.2f;
  // The font size of the label the code-built template makes.
  static constexpr int32_t TEMPLATE_FONT_SIZE = 28;

  struct InitParams {
    engine::Transform* Parent = nullptr;
    float UnitSize = 1.0f;
    float Damage = 0.0f;
    bool IsCriitical = false;
  };

  // Layout.
  engine::Ref<engine::ui::Text> m_Text;
  float m_FontSizeMult = 1.0f;
  float m_MissSizeMult = 1.0f;
  float m_CriticalSizeMult = 1.0f;
  float m_ExpandDuration = 0.1f;
  float m_ShrinkDuration = 0.1f;
  float m_FadeOutDuration = 0.1f;

  // Working state.
  engine::Ref<engine::SceneObject> m_ParentOrigin;
  bool m_bParentOriginKnown = false;
  engine::Transform* m_Parent = nullptr;
  // The running tweens: the scale's pop or settle, and the label's alpha.
  engine::tween::Tween m_Seq, m_SeqAlpha;
  int32_t m_nDamage = 0;
  float m_fCurTime = 0.0f;
  float m_fScaleMultParent = 1.0f;
  engine::ui::Vec2 m_vecScaleOrigin{1.0f, 1.0f};
  int32_t m_nFontSizeOrigin = 0;
  bool m_bStartInit = false;
  InitParams m_InitParams;
  float m_fCurrentDelay = 0.0f;
  bool m_bDelayed = false;
  // Shown and counting its display time (or fading).
  bool m_bShown = false;

  // Shows a marker, or arms a delayed one.
  void Init(engine::Transform* parent, float unitSize, float damage, bool critical,
            bool delayed) override;
  // Shows a delayed marker with its stored parameters.
  void Init();
  // With the tween: fades the label out in 0.2 s, then returns the marker; else at once.
  void DeleteMarker(bool useTween);

  // The number shown for an amount: the miss value for the largest float, else truncated.
  static int32_t DamageValue(float damage);

 protected:
  void on_update() override;
  // Given back to the pool by the battle (its clean-up): the tweens stop with it.
  void on_disable() override;

 private:
  void Show(const InitParams& params, bool enlarged);
  void StopSequence();
  void ReturnToPool();
  void SetAlpha(float a);
};
