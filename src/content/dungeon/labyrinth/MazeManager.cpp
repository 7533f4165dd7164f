// The labyrinth's requests and what each reply changes, in the order the board relies on; the
// landing on a square, the floor change after a won floor boss and the reset expiry.

#include "content/dungeon/labyrinth/MazeManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "content/ContentRequests.h"
#include "content/dungeon/labyrinth/MazeConditionText.h"
#include "content/events/EventManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/quest/QuestManager.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "engine/core/hook.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/registry/Common.h"
#include "tables/registry/Config.h"
#include "tables/registry/Dungeon.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/SystemTables.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

// Keeps the labyrinth's state in step with the server: each reply that carries new state is stored
// first, and then signals or callbacks tell the listeners. Entering loads a whole floor; a dice
// move swaps the square's contents and announces the walk, and the landing signal then opens that
// square's popup or effect. A finished battle writes the units' condition back, and a won floor
// boss starts a coroutine that loads the next floor after the finish effect. A second coroutine
// flags expiry after each reset. Landing and expiry work only between BindEvent and DeleteEvent.
engine::HookSlot<MazeUi> g_ui{"MazeManager::Ui"};

void ImportItems(const SharedList<Shared<D::SItem>>& items) {
  AccountRequestHooks::Call(AccountRequestHooks::ImportItems, items);
}

void LogLabyrinth(int32_t floor, bool isStart) {
  AccountEnvironment::Call(AccountEnvironment::LogLabyrinth, floor, isStart);
}

}  // namespace

void MazeManager::SetUi(std::shared_ptr<MazeUi> ui) { g_ui = std::move(ui); }
// Null while no screens are installed, so each use below tests the pointer before calling through
// it.
MazeUi* MazeManager::Ui() { return g_ui.get(); }

// ---- Entry ----

void MazeManager::Send_RequestMazeEnter(std::function<void()> callBack, FinishFailed failed) {
  // Cleared when the request goes out and not when the reply comes, so a reset that falls in
  // between still leaves the flag set.
  m_isExpireMaze = false;
  BindHeroManagePopupEvent();
  Net().Send_MazeEnter(
      true, Proto::ReqMazeEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResMazeEnter> res) {
        // Without a board the floor members keep their former values, while the rest of the reply
        // is still applied.
        if (const Shared<D::SMaze>& maze = res->maze) {
          m_mazeStep = maze->step;
          m_mazeCourseId = maze->courseid;
          m_mazeTileIds = maze->tileids;
          m_isTileDone = maze->tiledone;
          m_heroPositionIndex = maze->pos;
          m_isMazeClear = maze->clear;
          // A missing history is reported and replaced by an empty list, so the floor opens with
          // no square counted as visited.
          if (!maze->history) DataFault("enter reply without a move history");
          m_history = maze->history ? maze->history : MakeSharedList<int32_t>();
        } else {
          DataFault("enter reply without a board");
        }
        m_enemyBattleHeroList = res->enemies;
        m_battleTileRewardResponse = res->battlereward;
        m_mateCandiDateList = res->candidates;
        m_isShowMazeAwakeEffect = res->firstenter;
        if (!res->dicevalues) DataFault("enter reply without a dice list");
        m_diceList = res->dicevalues ? res->dicevalues : MakeSharedList<int32_t>();
        m_enemyIndex = res->battleindex;
        // The price of a chosen move counts in the star currency; it is 0 when the cost or its
        // currency is absent.
        m_selectDiceCost =
            res->decidecost && res->decidecost->currency ? res->decidecost->currency->star : 0;
        UpdateHeroList(res->mates);
        UpdateHeroConditions(res->conditions);
        // The course is built from the id stored above and before OnNewMazeCreate, so that
        // listeners find the new floor in place. CoChangeFloor keeps the same order.
        InitMapData(m_mazeCourseId);
        OnNewMazeCreate.raise();
        SortDice();
        Call(callBack);
        SetFinishPassPoints();
        if (res->firstenter) LogLabyrinth(m_mazeStep, true);
      },
      [failed = std::move(failed)](int32_t code) {
        // Here a handler given by the caller replaces the error filter; a refused dice roll goes
        // to both.
        if (failed) {
          failed(code);
        } else {
          NetworkManager::ToFiliterOutErrorCode(code);
        }
      });
}

