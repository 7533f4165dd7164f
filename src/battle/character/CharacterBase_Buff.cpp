// Buffs on a unit: applying (substitution, refusal, objects, initialization, stacking, renewal,
// duration ratios, start), the icons over the unit, removal in its forms, the queries, the common
// cool times and the restart of a queued control effect; then the values buffs derive from the
// unit's base stats and the switches they refresh (skills under crowd control, equipment, floors,
// multipliers, provoke target).
//
// Every list walk is in the order written here: replays depend on identical buff arithmetic.

#include <algorithm>
#include <initializer_list>
#include <type_traits>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/buff/BuffClasses.h"
#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_Container.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterState.h"
#include "battle/objects/BuffIcon.h"
#include "engine/base/numeric.h"
#include "engine/core/scene_object.h"
#include "engine/core/scratch.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::BuffEffectType;
using Battle::BuffFlag;
using Battle::CharacterFlag;
using StatType = Battle::CharacterStat::StatType;
using BuffPtr = std::shared_ptr<Buff_Base>;
using ContainerPtr = std::shared_ptr<Buff_Container>;

namespace {

// True when the buff has at least one of the flags; an empty list gives false.
bool AnyFlag(const Buff_Base& b, std::initializer_list<BuffFlag> flags) {
  return std::any_of(flags.begin(), flags.end(), [&](BuffFlag f) { return b.FlagEquals(f); });
}

// The container of an object, kept alive while the caller works on it.
ContainerPtr ContainerOf(const Buff_Base* b) { return b ? b->Container.lock() : nullptr; }

// The lists the step walk over a unit's containers copies the container list into.
engine::ScratchLists<ContainerPtr>& ContainerSnapshots() {
  // One pool serves all units; UpdateBuffContainers leases a list from it for each walk.
  static engine::ScratchLists<ContainerPtr> lists;
  return lists;
}

}  // namespace

// ---- Applying
// -------------------------------------------------------------------------------------

void CharacterBase::AddBuff(Battle::BuffID eBuffID, CharacterBase* caster, int32_t nSkillID) {
  // A payment of 0 skips the SP step, and the kinds are initialized with an empty parameter list.
  AddBuff(static_cast<int32_t>(eBuffID), caster, nSkillID, 0.0f, std::vector<float>{});
}

// Objects are built and initialized before the stack is examined, and nothing enters the unit's
// lists until AddAndStartBuffContainer. The SP payment also comes before the stack check, so an
// application that only renews a full stack still pays: fMPPay 10 with MultMPPAY 0.5 adds 15.
void CharacterBase::AddBuff(int32_t nBuffID, CharacterBase* caster, int32_t nSkillID, float fMPPay,
                            const std::vector<float>& arrParams) {
  // 1-2. The caster's substitution; an invincible unit takes nothing from the other side.
  if (nBuffID < 1 || IsDeath()) return;
  if (caster != nullptr) {
    // Tested against the id's caster before the substitution. A null caster skips both steps, so
    // such a buff reaches even an invincible unit under its own id.
    if (caster->IsPlayer() != IsPlayer() && FlagEqualsBuff(BuffFlag::INVINCIBLE)) return;
    // From here on the substituted id is the one used for the row, the stack count and the icon.
    nBuffID = caster->GetChangeBuff(nBuffID);
  }
  // 3.
  const TableData::TableData_Buff* row = TableManager::Buff::Find(nBuffID);
  if (row == nullptr) return;
  const BuffEffectType e1 = TableManager::Buff::FindEffectType1(nBuffID);
  const BuffEffectType e2 = TableManager::Buff::FindEffectType2(nBuffID);
  const BuffEffectType e3 = TableManager::Buff::FindEffectType3(nBuffID);
  // Prevents a doubled STAT object. Kinds STAT, NONE, NONE with UseStat set make one object;
  // NOSKILL, NONE, NONE with UseStat set make two, NOSKILL first and STAT after it.
  const bool hasStat =
      e1 == BuffEffectType::STAT || e2 == BuffEffectType::STAT || e3 == BuffEffectType::STAT;
  const BuffEffectType stat =
      !hasStat && row->UseStat ? BuffEffectType::STAT : BuffEffectType::NONE;
  // 4-5.
  auto container = std::make_shared<Buff_Container>();
  container->Init(nBuffID, this, caster, row, nSkillID);
  const bool none = e1 == BuffEffectType::NONE && e2 == BuffEffectType::NONE &&
                    e3 == BuffEffectType::NONE && stat == BuffEffectType::NONE;
  if (none) {
    // A row without any effect still gets one object, because CheckBuffStack and the searches by
    // id look at objects. Passing false stops RegistBuff from answering null for NONE.
    container->AddBuff(RegistBuff(nBuffID, BuffEffectType::NONE, false));
  } else {
    for (BuffEffectType t : {e1, e2, e3, stat}) container->AddBuff(RegistBuff(nBuffID, t, true));
  }
  // A dropped application withdraws what its initialization registered on owner and caster
  // (references, the state-exit subscription), raising no removal events: otherwise a removed
  // unit would never return to its pool and the stale handler would later remove a container
  // the unit does not hold. It was never added, so the applications of the id on the unit stay
  // as they are: the removal path would lower their count, take their icon and raise removal
  // events for a buff the unit never had.
  auto drop = [&container] { container->RemoveInit(); };
  // 6.
  if (container->BuffList.empty()) {
    drop();
    return;
  }
  // 7. A refused object drops the whole application (one a kind removed while it initialized has
  // withdrawn its registrations already).
  for (size_t i = 0; i < container->BuffList.size(); ++i) {
    // The object is held by its own pointer and the size is read again on each turn, since Init
    // may remove objects from the container while this loop runs.
    const BuffPtr buff = container->BuffList[i];
    const bool ok = buff->Init(this, caster, container, row, nBuffID, arrParams);
    // Three outcomes end the application: the object refused, the container was removed during
    // Init, or its list was emptied. Objects initialized on earlier turns go with it.
    if (!ok || container->IsRemoved || container->BuffList.empty()) {
      // Raised only for a refusal. A control effect that answered true and then removed itself
      // does not raise it.
      if (!ok && UnitID_Enum == Battle::UnitNameID::BABA && buff->IsCC)
        Baba_SIG_OnCC_WithCaster.raise(caster);
      if (!container->IsRemoved) drop();
      return;
    }
  }
  // 8.
  if (fMPPay > 0.0f) AddSP(fMPPay * (1.0f + MultMPPAY));
  // 9.
  auto renewAll = [this, nBuffID] {
    for (size_t i = m_lisBuff.size(); i-- > 0;) {
      // Renewing or deleting can take several objects out of the list at once, so the index may
      // lie past the end on its next turn.
      if (i >= m_lisBuff.size()) continue;
      const BuffPtr buff = m_lisBuff[i];
      if (buff->BuffID != nBuffID) continue;
      const ContainerPtr c = ContainerOf(buff.get());
      if (!c) continue;
      c->RenewBuffAll();
      // A container left without objects by the renewal is taken off the unit as well.
      if (c->BuffList.empty()) DeleteBuffContainer(c);
    }
  };
  switch (CheckBuffStack(nBuffID)) {
    case AddBuffCheckStackState::RENEW_AND_ADD_BUFF:
      // The count goes up before the container is added, because AddBuffIcon copies it onto the
      // icon. The renewal follows, so the new container is in the list by then and is renewed with
      // the older ones.
      m_dicBuffStack[nBuffID] += 1;
      AddAndStartBuffContainer(container, caster);
      renewAll();
      break;
    case AddBuffCheckStackState::RENEW_AND_MAX_STACK:
      // At the cap the running applications are renewed and the new container is withdrawn; the
      // count does not change.
      renewAll();
      drop();
      break;
    case AddBuffCheckStackState::NO_STACK_ADD_BUFF:
      m_dicBuffStack[nBuffID] = 1;
      AddAndStartBuffContainer(container, caster);
      break;
    case AddBuffCheckStackState::EXIST_STACK_NO_MATCH_BUFF:
      // A count with no object behind it is cleared together with this application. The next
      // application of the id then finds no count and starts at 1.
      m_dicBuffStack.erase(nBuffID);
      drop();
      break;
    default:
      break;
  }
}

