// The Dungeon calls that list, start, restore, advance and end an exploration, the second
// requests of the heal, revival, mate, key door, element wall, coin reward and jail tiles, and
// what each reply changes before its callback runs.

#include <optional>
#include <string>
#include <utility>

#include "content/ContentRequests.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/labyrinth/MazeConditionText.h"
#include "content/quest/QuestManager.h"
#include "engine/base/log.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets
using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;

namespace {

// The error filter gets the code, then the caller's failure handler.
DungeonManager::Failed Report(DungeonManager::Failed failed) {
  // The returned handler owns its copy of the caller's handler, so it can outlive the call that
  // built it. An empty handler is allowed; the code then goes to the filter alone.
  return [failed = std::move(failed)](int32_t code) {
    NetworkManager::ToFiliterOutErrorCode(code);
    if (failed) failed(code);
  };
}

void AddCoins(std::map<int32_t, int64_t>& tally, int32_t dungeonID,
              const Shared<D::SProperty>& bag) {
  // A missing bag, a missing currency part or zero coins leaves the tally untouched and creates no
  // entry. Otherwise a dungeon not yet listed starts from 0.
  if (bag && bag->currency && bag->currency->dungeoncoin != 0)
    tally[dungeonID] += bag->currency->dungeoncoin;
}

}  // namespace

void DungeonManager::Send_Enter(std::function<void()> callBack) {
  Net().Send_DungeonEnter(
      true, Proto::ReqDungeonEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResDungeonEnter> res) {
        // Cleared on the reply, so a failed request leaves the exploration as it was.
        ClearData(true);
        m_dungeonID = res->playingid;
        // Both members end up pointing at one list, so a record that Send_DungeonExploreStart
        // appends through m_unlockDungeonList is seen through the other one too, until either is
        // assigned anew. A missing list becomes an empty one, so the loop below can dereference
        // it.
        m_sDungeonDataList = res->unlocks ? res->unlocks : MakeSharedList<Shared<D::SDungeon>>();
        m_unlockDungeonList = m_sDungeonDataList;
        UpdateProcessPercent(res->playingid, res->progress);
        for (const auto& record : *m_sDungeonDataList) {
          if (!record) continue;
          UpdateBestProgressPercent(record->dungeonid, record->progress);
          // Assigned, not added: the server's total replaces the tally, and AddCoins then counts
          // later gains on top of it.
          m_dungeonCoinGainValueDic[record->dungeonid] = record->makecoin;
        }
        Call(callBack);
      });
}

void DungeonManager::Send_DungeonExploreStart(int32_t dungeonID, std::function<void()> callBack) {
  Net().Send_DungeonExploreStart(
      true, Proto::ReqDungeonExploreStart(Account().UserToken(), dungeonID),
      [this, dungeonID, callBack = std::move(callBack)](Shared<Proto::ResDungeonExploreStart> res) {
        // The old run is cleared before anything of the new one is filled in; the steps after it
        // rely on that order.
        ClearData(true);
        m_dungeonID = dungeonID;
        SetRandomTileData(res->randomtileids);
        InitConditionRewardTiles(dungeonID);
        D::SDungeon* record = FindUnlockRecord(dungeonID);
        // A dungeon without a record gets one here, with empty lists in place of null ones.
        // AddCoinRewardData looks this record up later to note received coin rewards, and would
        // skip that step without it.
        if (!record) {
          auto added = std::make_shared<D::SDungeon>();
          added->dungeonid = dungeonID;
          added->coinrewardrecvs = MakeSharedList<std::string>();
          added->condrewardrecvs = MakeSharedList<std::string>();
          if (!m_unlockDungeonList) m_unlockDungeonList = MakeSharedList<Shared<D::SDungeon>>();
          m_unlockDungeonList->push_back(added);
          // The raw pointer stays valid after this block because the list now shares ownership of
          // the record.
          record = added.get();
        }
        SetCoinRewardData(record->coinrewardrecvs);
        // Received condition rewards stay used in every run.
        SetUseTileData(record->condrewardrecvs);
        UpdateHeroList();
        // Runs after the used tiles are set, because setup drops triggers of some kinds that are
        // already met.
        InitTriggerDialog(dungeonID);
        Call(callBack);
      });
}