// Acts only when the hero stands on the finish square and a battle reward is held. Position,
// course and floor number must be up to date first, which is why ApplyDice stores the new position
// before it applies the reply's variant.
void MazeManager::SetFinishPassPoints() {
  if (GetCurrTileType() != TILE_TYPE::FINISH || !m_battleTileRewardResponse) return;
  m_battleTileRewardResponse->passpoints =
      EventManager::Instance()->GetMazeClearFloorRewardBySPass(m_mazeStep);
}

// ---- Dice ----

void MazeManager::Send_DiceRoll(std::function<void(int32_t)> callBack, FinishFailed failed) {
  Net().Send_MazeRoll(
      true, Proto::ReqMazeRoll(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResMazeRoll> res) {
        if (!res->dicevalues || res->dicevalues->empty()) DataFault("roll reply without values");
        m_diceList = res->dicevalues ? res->dicevalues : MakeSharedList<int32_t>();
        // Taken before the sort, which would put the lowest die in front. Values 5, 2, 6 hand 5 to
        // the callback while the held list becomes 2, 5, 6; an empty list hands over 0.
        const int32_t first = m_diceList->empty() ? 0 : m_diceList->front();
        SortDice();
        Call(callBack, first);
      },
      // Without a failure handler a refused roll left the board waiting for good: the code still
      // reaches the error filter, and the caller hears of it.
      [failed = std::move(failed)](int32_t code) {
        NetworkManager::ToFiliterOutErrorCode(code);
        Call(failed, code);
      });
}

void MazeManager::Send_DiceRequest(int32_t diceNumber, bool isCash) {
  Net().Send_MazeDice(true, Proto::ReqMazeDice(Account().UserToken(), diceNumber, isCash),
                      [this, diceNumber, isCash](Shared<Proto::ResMazeDice> res) {
                        // A reply whose header names no record carries no move to apply.
                        if (!res) return DataFault("move reply names no record");
                        ApplyDice(*res, diceNumber, isCash);
                      });
}

// The kind tells which derived record the reply is, and each static_cast is valid only under its
// own case. A branch fills just the members its square needs, relying on ApplyDice to have emptied
// the others.
void MazeManager::ApplyDiceVariant(const Proto::ResMazeDice& res) {
  switch (res.kind) {
    case Proto::ResMazeDiceKind::ResMazeDice_Mate:
      m_mateCandiDateList = static_cast<const Proto::ResMazeDice_Mate&>(res).candidates;
      break;
    case Proto::ResMazeDiceKind::ResMazeDice_Battle: {
      const auto& battle = static_cast<const Proto::ResMazeDice_Battle&>(res);
      m_enemyIndex = battle.battleindex;
      m_battleTileRewardResponse = battle.battlereward;
      m_enemyBattleHeroList = battle.enemies;
      SetFinishPassPoints();
      break;
    }
    case Proto::ResMazeDiceKind::ResMazeDice_Reward: {
      const auto& reward = static_cast<const Proto::ResMazeDice_Reward&>(res);
      // The reward is both kept for later readers and booked at once, so the landing itself only
      // has to announce it.
      m_rewardTileResponse = reward.reward;
      Helper_Reward::UpdateReward(reward.reward);
      ImportItems(reward.items);
      break;
    }
    case Proto::ResMazeDiceKind::ResMazeDice_Revival:
      UpdateHeroConditions(static_cast<const Proto::ResMazeDice_Revival&>(res).conditions);
      break;
    case Proto::ResMazeDiceKind::ResMazeDice_Heal:
      UpdateHeroConditions(static_cast<const Proto::ResMazeDice_Heal&>(res).conditions);
      break;
    default:
      break;  // Etc, or a reply naming no variant
  }
}

