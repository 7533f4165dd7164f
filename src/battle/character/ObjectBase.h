#pragma once
// The base of every battle object (unit, projectile, particle): its unique number from the
// controller's counter, the unit that owns it (a unit owns itself) and its use from its pool.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"

class CharacterBase;

class ObjectBase : public engine::Component {
 public:
  int64_t UniqueNumber = 0;
  CharacterBase* Character = nullptr;
  bool m_bStarted = false;

  // Binds the object to its owning unit and takes the next unique number.
  void BaseInit(CharacterBase* owner);
  void SetUniqueNumber(int64_t n) { UniqueNumber = n; }
  virtual bool IsProjectile() const { return false; }
  // One simulation step.
  virtual void UpdateObject() {}

  // ---- Where skill effects owned by the object are centred and pushed -----------------------------
  // The object's centre and, for a moving object (a projectile), its flight direction; a unit's
  // effects take the unit's own centre.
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
