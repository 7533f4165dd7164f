#pragma once
// The client's copy of a dungeon exploration: the party with its carried HP and MP, the progress
// percents and coin tallies per dungeon, the fog, used, random, jail, wall and coin-reward tiles,
// the buffs, items, bombs and the forced walk of the last move. It is the only speaker of the
// Dungeon calls and replaces its state from each reply; the battle set-up reads the group of the
// party's tile, the stat bonus and the begin request from it. The map, the walking party and the
// screens build on it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/dungeon/DungeonUi.h"
#include "content/quest/DialogData.h"
#include "core/Singleton.h"
#include "engine/base/ordered_map.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/HeroClientRecords.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "model/content/events/TriggerData.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "net/protocol/DungeonRecords.h"
#include "tables/registry/Dungeon.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/DungeonTables.h"

// What DebugDungeon finds in the dungeon tables: the tile ids that are drawn ("Random") and
// those that are drawn or fought ("Random", "Battle", "BattleBoss"), read from tile id 1 up to the
// first missing one below 1000; and per dungeon its drawn-tile lists, the sum of its draw counts,
// how many of its map tiles are drawn, and the drawn or fought map tiles whose group names no
// level of the dungeon's groups.
struct DungeonDebugReport {
  struct Dungeon {
    int32_t dungeonID = 0;
    std::vector<std::string> randomTiles;
    std::vector<std::string> randomTileCounts;
    int64_t randomTileCountSum = 0;
    int32_t randomMapTileCount = 0;
    std::vector<DefineDungeon::GridPoint> ungroupedTiles;
  };
  std::vector<int32_t> randomTileIds;
  std::vector<int32_t> groupTileIds;
  std::vector<Dungeon> dungeons;
  // One line per dungeon, for the developer console.
  std::string ToText() const;
};

class DungeonManager : public Singleton::Data::SingletonData<DungeonManager> {
 public:
  using GridPoint = DefineDungeon::GridPoint;
  // A point's hash, for the hashed sets of points.
  struct GridPointHash {
    size_t operator()(GridPoint p) const noexcept {
      return std::hash<uint64_t>{}((uint64_t{static_cast<uint32_t>(p.x)} << 32) |
                                   static_cast<uint32_t>(p.y));
    }
  };
  using TILETYPE = DefineDungeon::TILETYPE;
  using TileIdMap = engine::OrderedMap<std::string, int32_t>;
  // A failed request's result code; 0 for a reply that names no record.
  using Failed = std::function<void(int32_t code)>;

  static constexpr int32_t BOMB_IDLE = -1;

  // ---- Class-wide events ----
  static inline engine::Signal<int32_t, float> OnChangeProgressPercent;
  static inline engine::Signal<> OnRefreshUI;
  static inline engine::Signal<Shared<ZKShare::Define::SProperty>> OnShowSmallReward;
  static inline engine::Signal<GridPoint> OnEscapeFreeze;
  static inline engine::Signal<> OnBombChange;

