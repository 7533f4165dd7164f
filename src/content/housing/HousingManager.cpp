/*
 * Keeps the player's housing state in step with the server. SetData fills the lists at login, and
 * each request's reply handler then patches them, rebuilds what is derived from them (waste
 * pieces, effects, storage groups) and only then runs the caller's callback, which can thus read
 * finished state. Furniture and waste share one list of pieces: a piece with a location stands on
 * a floor, one without is in storage. Most handlers must end their changes with
 * UpdateObjectSetList, since the storage groups are a snapshot and do not follow the list by
 * themselves.
 */
#include "content/housing/HousingManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentRequests.h"
#include "core/TimeManager.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/HousingObjRecords.h"
#include "net/protocol/HousingRecords.h"
#include "tables/registry/Housing.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;

namespace {

template <class T>
SharedList<T> HousingListOrEmpty(const SharedList<T>& list) {
  // Other methods dereference the manager's lists without a null check, so a list absent from the
  // response is replaced by an empty one. A present list is shared with the response, not copied.
  return list ? list : MakeSharedList<T>();
}

}  // namespace

// ---- Life cycle and first data ----------------------------------------------------------------

bool HousingManager::InitInstance() {
  UpdateShopData();
  // Removing first keeps a single subscription when the instance is initialised more than once;
  // otherwise one click would be handled several times.
  OnClickFurniture.remove(this, &HousingManager::HandleOnClickFurniture);
  OnClickFurniture.add(this, &HousingManager::HandleOnClickFurniture);
  return true;
}

void HousingManager::ReleaseInstance() {
  // Pairs with the subscription in InitInstance, so the event does not keep a handler on a
  // released manager.
  OnClickFurniture.remove(this, &HousingManager::HandleOnClickFurniture);
}

void HousingManager::InitData() { UpdateShopData(); }

void HousingManager::SetData(const Proto::ResAccountFirst& response) {
  m_housingObjs = HousingListOrEmpty(response.housingobjs);
  m_housingWastes = HousingListOrEmpty(response.housingwastes);
  m_housingOpenFloor = response.housingopenfloor;
  m_housingHeroes = HousingListOrEmpty(response.housingheroes);
  m_todayLikeSend = response.todaylikesend;
  m_todayLikeRecv = response.todaylikerecv;
  m_accLikeRecv = response.acclikerecv;
  m_purchaseDataList = HousingListOrEmpty(response.housingproducts);
  m_floorOpenTime = response.housingfloortime;
  SetHousingEffect(response.housingeffects);
  // Runs after the pieces, piles and open floor are in place, because it merges the shown floor's
  // waste into the piece list. The storage groups come last, built from the finished list.
  UpdateWaste();
  UpdateObjectSetList();
}

void HousingManager::UpdateDailyChange() {
  UpdateShopData();
  // Only the daily like counters restart; the accumulated count is kept.
  m_todayLikeSend = 0;
  m_todayLikeRecv = 0;
}

// ---- Reply helpers ----------------------------------------------------------------------------

HousingManager::HousingObjRef HousingManager::CopyOntoOwn(const HousingObjRef& reply) {
  // Gives null when the reply has no piece or its id is not owned. Send_Update uses the second
  // case to spot new pieces.
  if (!reply) return nullptr;
  HousingObjRef own = FindHousingObj(reply->housingobjid);
  if (!own) return nullptr;
  // The own record is changed in place instead of being swapped, so other holders of it, such as
  // the storage groups, see the new values. The lock flag and table id are not copied.
  own->lv = reply->lv;
  own->exp = reply->exp;
  // A null location in the reply moves the piece to storage.
  own->loc = reply->loc;
  own->state = reply->state;
  return own;
}

void HousingManager::RemoveOwn(const std::vector<int32_t>& ids) {
  // Storage groups still hold the removed pieces after this, so callers rebuild them next.
  std::erase_if(*m_housingObjs, [&](const HousingObjRef& obj) {
    return obj && std::ranges::find(ids, obj->housingobjid) != ids.end();
  });
}

// ---- Entering and floors ----------------------------------------------------------------------

void HousingManager::Send_Enter(std::function<void()> callBack) {
  // Mode and floor are reset at once, before the server answers. The floor is set directly, so no
  // floor event is raised; the handler rebuilds the waste for floor 1.
  m_housingType = DefineHousing::HOUSING_TYPE::NORMAL;
  m_floor = 1;
  Net().Send_HousingEnter(
      true, Proto::ReqHousingEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingEnter> res) {
        // The gain is optional and is booked before the callback, which can then show the new
        // amounts.
        if (res->gain) Helper_Reward::UpdateReward(res->gain);
        m_todayLikeRecv = res->todaylikerecv;
        m_accLikeRecv = res->acclikerecv;
        UpdateWaste();
        UpdateObjectSetList();
        Call(callBack);
      });
}

