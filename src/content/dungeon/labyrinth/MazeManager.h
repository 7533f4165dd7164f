#pragma once
// The labyrinth's state: the floor and its course, the hero's square, the held dice and the party
// that carries its HP and MP between battles. The course is built from the course table (its
// shape) and the server's square ids (the kinds of its inner squares).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/dungeon/labyrinth/DefineMaze.h"
#include "content/dungeon/labyrinth/MazeHooks.h"
#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/HeroClientRecords.h"
#include "model/define/ServerEnums.h"
#include "net/protocol/MazeRecords.h"
#include "tables/rows/ArenaMazeTables.h"

class MazeManager : public Singleton::Component::SingletonComponent<MazeManager> {
 public:
  // ---- Course ----
  // Rebuilds the course of `mazeID` from its rows in table order and the kinds of m_mazeTileIds;
  // square 0 becomes START and the last square FINISH whatever the server sent for them.
  void InitMapData(int32_t mazeID);
  // Appends `count` squares of this move and kind; a count of 0 or less appends nothing.
  void PushMoveType(DefineMaze::MOVE_TYPE moveType, TILE_TYPE tileType, int32_t count);
  // Sets the kind of square `index`; nothing while the course has no squares, and a square past
  // the course is ignored.
  void UpdateTileType(TILE_TYPE tileType, int32_t index);
  const DefineMaze::MazeCourseData& GetMazeCourseData() const { return m_mazeCourseData; }
  // The kind of a square; NULL_ before square 0 and at or past the end.
  TILE_TYPE GetTileType(int32_t tileIndex) const;
  // The kind of the hero's stored square (not clamped).
  TILE_TYPE GetCurrTileType() const { return GetTileType(m_heroPositionIndex); }
  // The hero's stored square, at most count - 1.
  int32_t GetHeroPositionIndex() const;
  bool IsFinishBattle() const { return GetCurrTileType() == TILE_TYPE::FINISH; }
  engine::Vec3 GetStartPoint() const { return m_startPoint; }
  // Where a square lies on the board: the start point plus the steps of squares 0 to tileIndex
  // (square 0 lies one step from the start point); past the end the steps of every square.
  engine::Vec3 GetTilePosition(int32_t tileIndex) const;

  // ---- State ----
  DefineMaze::MazeCourseData m_mazeCourseData;
  int32_t m_heroPositionIndex = 0;
  int32_t m_mazeStep = 0;
  // The course id of the floor (MazeID of the course table) and the server's square ids.
  int32_t m_mazeCourseId = 0;
  SharedList<int32_t> m_mazeTileIds;
  // The board position the course starts from; it never changes.
  engine::Vec3 m_startPoint{};

  // ---- State ----
  // The party with its carried HP and MP (own heroes and hired mates).
  std::vector<ConditionHeroData> m_mazeHeroDataList;
  // The floor's event is settled; false while a battle, a mate choice or the floor boss waits.
  bool m_isTileDone = false;
  // Cleared to the last floor: no move until the next reset.
  bool m_isMazeClear = false;
  // The star price of the next bought die.
  int64_t m_selectDiceCost = 0;
  // "Main" or "Battle": the scene the labyrinth scene was entered from.
  std::string m_prevSceneName;
  // The reset time has passed since the last entry.
  bool m_isExpireMaze = false;
  // The held dice, ascending, and the squares landed on during this floor.
  SharedList<int32_t> m_diceList = MakeSharedList<int32_t>();
  SharedList<int32_t> m_history = MakeSharedList<int32_t>();
  // The MazeBattle table index of the pending battle.
  int32_t m_enemyIndex = 0;
  // What the board shall play: the squares' appear effect, the clear effect, the after-battle
  // effect; the floor change waits for the board's finish effect while m_waitFinishEffect is set.
  bool m_isShowMazeAwakeEffect = false;
  bool m_isShowMazeClearEffect = false;
  bool m_isShowBattleEffect = false;
  bool m_waitFinishEffect = false;
  // Auto mode: a won battle's result closes itself and the run goes on.
  bool m_auto = false;
  // The reward the last reward square paid, and the one on offer for the pending battle.
  Shared<ZKShare::Define::SProperty> m_rewardTileResponse;
  Shared<ZKShare::Define::SProperty> m_battleTileRewardResponse;
  SharedList<Shared<ZKShare::Define::SMateCandidate>> m_mateCandiDateList;
  // The party's fighters of the running battle and the enemies of the pending or running one.
  SharedList<Shared<ZKShare::Define::SConditionHero>> m_playerBattleHeroList;
  SharedList<Shared<ZKShare::Define::SConditionHero>> m_enemyBattleHeroList;
  // Moves skip the dice and camera animation (developer console only).
  bool m_fastMaze = false;