  // ---- State ----
  std::vector<ConditionHeroData> m_dungeonHeroList;
  std::map<int32_t, float> m_dungeonProgressDic;
  std::map<int32_t, float> m_dungeonBestProgressDic;
  std::map<GridPoint, int32_t> m_jailHeroDic;
  // The tiles drawn for RANDOM points, only ever looked up by point.
  std::unordered_map<GridPoint, int32_t, GridPointHash> m_randomTileDic;
  std::map<GridPoint, std::vector<int32_t>> m_coinRewardDic;
  // Used tiles in the order used, with a set beside for the lookups.
  std::vector<GridPoint> m_useTileList;
  std::unordered_set<GridPoint, GridPointHash> m_useTileSet;
  std::vector<GridPoint> m_conditionRewardList;
  std::map<GridPoint, DefineDungeon::SEETYPE> m_seeTileDic;
  std::map<int32_t, int64_t> m_dungeonCoinGainValueDic;
  SharedList<Shared<ZKShare::Define::SDungeon>> m_sDungeonDataList =
      MakeSharedList<Shared<ZKShare::Define::SDungeon>>();
  // The same list as m_sDungeonDataList after an Enter reply.
  SharedList<Shared<ZKShare::Define::SDungeon>> m_unlockDungeonList =
      MakeSharedList<Shared<ZKShare::Define::SDungeon>>();
  GridPoint m_playerPoint = DefineDungeon::START_POINT;
  GridPoint m_prevPoint{};
  // False while the party's tile still demands an action (a battle, a wall, a mate choice).
  bool m_isTileDone = true;
  // The dungeon being explored (its scene is entered with it); 0 outside a dungeon.
  int32_t m_dungeonID = 0;
  DefineDungeon::DungeonItem m_dungeonItem;
  DefineDungeon::DungeonConditionRewardData m_dungeonConditionData;
  DefineDungeon::DungeonForceMoveData m_dungeonForceMoveData;
  DefineDungeon::DungeonRandomRewardLimitData m_dungeonRandomRewardLimitData;
  DefineDungeon::DungeonDefeatData m_dungeonDefeatData;
  // The reward of the last battle, random-reward or condition-reward move reply.
  Shared<ZKShare::Define::SProperty> m_rewardResponse;
  // The two sides of the current battle.
  SharedList<Shared<ZKShare::Define::SConditionHero>> m_playerBattleHeroList;
  SharedList<Shared<ZKShare::Define::SConditionHero>> m_enemyBattleHeroList;
  // The accumulated buff and the last buff or debuff step.
  ZKShare::Define::SDungeonBuff m_buffs;
  ZKShare::Define::SDungeonBuff m_lastBuffValue;
  SharedList<Shared<ZKShare::Define::SMateCandidate>> m_mateCandiDateList;
  // Dialogue group to its trigger still waiting, and to its lines.
  std::map<int32_t, DefineEvent::TriggerData> m_triggerDic;
  std::map<int32_t, std::vector<DialogData>> m_dialogDic;
  // Set when a boss battle is won; the walking party plays its winning animation and clears it.
  bool ShowWinnerAnim = false;
  int32_t m_bombCount = BOMB_IDLE;
  // Bomb steps granted by the last bomb tile, pending until its popup ends.
  int32_t m_tmpCount = BOMB_IDLE;
  std::map<GridPoint, int32_t> m_wallHeroDic;

  // The battle set-up's own choice of group, when it sets one; otherwise the group of the party's
  // tile is read from the tables.
  const TableData::TableData_Dungeongroup* m_CurrentGroup = nullptr;

  // ---- Lifecycle ----
  // Adds every dungeon of the table with 0 to the progress, best progress and coin maps, once.
  void Init();
  // Ends the exploration: popups shown again, no dungeon, the tile records, buffs, items and the
  // small records cleared, the party rebuilt without mates and the bombs idle. With
  // clearCurrProgress the current percent of the dungeon goes to 0 first.
  void ClearData(bool clearCurrProgress);

  // ---- Progress ----
  // Nothing for an id without a percent; else the current percent, the best raised to it and
  // OnChangeProgressPercent.
  void UpdateProcessPercent(int32_t dungeonID, float percent);
  void UpdateBestProgressPercent(int32_t dungeonID, float percent);

  // ---- Party ----
  // The roster's heroes above the dungeon's hero level, full HP, no MP, sorted.
  void RemoveMateHeros();
  // The roster's heroes at or above the dungeon's hero level, full HP, no MP, sorted.
  void UpdateHeroList();
  // UpdateHeroList() and the mates.
  void UpdateHeroList(const SharedList<Shared<ZKShare::Define::SMate>>& mateList);
  // The mate with full HP, no MP and its grade's equipment; not added without an equipment row.
  void AddMate(const Shared<ZKShare::Define::SMate>& newMate);
  // Dead last; then the higher level, levelsync 0 first, the higher grade; stable.
  void SortHeroList();
  void UpdateHeroCondition(const Shared<ZKShare::Define::SCondition>& condition);
  void SetHeroCondition(int32_t heroId, int32_t hp, int32_t mp);
  // Every hero to full HP and no MP, then the list's conditions.
  void UpdateHeroConditions(const SharedList<Shared<ZKShare::Define::SCondition>>& conditions);
  const ConditionHeroData* FindConditionHero(int32_t heroID) const;
  Shared<ZKShare::Define::SHero> FindSHero(int32_t heroID) const {
    const ConditionHeroData* found = FindConditionHero(heroID);
    return found ? found->hero : nullptr;
  }
  // Some party hero has HP above 0.
  bool IsFightUnit() const;
  // Some party hero has HP below 1.
  bool IsDeadUnit() const;
  // Whether the party hero may fight: at least 1 percent of HP, not jailed, holding no wall.
  bool IsUseUnit(const ConditionHeroData& hero) const;