void MazeManager::ApplyDice(const Proto::ResMazeDice& res, int32_t diceNumber, bool isCash) {
  // The number of squares bounds the walk at the end: with 20 squares the last index is 19, so a
  // die of 6 rolled on square 17 walks 2.
  const int32_t count = m_mazeCourseData.count;
  // Read before the position is overwritten, because the walk is measured from the square the hero
  // leaves.
  const int32_t old = m_heroPositionIndex;
  // The last square's contents are dropped first, so a variant that does not carry them leaves
  // null and not the data of an earlier square.
  m_enemyBattleHeroList = nullptr;
  m_battleTileRewardResponse = nullptr;
  m_mateCandiDateList = nullptr;
  m_rewardTileResponse = nullptr;
  m_heroPositionIndex = res.pos;
  if (!m_history) m_history = MakeSharedList<int32_t>();
  // Only the square of arrival is recorded: a move from 3 to 7 adds 7, not 4 to 6.
  m_history->push_back(res.pos);
  ApplyDiceVariant(res);
  if (res.currency) Account().UpdateSAsset(res.currency);
  const TILE_TYPE landed = GetCurrTileType();
  // Battle, mate and finish squares stay open until their own reply closes them: a won battle in
  // ApplyFinish, or the mate reply. Any other kind is done on arrival.
  m_isTileDone =
      landed != TILE_TYPE::BATTLE && landed != TILE_TYPE::MATE && landed != TILE_TYPE::FINISH;
  // Each paid move makes the next one dearer up to a limit. With a cost of 30, an increase of 20
  // and a limit of 60, the cost goes to 50 and then stays at 60. Without the table row the limit
  // is the current cost, so nothing changes.
  if (isCash) {
    const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
    const int64_t increase = basic ? basic->MazeDecideMoveIncrease : 0;
    const int64_t limit = basic ? basic->MazeDecideMoveLimit : m_selectDiceCost;
    m_selectDiceCost = std::min(m_selectDiceCost + increase, limit);
  }
  // Only one die of the number is used up: 2, 5, 5 with 5 played leaves 2, 5. A number that is not
  // held removes nothing, and erasing keeps the list in ascending order.
  if (m_diceList) {
    auto held = std::find(m_diceList->begin(), m_diceList->end(), diceNumber);
    if (held != m_diceList->end()) m_diceList->erase(held);
  }
  // A die never carries the hero past the last square.
  const int32_t walk = std::min(res.dicevalue, count - 1 - old);
  (isCash ? OnDiceResponseCash : OnDiceResponse).raise(walk);
}

// Sorts a copy and then swaps it in, so anyone sharing the old list, such as the reply, keeps the
// server's order. A null list becomes an empty one.
void MazeManager::SortDice() {
  auto sorted = std::make_shared<std::vector<int32_t>>();
  if (m_diceList) *sorted = *m_diceList;
  std::stable_sort(sorted->begin(), sorted->end());
  m_diceList = sorted;
}

bool MazeManager::IsMoveHistory(int32_t index) const {
  return m_history && std::find(m_history->begin(), m_history->end(), index) != m_history->end();
}

// The index comes from the last enter or battle reply and is not cleared by a move to another kind
// of square, so the row describes the current square only after such a reply.
const TableData::TableData_Mazebattle* MazeManager::GetMazeBattle() const {
  return TableManager::Maze::Battle::Find(m_enemyIndex);
}

// ---- Info, mates, perfume ----

void MazeManager::Send_MazeInfo(std::function<void(Shared<Proto::ResMazeInfo>)> callBack) {
  // The reply changes no member here and goes straight to the caller.
  Net().Send_MazeInfo(
      true, Proto::ReqMazeInfo(Account().UserToken()),
      [callBack = std::move(callBack)](Shared<Proto::ResMazeInfo> res) { Call(callBack, res); });
}

