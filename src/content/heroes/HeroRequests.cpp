// The hero requests and what their replies change, in the order each handler applies it. Every
// handler first finds the reply's hero in the roster: a reply naming a hero the roster does not
// hold changes nothing and calls nothing.

#include <utility>
#include <vector>

#include "account/Helper_UserStatus.h"
#include "content/ContentRequests.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/items/EquipManager.h"
#include "net/protocol/HeroCallRecords.h"
#include "net/protocol/RequestIdTexts.h"
#include "tables/rewards/Helper_Reward.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

EquipManager& Equipment() { return *EquipManager::Instance(); }

// The reply's record keeps the level the client holds: its own level and level-sync state.
void CopyLevel(D::SHero& reply, const D::SHero& stored) {
  reply.level = stored.level;
  reply.levelsync = stored.levelsync;
}

// The reward bag of a reply, made when the reply has none, so that what the client adds for
// display has a place.
Shared<D::SProperty> GainOf(Shared<D::SProperty>& gain) {
  if (!gain) gain = std::make_shared<D::SProperty>();
  return gain;
}

}  // namespace

void HeroManager::Send_EquipHero(int32_t heroID, int32_t equipID, HeroCallback callback) {
  Net().Send_EquipHero(
      true, Proto::ReqHeroEquip(UserToken(), heroID, equipID),
      [this, heroID, callback = std::move(callback)](Shared<Proto::ResHeroEquip> res) {
        // 1.
        _nCurIndex = res->hero ? RosterIndex(res->hero->heroid) : -1;
        if (_nCurIndex < 0) return;
        const Shared<D::SHero> stored = (*m_liHeroList)[_nCurIndex];
        CopyLevel(*res->hero, *stored);
        // 2.
        switch (res->type) {
          case 2:
          case 3:  // the piece came from another hero
            OverWriteGradebyHero(res->hero, true);
            if (res->relhero) OverWriteGradebyHero(res->relhero, true);
            break;
          case 1:  // the piece replaced a worn one, which returns only when the hero wore it
            if (stored->equips) {
              for (const auto& piece : *stored->equips) {
                if (piece && piece->equipid == res->relequipid) {
                  Equipment().IncreaseEquipment(piece);
                  break;
                }
              }
            }
            OverWriteGradebyHero(res->hero, true);
            Equipment().DecreaseEquipment(res->equipid);
            break;
          case 0:  // into an empty part
            OverWriteGradebyHero(res->hero, true);
            Equipment().DecreaseEquipment(res->equipid);
            break;
          default:
            break;
        }
        // 3.
        Call(callback, res->hero);
        Helper_UserStatus::SendGuildWarUpdateMyCP(heroID);
      });
}

void HeroManager::Send_AutoEquipHero(int32_t heroID, HeroCallback callback) {
  Net().Send_AutoEquipHero(
      true, Proto::ReqHeroAutoEquip(UserToken(), heroID),
      [this, heroID, callback = std::move(callback)](Shared<Proto::ResHeroAutoEquip> res) {
        _nCurIndex = res->hero ? RosterIndex(res->hero->heroid) : -1;
        if (_nCurIndex < 0) return;
        const Shared<D::SHero> stored = (*m_liHeroList)[_nCurIndex];
        Equipment().EqualChangeEquipment(stored->equips, res->hero->equips);
        CopyLevel(*res->hero, *stored);
        OverWriteGradebyHero(res->hero, false);
        Call(callback, RecordAtCurIndex());
        Helper_UserStatus::SendGuildWarUpdateMyCP(heroID);
      });
}

void HeroManager::Send_UnequipHero(int32_t heroID, int32_t equipID, HeroCallback callback) {
  Net().Send_UnequipHero(
      true, Proto::ReqHeroUnequip(UserToken(), heroID, equipID),
      [this, heroID, equipID, callback = std::move(callback)](Shared<Proto::ResHeroUnequip> res) {
        _nCurIndex = res->hero ? RosterIndex(res->hero->heroid) : -1;
        if (_nCurIndex < 0) return;
        const Shared<D::SHero> stored = (*m_liHeroList)[_nCurIndex];
        Equipment().IncreaseEquipmentToHero(*stored, equipID);
        CopyLevel(*res->hero, *stored);
        OverWriteGradebyHero(res->hero, false);
        Call(callback, RecordAtCurIndex());
        Helper_UserStatus::SendGuildWarUpdateMyCP(heroID);
      });
}