  // Some party hero has the id and a unit table id above 0.
  bool IsExistHero(int32_t heroId) const;

  // ---- Buffs ----
  void AddBuff(int32_t atk, int32_t def);
  void AddDebuff(int32_t atk, int32_t def);
  void ResetBuff();

  // ---- Tile records (each entry in list order; a point already recorded keeps its value) ----
  void SetRandomTileData(const Shared<TileIdMap>& data);
  void SetSeeTileData(const SharedList<std::string>& data);
  void SetUseTileData(const SharedList<std::string>& data);
  // Only for a hero id not 0 that is in the party or the roster.
  void SetJailTileData(const Shared<TileIdMap>& data);
  void SetWallTileData(const Shared<TileIdMap>& data);
  // "x_y_n" texts: reward n - 1 of the point received.
  void SetCoinRewardData(const SharedList<std::string>& data);
  void AddUseTile(GridPoint point);
  bool IsUseTile(GridPoint point) const { return m_useTileSet.contains(point); }
  // The point's text appended to the received condition rewards of the current dungeon's record.
  void AddConditionRewardData(GridPoint point);
  bool IsReceivedConditionReward(int32_t dungeonID, GridPoint point) const;

  // ---- Tile kind ----
  // The kind of the tile: the server's drawn tile at a random point, else the map's tile; NORMAL
  // without a map row or a tile row.
  TILETYPE GetTileType(int32_t dungeonID, GridPoint point) const;
  TILETYPE GetTileType(int32_t dungeonID) const { return GetTileType(dungeonID, m_playerPoint); }
  TILETYPE GetTileType() const { return GetTileType(m_dungeonID, m_playerPoint); }
  // The map row of the dungeon at the point; none without one.
  static const TableData::TableData_Dungeonmap* FindMapRow(int32_t dungeonID, GridPoint point);

  // The tile id the server drew for a random tile; 0 when the point has none.
  int32_t FindRandomTile(GridPoint point) const;

  // ---- Fog ----
  // SEE also over a blur; BLUR only for a point without an entry, so a seen tile stays seen.
  void AddSeeTile(GridPoint point);
  void AddBlurTile(GridPoint point);
  bool IsSeeTile(GridPoint point) const;
  bool IsBlurTile(GridPoint point) const;

  // ---- Jailed heroes and element-wall holders ----
  bool IsJailUnit(GridPoint point) const { return m_jailHeroDic.contains(point); }
  bool IsJailUnit(int32_t heroID) const;
  int32_t GetJailCount() const { return static_cast<int32_t>(m_jailHeroDic.size()); }
  // The party entry of the hero jailed at the point, else the roster's hero as a dead entry; none
  // for a point without a jailed hero or a hero the player does not own.
  std::optional<ConditionHeroData> GetJailHero(GridPoint point) const;
  // The roster's hero with HP 0 and MP 0; none without one.
  static std::optional<ConditionHeroData> GetJailHeroByConvert(int32_t heroId);
  void PushWallHero(GridPoint point, int32_t heroId) { m_wallHeroDic[point] = heroId; }
  // The party entry of the hero holding the wall at the point; none without an entry or when the
  // hero is not in the party.
  const ConditionHeroData* FindPropertyWallHero(GridPoint point) const;
  bool IsPropertyWallHero(GridPoint point) const { return FindPropertyWallHero(point) != nullptr; }
  bool IsPropertyWallHero(int32_t heroId) const;
  void ClearPropertyWallData() { m_wallHeroDic.clear(); }

