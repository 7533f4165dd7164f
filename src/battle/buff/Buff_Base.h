#pragma once
// One buff object: the behaviour of one effect kind of one application of a buff id on a unit.
// Every application is one Buff_Container holding one to four objects, one per effect kind the
// buff row names plus a stat object when the row asks for stats. The kinds override the hooks
// (InitChild, StartBuffAfterInit, UpdateChild, Renew, RemoveInitChild, ...); the base does nothing
// of its own beyond carrying flags, so a plain Buff_Base marks the unit for the code that asks for
// its effect kind.
//
// Everything runs inside the deterministic battle step: no draws, and list walks in the order
// given here.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/BattleValues.h"
#include "core/Utils.h"
#include "engine/base/enum.h"
#include "engine/base/numeric.h"
#include "engine/core/object.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/SkillEnums.h"

class CharacterBase;
class Buff_Container;
namespace TableData {
struct TableData_Buff;
}

class Buff_Base {
 public:
  // The keys of GetBuffValue and SetBuffValue.
  enum class BuffValueType : int32_t {
    NONE = 0,
    NOLESSHP = 1,
    SHIELD_AMOUNT = 2,
    SHIELD_AMOUNT_MAX = 3,
    SHIELD_TYPE = 4,
    MULT_HIT_DAMAGE = 5,
    MULT_HIT_DAMAGE_PHYSICAL = 6,
    MULT_HIT_DAMAGE_MAGICAL = 7,
    MULT_DAMAGE_CRITICAL = 8,
    MULT_RECYCLE_HP = 9,
    MULT_RECYCLE_MP = 10,
    MULT_MPPAY = 11,
    MULT_COOLTIME = 12,
    PROVOKE_AWAKETIME = 13,
    FREEZE_HP = 14,
    BOSS_DAMAGE_NEXT_TARGET = 15,
    BOSS_BUFF_COUNT = 16
  };

  virtual ~Buff_Base() = default;

  engine::Ref<CharacterBase> Owner;
  engine::Ref<CharacterBase> Caster;
  // The application this object belongs to; empty once the container is gone.
  std::weak_ptr<Buff_Container> Container;
  int32_t BuffID = 0;
  // The effect kind this object was made for; NONE again once it is removed.
  Battle::BuffEffectType BuffType = Battle::BuffEffectType::NONE;
  bool IsCC = false;
  Battle::BuffFlag Flag = Battle::BuffFlag::NONE;
  float CoolTime = 0.0f;
  const TableData::TableData_Buff* m_tBuffData = nullptr;
  std::vector<float> m_arrParams;
  bool m_bUseUpdate = false;
  bool m_bInitFailed = false;
  // Set on an object that must stay: removals that are not forced pass it by, whatever its row's
  // Removable says.
  bool m_bNotRemovable = false;

  // Initializes the object and reports success: the row's buff type sets BUFF or DEBUFF, a
  // debuff on a unit carrying IMMUNE_DEBUFF fails before InitChild runs, InitChild may refuse,
  // and the owner's control immunity refuses control effects.
  bool Init(CharacterBase* owner, CharacterBase* caster,
            const std::shared_ptr<Buff_Container>& container, const TableData::TableData_Buff* row,
            int32_t buffID, const std::vector<float>& params);

  // ---- Hooks of the kinds --------------------------------------------------------------------
  virtual void InitChild() {}
  virtual void UpdateChild() {}
  virtual void StartBuffAfterInit() {}
  // The unit chose this object as the next control effect to play.
  virtual void StartBuffFromOutside() {}
  // The container's time left becomes the larger of its full time and its time left; the next
  // step does not count down.
  virtual void Renew();
  // The last step of a removal by the end of the time or of a skill, and of every other one.
  virtual void RemoveWithUpdate() {}
  virtual void RemoveWithoutUpdate() {}
  virtual void RemoveInitChild() {}
  // Damage over time from this buff: the target's RecieveDotDamage with the container's skill.
  virtual Battle::DamageResult RecieveDotDamageToTarget(CharacterBase* attacker,
                                                        CharacterBase* target, float damage,
                                                        Battle::AttackType attackType,
                                                        int32_t factionID);
  virtual float GetBuffValue(BuffValueType) const { return 0.0f; }
  virtual CharacterBase* GetBuffTarget() const { return nullptr; }
  virtual void SetBuffValue(BuffValueType, float) {}

  // Asks the owner to remove this object's whole container, as by update (time or skill end).
  void Remove();
  // Asks the owner to remove this object's whole container at once, forced and not by update
  // (a shield that broke, a stack that turned into another buff).
  void RemoveNotByUpdate();
  // Raises the owner's removal events, clears flags and kind, then RemoveInitChild and the last
  // step of the removal. Nothing once the owner is gone.
  void RemoveInit(bool bUpdateRemove);

  // ---- Helpers ---------------------------------------------------------------------------------
  void SetBuffType(Battle::BuffEffectType type) { BuffType = type; }
  void SetFlag(Battle::BuffFlag flag, bool on) { Utils::SetFlag(Flag, flag, on); }
  bool FlagEquals(Battle::BuffFlag flag) const { return Utils::FlagEquals(Flag, flag); }
  bool IsBuff() const { return FlagEquals(Battle::BuffFlag::BUFF); }
  bool IsDebuff() const { return FlagEquals(Battle::BuffFlag::DEBUFF); }
  bool IsClearDeath() const;
  bool IsRemoveable() const;
  bool IsStackable() const;
  int32_t MaxStack() const;
  int32_t SkillID() const;
  // The row's Param1 to Param4 (n = 1 to 4); 0 without a row.
  float RowParam(int n) const;
  // The row's parameter n truncated to an integer (ids and mana amounts).
  int32_t RowParamInt(int n) const { return engine::trunc_to_int32(RowParam(n)); }
  float CurrentCoolTime() const;
  // The owner's stack count of this object's id.
  int32_t m_nBuffCount() const;
  bool InitSuccess() const { return !m_bInitFailed; }
  bool IsPlayer() const;
  Buff_Container* GetContainer() const { return Container.lock().get(); }
  void SetUpdate(bool on);
  void SetCurrentCooltime(float time, bool skipNextStep);
  void RenewCooltime();
  void AddBuffToTarget(CharacterBase* target, CharacterBase* caster, int32_t buffID);
  void AddBuffToOwner(CharacterBase* caster, int32_t buffID);
  void RecieveDamageToTarget(CharacterBase* attacker, CharacterBase* target,
                             const Battle::StatTransfer& st);
  void CheckSkillEnable();
  void CheckShieldAmount();
  void CheckNextBuff();

  // A control effect: STUN, LAUNCH, FALL, SLEEP, FREEZE, HORROR, BLIND, SILENCE, CHARM, PROVOKE or
  // DARKNESS.
  bool CheckCC() const;
  // The control effects guild war shortens: STUN, FREEZE, HORROR, BLIND, SLEEP.
  bool CheckGuildWarCC() const;
  // The owner refuses this object: IMMUNE_CC against any control effect, IMMUNE_CC_GUILDBOSS
  // against every control effect but PROVOKE.
  bool CheckImmune() const;

 private:
  bool AnyFlag(std::initializer_list<Battle::BuffFlag> flags) const;
};
