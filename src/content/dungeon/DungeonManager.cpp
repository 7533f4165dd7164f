// The dungeon exploration's state: start and clear, progress percents, the party and its
// conditions, buffs, the tile records read from the server's texts, tile kinds, the forced walk,
// the bomb counter and the battle set-up values.

#include "content/dungeon/DungeonManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "content/ContentRequests.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "content/heroes/HeroManager.h"
#include "engine/base/log.h"
#include "engine/core/hook.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace D = ZKShare::Define;
using D::GameValue::MAX_HP_RATIO;
using DefineDungeon::GridPoint;
using DefineDungeon::ReadPoint;
using DefineDungeon::TILETYPE;

namespace {

const std::vector<Shared<D::SHero>>& OwnedHeroes() {
  // Gives the returned reference something that outlives the call when there is no hero list, so
  // callers can loop without a null check.
  static const std::vector<Shared<D::SHero>> none;
  const auto& list = HeroManager::Instance()->GetHeroList();
  return list ? *list : none;
}

engine::HookSlot<DungeonUi> g_dungeonUi{"DungeonManager::Ui"};

int32_t UseHeroLevel() {
  const auto* setting = TableManager::Dungeon::Config();
  // Without a config row the level is 0.
  return setting ? setting->DungeonUseHeroLv : 0;
}

}  // namespace

void DungeonManager::SetUi(std::shared_ptr<DungeonUi> ui) { g_dungeonUi = std::move(ui); }
DungeonUi* DungeonManager::Ui() { return g_dungeonUi.get(); }

void DungeonManager::DataFault(std::string_view what) {
  engine::log::warning("data fault: dungeon " + std::string(what));
}

// ---- Lifecycle ----------------------------------------------------------------------------------

bool DungeonManager::InitInstance() {
  // Both hooks capture this object, so ReleaseInstance has to clear them before the manager goes
  // away; a hook left set would call into a destroyed object.
  DefineEvent::Hooks().progress = [this](int32_t id) {
    return GetDungeonProgressPercent(id, false);
  };
  DefineEvent::Hooks().conditionReward = [this](int32_t id) { return FindRewardPercent(id); };
  Init();
  return true;
}

void DungeonManager::ReleaseInstance() {
  DefineEvent::Hooks().progress = nullptr;
  DefineEvent::Hooks().conditionReward = nullptr;
  OnChangeProgressPercent.clear();
}

void DungeonManager::Init() {
  // A filled map means the rows were already read. Returning here keeps the progress, best
  // progress and coin values gathered so far instead of setting them back to 0.
  if (!m_dungeonProgressDic.empty()) return;
  for (const auto& row : TableManager::Dungeon::FindAll()) {
    if (!row) continue;
    m_dungeonProgressDic[row->DungeonID] = 0.0f;
    m_dungeonBestProgressDic[row->DungeonID] = 0.0f;
    m_dungeonCoinGainValueDic[row->DungeonID] = 0;
  }
}

// Puts the exploration back to its start state. The best percents survive, and so does the current
// percent unless clearCurrProgress is set. The party is not left empty: RemoveMateHeros rebuilds
// it from the owned heroes at full HP.
void DungeonManager::ClearData(bool clearCurrProgress) {
  // Has to run before m_dungeonID becomes 0, since the id selects the entry to reset. The best
  // percent stays, because 0 replaces it only when it is itself 0 or less.
  if (clearCurrProgress) UpdateProcessPercent(m_dungeonID, 0.0f);
  DataStorage::DATA_DUNGEON::Reset();
  m_dungeonID = 0;
  m_isTileDone = true;
  m_playerPoint = DefineDungeon::START_POINT;
  m_jailHeroDic.clear();
  m_useTileList.clear();
  m_useTileSet.clear();
  m_seeTileDic.clear();
  m_coinRewardDic.clear();
  m_conditionRewardList.clear();
  m_buffs = {};
  m_lastBuffValue = {};
  m_dungeonItem.Clear();
  m_randomTileDic.clear();
  m_dungeonConditionData.Clear();
  m_dungeonForceMoveData.Clear();
  m_dungeonRandomRewardLimitData.Clear();
  m_dungeonDefeatData.Clear();
  RemoveMateHeros();
  SetBombClear();
  m_wallHeroDic.clear();
}

