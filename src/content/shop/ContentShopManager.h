#pragma once
// The content shops, paid in game currencies: the camp's store, the guild, labyrinth, arena,
// hero-dismissal and ranked PvE shops. The game server rolls their stock; the manager holds the
// stock of all six as one Enter reply sent it, buys one line at a time, pays for a re-roll
// (a reset) of one shop and prices the next reset in STAR.
//
// A stock line's category, currency and badge come from its arrangement row (index, sub-index),
// not from the wire. A line that cannot be placed (no arrangement row, a category naming no shop,
// or a text of fewer than seven numbers) is skipped with a log line; the rest of the reply stands.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/content/shop/DefineContentShop.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

class ContentShopManager : public Singleton::Component::SingletonComponent<ContentShopManager> {
 public:
  using Category = DefineContentShop::ContentShopCategoryType;
  using Line = DefineContentShop::ContentPackageShopData;
  using LineList = std::vector<Line>;

  // Raised after a reset reply refilled its shop.
  static inline engine::Signal<> OnShopReset;
  // Raised after a purchase reply lowered its line.
  static inline engine::Signal<> OnShopRefresh;

  // Asks for the stock of all six shops; the reply rebuilds every list and the reset counters,
  // then the callback runs.
  void Send_ShopEnter(std::function<void()> callBack = nullptr);
  // Re-rolls the category's shop (its content shop row's Index on the wire); the reply refills it.
  void Send_ShopReset(Category resetCategory);
  // Buys the category's line of that index; the callback takes the new equipment's id (0 for
  // other goods).
  void Send_Purchase(Category contentShopCategoryType, int32_t index,
                     std::function<void(int32_t)> callBack);

  // The category's stock; an empty list before the first Enter reply (and for Null).
  const LineList& FindContentShopPackageList(Category categoryType) const;
  LineList& FindContentShopPackageList(Category categoryType);
  // The first content shop row whose ShopCatogoryId upper-cased is the category's name; an empty
  // row (Index 0) when none is.
  static const TableData::TableData_Contentshop& FindContentShop(Category categoryType);

  // The STAR price of the next reset of the category's shop: the growing price of NORMAL, GUILD and
  // PVERANKING, the fixed price of MAZE, ARENA and DISMISS; 0 for Null.
  int32_t GetResetCost(Category categoryType) const;
  int32_t GetNormalShopResetCost() const { return GetResetCost(Category::NORMAL); }
  int32_t GetGuildShopResetCost() const { return GetResetCost(Category::GUILD); }
  int32_t GetPveShopResetCost() const { return GetResetCost(Category::PVERANKING); }
  // The paid resets of the period in NORMAL, GUILD and PVERANKING; 0 for the other shops.
  int32_t GetResetCount(Category categoryType) const;

  // Whether the quest group's first step is met: its condition amount (read as the step's TYPE)
  // is below the current campaign stage index. False for a group without steps.
  static bool IsUnlockCheckByQuestGroupId(std::string_view questGroupId);

  // A stock text placed as a line: its numbers, then the category (the arrangement row's, or
  // `forced` when given), currency (GOLD by default) and badge of its arrangement row; none when
  // it cannot be placed.
  static std::optional<Line> ReadLine(std::string_view text,
                                      std::optional<Category> forced = std::nullopt);

  // ---- Reply handling (the requests' replies; tests call them directly) ----

  // Rebuilds all six lists from the stock texts, each line in its arrangement row's shop.
  void InitContentDictionary(const std::vector<std::string>& goods);
  // Refills the category's list: every line lands there whatever its arrangement row says.
  void RefreshContentDictionary(Category category, const std::vector<std::string>& goods);

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  int32_t* ResetCounter(Category categoryType);

  std::map<Category, LineList> m_contentShopDataDictionary;
  int32_t m_normalShopResetCount = 0;
  int32_t m_guildShopResetCount = 0;
  int32_t m_pveShopResetCount = 0;
};
