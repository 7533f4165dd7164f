/*
 * Builds, starts, exits and recycles the skill effects of one source. AddSkillFX lets the unit
 * replace the id, gets an object from GetSkillFXClass and passes it to Register, which initialises
 * it with a weak copy of the record and enters it in the shared Store. StartFX finds effects there
 * by id and adds a missing one on demand. Removal moves effects to a retired list instead of
 * freeing them, and Rearm moves them back for another use. Once SubscribeGameEnd has run, the end
 * of the game force-exits and empties the store.
 */
#include "battle/skills/SkillFXTrigger.h"

#include <algorithm>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/SkillFXID.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "battle/skills/effects/SkillFX_Kinds.h"
#include "battle/skills/hero_effects/SkillFX_Hero.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::CharacterFlag;

// The effects of a record and its copies; it also holds the game-end subscription, withdrawn
// when the last owning copy goes.
struct SkillFXTrigger::Store {
  // Owns the registered effects. Their order matters: the front one answers the GetBaseTargetType
  // calls, and StartFXAll starts them from front to back.
  EffectList list;
  // Removed effects live on with the store: an effect may be removed while one of its own calls
  // is running (an exit that removes, a start that removes its source's effects).
  EffectList retired;
  // Plain pointers to effects owned by the list, keyed by the id after replacement. This is what
  // AddSkillFX checks for duplicates and what StartFX searches.
  std::map<int32_t, SkillFX_Base*> map;
  // A projectile's record keeps the map's entries of removed effects for Rearm, so that taking
  // them back allocates nothing; other records let them go.
  bool keepsEntries = false;
  // Map nodes taken out by RemoveSkillFXAll. Their keys and pointers are leftovers until Rearm
  // overwrites both, so nothing may read them before that.
  std::vector<std::map<int32_t, SkillFX_Base*>::node_type> spareNodes;
  engine::Connection gameEnd{};
  // True from SubscribeGameEnd until the handler fires. It is kept in the store and not in the
  // record, so copies that subscribe again do not add a second handler.
  bool subscribed = false;
  // This body runs before the members are destroyed, so the handler is withdrawn while the effects
  // still exist.
  ~Store() {
    if (subscribed) InGameController::OnGameEnd.remove(gameEnd);
  }
};

namespace {
// Shared empties for records without a store. The getters return references, so they need an
// object that outlives the call.
const SkillFXTrigger::EffectList kNoEffects;
const std::map<int32_t, SkillFX_Base*> kNoMap;
}  // namespace

// Leaves m_Store null, which is why the methods test it before use.
SkillFXTrigger::SkillFXTrigger() = default;

// Gives the record a new, empty store, so it shares nothing with earlier records of the same
// owner. A null owner is accepted: Character stays empty and IsPlayer false, but Initialized is
// still set.
void SkillFXTrigger::InitCommon(ObjectBase* owner, const std::string& hitEffectName) {
  Owner = owner;
  Initialized = true;
  Character = owner != nullptr ? owner->Character : nullptr;
  IsPlayer = Character.get() != nullptr && Character->IsPlayer();
  m_Store = std::make_shared<Store>();
  SetHitEffectName(hitEffectName);
}

// The order of the body matters. Register gives each effect a copy of the record as it stands at
// that moment, so level, attack type, collider, slot and the passive flag are filled in before the
// first AddSkillFX.
SkillFXTrigger::SkillFXTrigger(ObjectBase* owner, int32_t skillID, int32_t skillLV,
                               Battle::AttackType attackType, Battle::ColliderData sightCollider,
                               SkillTriggerType triggerType, const std::string& hitEffectName,
                               const std::vector<int32_t>& extraFXIDs) {
  InitCommon(owner, hitEffectName);
  m_Store->keepsEntries = triggerType == SkillTriggerType::PROJECTILE;
  SkillID = skillID;
  SkillLV = skillLV;
  AttackType = attackType;
  SightCollider = sightCollider;
  // Without a row for the skill, SkillSlot stays 0 and IsPassive false; the constructor carries on
  // and can still add effects.
  if (const TableData::TableData_Skillbase* row = TableManager::Skill::Base::Find(skillID)) {
    SkillSlot = row->SkillSlot;
    IsPassive = TableManager::Skill::Base::FindActiveType(skillID) == Battle::ActiveType::PASSIVE;
  }
  // A signature takes its table effects at whatever level it has, a skill only from level 1. A
  // skill at level 0, or a projectile at any level, therefore starts with just the ids in
  // extraFXIDs.
  const bool tableEffects = triggerType == SkillTriggerType::SIGNATURE ||
                            (triggerType == SkillTriggerType::SKILL && skillLV >= 1);
  if (tableEffects) {
    if (auto rows = GameDataManager::Instance()->GetSkillFXList2(skillID, skillLV)) {
      // Uses the level of the row, which may differ from the skillLV that was asked for.
      for (const auto& row : *rows) AddSkillFX(row->ID, row->SkillLV);
    }
  }
  // Added after the table effects, so a table effect stays at the front of the list. An extra id
  // that the table already supplied is dropped by the duplicate check in AddSkillFX.
  for (int32_t id : extraFXIDs) AddSkillFX(id, SkillLV);
  SubscribeGameEnd();
}