void DungeonManager::Send_DungeonExploreContinue(std::function<void()> callBack) {
  Net().Send_DungeonExploreContinue(
      true, Proto::ReqDungeonExploreContinue(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResDungeonExploreContinue> res) {
        ApplyExploreContinue(*res);
        Call(callBack);
      });
}

void DungeonManager::ApplyExploreContinue(const Proto::ResDungeonExploreContinue& res) {
  // The percent is read before ClearData and put back further down, since this method takes no
  // percent from the reply. The lookup uses the dungeon ID held before the reply, the one
  // Send_Enter stores as playingid. With nothing kept, it falls back to 0.
  const auto kept = m_dungeonProgressDic.find(m_dungeonID);
  const float percent = kept == m_dungeonProgressDic.end() ? 0.0f : kept->second;
  ClearData(false);
  // The clear has already happened here, so a reply without a play leaves the cleared state and
  // restores nothing.
  if (!res.play) return DataFault("continue reply without a play");
  const D::SDungeonPlay& play = *res.play;
  m_dungeonID = play.dungeonid;
  m_playerPoint = {play.posx, play.posy};
  m_dungeonItem.hammerAmount = play.hammer;
  m_dungeonItem.keyAmount = play.doorkey;
  // The kept percent is filed under the ID from the play, which has replaced the old one above.
  UpdateProcessPercent(m_dungeonID, percent);
  InitConditionRewardTiles(m_dungeonID);
  UpdateHeroList(play.mates);
  UpdateHeroConditions(play.conditions);
  SetRandomTileData(play.randomtileids);
  SetSeeTileData(play.opentiles);
  SetUseTileData(play.usedtiles);
  SetUseTileData(play.condrewardrecvs);
  SetJailTileData(play.jailheroids);
  SetWallTileData(play.wallheroids);
  SetCoinRewardData(play.coinrewardrecvs);
  if (play.buff) AddBuff(play.buff->atk, play.buff->def);
  SetBombCount(play.bombcount);
  m_mateCandiDateList = play.candidates;
  m_enemyBattleHeroList = play.enemies;
  // The dialogues come after tiles, heroes and items, so triggers that already hold are judged
  // against the restored run.
  InitTriggerDialog(m_dungeonID);
  // Decides whether the tile under the party still waits for something. It needs the point and the
  // used tiles restored above. A used tile owes nothing more.
  if (IsUseTile(m_playerPoint)) return;
  switch (GetTileType()) {
    // On these tiles the party still has a fight, a mate choice or a wall ahead, so the tile is
    // marked pending again. Other types keep the flag as it stands.
    case TILETYPE::BATTLE:
    case TILETYPE::BATTLEBOSS:
    case TILETYPE::WALL:
    case TILETYPE::MATE:
    case TILETYPE::WALL_FIRE:
    case TILETYPE::WALL_NATURAL:
    case TILETYPE::WALL_WATER:
    case TILETYPE::WALL_WIND:
      m_isTileDone = false;
      break;
    default:
      break;
  }
}

void DungeonManager::Send_DungeonExploreCancel(std::function<void()> callBack) {
  Net().Send_DungeonExploreCancel(
      true, Proto::ReqDungeonExploreCancel(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResDungeonExploreCancel>) {
        // The run is dropped when the server has confirmed the cancel, so a failed request leaves
        // it in place.
        ClearData(true);
        Call(callBack);
      });
}

void DungeonManager::Send_DungeonProgress(
    std::function<void(SharedList<Shared<D::SDungeonCondition>>)> callBack) {
  // Changes no state of the manager: the progress list goes straight to the callback, which is why
  // the handler does not capture this.
  Net().Send_DungeonProgress(
      true, Proto::ReqDungeonProgress(Account().UserToken()),
      [callBack = std::move(callBack)](Shared<Proto::ResDungeonProgress> res) {
        Call(callBack, res->progresses);
      });
}