void HeroManager::Send_UnequipAllHero(int32_t heroID, HeroCallback callback) {
  Net().Send_UnequipHeroAll(
      true, Proto::ReqHeroAllUnequip(UserToken(), heroID),
      [this, heroID, callback = std::move(callback)](Shared<Proto::ResHeroAllUnequip> res) {
        _nCurIndex = res->hero ? RosterIndex(res->hero->heroid) : -1;
        if (_nCurIndex < 0) return;
        const Shared<D::SHero> stored = (*m_liHeroList)[_nCurIndex];
        Equipment().IncreaseEquipment(stored->equips);
        CopyLevel(*res->hero, *stored);
        OverWriteGradebyHero(res->hero, false);
        Call(callback, RecordAtCurIndex());
        Helper_UserStatus::SendGuildWarUpdateMyCP(heroID);
      });
}

void HeroManager::Send_PromoteHero(std::function<void()> callback, int32_t heroID,
                                   std::span<const int32_t> feedHeroIDs) {
  // The feed ids as they are, a 0 written as "0".
  Net().Send_PromoteHero(
      true, Proto::ReqHeroPromote(UserToken(), heroID, Proto::JoinIds(feedHeroIDs)),
      [heroID, callback = std::move(callback)](Shared<Proto::ResHeroPromote> res) {
        // The new grade, the feeds and the gain reach the roster through the promotion screens.
        ApplyAssets(*res);
        Call(callback);
        Helper_UserStatus::SendGuildWarUpdateMyCP(heroID);
      });
}

void HeroManager::Send_LevelupHero(int32_t heroID, int32_t count, bool fast, HeroCallback callback,
                                   int32_t levelBefore, std::function<void(int32_t)> failed) {
  Net().Send_LevelupHero(
      true, Proto::ReqHeroLevelUp(UserToken(), heroID, count, fast),
      [this, heroID, levelBefore,
       callback = std::move(callback)](Shared<Proto::ResHeroLevelUp> res) {
        // 1.
        _nCurIndex = RosterIndex(res->heroid);
        if (_nCurIndex < 0) return;
        const Shared<D::SHero> stored = (*m_liHeroList)[_nCurIndex];
        // 2. The stored record goes back to the level before any local raise and the copy takes
        // the reply's level, so the total moves by exactly the power of the levels gained, also
        // when the reply's level differs from the one raised locally.
        if (levelBefore >= 0) stored->level = levelBefore;
        _CurHeroInfo = stored->Clone();
        _CurHeroInfo->level = res->level;
        // 3 to 8.
        OverWriteGradebyHero(_CurHeroInfo, false);
        ApplyAssets(*res);
        ResonanceManager::Instance()->SetResonanceLevel(res->resonancelv, true);
        Call(callback, RecordAtCurIndex());
        AccountRequestHooks::Call(AccountRequestHooks::SendNewQuest);
        Helper_UserStatus::SendGuildWarUpdateMyCP(heroID);
      },
      // The caller restores its local raise; the error filter still shows the failure.
      [failed = std::move(failed)](int32_t code) {
        Call(failed, code);
        NetworkManager::ToFiliterOutErrorCode(code);
      });
}

void HeroManager::Send_LockHero(int32_t heroID, bool locking, HeroCallback callback) {
  Net().Send_LockHero(true, Proto::ReqHeroLock(UserToken(), heroID, locking),
                      [this, callback = std::move(callback)](Shared<Proto::ResHeroLock> res) {
                        _nCurIndex = RosterIndex(res->heroid);
                        if (_nCurIndex < 0) return;
                        // The stored record itself: the total is taken off and put back unchanged.
                        _CurHeroInfo = (*m_liHeroList)[_nCurIndex];
                        _CurHeroInfo->locking = res->locking;
                        OverWriteGradebyHero(_CurHeroInfo, false);
                        Call(callback, RecordAtCurIndex());
                      });
}

void HeroManager::Send_ExtendSlot(std::function<void()> callback) {
  Net().Send_ExtendSlot(true, Proto::ReqHeroExtendSlot(UserToken()),
                        [callback = std::move(callback)](Shared<Proto::ResHeroExtendSlot> res) {
                          Account().UpdateHeroSlot(res->heroslot);
                          ApplyAssets(*res);
                          Call(callback);
                        });
}

