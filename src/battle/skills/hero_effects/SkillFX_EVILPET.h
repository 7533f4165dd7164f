#pragma once
// The world boss's own attacks. They place their hits at the fixed positions and colliders of the
// battle constants, not around a target:
//   - a volley of needles that sprout around fixed points of the players' area and explode one
//     after another, nearest to the area's centre first;
//   - a slam that sweeps a near band and then a far band of the field;
//   - a hit that drives units straight down.
//
// The volley outlives the execution that started it: its countdown runs on the boss's every step
// until the last needle has exploded. The needles are step-updated position effects, made also
// with the display off: their clips decide when they join the countdown, so the battle follows
// the battle steps and never the frame rate or the display.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/skills/effects/SkillFX_Kinds.h"

// The needle volley: the pattern by the source's skill level (above 1: three near and four far
// points, else two near and three far), each needle at its point plus a random offset within 0.5.
class SkillFX_EVILPET_1_FX1 : public SkillFX_Attack {
 public:
  // A needle that has sprouted and waits to explode.
  struct NiddleInfo {
    Vec2 position{};
    // Explodes the needle (a callable of two pointers: kept without allocation).
    std::function<void()> completeAction;
  };

  // The time from the volley's start to the first explosion, and between explosions after it.
  static constexpr float kFirstDelay = 1.0f;
  static constexpr float kNextDelay = 0.5f;
  // The radius of a needle's random offset from its point.
  static constexpr float kScatterRadius = 0.5f;

  SkillFX_EVILPET_1_FX1();
  ~SkillFX_EVILPET_1_FX1() override;

  std::vector<Vec2> m_lisNiddlePOS;
  Vec2 m_vCurrentNiddlePOS{};
  std::vector<NiddleInfo> m_lisNiddleInfo;
  bool m_bCheckNiddleDelay = false;
  float m_fCurDelay = 0.0f;

  using SkillFX_Attack::KnockBackProcess;
  void InitChild() override;
  void StartFXChild() override;
  const UnitList& GetCollisionList() override;
  void KnockBackProcess(const UnitList& units) override;
  // The countdown, on the boss's every step: off until a needle has sprouted; at each run-out the
  // waiting needle nearest to the players' area centre explodes; the first step that finds none
  // waiting leaves the boss's step event.
  void HandleCheckNiddleDelay();

 private:
  class Niddle;
  // A free needle record (reused from volley to volley), or a new one.
  Niddle& TakeNiddle();
  void SpawnNiddle(Vec2 position);
  void ExplodeNiddle(Niddle& niddle);
  // The waiting needles of an earlier volley go back to the pool unexploded.
  void DropWaitingNiddles();
  void UnsubscribeCountdown();

  std::vector<std::unique_ptr<Niddle>> m_arrNiddle;
};

// The slam: the near band, then the far band; a unit in both is hit by the near pass only. The
// boss gains FParam2 once per enemy the slam killed; FParam4 is a second buff on the units hit,
// without mana pay, whose condition reads FParam3 in place of the row's BParam1.
class SkillFX_EVILPET_2_FX1 : public SkillFX_Attack {
 public:
  int32_t m_nAddBuffID_Kill = 0;
  float m_fFallPercentage = 0.0f;
  int32_t m_nAddBuffID_Fall = 0;
  // The pass in progress: the near band, else the far one.
  bool m_bAttackNear = false;

  using SkillFX_Attack::CheckBuff;
  void InitChild() override;
  void StartFXChild() override;
  const UnitList& GetCollisionList() override;
  void CheckBuff() override;
  bool CheckBuffAddible(CharacterBase* unit, int32_t buffID,
                        std::optional<float> parameter) override;

 private:
  // The living enemies at the slam's start, reused from execution to execution.
  std::vector<engine::Ref<CharacterBase>> m_lisLivingAtStart;
};

// Each unit hit moves down by the row's KnockBack, whatever the boss's facing.
class SkillFX_EVILPET_4_FX1 : public SkillFX_Attack {
 public:
  using SkillFX_Attack::KnockBackProcess;
  void KnockBackProcess(const UnitList& units) override;
};
