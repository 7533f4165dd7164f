/*
 * Passes popup requests by name to the openers that screens install, and logs each one first,
 * whether or not it is opened. OpenItemDescription builds such a request from an item row, while
 * ReadSlotViewArgs turns a slot's argument text back into numbers.
 */
#include "ui/widgets/InfoPopups.h"

#include <map>
#include <utility>

#include "engine/base/enum.h"
#include "engine/base/strings.h"

namespace InfoPopups {
namespace {

// Built on first use, so an opener can be installed even during static initialization.
std::map<std::string, Opener, std::less<>>& Openers() {
  static std::map<std::string, Opener, std::less<>> openers;
  return openers;
}

}  // namespace

void Handle(const std::string& popup, Opener opener) { Openers()[popup] = std::move(opener); }

bool Handles(const std::string& popup) { return Openers().contains(popup); }

void Reset() {
  Openers().clear();
  Unhandled = nullptr;
}

void Request(const std::string& popup, const std::string& init, const std::string& args) {
  // Trimmed before the push, so the log stays at 64 entries at most and loses its oldest first.
  if (OpenedLog.size() >= kKeptRequests) OpenedLog.erase(OpenedLog.begin());
  OpenedLog.push_back(popup + "." + init + "(" + args + ")");
  // An entry holding an empty function counts as unopened and falls through to Unhandled.
  if (auto found = Openers().find(popup); found != Openers().end() && found->second) {
    // A copy: the opener may register screens, which can replace the map's entry while it runs.
    const Opener opener = found->second;
    opener(init, args);
  } else if (Unhandled) {
    Unhandled(popup, init, args);
  }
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
  // A Random item with Index 7 asks for ItemDescriptionRandomPopup with the arguments
  // "Random,7,info".
  Request(popup, "InitializePopup", engine::enum_name(kind) + "," + Id(row) + ",info");
}

SlotViewArgs ReadSlotViewArgs(const std::string& args) {
  SlotViewArgs read;
  const std::vector<std::string> parts = engine::split(args, ',');
  if (!parts.empty()) read.id = engine::parse_int32(parts[0]);
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    // The prefix decides the field, not the position: "12,lv 3,faction 2" reads as id 12, level 3,
    // faction 2, and swapping the last two parts changes nothing. Parts with neither prefix are
    // ignored.
    for (auto [prefix, field] : {std::pair{std::string_view("lv "), &read.level},
                                 std::pair{std::string_view("faction "), &read.faction}}) {
      if (part.starts_with(prefix))
        *field = engine::parse_int32(part.substr(prefix.size())).value_or(0);
    }
  }
  return read;
}

}  // namespace InfoPopups