void HousingManager::Send_OpenStart(int32_t floor, std::function<void()> callBack) {
  Net().Send_HousingOpenStart(
      true, Proto::ReqHousingOpenStart(Account().UserToken(), floor),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingOpenStart> res) {
        ApplyAssets(*res);
        // The opening counts from now: the reply's time is when it completes.
        m_floorOpenTime = TimeManager::Instance()->GetServerNow();
        UpdateWaste();
        // Raised before the callback, so listeners have already refreshed when the caller
        // continues.
        OnFloorOpenRefresh.raise();
        Call(callBack);
      });
}

void HousingManager::Send_OpenEnd(int32_t floor, std::function<void()> callBack,
                                  std::function<void(int32_t)> failCallBack) {
  Net().Send_HousingOpenEnd(
      true, Proto::ReqHousingOpenEnd(Account().UserToken(), floor),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingOpenEnd> res) {
        m_housingOpenFloor = res->housingopenfloor;
        // The waste list is replaced only when the reply carries one, so an absent list does not
        // wipe the known piles. UpdateWaste must follow, as the piece list still holds waste built
        // from the old piles.
        if (res->housingwastes) m_housingWastes = res->housingwastes;
        m_floorOpenTime = res->housingfloortime;
        UpdateWaste();
        OnFloorOpenRefresh.raise();
        Call(callBack);
      },
      FailThenFilter(std::move(failCallBack)));
}

void HousingManager::Send_FastOpen(int32_t floor, std::function<void()> callBack,
                                   std::function<void(int32_t)> failCallBack) {
  Net().Send_HousingFastOpen(
      true, Proto::ReqHousingFastOpen(Account().UserToken(), floor),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingFastOpen> res) {
        ApplyAssets(*res);
        m_housingOpenFloor = res->housingopenfloor;
        if (res->housingwastes) m_housingWastes = res->housingwastes;
        // GetFloorOpenData reads this time, and the minimum value there means that no opening time
        // is stored.
        m_floorOpenTime = res->housingfloortime;
        UpdateWaste();
        // No floor-open event is raised on this path, unlike Send_OpenEnd, so the callback is the
        // caller's signal to refresh.
        Call(callBack);
      },
      FailThenFilter(std::move(failCallBack)));
}

// ---- Furniture and heroes on the floors -------------------------------------------------------

void HousingManager::Send_Update(std::string sets, std::string unsets,
                                 std::function<void()> callBack,
                                 std::function<void(int32_t)> failCallBack) {
  Net().Send_HousingUpdate(
      true,
      Proto::ReqHousingUpdate(Account().UserToken(), m_floor, std::move(sets), std::move(unsets)),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingUpdate> res) {
        if (res->housingobjs) {
          for (const HousingObjRef& obj : *res->housingobjs) {
            if (!obj) continue;
            // Known pieces are updated in place and unknown ids are added as new ones, so the
            // reply may hold only what changed.
            if (!CopyOntoOwn(obj)) m_housingObjs->push_back(obj);
          }
        }
        UpdateHousingEffect(res->housinggroup, res->housingeffects);
        // Placing or unplacing changes a piece's location and so moves it out of or into the
        // storage groups.
        UpdateObjectSetList();
        Call(callBack);
      },
      FailThenFilter(std::move(failCallBack)));
}

void HousingManager::Send_UpdateHero(std::string set, std::string unset,
                                     std::function<void()> callBack,
                                     std::function<void(int32_t)> failCallBack) {
  Net().Send_HousingUpdateDeck(
      true, Proto::ReqHousingUpdateDeck(Account().UserToken(), std::move(set), std::move(unset)),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingUpdateDeck> res) {
        // The reply's list replaces the whole deck for all floors; without one the current deck
        // stays.
        if (res->housingheroes) m_housingHeroes = res->housingheroes;
        Call(callBack);
      },
      FailThenFilter(std::move(failCallBack)));
}

void HousingManager::Send_HousingCleanStart(int32_t floor, int32_t wasteid,
                                            std::function<void()> callBack) {
  Net().Send_HousingCleanStart(
      true, Proto::ReqHousingClearStart(Account().UserToken(), floor, wasteid),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingClearStart> res) {
        ApplyAssets(*res);
        if (res->housingwastes) {
          for (const auto& waste : *res->housingwastes) {
            if (!waste) continue;
            // Only the start time is merged, and piles not known here are ignored. UpdateWaste
            // then rebuilds the pieces, which is what gives the pile its working state.
            if (auto own = FindWaste(waste->floor, waste->wasteid)) own->time = waste->time;
          }
        }
        UpdateWaste();
        Call(callBack);
      });
}

