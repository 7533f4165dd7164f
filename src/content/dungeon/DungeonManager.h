#pragma once
// The dungeon's battle state as battles read it: the current dungeon group (its monster additions
// and its boss battle), the stat bonus of the dungeon's buffs and the begin request. The tile
// grid, the dungeon screens and the finish request build on it.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/HeroClientRecords.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/DungeonRecords.h"
#include "tables/rows/DungeonTables.h"

class DungeonManager : public Singleton::Data::SingletonData<DungeonManager> {
 public:
  // The dungeon group the player is in; none outside a dungeon.
  const TableData::TableData_Dungeongroup* m_CurrentGroup = nullptr;
  // The player stands on the group's boss battle tile.
  bool m_bOnBossBattleTile = false;
  // The dungeon's current attack and defence buffs.
  Shared<ZKShare::Define::SDungeonBuff> m_CurrentBuff;
  // The two sides of the last begin reply.
  SharedList<Shared<ZKShare::Define::SConditionHero>> m_lisMyHeroes, m_lisVsHeroes;
  // The heroes carried through the dungeon with their condition (own heroes and mates).
  std::vector<ConditionHeroData> m_dungeonHeroList;

  // The carried hero's condition record, or none.
  const ConditionHeroData* FindConditionHero(int32_t heroID) const;
  // The carried hero's record, or none.
  Shared<ZKShare::Define::SHero> FindSHero(int32_t heroID) const {
    const ConditionHeroData* found = FindConditionHero(heroID);
    return found ? found->hero : nullptr;
  }
  // Whether the carried hero may fight: not below 1 percent HP. (The dungeon board's jail and
  // faction walls, which also hold heroes back, come with the board.)
  bool IsUseUnit(const ConditionHeroData& hero) const { return hero.GetHpPercent100() >= 1.0f; }

  // The group's additions in percent; 100 without a group.
  int32_t GetMonsterAddHP() const { return m_CurrentGroup ? m_CurrentGroup->MonsterAddHP : 100; }
  int32_t GetMonsterAddDMG() const { return m_CurrentGroup ? m_CurrentGroup->MonsterAddDMG : 100; }
  // The group's BattleStage on its boss battle tile, else 0.
  int32_t GetStageBattleID() const {
    return m_bOnBossBattleTile && m_CurrentGroup ? m_CurrentGroup->BattleStage : 0;
  }
  // A new bonus record: the account's training level and relations and the dungeon's buffs.
  ZKShare::Define::SStatBonus GetStatBonus() const;

  // Dungeon/Begin with the troop's hero-id text: currencies applied, items when present, the
  // reply's hero lists kept, then the callback gets the reply.
  void Send_BattleBegin(std::string heroids,
                        std::function<void(Shared<ServerProtocol::ResDungeonBegin>)> callback);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
