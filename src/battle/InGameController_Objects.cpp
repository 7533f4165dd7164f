// The battle's short-lived objects: projectiles, particles, damage numbers, buff icons, idle
// coins and guild-boss boxes, taken from the object pool, kept in lists, stepped in a fixed order
// and given back; with them the delayed sounds, the DPS meter, the pauses and speeds of particles
// and the unique numbers of battle objects.
//
// With the display off (a battle simulated for its result) only what can change the result is
// made: projectiles, coins and the position particles that do not ask to be skipped.

#include <algorithm>
#include <limits>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/objects/BossDropItem.h"
#include "battle/objects/BuffIcon.h"
#include "battle/objects/DamageMarkerBase.h"
#include "battle/objects/DropCoin.h"
#include "battle/skills/ProjectileBase.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "model/DataStorage/Option_Game.h"
#include "tables/registry/Unit.h"

namespace Constants = Battle::Constants;

namespace {

bool DisplayOff() { return CharacterBase::DisplayOff(); }

const Battle::BattleNameGroup& Names() {
  static const Battle::BattleNameGroup defaults{};
  return Constants::Names ? *Constants::Names : defaults;
}

// A skinned unit's effects may be replaced by its skin's own: the skin's voice row keyed by the
// effect name gives the asset to use.
std::string_view SkinAssetName(const CharacterBase* unit, const std::string& name) {
  // The result is a view into either the caller's string or the table row, so the name passed in
  // must outlive its use. A unit without a skin, or a skin without a row for this effect, keeps
  // the plain name.
  if (unit == nullptr || !unit->UseSkin) return name;
  const TableData::TableData_Voice* row = TableManager::Skin::FindVoice(unit->SkinID, name);
  return row != nullptr ? row->Valuse.view() : std::string_view(name);
}

template <class T>
T* TakeFromPool(std::string_view name, AssetBundleType type) {
  // Null covers three cases alike: no pools installed, no object for the name, or an object
  // without the wanted component. The spawn methods then make nothing.
  InGamePools* pools = InGamePools::Installed;
  engine::SceneObject* obj = pools != nullptr ? pools->GetItem(name, type) : nullptr;
  return obj != nullptr ? obj->get_component<T>() : nullptr;
}

void GiveBack(engine::Component* c, AssetBundleType type) {
  if (InGamePools* pools = InGamePools::Installed) pools->ReturnItem(&c->object(), type, false);
}

// A particle or projectile given back: what others hold of its use reads missing.
void GiveBack(ObjectBase* o, AssetBundleType type) {
  // The use is ended before the object goes back, so nobody still holds it as live once the pool
  // can hand it out again.
  o->BeginPoolUse();
  // The cast selects the Component overload; without it the call would pick this same function and
  // recurse without end.
  GiveBack(static_cast<engine::Component*>(o), type);
}

template <class T>
void Forget(std::vector<engine::Ref<T>>& list, const T* item) {
  // Removes the first match only, so an entry listed twice needs two calls. An item that is not
  // listed is no error.
  auto it = std::find(list.begin(), list.end(), engine::Ref<T>(item));
  if (it != list.end()) list.erase(it);
}

// Walks a list by index, reading its length again before every element: objects added during
// the walk are stepped in it, and an object that removes itself makes the next one wait a step.
template <class T, class F>
void WalkByIndex(std::vector<engine::Ref<T>>& list, F&& step) {
  // With A, B, C listed, A removing itself at index 0 moves B to 0 and C to 1; the walk goes on at
  // 1 with C, and B is stepped next time.
  for (size_t i = 0; i < list.size(); ++i) {
    if (T* item = list[i].get()) step(*item);
  }
}

// Removes every entry that still exists, from the last: a removal shortens the list (a particle
// listed twice may take two entries at once).
template <class T, class F>
void RemoveFromLast(std::vector<engine::Ref<T>>& list, F&& remove) {
  // If the removal at index 4 of five entries takes two, the length is 3: index 3 is skipped and
  // the walk goes on at 2. Entries whose object no longer exists stay in the list.
  for (size_t i = list.size(); i-- > 0;) {
    if (i >= list.size()) continue;
    if (T* item = list[i].get()) remove(item);
  }
}

}  // namespace