void HousingManager::Send_HousingCleanEnd(int32_t floor, int32_t wasteid, bool fast,
                                          std::function<void()> callBack) {
  Net().Send_HousingCleanEnd(
      true, Proto::ReqHousingClearEnd(Account().UserToken(), floor, wasteid, fast),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingClearEnd> res) {
        ApplyAssets(*res);
        // Here the whole list is replaced, so a cleared pile disappears by being absent from the
        // reply.
        if (res->housingwastes) m_housingWastes = res->housingwastes;
        UpdateWaste();
        Call(callBack);
      });
}

void HousingManager::Send_HousingHeroAdd(int32_t tableId, std::function<void()> callBack) {
  // Nothing is sent to the server: the hero is added to the local list for the shown floor and the
  // callback runs before this returns. Send_UpdateHero is the call that posts a deck. A hero
  // already placed is not checked for, so the caller must not add one twice.
  auto hero = std::make_shared<D::SHousingHero>();
  hero->floor = m_floor;
  hero->tableid = tableId;
  m_housingHeroes->push_back(hero);
  Call(callBack);
}

void HousingManager::Send_HousingHeroRemove(int32_t tableId, std::function<void()> callBack) {
  // Also local only. The first record of the hero is removed whatever its floor, and the callback
  // runs even when there was none.
  auto it = std::ranges::find_if(
      *m_housingHeroes, [&](const auto& hero) { return hero && hero->tableid == tableId; });
  if (it != m_housingHeroes->end()) m_housingHeroes->erase(it);
  Call(callBack);
}

// ---- Single pieces ----------------------------------------------------------------------------

void HousingManager::Send_HousingUpgradeStart(int32_t objId, std::string feedings,
                                              ObjCallback callBack) {
  Net().Send_HousingUpgrade(
      true, Proto::ReqHousingObjUpgrade(Account().UserToken(), objId, std::move(feedings)),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingObjUpgrade> res) {
        // The callback receives the player's own record rather than the reply's copy, or null when
        // the reply has no piece that is owned.
        HousingObjRef own = CopyOntoOwn(res->housingobj);
        UpdateObjectSetList();
        Call(callBack, own);
      });
}

void HousingManager::Send_HousingUpgradeComplete(int32_t objId, bool fast,
                                                 std::function<void()> callBack) {
  Net().Send_HousingUpgradeComplete(
      true, Proto::ReqHousingObjComplete(Account().UserToken(), objId, fast),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingObjComplete> res) {
        ApplyAssets(*res);
        CopyOntoOwn(res->housingobj);
        // Runs after the copy so that the own record already has its new level and state when the
        // effects are updated.
        UpdateHousingEffect(res->housinggroup, res->housingeffects);
        Call(callBack);
      });
}

void HousingManager::Send_HousingObjectLock(int32_t housingObjId, bool locking,
                                            std::function<void()> callBack) {
  Net().Send_HousingObjLock(
      true, Proto::ReqHousingObjLock(Account().UserToken(), housingObjId, locking),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingObjLock> res) {
        // The flag is set by hand because this reply carries no whole piece and CopyOntoOwn leaves
        // the lock alone. It is part of the group key, so locking one of three equal pieces splits
        // them into groups of two and one.
        if (HousingObjRef own = FindHousingObj(res->housingobjid)) own->locking = res->locking;
        UpdateObjectSetList();
        Call(callBack);
      });
}

void HousingManager::Send_Purchase(int32_t index, ObjCallback callBack) {
  Net().Send_HousingPurchase(
      true, Proto::ReqHousingObjPurchase(Account().UserToken(), index, "", 0),
      [this, index, callBack = std::move(callBack)](Shared<Proto::ResHousingObjPurchase> res) {
        ApplyAssets(*res);
        if (res->housingobj) {
          // The bag only feeds the reward display; the piece itself is added to the own list
          // separately.
          auto bag = std::make_shared<D::SProperty>();
          bag->AddHousingObj(res->housingobj->tableid);
          Helper_Reward::ShowReward(bag, nullptr);
          m_housingObjs->push_back(res->housingobj);
        }
        // The count goes up for each reply, whether or not it brought a piece.
        AddPuchaseCount(index);
        UpdateObjectSetList();
        Call(callBack, res->housingobj);
      });
}