void MazeManager::Send_MazeMateRequest(int32_t tabledId) {
  Net().Send_MazeMate(true, Proto::ReqMazeMate(Account().UserToken(), tabledId),
                      [this](Shared<Proto::ResMazeMate> res) {
                        if (res->mate) AddMate(*res->mate);
                        if (!res->mate) DataFault("mate reply without a mate");
                        // Set whether or not a mate came, which closes the square that ApplyDice
                        // left open.
                        m_isTileDone = true;
                      });
}

void MazeManager::Send_MateReset(std::function<void()> callBack) {
  Net().Send_MazeMateReset(
      true, Proto::ReqMazeMateReset(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResMazeMateReset> res) {
        if (res->currency) Account().UpdateSAsset(res->currency);
        // The new candidates replace the old before the callback runs, so the caller can read them
        // from the manager.
        m_mateCandiDateList = res->candidates;
        Call(callBack);
      });
}

void MazeManager::Send_UsePerfume() {
  Net().Send_MazeItem(true, Proto::ReqMazeItem(Account().UserToken()),
                      [this](Shared<Proto::ResMazeItem> res) {
                        ImportItems(res->items);
                        UpdateHeroConditions(res->conditions);
                        // Raised after the conditions are updated, so listeners of the heal effect
                        // read the new values.
                        OnShowEffect.raise(TILE_TYPE::HEAL);
                      });
}

// ---- Battle ----

void MazeManager::Send_BeginBattle(std::string heroids,
                                   std::function<void(Shared<Proto::ResMazeBegin>)> callback) {
  Net().Send_MazeBegin(true, Proto::ReqMazeBegin(Account().UserToken(), std::move(heroids)),
                       [this, callback = std::move(callback)](Shared<Proto::ResMazeBegin> res) {
                         ApplyAssets(*res);
                         m_playerBattleHeroList = res->myheroes;
                         // This is the list a lost battle later writes the enemies' remaining HP
                         // and MP into.
                         m_enemyBattleHeroList = res->vsheroes;
                         Call(callback, res);
                       });
}

void MazeManager::Send_FinishBattle(bool isWin, std::string playData, int64_t lcp,
                                    std::string HpMps,
                                    std::function<void(Shared<Proto::ResMazeFinish>)> callBack,
                                    FinishFailed failed) {
  // The condition text is copied into the request, not moved, because the reply handler needs it
  // again to update the heroes.
  Proto::ReqMazeFinish request(Account().UserToken(), lcp, isWin, std::move(playData), HpMps);
  Net().Send_MazeFinish(
      true, std::move(request),
      [this, isWin, HpMps, callBack = std::move(callBack)](Shared<Proto::ResMazeFinish> res) {
        // A reply whose header names no record changes nothing; the battle still closes.
        if (res) {
          ApplyFinish(*res, isWin, HpMps);
        } else {
          DataFault("finish reply names no record");
        }
        // Runs for a null record too, so the callback has to cope with one.
        Call(callBack, res);
      },
      [failed = std::move(failed)](int32_t code) {
        if (failed) {
          failed(code);
        } else {
          NetworkManager::ToFiliterOutErrorCode(code);
        }
      });
}