// The jump from the highest to the lowest value avoids signed overflow, which is undefined in C++.
// After the jump the increment gives the lowest value plus one. Coming up from -1, the first
// increment gives 0 and the second makes it 1.
int64_t InGameController::GetUniqueNumber() {
  if (m_nUniqueNumberCount == std::numeric_limits<int64_t>::max())
    m_nUniqueNumberCount = std::numeric_limits<int64_t>::min();
  // 0 is no number: the objects that take theirs on first use test for it.
  if (++m_nUniqueNumberCount == 0) ++m_nUniqueNumberCount;
  return m_nUniqueNumberCount;
}

// ---- Projectiles
// ---------------------------------------------------------------------------------

ProjectileBase* InGameController::SpawnProjectile(const std::string& _sName, CharacterBase* _owner,
                                                  engine::Vec3 _spawnPos,
                                                  engine::ui::Vec2 _targetPos, int32_t _nSkillLevel,
                                                  const std::vector<int32_t>& _skillFXIDs) {
  // The owner's skin decides which asset is taken, so the same projectile name can give different
  // objects for different units.
  auto* projectile =
      TakeFromPool<ProjectileBase>(SkinAssetName(_owner, _sName), Constants::PROJECTILE_POOL_NAME);
  if (projectile == nullptr) return nullptr;
  projectile->Init(_owner, {_spawnPos.x, _spawnPos.y, _spawnPos.z + 1.0f}, _targetPos, _nSkillLevel,
                   _skillFXIDs);
  // Listed only after Init, so no walk meets an unprepared projectile. One made while
  // UpdateProjectiles runs is still stepped in that walk, as it lands at the end of the list.
  Projectiles.push_back(projectile);
  return projectile;
}

void InGameController::RemoveProjectile(ProjectileBase* _projectile) {
  if (_projectile == nullptr) return;
  GiveBack(_projectile, Constants::PROJECTILE_POOL_NAME);
  Forget(Projectiles, _projectile);
}

// ---- Particles
// -----------------------------------------------------------------------------------

ParticleBase* InGameController::SpawnParticleToTransformAllOptions(
    bool, AssetBundleType _eBundleType, const std::string& _sName, CharacterBase* _owner,
    CharacterBase* _caster, engine::Transform* _target, CharacterBase* _ownerDeath,
    engine::Vec3 _offset, bool _bLoop, bool _bSync) {
  // The common path for particles placed at a transform. _bSync picks the list and with it the
  // behaviour: Particles_Sync is stepped with the units and is reached by the pause and speed
  // methods below, while Particles is stepped by HandleUpdateObject and is not touched by them.
  if (DisplayOff() || _target == nullptr) return nullptr;
  auto* particle = TakeFromPool<ParticleBase>(SkinAssetName(_caster, _sName), _eBundleType);
  if (particle == nullptr) return nullptr;
  const engine::Vec3 p = _target->position();
  // Only a following particle is given the target; any other gets null and keeps the position set
  // below.
  particle->InitParticleForBattle(particle->IsFollow ? _target : nullptr, _owner, _ownerDeath);
  particle->SetParticleLoop(_bLoop, false);
  // Depth here comes from the offset and the target's own z, unlike the spawns at a unit or a
  // position, which derive it from the height.
  particle->transform().set_position({_offset.x + p.x + particle->xPosFactor,
                                      _offset.y + p.y + particle->yPosFactor,
                                      _offset.z + p.z + particle->zPosForward});
  if (particle->AutoDirection && _owner != nullptr) particle->SetDirection(_owner->GetDirection());
  (_bSync ? Particles_Sync : Particles).push_back(particle);
  return particle;
}

ParticleBase* InGameController::SpawnParticleToTransform(
    const std::string& _sName, CharacterBase* _owner, CharacterBase* _caster,
    engine::Transform* _target, engine::Vec3 _offset, bool _bLoop, bool _bSync) {
  return SpawnParticleToTransformAllOptions(false, Constants::PARTICLE_POOL_NAME, _sName, _owner,
                                            _caster, _target, nullptr, _offset, _bLoop, _bSync);
}