void DungeonManager::Send_DungeonMove(std::string way, std::function<void()> callBack,
                                      Failed failed) {
  // The failure handler is copied into the reply handler and again into Report, because a reply
  // without a record must be able to call it as well.
  Net().Send_DungeonMove(
      true, Proto::ReqDungeonMove(Account().UserToken(), std::move(way)),
      [this, callBack = std::move(callBack), failed](Shared<Proto::ResDungeonMove> res) {
        // A reply whose header names no record carries no move to apply.
        if (!res) {
          DataFault("move reply names no record");
          // Code 0 stands for a reply that could not be used. It goes directly to the caller and
          // does not pass through the error filter.
          if (failed) failed(0);
          return;
        }
        ApplyMove(*res);
        Call(callBack);
      },
      Report(failed));
}

void DungeonManager::ApplyMove(const Proto::ResDungeonMove& res) {
  // The old point is kept because the new one has to be in place first: ApplyMoveKind files jailed
  // heroes and used tiles under m_playerPoint.
  const GridPoint old = m_playerPoint;
  m_playerPoint = {res.posx, res.posy};
  ApplyMoveKind(res);
  if (res.conditions) UpdateHeroConditions(res.conditions);
  UpdateProcessPercent(m_dungeonID, res.progress);
  // The destination is recorded before the point may be set back. With the party at (2,3) and a
  // reply of (2,5), destPoint becomes (2,5); if the forced way leaves a moveValue other than 0,
  // m_playerPoint returns to (2,3), otherwise it stays at (2,5).
  m_dungeonForceMoveData.destPoint = m_playerPoint;
  m_dungeonForceMoveData.SetForceWay(res.forceway);
  // The party is walked along the forced way from the old point.
  if (m_dungeonForceMoveData.moveValue != 0) m_playerPoint = old;
}

void DungeonManager::ApplyMoveKind(const Proto::ResDungeonMove& res) {
  using K = Proto::ResDungeonMoveKind;
  // The kind decides which derived reply the object is cast to. The casts are static and
  // unchecked, so kind and actual type must agree; a new reply type needs its own kind and case.
  switch (res.kind) {
    case K::ResDungeonMove_Jail: {
      const auto& jail = static_cast<const Proto::ResDungeonMove_Jail&>(res);
      // Hero ID 0 means there is nobody to jail, and no entry is made for the tile.
      if (jail.heroid != 0) m_jailHeroDic[m_playerPoint] = jail.heroid;
      break;
    }
    case K::ResDungeonMove_Escape:
      m_dungeonItem.hammerAmount = static_cast<const Proto::ResDungeonMove_Escape&>(res).hammer;
      break;
    case K::ResDungeonMove_Battle: {
      const auto& battle = static_cast<const Proto::ResDungeonMove_Battle&>(res);
      m_enemyBattleHeroList = battle.enemies;
      // Kept until the fight ends: on a victory ApplyFinish counts the dungeon coins of this bag.
      m_rewardResponse = battle.battlereward;
      // The tile stays pending while some party hero has HP.
      m_isTileDone = !IsFightUnit();
      break;
    }
    case K::ResDungeonMove_Buff: {
      const auto& buff = static_cast<const Proto::ResDungeonMove_Buff&>(res);
      AddBuff(buff.addatk, buff.adddef);
      break;
    }
    case K::ResDungeonMove_Debuff: {
      const auto& debuff = static_cast<const Proto::ResDungeonMove_Debuff&>(res);
      AddDebuff(debuff.subatk, debuff.subdef);
      break;
    }
    case K::ResDungeonMove_RandomReward: {
      const auto& reward = static_cast<const Proto::ResDungeonMove_RandomReward&>(res);
      // Stored even when null, since ShowSmallReward takes a missing reward as the sign to tell
      // the player about a reached limit.
      m_rewardResponse = reward.reward;
      Helper_Reward::UpdateReward(reward.currency, reward.reward);
      // These totals are what ShowSmallReward compares with the daily gold and hero experience
      // limits, so they must be in place before it runs.
      m_dungeonRandomRewardLimitData.SetData(reward.makegold, reward.makehexp);
      AddCoins(m_dungeonCoinGainValueDic, m_dungeonID, reward.reward);
      break;
    }
    case K::ResDungeonMove_ConditionReward: {
      const auto& reward = static_cast<const Proto::ResDungeonMove_ConditionReward&>(res);
      m_rewardResponse = reward.reward;
      // Score and goal are kept in either case, so a missed condition can be shown too.
      m_dungeonConditionData = {reward.achieve, reward.score, reward.goalscore};
      // A missed condition leaves the tile unused and pays nothing, so the party can try it again
      // later. A met one is marked used for this run and also recorded as received.
      if (reward.achieve) {
        AddUseTile(m_playerPoint);
        AddConditionRewardData(m_playerPoint);
        Helper_Reward::UpdateReward(reward.currency, reward.reward);
      }
      break;
    }
    case K::ResDungeonMove_Mate:
      m_mateCandiDateList = static_cast<const Proto::ResDungeonMove_Mate&>(res).candidates;
      break;
    case K::ResDungeonMove_BuffReset:
      ResetBuff();
      break;
    case K::ResDungeonMove_Bomb:
      // Activated when the tile's popup ends.
      m_tmpCount = static_cast<const Proto::ResDungeonMove_Bomb&>(res).bombcount;
      break;
    case K::ResDungeonMove_BombClear:
      AddUseTile(m_playerPoint);
      break;
    // These kinds change nothing here; the point, conditions, progress and forced way are handled
    // by ApplyMove.
    case K::ResDungeonMove:
    case K::ResDungeonMove_Trap:
    case K::ResDungeonMove_Etc:
      break;
  }
}

