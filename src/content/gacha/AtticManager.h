#pragma once
// The attic lucky box beside the hero summon: the lucky hero the player chose, the attic's two
// calls (a purchase of a "HighGacha.csv" row and the choice of the lucky hero) and whether a row
// can be paid by its main or its alternative price.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/hook.h"
#include "tables/rows/HighGachaTables.h"

class AtticManager : public Singleton::Data::SingletonData<AtticManager> {
 public:
  using Row = TableData::TableData_Highgacha;

  // RedDotManager::Refresh of the GACHA dots, installed by start-up.
  static inline engine::Hook<void()> RefreshGachaRedDot{"AtticManager::RefreshGachaRedDot"};

  // The unit id of the chosen lucky hero; below 1: none chosen.
  int32_t m_luckyHeroId = 0;

  int32_t GetLuckyHeroId() const { return m_luckyHeroId; }
  void SetLuckyHeroId(int32_t heroId) { m_luckyHeroId = heroId; }

  // Attic/Buy of the row with this index, paying the main (priceid 0) or the alternative price
  // (1): the wallet, the prizes and the item stacks are applied, the gacha dots refreshed, and
  // the callback gets the prizes' drop indices in draw order.
  void Send_Buy(int32_t gachaid, int32_t priceid,
                std::function<void(std::vector<int32_t>)> callback);
  // Attic/Commit: the lucky hero becomes heroId once the server agrees.
  void Send_Commit(int32_t heroId, std::function<void()> callback);

  static bool IsPossiblePrice(const Row& row);
  static bool IsPossibleSubPrice(const Row& row);
  // Some row of that draw count, in file order, is payable by its main or alternative price.
  static bool IsPossiblePriceCount(int32_t gachaCount);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
