#pragma once
// The runtime objects of a unit's passive skills. A passive waits for one battle event; when the
// common test (enabled or signature, owner alive, ready, battle started) and its kind's test hold,
// it restarts its cool-down, starts every effect of its skill and clears the owner's passive
// target. The common test runs first, so nothing moves (no counter, no draw of the battle
// generator) while the passive cannot fire.

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/ColliderData.h"
#include "battle/skills/SkillFXTrigger.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "model/battle/SkillEnums.h"

class CharacterBase;
class InGameController;
namespace TableData {
struct TableData_Skillbase;
}

class Passive_Base {
 public:
  // Withdraws what is still subscribed, so no event outlives the passive.
  virtual ~Passive_Base();

  int32_t PassiveID = 0;
  bool IsSignature = false;
  InGameController* m_InGameController = nullptr;
  CharacterBase* m_Character = nullptr;
  SkillFXTrigger m_SkillFXTrigger;
  Battle::ColliderData m_SightCollider{};
  Battle::AttackType m_eAttackType = Battle::AttackType::NONE;
  Battle::PassiveConditionType m_ePassiveCondition = Battle::PassiveConditionType::NONE;
  const TableData::TableData_Skillbase* m_tSkillBase = nullptr;
  float m_fCoolTime = 0.0f;
  float m_fCurCoolTime = 0.0f;
  bool m_bCoolTimeNone = true;
  // What removal undoes: the cool-down handler and every event subscription, in order.
  std::vector<std::function<void()>> m_OnRemoveInit;

  // False (and nothing subscribed) when the row is missing, a signature passive is below its
  // level or a skill passive's slot level is below 1.
  bool Init(CharacterBase* unit, int32_t skillID);
  void RemoveInit();

  virtual void InitChild() {}
  virtual void RemoveInitChild() {}
  virtual bool CheckCondition_Common();
  virtual bool CheckCondition_Child() { return true; }
  virtual bool CheckCondition_Child(bool) { return true; }
  virtual bool CheckCondition_Child(int32_t) { return true; }
  virtual bool CheckCondition_Child(int32_t, bool) { return true; }
  virtual bool CheckCondition_Child(float) { return true; }
  virtual bool CheckCondition_Child(CharacterBase*) { return true; }
  virtual bool CheckCondition_Child(CharacterBase*, float) { return true; }

  // Restarts the cool-down when asked, starts all effects and clears the owner's passive target.
  void StartFXAll(bool setCooltime);
  // The event handlers: fire when the common and the kind's test hold.
  void StartFX();
  void StartFX(bool value);
  void StartFX(int32_t value);
  void StartFX(int32_t value, bool flag);
  void StartFX(float value);
  void StartFX(CharacterBase* unit);
  void StartFX(CharacterBase* unit, float value);
  // The battle controller's events name their unit by handle.
  void StartFX_Ref(const engine::Ref<CharacterBase>& unit);
  void StartFX_Ref(const engine::Ref<CharacterBase>& unit, float value);
  void HandleCheckCoolTime();

  // Subscribes the handler of the event's shape to one of the owner's events, once, and lists its
  // withdrawal for removal.
  void SetActionStartFX(engine::Signal<>& event);
  void SetActionStartFX(engine::Signal<bool>& event);
  void SetActionStartFX(engine::Signal<int32_t>& event);
  void SetActionStartFX(engine::Signal<int32_t, bool>& event);
  void SetActionStartFX(engine::Signal<float>& event);
  void SetActionStartFX(engine::Signal<CharacterBase*>& event);
  void SetActionStartFX(engine::Signal<CharacterBase*, float>& event);
  // The same for an event of the battle controller (withdrawn only while the controller exists).
  void SetActionStartFX(engine::Signal<engine::Ref<CharacterBase>> InGameController::*event);
  void SetActionStartFX(engine::Signal<engine::Ref<CharacterBase>, float> InGameController::*event);

  // The cool-down after a firing, scaled by the owner's cool-down multiplier.
  void SetCooltime();

 protected:
  // Adds 1 to the count; true (and the count back at 0) when it reaches the target.
  static bool CountUp(int32_t& count, int32_t target);
  // A uniform draw in 0..1 from the battle's generator.
  static float Roll();
  bool CheckCondition_Alive_Ready_Started() const;

 private:
  template <class Sig, class M>
  void Subscribe(Sig& event, M method);
  template <class Sig, class M>
  void SubscribeController(Sig InGameController::*event, M method);
};