// ---- Progress -----------------------------------------------------------------------------------

void DungeonManager::UpdateProcessPercent(int32_t dungeonID, float percent) {
  const auto found = m_dungeonProgressDic.find(dungeonID);
  // Ids that Init did not find in the dungeon table are ignored: nothing is stored and no event is
  // raised. ClearData relies on this when no dungeon is current and the id is 0, as long as the
  // table has no dungeon 0.
  if (found == m_dungeonProgressDic.end()) return;
  found->second = percent;
  // The best value is brought up to date before the event, so a listener that reads it already
  // sees the new one.
  UpdateBestProgressPercent(dungeonID, percent);
  OnChangeProgressPercent.raise(dungeonID, percent);
}

void DungeonManager::UpdateBestProgressPercent(int32_t dungeonID, float percent) {
  float& best = m_dungeonBestProgressDic[dungeonID];
  // The best only rises: with a best of 40, a report of 25 leaves 40 and a report of 60 makes it
  // 60.
  if (percent >= best) best = percent;
}

// ---- Party --------------------------------------------------------------------------------------

void DungeonManager::RemoveMateHeros() {
  // Mates have no flag to filter on here; they disappear because the list is rebuilt from the
  // owned heroes alone. The rebuild also drops the HP and MP conditions set so far, so they have
  // to be applied again afterwards.
  m_dungeonHeroList.clear();
  const int32_t level = UseHeroLevel();
  for (const Shared<D::SHero>& hero : OwnedHeroes())
    if (hero && hero->level > level) m_dungeonHeroList.emplace_back(hero, MAX_HP_RATIO, 0, false);
  SortHeroList();
}

void DungeonManager::UpdateHeroList() {
  m_dungeonHeroList.clear();
  const int32_t level = UseHeroLevel();
  for (const Shared<D::SHero>& hero : OwnedHeroes())
    if (hero && hero->level >= level) m_dungeonHeroList.emplace_back(hero, MAX_HP_RATIO, 0, false);
  SortHeroList();
}

void DungeonManager::UpdateHeroList(const SharedList<Shared<D::SMate>>& mateList) {
  // The owned heroes are rebuilt first, which also removes earlier mates, so calling this again
  // with the same mates does not add them twice.
  UpdateHeroList();
  if (mateList)
    for (const Shared<D::SMate>& mate : *mateList) AddMate(mate);
  SortHeroList();
}

// Turns a mate into a party entry at full HP, with equipment taken from the row for its grade. A
// mate whose grade has no such row is reported and left out of the party, while a missing unit row
// only sets the faction to 0.
void DungeonManager::AddMate(const Shared<D::SMate>& newMate) {
  if (!newMate) return;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(newMate->tableid);
  const auto* row = TableManager::Maze::MateEquip::Find(newMate->grade);
  if (!row) {
    DataFault("mate grade " + std::to_string(newMate->grade) + " has no equipment row");
    return;
  }
  ConditionHeroData entry(*newMate, unit ? unit->FactionID : 0, MAX_HP_RATIO, 0, true);
  auto equips = MakeSharedList<Shared<D::SEquip>>();
  // The slot's position is its equipment part: p = 0 asks for the part with value 0, p = 1 for the
  // next. The order of EquipSlotN therefore has to follow D::EquipParts.
  for (size_t p = 0; p < row->EquipSlotN.size(); ++p)
    equips->push_back(MazeManager::FindMateEquipItem(newMate->tableid, row->EquipSlotN[p],
                                                     static_cast<D::EquipParts>(p)));
  entry.hero->equips = std::move(equips);
  m_dungeonHeroList.push_back(std::move(entry));
  SortHeroList();
}

