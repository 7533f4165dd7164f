#pragma once
// The text forms in which request records carry lists of ids, each a single text field: decimal
// ids joined by ";", slot lists in which an empty slot (id 0) is an empty item, and the Base64
// text of ids packed as 32-bit little-endian integers (the form-posted calls). The builders next
// to each record say which form its field takes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ServerProtocol {

// The primitive of the ";"-joined id texts: the ids in order as decimal texts with one ";"
// between two neighbours (none after the last), an id for which `empty(id)` holds written as an
// empty item. The named builders below and next to the records choose which ids are empty slots.
template <class IsEmpty>
std::string JoinIdItems(std::span<const int32_t> ids, IsEmpty empty) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) text.push_back(';');
    if (!empty(ids[i])) text += std::to_string(ids[i]);
  }
  return text;
}

// The ids in order as decimal texts joined by ";", 0 written as "0": {5001, 3, 5002, 1} gives
// "5001;3;5002;1". An empty list gives "".
std::string JoinIds(std::span<const int32_t> ids);

// A slot list: the ids in order joined by ";", an id of 0 (an empty slot) as an empty item:
// {12, 0, 34, 0, 0} gives "12;;34;;". An empty list gives "".
std::string JoinSlotIds(std::span<const int32_t> ids);

// The ids of a slot list text, one per item in order; an empty item or one that is not a decimal
// 32-bit integer is 0. The empty text holds no slot.
std::vector<int32_t> SplitSlotIds(std::string_view text);

// Appends the four bytes of the value, lowest first (two's complement).
void AppendInt32LE(std::vector<uint8_t>& bytes, int32_t value);

// The ids as 32-bit little-endian integers one after the other, in padded standard Base64: {1,
// 256} gives "AQAAAAABAAA=". An empty list gives "".
std::string PackedIdsText(std::span<const int32_t> ids);

}  // namespace ServerProtocol