  // ---- Dialogue triggers ----
  // The dungeon's dialogue groups and the first trigger of each; a progress, condition-reward or
  // find trigger already met when the dungeon is entered is never registered.
  void InitTriggerDialog(int32_t dungeonID);
  // The lines of every group whose trigger is met now, those groups then no longer waiting;
  // isEnterTrigger tells whether one of them was an enter trigger. None when nothing is met.
  std::optional<std::vector<DialogData>> CheckDialog(bool& isEnterTrigger);
  // Some waiting trigger is met now.
  bool IsShowDialog() const;

  // ---- Rewards and progress ----
  // The rewards of the dungeon's reward rows at the point, in table order.
  RewardList GetTileRewardList(int32_t dungeonID, GridPoint point) const;
  // The rewards of every reward row of the dungeon whose tile is of the kind.
  RewardList GetTileRewardList(int32_t dungeonID, TILETYPE tileType) const;
  // The points of those rows, each once, in first-seen order.
  std::vector<GridPoint> GetRewardPointList(int32_t dungeonID, TILETYPE tileType) const;
  // The current dungeon's battle and boss rewards, dungeon coin capped; the boss list ends with a
  // key when the dungeon uses keys.
  RewardList GetBattleRewards() const;
  RewardList GetBattleBossRewards() const;
  // The list with its first dungeon-coin entry lowered to what is left to gain (0 when nothing
  // is); unchanged without such an entry or when it fits.
  RewardList CutRewardLimitCoin(RewardList cutTarget) const;
  // The bag of the battle on the party's tile (the battle reward on a BATTLE tile, else the
  // boss reward) with its dungeon coin capped to what is left, at least 0; none when the text
  // does not read.
  Shared<ZKShare::Define::SProperty> GetBattleReward() const;
  // The dungeon's coin limit less the coins gained; below 0 when more was gained.
  int64_t GetLeftGainDungeonCoin(int32_t dungeonId) const;
  // The coins gained, at most the limit.
  int64_t GetGainDungeonCoin(int32_t dungeonId) const;
  int32_t GetReceivedCoinRewardCount(GridPoint point) const;
  // Whether the 0-based reward index was received at the point.
  bool IsReceivedCoinReward(GridPoint point, int32_t index) const;
  bool IsAllReceivedCoinReward(GridPoint point) const;
  // Records the 1-based reward index received at the point, once: index - 1 in the coin rewards
  // and "x_y_index" in the current dungeon's record.
  void AddCoinRewardData(GridPoint point, int32_t index);
  float GetDungeonProgressPercent(bool isBest) const {
    return GetDungeonProgressPercent(m_dungeonID, isBest);
  }
  // The best percent with isBest, else the current one; 0 for an id without one.
  float GetDungeonProgressPercent(int32_t dungeonID, bool isBest) const;
  // The best percent, a value of 100 or more reading as 100; 0 for an id without one.
  float GetBestDungeonProgressPercent(int32_t dungeonID) const;
  // The percent of the current dungeon's condition-reward tiles used, read as the best percent;
  // 0 for another dungeon or one without such tiles.
  float FindRewardPercent(int32_t dungeonId) const;
  // The open condition of the first reward row at the point; empty without one.
  std::string GetOpenTrigger(int32_t dungeonID, GridPoint point) const;
  // The localized description of an open-condition text; empty for a blank text or an unknown
  // kind. A part the kind needs and the text lacks is an empty parameter.
  std::string GetDescDungeonRewardOpenCondition(std::string_view trigger) const;
  // The toasts of an answered random-reward tile, then OnShowSmallReward; without a reward only
  // the limit toast, and no event.
  void ShowSmallReward();

  // ---- Developer console ----
  static DungeonDebugReport DebugDungeon();

  // ---- UI hook ----
  // Installed by the dungeon screens; without it no toast shows.
  static void SetUi(std::shared_ptr<DungeonUi> ui);
  static DungeonUi* Ui();

  // ---- Position and forced walk ----
  void SetPlayerPosition(GridPoint point);
  // Hands the leading run of the forced way (its length and letter) to the callback, then takes
  // it off the way.
  void GetForceMoveWay(GridPoint point, int32_t index,
                       const std::function<void(int32_t, char)>& callBack);

