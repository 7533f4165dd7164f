#pragma once
// One application of a buff id on a unit: the buff objects it made, the shared time, the caster,
// the skill that applied it and its particle. The unit owns its containers (shared, so that a
// container removed while its own hook runs lives until that hook returns); a container owns its
// objects. Owner and caster are referred to, never owned: the container registers its unique
// number on both while it lives, which keeps a dead unit out of the pool until its buffs let go.
//
// Time: -1 ends with the owner's current state, -2 with the caster's; a negative time or one of
// 9999 and more never runs down; the first step after an application or a renewal never counts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/character/PoolRef.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "model/battle/SkillEnums.h"

class Buff_Base;
class CharacterBase;
class ParticleBase;
namespace TableData {
struct TableData_Buff;
}

class Buff_Container : public std::enable_shared_from_this<Buff_Container> {
 public:
  // An empty list and the controller's next unique number.
  Buff_Container();
  ~Buff_Container();

  Battle::BuffType BuffType = Battle::BuffType::NONE;
  int64_t UniqueNumber = 0;
  int32_t BuffID_Enum = 0;
  int32_t BuffID = 0;
  bool UseUpdate = false;
  bool IsRemoved = false;
  int32_t SkillID = 0;
  std::vector<std::shared_ptr<Buff_Base>> BuffList;
  engine::Ref<CharacterBase> m_Owner;
  engine::Ref<CharacterBase> m_Caster;
  // The container's particle, if any, for the use it was spawned in: once the particle is given
  // back (the battle's end returns every effect), it is another effect's and reads missing.
  PoolRef<ParticleBase> m_Particle;
  bool m_bRemoveParticleOnDeleteBuff = false;
  float m_fTime = 0.0f;
  float CurTime = 0.0f;
  bool IsCheckTime = false;
  bool m_bExitWhenOwnerSkillEnd = false;
  bool m_bExitWhenCasterSkillEnd = false;
  bool m_bSkipNextFrameUpdateTime = false;

  // Stores ids, owner and caster, takes the row's time (first step skipped) and registers the
  // unique number on owner and caster.
  void Init(int32_t nBuffID, CharacterBase* owner, CharacterBase* caster,
            const TableData::TableData_Buff* row, int32_t nSkillID);
  // Appends a present object.
  void AddBuff(const std::shared_ptr<Buff_Base>& buff);
  int32_t GetBuffCount() const { return static_cast<int32_t>(BuffList.size()); }
  void SetCurrentCoolTime(float time, bool skipNextStep);
  void RenewCooltime();
  void SetMultCooltimeForGuildWar();
  void SetMultCooltimeForAddBuff(float ratio);
  // One simulation step: the objects that asked for updates, then the time.
  void Update();
  void RenewBuffAll();
  // Asks the owner to remove this container through its first object.
  void RemoveBuffAll(bool bForceRemove, bool bDeathRemove, bool bUpdateRemove);
  // Spawns the named particle on the caster or the owner, replacing an earlier one.
  void SpawnParticle(const std::string& name, bool bRemoveOnDeleteBuff, bool bOwnCaster);
  // Withdraws the state-exit subscription and the references on owner and caster, and removes
  // the particle when it goes with the buff.
  void RemoveInit();
  bool IsCC() const;
  bool IsGuildWarCC() const;
  void SetBuffType();
  void HandleStateExit();

 private:
  // The state-exit handler's connections on owner and caster (each made at most once).
  engine::Connection m_OwnerStateExit, m_CasterStateExit;
  void Subscribe(CharacterBase* unit, engine::Connection& connection);
  static void Unsubscribe(CharacterBase* unit, engine::Connection& connection);
};
