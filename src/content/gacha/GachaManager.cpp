/*
 * Keeps the summon state in step with the server: each request captures its callback, and the
 * reply handler first updates the members and then runs it. Pool flags and the wish list are
 * vectors sized by the server's lists, so element numbers are checked against the current size
 * before they become an index. Wish edits stay local and set a changed flag until
 * Send_CommitWishList sends them. Opening the shop chains the enter call, the installed screens
 * and the faction event.
 */
#include "content/gacha/GachaManager.h"

#include <utility>

#include "content/ContentRequests.h"
#include "content/gacha/GachaWishText.h"
#include "content/items/ItemManager.h"
#include "content/quest/QuestManager.h"
#include "engine/core/hook.h"
#include "model/DataStorage/DataAreas.h"
#include "net/protocol/GachaRecords.h"
#include "tables/registry/Gacha.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace {

// Owns the installed screens; Ui() hands out a plain pointer that is null until SetUi has been
// given one and must not be kept across another SetUi.
engine::HookSlot<GachaShopUi> g_InstalledUi{"GachaManager::Ui"};
engine::HookSlot<GachaShopUi>& InstalledUi() { return g_InstalledUi; }

bool IsPayableMainPrice(const GachaManager::Row& row) {
  return GachaManager::IsPayablePrice(TableData::GachaMainPrice(row));
}

}  // namespace

// Supplies the two holdings checks, wallet for a currency and item stacks for an item; the table
// helper picks between them from the price.
bool GachaManager::IsPayablePrice(const TableData::GachaPrice& price) {
  return TableData::IsPayableGachaPrice(
      price,
      [](ZKShare::Define::Currency currency, int32_t amount) {
        return Helper_Currency::IsVaildCurrency(currency, amount);
      },
      [](int32_t itemId, int32_t amount) {
        return ItemManager::Instance()->IsVaildItemAmount(itemId, amount);
      });
}

namespace {

// Whether some row, kinds in registry order and rows in file order, passes; stops at the first.
template <class Pred>
bool AnyGachaRow(Pred pred) {
  for (const auto& [category, rows] : TableManager::Gacha::FindBaseDics()) {
    for (const auto& row : rows) {
      if (row && pred(*row)) return true;
    }
  }
  return false;
}

// An absent list becomes an empty one, so assigning the result replaces the old state instead of
// keeping it.
template <class List>
auto ListOrEmpty(const SharedList<List>& list) {
  return list ? std::vector<List>(list->begin(), list->end()) : std::vector<List>{};
}

}  // namespace

void GachaManager::SetUi(std::shared_ptr<GachaShopUi> ui) { InstalledUi() = std::move(ui); }
GachaShopUi* GachaManager::Ui() { return InstalledUi().get(); }

// Before the first enter reply, four flags exist and every pool reads as closed.
GachaManager::GachaManager() : m_arrEnableFaction(_nPropertyLimit, false) {}

// The flags end up with size 0 here, not as four closed entries, which is one reason readers
// compare with size() first.
void GachaManager::ReleaseInstance() {
  m_liWishList.clear();
  m_liRecevieGainBonus.clear();
  m_arrEnableFaction.clear();
  OnUpdateFactionEvent.clear();
}

// ---- Requests ----

void GachaManager::Send_EnterGacha(Callback callBack) {
  Net().Send_EnterGacha(
      true, Proto::ReqGachaEnter(Account().UserToken()),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGachaEnter> res) {
        m_arrEnableFaction = ListOrEmpty(res->pools);
        // A stored element whose pool closed is forgotten; one beyond the flags is kept.
        const int32_t stored = static_cast<int32_t>(DataStorage::DATA_GACHA::GetCurrentProperty());
        // The lower bound keeps a stored 0 from indexing at -1. Example: stored 3 with flags open,
        // open, closed, open looks at index 2 and clears the choice.
        if (stored >= 1 && stored <= static_cast<int32_t>(m_arrEnableFaction.size()) &&
            !m_arrEnableFaction[static_cast<size_t>(stored - 1)])
          DataStorage::DATA_GACHA::ClearCurrentProperty();
        // Entering again must not move a gauge that is still behind: with old 5, current 8 and a
        // reply of 9, old stays 5 and current becomes 9.
        if (m_nOldBonusCount < 1) m_nOldBonusCount = res->accgacha;
        m_nCurBonusCount = res->accgacha;
        Call(callBack);
      });
}

void GachaManager::Send_BuyGacha(int32_t gachaid, int32_t priceid, int32_t factionid,
                                 BuyCallback callBack) {
  Net().Send_BuyGacha(true, Proto::ReqGachaBuy(Account().UserToken(), gachaid, priceid, factionid),
                      [this, callBack = std::move(callBack)](Shared<Proto::ResGachaBuy> res) {
                        Helper_Reward::UpdateReward(res->currency, res->gain);
                        ItemManager::Instance()->ImportItem(res->items);
                        // The gauge keeps its own count while it is still behind the server's.
                        if (m_nOldBonusCount == m_nCurBonusCount)
                          m_nOldBonusCount = res->oldaccgacha;
                        // Has to follow the comparison above, which needs the previous current
                        // count. From 10/10, a draw to 20 gives old 10, current 20; a second draw
                        // to 30 before the gauge catches up leaves old at 10 and sets current to
                        // 30.
                        m_nCurBonusCount = res->newaccgacha;
                        // Sticky: a later draw without a bonus does not clear it, only
                        // SetReceiveBonus does.
                        m_bReceiveBonus = m_bReceiveBonus || res->recvbonus;
                        if (res->recvbonus) m_liRecevieGainBonus.push_back(0);
                        Call(callBack, Proto::ReadGachaBuyResult(res->buyresult));
                        // Comes after the callback, so the draw results are handed over before the
                        // quest request goes out.
                        QuestManager::Instance()->Send_NewQuest(nullptr);
                      });
}