// SkillID and SkillLV keep their default 0, so StartFX looks up the rows of an artifact's effects
// at level 0. Nothing is subscribed here, so the end of the game does not empty this record by
// itself.
SkillFXTrigger::SkillFXTrigger(ObjectBase* owner, int32_t /*artifactID*/,
                               const std::string& hitEffectName,
                               const std::vector<float>& /*parameters*/) {
  InitCommon(owner, hitEffectName);
  AttackType = Battle::AttackType::PHYSICAL;
  SightCollider = Battle::Constants::COLLIDER_NULL;
  SkillSlot = -1;
}

// Must run on a record that owns its store. From a WeakCopy handle the weak pointer below would be
// expired from the start, and the handler would return without removing anything.
void SkillFXTrigger::SubscribeGameEnd() {
  Store* store = m_Store.get();
  if (store->subscribed) return;
  std::weak_ptr<Store> weak = m_Store;
  // The handler captures only weak handles. An owning one would keep the store alive inside the
  // signal, and ~Store, which withdraws the handler, would not run.
  store->gameEnd = InGameController::OnGameEnd.add([weak, copy = WeakCopy()]() mutable {
    // The lock also owns the store for the length of the call, so an exit that drops the last
    // outside copy cannot destroy it halfway through the removal.
    std::shared_ptr<Store> alive = weak.lock();
    if (!alive) return;
    // The handler withdraws itself, then force-exits and empties the record.
    InGameController::OnGameEnd.remove(alive->gameEnd);
    // Cleared before the exits run: ~Store then leaves the spent connection alone, and a later
    // Rearm can subscribe afresh.
    alive->subscribed = false;
    copy.m_Store = alive;
    copy.RemoveSkillFXAll(true);
    // The captured record became an owner two lines up. Giving the handle back keeps the handler
    // object from holding the store after the call.
    copy.m_Store.reset();
  });
  store->subscribed = true;
}

// An owning copy inside an effect would close a circle, store to effect to record to store, and
// none of them would be freed. The weak handle does not turn null when the store dies, so a null
// test on it proves nothing about lifetime: whoever keeps such a copy must not use it after the
// store has gone. Without a store the copy's handle is null as well.
SkillFXTrigger SkillFXTrigger::WeakCopy() const {
  SkillFXTrigger copy = *this;
  // Aliasing with an empty owner: the handle names the store without keeping it alive.
  copy.m_Store = std::shared_ptr<Store>(std::shared_ptr<Store>(), m_Store.get());
  return copy;
}

// The reference points into the store, so it is good only while the store lives, and adding or
// removing effects invalidates iterators taken from it.
const SkillFXTrigger::EffectList& SkillFXTrigger::m_lisSkillFX() const {
  return m_Store ? m_Store->list : kNoEffects;
}
const std::map<int32_t, SkillFX_Base*>& SkillFXTrigger::m_dicSkillFX() const {
  return m_Store ? m_Store->map : kNoMap;
}

// Without a unit the factor is 0, not 1, so anything multiplied by it comes to 0.
float SkillFXTrigger::DamageMULT() const {
  const CharacterBase* unit = Character.get();
  return unit != nullptr ? unit->MultDamage_InitData : 0.0f;
}
float SkillFXTrigger::DamageMULT_Critical() const {
  const CharacterBase* unit = Character.get();
  return unit != nullptr ? unit->MultDamageCritical() : 0.0f;
}

// Reads whichever effect is at the front now, so removing that effect can change the answer, and
// so can Rearm, which restores effects in the order of their removal.
Battle::TargetType1 SkillFXTrigger::GetBaseTargetType1() const {
  const EffectList& list = m_lisSkillFX();
  return list.empty() ? Battle::TargetType1::NONE : list.front()->GetTargetType1();
}
Battle::TargetType2 SkillFXTrigger::GetBaseTargetType2() const {
  const EffectList& list = m_lisSkillFX();
  return list.empty() ? Battle::TargetType2::NULL_ : list.front()->GetTargetType2();
}
Battle::TargetType3 SkillFXTrigger::GetBaseTargetType3() const {
  const EffectList& list = m_lisSkillFX();
  return list.empty() ? Battle::TargetType3::NONE : list.front()->GetTargetType3();
}
int32_t SkillFXTrigger::GetSkillFXCount() const {
  return static_cast<int32_t>(m_lisSkillFX().size());
}