void HeroManager::Send_BookReward(std::function<void()> callback, int32_t tableID) {
  Net().Send_BookReward(
      true, Proto::ReqHeroBookReward(UserToken(), tableID),
      [this, callback = std::move(callback)](Shared<Proto::ResHeroBookReward> res) {
        if (const auto book = FindSBook(res->tableid)) book->recved = true;
        if (res->currency) Account().UpdateSAsset(res->currency);
        Call(callback);
      });
}

void HeroManager::Send_ResetHero(std::function<void(int32_t)> callback, int32_t heroID) {
  Net().Send_ResetHero(
      true, Proto::ReqHeroWagon(UserToken(), heroID),
      [this, heroID, callback = std::move(callback)](Shared<Proto::ResHeroWagon> res) {
        const Shared<D::SHero> stored = FindHerobyHeroID(heroID);
        if (!stored) return;
        // 1. The currencies and the server's gain; the reply's item stacks are not applied.
        Helper_Reward::UpdateReward(res->currency, res->gain);
        // 2 to 4. What the hero wore returns and is shown with the gain (not applied again).
        const Shared<D::SHero> copy = stored->Clone();
        const Shared<D::SProperty> gain = GainOf(res->gain);
        if (copy->equips) {
          for (const auto& piece : *copy->equips) {
            if (!piece) continue;
            gain->AddEquip(piece);
            Equipment().IncreaseEquipment(piece);
          }
        }
        if (copy->artifact && copy->artifact->artifactid > 0) {
          gain->AddArtifact(copy->artifact->artifactid, copy->artifact->level);
        }
        // 5, 6. Grade, skin, lock, signature and abilities stay.
        copy->equips = MakeSharedList<Shared<D::SEquip>>();
        copy->artifact = nullptr;
        copy->level = 1;
        OverWriteGradebyHero(copy, false);
        // 7 to 9.
        Helper_Reward::ShowReward(gain, nullptr);
        ResonanceManager::Instance()->SetResonanceMost(res->top5);
        Call(callback, res->heroid);
      });
}

void HeroManager::Send_RevertHero(std::function<void(int32_t)> callback, int32_t heroID) {
  Net().Send_RevertHero(
      true, Proto::ReqHeroRevert(UserToken(), heroID),
      [this, heroID, callback = std::move(callback)](Shared<Proto::ResHeroRevert> res) {
        const Shared<D::SHero> stored = FindHerobyHeroID(heroID);
        if (!stored) return;
        // 1, 2.
        Helper_Reward::UpdateReward(res->currency, res->gain);
        const Shared<D::SHero> copy = stored->Clone();
        copy->grade -= 1;
        OverWriteGradebyHero(copy, false);
        // 3. Below the overlap grade the hero has no signature item.
        if (copy->grade < OverlapGrade()) copy->signature = -1;
        // 4, 5. The hero at its new grade is shown with the gain.
        const Shared<D::SProperty> gain = GainOf(res->gain);
        gain->AddHero(copy->tableid, copy->grade, 1);
        Helper_Reward::ShowReward(gain, nullptr);
        Call(callback, heroID);
      });
}

void HeroManager::Send_DismissHero(HeroList heroes, Shared<D::SProperty> gain,
                                   std::function<void()> callback) {
  std::vector<int32_t> ids;
  if (heroes) {
    for (const auto& hero : *heroes) {
      if (hero) ids.push_back(hero->heroid);
    }
  }
  Net().Send_DismissHero(true, Proto::ReqHeroDismiss(UserToken(), Proto::DismissHeroIds(ids)),
                         [this, ids, heroes = std::move(heroes), gain = std::move(gain),
                          callback = std::move(callback)](Shared<Proto::ResHeroDismiss> res) {
                           ApplyAssets(*res);
                           // The heroes leave the roster before the decks: a deck left empty
                           // takes the roster's first hero, which must not be one dismissed.
                           DecreaseHero(heroes);
                           for (const int32_t id : ids) ArenaManager::Instance()->RemoveHero(id);
                           Helper_Reward::ShowReward(gain, nullptr);
                           Call(callback);
                         });
}