// Sorts in descending order by standing, level, an unset levelsync and then grade. A standing
// level 50 hero comes before a standing level 40 one, and at equal level the hero with levelsync 0
// comes first. This moves entries, so pointers from FindConditionHero must not be kept across a
// call.
void DungeonManager::SortHeroList() {
  // Heroes without HP have no order among themselves; they keep theirs, after every living one.
  std::ranges::stable_sort(m_dungeonHeroList, std::greater<>{}, [](const ConditionHeroData& e) {
    const bool standing = e.hpPercent >= 1;
    const D::SHero* h = e.hero.get();
    // The same key for each such entry makes them equal, and the stable sort then leaves them in
    // their current order.
    if (!standing || !h) return std::tuple{standing, 0, false, 0};
    return std::tuple{standing, h->level, h->levelsync == 0, h->grade};
  });
}

// Writes the values without sorting, so that a batch is sorted once at the end; the callers do
// that. Only the first entry with the id changes, and an unknown id is ignored.
void DungeonManager::SetHeroCondition(int32_t heroId, int32_t hp, int32_t mp) {
  for (ConditionHeroData& entry : m_dungeonHeroList) {
    if (entry.hero && entry.hero->heroid == heroId) {
      entry.hpPercent = hp;
      entry.mpPercent = mp;
      return;
    }
  }
}

void DungeonManager::UpdateHeroCondition(const Shared<D::SCondition>& condition) {
  if (condition) SetHeroCondition(condition->heroid, condition->hp, condition->mp);
  SortHeroList();
}

void DungeonManager::UpdateHeroConditions(const SharedList<Shared<D::SCondition>>& conditions) {
  // The given list is the whole state, not a set of changes: a hero it does not name returns to
  // the default condition. A null list therefore resets the entire party.
  for (ConditionHeroData& entry : m_dungeonHeroList) entry.SetDefaultCondition();
  if (conditions)
    for (const Shared<D::SCondition>& c : *conditions)
      if (c) SetHeroCondition(c->heroid, c->hp, c->mp);
  SortHeroList();
}

// The pointer leads into the party list and is valid only until that list is next rebuilt,
// extended or sorted.
const ConditionHeroData* DungeonManager::FindConditionHero(int32_t heroID) const {
  for (const ConditionHeroData& entry : m_dungeonHeroList) {
    if (entry.hero && entry.hero->heroid == heroID) return &entry;
  }
  return nullptr;
}

// Not the opposite of IsDeadUnit: a party with one living and one fallen hero answers true to
// both, and an empty party answers false to both.
bool DungeonManager::IsFightUnit() const {
  return std::ranges::any_of(m_dungeonHeroList,
                             [](const ConditionHeroData& e) { return e.hpPercent > 0; });
}

bool DungeonManager::IsDeadUnit() const {
  return std::ranges::any_of(m_dungeonHeroList,
                             [](const ConditionHeroData& e) { return e.hpPercent < 1; });
}

bool DungeonManager::IsUseUnit(const ConditionHeroData& hero) const {
  // At least 1 percent of HP, as the troop screens have always asked.
  if (hero.GetHpPercent100() < 1.0f || !hero.hero) return false;
  // A hero held on a jail tile or placed at a property wall cannot be used, however much HP is
  // left.
  return !IsJailUnit(hero.hero->heroid) && !IsPropertyWallHero(hero.hero->heroid);
}

bool DungeonManager::IsExistHero(int32_t heroId) const {
  const Shared<D::SHero> hero = FindSHero(heroId);
  return hero && hero->tableid > 0;
}

bool DungeonManager::IsKnownHero(int32_t heroID) const {
  // The party is searched first because mates are found only there. The owned heroes are searched
  // as well because those below the dungeon's level are not in the party.
  if (FindConditionHero(heroID)) return true;
  return std::ranges::any_of(OwnedHeroes(),
                             [heroID](const auto& hero) { return hero && hero->heroid == heroID; });
}