// ---- The kinds
// ------------------------------------------------------------------------------------

class Passive_Start : public Passive_Base {
 public:
  void InitChild() override;
};

class Passive_Cooltime : public Passive_Base {
 public:
  void InitChild() override;
};

class Passive_AKIMBO_Cooltime : public Passive_Cooltime {
 public:
  void InitChild() override;
};

class Passive_Death : public Passive_Base {
 public:
  void InitChild() override;
};

class Passive_Death_Target_Attacker : public Passive_Death {
 public:
  bool CheckCondition_Child() override;
};

class Passive_Free : public Passive_Base {
 public:
  enum class FreeType : int32_t { FREE = 0, NOTFREE = 1 };
  FreeType m_eFreeType = FreeType::FREE;
  void InitChild() override;
  bool CheckCondition_Child() override;
};

class Passive_Kill : public Passive_Base {
 public:
  void InitChild() override;
};

class Passive_HP : public Passive_Base {
 public:
  float m_fHPRatio = 0.0f;
  void InitChild() override;
  bool CheckCondition_Child() override;

 protected:
  void ReadRatio();
};

class Passive_HP_Change : public Passive_HP {
 public:
  void InitChild() override;
};

class Passive_HP_EVILPET : public Passive_HP {
 public:
  bool CheckCondition_Common() override;
  bool CheckCondition_Child() override;
};

class Passive_RABBIT_HP : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(CharacterBase* healed, float amount) override;
};

class Passive_Chance : public Passive_Base {
 public:
  float m_fPercentage = 0.0f;
  void InitChild() override;
  bool CheckCondition_Child() override;
};

class Passive_ChangeFX : public Passive_Base {
 public:
  void InitChild() override;
  void RemoveInitChild() override;

 private:
  int32_t m_nPreviousFX = 0;
};

class Passive_Damaged : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(CharacterBase* attacker, float damage) override;

 private:
  int32_t m_nCount = 0;
};

class Passive_Damaged_Chance : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(CharacterBase* attacker, float damage) override;
};

class Passive_Attack : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child() override;

 private:
  int32_t m_nCount = 0;
};

class Passive_AttackSkillFX : public Passive_Base {
 public:
  void InitChild() override;
};

class Passive_StartSkill : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child() override;

 private:
  int32_t m_nCount = 0;
};

class Passive_UseSkillSlot : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(int32_t slot) override;

 private:
  int32_t m_nCount = 0;
};

class Passive_StartSkillFX : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(int32_t fxID) override;
};

class Passive_DeathAlly : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(CharacterBase* dead) override;

 protected:
  bool m_bPlayer = false;

 private:
  int32_t m_nCount = 0;
};

class Passive_Avoid : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(CharacterBase* attacker) override;

 private:
  int32_t m_nCount = 0;
};

class Passive_Critical : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child() override;

 private:
  int32_t m_nCount = 0;
};

class Passive_AddBuff_CC : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(CharacterBase* unit) override;
};

class Passive_HitBuff_CC : public Passive_Base {
 public:
  void InitChild() override;
};

class Passive_SHP : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(float amount) override;
};

class Passive_SABRE_Launch : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child() override;
};

class Passive_Cleric_Retreat : public Passive_Base {
 public:
  float m_fConditionAllyHPPercent = 0.0f;
  void InitChild() override;
  bool CheckCondition_Child() override;
};

class Passive_DEATHSCYTHE_SIG_Death : public Passive_DeathAlly {
 public:
  void InitChild() override;
  bool CheckCondition_Child(CharacterBase* dead) override;

 private:
  Battle::ColliderData m_RangeCollider{};
};

class Passive_PAJAMA_Invisible : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child() override;
};

class Passive_BULLYGIRL_SIG_Shield_Removed : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child(int32_t effectType, bool forced) override;
};

class Passive_LADYDEATH_UseSkill : public Passive_UseSkillSlot {
 public:
  bool CheckCondition_Child(int32_t slot) override;
};

class Passive_REDHOOD_NotFree : public Passive_Free {
 public:
  void InitChild() override;
  bool CheckCondition_Child() override;

 private:
  bool m_bAlways = false;
};

class Passive_SHAMAN_Horror : public Passive_Base {
 public:
  void InitChild() override;
  bool CheckCondition_Child() override;
};