// The unit's replacement comes before the duplicate check, so the check sees the final id. If the
// unit turns 10 into 20 and 20 is already registered, adding 10 does nothing. Checking before the
// factory call also avoids making an object just to drop it.
void SkillFXTrigger::AddSkillFX(int32_t fxID, int32_t skillLV) {
  if (!m_Store) return;
  if (const CharacterBase* unit = Character.get()) fxID = unit->GetFXChanger(fxID);
  if (m_Store->map.count(fxID) != 0) return;
  Register(GetSkillFXClass(fxID, skillLV), fxID, skillLV);
}

// Takes ownership in any case: an effect that is refused here is destroyed when the call returns,
// so the caller must not keep a plain pointer to it without checking the map.
void SkillFXTrigger::AddSkillFX(std::unique_ptr<SkillFX_Base> effect, int32_t fxID,
                                int32_t skillLV) {
  if (!m_Store || !effect) return;
  if (const CharacterBase* unit = Character.get()) fxID = unit->GetFXChanger(fxID);
  if (m_Store->map.count(fxID) != 0) return;
  Register(std::move(effect), fxID, skillLV);
}

void SkillFXTrigger::Register(std::unique_ptr<SkillFX_Base> effect, int32_t fxID, int32_t skillLV) {
  // Init runs before the effect is in the list or the map, so it cannot find itself through the
  // record. When it fails, the object is freed on return and the store is unchanged.
  if (!effect || !effect->Init(fxID, skillLV, WeakCopy())) return;
  // The plain pointer has to be read before the next line moves the effect away.
  m_Store->map[fxID] = effect.get();
  m_Store->list.push_back(std::move(effect));
}

// Refusals come first: a default record, then a unit in VICTORY or DEFEAT. A record without a unit
// skips the second test and may still start effects.
bool SkillFXTrigger::StartFX(int32_t fxID) {
  if (!Initialized || !m_Store) return false;
  if (const CharacterBase* unit = Character.get()) {
    if (unit->FlagEquals(CharacterFlag::VICTORY) || unit->FlagEquals(CharacterFlag::DEFEAT))
      return false;
  }
  auto found = m_Store->map.find(fxID);
  if (found == m_Store->map.end()) {
    const TableData::TableData_Skillfx* row =
        GameDataManager::Instance()->FindSkillFXData(fxID, SkillLV);
    // The id is compared because the effect is about to be added under the one that was asked for;
    // a row with another id counts as no row.
    if (row == nullptr || row->ID != fxID) return false;
    // The level comes from the row. With a record at level 4 and rows at levels 1 and 3, the
    // effect is added at level 3.
    AddSkillFX(fxID, row->SkillLV);
    // AddSkillFX reports nothing back, so a second search tells whether an effect now stands under
    // this id.
    found = m_Store->map.find(fxID);
    if (found == m_Store->map.end()) return false;
  }
  SkillFX_Base* effect = found->second;
  effect->StartFX();
  // The pointer is still good if the effect was removed during its own start, since removal moves
  // the object to the retired list and does not free it.
  return effect->IsStart;
}

// Goes through StartFX by id, so its refusals apply to each effect in turn. An index is used
// because an effect added during a start may make the vector reallocate, which would break an
// iterator.
void SkillFXTrigger::StartFXAll() {
  if (!m_Store) return;
  // The length is read on every pass: effects added while starting are started too.
  for (size_t i = 0; i < m_Store->list.size(); ++i) StartFX(m_Store->list[i]->ID);
}

// Reaches the effects registered at this moment; one added later does not receive these
// parameters. The range loop requires that an effect's SetParams neither adds to nor removes from
// this record.
void SkillFXTrigger::SetParams(const std::vector<SkillFXParams::SkillFX_Param>& parameters) {
  for (const auto& effect : m_lisSkillFX()) effect->SetParams(parameters);
}

// Searches by address, so null, an effect of another record or one already removed is ignored.
// That makes a second removal from within the effect's own exit harmless.
void SkillFXTrigger::RemoveSkillFX(SkillFX_Base* effect, bool callRemoveInit) {
  if (!m_Store || effect == nullptr) return;
  EffectList& list = m_Store->list;
  auto it =
      std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.get() == effect; });
  if (it == list.end()) return;
  // Moving out leaves a null slot, which must be erased before the id search below, because that
  // search reads the ID of every element.
  std::unique_ptr<SkillFX_Base> owned = std::move(*it);
  list.erase(it);
  // Two listed effects can share an id after Rearm, when an id was removed, added anew and removed
  // again. The map entry goes only when no other listed effect has the id.
  const bool sameIdLeft =
      std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->ID == owned->ID; });
  auto mapped = m_Store->map.find(owned->ID);
  if (mapped != m_Store->map.end() && !sameIdLeft) m_Store->map.erase(mapped);
  SkillFX_Base* removed = owned.get();
  // Retired before the exit runs, so the exit finds the effect already unregistered while its
  // object stays alive.
  m_Store->retired.push_back(std::move(owned));
  if (callRemoveInit) removed->RemoveInitFX();
}