// ---- Buffs --------------------------------------------------------------------------------------

void DungeonManager::AddBuff(int32_t atk, int32_t def) {
  m_buffs.atk += atk;
  m_buffs.def += def;
  m_lastBuffValue.atk = atk;
  m_lastBuffValue.def = def;
}

void DungeonManager::AddDebuff(int32_t atk, int32_t def) {
  m_buffs.atk -= atk;
  m_buffs.def -= def;
  // Kept as the positive amount, so the last value alone does not tell a debuff from a buff.
  m_lastBuffValue.atk = atk;
  m_lastBuffValue.def = def;
}

void DungeonManager::ResetBuff() {
  m_buffs = {};
  m_lastBuffValue = {};
}

// ---- Tile records -------------------------------------------------------------------------------

namespace {

// Each entry whose point text reads and whose value passes `keep`, first value winning.
template <class PointMap, class Keep>
void ReadPointMap(const Shared<DungeonManager::TileIdMap>& data, PointMap& into, Keep keep) {
  if (!data) return;
  // Reserves space only for map types that offer it; the others compile without this step.
  if constexpr (requires { into.reserve(size_t{}); }) into.reserve(into.size() + data->size());
  for (const auto& [text, value] : *data) {
    const auto point = ReadPoint(text);
    // A refused value takes no place, so a later text for the same point can still fill it. Points
    // from an earlier call also stay, because the maps are added to and only ClearData empties
    // them.
    if (point && keep(value)) into.try_emplace(*point, value);
  }
}

}  // namespace

void DungeonManager::SetRandomTileData(const Shared<TileIdMap>& data) {
  // Each id is kept, even one without a tile row. GetTileType then answers NORMAL for that point
  // and does not fall back to the map.
  ReadPointMap(data, m_randomTileDic, [](int32_t) { return true; });
}

void DungeonManager::SetSeeTileData(const SharedList<std::string>& data) {
  if (!data) return;
  for (const std::string& text : *data)
    if (const auto point = ReadPoint(text))
      m_seeTileDic.try_emplace(*point, DefineDungeon::SEETYPE::SEE);
}

void DungeonManager::SetUseTileData(const SharedList<std::string>& data) {
  if (!data) return;
  for (const std::string& text : *data)
    if (const auto point = ReadPoint(text)) AddUseTile(*point);
}

void DungeonManager::SetJailTileData(const Shared<TileIdMap>& data) {
  // Mates have to be in the party before this runs: IsKnownHero finds them only there, and the
  // entry of an unknown hero is dropped for good. The same holds for SetWallTileData.
  ReadPointMap(data, m_jailHeroDic, [this](int32_t id) { return id != 0 && IsKnownHero(id); });
}

void DungeonManager::SetWallTileData(const Shared<TileIdMap>& data) {
  ReadPointMap(data, m_wallHeroDic, [this](int32_t id) { return id != 0 && IsKnownHero(id); });
}

void DungeonManager::SetCoinRewardData(const SharedList<std::string>& data) {
  if (!data) return;
  for (const std::string& text : *data) {
    const auto entry = DefineDungeon::ReadCoinReward(text);
    if (!entry) continue;
    std::vector<int32_t>& received = m_coinRewardDic[entry->point];
    // The server's list may be read again or repeat an entry: each index is kept once per point,
    // in the order first seen.
    if (std::ranges::find(received, entry->index) == received.end())
      received.push_back(entry->index);
  }
}

void DungeonManager::AddUseTile(GridPoint point) {
  // The set answers quickly whether a point is used and the list keeps the order of use. Both
  // change together here, so points should not be added to either one directly.
  if (m_useTileSet.insert(point).second) m_useTileList.push_back(point);
}

