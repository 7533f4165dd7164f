/*
 * Prepares and plays one particle per tile kind. GetParticle takes templates from MazeViews into
 * m_poolDictionary, or picks one of the three scene particles, and leaves the result inactive
 * until PlayAt shows it. The show methods call it first, so a kind is prepared even when they play
 * nothing for it. Scene particles do not enter the dictionary, so ReturnParticle and AllReturn
 * give back only the pooled ones.
 */
#include "screens/dungeon/DungeonParticle.h"

#include "battle/skills/fx/ParticleBase.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/labyrinth/MazeViews.h"

using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;

std::optional<std::string_view> DungeonParticle::TemplateName(TILETYPE tileType) {
  switch (tileType) {
    case TILETYPE::REVIVAL:
      return "unit_26_sp_02";
    case TILETYPE::HEAL:
      return "unit_14_sp_01";
    case TILETYPE::BUFFATK:
      return "buff_fire";
    case TILETYPE::BUFFDEFENCE:
      return "buff_water";
    // Both debuffs share a template but are held under their own tile kinds, so each takes its own
    // particle.
    case TILETYPE::DEBUFFATK:
    case TILETYPE::DEBUFFDEFENCE:
      return "unit_17_sp_02";
    case TILETYPE::BUFFRESET:
      return "buff_air";
    case TILETYPE::BOMB:
      return "skill_firebomb";
    default:
      return std::nullopt;
  }
}

void DungeonParticle::GetParticle(TILETYPE tileType) {
  // An entry whose particle no longer exists does not count as held and is taken anew.
  if (m_poolDictionary.contains(tileType) && m_poolDictionary[tileType].get()) return;
  ParticleBase* particle = nullptr;
  if (const std::optional<std::string_view> name = TemplateName(tileType)) {
    particle = MazeViews::TakeParticle(*name, &object());
    // A failed take leaves the dictionary unchanged, so the next call tries again.
    if (!particle) return;
    m_poolDictionary[tileType] = particle;
  } else if (tileType == TILETYPE::JAIL) {
    particle = m_freezeParticle.get();
  } else if (tileType == TILETYPE::TRAP) {
    particle = m_trapParticle.get();
  } else if (tileType == TILETYPE::CLIENT_FREEZE) {
    particle = m_hammerParticle.get();
  }
  if (!particle) return;
  // Scene particles pass through here on each call, so one that is still playing is hidden and
  // prepared afresh before PlayAt starts it again.
  particle->InitParticleForProjectile();
  particle->object().set_active(false);
}

void DungeonParticle::PlayAt(ParticleBase* particle, DungeonMap* map, GridPoint point) {
  if (!particle) return;
  particle->object().set_active(true);
  particle->PlayParticle();
  // When the map has no such tile, the particle still plays, at the position it had before.
  if (map && map->ExistTile(point))
    particle->object().transform().set_local_position(map->GetTileLocalPosition(point));
}

void DungeonParticle::ShowParticle(DungeonMap* map, TILETYPE tileType, GridPoint point) {
  GetParticle(tileType);
  if (tileType == TILETYPE::TRAP) PlayAt(m_trapParticle.get(), map, point);
}

void DungeonParticle::AfterShowParticle(DungeonMap* map, TILETYPE tileType, GridPoint point) {
  GetParticle(tileType);
  switch (tileType) {
    case TILETYPE::JAIL:
      return PlayAt(m_freezeParticle.get(), map, point);
    case TILETYPE::CLIENT_FREEZE:
      return PlayAt(m_hammerParticle.get(), map, point);
    case TILETYPE::TRAP:
    case TILETYPE::BOMB:
      return;
    // A kind without a template has no entry here and plays nothing.
    default: {
      const auto it = m_poolDictionary.find(tileType);
      if (it != m_poolDictionary.end()) PlayAt(it->second.get(), map, point);
    }
  }
}

void DungeonParticle::ShowBomb(DungeonMap* map, TILETYPE tileType, GridPoint point) {
  GetParticle(tileType);
  if (tileType != TILETYPE::BOMB) return;
  const auto it = m_poolDictionary.find(TILETYPE::BOMB);
  ParticleBase* bomb = it == m_poolDictionary.end() ? nullptr : it->second.get();
  if (!bomb) return;
  PlayAt(bomb, map, point);
  // The scale is set outright, not multiplied, so repeated bombs stay at 3 and do not grow.
  bomb->object().transform().set_local_scale({kBombScale, kBombScale, kBombScale});
}

void DungeonParticle::ReturnParticle(TILETYPE tileType) {
  const auto it = m_poolDictionary.find(tileType);
  if (it == m_poolDictionary.end()) return;
  if (ParticleBase* particle = it->second.get()) MazeViews::ReturnParticle(&particle->object());
  // Dropping the entry makes the next GetParticle take a new particle instead of using the
  // returned one.
  m_poolDictionary.erase(it);
}

void DungeonParticle::AllReturn() {
  for (const auto& [type, ref] : m_poolDictionary) {
    if (ParticleBase* particle = ref.get()) MazeViews::ReturnParticle(&particle->object());
  }
  // Cleared only after the loop, since erasing entries inside it would invalidate the iteration.
  m_poolDictionary.clear();
}
