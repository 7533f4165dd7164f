#pragma once
// The tables that configure the client rather than game content: the lobby's top menu entries,
// a product list, the texts and navigation of mission triggers, the free configuration values
// of the game ("PveRank.SeasonDays") and the mapping of game events to analytics events.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/shared.h"
#include "tables/TableLoader.h"

// Component and RedDotComponent name component classes that the menu entry adds at run time.
// clang-format off
#define ZK_TABLE_MenuSettingBase(C, A)                                      \
  C(Int, Index) C(Text, Key) C(Text, Name) C(Text, AssBundle) C(Text, Icon) \
  C(Text, Component) C(Text, RedDotComponent) C(Bool, HotIcon)
// clang-format on
#define ZK_TABLE_ProductData(C, A) C(Int, Index) C(Text, ConsumeType) C(Text, Product)
// clang-format off
#define ZK_TABLE_TriggerData(C, A)                                                            \
  C(Text, Trigger) C(Text, Main) C(Text, Sub) C(Text, UsedParam) C(Int, OutMissionCountParam) \
  C(Text, Title) C(Text, Desc) C(Text, GTE_Title) C(Text, GTE_Desc) C(Text, UnlockContent)    \
  C(Text, MoveContentsType)
// clang-format on
#define ZK_TABLE_Config(C, A) C(Text, Name) C(Text, Value)
// clang-format off
#define ZK_TABLE_FBEventLog(C, A) \
  C(Text, type) C(Text, typeValue) C(Text, key) C(Bool, isSameKeyValue)
// clang-format on

namespace TableData {

ZK_TABLE(MenuSettingBase, Menusettingbase, ZK_TABLE_MenuSettingBase)
ZK_TABLE(ProductData, Productdata, ZK_TABLE_ProductData)
ZK_TABLE(TriggerData, Triggerdata, ZK_TABLE_TriggerData)
ZK_TABLE(Config, Config, ZK_TABLE_Config)
ZK_TABLE(FBEventLog, Fbeventlog, ZK_TABLE_FBEventLog)

// The title key of a mission trigger: GTE_Title for an "at least" trigger when it is not blank,
// else Title. The description key likewise from GTE_Desc and Desc.
const TableText& TriggerTitleKey(const TableData_Triggerdata& row, bool atLeast);
const TableText& TriggerDescKey(const TableData_Triggerdata& row, bool atLeast);

// A configuration value as a 32-bit integer; none when it is no integer ("1.5", "", "x") or
// lies outside the 32-bit range.
std::optional<int32_t> ConfigIntValue(const TableData_Config& row);

// The first row, in table order, whose type is `typeName` (the event kind's name, matched
// exactly) and whose typeValue is `typeValue` or empty: an empty typeValue answers every value
// of its kind, also values a later row names. Null when no row matches.
const TableData_Fbeventlog* FindFBEventLog(
    const std::vector<Shared<const TableData_Fbeventlog>>& rows, std::string_view typeName,
    std::string_view typeValue);

// The analytics event name of a row: its key with every "<>" replaced by `typeValue`, then every
// "-" and every blank replaced by "_".
std::string FBEventLogKey(const TableData_Fbeventlog& row, std::string_view typeValue);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_ClientConfig(X) \
  X(MenuSettingBase) X(ProductData) X(TriggerData) X(Config) X(FBEventLog)
// clang-format on