// Expects an initialized container with at least one object, whose count is already in
// m_dicBuffStack. Shared by the first application and by further stacks.
void CharacterBase::AddAndStartBuffContainer(const ContainerPtr& container, CharacterBase* caster) {
  InGameController* controller = InGameController::Instance();
  // 1-2.
  m_lisBuffContainer.push_back(container);
  SetStepWork(Battle::UnitStepWork::BUFF_CONTAINERS, true);
  // The objects are listed before any event is raised, so a listener that queries the unit finds
  // the new buff.
  for (const BuffPtr& buff : container->BuffList) m_lisBuff.push_back(buff);
  const TableData::TableData_Buff* row = container->BuffList.front()->m_tBuffData;
  AddBuffIcon(container->BuffID, row ? row->IconName : std::string());
  // 3-6. The guild-war factor comes before the ratio; control effects lose the unit's CCR.
  if (controller->IsGuildWar && container->IsGuildWarCC()) container->SetMultCooltimeForGuildWar();
  // A caster with MultBuffTime 0.2 gives 1.2; if the buff is a control effect and the unit's CCR
  // is 0.3, the ratio becomes 0.9. A null caster starts from 1.
  float ratio = 1.0f + (caster != nullptr ? caster->MultBuffTime : 0.0f);
  if (container->IsCC()) {
    OnStartCCBuff.raise();
    controller->OnAddBuff_CC.raise(engine::Ref<CharacterBase>(this));
    // CCR is read after both control events, so a change a listener makes to it counts for this
    // buff.
    ratio = ratio - GetTotalStat(StatType::CCR);
  }
  if (ratio != 1.0f) container->SetMultCooltimeForAddBuff(ratio);
  // 7-8.
  OnAddBuff.raise(container->BuffID);
  controller->OnAddBuff.raise(engine::Ref<CharacterBase>(this));
  container->SetBuffType();
  // 9-10. A buff may remove itself or its container when it starts.
  for (size_t i = 0; i < container->BuffList.size(); ++i) {
    // An earlier object's start may have removed the container, and the remaining objects must
    // then not be started.
    if (container->IsRemoved) break;
    const BuffPtr buff = container->BuffList[i];
    buff->StartBuffAfterInit();
  }
  // A container that ended itself while starting gets no particle.
  if (!container->IsRemoved) SpawnBuffParticle(*container);
}

int32_t CharacterBase::GetChangeBuff(int32_t nPrevBuffID) const {
  // Only one substitution is made: with 5 changed to 7 and 7 changed to 9, id 5 gives 7.
  auto it = m_dicBuffChange.find(nPrevBuffID);
  return it == m_dicBuffChange.end() ? nPrevBuffID : it->second;
}

BuffPtr CharacterBase::RegistBuff(int32_t nBuffID, BuffEffectType eBuffType, bool bIgnoreNoneType) {
  // The null answer marks an unused effect column of the row.
  if (eBuffType == BuffEffectType::NONE && bIgnoreNoneType) return nullptr;
  BuffPtr buff = GetBuffClass(nBuffID, eBuffType);
  buff->SetBuffType(eBuffType);
  return buff;
}

BuffPtr CharacterBase::GetBuffClass(int32_t, BuffEffectType eBuffType) const {
  // The kind alone chooses the class; the id takes no part.
  return BuffClasses::Make(eBuffType);
}

// Compares the stored count with the first listed object of the id, which speaks for all its
// stacks. With MaxStack 3, a count of 2 allows another stack and a count of 3 only renews. A buff
// that is not stackable renews from its second application on.
CharacterBase::AddBuffCheckStackState CharacterBase::CheckBuffStack(int32_t nBuffID) const {
  auto it = m_dicBuffStack.find(nBuffID);
  if (it == m_dicBuffStack.end()) return AddBuffCheckStackState::NO_STACK_ADD_BUFF;
  const Buff_Base* first = FindBuffWithBuffID(nBuffID);
  if (first == nullptr) return AddBuffCheckStackState::EXIST_STACK_NO_MATCH_BUFF;
  if (first->IsStackable() && it->second < first->MaxStack())
    return AddBuffCheckStackState::RENEW_AND_ADD_BUFF;
  return AddBuffCheckStackState::RENEW_AND_MAX_STACK;
}