void MazeManager::ApplyFinish(const Proto::ResMazeFinish& res, bool isWin,
                              const std::string& HpMps) {
  // A lost battle leaves the square open for another attempt.
  m_isTileDone = isWin;
  m_isShowBattleEffect = true;
  const auto parts = MazeConditionText::ReadParts(HpMps);
  bool missing = false;
  // Reads part k into the value; a missing part or one that is no number leaves it.
  auto read = [&](size_t k, int32_t& into) {
    if (const auto value = MazeConditionText::Part(parts, k)) {
      into = *value;
    } else {
      missing = true;
    }
  };
  const DataStorage::DATA_BATTLE::TroopSlots troop =
      DataStorage::DATA_BATTLE::GetTroop(DataStorage::DATA_BATTLE::TroopModeType::MAZE);
  // Slot i owns parts 2i and 2i + 1, whether or not it is filled: in "100;50;80;0" slot 1 gets HP
  // 80 and MP 0. Skipping an empty slot therefore does not shift the parts of those after it.
  for (size_t i = 0; i < troop.size(); ++i) {
    if (!troop[i]) continue;
    ConditionHeroData* entry = FindMazeHeroData(troop[i]->HeroID);
    if (!entry || troop[i]->HeroID == 0) continue;
    read(2 * i, entry->hpPercent);
    read(2 * i + 1, entry->mpPercent);
  }
  // The kind is tested along with the result because the cast below needs a victory record.
  if (isWin && res.kind == Proto::ResMazeFinishKind::ResMazeFinish_Victory) {
    const auto& victory = static_cast<const Proto::ResMazeFinish_Victory&>(res);
    Helper_Reward::UpdateReward(victory.currency, victory.battlereward);
    if (IsFinishBattle()) {
      if (victory.maze && victory.maze->clear) m_isShowMazeClearEffect = true;
      // The coroutine runs on over later frames, so it gets its own shared copy of the record and
      // not the reference, which is only good for this call.
      m_changeFloor.start(*this,
                          CoChangeFloor(std::make_shared<Proto::ResMazeFinish_Victory>(victory)),
                          "CoChangeFloor");
      QuestManager::Instance()->Send_NewQuest(nullptr);
    }
  } else if (!isWin && m_enemyBattleHeroList) {
    // The enemies keep their wounds for the next attempt.
    for (size_t k = 0; k < m_enemyBattleHeroList->size(); ++k) {
      const Shared<D::SConditionHero>& enemy = (*m_enemyBattleHeroList)[k];
      if (!enemy) continue;
      // Enemy parts start at 10, so enemy 2 reads its HP from part 14 and its MP from part 15. The
      // write goes into the shared object that the list points to.
      read(MazeConditionText::kEnemyPartsBegin + 2 * k, enemy->hp);
      read(MazeConditionText::kEnemyPartsBegin + 2 * k + 1, enemy->mp);
    }
  }
  // One report covers the whole text, however many parts were missing.
  if (missing) DataFault("finish condition text \"" + HpMps + "\" lacks a part");
  SortHeroList();
}

engine::Sequence MazeManager::CoChangeFloor(Shared<Proto::ResMazeFinish_Victory> res) {
  if (!res->maze) co_return;
  // Logged before the floor number changes, so it names the floor just finished; the log at the
  // end names the new one.
  LogLabyrinth(m_mazeStep, false);
  m_waitFinishEffect = true;
  // The cleared state shows at once, but the floor's data stays until the effect has ended, so the
  // board keeps its old course while the effect plays.
  m_isMazeClear = res->maze->clear;
  while (m_waitFinishEffect) co_await engine::next_frame();
  // A cleared labyrinth has no next floor to load, so the last floor stays in place.
  if (m_isMazeClear) co_return;
  const D::SMaze& maze = *res->maze;
  m_mazeStep = maze.step;
  m_mazeCourseId = maze.courseid;
  m_mazeTileIds = maze.tileids;
  m_isTileDone = maze.tiledone;
  m_heroPositionIndex = maze.pos;
  m_history = MakeSharedList<int32_t>();
  // An empty record and not null: the old floor's reward is gone, yet readers still find an
  // object.
  m_battleTileRewardResponse = std::make_shared<D::SProperty>();
  InitMapData(m_mazeCourseId);
  OnNewMazeCreate.raise();
  LogLabyrinth(m_mazeStep, true);
}

// ---- Landing ----

