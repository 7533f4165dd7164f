#pragma once
// The base of every battle object (unit, projectile, particle): its unique number from the
// controller's counter, the unit that owns it (a unit owns itself) and its use from its pool.

#include <cstdint>

#include "battle/CharacterStat.h"
#include "engine/core/component.h"
#include "engine/ui/canvas.h"
#include "model/battle/BattleEnums.h"

class CharacterBase;
class InGameController;

class ObjectBase : public engine::Component {
 public:
  int64_t UniqueNumber = 0;
  CharacterBase* Character = nullptr;
  bool m_bStarted = false;
  // The controller, cached by BaseInit; the transform is cached once (BaseStartInit).
  InGameController* m_InGameController = nullptr;
  bool m_bBaseStartInit = false;

  // Once per object: caches its transform (the component's own, always at hand).
  void BaseStartInit() { m_bBaseStartInit = true; }
  // Binds the object to its owning unit, then BaseInit().
  void BaseInit(CharacterBase* owner);
  // BaseStartInit, the next unique number and the controller.
  void BaseInit();
  // Takes the next number of the controller's counter.
  void SetUniqueNumber();

  // ---- Where the object is; an object without an owner answers with neutral values -----------
  // The transform's world x and y.
  virtual engine::ui::Vec2 CenterPosition() const;
  virtual engine::ui::Vec2 RootPosition() const { return CenterPosition(); }
  // The owner's first target position, or the object's own centre without an owner.
  virtual engine::ui::Vec2 FirstTargetPosition() const;
  // By the local scale's sign (Utils::GetDirection).
  virtual Battle::Direction GetDirection() const;
  virtual engine::ui::Vec2 GetDirectionVector2() const { return {}; }
  virtual bool IsProjectile() const { return false; }
  // The owner's previous target, its total stat and its side; none, 0 and false without one.
  CharacterBase* GetPrevTarget() const;
  float GetTotalStat(Battle::CharacterStat::StatType type) const;
  bool IsPlayer() const;
  // One simulation step.
  virtual void UpdateObject() {}

  // ---- Where skill effects owned by the object are centred and pushed
  // ----------------------------- The object's centre and, for a moving object (a projectile), its
  // flight direction; a unit's effects take the unit's own centre.
  virtual engine::ui::Vec2 GetCenterPOS() const { return {}; }
  virtual engine::ui::Vec2 GetMoveDIR() const { return {}; }

  // ---- The object's use from its pool --------------------------------------------------------
  // A new use begins where the battle takes the object for a spawn (a unit's Init, a particle's
  // or projectile's) and where it gives the object back (a unit's RemoveInit, the removal of a
  // particle or projectile): a PoolRef taken in one use reads missing in every later one.
  uint32_t PoolUse() const { return m_nPoolUse; }
  void BeginPoolUse() { ++m_nPoolUse; }

 private:
  uint32_t m_nPoolUse = 0;
};
