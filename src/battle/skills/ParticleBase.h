#pragma once
// The pooled visual effect of a battle (and of many screens): the settings the battle reads when
// it places the effect, and the switches it turns (loop, pause, speed, facing, skin). The effect
// drives the particle systems of its object; the skill effects that time and follow it come
// later. A particle's Init is kept so that the controller's placement can be checked.

#include <cstdint>
#include <string>

#include "battle/character/ObjectBase.h"
#include "model/battle/BattleEnums.h"

namespace engine {
class Transform;
}

class ParticleBase : public ObjectBase {
 public:
  // Settings of the effect's template.
  bool IsFollow = false;
  bool AutoDirection = false;
  Battle::BonePositionType PositionType = Battle::BonePositionType::CENTER;
  float xPosFactor = 0.0f, yPosFactor = 0.0f, zPosForward = 0.0f;
  // The main duration of the effect in seconds (a pooled particle keeps what it learned).
  float Duration = 0.0f;
  // The unit whose death ends the effect, or none.
  CharacterBase* OwnerDeath = nullptr;

  // What the battle set last: the transform followed, the loop, the pauses, the speed, the facing
  // and the skeleton skin.
  engine::Transform* FollowTransform = nullptr;
  bool IsLoop = false;
  bool IsPaused = false;
  bool IsPausedForPopup = false;
  float Speed = 1.0f;
  Battle::Direction Direction = Battle::Direction::NONE;
  std::string SpineSkin;
  // Fixed steps run since the last InitParticleForBattle.
  int32_t UpdateCount = 0;

  // Starts the effect for one use in battle: the transform to follow (or none), the owning unit
  // and the unit whose death ends it; every per-use field is set again.
  void InitParticleForBattle(engine::Transform* follow, CharacterBase* owner,
                             CharacterBase* ownerDeath);
  // Loops (or not) the effect's systems, its children's too when asked.
  void SetParticleLoop(bool loop, bool includeChildren);
  void SetDirection(Battle::Direction direction);
  void PauseParticle(bool pause);
  // The pause of the pause popup, kept apart from the battle's own pauses.
  void PuaseParticle_ForPausePopup(bool pause);
  void SetParticleSpeed(float speed);
  void SetSpineSkin(const std::string& skin);
  void UpdateObject() override;

 private:
  void ApplyPause();
};
