/*
 * Keeps the shared clock of one buff application and drives its objects until the owner takes them
 * away. Init stores the units and the time, AddBuff fills the list, and Update then runs the
 * objects before the clock on each step. When the time is up, or the watched unit leaves its
 * state, the container does not drop itself but asks the owner through RemoveBuffAll. RemoveInit
 * undoes the registrations and subscriptions, so without it the units keep their references.
 */
#include "battle/buff/Buff_Container.h"

#include <algorithm>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/fx/ParticleBase.h"
#include "tables/rows/SkillTables.h"

Buff_Container::Buff_Container() : UniqueNumber(InGameController::GetUniqueNumber()) {}

Buff_Container::~Buff_Container() = default;

void Buff_Container::Init(int32_t nBuffID, CharacterBase* owner, CharacterBase* caster,
                          const TableData::TableData_Buff* row, int32_t nSkillID) {
  BuffID = nBuffID;
  BuffID_Enum = nBuffID;
  SkillID = nSkillID;
  m_Owner = owner;
  m_Caster = caster;
  const float time = row ? row->Time : 0.0f;
  m_fTime = time;
  // Owner and caster must be stored before this call, because a row time of -1 or -2 subscribes to
  // one of them at once.
  SetCurrentCoolTime(time, true);
  if (owner != nullptr) owner->AddReference(UniqueNumber);
  if (caster != nullptr) caster->AddReference(UniqueNumber);
  m_Particle = nullptr;
}

void Buff_Container::AddBuff(const std::shared_ptr<Buff_Base>& buff) {
  if (buff) BuffList.push_back(buff);
}

// Removing the old connection first keeps a single handler when a -1 buff is renewed and comes
// through here again. The container must already be held by a shared_ptr, or the weak pointer is
// empty and the handler does nothing.
void Buff_Container::Subscribe(CharacterBase* unit, engine::Connection& connection) {
  if (unit == nullptr) return;
  unit->OnStateExit.remove(connection);
  // The handler holds the container weakly: a container dropped meanwhile is skipped.
  std::weak_ptr<Buff_Container> self = weak_from_this();
  connection = unit->OnStateExit.add([self] {
    if (auto c = self.lock()) c->HandleStateExit();
  });
}

void Buff_Container::Unsubscribe(CharacterBase* unit, engine::Connection& connection) {
  if (unit != nullptr) unit->OnStateExit.remove(connection);
  connection = {};
}

// The counting and exit flags are derived from the value here, so a new time should come through
// this method. A time of 5 sets IsCheckTime and neither exit flag; -1 clears IsCheckTime, sets the
// owner flag and subscribes.
void Buff_Container::SetCurrentCoolTime(float time, bool skipNextStep) {
  m_bSkipNextFrameUpdateTime = skipNextStep;
  CurTime = time;
  IsCheckTime = time >= 0.0f && time < Battle::Constants::BUFF_NO_TIME_LIMIT;
  m_bExitWhenCasterSkillEnd = time == Battle::Constants::BUFF_EXIT_WHEN_CASTER_SKILL_END;
  m_bExitWhenOwnerSkillEnd = time == Battle::Constants::BUFF_EXIT_WHEN_OWNER_SKILL_END;
  if (m_bExitWhenOwnerSkillEnd)
    Subscribe(m_Owner.get(), m_OwnerStateExit);
  else if (m_bExitWhenCasterSkillEnd)
    Subscribe(m_Caster.get(), m_CasterStateExit);
}

// With a full time of 5 and 2 left this gives 5; with 8 left, after a longer time was set, it
// stays 8.
void Buff_Container::RenewCooltime() { SetCurrentCoolTime(std::max(m_fTime, CurTime), true); }

// The full time shrinks too, so a later renewal gives the shortened length and not the row's.
void Buff_Container::SetMultCooltimeForGuildWar() {
  const float factor = 1.0f - Battle::Constants::GW_CCTimeMult;
  m_fTime *= factor;
  if (CurTime > 0.0f) CurTime *= factor;
}

// A negative ratio counts as 0, which leaves no time, so a counting buff goes at its next counted
// step. A ratio of 1.5 turns 4 into 6.
void Buff_Container::SetMultCooltimeForAddBuff(float ratio) {
  ratio = std::max(0.0f, ratio);
  m_fTime *= ratio;
  if (CurTime > 0.0f) CurTime *= ratio;
}

