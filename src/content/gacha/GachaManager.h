#pragma once
// The player's hero-summon state and the only sender of the five summon calls: which element pools
// are open today, the wish list of every element, the heroes dismissed automatically when drawn
// and the two counters of the cumulative-draw bonus gauge. It decides whether a summon row's price
// can be paid and opens the summon shop.
//
// Elements are the PropertyType values Fire 1 to Water 4; element n is at index n - 1 of the pool
// flags and of the wish list. A wish text holds one element's wish slots: unit ids joined by ";",
// an empty slot an empty piece ("1203;;1207").
//
// Every reply step runs only for a reply with result 0: a failed call changes nothing here and
// runs no callback.
//
// The shop's page wipe and windows are the screens' (GachaShopUi, installed by them): this layer
// never includes the UI.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/ItemGachaTables.h"

// What opening the summon shop asks of the screens: the page wipe, then (hideAll) every window
// hidden and the lobby on the camp menu, then the shop popup shown and initialised; `opened` runs
// last.
class GachaShopUi {
 public:
  virtual ~GachaShopUi() = default;
  virtual void OpenShop(bool hideAll, std::function<void()> opened) = 0;
};

class GachaManager : public Singleton::Component::SingletonComponent<GachaManager> {
 public:
  using Row = TableData::TableData_Gacha;
  using Callback = std::function<void()>;
  using BuyCallback = std::function<void(std::vector<std::string>)>;

  // The number of element pools.
  static constexpr int32_t _nPropertyLimit = 4;

  // Raised after the summon shop has been opened: the element visuals refresh on it.
  static inline engine::Signal<> OnUpdateFactionEvent;

  static void SetUi(std::shared_ptr<GachaShopUi> ui);
  static GachaShopUi* Ui();

  GachaManager();

  // ---- Requests ----
  // Gacha/Enter: the pool flags stored (a stored element whose pool is closed is forgotten), the
  // old count set only while below 1, the current count set; then the callback.
  void Send_EnterGacha(Callback callBack);
  // Gacha/Buy: the wallet and gain, the item stacks, the bonus counters, the callback with the
  // draw results (empty pieces kept), then the quest check.
  void Send_BuyGacha(int32_t gachaid, int32_t priceid, int32_t factionid, BuyCallback callBack);
  // Gacha/BuyFactionPool: the reply's element opened (an element outside 1..4 opens none), the
  // currency bag replaced, the item stacks imported; then the callback.
  void Send_BuyFactionPool(int32_t factionid, Callback callBack);
  // Gacha/CommitWishList, without the loading indicator: nothing at all without a local change;
  // otherwise the joined wish texts are sent and the reply's list replaces the wish list.
  void Send_CommitWishList(Callback callBack);
  // Gacha/SetAutoDismiss: the ids joined by ";"; the reply's list replaces the auto-dismiss list.
  void Send_AutoDismiss(const std::vector<int32_t>& herotableids, Callback callBack);
  // Enters the gacha, then opens the shop through the screens, then raises OnUpdateFactionEvent.
  void OpenGachaShop(bool bIsHideAll);

  // ---- Prices ----
  // Whether the row's main price can be paid; the alternative price is not looked at.
  static bool IsPossiblePrice(const Row& row);
  // Whether the player holds a price: an amount of at least 1 of a currency or an item.
  static bool IsPayablePrice(const TableData::GachaPrice& price);
  // Whether some row (kinds in registry order, rows in file order) draws gachaCount heroes for a
  // payable main price.
  static bool IsPossiblePriceCount(int32_t gachaCount);
  // Whether any row's main price is payable.
  static bool IsPossiblePriceAll();

  // ---- Element pools ----
  // True only for an element 1..4 whose flag is set (a missing flag counts as closed).
  bool IsBuyFaction(int32_t faction) const;
  // The stored element choice when not 0, else the first open pool, else 1.
  int32_t GetFirstIndexIsBuyFaction() const;
  const std::vector<bool>& GetBuyFactionList() const { return m_arrEnableFaction; }

  // ---- Wish list ----
  const std::vector<std::string>& GetWishList() const { return m_liWishList; }
  void SetWishList(std::vector<std::string> wishList) { m_liWishList = std::move(wishList); }
  // Element at least 1 and not above the number of texts.
  bool IsVaildWishList(int32_t faction) const;
  bool IsUseUnitWishList(int32_t faction, int32_t unitId) const;
  // Whether text holds id as one of its ";"-separated pieces other than a text that is id alone.
  static bool IsContainUnitId(std::string_view text, std::string_view unitId);
  // Writes value (below 1: an empty slot) into slot of the element's text and marks the list
  // changed; an invalid element changes nothing.
  void UpdateWishList(int32_t faction, int32_t slot, int32_t value);
  // The element texts joined by ";" with nothing after the last.
  static std::string SetStringListAll(const std::vector<std::string>& texts);
  bool IsChangedWishlist() const { return m_isChangedWishlist; }
  void SetChangedWishlist(bool changed) { m_isChangedWishlist = changed; }

  // ---- Auto-dismiss and bonus counters ----
  const std::vector<int32_t>& GetAutoDismissList() const { return m_liAutoDismiss; }
  void SetAutoDismiss(std::vector<int32_t> ids) { m_liAutoDismiss = std::move(ids); }
  int32_t GetOldBounsCount() const { return m_nOldBonusCount; }
  void SetOldBonusCount(int32_t count) { m_nOldBonusCount = count; }
  int32_t GetCurBonusCount() const { return m_nCurBonusCount; }
  bool GetReceiveBonus() const { return m_bReceiveBonus; }
  void SetReceiveBonus(bool receive) { m_bReceiveBonus = receive; }
  // One entry per bonus earned and not yet shown by the gauge.
  std::vector<int32_t>& GetRewardBonusList() { return m_liRecevieGainBonus; }

  // The heroes' unit ids as decimal texts.
  static std::vector<std::string> ConvertSHeroStringAll(
      const std::vector<Shared<ZKShare::Define::SLittleHero>>& heroes);

 protected:
  void AwakeInstance() override { m_isChangedWishlist = false; }
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;

 private:
  std::vector<std::string> m_liWishList;
  std::vector<bool> m_arrEnableFaction;
  std::vector<int32_t> m_liAutoDismiss;
  int32_t m_nOldBonusCount = 0;
  int32_t m_nCurBonusCount = 0;
  bool m_bReceiveBonus = false;
  std::vector<int32_t> m_liRecevieGainBonus;
  bool m_isChangedWishlist = false;
};
