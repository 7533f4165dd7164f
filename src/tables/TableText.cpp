/*
 * Holds the out-of-line copying parts of TableText, where each text made gets bytes of its own.
 */
#include "tables/TableText.h"

#include <cstring>

namespace TableData {

TableText& TableText::operator=(const TableText& other) {
  // The temporary copies the bytes first and is then moved in, so the old bytes are released only
  // afterwards.
  if (this != &other) *this = TableText(other);
  return *this;
}

// The copy comes first, so `text` may even view this object's own bytes.
TableText& TableText::operator=(std::string_view text) { return *this = TableText(text); }

std::string TableText::str() const { return std::string(data_, size_); }

std::string TableText::Join(std::string_view a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a);
  out.append(b);
  return out;
}

void TableText::Own(std::string_view text) {
  // Leaves the default empty text, which allocates nothing. Own() releases no earlier bytes, so
  // only constructors call it.
  if (text.empty()) return;
  char* bytes = new char[text.size() + 1];
  std::memcpy(bytes, text.data(), text.size());
  bytes[text.size()] = '\0';
  data_ = bytes;
  size_ = text.size();
  owned_ = true;
}

}  // namespace TableData