void MazeManager::OpenTilePopup(bool show, const char* title, const char* text,
                                void (MazeManager::*confirm)(bool), std::string param,
                                void (*dontShow)(), void (MazeManager::*notice)(bool)) {
  // When the popup is not to be shown, the notice handler acts at once in place of a confirmation.
  // Otherwise dontShow runs as soon as the popup is due, before it is answered and even when no
  // MazeUi is there to open it.
  if (!show) return (this->*notice)(true);
  dontShow();
  if (MazeUi* ui = Ui())
    ui->OpenMazePopup(
        {title, text, [this, confirm](bool ok) { (this->*confirm)(ok); }, std::move(param)});
}

// Handles the hero's arrival on a square, by which time ApplyDice has already stored the new
// conditions and rewards. What is left is to show them: an effect, a popup or a signal. Normal and
// start squares do nothing.
void MazeManager::HandleOnJoinTile(int32_t tileIndex) {
  const TILE_TYPE type = GetTileType(tileIndex);
  switch (type) {
    case TILE_TYPE::BATTLE:
    case TILE_TYPE::FINISH:
      OnShowEffect.raise(type);
      break;
    case TILE_TYPE::REVIVAL:
      OpenTilePopup(DataStorage::DATA_MAZE::IsShowReviveTile(), "ui_Popup_Maze_Tile_Revival_Title",
                    "ui_Popup_Maze_Tile_Revival_Desc", &MazeManager::HandleRevive,
                    FindRevivalPercent(), &DataStorage::DATA_MAZE::DontShowRevivePopup,
                    &MazeManager::Send_ReviveRequest);
      break;
    case TILE_TYPE::HEAL:
      OpenTilePopup(DataStorage::DATA_MAZE::IsShowHealTile(), "ui_Popup_Maze_Tile_Heal_Title",
                    "ui_Popup_Maze_Tile_Heal_Desc", &MazeManager::HandleRestore, FindHealPercent(),
                    &DataStorage::DATA_MAZE::DontShowHealPopup, &MazeManager::Send_RestoreRequest);
      break;
    case TILE_TYPE::MATE:
      if (MazeUi* ui = Ui()) ui->OpenMazeMatePopup();
      break;
    default:
      if (DefineMaze::IsRewardTile(type)) OnRandomTileReward.raise();
      break;
  }
}

// Sends no request, since the healed conditions came with the dice reply; it only shows the toast,
// effect and sound. The unnamed bool makes it fit the notice parameter of OpenTilePopup.
void MazeManager::Send_RestoreRequest(bool) {
  if (MazeUi* ui = Ui()) ui->ShowToast("Toast_Maze_Tile_Heal_Use", 1.0f, FindHealPercent());
  OnShowEffect.raise(TILE_TYPE::HEAL);
  if (MazeUi* ui = Ui()) ui->PlayUnitSound("Hit_Heal");
}

void MazeManager::Send_ReviveRequest(bool) {
  if (MazeUi* ui = Ui()) ui->ShowToast("Toast_Maze_Tile_Revival_Use", 1.0f, FindRevivalPercent());
  OnShowEffect.raise(TILE_TYPE::REVIVAL);
  if (MazeUi* ui = Ui()) ui->PlayUnitSound("39_Heal");
}

// Gives the table's text as it stands, or an empty string when the key is missing.
std::string MazeManager::FindHealPercent() {
  return TableManager::Config::Find("MazeTile.HealHP").value_or(std::string());
}

std::string MazeManager::FindRevivalPercent() {
  return TableManager::Config::Find("MazeTile.RevivalHP").value_or(std::string());
}

// ---- Reset ----

engine::DateTime MazeManager::NextMazeResetTime(engine::DateTime now, int32_t resetHours) {
  // A period of zero days has no end.
  if (resetHours < 24) resetHours = 24;
  // Whole days make the period, and the hours left over move each reset earlier. For 180 hours the
  // period is 7 days and the shift 12 hours, so the resets fall on Sundays at 12:00 instead of
  // Mondays at 0:00.
  const int64_t period = (resetHours / 24) * engine::TimeSpan::kTicksPerDay;
  const int64_t shift = (resetHours % 24) * engine::TimeSpan::kTicksPerHour;
  const int64_t base = DefineMaze::MazeDefaultTime.ticks() - shift;
  // Negative before the base, where plain integer division would round toward zero; the formula
  // below rounds down. One tick before the base gives done = -1 and so the base itself as the next
  // reset. Exactly on the base, done = 0 gives the reset one period later, not now.
  const int64_t since = now.ticks() - base;
  // The resets are base + k periods; the first strictly after now.
  const int64_t done = since >= 0 ? since / period : -((-since + period - 1) / period);
  return engine::DateTime(base + (done + 1) * period);
}