void CharacterBase::AddBuffIcon(int32_t nBuffID, const std::string& sIconName) {
  if (sIconName.empty()) return;
  auto icon = m_dicBuffIcon.find(nBuffID);
  auto stack = m_dicBuffStack.find(nBuffID);
  // Further stacks reuse the icon and only change its number, which the caller has already raised.
  if (icon != m_dicBuffIcon.end() && stack != m_dicBuffStack.end()) {
    icon->second->SetCount(stack->second);
    return;
  }
  // At most six icons show: a seventh hides the first visible one.
  if (m_lisBuffIcon.size() > 5) {
    // Hidden icons stay in the list. With six showing, a seventh hides the first; an eighth finds
    // the first inactive and hides the second.
    for (BuffIconBase* shown : m_lisBuffIcon) {
      if (!shown->object().active_self()) continue;
      shown->object().set_active(false);
      break;
    }
  }
  InGameController* controller = InGameController::Instance();
  BuffIconBase* made = IsWorldBoss ? controller->SpawnBuffIconForWorldBoss(sIconName, nBuffID)
                                   : controller->SpawnBuffIcon(sIconName, nBuffID);
  if (made == nullptr) return;
  // A world boss's icon keeps the parent and scale its spawner gave it.
  if (!IsWorldBoss) {
    if (engine::SceneObject* space = m_UnitBuffSpace.get()) made->object().set_parent(space, false);
    made->transform().set_local_scale({1.0f, 1.0f, 1.0f});
  }
  // The list keeps the order for hiding and showing, and the map finds an icon by id. Both hold
  // the same pointer, so a removal has to clear it from both.
  m_lisBuffIcon.push_back(made);
  m_dicBuffIcon[nBuffID] = made;
}

void CharacterBase::SpawnBuffParticle(Buff_Container& buffContainer) {
  const int32_t id = buffContainer.BuffID;
  // The test is a closed range over the id values, so it covers every id from the LV1 value to the
  // LV3 value.
  if (id < static_cast<int32_t>(Battle::BuffID::SABRE_SP02_SNARE_LV1) ||
      id > static_cast<int32_t>(Battle::BuffID::SABRE_SP02_SNARE_LV3))
    return;
  const auto* names = Battle::Constants::Names.get();
  if (names != nullptr) buffContainer.SpawnParticle(names->UNIT_44_SP_02, true, false);
}

// ---- Removing
// -------------------------------------------------------------------------------------

void CharacterBase::RemoveBuff(Buff_Base* buff, bool bForceRemove, bool bDeathRemove,
                               bool bUpdateRemove) {
  // 1-2.
  if (buff == nullptr) return;
  // Force passes every check. Otherwise the object must be removeable, and a removal on death also
  // needs IsClearDeath.
  if (!bForceRemove && ((bDeathRemove && !buff->IsClearDeath()) || !buff->IsRemoveable())) return;
  // Removal works on the whole container, so asking for one object takes its siblings too. The
  // locked pointer keeps the container alive until the end.
  const ContainerPtr container = ContainerOf(buff);
  if (!container) return;
  // Set before any object is deleted, because the loops in AddBuff, AddAndStartBuffContainer and
  // UpdateBuffContainers test it to stop working on this container.
  container->IsRemoved = true;
  // 3. One application is one stack: only the first object with a count lowers it.
  const std::vector<BuffPtr> objects = container->BuffList;
  InGameController* controller = InGameController::Instance();
  bool lowered = false;
  // Walks a copy, so changes to the container's own list during the deletions cannot disturb the
  // loop.
  for (size_t i = objects.size(); i-- > 0;) {
    const BuffPtr& object = objects[i];
    // Once the count has been lowered, later objects skip the lookup. A container with two objects
    // therefore takes a count of 3 to 2, not to 1.
    auto stack = lowered ? m_dicBuffStack.end() : m_dicBuffStack.find(object->BuffID);
    if (stack != m_dicBuffStack.end()) {
      lowered = true;
      // The id and count are copied out because erasing the entry below makes the iterator
      // invalid.
      const int32_t id = object->BuffID;
      const int32_t count = --stack->second;
      auto icon = m_dicBuffIcon.find(id);
      if (count <= 0) {
        m_dicBuffStack.erase(stack);
        if (icon != m_dicBuffIcon.end()) {
          BuffIconBase* gone = icon->second;
          // The controller takes the icon back first; the same pointer then leaves the list and
          // the map, so neither refers to it afterwards.
          controller->RemoveBuffIcon(gone);
          m_lisBuffIcon.erase(std::remove(m_lisBuffIcon.begin(), m_lisBuffIcon.end(), gone),
                              m_lisBuffIcon.end());
          m_dicBuffIcon.erase(icon);
          // The first hidden icon returns while more than five remain.
          if (m_lisBuffIcon.size() > 5) {
            // With seven listed and one hidden, removing a visible icon leaves six, and the hidden
            // one shows again. If the hidden one was removed, all six are already active and the
            // loop changes nothing.
            for (BuffIconBase* hidden : m_lisBuffIcon) {
              if (hidden->object().active_self()) continue;
              hidden->object().set_active(true);
              break;
            }
          }
        }
      } else if (icon != m_dicBuffIcon.end()) {
        // Other stacks remain, so the icon stays and shows the lower number.
        icon->second->SetCount(count);
      }
    }
    // Runs for each object, whether or not it was the one that lowered the count.
    DeleteBuff(object, bUpdateRemove);
  }
  // 4.
  container->BuffList.clear();
  // Comes last: the container withdraws its own registrations after all its objects have withdrawn
  // theirs.
  DeleteBuffContainer(container);
}

// Removes all stacks of the id, unlike RemoveBuff_Once. One removal can take several objects out
// of m_lisBuff, which is why the index is checked against the current size.
void CharacterBase::RemoveBuff(int32_t nBuffID, bool bForceRemove, bool bDeathRemove,
                               bool bUpdateRemove) {
  for (size_t i = m_lisBuff.size(); i-- > 0;) {
    if (i >= m_lisBuff.size()) continue;
    const BuffPtr buff = m_lisBuff[i];
    if (buff->BuffID == nBuffID) RemoveBuff(buff.get(), bForceRemove, bDeathRemove, bUpdateRemove);
  }
}

