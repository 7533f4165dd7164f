#pragma once
// The information popups a slot opens on a click (item, equipment, artifact, hero, furniture),
// asked for by class name with the initialization they would receive. The popups belong to the
// screens above this layer, which install an opener per popup with Handle; every request is also
// written to OpenedLog as "Popup.Init(args)".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "model/ItemType.h"
#include "tables/rows/ItemGachaTables.h"

namespace InfoPopups {

// How a screen opens one popup, given the initialization's name and its arguments as written.
using Opener = std::function<void(const std::string& init, const std::string& args)>;
// Installs the opener of `popup` (a screen does when it registers); a later one replaces it, so
// registering a screen twice opens its popup once.
void Handle(const std::string& popup, Opener opener);
bool Handles(const std::string& popup);
// Drops every opener and Unhandled (a fresh start between tests).
void Reset();
// A request no screen opens goes here; nothing by default.
inline engine::Hook<void(const std::string& popup, const std::string& init,
                         const std::string& args)>
    Unhandled{"InfoPopups::Unhandled"};
// The latest kKeptRequests only, so a long session does not grow it.
inline constexpr size_t kKeptRequests = 64;
inline std::vector<std::string> OpenedLog;

void Request(const std::string& popup, const std::string& init, const std::string& args);

// The view-only item popup: Choiceitem, Choicehero and Fixed the fixed description, Random the
// random description, every other kind the plain description, each in information mode. Nothing
// without a row.
void OpenItemDescription(ItemType kind, const TableData::TableData_Item* row);

// Arguments as the log writes them: a row by its id, absent as "null".
std::string Id(const TableData::TableData_Item* row);

// The arguments of a slot's equipment or artifact view, "<row id>,lv <level>[,faction <id>]":
// the row's id (none for "null" or anything not a number), the level and the faction (0 when
// absent or not a number).
struct SlotViewArgs {
  std::optional<int32_t> id;
  int32_t level = 0;
  int32_t faction = 0;
};
SlotViewArgs ReadSlotViewArgs(const std::string& args);

}  // namespace InfoPopups