// The centre is the controller's own transform, so the offset counts from there.
ParticleBase* InGameController::SpawnParticleToCenter(const std::string& _sName,
                                                      CharacterBase* _owner, CharacterBase* _caster,
                                                      engine::Vec3 _offset,
                                                      CharacterBase* _ownerDeath, bool _bLoop,
                                                      bool _bSync) {
  return SpawnParticleToTransformAllOptions(false, Constants::PARTICLE_POOL_NAME, _sName, _owner,
                                            _caster, &transform(), _ownerDeath, _offset, _bLoop,
                                            _bSync);
}

// Differs from SpawnParticleToCenter only in the pool type the asset is taken from.
ParticleBase* InGameController::SpawnParticleToCenter_Background(
    const std::string& _sName, CharacterBase* _owner, CharacterBase* _caster, engine::Vec3 _offset,
    CharacterBase* _ownerDeath, bool _bLoop, bool _bSync) {
  return SpawnParticleToTransformAllOptions(false, Constants::PARTICLE_BG_POOL_NAME, _sName, _owner,
                                            _caster, &transform(), _ownerDeath, _offset, _bLoop,
                                            _bSync);
}

ParticleBase* InGameController::SpawnParticleToUnit(const std::string& _sName,
                                                    CharacterBase* _owner, CharacterBase* _caster,
                                                    CharacterBase* _unit, engine::Vec3 _offset,
                                                    CharacterBase* _ownerDeath, bool _bLoop,
                                                    bool _bSync) {
  // Three units play different parts: the caster's skin picks the asset, _unit gives the place and
  // the facing, and the owner is passed to the particle as the one it belongs to.
  if (DisplayOff() || _unit == nullptr) return nullptr;
  auto* particle =
      TakeFromPool<ParticleBase>(SkinAssetName(_caster, _sName), Constants::PARTICLE_POOL_NAME);
  if (particle == nullptr) return nullptr;
  // The particle itself names the bone it sits on, so it has to be taken from the pool before the
  // position can be worked out.
  const engine::ui::Vec2 b = _unit->GetBonePosition(particle->PositionType);
  particle->InitParticleForBattle(particle->IsFollow ? &_unit->transform() : nullptr, _owner,
                                  _ownerDeath);
  particle->SetParticleLoop(_bLoop, false);
  // Depth follows the height on screen, not the offset's z.
  const float y = _offset.y + b.y + particle->yPosFactor;
  // With an offset of 0.5, a bone at 2.0 and a yPosFactor of 0, y is 2.5 and z is 2.5 plus
  // zPosForward. A unit standing higher thus gets a larger z for its effect. The sync tool uses
  // one fixed depth instead.
  const float z = IsSyncTool ? 120.0f : y + particle->zPosForward;
  particle->transform().set_position({_offset.x + b.x + particle->xPosFactor, y, z});
  if (particle->AutoDirection) particle->SetDirection(_unit->GetDirection());
  (_bSync ? Particles_Sync : Particles).push_back(particle);
  return particle;
}

ParticleBase* InGameController::SpawnParticleToPosition(const std::string& _sName,
                                                        CharacterBase* _owner,
                                                        CharacterBase* _caster, engine::Vec3 _pos,
                                                        CharacterBase* _ownerDeath, bool _bLoop,
                                                        bool _bSync, bool _ignoreCameraOff) {
  // Made while the display is off unless the caller asks to skip it then.
  if (_ignoreCameraOff && DisplayOff()) return nullptr;
  auto* particle =
      TakeFromPool<ParticleBase>(SkinAssetName(_caster, _sName), Constants::PARTICLE_POOL_NAME);
  if (particle == nullptr) return nullptr;
  // No follow target is passed, whatever IsFollow says: the particle is tied to a point, not to a
  // transform.
  particle->InitParticleForBattle(nullptr, _owner, _ownerDeath);
  particle->SetParticleLoop(_bLoop, false);
  const float y = _pos.y + particle->yPosFactor;
  // The same depth rule as for particles at a unit, so effects made either way at equal height
  // sort by their zPosForward alone.
  const float z = IsSyncTool ? 120.0f : y + particle->zPosForward;
  particle->transform().set_position({_pos.x + particle->xPosFactor, y, z});
  if (particle->AutoDirection && _owner != nullptr) particle->SetDirection(_owner->GetDirection());
  (_bSync ? Particles_Sync : Particles).push_back(particle);
  return particle;
}