// The record stays owned by the unlock list; the pointer must not outlive that list's hold on it.
D::SDungeon* DungeonManager::FindUnlockRecord(int32_t dungeonID) const {
  if (!m_unlockDungeonList) return nullptr;
  for (const auto& record : *m_unlockDungeonList)
    if (record && record->dungeonid == dungeonID) return record.get();
  return nullptr;
}

void DungeonManager::AddConditionRewardData(GridPoint point) {
  D::SDungeon* record = FindUnlockRecord(m_dungeonID);
  if (!record) return;
  // A record may arrive without a list of received rewards, so the list is made at the first
  // reward.
  if (!record->condrewardrecvs) record->condrewardrecvs = MakeSharedList<std::string>();
  record->condrewardrecvs->push_back(DefineDungeon::PointToText(point));
}

bool DungeonManager::IsReceivedConditionReward(int32_t dungeonID, GridPoint point) const {
  if (!m_sDungeonDataList) return false;
  // Received rewards are stored as text, so the point is compared in the same PointToText form
  // that AddConditionRewardData writes.
  const std::string text = DefineDungeon::PointToText(point);
  for (const auto& record : *m_sDungeonDataList) {
    if (!record || record->dungeonid != dungeonID) continue;
    // The first record of the dungeon decides; a record without a list means nothing was received.
    return record->condrewardrecvs &&
           std::ranges::find(*record->condrewardrecvs, text) != record->condrewardrecvs->end();
  }
  return false;
}

void DungeonManager::InitConditionRewardTiles(int32_t dungeonID) {
  const TableManager::DungeonTileGrid* grid =
      TableManager::Dungeon::DungeonMap::FindGrid(dungeonID);
  if (!grid) return;
  for (GridPoint point : grid->conditionRewardPoints) {
    m_conditionRewardList.push_back(point);
    // A reward already received makes its tile a used one. AddUseTile skips known points, so it
    // does not matter whether SetUseTileData ran before.
    if (IsReceivedConditionReward(m_dungeonID, point)) AddUseTile(point);
  }
}

// ---- Tile kind ----------------------------------------------------------------------------------

const TableData::TableData_Dungeonmap* DungeonManager::FindMapRow(int32_t dungeonID,
                                                                  GridPoint point) {
  return TableManager::Dungeon::DungeonMap::Find(dungeonID, point.x, point.y);
}

// Looks for the kind in three places: the tile drawn at random for the point, the grid's prepared
// kinds, then the map row and its tile row. Wherever a row is missing the answer is NORMAL, so
// callers need no error case.
TILETYPE DungeonManager::GetTileType(int32_t dungeonID, GridPoint point) const {
  const TableManager::DungeonTileGrid* grid =
      TableManager::Dungeon::DungeonMap::FindGrid(dungeonID);
  if (!grid) return TILETYPE::NORMAL;
  // A drawn tile replaces what the map has at that point, so it is tested before the grid.
  if (!m_randomTileDic.empty()) {
    if (const auto drawn = m_randomTileDic.find(point); drawn != m_randomTileDic.end()) {
      const auto* tile = TableManager::Dungeon::DungeonTile::Find(drawn->second);
      return tile ? TableData::DungeonTileType(*tile) : TILETYPE::NORMAL;
    }
  }
  if (grid->HasKinds()) return grid->At(point);
  const auto* row = FindMapRow(dungeonID, point);
  const auto* tile = row ? TableManager::Dungeon::DungeonTile::Find(row->TileID) : nullptr;
  return tile ? TableData::DungeonTileType(*tile) : TILETYPE::NORMAL;
}

// ---- Position and forced walk -------------------------------------------------------------------

void DungeonManager::SetPlayerPosition(GridPoint point) {
  // Setting the same point again must not touch m_prevPoint, or the tile the player came from
  // would be lost. Moving from A to B and then setting B twice still leaves A as the previous
  // point.
  if (point == m_playerPoint) return;
  m_prevPoint = m_playerPoint;
  m_playerPoint = point;
}