void DungeonManager::Send_BattleBegin(
    std::string heroids, std::function<void(Shared<Proto::ResDungeonBegin>)> callback) {
  Net().Send_DungeonBegin(
      true, Proto::ReqDungeonBegin(Account().UserToken(), std::move(heroids)),
      [this, callback = std::move(callback)](Shared<Proto::ResDungeonBegin> res) {
        ApplyAssets(*res);
        m_playerBattleHeroList = res->myheroes;
        // Replaces the enemies that the move reply left. On a defeat ApplyFinish writes the
        // remaining values into this list by position, so its order has to stay as received.
        m_enemyBattleHeroList = res->vsheroes;
        Call(callback, res);
      });
}

void DungeonManager::Send_BattleFinish(
    bool isWin, std::string playData, int64_t lcp, std::string HpMps,
    std::function<void(Shared<Proto::ResDungeonFinish>)> callBack, Failed failed) {
  // HpMps is copied into the request, not moved, because the reply handler needs the same text to
  // update the heroes.
  Proto::ReqDungeonFinish request(Account().UserToken(), lcp, isWin, std::move(playData), HpMps);
  Net().Send_DungeonFinish(
      true, std::move(request),
      [this, HpMps, callBack = std::move(callBack), failed](Shared<Proto::ResDungeonFinish> res) {
        // A reply whose header names no record changes nothing and counts as failed.
        if (!res) {
          DataFault("finish reply names no record");
          if (failed) failed(0);
          return;
        }
        ApplyFinish(*res, HpMps);
        Call(callBack, res);
      },
      [failed](int32_t code) {
        // Differs from Report: a caller's handler takes the place of the error filter here, and
        // the filter gets the code just when there is no handler.
        if (failed) {
          failed(code);
        } else {
          NetworkManager::ToFiliterOutErrorCode(code);
        }
      });
}