  // ---- Bombs ----
  void SetBombCount(int32_t count);
  void SetBombClear();
  // One bomb step: true when it was the last one.
  bool ClientMoveByBomb();
  int32_t GetBombCount() const { return m_bombCount; }
  int32_t GetTmpBombCount() const { return m_tmpCount; }

  // ---- Battle set-up values ----
  // The group of the dungeon's map row at the point; none without a map row or a matching group.
  static const TableData::TableData_Dungeongroup* FindDungeonGroup(int32_t dungeonID,
                                                                   GridPoint point);
  // The group the battle is fought in: the set-up's choice, else the party tile's.
  const TableData::TableData_Dungeongroup* CurrentGroup() const;
  // The group's additions in percent; 100 without a group.
  int32_t GetMonsterAddHP() const;
  int32_t GetMonsterAddDMG() const;
  // The group's BattleStage on a boss battle tile, else 0.
  int32_t GetStageBattleID() const;
  // A new bonus record: the account's training level and relations and the dungeon's buffs.
  ZKShare::Define::SStatBonus GetStatBonus() const;
  // Fast mode: moves take 0.75 of the time, animations play 1.3333 times as fast.
  static float GetMoveTime(float time);
  static float GetAnimScale(float scale);

  // ---- Getters ----
  int32_t GetDungeonID() const { return m_dungeonID; }
  bool IsPlayingDungeon() const { return m_dungeonID != 0; }
  GridPoint GetPlayerPoint() const { return m_playerPoint; }
  GridPoint GetPrevPoint() const { return m_prevPoint; }
  bool IsStartPoint() const { return m_playerPoint == DefineDungeon::START_POINT; }
  bool IsTileDone() const { return m_isTileDone; }
  const std::vector<ConditionHeroData>& GetDungeonHeroList() const { return m_dungeonHeroList; }
  const SharedList<Shared<ZKShare::Define::SConditionHero>>& GetEnemyHeroList() const {
    return m_enemyBattleHeroList;
  }
  const SharedList<Shared<ZKShare::Define::SMateCandidate>>& GetMateCandidateList() const {
    return m_mateCandiDateList;
  }
  const Shared<ZKShare::Define::SProperty>& GetReward() const { return m_rewardResponse; }
  const DefineDungeon::DungeonConditionRewardData& GetConditionRewardData() const {
    return m_dungeonConditionData;
  }
  const std::vector<GridPoint>& GetConditionRewardList() const { return m_conditionRewardList; }
  const DefineDungeon::DungeonRandomRewardLimitData& GetDungeonRandomRewardLimitData() const {
    return m_dungeonRandomRewardLimitData;
  }
  const TableData::TableData_Dungeon* GetCurrDungeonData() const {
    return TableManager::Dungeon::Find(m_dungeonID);
  }
  bool IsDefeat() const { return m_dungeonDefeatData.isDefeat; }
  GridPoint GetDefeatPoint() const { return m_dungeonDefeatData.defeatPoint; }
  int32_t GetAtkBuff() const { return m_buffs.atk; }
  int32_t GetDefBuff() const { return m_buffs.def; }
  int32_t GetLastBuffValueAtk() const { return m_lastBuffValue.atk; }
  int32_t GetLastBuffValueDef() const { return m_lastBuffValue.def; }
  int32_t GetKeyCount() const { return m_dungeonItem.keyAmount; }
  int32_t GetHammerCount() const { return m_dungeonItem.hammerAmount; }

