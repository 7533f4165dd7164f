#pragma once
// The guild-war battle screen's row of support heroes, sliding over as support units are used
// up. It is display only: its wait counts the battle's step time on a countdown of its own and
// its slide reads the battle, so a battle runs the same with the row shown or not.

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/InGameController.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "engine/media/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "model/define/HeroRecords.h"

class HeroSlotSpread : public engine::Component {
 public:
  // Fills a hero slot with a hero record; the hero screens, built above this layer, install it.
  static inline engine::Hook<void(engine::SceneObject& slot, const ZKShare::Define::SHero& hero)>
      InitHeroSlot{"HeroSlotSpread::InitHeroSlot"};

  // Seconds of battle step time between the spawn effect and the slide, and the slide's length.
  static constexpr float kSlideDelay = 0.5f;
  static constexpr float kSlideTime = 0.5f;

  // Set on the template.
  engine::Ref<engine::ParticleSystem> m_SpawnParticleUI;
  engine::Ref<engine::ui::RectTransform> m_MoveTrans;  // the row
  std::vector<engine::Ref<engine::SceneObject>> m_lisHeroSlot;

  // Presentation state, recorded when the row starts.
  std::vector<engine::Vec3> m_lisSlotPosition;  // each slot's world position
  engine::tween::Tween m_Sequence;              // the running slide
  float m_fOriginTransX = 0.0f;                 // the row's world x
  float m_fSlotGapDistanceX = 0.0f;             // between the first two slots
  int32_t m_nOriginHeroCount = 0;
  bool m_bAlly = false;

  // Fills the slots with the side's support heroes not yet spawned and hides the slots beyond.
  void Init(bool ally);
  // Plays the spawn effect and, kSlideDelay seconds of battle time later, hides the slots of the
  // heroes used since Init and slides the row over by as many slots.
  void Renew();

  // Battle step time left before the slide; below 0 when none is waiting.
  float m_fSlideWait = -1.0f;

 protected:
  void on_start() override;
  void on_disable() override;

 private:
  static float WorldX(const engine::SceneObject& obj);
  void HandleSyncUpdate();
  void Slide();
  void StopWaiting();
  engine::Ref<InGameController> m_WaitController;
};
