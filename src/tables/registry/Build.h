#pragma once
// The steps of TableManager::Init, one function per group of indexes, in the order Init runs
// them. Each builds its fields of the registry from the table group and answers the failure of
// the first index it cannot build (a repeated key, an empty single-row table). Filters that
// remove rows change the loaders' own lists, so every index built after them sees the filtered
// list.

#include "engine/base/result.h"
#include "tables/TableGroup.h"
#include "tables/registry/Index.h"

// A registry field with its name for the builders of tables/registry/Index.h, whose failure
// messages show the name: ZK_BUILD(Index::RowsBy(rows, "Item", ZK_FIELD(mItem), key)).
#define ZK_FIELD(field) \
  ::TableManager::Index::Field<decltype(field)> { field, #field }
// Runs one build of a step (an engine::Result<void>); its failure ends the step.
#define ZK_BUILD(...)                                                  \
  do {                                                                 \
    if (::engine::Result<void> built_ = (__VA_ARGS__); !built_.ok()) { \
      return built_;                                                   \
    }                                                                  \
  } while (false)

namespace TableManager::Build {

using Group = TableData::TableGroup;

// Step 1: the group itself and the single rows (Basic, SystemBasic, Friend, Arena, HeroLvSync,
// Guild) with the world-arena configuration map.
engine::Result<void> SingleRows(Group& group);
// Steps 2 to 5: buffs; skills; skill effects with the fill-in of missing levels; skill levels
// and texts.
engine::Result<void> Buffs(Group& group);
engine::Result<void> Skills(Group& group);
engine::Result<void> SkillEffects(Group& group);
engine::Result<void> SkillLevels(Group& group);
// Steps 6 to 9: equipment; units (removing disabled heroes); skins (removing skins without a
// unit) and voices; artifacts.
engine::Result<void> Equipment(Group& group);
engine::Result<void> Units(Group& group);
engine::Result<void> Skins(Group& group);
engine::Result<void> Artifacts(Group& group);
// Step 10: quests and the quest-condition maps.
engine::Result<void> Quests(Group& group);
// Step 11: gacha and high gacha.
engine::Result<void> Gacha(Group& group);
// Step 12: chapters, stages and idle stages of both campaign modes.
engine::Result<void> Campaign(Group& group);
// Step 13: the tower and its faction floors.
engine::Result<void> Tower(Group& group);
// Step 14: the merged battle list and its index.
engine::Result<void> StageBattles(Group& group);
// Step 15: items; level experience and fast idle; arena ranks; tutorial, chests, content help
// and unlocks; the labyrinth.
engine::Result<void> Items(Group& group);
engine::Result<void> Progress(Group& group);
engine::Result<void> ArenaRank(Group& group);
engine::Result<void> TutorialAndContent(Group& group);
engine::Result<void> Maze(Group& group);
// Step 16: the cash shop.
engine::Result<void> CashShop(Group& group);
// Step 17: demo battles; content shops; idle dialogues, menu settings and triggers; faction
// buffs; profile skins (removing those not in use), emoticons, world-arena rewards and tiers,
// the training room; hero revert and the highest unit level.
engine::Result<void> Demo(Group& group);
engine::Result<void> ContentShop(Group& group);
engine::Result<void> MenuAndTriggers(Group& group);
engine::Result<void> FactionBuff(Group& group);
engine::Result<void> ProfileAndArena(Group& group);
engine::Result<void> HeroRevert(Group& group);
// Step 18: events.
engine::Result<void> Events(Group& group);
// Step 19: the configuration maps; the event-log table.
engine::Result<void> Config(Group& group);
engine::Result<void> FBEventLog(Group& group);
// Step 20: guild and guild war (with the guild-war configuration map).
engine::Result<void> Guild(Group& group);
// Step 21: VIP; bounty.
engine::Result<void> Vip(Group& group);
engine::Result<void> Bounty(Group& group);
// Step 22: the dungeon (with its single setting row).
engine::Result<void> Dungeon(Group& group);
// Step 23: race and run; relations (removing disabled ones); world boss and PvE ranking.
engine::Result<void> MiniGames(Group& group);
engine::Result<void> Relations(Group& group);
engine::Result<void> WorldBossAndPve(Group& group);
// Step 24: housing and furniture (with the housing configuration map).
engine::Result<void> Housing(Group& group);
// Step 25: abilities.
engine::Result<void> Abilities(Group& group);

}  // namespace TableManager::Build
