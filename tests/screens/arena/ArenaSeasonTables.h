#pragma once
// The arena rows the arena screens' tests share: a general-arena season of a week counted from
// the base date (its settlement its first hour, its pre-settlement its last 30 minutes), the VIP
// screens and the rewarded-wins notice on, and one VIP row allowing five rewarded wins; the
// account's free nickname change as the first data bring it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/AccountManager.h"
#include "engine/base/enum.h"
#include "net/protocol/AccountRecords.h"
#include "screens/arena/ArenaMatchPopup.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ResonanceVipTables.h"

namespace arenatest {

// Replaces the group's arena rows by the season's; its row, for the test's own columns.
inline Shared<TableData::TableData_Arena> AddArenaSeason(TableData::TableGroup& group) {
  group.ArenaTable = std::make_shared<TableData::ArenaTable>();
  auto arena = registrytest::AddRow(group.ArenaTable);
  arena->SeasonTerm = 7;
  arena->ArenaCalculationTime = 1;
  arena->ArenaPreCalculationTime = 30;
  for (auto [name, value] : {std::pair{"VipShow", "1"}, {"Arena_ShowRewardLimitCount", "1"}}) {
    auto row = registrytest::AddRow(group.ConfigTable);
    row->Name = name;
    row->Value = value;
  }
  group.VipTable = std::make_shared<TableData::VipTable>();
  auto vip = registrytest::AddRow(group.VipTable);
  vip->VIPLevelUpPoint = 1000;
  vip->ArenaWinRewardCount = 5;
  return arena;
}

// The ticket purchases the arena screens open, as "item currency price", into `out`.
inline void RecordTicketPurchases(std::vector<std::string>& out) {
  ArenaMatchPopup::OpenItemAmountBuy = [&out](const TableData::TableData_Item* item,
                                              ZKShare::Define::Currency currency, int32_t price) {
    out.push_back(std::to_string(item ? item->Index : 0) + " " + engine::enum_name(currency) + " " +
                  std::to_string(price));
  };
}

// The account's first data with the free nickname change unused (`nickfree`) or used.
inline void FirstDataNickFree(bool nickfree) {
  AccountManager::Instance()->OnCallbackAccountFirst(
      testsupport::Decode<ServerProtocol::ResAccountFirst>(
          std::string(R"({"result":0,"nickfree":)") + (nickfree ? "true" : "false") + "}"),
      nullptr, nullptr);
}

}  // namespace arenatest