void CharacterBase::RemoveBuff(Battle::BuffID eBuffID, bool bForceRemove, bool bDeathRemove,
                               bool bUpdateRemove) {
  RemoveBuff(static_cast<int32_t>(eBuffID), bForceRemove, bDeathRemove, bUpdateRemove);
}

void CharacterBase::RemoveBuffWithBuffEffectType(BuffEffectType eBuffEffectType,
                                                 bool bForceRemove) {
  const Buff_Base* first = FindBuffWithBuffEffectType(eBuffEffectType);
  // The kind only picks an id: all stacks of the first match's id go, while other ids with the
  // same kind stay. With no match 0 is passed, which fits no buff because AddBuff refuses ids
  // below 1.
  RemoveBuff(first ? first->BuffID : 0, bForceRemove, false, false);
}

void CharacterBase::RemoveBuff_Once(int32_t nBuffID, bool bForceRemove, bool bDeathRemove,
                                    bool bUpdateRemove) {
  // Takes one container, the earliest listed with this id, so a count of 3 becomes 2. A search
  // without a result gives null, which the pointer form accepts.
  RemoveBuff(FindBuffWithBuffID(nBuffID), bForceRemove, bDeathRemove, bUpdateRemove);
}

bool CharacterBase::RemoveBuff_One() {
  for (const BuffPtr& buff : m_lisBuff) {
    if (!buff->IsBuff() || !buff->IsRemoveable()) continue;
    // All stacks of this id go. The function must return straight after, since the removal changes
    // the list this loop is walking.
    RemoveBuff(buff->BuffID, false, false, false);
    return true;
  }
  return false;
}

void CharacterBase::RemoveDebuff_One() {
  // By index over the live list: the object that moves into the place just examined is skipped.
  for (size_t i = 0; i < m_lisBuff.size(); ++i) {
    // The walk does not stop at the first debuff. With three single removeable debuffs of
    // different ids, the first goes at index 0, the second slides into that place and is passed
    // over, and the third, now at index 1, goes.
    const BuffPtr buff = m_lisBuff[i];
    if (buff->IsDebuff() && buff->IsRemoveable()) RemoveBuff(buff->BuffID, false, false, false);
  }
}

void CharacterBase::RemoveBuffMostTime(bool bBuffOnly, bool bRemoveSameID) {
  BuffPtr most;
  float longest = 0.0f;
  for (const BuffPtr& buff : m_lisBuff) {
    if (!buff->IsRemoveable() || (bBuffOnly && !buff->IsBuff())) continue;
    const float left = buff->CurrentCoolTime();
    // The strict comparison keeps the earliest listed buff on a tie, and one with no time left is
    // never chosen because the search starts at 0.
    if (left > longest) {
      longest = left;
      most = buff;
    }
  }
  if (!most) return;
  // Chooses between all stacks of the id and just the container of the object found.
  if (bRemoveSameID)
    RemoveBuff(most->BuffID, false, false, false);
  else
    RemoveBuff(most.get(), false, false, false);
}

// Removes, walking from the last object, every object the test accepts.
template <class Test>
static void RemoveFromEnd(CharacterBase& unit, bool force, bool death, Test test) {
  // If the last three objects share one container, removing the one at index 2 takes all three,
  // and the size check passes over the places that no longer exist.
  for (size_t i = unit.m_lisBuff.size(); i-- > 0;) {
    if (i >= unit.m_lisBuff.size()) continue;
    const BuffPtr buff = unit.m_lisBuff[i];
    if (test(*buff)) unit.RemoveBuff(buff.get(), force, death, false);
  }
}

void CharacterBase::RemoveBuffAllWithBuffFlag(BuffFlag eBuffFlag) {
  RemoveFromEnd(*this, false, false,
                [&](const Buff_Base& b) { return b.IsRemoveable() && b.FlagEquals(eBuffFlag); });
}

void CharacterBase::RemoveBuffShield() {
  for (const BuffPtr& buff : m_lisBuff) {
    if (!buff->IsRemoveable() || !buff->FlagEquals(BuffFlag::SHIELD)) continue;
    // Only the first removeable shield goes. Its removal changes the list being walked, so the
    // loop cannot continue.
    RemoveBuff(buff.get(), false, false, false);
    return;
  }
}

// The test asks only for the buff side; objects that are not removeable are kept by RemoveBuff
// itself, as force is false. RemoveDebuffAll works the same way.
void CharacterBase::RemoveBuffAll() {
  RemoveFromEnd(*this, false, false, [](const Buff_Base& b) { return b.IsBuff(); });
}

void CharacterBase::RemoveDebuffAll() {
  RemoveFromEnd(*this, false, false, [](const Buff_Base& b) { return b.IsDebuff(); });
}

void CharacterBase::RemoveBuffAll_CC() {
  RemoveFromEnd(*this, false, false, [](const Buff_Base& b) { return b.IsRemoveable() && b.IsCC; });
}

// Answers the first match in list order, or 0 when there is none; RemoveBuff_OneCC passes that 0
// on and nothing is removed.
int32_t CharacterBase::FindRemoveEnableCCBuffID(int32_t nExceptBuffID) const {
  for (const BuffPtr& buff : m_lisBuff)
    if (buff->IsRemoveable() && buff->IsCC && buff->BuffID != nExceptBuffID) return buff->BuffID;
  return 0;
}

void CharacterBase::RemoveBuff_OneCC(int32_t nExceptBuffID) {
  // Goes by id, so every stack of the chosen control effect is removed, not a single container.
  RemoveBuff(FindRemoveEnableCCBuffID(nExceptBuffID), false, false, false);
}

void CharacterBase::RemoveBuffAll(bool bForceRemove, bool bDeathRemove) {
  RemoveFromEnd(*this, bForceRemove, bDeathRemove, [](const Buff_Base&) { return true; });
  // A copy is needed because DeleteBuffContainer erases from m_lisBuffContainer during the walk.
  const std::vector<ContainerPtr> left = m_lisBuffContainer;
  for (const ContainerPtr& c : left) DeleteBuffContainer(c);
  InGameController* controller = InGameController::Instance();
  // Icons still listed go back to the controller before the list and map forget them.
  for (BuffIconBase* icon : m_lisBuffIcon) controller->RemoveBuffIcon(icon);
  m_lisBuffIcon.clear();
  m_dicBuffIcon.clear();
}