void HousingManager::Send_BuyAndCollocate(int32_t index, int32_t layer,
                                          DefineHousing::Point centerPoint, bool isReverse,
                                          int32_t unsetId, ObjCallback callBack) {
  // The text is built before sending, so the purchase keeps the floor shown now even if the player
  // changes floor before the reply.
  const std::string loc =
      Proto::BuildHousingObjPurchaseLoc({m_floor, layer, centerPoint.x, centerPoint.y, isReverse});
  Net().Send_HousingPurchase(
      true, Proto::ReqHousingObjPurchase(Account().UserToken(), index, loc, unsetId),
      [this, index, unsetId,
       callBack = std::move(callBack)](Shared<Proto::ResHousingObjPurchase> res) {
        ApplyAssets(*res);
        if (res->housingobj) m_housingObjs->push_back(res->housingobj);
        // An id of 0 means nothing is replaced. Otherwise the old piece loses its location and so
        // returns to storage when the groups are rebuilt below.
        if (unsetId != 0) {
          if (HousingObjRef old = FindHousingObj(unsetId)) old->loc = nullptr;
        }
        UpdateHousingEffect(res->housinggroup, res->housingeffects);
        AddPuchaseCount(index);
        UpdateObjectSetList();
        Call(callBack, res->housingobj);
      });
}

void HousingManager::Send_BuyAndCollocate_Pattern(int32_t index, std::string_view furnitureType,
                                                  ObjCallback callBack) {
  const std::string type = engine::to_upper_ascii(furnitureType);
  // Both sides are put in upper case before comparing, so the type matches however the caller or
  // the table spells it. This needs the key constants themselves to be upper case.
  const std::string key = type == DefineHousing::TILE_KEY        ? DefineHousing::TILE_KEY
                          : type == DefineHousing::WALLPAPER_KEY ? DefineHousing::WALLPAPER_KEY
                                                                 : "";
  int32_t unsetId = 0;
  // The first piece of that type on the shown floor is the one to be replaced, since a new tile or
  // wallpaper takes over from the old. If none is found the id stays 0 and nothing is unset.
  for (const HousingObjRef& obj : GetHousingObjectList()) {
    if (!obj || !DefineHousing::EqualFloor(*obj, m_floor)) continue;
    const auto* row = TableManager::Housing::Furniture::Find(obj->tableid);
    if (row && engine::to_upper_ascii(row->FurnitureType) == key) {
      unsetId = obj->housingobjid;
      break;
    }
  }
  // A pattern has no position of its own, so it goes to the ETC layer at 0, 0 without reversal.
  Send_BuyAndCollocate(index, static_cast<int32_t>(DefineHousing::LAYER::ETC), {0, 0}, false,
                       unsetId, std::move(callBack));
}

void HousingManager::Send_Sell(int32_t objId, std::function<void()> callBack) {
  Net().Send_HousingSell(
      true, Proto::ReqHousingObjSell(Account().UserToken(), std::to_string(objId)),
      [this, objId, callBack = std::move(callBack)](Shared<Proto::ResHousingObjSell> res) {
        ApplyAssets(*res);
        // The id comes from the request, kept in the handler. The piece is removed before the
        // groups are rebuilt, otherwise it would stay listed in storage.
        RemoveOwn({objId});
        UpdateHousingEffect(res->housinggroup, res->housingeffects);
        UpdateObjectSetList();
        Call(callBack);
      });
}

void HousingManager::Send_Dismiss(const HousingObjList& dissmissList,
                                  std::function<void()> callBack) {
  std::vector<int32_t> ids;
  for (const HousingObjRef& obj : dissmissList) {
    // Null entries are skipped, and the rest goes out as a single request with all ids.
    if (obj) ids.push_back(obj->housingobjid);
  }
  Send_HousingDismiss(ids, std::move(callBack));
}

void HousingManager::Send_HousingDismiss(const std::vector<int32_t>& housingObjIds,
                                         std::function<void()> callback) {
  Net().Send_HousingDismiss(
      true,
      Proto::ReqHousingObjDismiss(Account().UserToken(), Proto::BuildHousingObjIds(housingObjIds)),
      [this, housingObjIds,
       callback = std::move(callback)](Shared<Proto::ResHousingObjDismiss> res) {
        ApplyAssets(*res);
        RemoveOwn(housingObjIds);
        UpdateHousingEffect(res->housinggroup, res->housingeffects);
        UpdateObjectSetList();
        Call(callback);
      });
}

void HousingManager::Send_HousingBuy(
    int32_t groupId, D::HousingGachaPriceType priceType,
    std::function<void(SharedList<Shared<D::SMiniHousingObj>>)> callBack) {
  Net().Send_HousingBuy(
      true,
      Proto::ReqHousingObjBuy(Account().UserToken(), groupId, static_cast<int32_t>(priceType)),
      [this, callBack = std::move(callBack)](Shared<Proto::ResHousingObjBuy> res) {
        ApplyAssets(*res);
        // This adds the pieces to storage and rebuilds the groups itself, so no further rebuild is
        // needed. It accepts a null list, and the callback is handed that same list, so it must
        // expect null too.
        IncreaseHousingObject(res->housingobjs);
        Call(callBack, res->housingobjs);
      });
}
