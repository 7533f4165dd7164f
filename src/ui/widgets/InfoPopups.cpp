#include "ui/widgets/InfoPopups.h"

#include "engine/base/enum.h"

namespace InfoPopups {

void Request(const std::string& popup, const std::string& init, const std::string& args) {
  if (OpenedLog.size() >= kKeptRequests) OpenedLog.erase(OpenedLog.begin());
  OpenedLog.push_back(popup + "." + init + "(" + args + ")");
  if (Open) Open(popup, init, args);
}

std::string Id(const TableData::TableData_Item* row) {
  return row ? std::to_string(row->Index) : "null";
}

void OpenItemDescription(ItemType kind, const TableData::TableData_Item* row) {
  if (!row) return;  // a row missing from the tables has nothing to describe
  const char* popup = "ItemDescriptionPopup";
  if (kind == ItemType::Choiceitem || kind == ItemType::Choicehero || kind == ItemType::Fixed) {
    popup = "ItemDescriptionFixedPopup";
  } else if (kind == ItemType::Random) {
    popup = "ItemDescriptionRandomPopup";
  }
  Request(popup, "InitializePopup", engine::enum_name(kind) + "," + Id(row) + ",info");
}

}  // namespace InfoPopups