void CharacterBase::DeleteBuffContainer(const ContainerPtr& container) {
  if (!container) return;
  // Runs even for a container that is not in the unit's list; only the erase depends on finding
  // it.
  container->RemoveInit();
  auto it = std::find(m_lisBuffContainer.begin(), m_lisBuffContainer.end(), container);
  if (it != m_lisBuffContainer.end()) m_lisBuffContainer.erase(it);
  // The container step runs only while there is something to update. AddAndStartBuffContainer
  // switches it on, and the last deletion switches it off.
  SetStepWork(Battle::UnitStepWork::BUFF_CONTAINERS, !m_lisBuffContainer.empty());
}

void CharacterBase::DeleteBuff(const BuffPtr& buff, bool bUpdateRemove) {
  if (!buff) return;
  // Runs while the object is still in m_lisBuff, so a query made from RemoveInit still finds this
  // buff. Its effect on the queries ends with the erase below.
  buff->RemoveInit(bUpdateRemove);
  auto it = std::find(m_lisBuff.begin(), m_lisBuff.end(), buff);
  if (it != m_lisBuff.end()) m_lisBuff.erase(it);
}

// ---- Queries
// --------------------------------------------------------------------------------------

bool CharacterBase::CheckBuffExist(int32_t nBuffID) const {
  return FindBuffWithBuffID(nBuffID) != nullptr;
}
bool CharacterBase::CheckBuffExist(Battle::BuffID eBuffIDEnum) const {
  return CheckBuffExist(static_cast<int32_t>(eBuffIDEnum));
}
bool CharacterBase::CheckBuffExist(BuffEffectType eBuffEffectType) const {
  return FlagEqualsBuff(eBuffEffectType);
}
bool CharacterBase::CheckBuffExist(BuffFlag eBuffFlag) const { return FlagEqualsBuff(eBuffFlag); }

// Counts applications, not objects: a buff with two effect kinds applied once gives 1.
int32_t CharacterBase::GetBuffCount(int32_t nBuffID) const {
  auto it = m_dicBuffStack.find(nBuffID);
  return it == m_dicBuffStack.end() ? 0 : it->second;
}

int32_t CharacterBase::GetBuffCount(BuffEffectType eBuffEffectType) const {
  // Only the first match's id is counted; stacks of other ids with the same kind are not added.
  const Buff_Base* first = FindBuffWithBuffEffectType(eBuffEffectType);
  return first ? GetBuffCount(first->BuffID) : 0;
}

// Counts objects, so one application with two effect kinds gives 2. With both switches false it is
// the size of the list.
int32_t CharacterBase::GetBuffCount(bool bRemoveEnableOnly, bool bNoDebuff) const {
  return static_cast<int32_t>(
      std::count_if(m_lisBuff.begin(), m_lisBuff.end(), [&](const BuffPtr& b) {
        return (!bRemoveEnableOnly || b->IsRemoveable()) && (!bNoDebuff || !b->IsDebuff());
      }));
}

int32_t CharacterBase::GetBuffCount_CC(bool bRemoveEnableOnly) const {
  return GetBuffCount_Debuff_CC(bRemoveEnableOnly).first;
}

std::pair<int32_t, int32_t> CharacterBase::GetBuffCount_Debuff_CC(bool bRemoveEnableOnly) const {
  std::pair<int32_t, int32_t> counts{0, 0};
  for (const BuffPtr& b : m_lisBuff) {
    if (bRemoveEnableOnly && !b->IsRemoveable()) continue;
    // The two counts are independent: an object that is both a control effect and a debuff raises
    // both.
    if (b->IsCC) ++counts.first;
    if (b->IsDebuff()) ++counts.second;
  }
  return counts;
}

// The three searches return the earliest listed match. The pointer is borrowed from m_lisBuff, so
// hold a shared pointer if the buff may be removed while it is in use.
Buff_Base* CharacterBase::FindBuffWithBuffEffectType(BuffEffectType eBuffEffectType) const {
  for (const BuffPtr& b : m_lisBuff)
    if (b->BuffType == eBuffEffectType) return b.get();
  return nullptr;
}

Buff_Base* CharacterBase::FindBuffWithBuffFlag(BuffFlag eBuffFlag) const {
  for (const BuffPtr& b : m_lisBuff)
    if (b->FlagEquals(eBuffFlag)) return b.get();
  return nullptr;
}

Buff_Base* CharacterBase::FindBuffWithBuffID(int32_t nBuffID) const {
  for (const BuffPtr& b : m_lisBuff)
    if (b->BuffID == nBuffID) return b.get();
  return nullptr;
}

// Looks only at the sign of the row's DEF_M and MR_M, so -0.2 in either counts and 0 does not.
// Objects of kinds other than STAT are ignored even if their row has such values.
bool CharacterBase::IsDefenseDownDebuff() const {
  return std::any_of(m_lisBuff.begin(), m_lisBuff.end(), [](const BuffPtr& b) {
    return b->BuffType == BuffEffectType::STAT && b->m_tBuffData != nullptr &&
           (b->m_tBuffData->DEF_M < 0.0f || b->m_tBuffData->MR_M < 0.0f);
  });
}

bool CharacterBase::FlagEqualsBuff(BuffEffectType eBuffEffectType) const {
  return FindBuffWithBuffEffectType(eBuffEffectType) != nullptr;
}

bool CharacterBase::FlagEqualsBuff(const std::vector<BuffEffectType>* types) const {
  // A null or empty list of kinds matches nothing.
  if (types == nullptr || types->empty()) return false;
  return std::any_of(m_lisBuff.begin(), m_lisBuff.end(), [&](const BuffPtr& b) {
    return std::find(types->begin(), types->end(), b->BuffType) != types->end();
  });
}

// ---- Common cool times and the next control effect
// ------------------------------------------------

float CharacterBase::GetBuffCommonCooltime(int32_t nBuffID) const {
  // An id never entered reads 0. A finished one may read slightly below it: 0.01 left and a step
  // of 0.03 leave -0.02, so compare with > 0 rather than == 0.
  auto it = m_dicCommonCooltime.find(nBuffID);
  return it == m_dicCommonCooltime.end() ? 0.0f : it->second;
}