// Lays the fight's outcome over the local state. HpMps holds pairs of HP and MP: troop slot i owns
// parts 2i and 2i+1, so slot 2 reads parts 4 and 5, and enemy j starts 2j parts after
// kEnemyPartsBegin.
void DungeonManager::ApplyFinish(const Proto::ResDungeonFinish& res, const std::string& HpMps) {
  m_isTileDone = true;
  const auto parts = MazeConditionText::ReadParts(HpMps);
  // Part k into the value; a missing part or one that is no number leaves it.
  const auto read = [&parts](size_t k, int32_t& into) {
    if (const auto value = MazeConditionText::Part(parts, k)) into = *value;
  };
  const auto troop =
      DataStorage::DATA_BATTLE::GetTroop(DataStorage::DATA_BATTLE::TroopModeType::DUNGEON);
  for (size_t i = 0; i < troop.size(); ++i) {
    // An empty slot is skipped but still counts in i, which keeps the later heroes aligned with
    // their parts.
    if (!troop[i] || troop[i]->HeroID == 0) continue;
    for (ConditionHeroData& entry : m_dungeonHeroList) {
      // Heroes are matched by ID because m_dungeonHeroList has its own order, set by SortHeroList,
      // and not that of the troop.
      if (!entry.hero || entry.hero->heroid != troop[i]->HeroID) continue;
      read(2 * i, entry.hpPercent);
      read(2 * i + 1, entry.mpPercent);
      break;
    }
  }
  using K = Proto::ResDungeonFinishKind;
  if (res.kind == K::ResDungeonFinish_Victory) {
    const auto& victory = static_cast<const Proto::ResDungeonFinish_Victory&>(res);
    Helper_Reward::UpdateReward(victory.currency, victory.battlereward);
    QuestManager::Instance()->Send_NewQuest(nullptr);
    AddUseTile(m_playerPoint);
    // The coins come from the bag that the battle move stored, while the currency update above
    // uses the victory reply's own reward.
    AddCoins(m_dungeonCoinGainValueDic, m_dungeonID, m_rewardResponse);
    // The tile type is read at the party's point, which a victory does not change.
    if (GetTileType() == TILETYPE::BATTLEBOSS) {
      ShowWinnerAnim = true;
      const auto* row = GetCurrDungeonData();
      // This is the same single key that GetBattleBossRewards lists for the tile, so the two
      // conditions must be changed together.
      if (row && row->WallKeyUse) ++m_dungeonItem.keyAmount;
    }
  } else if (res.kind == K::ResDungeonFinish_Defeat) {
    const auto& defeat = static_cast<const Proto::ResDungeonFinish_Defeat&>(res);
    if (m_enemyBattleHeroList) {
      for (size_t j = 0; j < m_enemyBattleHeroList->size(); ++j) {
        const Shared<D::SConditionHero>& enemy = (*m_enemyBattleHeroList)[j];
        // A missing enemy is skipped without shifting the others, since j still advances.
        if (!enemy) continue;
        read(MazeConditionText::kEnemyPartsBegin + 2 * j, enemy->hp);
        read(MazeConditionText::kEnemyPartsBegin + 2 * j + 1, enemy->mp);
      }
    }
    m_dungeonDefeatData.isDefeat = true;
    // Must be noted before the next line moves the party to the point the server sends.
    m_dungeonDefeatData.defeatPoint = m_playerPoint;
    m_playerPoint = {defeat.posx, defeat.posy};
  }
  // Sorted last, when the new HP and MP values are in place.
  SortHeroList();
}

// ---- Tile services ------------------------------------------------------------------------------

void DungeonManager::Send_HealTile(GridPoint, int32_t, std::function<void()> callBack) {
  // The point and the number passed in are not used: the request carries just the user token.
  Net().Send_DungeonHeal(true, Proto::ReqDungeonHeal(Account().UserToken()),
                         [this, callBack = std::move(callBack)](Shared<Proto::ResDungeonHeal> res) {
                           UpdateHeroConditions(res->conditions);
                           Call(callBack);
                         });
}

void DungeonManager::Send_ReviveTile(GridPoint, int32_t, std::function<void()> callBack) {
  Net().Send_DungeonRevival(
      true, Proto::ReqDungeonRevival(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResDungeonRevival> res) {
        // One hero comes back, so a single condition is updated, unlike the heal tile, which
        // updates a list.
        UpdateHeroCondition(res->revivalhero);
        Call(callBack);
      });
}