  // ---- Class-wide events ----
  // A square's effect: BATTLE or FINISH on landing, HEAL after healing, REVIVAL after reviving.
  static inline engine::Signal<TILE_TYPE> OnShowEffect;
  // A held (bought) die was used: the number of squares to walk.
  static inline engine::Signal<int32_t> OnDiceResponse;
  static inline engine::Signal<int32_t> OnDiceResponseCash;
  // The hero landed on, or stands unsettled on, a square (raised by the board).
  static inline engine::Signal<int32_t> OnJoinTile;
  static inline engine::Signal<> OnRandomTileReward;
  // A floor's course was built.
  static inline engine::Signal<> OnNewMazeCreate;

  static void SetUi(std::shared_ptr<MazeUi> ui);
  static MazeUi* Ui();

  // ---- Requests ----
  using FinishFailed = std::function<void(int32_t code)>;
  // Maze/Enter: the floor, the pending square, the dice, the party and its conditions; then the
  // course, the callback, the floor boss's pass points and the floor-start log. A refused entry
  // changes nothing and hands its code to `failed` (the load waiting for it ends in its box), or,
  // without one, to the error filter.
  void Send_RequestMazeEnter(std::function<void()> callBack, FinishFailed failed = nullptr);
  // Maze/Roll: the dice to hold; the callback gets the first value (0 without values). A failed
  // roll hands its code to the error filter and to `failed`, so the board does not stay busy.
  void Send_DiceRoll(std::function<void(int32_t)> callBack, FinishFailed failed = nullptr);
  // Maze/Dice: a move by a held die (isCash false) or a bought die of that face.
  void Send_DiceRequest(int32_t diceNumber, bool isCash);
  // Maze/Info: the mid-boss's and the boss's enemies, handed over unchanged.
  void Send_MazeInfo(std::function<void(Shared<ServerProtocol::ResMazeInfo>)> callBack);
  // Maze/Mate: the chosen mate joins the party and settles the square.
  void Send_MazeMateRequest(int32_t tabledId);
  // Maze/MateReset: other mates on offer.
  void Send_MateReset(std::function<void()> callBack);
  // Maze/Item: the perfume heals the party.
  void Send_UsePerfume();
  // Maze/Begin with the troop's hero-id text: currencies and items applied, the reply's hero
  // lists kept, then the callback gets the reply (the battle set-up fills its spawn lists and
  // seed).
  void Send_BeginBattle(std::string heroids,
                        std::function<void(Shared<ServerProtocol::ResMazeBegin>)> callback);
  // Maze/Finish with the battle's unit condition text (HP and MP of five ally, then five enemy
  // slots, joined by ";"); the callback gets the reply once it was applied. A failed finish
  // reaches `failed` only.
  void Send_FinishBattle(bool isWin, std::string playData, int64_t lcp, std::string HpMps,
                         std::function<void(Shared<ServerProtocol::ResMazeFinish>)> callBack,
                         FinishFailed failed = nullptr);

  // ---- Squares ----
  // The landing on a square (subscribed to OnJoinTile).
  void HandleOnJoinTile(int32_t tileIndex);
  // A heal or a revival the server already applied: the toast, the effect and the sound.
  void Send_RestoreRequest(bool confirm);
  void Send_ReviveRequest(bool confirm);
  void HandleRestore(bool confirm) { Send_RestoreRequest(confirm); }
  void HandleRevive(bool confirm) { Send_ReviveRequest(confirm); }
  // The configuration texts "MazeTile.HealHP" and "MazeTile.RevivalHP" (empty when absent).
  static std::string FindHealPercent();
  static std::string FindRevivalPercent();
  void HandleOnEndFinishEffect() { m_waitFinishEffect = false; }

  // ---- State access ----
  const std::vector<ConditionHeroData>& GetMazeHeroDataList() const { return m_mazeHeroDataList; }
  bool GetIsTileDone() const { return m_isTileDone; }
  bool MazeIsClose() const { return m_isMazeClear; }
  bool GetIsExpireMaze() const { return m_isExpireMaze; }
  int32_t GetMazeStepNumber() const { return m_mazeStep; }
  const std::string& GetPrevSceneName() const { return m_prevSceneName; }
  void SetPrevSceneName(std::string sceneName) { m_prevSceneName = std::move(sceneName); }
  Shared<ZKShare::Define::SProperty> GetReward() const { return m_rewardTileResponse; }
  Shared<ZKShare::Define::SProperty> GetBattleReward() const { return m_battleTileRewardResponse; }
  int64_t GetSelectDiceCost() const { return m_selectDiceCost; }
  bool GetIsShowMazeClearEffect() const { return m_isShowMazeClearEffect; }
  void SetMazeClearEffect(bool isShow) { m_isShowMazeClearEffect = isShow; }
  bool GetIsShowBattleEffect() const { return m_isShowBattleEffect; }
  void SetMazeBattleEffect(bool isShow) { m_isShowBattleEffect = isShow; }
  bool GetIsShowMazeAwakeEffect() const { return m_isShowMazeAwakeEffect; }
  void SetMazeAwakeEffect(bool isShow) { m_isShowMazeAwakeEffect = isShow; }
  SharedList<Shared<ZKShare::Define::SMateCandidate>> GetMateCandidateList() const {
    return m_mateCandiDateList;
  }
  SharedList<Shared<ZKShare::Define::SConditionHero>> GetPlayerBattleHeroList() const {
    return m_playerBattleHeroList;
  }
  SharedList<Shared<ZKShare::Define::SConditionHero>> GetEnemyBattleHeroList() const {
    return m_enemyBattleHeroList;
  }
  SharedList<int32_t> GetDiceList() const { return m_diceList; }
  int32_t GetDiceCount() const { return m_diceList ? static_cast<int32_t>(m_diceList->size()) : 0; }
  bool IsMoveHistory(int32_t index) const;
  bool GetAuto() const { return m_auto; }
  void SetAuto(bool enable) { m_auto = enable; }
  bool GetFastMaze() const { return m_fastMaze; }
  bool SetFastMaze() { return m_fastMaze = !m_fastMaze; }
  // The MazeBattle row of the pending battle, or none.
  const TableData::TableData_Mazebattle* GetMazeBattle() const;
  // The held dice in ascending order (a new list, stable).
  void SortDice();