void CharacterBase::CheckCommonBuffCooltime() {
  if (m_dicCommonCooltime.empty()) return;
  // Each running cool time counts down in place; one that has run out stays at its value.
  const float dt = InGameController::DeltaTimeReal();
  for (auto& [id, left] : m_dicCommonCooltime)
    if (left > 0.0f) left -= dt;
}

void CharacterBase::CheckNextBuff() {
  if (!m_bCheckNextBuffWithUdpate) return;
  // The request is cleared before anything starts, so one made while the chosen buff starts is
  // kept for a later step.
  m_bCheckNextBuffWithUdpate = false;
  SetStepWork(Battle::UnitStepWork::NEXT_BUFF, false);
  // The chosen object is held while it starts: it may remove its own container.
  auto start = [this](auto test) {
    for (const BuffPtr& b : m_lisBuff) {
      if (!test(*b)) continue;
      const BuffPtr keep = b;
      keep->StartBuffFromOutside();
      // Returns at once, because starting the buff may have changed the list this loop walks.
      return true;
    }
    return false;
  };
  // The order here is the priority, and at most one object starts. A unit with STUN listed before
  // SLEEP still starts SLEEP.
  for (BuffFlag f :
       {BuffFlag::FREEZE, BuffFlag::LAUNCH, BuffFlag::FALL, BuffFlag::SLEEP, BuffFlag::STUN})
    if (start([f](const Buff_Base& b) { return b.FlagEquals(f); })) return;
  // These three share one rank, so among them the list order decides.
  start([](const Buff_Base& b) {
    return AnyFlag(b, {BuffFlag::CHARM, BuffFlag::HORROR, BuffFlag::BLIND});
  });
}

void CharacterBase::UpdateBuffContainers() {
  if (m_lisBuffContainer.empty()) return;
  // The list's memory is kept for the next step; the containers are let go when the walk ends.
  auto containers = ContainerSnapshots().lease();
  // Updates may add or remove containers, so a copy is walked. A container added during the walk
  // waits for the next step.
  containers->assign(m_lisBuffContainer.begin(), m_lisBuffContainer.end());
  // Clears the list on every way out, so the pool does not keep finished containers alive. It is
  // declared after the lease and is therefore destroyed first, while the list is still leased.
  struct LetGo {
    std::vector<ContainerPtr>& list;
    ~LetGo() { list.clear(); }
  } letGo{*containers};
  // A container removed by an earlier update of this walk is still in the copy, and the flag makes
  // the loop pass it over.
  for (const ContainerPtr& c : *containers)
    if (!c->IsRemoved) c->Update();
}

// ---- Buff-derived stats
// ---------------------------------------------------------------------------

float CharacterBase::GetDefaultStat(StatType type, bool bApplyInitAddHP) const {
  // Adds the equipment's share to the unit's own. No buff list is read here, so the values
  // GetBuffStat derives do not depend on the order in which buffs arrive.
  return GetStatFromListStruct(&EquipStat, type, bApplyInitAddHP, MultHP_InitData, MultMPR) +
         GetStatFromStruct(DefaultStat.get(), type, bApplyInitAddHP, MultHP_InitData);
}

Battle::CharacterStat CharacterBase::GetBuffStat(int32_t,
                                                 const TableData::TableData_Buff* row) const {
  // A null row gives this default-constructed value. A new stat needs a line below and a case in
  // GetBuffStatValue, whose default answers 0.
  Battle::CharacterStat v;
  if (row == nullptr) return v;
  const auto& r = *row;
  v.HP = GetBuffStatValue(r, StatType::HP);
  v.MPR = GetBuffStatValue(r, StatType::MPR);
  v.ATK = GetBuffStatValue(r, StatType::ATK);
  v.DEF = GetBuffStatValue(r, StatType::DEF);
  v.MR = GetBuffStatValue(r, StatType::MR);
  v.PCRI = GetBuffStatValue(r, StatType::PCRI);
  v.MCRI = GetBuffStatValue(r, StatType::MCRI);
  v.DODG = GetBuffStatValue(r, StatType::DODG);
  v.SPD = GetBuffStatValue(r, StatType::SPD);
  v.HAST = GetBuffStatValue(r, StatType::HAST);
  v.ACC = GetBuffStatValue(r, StatType::ACC);
  v.RGHP = GetBuffStatValue(r, StatType::RGHP);
  v.PRDC = GetBuffStatValue(r, StatType::PRDC);
  v.MRDC = GetBuffStatValue(r, StatType::MRDC);
  v.SHP = GetBuffStatValue(r, StatType::SHP);
  v.PCRIR = GetBuffStatValue(r, StatType::PCRIR);
  v.MCRIR = GetBuffStatValue(r, StatType::MCRIR);
  v.CRIDMG = GetBuffStatValue(r, StatType::CRIDMG);
  v.CRIDMGR = GetBuffStatValue(r, StatType::CRIDMGR);
  v.CCR = GetBuffStatValue(r, StatType::CCR);
  return v;
}