// The caller need not know which list holds the particle: both are searched, and the one without
// it is left unchanged. Null is accepted, so a reference that has gone missing can be passed
// straight in.
void InGameController::RemoveParticle(ParticleBase* _particle) {
  if (_particle == nullptr) return;
  GiveBack(_particle, Constants::PARTICLE_POOL_NAME);
  Forget(Particles, _particle);
  Forget(Particles_Sync, _particle);
}

void InGameController::SpawnCutScene(CharacterBase* _owner) {
  if (DisplayOff() || _owner == nullptr) return;
  // The previous cut-scene is given back first, so at most one made here is held at a time. On the
  // first call the reference is empty and nothing happens.
  RemoveParticle(m_SkillCutsceneParticle.get());
  // No caster is passed, so the asset name is not replaced by a skin's own; the unit's look is
  // applied to the skeleton below instead. A failed spawn leaves the reference empty.
  m_SkillCutsceneParticle = SpawnParticleToCenter(Names().SKILL_START_CUTSCENE, _owner, nullptr, {},
                                                  nullptr, false, true);
  if (ParticleBase* cutscene = m_SkillCutsceneParticle.get())
    cutscene->SetSkeletonSkin(_owner->UseSkin ? _owner->SkinID_StringNumber
                                              : _owner->UnitID_StringNumber);
}

// Runs in the tutorial state only. The particle loops and goes into the unsynchronised list, so
// skill pauses and speed changes do not reach it.
void InGameController::HandleSpawnBackgroundParticles() {
  if (BattleStageManager::Instance()->CurrentBattleState != Battle::BattleStateType::TUTORIAL)
    return;
  SpawnParticleToCenter_Background(Names().TUTORIAL_BG_DEATH_STAR, nullptr, nullptr, {}, nullptr,
                                   true, false);
}

// Going through RemoveParticle takes the list entries along with the objects, so the update walks
// do not step particles already given back.
void InGameController::RemoveParticlesUnder(engine::SceneObject& root) {
  for (ParticleBase* particle : root.components_in_children<ParticleBase>(true))
    RemoveParticle(particle);
}

// Each object goes through its own remove method; merely clearing the lists would leave the
// objects outside the pool with nobody to return them.
void InGameController::RemoveEffectObjectsAll() {
  RemoveFromLast(Projectiles, [this](ProjectileBase* p) { RemoveProjectile(p); });
  RemoveFromLast(Particles, [this](ParticleBase* p) { RemoveParticle(p); });
  RemoveFromLast(Particles_Sync, [this](ParticleBase* p) { RemoveParticle(p); });
  RemoveFromLast(DamageMarkers, [this](DamageMarkerBase* m) { RemoveDamageMarker(m); });
  RemoveFromLast(DropCoins, [this](DropCoinBase* c) { RemoveDropCoin(c); });
}

// ---- World UI: damage numbers, buff icons, coins, boxes
// ------------------------------------------

DamageMarkerBase* InGameController::SpawnDamageMarker(engine::Transform* _parent, float _fUnitSize,
                                                      float _fDamage, bool _bCritical,
                                                      bool _bDelayed) {
  // A damage number is display only, so the player's combat text option may suppress it without
  // changing the fight. EnableDamageFont counts in the guild war alone. Callers must expect null.
  if (DisplayOff() || !DataStorage::Option_Game::LoadCombatTextView()) return nullptr;
  if (CurrentMode_IsGuildWar() && !EnableDamageFont) return nullptr;
  auto* marker = TakeFromPool<DamageMarkerBase>(std::string(Constants::DAMAGE_MARKER_NAME),
                                                Constants::WORLD_UI_POOL_NAME);
  if (marker == nullptr) return nullptr;
  marker->Init(_parent, _fUnitSize, _fDamage, _bCritical, _bDelayed);
  DamageMarkers.push_back(marker);
  return marker;
}

void InGameController::RemoveDamageMarker(DamageMarkerBase* _marker) {
  if (_marker == nullptr) return;
  GiveBack(_marker, Constants::WORLD_UI_POOL_NAME);
  Forget(DamageMarkers, _marker);
}