  // ---- Reset ----
  // The first reset strictly after `now`: D0 + k periods of resetHours / 24 whole days, shifted
  // earlier by resetHours mod 24 hours; a reset time below 24 hours counts as one day.
  static engine::DateTime NextMazeResetTime(engine::DateTime now, int32_t resetHours);

  // ---- Events ----
  void BindEvent();
  void DeleteEvent();
  void BindHeroManagePopupEvent();

  // ---- Party ----
  // Rebuilds the party from the owned heroes and the mates (none when the list is missing).
  void UpdateHeroList(const SharedList<Shared<ZKShare::Define::SMate>>& mateList);
  // One hired mate joins the party; a mate whose grade has no equipment row does not.
  void AddMate(const ZKShare::Define::SMate& newMate);
  // A mate on offer as a hero record, for display.
  static Shared<ZKShare::Define::SHero> ConvertSMateCandidateToSHero(
      const ZKShare::Define::SMateCandidate& sMateCandidate);
  // One piece a mate wears: the piece of that part and grade for the unit's class (table id 0
  // when there is none).
  static Shared<ZKShare::Define::SEquip> FindMateEquipItem(int32_t tableId, int32_t equipGrade,
                                                           ZKShare::Define::EquipParts equipParts);
  // Display order: the living first, then higher level, an unsynchronised level before a
  // synchronised one, higher grade; equal entries keep their order.
  void SortHeroList();
  // Everyone whole, then the server's conditions, then the display order.
  void UpdateHeroConditions(const SharedList<Shared<ZKShare::Define::SCondition>>& conditions);
  void SetHeroCondition(int32_t heroId, int32_t hp, int32_t mp);
  // The party entry (or its hero record) of that hero id, or none.
  ConditionHeroData* FindMazeHeroData(int32_t heroID);
  const ConditionHeroData* FindMazeHeroData(int32_t heroID) const;
  Shared<ZKShare::Define::SHero> FindSHero(int32_t heroID) const {
    const ConditionHeroData* found = FindMazeHeroData(heroID);
    return found ? found->hero : nullptr;
  }
  // The party holds that hero id with a table id above 0.
  bool IsExistHero(int32_t heroId) const;
  // Some entry is wounded or fallen: the perfume may be used.
  bool GetIsUsePerfume() const;
  // The hero screen changed heroes: the party's records follow (HP and MP stay).
  void HandleRefreshHeroLevel();
  void HandleRefreshHeroLevelSingle(const ZKShare::Define::SHero& sHero);

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override {
    BindEvent();
    return true;
  }
  void ReleaseInstance() override { DeleteEvent(); }

 private:
  // What a move reply's variant brings, then what every move does.
  void ApplyDiceVariant(const ServerProtocol::ResMazeDice& res);
  void ApplyDice(const ServerProtocol::ResMazeDice& res, int32_t diceNumber, bool isCash);
  void ApplyFinish(const ServerProtocol::ResMazeFinish& res, bool isWin, const std::string& HpMps);
  // The floor boss's pass points on the battle reward when the hero stands on FINISH.
  void SetFinishPassPoints();
  // A square popup when its setting is on (switched off at once), else the notice.
  void OpenTilePopup(bool show, const char* title, const char* text,
                     void (MazeManager::*confirm)(bool), std::string param, void (*dontShow)(),
                     void (MazeManager::*notice)(bool));
  engine::Sequence CoChangeFloor(Shared<ServerProtocol::ResMazeFinish_Victory> res);
  engine::Sequence CoExpire();

  // One data-fault line about the server's or the tables' labyrinth data.
  static void DataFault(std::string_view what);

  engine::SequenceSlot m_changeFloor, m_expire;
};
