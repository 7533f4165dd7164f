// The passive object: creation from its skill row, the cool-down, the event subscriptions and
// their removal, and the firing rule every kind shares.

#include "battle/skills/passives/Passive_Base.h"

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

// Binds the passive to its unit and row, settles the level, builds the effect trigger for that
// level and only then subscribes to events. The early failures therefore leave nothing to
// withdraw.
bool Passive_Base::Init(CharacterBase* unit, int32_t skillID) {
  PassiveID = skillID;
  m_Character = unit;
  m_InGameController = InGameController::Instance();
  m_tSkillBase = TableManager::Skill::Base::Find(skillID);
  if (m_tSkillBase == nullptr || unit == nullptr) return false;
  const TableData::TableData_Skillbase& row = *m_tSkillBase;
  m_eAttackType = TableManager::Skill::Base::FindAttackType(skillID);
  m_ePassiveCondition = TableManager::Skill::Base::FindPCType(skillID);
  m_SightCollider = {TableManager::Skill::Base::FindSightColliderType(skillID), row.SightX,
                     row.SightY};

  int32_t level = 0;
  SkillFXTrigger::SkillTriggerType triggerType = SkillFXTrigger::SkillTriggerType::SKILL;
  if (TableManager::Skill::Base::FindSkillType(skillID) == Battle::SkillType::SIGNATURE) {
    // For a signature row PriorityIDLE acts as the minimum signature level: with 3 there, a unit
    // at level 2 gets no passive.
    if (unit->SignatureLV < row.PriorityIDLE) return false;
    level = unit->SignatureLV;
    IsSignature = true;
    triggerType = SkillFXTrigger::SkillTriggerType::SIGNATURE;
  } else {
    level = GameDataManager::Instance()->GetCurSkillLV(unit->UnitID, unit->UnitTier, row.SkillSlot);
    if (level < 1) return false;
  }
  m_SkillFXTrigger =
      SkillFXTrigger(unit, skillID, level, m_eAttackType, m_SightCollider, triggerType, "", {});

  m_fCoolTime = row.CD;
  // The first wait comes from CDINIT and later ones from CD; a CDINIT of 0 makes the passive ready
  // at once.
  m_fCurCoolTime = row.CDINIT;
  m_bCoolTimeNone = m_fCurCoolTime <= 0.0f;

  // The cool-down handler comes before any handler of the kind on the same event.
  unit->OnAlways.remove(this, &Passive_Base::HandleCheckCoolTime);
  // Removing before adding keeps a single subscription even if the handler was already on this
  // event.
  unit->OnAlways.add<&Passive_Base::HandleCheckCoolTime>(this);
  // The withdrawal reads m_Character when it runs, so the unit must still exist at that time.
  m_OnRemoveInit.push_back(
      [this] { m_Character->OnAlways.remove(this, &Passive_Base::HandleCheckCoolTime); });
  // Runs last, so a kind can rely on the row, trigger and cool-down being set when it subscribes
  // its own handlers.
  InitChild();
  return true;
}

Passive_Base::~Passive_Base() {
  // After RemoveInit the list is empty and this does nothing. The kind's own removal hook and the
  // effects are handled only in RemoveInit.
  for (auto& withdraw : m_OnRemoveInit) withdraw();
}

// Events are withdrawn first, so none of them can fire the passive while its kind and its effects
// are being taken down.
void Passive_Base::RemoveInit() {
  for (auto& withdraw : m_OnRemoveInit) withdraw();
  m_OnRemoveInit.clear();
  RemoveInitChild();
  m_SkillFXTrigger.RemoveSkillFXAll(false);
}

bool Passive_Base::CheckCondition_Alive_Ready_Started() const {
  return !m_Character->IsDeath() && m_bCoolTimeNone && m_InGameController != nullptr &&
         m_InGameController->IsGameStart;
}

// A signature passive ignores the unit's passive switch, but still needs a living owner, a
// finished cool-down and a started battle.
bool Passive_Base::CheckCondition_Common() {
  return (IsSignature || m_Character->IsPassiveEnable) && CheckCondition_Alive_Ready_Started();
}

void Passive_Base::SetCooltime() {
  // The multiplier is an offset from 1: with a CD of 10, -0.2 gives 8, and -1 gives 0, which
  // leaves the passive ready immediately.
  m_fCurCoolTime = m_fCoolTime * (1.0f + m_Character->MultCooltime);
  m_bCoolTimeNone = m_fCurCoolTime <= 0.0f;
}

// The cool-down restarts before the effects, so an event they raise finds the passive not ready,
// unless the cool-down is 0. The passive target is cleared last, after the effects have been
// started.
void Passive_Base::StartFXAll(bool setCooltime) {
  if (setCooltime) SetCooltime();
  m_SkillFXTrigger.StartFXAll();
  m_Character->Target_Passive.reset();
}