// The pool that opens is the one named in the reply, not the argument.
void GachaManager::Send_BuyFactionPool(int32_t factionid, Callback callBack) {
  Net().Send_BuyFactionPool(
      true, Proto::ReqGachaBuyFactionPool(Account().UserToken(), factionid),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGachaBuyFactionPool> res) {
        // An element outside the flags opens nothing; the wallet and items still apply.
        if (res->factionid >= 1 &&
            res->factionid <= static_cast<int32_t>(m_arrEnableFaction.size()))
          m_arrEnableFaction[static_cast<size_t>(res->factionid - 1)] = true;
        if (res->currency) Account().UpdateSAsset(res->currency);
        ItemManager::Instance()->ImportItem(res->items);
        Call(callBack);
      });
}

// Without a local change callBack is not run either, so a caller cannot wait on it as a completion
// signal.
void GachaManager::Send_CommitWishList(Callback callBack) {
  if (!m_isChangedWishlist) return;
  Net().Send_CommitWishList(
      false, Proto::ReqGachaCommitWishList(Account().UserToken(), SetStringListAll(m_liWishList)),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGachaCommitWishList> res) {
        // Cleared only on the reply, so a failed commit stays marked and the next call sends the
        // list again.
        m_isChangedWishlist = false;
        m_liWishList = ListOrEmpty(res->wishlist);
        Call(callBack);
      });
}

void GachaManager::Send_AutoDismiss(const std::vector<int32_t>& herotableids, Callback callBack) {
  Net().Send_SetAutoDismiss(
      true,
      Proto::ReqGachaSetAutoDismiss(Account().UserToken(),
                                    Proto::BuildAutoDismissText(herotableids)),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGachaSetAutoDismiss> res) {
        // The server's list is stored, not the ids that were sent.
        m_liAutoDismiss = ListOrEmpty(res->autodismiss);
        Call(callBack);
      });
}

void GachaManager::OpenGachaShop(bool bIsHideAll) {
  Send_EnterGacha([bIsHideAll] {
    // Looked up when the reply arrives rather than when the call is sent; with no screens
    // installed nothing opens and the event is not raised.
    GachaShopUi* ui = Ui();
    if (!ui) return;
    ui->OpenShop(bIsHideAll, [] { OnUpdateFactionEvent.raise(); });
  });
}

// ---- Prices ----

bool GachaManager::IsPossiblePrice(const Row& row) { return IsPayableMainPrice(row); }

bool GachaManager::IsPossiblePriceCount(int32_t gachaCount) {
  return AnyGachaRow([gachaCount](const Row& row) {
    return row.GachaCount == gachaCount && IsPayableMainPrice(row);
  });
}

bool GachaManager::IsPossiblePriceAll() { return AnyGachaRow(IsPayableMainPrice); }

// ---- Element pools ----

bool GachaManager::IsBuyFaction(int32_t faction) const {
  // Rejects 0 and negatives before the subtraction, which would otherwise turn into a huge size_t;
  // the size test below covers a server list shorter than four.
  if (faction < 1 || faction > _nPropertyLimit) return false;
  const size_t at = static_cast<size_t>(faction - 1);
  return at < m_arrEnableFaction.size() && m_arrEnableFaction[at];
}

int32_t GachaManager::GetFirstIndexIsBuyFaction() const {
  const int32_t stored = static_cast<int32_t>(DataStorage::DATA_GACHA::GetCurrentProperty());
  // Returned without looking at its flag; Send_EnterGacha is what drops a choice whose pool has
  // closed.
  if (stored != 0) return stored;
  for (size_t i = 0; i < m_arrEnableFaction.size(); ++i) {
    if (m_arrEnableFaction[i]) return static_cast<int32_t>(i) + 1;
  }
  // With no pool open this still names element 1, so a caller that needs an open pool must ask
  // IsBuyFaction as well.
  return 1;
}

// ---- Wish list ----

bool GachaManager::IsVaildWishList(int32_t faction) const {
  return faction >= 1 && faction <= static_cast<int32_t>(m_liWishList.size());
}

bool GachaManager::IsUseUnitWishList(int32_t faction, int32_t unitId) const {
  // The validity test must stay first, since it guards the index in the second operand.
  return IsVaildWishList(faction) &&
         IsContainUnitId(m_liWishList[static_cast<size_t>(faction - 1)], std::to_string(unitId));
}

bool GachaManager::IsContainUnitId(std::string_view text, std::string_view unitId) {
  return GachaWishText::ContainsUnitId(text, unitId);
}

void GachaManager::UpdateWishList(int32_t faction, int32_t slot, int32_t value) {
  if (!IsVaildWishList(faction)) return;
  std::string& text = m_liWishList[static_cast<size_t>(faction - 1)];
  // ReplaceSlot builds a new string before the assignment, so reading from the same text it
  // overwrites is fine. A slot outside the pieces leaves the text equal, yet the list is still
  // marked changed.
  text = GachaWishText::ReplaceSlot(text, slot, value);
  m_isChangedWishlist = true;
}

std::string GachaManager::SetStringListAll(const std::vector<std::string>& texts) {
  return Proto::BuildWishListText(texts);
}

// Null heroes are skipped, so the result can be shorter than the input and positions need not
// match.
std::vector<std::string> GachaManager::ConvertSHeroStringAll(
    const std::vector<Shared<ZKShare::Define::SLittleHero>>& heroes) {
  std::vector<std::string> out;
  out.reserve(heroes.size());
  for (const auto& hero : heroes) {
    if (hero) out.push_back(std::to_string(hero->tableid));
  }
  return out;
}
