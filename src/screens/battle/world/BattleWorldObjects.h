#pragma once
// The light objects a battle shows over its units besides the damage numbers: the buff icons
// over units, the coins of the lobby's idle battle and the guild boss's reward boxes. The battle
// spawns them from the world-UI pool and keeps them in its lists (InGameController_Objects); they
// only read battle state. The coins and boxes move by the engine's frame time in their own update
// and draw their random numbers from the presentation generator (engine::World::random), never
// from the battle's. BattleWorldObjects::Register installs their templates under the battle's
// names, replacing the stand-ins the headless runner keeps.

#include <cstdint>
#include <string>

#include "battle/objects/BossDropItem.h"
#include "battle/objects/BuffIcon.h"
#include "battle/objects/DropCoin.h"
#include "engine/anim/skeleton.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasSprite.h"

// A buff's icon over a unit: the battle UI atlas's sprite at its native size and the stack count
// from 2 up.
class BuffIcon : public BuffIconBase {
 public:
  engine::Ref<AtlasImage> m_Atlas;
  engine::Ref<engine::ui::Text> m_CountText;
  int32_t m_nBuffCount = 0;

  // The sprite iconName of the UIBATTLE atlas at its native size, then SetCount(1).
  void Init(std::string iconName, int32_t buffID) override;
  // The label shows the count from 2 up, else nothing.
  void SetCount(int32_t count) override;
};

// A coin of the idle battle: it falls sideways from where the enemy died, rests while its "in"
// clip plays, then after one "idle" loop flies to the first ally spawn point and is removed there
// (or after 10 s in any state).
class DropCoin : public DropCoinBase {
 public:
  enum class CoinState : int32_t { IDLE = 0, FALLEN = 1, FLYING = 2 };

  static constexpr float COIN_SCALE_DEFAULT = 0.35f;
  static constexpr float COIN_FALLEN_SPEED_MIN = 0.5f;
  static constexpr float COIN_FALLEN_SPEED_MAX = 1.5f;
  static constexpr engine::Vec3 COIN_DESTINATION{0.0f, -1.5f, 0.0f};
  static constexpr float COIN_LIFE_TIME = 10.0f;

  engine::Ref<engine::anim::SkeletonView> m_Anim;
  CoinState m_CoinState = CoinState::FALLEN;
  engine::ui::Vec2 m_Dir{};
  float m_fFallenSpeed = 0.0f;
  float m_fTotalTime = 0.0f;
  engine::ui::Vec2 m_vCoinDest{};
  bool m_bSetCoinDest = false;

  void Init() override;

 protected:
  void on_update() override;
  // The first event of "in": IDLE, looping "idle"; the first completion of "idle": FLYING.
  void OnAnimEvent();
  void OnAnimComplete();

 private:
  void Remove();
  engine::Connection m_EventConnection, m_CompleteConnection;
  bool m_bEventAttached = false, m_bCompleteAttached = false;
  // Between Init and its removal (a returned coin does nothing until its next Init).
  bool m_bLive = false;
};

// A reward box of the guild boss: it flies from the boss to a random rest point, waits there
// until the controller collects it, then rises and fades out and is removed.
class BossDropItem : public BossDropItemBase {
 public:
  static constexpr float BOSS_ITEM_SPEED = 5.0f;
  static constexpr float ARRIVE_DISTANCE = 0.5f;
  static constexpr float GET_RISE = 1.0f;
  static constexpr float GET_DURATION = 0.5f;

  engine::Ref<AtlasSprite> m_RewardBoxSprite;
  int32_t m_nRewardStep = 0;
  engine::Vec3 m_vTargetPosition{};
  // The collect animation: the rise and the fade, from the same start.
  engine::tween::Tween m_Seq, m_SeqFade;

  // The step's box sprite, a rest point drawn in 0..2 by -2.5..the boss's y, state DROP.
  void Init(int32_t rewardStep) override;
  // The box sprite's name of a reward step: 0-2, 3-5, 6-10 and any other.
  static const std::string& RewardBoxSpriteName(int32_t rewardStep);

 protected:
  void on_update() override;
  // Given back to the pool by the battle: the collect animation stops with it.
  void on_disable() override { StopSequence(); }

 private:
  void StopSequence();
  void Delete();
};

// A scene component without fields or behaviour (a marker of the layout).
class GizmoGUI : public engine::Component {};

namespace BattleWorldObjects {

// Registers the templates "DamageMarker", "BuffIcon", "DropCoin" and "BossDropItem" with the
// shown objects (again: replaces them, the stand-ins included).
void Register();

}  // namespace BattleWorldObjects