void Passive_Base::StartFX() {
  if (CheckCondition_Common() && CheckCondition_Child()) StartFXAll(true);
}
// The event's value serves only the kind's test and is not handed on to the effects; the overloads
// below work the same way.
void Passive_Base::StartFX(bool value) {
  if (CheckCondition_Common() && CheckCondition_Child(value)) StartFXAll(true);
}
void Passive_Base::StartFX(int32_t value) {
  if (CheckCondition_Common() && CheckCondition_Child(value)) StartFXAll(true);
}
void Passive_Base::StartFX(int32_t value, bool flag) {
  if (CheckCondition_Common() && CheckCondition_Child(value, flag)) StartFXAll(true);
}
void Passive_Base::StartFX(float value) {
  if (CheckCondition_Common() && CheckCondition_Child(value)) StartFXAll(true);
}
void Passive_Base::StartFX(CharacterBase* unit) {
  if (CheckCondition_Common() && CheckCondition_Child(unit)) StartFXAll(true);
}
void Passive_Base::StartFX(CharacterBase* unit, float value) {
  if (CheckCondition_Common() && CheckCondition_Child(unit, value)) StartFXAll(true);
}
void Passive_Base::StartFX_Ref(const engine::Ref<CharacterBase>& unit) { StartFX(unit.get()); }
void Passive_Base::StartFX_Ref(const engine::Ref<CharacterBase>& unit, float value) {
  StartFX(unit.get(), value);
}

// Counting down and becoming ready happen on separate calls. With 0.1 left and steps of 0.06, two
// calls bring it to -0.02 and the third sets the ready flag.
void Passive_Base::HandleCheckCoolTime() {
  if (m_bCoolTimeNone) return;
  if (m_fCurCoolTime > 0.0f)
    m_fCurCoolTime -= InGameController::DeltaTimeReal();
  else
    m_bCoolTimeNone = true;
}

// The withdrawal keeps a reference to the event, so the event must live until the withdrawal has
// run.
template <class Sig, class M>
void Passive_Base::Subscribe(Sig& event, M method) {
  event.remove(this, method);
  event.add(this, method);
  m_OnRemoveInit.push_back([this, &event, method] { event.remove(this, method); });
}

// Takes a pointer to member rather than a reference, so the event is looked up through the
// controller again at withdrawal. The controller must exist when subscribing.
template <class Sig, class M>
void Passive_Base::SubscribeController(Sig InGameController::*event, M method) {
  InGameController* controller = InGameController::Instance();
  (controller->*event).remove(this, method);
  (controller->*event).add(this, method);
  // The handle lets the withdrawal notice that the controller is gone and skip it.
  engine::Ref<InGameController> alive(controller);
  m_OnRemoveInit.push_back([this, alive, event, method] {
    if (alive.present()) (alive.get()->*event).remove(this, method);
  });
}

// The cast picks the StartFX overload with the event's parameters. The handler itself is not
// virtual, but the tests it calls are, so each kind's own conditions still apply.
void Passive_Base::SetActionStartFX(engine::Signal<>& event) {
  Subscribe(event, static_cast<void (Passive_Base::*)()>(&Passive_Base::StartFX));
}
void Passive_Base::SetActionStartFX(engine::Signal<bool>& event) {
  Subscribe(event, static_cast<void (Passive_Base::*)(bool)>(&Passive_Base::StartFX));
}
void Passive_Base::SetActionStartFX(engine::Signal<int32_t>& event) {
  Subscribe(event, static_cast<void (Passive_Base::*)(int32_t)>(&Passive_Base::StartFX));
}
void Passive_Base::SetActionStartFX(engine::Signal<int32_t, bool>& event) {
  Subscribe(event, static_cast<void (Passive_Base::*)(int32_t, bool)>(&Passive_Base::StartFX));
}
void Passive_Base::SetActionStartFX(engine::Signal<float>& event) {
  Subscribe(event, static_cast<void (Passive_Base::*)(float)>(&Passive_Base::StartFX));
}
void Passive_Base::SetActionStartFX(engine::Signal<CharacterBase*>& event) {
  Subscribe(event, static_cast<void (Passive_Base::*)(CharacterBase*)>(&Passive_Base::StartFX));
}
void Passive_Base::SetActionStartFX(engine::Signal<CharacterBase*, float>& event) {
  Subscribe(event,
            static_cast<void (Passive_Base::*)(CharacterBase*, float)>(&Passive_Base::StartFX));
}
// These events pass a handle, so they bind to StartFX_Ref, which unwraps it and calls the plain
// pointer handler.
void Passive_Base::SetActionStartFX(
    engine::Signal<engine::Ref<CharacterBase>> InGameController::*event) {
  SubscribeController(event, static_cast<void (Passive_Base::*)(const engine::Ref<CharacterBase>&)>(
                                 &Passive_Base::StartFX_Ref));
}
void Passive_Base::SetActionStartFX(
    engine::Signal<engine::Ref<CharacterBase>, float> InGameController::*event) {
  SubscribeController(event,
                      static_cast<void (Passive_Base::*)(const engine::Ref<CharacterBase>&, float)>(
                          &Passive_Base::StartFX_Ref));
}

// With a target of 3 the calls give false, false, true and then start over; a target of 1 or less
// is met on every call from a count of 0.
bool Passive_Base::CountUp(int32_t& count, int32_t target) {
  if (++count < target) return false;
  count = 0;
  return true;
}

float Passive_Base::Roll() { return InGameController::GetRandom(); }