// Unregisters everything, then runs the exits. An effect with IsIgnoreRemoveInit is retired like
// the others; without force it merely misses its exit call.
void SkillFXTrigger::RemoveSkillFXAll(bool force) {
  if (!m_Store) return;
  // Taken out first: an exit that starts or removes effects of this record finds it empty.
  const size_t first = m_Store->retired.size();
  for (auto& effect : m_Store->list) m_Store->retired.push_back(std::move(effect));
  m_Store->list.clear();
  // extract unlinks a node without freeing it, so the loop ends with an empty map and the nodes
  // saved. For other records the clear below frees the entries.
  if (m_Store->keepsEntries) {
    while (!m_Store->map.empty())
      m_Store->spareNodes.push_back(m_Store->map.extract(m_Store->map.begin()));
  }
  m_Store->map.clear();
  // The size is read on each pass and the element fetched by index, because an exit may retire
  // further effects, which lengthens the vector and can move its storage.
  for (size_t i = first; i < m_Store->retired.size(); ++i) {
    SkillFX_Base* effect = m_Store->retired[i].get();
    if (force || !effect->IsIgnoreRemoveInit) effect->RemoveInitFX();
  }
}

// Calls nothing on the effects: they come back in the state in which they were left, with the
// record copy they got in Register. Effects still listed stay in front of the returning ones.
void SkillFXTrigger::Rearm() {
  if (!m_Store) return;
  for (auto& effect : m_Store->retired) {
    const int32_t id = effect->ID;
    // For an id that was retired twice, the first one keeps the map entry, while both return to
    // the list.
    if (m_Store->map.count(id) == 0) {
      if (m_Store->spareNodes.empty()) {
        m_Store->map[id] = effect.get();
      } else {
        // Any spare node will do, since its key and pointer are both overwritten. A node handle,
        // unlike an element inside the map, allows its key to be changed. Effects removed singly
        // left no node behind, so the spares can run out and the branch above allocates.
        auto node = std::move(m_Store->spareNodes.back());
        m_Store->spareNodes.pop_back();
        node.key() = id;
        node.mapped() = effect.get();
        m_Store->map.insert(std::move(node));
      }
    }
    m_Store->list.push_back(std::move(effect));
  }
  // Drops the null pointers left by the moves. Without this, the next Rearm would read an ID
  // through null.
  m_Store->retired.clear();
  // Does nothing while the earlier subscription still stands; after a game end it adds a new
  // handler with a new copy of the record.
  SubscribeGameEnd();
}

// Keeps the name and UseHitEffect in step, so change the name through here and not by writing the
// field.
void SkillFXTrigger::SetHitEffectName(const std::string& name) {
  HitEffectName = name;
  UseHitEffect = !name.empty();
}

float SkillFXTrigger::GetStat(Battle::CharacterStat::StatType type) const {
  const CharacterBase* unit = Character.get();
  return unit != nullptr ? unit->GetTotalStat(type) : 0.0f;
}

// Looks at listed effects only. Once they are removed the answer is false, even if the last hit
// was critical, so ask before removing.
bool SkillFXTrigger::CheckSkillCritical() const {
  const EffectList& list = m_lisSkillFX();
  return std::any_of(list.begin(), list.end(), [](const auto& e) { return e->IsCritical; });
}

namespace {
// Case labels need integer constants, and a scoped enum does not convert by itself. The values
// used below must be distinct, or the switch does not compile.
constexpr int32_t Id(Battle::SkillFXID id) { return static_cast<int32_t>(id); }
}  // namespace