void DungeonManager::GetForceMoveWay(GridPoint, int32_t,
                                     const std::function<void(int32_t, char)>& callBack) {
  const auto& force = m_dungeonForceMoveData;
  // The callback gets the first remaining step, or a null character when none is left. That step
  // is removed only after the callback returns, and it is removed even when no callback was given,
  // so each call uses up one step.
  if (callBack) callBack(force.moveValue, force.forceWay.empty() ? '\0' : force.forceWay[0]);
  m_dungeonForceMoveData.RemoveFirstWay();
}

// ---- Bombs --------------------------------------------------------------------------------------

void DungeonManager::SetBombCount(int32_t count) {
  m_bombCount = count;
  m_tmpCount = BOMB_IDLE;
  OnBombChange.raise();
}

void DungeonManager::SetBombClear() {
  m_bombCount = BOMB_IDLE;
  m_tmpCount = BOMB_IDLE;
  OnBombChange.raise();
}

// Counts one step of the player and answers true only on the step that uses up the count. From 2,
// the first call leaves 1 and answers false; the second reaches 0 and answers true. With no bomb
// running, nothing changes and no event is raised.
bool DungeonManager::ClientMoveByBomb() {
  if (m_bombCount <= 0) return false;
  --m_bombCount;
  // Raised before the count goes back to BOMB_IDLE, so on the last step listeners read 0.
  OnBombChange.raise();
  if (m_bombCount > 0) return false;
  m_bombCount = BOMB_IDLE;
  return true;
}

// ---- Battle set-up values -----------------------------------------------------------------------

const TableData::TableData_Dungeongroup* DungeonManager::FindDungeonGroup(int32_t dungeonID,
                                                                          GridPoint point) {
  const auto* map = FindMapRow(dungeonID, point);
  return map ? TableManager::Dungeon::DungeonGroup::FindWithDungeonIDDungeonLV(dungeonID,
                                                                               map->Group)
             : nullptr;
}

const TableData::TableData_Dungeongroup* DungeonManager::CurrentGroup() const {
  // A group that was set explicitly wins; otherwise the group follows the tile the player stands
  // on.
  return m_CurrentGroup ? m_CurrentGroup : FindDungeonGroup(m_dungeonID, m_playerPoint);
}

int32_t DungeonManager::GetMonsterAddHP() const {
  const auto* group = CurrentGroup();
  // 100 is the value used when the tile has no group, the same as for damage below.
  return group ? group->MonsterAddHP : 100;
}

int32_t DungeonManager::GetMonsterAddDMG() const {
  const auto* group = CurrentGroup();
  return group ? group->MonsterAddDMG : 100;
}

int32_t DungeonManager::GetStageBattleID() const {
  const auto* group = CurrentGroup();
  // Only a boss tile has a stage of its own; on other tiles the answer is 0 even when the group
  // names a stage.
  return group && GetTileType() == TILETYPE::BATTLEBOSS ? group->BattleStage : 0;
}

D::SStatBonus DungeonManager::GetStatBonus() const {
  const D::SStatBonus& account = ContentRequests::Account().StatBonus();
  D::SStatBonus bonus;
  bonus.traininglv = account.traininglv;
  bonus.relations = account.relations;
  // A new copy of the sums, so a later AddBuff or ResetBuff does not change a bonus already handed
  // out.
  bonus.dungeonbuff = std::make_shared<D::SDungeonBuff>(m_buffs);
  return bonus;
}

float DungeonManager::GetMoveTime(float time) {
  // In fast mode a move of 0.4 s takes 0.3 s. GetAnimScale uses 1.3333, the inverse of 0.75, so
  // animations keep pace with the movement; change the two factors together.
  return DataStorage::DATA_DUNGEON::IsFast() ? time * 0.75f : time;
}

float DungeonManager::GetAnimScale(float scale) {
  return DataStorage::DATA_DUNGEON::IsFast() ? scale * 1.3333f : scale;
}