void DungeonManager::Send_MateRequest(int32_t tabledId, std::function<void()> callBack) {
  Net().Send_DungeonMate(true, Proto::ReqDungeonMate(Account().UserToken(), tabledId),
                         [this, callBack = std::move(callBack)](Shared<Proto::ResDungeonMate> res) {
                           AddMate(res->mate);
                           // Set on the reply, so after a failed request the tile still waits for
                           // a mate. Send_WallRequest and Send_Assign set the flag before they
                           // send.
                           m_isTileDone = true;
                           Call(callBack);
                         });
}

void DungeonManager::Send_WallRequest(GridPoint, bool isUse, std::function<void()> callBack,
                                      Failed failed) {
  m_isTileDone = true;
  // Turned back: the server's answer to an empty way places the party.
  if (!isUse) return Send_DungeonMove("", std::move(callBack), std::move(failed));
  Net().Send_DungeonWall(
      true, Proto::ReqDungeonWall(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResDungeonWall> res) {
        // The key count is taken over from the server and not counted down here, so the two cannot
        // drift apart.
        m_dungeonItem.keyAmount = res->doorkey;
        Call(callBack);
      },
      Report(std::move(failed)));
}

void DungeonManager::Send_CoinReward(GridPoint point, std::function<void()> callBack,
                                     std::function<void()> rewardPopupExitCallBack, Failed failed) {
  Net().Send_DungeonCoinReward(
      true, Proto::ReqDungeonCoinReward(Account().UserToken()),
      [this, point, callBack = std::move(callBack),
       exit = std::move(rewardPopupExitCallBack)](Shared<Proto::ResDungeonCoinReward> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        Helper_Reward::ShowReward(res->gain, exit);
        // The point was captured when the request was sent, so the reward is filed under that tile
        // even if the party stands elsewhere by now. The index counts from 1.
        AddCoinRewardData(point, res->index);
        Call(callBack);
      },
      // No message: the coin reward popup stays open and learns of the failure.
      [failed = std::move(failed)](int32_t code, std::optional<std::string>) {
        if (failed) failed(code);
      });
}

void DungeonManager::Send_FreezeUnlock(GridPoint point, std::function<void()> callBack,
                                       Failed failed) {
  Net().Send_DungeonJail(
      true, Proto::ReqDungeonJail(Account().UserToken()),
      [this, point, callBack = std::move(callBack)](Shared<Proto::ResDungeonJail> res) {
        m_dungeonItem.hammerAmount = res->hammer;
        // The hero is released before the callback and both events run, so their listeners find
        // the tile without a prisoner.
        m_jailHeroDic.erase(point);
        Call(callBack);
        OnRefreshUI.raise();
        OnEscapeFreeze.raise(point);
      },
      Report(std::move(failed)));
}

void DungeonManager::Send_Assign(GridPoint point, const ConditionHeroData* hero,
                                 std::function<void()> callBack, Failed failed) {
  m_isTileDone = true;
  // Choosing no hero means turning back, handled like a refused wall: an empty way is sent and the
  // move reply places the party.
  if (!hero || !hero->hero) return Send_DungeonMove("", std::move(callBack), std::move(failed));
  // The ID is copied out because the reply arrives later, when the pointer passed in may no longer
  // be valid.
  const int32_t heroID = hero->hero->heroid;
  // If this hero already holds the wall, no request is sent and the callback runs at once.
  if (const ConditionHeroData* holder = FindPropertyWallHero(point);
      holder && holder->hero->heroid == heroID)
    return Call(callBack);
  Net().Send_DungeonAssign(
      true, Proto::ReqDungeonAssign(Account().UserToken(), heroID),
      [this, point, heroID, callBack = std::move(callBack)](Shared<Proto::ResDungeonAssign>) {
        PushWallHero(point, heroID);
        Call(callBack);
      },
      Report(std::move(failed)));
}