  // ---- Requests ----
  // Each sends with the loading indicator, applies the reply, then calls the callback. A failed
  // request goes to the error filter and changes nothing; one that takes `failed` also reports
  // it there, and a reply that names no record reaches `failed` with code 0.
  // Dungeon/Enter: the dungeon records, the running dungeon, the best percents and coin tallies.
  void Send_Enter(std::function<void()> callBack);
  // Dungeon/ExploreStart: a new run of the dungeon.
  void Send_DungeonExploreStart(int32_t dungeonID, std::function<void()> callBack);
  // Dungeon/ExploreContinue: the running exploration restored.
  void Send_DungeonExploreContinue(std::function<void()> callBack);
  // The continue reply's changes: the current percent kept, the exploration cleared and rebuilt
  // from the play record.
  void ApplyExploreContinue(const ServerProtocol::ResDungeonExploreContinue& res);
  // Dungeon/ExploreCancel: the exploration ended.
  void Send_DungeonExploreCancel(std::function<void()> callBack);
  // Dungeon/Progress: the condition tiles' progress, handed over; nothing stored.
  void Send_DungeonProgress(
      std::function<void(SharedList<Shared<ZKShare::Define::SDungeonCondition>>)> callBack);
  // Dungeon/Move with the way walked: the new point, the reply kind's effect, the conditions,
  // the percent and the forced walk.
  void Send_DungeonMove(std::string way, std::function<void()> callBack, Failed failed = nullptr);
  // Dungeon/Begin with the troop's hero-id text: currencies applied, items when present, the
  // reply's hero lists kept, then the callback gets the reply.
  void Send_BattleBegin(std::string heroids,
                        std::function<void(Shared<ServerProtocol::ResDungeonBegin>)> callback);

  // Dungeon/Finish with the battle's unit condition text (HP and MP of five ally, then five enemy
  // slots, joined by ";"): the tile done, the troop's HP and MP from the text, the victory's or
  // the defeat's changes, then the callback gets the reply. A failed finish reaches `failed`
  // (the error filter without one); a reply that names no record reaches `failed` with code 0.
  void Send_BattleFinish(bool isWin, std::string playData, int64_t lcp, std::string HpMps,
                         std::function<void(Shared<ServerProtocol::ResDungeonFinish>)> callBack,
                         Failed failed = nullptr);
  void ApplyFinish(const ServerProtocol::ResDungeonFinish& res, const std::string& HpMps);

  // ---- Tile services ----
  // The point and index of the heal and revival are not sent: the server knows the party's tile.
  // Dungeon/Heal: every party condition replaced by the reply's.
  void Send_HealTile(GridPoint point, int32_t index, std::function<void()> callBack);
  // Dungeon/Revival: the one hero the reply names.
  void Send_ReviveTile(GridPoint point, int32_t index, std::function<void()> callBack);
  // Dungeon/Mate with the chosen candidate's table id: the mate joins, the tile is done.
  void Send_MateRequest(int32_t tabledId, std::function<void()> callBack);
  // A key door: the tile done, then with isUse Dungeon/Wall (the keys become the reply's), else a
  // move with an empty way that lets the server place the party; the callback runs once, after
  // the reply.
  void Send_WallRequest(GridPoint point, bool isUse, std::function<void()> callBack,
                        Failed failed = nullptr);
  // Dungeon/CoinReward: the wallet and the bag applied, the reward popup with the exit callback,
  // the reward recorded, then the callback. A failure shows no message and reaches `failed`.
  void Send_CoinReward(GridPoint point, std::function<void()> callBack,
                       std::function<void()> rewardPopupExitCallBack, Failed failed = nullptr);
  // Dungeon/Jail: the hammers become the reply's, the point's jail entry goes, then the callback,
  // OnRefreshUI and OnEscapeFreeze(point).
  void Send_FreezeUnlock(GridPoint point, std::function<void()> callBack, Failed failed = nullptr);
  // An element wall: the tile done; without a hero a move with an empty way; the hero already
  // holding it calls back at once; else Dungeon/Assign with its id records it at the point.
  void Send_Assign(GridPoint point, const ConditionHeroData* hero, std::function<void()> callBack,
                   Failed failed = nullptr);

  // The kind-specific step of a move reply.
  void ApplyMoveKind(const ServerProtocol::ResDungeonMove& res);

 protected:
  // Also installs the percents the dungeon triggers compare.
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  static void DataFault(std::string_view what);
  // The dungeon's record in m_unlockDungeonList; none when missing.
  ZKShare::Define::SDungeon* FindUnlockRecord(int32_t dungeonID) const;
  // The dungeon's CONDITIONREWARD map tiles; received ones are marked used.
  void InitConditionRewardTiles(int32_t dungeonID);
  // A jail or wall map entry that names a hero of the party or the roster.
  bool IsKnownHero(int32_t heroID) const;
  void ApplyMove(const ServerProtocol::ResDungeonMove& res);
  // A reward text read as a list; empty for an empty text.
  static RewardList ReadRewards(std::string_view text);
};
