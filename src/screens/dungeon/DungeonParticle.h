#pragma once
// The particles of the dungeon's tile effects (healing, revival, buffs, traps, jails, bombs),
// played on the tile where they happen: pooled templates held per tile kind once prepared, and
// the scene's trap, freeze and hammer particles.

#include <map>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "model/content/dungeon/DefineDungeon.h"

class DungeonMap;
class ParticleBase;

class DungeonParticle : public engine::Component {
 public:
  engine::Ref<ParticleBase> m_trapParticle;
  engine::Ref<ParticleBase> m_freezeParticle;
  engine::Ref<ParticleBase> m_hammerParticle;
  std::map<DefineDungeon::TILETYPE, engine::Ref<ParticleBase>> m_poolDictionary;

  // The bomb's particle is this many times its template's size.
  static constexpr float kBombScale = 3.0f;

  // The pooled template of a tile kind; none for the kinds without one.
  static std::optional<std::string_view> TemplateName(DefineDungeon::TILETYPE tileType);
  // Prepares the kind's particle once (the scene's particles on every call).
  void GetParticle(DefineDungeon::TILETYPE tileType);
  // Before a tile's effect: only a trap shows its particle.
  void ShowParticle(DungeonMap* map, DefineDungeon::TILETYPE tileType,
                    DefineDungeon::GridPoint point);
  // After a tile's effect: the kind's particle, the freeze one for a jail, the hammer one for a
  // frozen hero; traps and bombs none.
  void AfterShowParticle(DungeonMap* map, DefineDungeon::TILETYPE tileType,
                         DefineDungeon::GridPoint point);
  void ShowBomb(DungeonMap* map, DefineDungeon::TILETYPE tileType, DefineDungeon::GridPoint point);
  void ReturnParticle(DefineDungeon::TILETYPE tileType);
  void AllReturn();

 private:
  // Shows and plays the particle at the tile's local position.
  static void PlayAt(ParticleBase* particle, DungeonMap* map, DefineDungeon::GridPoint point);
};