// Icons are the exception among the pooled objects here: no list keeps them, so the caller must
// hold the pointer and hand it to RemoveBuffIcon itself.
BuffIconBase* InGameController::SpawnBuffIcon(const std::string& _sIconName, int32_t _nBuffID) {
  if (DisplayOff()) return nullptr;
  auto* icon = TakeFromPool<BuffIconBase>(std::string(Constants::BUFF_ICON_NAME),
                                          Constants::WORLD_UI_POOL_NAME);
  if (icon == nullptr) return nullptr;
  icon->Init(_sIconName, _nBuffID);
  return icon;
}

BuffIconBase* InGameController::SpawnBuffIconForWorldBoss(const std::string& _sIconName,
                                                          int32_t _nBuffID) {
  BuffIconBase* icon = SpawnBuffIcon(_sIconName, _nBuffID);
  // Without the boss's icon holder the icon is still returned, just not moved, so the caller has
  // to give it back either way.
  if (icon == nullptr || m_WorldBossBuffIconTrans == nullptr) return icon;
  icon->object().set_parent(&m_WorldBossBuffIconTrans->object(), true);
  // Scale and position are relative to the parent, so they are set after the move; set before it,
  // they would refer to the old one.
  icon->transform().set_local_scale({1.0f, 1.0f, 1.0f});
  icon->transform().set_local_position({0.0f, 0.0f, 0.0f});
  return icon;
}

void InGameController::RemoveBuffIcon(BuffIconBase* _icon) {
  if (_icon != nullptr) GiveBack(_icon, Constants::WORLD_UI_POOL_NAME);
}

// There is no display test, unlike for the other world UI objects. A count of 0 or less makes
// nothing, and a failed take skips that coin while the loop tries the rest. All coins start at the
// same point.
void InGameController::SpawnDropCoin(engine::Vec3 _pos, int32_t _nCount) {
  for (int32_t k = 0; k < _nCount; ++k) {
    auto* coin = TakeFromPool<DropCoinBase>(std::string(Constants::DROP_COIN_NAME),
                                            Constants::WORLD_UI_POOL_NAME);
    if (coin == nullptr) continue;
    coin->Init();
    coin->transform().set_position(_pos);
    DropCoins.push_back(coin);
  }
}

void InGameController::RemoveDropCoin(DropCoinBase* _coin) {
  if (_coin == nullptr) return;
  GiveBack(_coin, Constants::WORLD_UI_POOL_NAME);
  Forget(DropCoins, _coin);
}

// Skipped with the display off, so nothing that decides a battle may depend on these boxes
// existing.
void InGameController::SpawnBossDropItem(engine::Vec3 _pos, int32_t _nStep) {
  if (DisplayOff()) return;
  auto* item = TakeFromPool<BossDropItemBase>(std::string(Constants::BOSS_DROP_ITEM_NAME),
                                              Constants::WORLD_UI_POOL_NAME);
  if (item == nullptr) return;
  item->Init(_nStep);
  item->transform().set_position(_pos);
  BossDropItems.push_back(item);
}

void InGameController::RemoveBossDropItem(BossDropItemBase* _item) {
  if (_item == nullptr) return;
  GiveBack(_item, Constants::WORLD_UI_POOL_NAME);
  Forget(BossDropItems, _item);
}

// ---- The per-step and per-frame walks
// ------------------------------------------------------------

void InGameController::HandleUpdateSyncObject() {
  // The order carries results forward within one step: a projectile fired or a synchronised
  // particle made by a unit is already listed when its own walk begins, and the collider check
  // runs after the units and projectiles have been stepped. Reordering would delay new objects by
  // a step and change the simulation.
  UpdateUnits();
  UpdateProjectiles();
  UpdateParticlesSync();
  CheckUnitCollider();
  UpdateSoundDelay();
}

// Only the units go on in this variant; projectiles, synchronised particles, colliders and waiting
// sounds stand still.
void InGameController::HandleUpdateSyncObjectGameEnd() { UpdateUnits(); }

void InGameController::HandleUpdateObject() { UpdateParticles(); }