engine::Sequence MazeManager::CoExpire() {
  bool reported = false;
  for (;;) {
    // Read again in each round, so a changed table value counts from the next wait on.
    const TableData::TableData_Systembasic* basic = TableManager::SystemBasic();
    // No tables, or a row without the value (0): a day, silently. A value set below a day is a
    // fault of the table, said once per start.
    const int32_t resetHours = basic ? basic->MazeResetTime : 0;
    if (resetHours != 0 && resetHours < 24 && !reported) {
      engine::log::error("labyrinth reset time " + std::to_string(resetHours) +
                         " h is below one day; it counts as one day");
      reported = true;
    }
    const engine::DateTime now = TimeManager::Instance()->GetServerNow();
    // The wait shifted by the reset hours went negative in each period's last hours and expired
    // the labyrinth every second; the next reset strictly after now never does.
    const double wait = (NextMazeResetTime(now, resetHours) - now).total_seconds();
    co_await engine::real_seconds(static_cast<float>(wait));
    // The cast to float can round a wait of several days slightly down. The extra second puts the
    // wake-up past the reset, so the next round aims at the following one and not at the same one
    // again.
    co_await engine::real_seconds(1.0f);
    m_isExpireMaze = true;
  }
}

// ---- Events ----

void MazeManager::BindEvent() {
  // Removing first keeps a repeated call from registering the handlers twice. It also stops both
  // coroutines, so a floor change still waiting for its effect is dropped.
  DeleteEvent();
  OnJoinTile.add(this, &MazeManager::HandleOnJoinTile);
  MazeHooks::OnEndFinishEffect.add(this, &MazeManager::HandleOnEndFinishEffect);
  MazeHooks::OnChangedSceneEnd.add(this, &MazeManager::BindHeroManagePopupEvent);
  BindHeroManagePopupEvent();
  m_expire.start(*this, CoExpire(), "CoExpire");
}

void MazeManager::DeleteEvent() {
  OnJoinTile.remove(this, &MazeManager::HandleOnJoinTile);
  MazeHooks::OnEndFinishEffect.remove(this, &MazeManager::HandleOnEndFinishEffect);
  MazeHooks::OnChangedSceneEnd.remove(this, &MazeManager::BindHeroManagePopupEvent);
  HeroHooks::OnChangeAllHeroEvent.remove(this, &MazeManager::HandleRefreshHeroLevel);
  HeroHooks::OnChangeSingleHeroEvent.remove(this, &MazeManager::HandleRefreshHeroLevelSingle);
  // A floor change stopped here leaves the old floor's number and course in place until another
  // reply sets them.
  m_changeFloor.stop();
  m_expire.stop();
}

// Runs on entry, from BindEvent and after each scene change, so every add follows a remove.
// Without that the registrations would pile up and one hero change would call its handler several
// times.
void MazeManager::BindHeroManagePopupEvent() {
  HeroHooks::OnChangeAllHeroEvent.remove(this, &MazeManager::HandleRefreshHeroLevel);
  HeroHooks::OnChangeAllHeroEvent.add(this, &MazeManager::HandleRefreshHeroLevel);
  HeroHooks::OnChangeSingleHeroEvent.remove(this, &MazeManager::HandleRefreshHeroLevelSingle);
  HeroHooks::OnChangeSingleHeroEvent.add(this, &MazeManager::HandleRefreshHeroLevelSingle);
}
