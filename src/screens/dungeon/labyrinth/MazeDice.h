#pragma once
// The labyrinth's dice views: the row of held dice (each a slot that uses its die when tapped),
// the still picture of one face shown with the route, and the rolling die, a skeleton whose skin
// shows the face, with two animation events that spawn its particles and tell the caller that the
// die landed. The dungeon's screen plays the same rolling die for its own dice.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/bone_follower.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "ui/widgets/AtlasImage.h"

class ParticleBase;

// "Dice{0}" with the face.
std::string MazeDiceSpriteName(int32_t number);

class MazeDice : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_diceImage;
  int32_t m_diceIndex = 0;  // not kept
  int32_t m_diceNumber = 0;
  std::function<void(int32_t)> m_callBack;

  void InitDice(int32_t diceIndex, int32_t number, std::function<void(int32_t)> callBack);
  // The slot's button: the callback with the face; nothing without one.
  void OnClickDice();
};

class MazeDiceGroup : public engine::Component {
 public:
  std::vector<engine::Ref<MazeDice>> m_diceList;

  // Hides every slot, then shows one per held die of the manager, as many as there are slots.
  void InitDiceGroup(std::function<void(int32_t)> callBack);
};

class MazeDiceImageEffect : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_diceParent;
  engine::Ref<AtlasImage> m_diceImage;

  void ShowDice(int32_t diceNumber);
  void HideDice();
};

class MazeDiceSkeletonEffect : public engine::Component {
 public:
  // A roll lasts this long in animation time; a held touch plays it at kHeldTimeScale.
  static constexpr float kRollSeconds = 2.0f;
  static constexpr float kHeldTimeScale = 2.0f;

  engine::Ref<engine::SceneObject> m_diceSkeletonParent;
  engine::Ref<engine::anim::UiSkeleton> m_diceSkeleton;
  engine::Ref<ParticleBase> m_particleFollow;
  engine::Ref<engine::anim::UiBoneFollower> m_boneFollowerBody;
  engine::Ref<engine::anim::UiBoneFollower> m_boneFollowerEffect;
  std::vector<engine::Ref<ParticleBase>> m_poolObjects;
  float m_defalutTimeScale = 1.0f;
  std::function<void()> OnDiceEffect02;
  std::function<void()> OnDiceEnd;

  // Starts the roll of that face at max(timeScale, 1).
  void PlayDice(int32_t diceNumber, float timeScale, std::function<void()> callBackEffect02,
                std::function<void()> callBackEnd);
  // The skeleton's animation events: "effect_01" and "effect_02" (see the source).
  void HandleEffectEvent(const engine::anim::EventData& e);
  bool IsRolling() const { return m_roll.running(); }

 private:
  engine::Sequence CoRollDice(int32_t diceNumber);
  engine::Sequence CoEffect02Particle();
  void SpawnParticle(const char* name, engine::anim::UiBoneFollower* at);
  void EndRoll();
  engine::SequenceSlot m_roll;
};

// The rolling die's template, an object named "DiceRoll" under parent at pos: its hidden holder
// with the die's skeleton and the two bone followers of its particles.
MazeDiceSkeletonEffect* BuildMazeDiceRoll(engine::SceneObject& parent, engine::ui::Vec2 pos);