void InGameController::UpdateUnits() {
  WalkByIndex(Units_All_Current, [](CharacterBase& unit) {
    // The flag is read when the unit's turn comes, so a pause set by an earlier unit in the walk
    // already holds for the later ones in the same step.
    if (unit.FlagEquals(Battle::CharacterFlag::PAUSED)) {
      unit.Update_PauseOnly();
    } else {
      unit.UpdateObject();
    }
  });
}

void InGameController::UpdateProjectiles() {
  WalkByIndex(Projectiles, [](ProjectileBase& p) { p.UpdateObject(); });
}

void InGameController::UpdateParticlesSync() {
  WalkByIndex(Particles_Sync, [](ParticleBase& p) { p.UpdateObject(); });
}

void InGameController::UpdateParticles() {
  WalkByIndex(Particles, [](ParticleBase& p) { p.UpdateObject(); });
}

// The countdown of the sounds that wait, out of line: the common step has none, and its test in
// UpdateSoundDelay then saves no registers for these loops.
[[gnu::noinline]] static void CountDownSoundDelays(InGameController& c) {
  // Delays and infos are parallel lists: the entry at one index in each describes the same sound,
  // so they must be added to and erased from together.
  auto& delays = c.m_lisSoundPlayDelay;
  auto& infos = c.m_lisSoundPlayDelayInfo;
  auto& played = c.m_lisSoundDelayDeleteIndex;
  // The index list is a member reused between calls, so it must be emptied first; old indices
  // would erase sounds that still wait.
  played.clear();
  // The shorter length is the limit, so an entry without its partner is neither read nor counted
  // down.
  const size_t count = std::min(delays.size(), infos.size());
  for (size_t i = 0; i < count; ++i) {
    delays[i] -= InGameController::DeltaTimeReal();
    // Written as a negated test, so a delay that is not a number keeps waiting rather than
    // playing.
    if (!(delays[i] <= 0.0f)) continue;
    const Battle::SoundDelayInfo& info = infos[i];
    InGameController::PlaySoundSFXNow(info.eAssetBundleType, info.sSoundName, info.bLoop);
    played.push_back(static_cast<int32_t>(i));
  }
  // From the highest index down, so the lower indices stay valid.
  for (size_t k = played.size(); k-- > 0;) {
    // With sounds 1 and 3 played, 3 is erased first and 1 after it. The other way round, erasing 1
    // would move entry 3 to index 2 and the second erase would hit the wrong sound.
    const auto index = static_cast<std::ptrdiff_t>(played[k]);
    delays.erase(delays.begin() + index);
    infos.erase(infos.begin() + index);
  }
}

void InGameController::UpdateSoundDelay() {
  if (m_lisSoundPlayDelay.empty() || m_lisSoundPlayDelayInfo.empty()) return;  // none waits
  CountDownSoundDelays(*this);
}

// ---- Pause and speed
// -----------------------------------------------------------------------------

void InGameController::HandlePauseObjects(engine::Ref<CharacterBase> _caster, bool _bPause) {
  // A missing caster gives null, which matches no unit, so everyone is paused or resumed.
  const CharacterBase* caster = _caster.get();
  WalkByIndex(Units_All_Current, [&](CharacterBase& unit) {
    // The caster's own flag is left untouched in both directions: a pause set on it elsewhere is
    // not lifted here.
    if (&unit != caster) unit.SetFlag(Battle::CharacterFlag::PAUSED, _bPause);
  });
  WalkByIndex(Particles_Sync, [&](ParticleBase& p) {
    // The pause around a skill cut-in spares the caster's own effects.
    if (_bPause && caster != nullptr && (p.Character == caster || p.OwnerDeath() == caster)) return;
    // Reached for every synchronised particle when resuming, since the exception above applies
    // only while pausing. The caster's effects are therefore released too if something else had
    // stopped them.
    p.PauseParticle(_bPause);
  });
}

// Matches only the particle's Character, not its OwnerDeath, so it reaches fewer particles than
// the exception in HandlePauseObjects spares.
void InGameController::SetPasueParticlesWithCaster(CharacterBase* _caster, bool _bPause) {
  WalkByIndex(Particles_Sync, [&](ParticleBase& p) {
    if (p.Character == _caster) p.PauseParticle(_bPause);
  });
}