// Returns a bare object that is not usable until Register has called its Init. The first switch
// needs no table row, the second depends on one. A null result makes Register drop the request.
std::unique_ptr<SkillFX_Base> SkillFXTrigger::GetSkillFXClass(int32_t fxID, int32_t skillLV) {
  using Battle::SkillFXID;
  using Battle::SkillFXType;
  // The hero ids first, whatever their rows say.
  switch (fxID) {
    case Id(SkillFXID::REDEYE_2_FX1):
      return std::make_unique<SkillFX_REDEYE_2_FX1>();
    case Id(SkillFXID::BROWNPONY_3_FX1):
      return std::make_unique<SkillFX_BROWNPONY_3_FX1>();
    // Ids stacked on one return share a class. The constructor gets no argument, so the object
    // learns which id it serves from Init.
    case Id(SkillFXID::CARROT_1_FX2):
    case Id(SkillFXID::CARROT_H_1_FX2):
      return std::make_unique<SkillFX_CARROT_1_FX2>();
    case Id(SkillFXID::SKYBLUE_1_FX1):
    case Id(SkillFXID::SKYBLUE_H_1_FX1):
      return std::make_unique<SkillFX_SKYBLUE_1_FX1>();
    case Id(SkillFXID::SKYBLUE_2_FX1):
      return std::make_unique<SkillFX_SKYBLUE_2_FX1>();
    case Id(SkillFXID::REDHOOD_3_FX1):
      return std::make_unique<SkillFX_REDHOOD_3_FX1>();
    case Id(SkillFXID::HIGHELF_1_FX1):
    case Id(SkillFXID::HIGHELF_H_1_FX1):
      return std::make_unique<SkillFX_HIGHELF_1_FX1>();
    case Id(SkillFXID::HIGHELF_4_FX1):
      return std::make_unique<SkillFX_HIGHELF_4_FX1>();
    case Id(SkillFXID::BULLYGIRL_3_FX1):
      return std::make_unique<SkillFX_BULLYGIRL_3_FX1>();
    case Id(SkillFXID::BULLYGIRL_4_FX1):
      return std::make_unique<SkillFX_BULLYGIRL_4_FX1>();
    case Id(SkillFXID::BLACKSMITH_1_FX1):
    case Id(SkillFXID::BLACKSMITH_H_1_FX1):
      return std::make_unique<SkillFX_BLACKSMITH_1_FX1>();
    case Id(SkillFXID::BLACKSMITH_2_FX1):
      return std::make_unique<SkillFX_BLACKSMITH_2_FX1>();
    case Id(SkillFXID::PIRATE_1_FX1):
    case Id(SkillFXID::PIRATE_H_1_FX1):
      return std::make_unique<SkillFX_PIRATE_1_FX1>();
    case Id(SkillFXID::PIRATE_1_FX2):
    case Id(SkillFXID::PIRATE_H_1_FX2):
      return std::make_unique<SkillFX_PIRATE_1_FX2>();
    case Id(SkillFXID::GAMBLER_4_FX1):
      return std::make_unique<SkillFX_GAMBLER_4_FX1>();
    case Id(SkillFXID::BABA_3_FX1):
      return std::make_unique<SkillFX_BABA_3_FX1>();
    case Id(SkillFXID::CRUSADER_1_FX1):
    case Id(SkillFXID::CRUSADER_1_FX3):
      return std::make_unique<SkillFX_CRUSADER_1_FX1>();
    case Id(SkillFXID::CRUSADER_2_FX1):
      return std::make_unique<SkillFX_CRUSADER_2_FX1>();
    case Id(SkillFXID::CRUSADER_4_FX1):
      return std::make_unique<SkillFX_CRUSADER_4_FX1>();
    case Id(SkillFXID::JUNGLE_1_FX1):
    case Id(SkillFXID::JUNGLE_H_1_FX1):
      return std::make_unique<SkillFX_Jungle_1_FX1>();
    case Id(SkillFXID::DARKELF_SIG_FX1):
      return std::make_unique<SkillFX_DARKELF_SIG>();
    case Id(SkillFXID::NUN_1_FX1):
    case Id(SkillFXID::NUN_H_1_FX1):
      return std::make_unique<SkillFX_NUN_1_FX1>();
    case Id(SkillFXID::NUN_2_FX1):
      return std::make_unique<SkillFX_NUN_2_FX1>();
    case Id(SkillFXID::ICE_4_FX1):
      return std::make_unique<SkillFX_ICE_4_FX1>();
    case Id(SkillFXID::COOK_1_FX1):
      return std::make_unique<SkillFX_COOK_1_FX1>();
    case Id(SkillFXID::COOK_2_FX1):
      return std::make_unique<SkillFX_COOK_2_FX1>();
    case Id(SkillFXID::COOK_3_FX1):
      return std::make_unique<SkillFX_COOK_3_FX1>();
    case Id(SkillFXID::FIANCE_3_FX1):
      return std::make_unique<SkillFX_FIANCE_3_FX1>();
    case Id(SkillFXID::SWORDCAT_1_FX2):
    case Id(SkillFXID::SWORDCAT_H_1_FX2):
      return std::make_unique<SkillFX_SWORDCAT_1_FX2>();
    case Id(SkillFXID::FLOWER_1_FX1):
    case Id(SkillFXID::FLOWER_H_1_FX1):
      return std::make_unique<SkillFX_FLOWER_1_FX1>();
    case Id(SkillFXID::MIDDLE_2_FX1):
      return std::make_unique<SkillFX_MIDDLE_2_FX1>();
    case Id(SkillFXID::QUEEN_1_FX2):
    case Id(SkillFXID::QUEEN_H_1_FX2):
      return std::make_unique<SkillFX_Queen_1_FX2>();
    case Id(SkillFXID::GDRAGON_1_FX1):
      return std::make_unique<SkillFX_GDRAGON_1_FX1>();
    case Id(SkillFXID::GDRAGON_2_FX2):
      return std::make_unique<SkillFX_GDRAGON_2_FX2>();
    case Id(SkillFXID::GDRAGON_3_FX1):
      return std::make_unique<SkillFX_GDRAGON_3_FX1>();
    case Id(SkillFXID::GDRAGON_4_FX1):
      return std::make_unique<SkillFX_GDRAGON_4_FX1>();
    case Id(SkillFXID::REDHEAD_1_FX1):
    case Id(SkillFXID::REDHEAD_H_1_FX1):
      return std::make_unique<SkillFX_REDHEAD_1_FX1>();
    case Id(SkillFXID::DUALCROSS_1_FX2):
    case Id(SkillFXID::DUALCROSS_H_1_FX2):
      return std::make_unique<SkillFX_DUALCROSS_1_FX2>();
    case Id(SkillFXID::DUALCROSS_3_FX1):
      return std::make_unique<SkillFX_DUALCROSS_3_FX1>();
    case Id(SkillFXID::DUALCROSS_4_FX1):
      return std::make_unique<SkillFX_DUALCROSS_4_FX1>();
    case Id(SkillFXID::FOXY_4_FX1):
      return std::make_unique<SkillFX_FOXY_4_FX1>();
    case Id(SkillFXID::PRIEST_2_FX1):
      return std::make_unique<SkillFX_PRIEST_2_FX1>();
    case Id(SkillFXID::MIKO_1_FX1):
    case Id(SkillFXID::MIKO_H_1_FX1):
      return std::make_unique<SkillFX_MIKO_1_FX1>();
    case Id(SkillFXID::AKIMBO_0_FX1):
      return std::make_unique<SkillFX_AKIMBO_0_FX1>();
    case Id(SkillFXID::AKIMBO_1_FX1):
      return std::make_unique<SkillFX_AKIMBO_1_FX1>();
    case Id(SkillFXID::AKIMBO_1_FX2):
      return std::make_unique<SkillFX_AKIMBO_1_FX2>();
    case Id(SkillFXID::AKIMBO_SIG_FX1):
      return std::make_unique<SkillFX_AKIMBO_SIG_FX1>();
    case Id(SkillFXID::SUGAR_1_FX1):
    case Id(SkillFXID::SUGAR_H_1_FX1):
      return std::make_unique<SkillFX_SUGAR_1_FX1>();
    case Id(SkillFXID::SUGAR_1_FX2):
    case Id(SkillFXID::SUGAR_H_1_FX2):
      return std::make_unique<SkillFX_SUGAR_1_FX2>();
    case Id(SkillFXID::SUGAR_3_FX1):
      return std::make_unique<SkillFX_SUGAR_3_FX1>();
    case Id(SkillFXID::SUGAR_SIG_HEAL):
      return std::make_unique<SkillFX_SUGAR_SIG_Heal>();
    // Four ids end in one class here, covering both FX1 and FX2, so a change to that class affects
    // both effects.
    case Id(SkillFXID::GUITAR_1_FX1):
    case Id(SkillFXID::GUITAR_1_FX2):
    case Id(SkillFXID::GUITAR_H_1_FX1):
    case Id(SkillFXID::GUITAR_H_1_FX2):
      return std::make_unique<SkillFX_GUITAR_1_FX1>();
    case Id(SkillFXID::GUITAR_2_FX1):
    case Id(SkillFXID::GUITAR_H_2_FX1):
      return std::make_unique<SkillFX_GUITAR_2_FX1>();
    case Id(SkillFXID::GUITAR_4_FX1):
    case Id(SkillFXID::GUITAR_H_4_FX1):
      return std::make_unique<SkillFX_GUITAR_4_FX1>();
    case Id(SkillFXID::HARP_3_FX1):
      return std::make_unique<SkillFX_HARP_3_FX1>();
    case Id(SkillFXID::DEATHSCYTHE_2_FX1):
      return std::make_unique<SkillFX_DEATHSCYTHE_2_FX1>();
    case Id(SkillFXID::SABRE_1_FX1):
    case Id(SkillFXID::SABRE_H_1_FX1):
      return std::make_unique<SkillFX_Sabre_1_FX1>();
    case Id(SkillFXID::SABRE_4_FX1):
    case Id(SkillFXID::SABRE_H_4_FX1):
      return std::make_unique<SkillFX_SABRE_4_FX1>();
    case Id(SkillFXID::SABRE_5_FX1):
    case Id(SkillFXID::SABRE_H_5_FX1):
      return std::make_unique<SkillFX_SABRE_5_FX1>();
    case Id(SkillFXID::CLERIC_1_FX1):
    case Id(SkillFXID::CLERIC_H_1_FX1):
      return std::make_unique<SkillFX_CLERIC_1_FX1>();
    case Id(SkillFXID::CLERIC_2_FX1):
    case Id(SkillFXID::CLERIC_H_2_FX1):
      return std::make_unique<SkillFX_CLERIC_2_FX1>();
    case Id(SkillFXID::CLERIC_3_FX1):
    case Id(SkillFXID::CLERIC_H_3_FX1):
      return std::make_unique<SkillFX_CLERIC_3_FX1>();
    case Id(SkillFXID::FLORA_1_FX1):
    case Id(SkillFXID::FLORA_H_1_FX1):
      return std::make_unique<SkillFX_FLORA_1_FX1>();
    case Id(SkillFXID::FLORA_2_FX1):
    case Id(SkillFXID::FLORA_H_2_FX1):
      return std::make_unique<SkillFX_FLORA_2_FX1>();
    case Id(SkillFXID::PAJAMA_1_FX4):
    case Id(SkillFXID::PAJAMA_H_1_FX4):
      return std::make_unique<SkillFX_PAJAMA_1_FX4>();
    case Id(SkillFXID::PAJAMA_2_FX1):
    case Id(SkillFXID::PAJAMA_H_2_FX1):
      return std::make_unique<SkillFX_PAJAMA_2_FX1>();
    case Id(SkillFXID::MIDNIGHT_1_FX1):
    case Id(SkillFXID::MIDNIGHT_H_1_FX1):
      return std::make_unique<SkillFX_MIDNIGHT_1_FX1>();
    case Id(SkillFXID::MIDNIGHT_2_FX1):
    case Id(SkillFXID::MIDNIGHT_H_2_FX1):
      return std::make_unique<SkillFX_MIDNIGHT_2_FX1>();
    // As with GUITAR_1, the FX1 and FX2 ids share the class.
    case Id(SkillFXID::MIDNIGHT_3_FX1):
    case Id(SkillFXID::MIDNIGHT_3_FX2):
    case Id(SkillFXID::MIDNIGHT_H_3_FX1):
    case Id(SkillFXID::MIDNIGHT_H_3_FX2):
      return std::make_unique<SkillFX_MIDNIGHT_3_FX1>();
    case Id(SkillFXID::LAMPLIGHT_1_FX1):
    case Id(SkillFXID::LAMPLIGHT_H_1_FX1):
      return std::make_unique<SkillFX_LAMPLIGHT_1_FX1>();
    case Id(SkillFXID::LAMPLIGHT_2_FX1):
    case Id(SkillFXID::LAMPLIGHT_H_2_FX1):
      return std::make_unique<SkillFX_LAMPLIGHT_2_FX1>();
    case Id(SkillFXID::LAMPLIGHT_2_FX2):
    case Id(SkillFXID::LAMPLIGHT_H_2_FX2):
      return std::make_unique<SkillFX_LAMPLIGHT_2_FX2>();
    case Id(SkillFXID::IDOL_1_FX1):
    case Id(SkillFXID::IDOL_H_1_FX1):
      return std::make_unique<SkillFX_IDOL_1_FX1>();
    case Id(SkillFXID::IDOL_2_FX1):
    case Id(SkillFXID::IDOL_H_2_FX1):
      return std::make_unique<SkillFX_IDOL_2_FX1>();
    case Id(SkillFXID::IDOL_3_FX1):
    case Id(SkillFXID::IDOL_H_3_FX1):
      return std::make_unique<SkillFX_IDOL_3_FX1>();
    case Id(SkillFXID::DARKTEMPLAR_1_FX1):
    case Id(SkillFXID::DARKTEMPLAR_H_1_FX1):
      return std::make_unique<SkillFX_DARKTEMPLAR_1_FX1>();
    case Id(SkillFXID::DARKTEMPLAR_3_FX1):
    case Id(SkillFXID::DARKTEMPLAR_H_3_FX1):
      return std::make_unique<SkillFX_DARKTEMPLAR_3_FX1>();
    case Id(SkillFXID::TAILOR_2_FX1):
    case Id(SkillFXID::TAILOR_H_2_FX1):
      return std::make_unique<SkillFX_TAILOR_2_FX1>();
    case Id(SkillFXID::TAILOR_3_FX1):
    case Id(SkillFXID::TAILOR_H_1_FX1):
      return std::make_unique<SkillFX_TAILOR_3_FX1>();
    case Id(SkillFXID::TAILOR_4_FX1):
    case Id(SkillFXID::TAILOR_H_4_FX1):
      return std::make_unique<SkillFX_TAILOR_4_FX1>();
    case Id(SkillFXID::TAILOR_SIG_FX1):
      return std::make_unique<SkillFX_TAILOR_SIG_FX1>();
    case Id(SkillFXID::SHAMAN_4_FX1):
    case Id(SkillFXID::SHAMAN_H_4_FX1):
      return std::make_unique<SkillFX_SHAMAN_4_FX1>();
    case Id(SkillFXID::JACKRABBIT_3_FX1):
      return std::make_unique<SkillFX_JACKRABBIT_3_FX1>();
    case Id(SkillFXID::EVILPET_1_FX1):
      return std::make_unique<SkillFX_EVILPET_1_FX1>();
    case Id(SkillFXID::EVILPET_2_FX1):
      return std::make_unique<SkillFX_EVILPET_2_FX1>();
    case Id(SkillFXID::EVILPET_4_FX1):
      return std::make_unique<SkillFX_EVILPET_4_FX1>();
    default:
      break;
  }
  // Reached by ids that have no case above. Here the level matters too, as the type is looked up
  // by id and level together.
  const Battle::SkillEnumGroup* group = TableManager::Skill::FX::FindEnum(fxID, skillLV);
  if (group == nullptr) return nullptr;
  switch (group->skillFXType) {
    // A row of type NONE yields no effect at all, unlike an unlisted type, which gets the plain
    // SkillFX_Base from the default branch.
    case SkillFXType::NONE:
      return nullptr;
    case SkillFXType::ATTACK:
      return std::make_unique<SkillFX_Attack>();
    case SkillFXType::ATTACK_ADDMP:
      return std::make_unique<SkillFX_Attack_AddMP>();
    case SkillFXType::ATTACK_BUFFEXIT:
      return std::make_unique<SkillFX_Attack_BuffExit>();
    case SkillFXType::ATTACK_BUFFEXIT_FORCE:
      return std::make_unique<SkillFX_Attack_BuffExit_Force>();
    case SkillFXType::HEAL:
      return std::make_unique<SkillFX_Heal>();
    case SkillFXType::BUFF:
      return std::make_unique<SkillFX_Buff>();
    case SkillFXType::BUFF_BUFFEXIT:
      return std::make_unique<SkillFX_Buff_BuffExit>();
    case SkillFXType::BUFF_MULTICOUNT:
      return std::make_unique<SkillFX_Buff_MultiCount>();
    case SkillFXType::WARP:
      return std::make_unique<SkillFX_Warp>();
    case SkillFXType::TICK:
      return std::make_unique<SkillFX_Tick>();
    case SkillFXType::TICK_BUFF:
      return std::make_unique<SkillFX_Tick_Buff_Follow>();
    case SkillFXType::TICK_FOLLOW:
      return std::make_unique<SkillFX_Tick_Follow>();
    case SkillFXType::TICK_CURE:
      return std::make_unique<SkillFX_Tick_Cure>();
    case SkillFXType::CURE:
      return std::make_unique<SkillFX_Cure>();
    case SkillFXType::CURE_BUFFEXIT:
      return std::make_unique<SkillFX_Cure_BuffExit>();
    case SkillFXType::CURE_CC:
      return std::make_unique<SkillFX_Cure_CC>();
    case SkillFXType::REMOVE_BUFF:
      return std::make_unique<SkillFX_RemoveBuff>();
    case SkillFXType::CHANGE_SKILLFX:
      return std::make_unique<SkillFX_ChangeSkillFX>();
    case SkillFXType::CHANGE_BUFF:
      return std::make_unique<SkillFX_ChangeBuff>();
    case SkillFXType::CHANGE_BUFF_3PREV1POST:
      return std::make_unique<SkillFX_ChangeBuff_3Prev1Post>();
    case SkillFXType::ADDMP:
      return std::make_unique<SkillFX_AddMP>();
    case SkillFXType::ADDHP_RATIO:
      return std::make_unique<SkillFX_AddHP_Ratio>();
    case SkillFXType::SPAWN:
      return std::make_unique<SkillFX_Spawn>();
    case SkillFXType::QUEEN_SIG_ADDHP_RATIO:
      return std::make_unique<SkillFX_QUEEN_SIG_AddHP_Ratio>();
    default:
      // CUSTOM, DEBUFF and any value without a class of its own.
      return std::make_unique<SkillFX_Base>();
  }
}