float CharacterBase::GetBuffStatValue(const TableData::TableData_Buff& d,
                                      StatType eStatType) const {
  // x_M x (x_F x base): HP as a base is read without the initial multiplier.
  auto scaled = [this](std::string_view baseName, float factor, float mult) {
    // The row names the base, which can be another stat. ATK_B "DEF", ATK_F 0.5 and ATK_M -0.2 on
    // a base DEF of 200 give -0.2 x (0.5 x 200) = -20. A name that does not parse becomes NONE and
    // the value is 0.
    const StatType b = Utils::ParseEnum(baseName, StatType::NONE);
    float base = 0.0f;
    switch (b) {
      case StatType::HP:
        base = GetDefaultStat(StatType::HP, false);
        break;
      case StatType::MPR:
      case StatType::ATK:
      case StatType::DEF:
      case StatType::MR:
      case StatType::RGHP:
        base = GetDefaultStat(b, true);
        break;
      default:
        return 0.0f;
    }
    // Keep the grouping: float products can round differently when regrouped, and replays need the
    // same result.
    return mult * (factor * base);
  };
  switch (eStatType) {
    case StatType::HP:
      return scaled(d.HP_B, d.HP_F, d.HP_M);
    case StatType::ATK:
      return scaled(d.ATK_B, d.ATK_F, d.ATK_M);
    case StatType::DEF:
      return scaled(d.DEF_B, d.DEF_F, d.DEF_M);
    case StatType::MR:
      return scaled(d.MR_B, d.MR_F, d.MR_M);
    case StatType::RGHP:
      return scaled(d.RGHP_B, d.RGHP_F, d.RGHP_M);
    case StatType::MPR:
      // MPR has no base name in this formula; it is always scaled from the unit's own MPR.
      return d.MPR_M * (d.MPR_F * GetDefaultStat(StatType::MPR, true));
    case StatType::PCRI:
      // From here on the row's number is used directly, without a base stat.
      return d.PCRI;
    case StatType::MCRI:
      return d.MCRI;
    case StatType::DODG:
      return d.DODG;
    case StatType::SPD:
      return d.SPD;
    case StatType::HAST:
      return d.HAST;
    case StatType::ACC:
      return d.ACC;
    case StatType::PRDC:
      return d.PRDC;
    case StatType::MRDC:
      return d.MRDC;
    case StatType::SHP:
      return d.SHP;
    case StatType::PCRIR:
      return d.PCRIR;
    case StatType::MCRIR:
      return d.MCRIR;
    case StatType::CRIDMG:
      return d.CRIDMG;
    case StatType::CRIDMGR:
      return d.CRIDMGR;
    case StatType::CCR:
      return d.CCR;
    default:
      return 0.0f;
  }
}

float CharacterBase::GetBuffShieldAmount(int32_t nBuffID, float fShieldAmountRatio) const {
  if (fShieldAmountRatio == 0.0f) return 0.0f;
  const StatType type = TableManager::Buff::FindShieldStatType(nBuffID);
  switch (type) {
    case StatType::HP:
    case StatType::MPR:
    case StatType::ATK:
    case StatType::DEF:
    case StatType::MR:
    case StatType::RGHP:
      // HP is read with the initial multiplier here, unlike in GetBuffStatValue. A ratio of 0.3 on
      // a base of 1000 gives 300; stats outside this list give 0.
      return GetDefaultStat(type, true) * fShieldAmountRatio;
    default:
      return 0.0f;
  }
}

// ---- Skills under crowd control
// -------------------------------------------------------------------

void CharacterBase::CheckSkillEnableWithCCBuff() {
  // 1. Bosses keep their passives.
  const bool noSkill = FlagEqualsBuff(BuffFlag::NO_SKILL);
  // Everything is worked out afresh from the buffs now on the unit, so this can run after any
  // addition or removal. The cases below go from the strictest down, and the first that applies
  // decides.
  IsPassiveEnable = !(noSkill && !IsGuildBoss && !IsWorldBoss);
  // 2.
  if (noSkill && FlagEqualsBuff(BuffEffectType::NOSKILL)) {
    // Everything goes off first, then the default attack alone may come back. This case returns
    // before the stun group, so that exception holds even on a stunned unit.
    SetAllSkillsEnable(false, true);
    if (FlagEqualsBuff(BuffEffectType::NOSKILL_ENABLE_ATK)) SetDefaultSkillEnable(true);
    return;
  }
  // 3.
  for (BuffFlag f : {BuffFlag::LAUNCH, BuffFlag::FALL, BuffFlag::STUN, BuffFlag::HORROR,
                     BuffFlag::BLIND, BuffFlag::FREEZE, BuffFlag::SLEEP}) {
    if (FlagEqualsBuff(f)) {
      // Comes before the silence case, so a unit both stunned and silenced loses its default
      // attack too.
      SetAllSkillsEnable(false, true);
      return;
    }
  }
  // 4.
  if (FlagEqualsBuff(BuffFlag::SILENCE) || FlagEqualsBuff(BuffFlag::CHARM)) {
    SetAllSkillsEnable(false, false);
    // The call above leaves the default attack untouched, and an earlier stun may have switched it
    // off, so it is switched on explicitly.
    SetDefaultSkillEnable(true);
    return;
  }
  // 5.
  SetAllSkillsEnable(true, true);
  // Must follow the general enabling, which would otherwise switch the special skill on again.
  if (noSkill && FlagEqualsBuff(BuffEffectType::NOSKILL_ULT)) SetSpecialSkillEnable(false);
}

void CharacterBase::SetAllSkillsEnable(bool bEnable, bool bIncludeDefault) {
  for (auto& s : m_lisState) {
    if (!s->IsSkill()) continue;
    // Excluded means left as it is, neither enabled nor disabled.
    if (!bIncludeDefault && s->FlagEquals(Battle::StateFlag::DefaultAttack)) continue;
    s->SetFlag(Battle::StateFlag::StateEnable, bEnable);
  }
  // Disabling also clears MovePOS and turns the player's touch UI off. Enabling restores neither.
  if (bEnable) return;
  MovePOS.reset();
  if (IsPlayer()) SetTouchSkillUI(false);
}

void CharacterBase::SetDefaultSkillEnable(bool bEnable) {
  // Changes the first default attack in the list and stops there.
  for (auto& s : m_lisState) {
    if (!s->IsSkill() || !s->FlagEquals(Battle::StateFlag::DefaultAttack)) continue;
    s->SetFlag(Battle::StateFlag::StateEnable, bEnable);
    return;
  }
}

void CharacterBase::SetSpecialSkillEnable(bool bEnable) {
  for (auto& s : m_lisState) {
    if (!s->IsSkill() || !s->FlagEquals(Battle::StateFlag::SpecialSkill)) continue;
    s->SetFlag(Battle::StateFlag::StateEnable, bEnable);
    // As in SetAllSkillsEnable, the touch UI is only ever turned off here.
    if (!bEnable && IsPlayer()) SetTouchSkillUI(false);
    return;
  }
}

// ---- Switches buffs refresh
// -----------------------------------------------------------------------

