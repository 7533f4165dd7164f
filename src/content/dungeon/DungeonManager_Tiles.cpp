// The tile state the map, the tile actions and the hero screens read: fog, drawn random tiles,
// jailed heroes and element-wall holders.

#include <algorithm>
#include <optional>

#include "content/dungeon/DungeonManager.h"
#include "content/heroes/HeroManager.h"

using DefineDungeon::GridPoint;
using DefineDungeon::SEETYPE;

// Answers what lies at a grid point and whether a hero is held somewhere, from dictionaries keyed
// by point. Fog is the one part changed here: a point has no entry, BLUR or SEE. The jail and wall
// dictionaries hold only hero ids, so hero data is looked up on each call. A point without a drawn
// tile reads as 0.
int32_t DungeonManager::FindRandomTile(GridPoint point) const {
  const auto found = m_randomTileDic.find(point);
  return found == m_randomTileDic.end() ? 0 : found->second;
}

// ---- Fog ----------------------------------------------------------------------------------------

void DungeonManager::AddSeeTile(GridPoint point) { m_seeTileDic[point] = SEETYPE::SEE; }

// try_emplace leaves an existing entry alone, so blurring a point that is already SEE does not fog
// it again.
void DungeonManager::AddBlurTile(GridPoint point) {
  m_seeTileDic.try_emplace(point, SEETYPE::BLUR);
}

bool DungeonManager::IsSeeTile(GridPoint point) const {
  const auto found = m_seeTileDic.find(point);
  return found != m_seeTileDic.end() && found->second == SEETYPE::SEE;
}

// False for a seen point as well as for one without an entry, so "not seen" does not mean
// "blurred".
bool DungeonManager::IsBlurTile(GridPoint point) const {
  const auto found = m_seeTileDic.find(point);
  return found != m_seeTileDic.end() && found->second == SEETYPE::BLUR;
}

// ---- Jailed heroes and element-wall holders -----------------------------------------------------

bool DungeonManager::IsJailUnit(int32_t heroID) const {
  return std::ranges::any_of(m_jailHeroDic,
                             [heroID](const auto& entry) { return entry.second == heroID; });
}

std::optional<ConditionHeroData> DungeonManager::GetJailHero(GridPoint point) const {
  const auto found = m_jailHeroDic.find(point);
  if (found == m_jailHeroDic.end()) return std::nullopt;
  // A hero with a condition entry is returned as a copy of it; otherwise a fresh entry is built
  // from HeroManager.
  if (const ConditionHeroData* entry = FindConditionHero(found->second)) return *entry;
  return GetJailHeroByConvert(found->second);
}

std::optional<ConditionHeroData> DungeonManager::GetJailHeroByConvert(int32_t heroId) {
  Shared<ZKShare::Define::SHero> hero = HeroManager::Instance()->FindHerobyHeroID(heroId);
  if (!hero) return std::nullopt;
  return ConditionHeroData(std::move(hero), 0, 0, false);
}

// Null when the point has no holder and also when its holder has no condition entry; unlike
// GetJailHero there is no fallback.
const ConditionHeroData* DungeonManager::FindPropertyWallHero(GridPoint point) const {
  const auto found = m_wallHeroDic.find(point);
  return found == m_wallHeroDic.end() ? nullptr : FindConditionHero(found->second);
}

bool DungeonManager::IsPropertyWallHero(int32_t heroId) const {
  return std::ranges::any_of(m_wallHeroDic,
                             [heroId](const auto& entry) { return entry.second == heroId; });
}