void Buff_Container::Update() {
  // The list is re-read each round: an object may remove its container while it updates.
  std::shared_ptr<Buff_Container> keep = shared_from_this();
  if (UseUpdate) {
    for (size_t i = 0; i < BuffList.size(); ++i) {
      // The local copy keeps the object alive if its own hook empties the list.
      std::shared_ptr<Buff_Base> buff = BuffList[i];
      if (buff->m_bUseUpdate) buff->UpdateChild();
    }
  }
  if (!IsCheckTime) return;
  // Only the clock skips this step; the objects above have already updated.
  if (m_bSkipNextFrameUpdateTime) {
    m_bSkipNextFrameUpdateTime = false;
    return;
  }
  // Removal falls on the step after the time is used up: with 0.05 left and a step of 0.1, CurTime
  // becomes -0.05 now and the next step removes the buff.
  if (CurTime > 0.0f)
    CurTime -= InGameController::DeltaTimeReal();
  else
    RemoveBuffAll(true, false, true);
}

void Buff_Container::RenewBuffAll() {
  // The walk uses a copy because Renew is virtual and an override may change the list.
  std::vector<std::shared_ptr<Buff_Base>> list = BuffList;
  for (const auto& buff : list) buff->Renew();
}

// With an empty list there is no object to name to the owner, so nothing is removed.
void Buff_Container::RemoveBuffAll(bool bForceRemove, bool bDeathRemove, bool bUpdateRemove) {
  if (BuffList.empty()) return;
  std::shared_ptr<Buff_Base> first = BuffList.front();
  if (CharacterBase* owner = m_Owner.get())
    owner->RemoveBuff(first.get(), bForceRemove, bDeathRemove, bUpdateRemove);
}

void Buff_Container::SpawnParticle(const std::string& name, bool bRemoveOnDeleteBuff,
                                   bool bOwnCaster) {
  if (name.empty()) return;
  InGameController* controller = InGameController::Instance();
  // The earlier particle goes even when the unit for the new one is missing.
  if (ParticleBase* particle = m_Particle.get()) controller->RemoveParticle(particle);
  m_Particle = nullptr;
  CharacterBase* on = bOwnCaster ? m_Caster.get() : m_Owner.get();
  if (on != nullptr)
    m_Particle = controller->SpawnParticleToUnit(name, on, m_Caster.get(), on, {0.0f, 0.0f, 0.0f},
                                                 m_Owner.get(), false, true);
  m_bRemoveParticleOnDeleteBuff = bRemoveOnDeleteBuff;
}

void Buff_Container::RemoveInit() {
  if (m_bExitWhenOwnerSkillEnd)
    Unsubscribe(m_Owner.get(), m_OwnerStateExit);
  else if (m_bExitWhenCasterSkillEnd)
    Unsubscribe(m_Caster.get(), m_CasterStateExit);
  if (CharacterBase* owner = m_Owner.get()) owner->RemoveReference(UniqueNumber);
  if (CharacterBase* caster = m_Caster.get()) caster->RemoveReference(UniqueNumber);
  // The references are withdrawn above this return, so they go whether or not the particle stays.
  if (!m_bRemoveParticleOnDeleteBuff) return;
  if (ParticleBase* particle = m_Particle.get()) {
    InGameController::Instance()->RemoveParticle(particle);
    m_Particle = nullptr;
  }
}

bool Buff_Container::IsCC() const {
  return std::any_of(BuffList.begin(), BuffList.end(), [](const auto& b) { return b->IsCC; });
}

// This reads the current flags, whereas IsCC reads the answer stored at Init, so the two can
// differ once an object has been torn down.
bool Buff_Container::IsGuildWarCC() const {
  return std::any_of(BuffList.begin(), BuffList.end(),
                     [](const auto& b) { return b->CheckGuildWarCC(); });
}

// The first object decides alone, so this belongs after its Init and before its RemoveInit clears
// the flags.
void Buff_Container::SetBuffType() {
  if (BuffList.empty())
    BuffType = Battle::BuffType::NONE;
  else if (BuffList.front()->IsBuff())
    BuffType = Battle::BuffType::BUFF;
  else if (BuffList.front()->IsDebuff())
    BuffType = Battle::BuffType::DEBUFF;
  else
    BuffType = Battle::BuffType::NONE;
}

// The subscription is dropped before the removal is asked for, so another state exit during the
// removal does not come back here.
void Buff_Container::HandleStateExit() {
  if (m_bExitWhenOwnerSkillEnd)
    Unsubscribe(m_Owner.get(), m_OwnerStateExit);
  else if (m_bExitWhenCasterSkillEnd)
    Unsubscribe(m_Caster.get(), m_CasterStateExit);
  RemoveBuffAll(true, false, true);
}