void CharacterBase::CheckImmuneKnockback() {
  // Asks the current list instead of keeping a count, so with two overlapping buffs the switch
  // stays on until the second is gone.
  IsImmuneKnockback = FlagEqualsBuff(BuffEffectType::IMMUNE_KNOCKBACK);
}
void CharacterBase::CheckDarkness() { IsDarkness = FlagEqualsBuff(BuffEffectType::DARKNESS); }
void CharacterBase::CheckAvoidMagical() {
  IsAvoidMagical = FlagEqualsBuff(BuffEffectType::AVOID_MAGICAL);
}

void CharacterBase::CheckEquipEnableWithBuff() {
  // The equipment stats leave and return once, however many buffs overlap.
  const bool noEquip = FlagEqualsBuff(BuffFlag::NO_EQUIP);
  if (noEquip && !FlagEquals(CharacterFlag::NO_EQUIP)) {
    // The unit's own flag remembers that the stats are out; without it a second call would
    // subtract EquipStat again.
    SetFlag(CharacterFlag::NO_EQUIP, true);
    RemoveStats(&EquipStat);
  } else if (!noEquip && FlagEquals(CharacterFlag::NO_EQUIP)) {
    SetFlag(CharacterFlag::NO_EQUIP, false);
    AddStats(&EquipStat);
  }
}

// Mirrors AddStats entry by entry. The totals balance only if EquipStat holds the same values when
// it is added back as when it was taken out.
void CharacterBase::RemoveStats(const StatList_t* list) {
  if (list == nullptr) return;
  for (const auto& v : *list) RemoveStat(v);
}

void CharacterBase::AddStats(const StatList_t* list) {
  if (list == nullptr) return;
  for (const auto& v : *list) AddStat(v);
}

void CharacterBase::CheckNoLessValueWithBuff() {
  // Starts from 0 and keeps the largest value, not the sum: 1 and 50 give 50.
  NoLessHP = 0.0f;
  for (const BuffPtr& b : m_lisBuff)
    if (b->FlagEquals(BuffFlag::NO_LESS_HP))
      NoLessHP = std::max(NoLessHP, b->GetBuffValue(Buff_Base::BuffValueType::NOLESSHP));
}

// The sum of one value over the objects of a kind.
static float SumOfKind(const std::vector<BuffPtr>& list, BuffEffectType type,
                       Buff_Base::BuffValueType value) {
  // Values add up, 0.2 and 0.3 giving 0.5, and no match gives 0. The sum follows list order, which
  // fixes the float rounding.
  float sum = 0.0f;
  for (const BuffPtr& b : list)
    if (b->BuffType == type) sum += b->GetBuffValue(value);
  return sum;
}

void CharacterBase::CheckMultDamageCriticalWithBuff() {
  // Assigned, not accumulated, so calling it again with the same buffs gives the same value.
  MultDamageCritical_Buff = SumOfKind(m_lisBuff, BuffEffectType::MULT_DAMAGE_CRITICAL,
                                      Buff_Base::BuffValueType::MULT_DAMAGE_CRITICAL);
}

void CharacterBase::CheckMultCooltimeWithBuff() {
  // The third-parameter kind answers the same value key and counts as well, in one walk.
  float sum = 0.0f;
  for (const BuffPtr& b : m_lisBuff)
    if (b->BuffType == BuffEffectType::MULT_COOLTIME ||
        b->BuffType == BuffEffectType::MULT_COOLTIME_P3)
      sum += b->GetBuffValue(Buff_Base::BuffValueType::MULT_COOLTIME);
  // Written once at the end, so the field never holds a partial sum.
  MultCooltime = sum;
}

void CharacterBase::CheckMultMPPayWithBuff() {
  // AddBuff reads this when it pays SP: a sum of 0.5 turns a payment of 10 into 15.
  MultMPPAY =
      SumOfKind(m_lisBuff, BuffEffectType::MULT_MPPAY, Buff_Base::BuffValueType::MULT_MPPAY);
}

CharacterBase* CharacterBase::GetRecentProvokeTarget() const {
  if (!FlagEqualsBuff(BuffFlag::PROVOKE)) return nullptr;
  CharacterBase* target = nullptr;
  // Starting at -1 lets an awake time of 0 win. The largest time is taken, and the strict
  // comparison keeps the earlier listed buff on a tie.
  int32_t latest = -1;
  for (const BuffPtr& b : m_lisBuff) {
    if (!b->FlagEquals(BuffFlag::PROVOKE)) continue;
    CharacterBase* t = b->GetBuffTarget();
    if (t == nullptr) continue;
    // Times are compared as whole numbers, so 3.9 and 3.2 both count as 3 and tie.
    const int32_t awake =
        engine::trunc_to_int32(b->GetBuffValue(Buff_Base::BuffValueType::PROVOKE_AWAKETIME));
    if (awake >= 0 && awake > latest) {
      latest = awake;
      target = t;
    }
  }
  // Can be null even under PROVOKE, when no such buff has a target or a time of at least 0.
  return target;
}

bool CharacterBase::IsCCState() const {
  // Silence counts as a control state here but not in the avoid check.
  return IsCCStateForCheckAvoid() || FlagEqualsBuff(BuffFlag::SILENCE);
}

bool CharacterBase::IsCCStateForCheckAvoid() const {
  // Every hit asks this: one pass over the buffs with the crowd-control flags (each a single bit)
  // together, rather than a search of all buffs for each flag in turn.
  using U = std::make_unsigned_t<std::underlying_type_t<BuffFlag>>;
  // A new control flag has to be added to this mask to count. The unsigned type keeps the combined
  // bits free of sign concerns.
  constexpr U kCrowdControl = static_cast<U>(BuffFlag::STUN) | static_cast<U>(BuffFlag::SLEEP) |
                              static_cast<U>(BuffFlag::FREEZE) | static_cast<U>(BuffFlag::HORROR) |
                              static_cast<U>(BuffFlag::BLIND) | static_cast<U>(BuffFlag::CHARM) |
                              static_cast<U>(BuffFlag::PROVOKE) | static_cast<U>(BuffFlag::LAUNCH) |
                              static_cast<U>(BuffFlag::FALL);
  return std::any_of(m_lisBuff.begin(), m_lisBuff.end(), [](const BuffPtr& b) {
    // One shared bit is enough: a buff with STUN and NO_SKILL leaves the STUN bit after the mask,
    // while one with NO_SKILL alone leaves 0.
    return (static_cast<U>(b->Flag) & kCrowdControl) != 0;
  });
}