void InGameController::HandlePauseParticles_ForPausePopup(bool _bPause) {
  // The popup has a particle call of its own, apart from PauseParticle, and makes no exception for
  // a caster.
  WalkByIndex(Particles_Sync, [&](ParticleBase& p) { p.PuaseParticle_ForPausePopup(_bPause); });
}

// A multiplier of 1 puts the particles at the plain game speed, replacing any multiplier set
// before.
void InGameController::HandleSetGameSpeedObject() { SetAllParticlesSpeedMult(1.0f); }

void InGameController::SetAllParticlesSpeedMult(float _fMult) {
  // The speed is absolute, so repeated calls do not add up: game speed 2 with a multiplier of 0.5
  // gives 1 each time. It reaches only synchronised particles listed at the time of the call.
  const float speed = GameSpeed() * _fMult;
  WalkByIndex(Particles_Sync, [speed](ParticleBase& p) { p.SetParticleSpeed(speed); });
}

void InGameController::SetCameraPositionToOrigin() {
  if (InGameServices* services = InGameServices::Installed)
    services->SetMainCameraPosition(m_CameraPosOrigin);
}

// ---- The DPS meter
// -------------------------------------------------------------------------------

void InGameController::InitDPS() {
  DPS_Time = 0.0f;
  DPS_MaxDamage = DPS_TotalDamage = DPS_TotalDamage_ATK = DPS_TotalDamage_ULT = 0;
  DPS_TotalDamage_SP01 = DPS_TotalDamage_SP02 = DPS_TotalDamage_SP03 = 0;
  // This must go back to 0 together with DPS_Time. Left at 40, it would hold back the next refresh
  // until the new time passed 41 seconds.
  DPS_RecentSecond = 0;
}

void InGameController::DPS_AddDamage(Battle::SkillSlotType _eSlot, int64_t _lDamage) {
  // Zero and negative amounts are ignored, so the totals never shrink through this method.
  if (_lDamage < 1) return;
  DPS_MaxDamage = std::max(DPS_MaxDamage, _lDamage);
  // The total takes damage from every slot, including those the switch passes over, so it can
  // exceed the sum of the five slot totals.
  DPS_TotalDamage += _lDamage;
  switch (_eSlot) {
    case Battle::SkillSlotType::ATK:
      DPS_TotalDamage_ATK += _lDamage;
      break;
    case Battle::SkillSlotType::ULT:
      DPS_TotalDamage_ULT += _lDamage;
      break;
    case Battle::SkillSlotType::SP01:
      DPS_TotalDamage_SP01 += _lDamage;
      break;
    case Battle::SkillSlotType::SP02:
      DPS_TotalDamage_SP02 += _lDamage;
      break;
    case Battle::SkillSlotType::SP03:
      DPS_TotalDamage_SP03 += _lDamage;
      break;
    default:
      break;
  }
}

float InGameController::DPS_TotalDamage_Skills() const {
  // Adds the five slot totals rather than using DPS_TotalDamage, so shares worked out from it add
  // up to one. With 300 from ATK and 100 from ULT the sum is 400, and ATK's share is 0.75.
  const int64_t sum = DPS_TotalDamage_ATK + DPS_TotalDamage_ULT + DPS_TotalDamage_SP01 +
                      DPS_TotalDamage_SP02 + DPS_TotalDamage_SP03;
  // It divides the slot shares: never 0.
  return sum == 0 ? 1.0f : static_cast<float>(sum);
}

void InGameController::DPS_HandleAddTime() {
  DPS_Time += DeltaTimeReal();
  // Refreshes the display at most once per whole second. At 1.02 s with a recent second of 0, 1.02
  // > 1 triggers a refresh and stores 1, so the next one waits until the time passes 2. A jump
  // from 0.9 to 3.4 gives a single refresh and stores 3; the seconds between are not made up.
  if (DPS_Time > static_cast<float>(DPS_RecentSecond + 1)) {
    DPS_RecentSecond = static_cast<int32_t>(DPS_Time);
    if (InGameServices* services = InGameServices::Installed) services->RefreshUI_DPS();
  }
}
