#pragma once
// The text field of a table's row record: a read-only text that reads like a std::string_view.
//
// A loader's rows borrow their texts from the text store of their table's rows (TextStore below),
// which holds every text of the read once, one after another, instead of one allocation per
// text; the store lives as long as the rows. A text made any other way owns its bytes: one set
// by code, and every copy, so a row copied out of its table keeps its texts when the table is
// gone. A move keeps what it moves (a borrowed text stays borrowed), which is safe because a
// table's rows are never changed once read, so no borrowed text leaves its rows.
//
// Every text ends in a zero byte after its last character (c_str). It reads and compares as a
// std::string_view, to which it converts without a copy; converting to std::string copies.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TableData {

class TableText {
 public:
  static constexpr size_t npos = std::string_view::npos;

  TableText() noexcept = default;
  TableText(std::string_view text) { Own(text); }
  TableText(const char* text) : TableText(std::string_view(text)) {}
  // Explicit, so that a choice between a text and a std::string is a std::string.
  explicit TableText(const std::string& text) : TableText(std::string_view(text)) {}
  TableText(const TableText& other) { Own(other.view()); }
  TableText(TableText&& other) noexcept
      : data_(other.data_), size_(other.size_), owned_(other.owned_) {
    other.Forget();
  }
  ~TableText() { Release(); }

  TableText& operator=(const TableText& other);
  TableText& operator=(TableText&& other) noexcept {
    if (this != &other) {
      Release();
      data_ = other.data_;
      size_ = other.size_;
      owned_ = other.owned_;
      other.Forget();
    }
    return *this;
  }
  TableText& operator=(std::string_view text);
  TableText& operator=(const char* text) { return *this = std::string_view(text); }
  TableText& operator=(const std::string& text) { return *this = std::string_view(text); }

  // A text that refers to `text`, which ends in a zero byte and outlives it (a text store's).
  static TableText Borrow(std::string_view text) noexcept {
    TableText borrowed;
    borrowed.data_ = text.data();
    borrowed.size_ = text.size();
    return borrowed;
  }

  std::string_view view() const noexcept { return {data_, size_}; }
  operator std::string_view() const noexcept { return view(); }
  std::string str() const;
  operator std::string() const { return str(); }

  const char* data() const noexcept { return data_; }
  const char* c_str() const noexcept { return data_; }
  size_t size() const noexcept { return size_; }
  size_t length() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const char* begin() const noexcept { return data_; }
  const char* end() const noexcept { return data_ + size_; }
  char operator[](size_t i) const noexcept { return data_[i]; }
  char front() const noexcept { return data_[0]; }
  char back() const noexcept { return data_[size_ - 1]; }
  void clear() noexcept { *this = TableText(); }

  // The searches and parts of std::string_view, on the text.
  template <class... Args>
  size_t find(Args&&... args) const noexcept {
    return view().find(std::forward<Args>(args)...);
  }
  template <class... Args>
  size_t rfind(Args&&... args) const noexcept {
    return view().rfind(std::forward<Args>(args)...);
  }
  template <class... Args>
  size_t find_first_of(Args&&... args) const noexcept {
    return view().find_first_of(std::forward<Args>(args)...);
  }
  template <class... Args>
  size_t find_first_not_of(Args&&... args) const noexcept {
    return view().find_first_not_of(std::forward<Args>(args)...);
  }
  template <class... Args>
  size_t find_last_of(Args&&... args) const noexcept {
    return view().find_last_of(std::forward<Args>(args)...);
  }
  template <class... Args>
  size_t find_last_not_of(Args&&... args) const noexcept {
    return view().find_last_not_of(std::forward<Args>(args)...);
  }
  std::string_view substr(size_t pos = 0, size_t count = npos) const {
    return view().substr(pos, count);
  }
  bool starts_with(std::string_view prefix) const noexcept { return view().starts_with(prefix); }
  bool starts_with(char c) const noexcept { return view().starts_with(c); }
  bool ends_with(std::string_view suffix) const noexcept { return view().ends_with(suffix); }
  bool ends_with(char c) const noexcept { return view().ends_with(c); }
  int compare(std::string_view other) const noexcept { return view().compare(other); }
  int compare(size_t pos, size_t count, std::string_view other) const {
    return view().compare(pos, count, other);
  }

  friend bool operator==(const TableText& a, std::string_view b) noexcept { return a.view() == b; }
  friend std::strong_ordering operator<=>(const TableText& a, std::string_view b) noexcept {
    return a.view() <=> b;
  }
  template <class Out>
  requires requires(Out& out, std::string_view v) { out << v; }
  friend Out& operator<<(Out& out, const TableText& text) {
    out << text.view();
    return out;
  }

  // A joined text is a new std::string.
  friend std::string operator+(const TableText& a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, std::string_view b) { return Join(a, b); }
  friend std::string operator+(std::string_view a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, const char* b) { return Join(a, b); }
  friend std::string operator+(const char* a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, const std::string& b) { return Join(a, b); }
  friend std::string operator+(const std::string& a, const TableText& b) { return Join(a, b); }
  friend std::string operator+(const TableText& a, char b) {
    return Join(a, std::string_view(&b, 1));
  }
  friend std::string operator+(char a, const TableText& b) {
    return Join(std::string_view(&a, 1), b);
  }

 private:
  // Out of line, so that the many row records' copies and joins do not each expand them.
  static std::string Join(std::string_view a, std::string_view b);
  // Copies `text` into storage of its own; an empty text needs none.
  void Own(std::string_view text);
  void Release() noexcept {
    if (owned_) delete[] data_;
  }
  void Forget() noexcept {
    data_ = "";
    size_ = 0;
    owned_ = false;
  }

  // Plain members, so that a row record holding texts keeps a standard layout.
  const char* data_ = "";
  size_t size_ = 0;
  bool owned_ = false;  // data_ was allocated for this text
};

// The texts of one read of a table, each kept once with a zero byte after it, in chunks that
// grow from small to a bounded size, so that a table of few texts takes little room and one of
// many takes few chunks.
class TextStore {
 public:
  // A borrowed text of the same characters, valid as long as the store. Read for every text cell
  // of every table, so it is expanded where it is read; growing the store is the rare path.
  [[gnu::always_inline]] TableText Keep(std::string_view text) {
    if (text.empty()) return TableText();
    const size_t need = text.size() + 1;
    if (left_ < need) Grow(need);
    char* const at = next_;
    Copy(at, text.data(), text.size());
    at[text.size()] = '\0';
    next_ += need;
    left_ -= need;
    return TableText::Borrow(std::string_view(at, text.size()));
  }

 private:
  static constexpr size_t kFirstChunk = 256;
  static constexpr size_t kLargestChunk = 16 * 1024;

  // Copies n bytes. A table's texts are mostly short: up to sixteen bytes are copied inline, as
  // two words that may overlap or byte by byte below four, reading and writing none but those n.
  static void Copy(char* to, const char* from, size_t n) {
    if (n >= 8 && n <= 16) {
      std::memcpy(to, from, 8);
      std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
      std::memcpy(to, from, 4);
      std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0 && n < 4) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    } else {
      std::memcpy(to, from, n);
    }
  }

  [[gnu::noinline]] void Grow(size_t need) {
    chunk_ = std::min(chunk_ == 0 ? kFirstChunk : chunk_ * 2, kLargestChunk);
    const size_t size = std::max(chunk_, need);
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    next_ = chunks_.back().get();
    left_ = size;
  }

  std::vector<std::unique_ptr<char[]>> chunks_;
  char* next_ = nullptr;
  size_t left_ = 0;
  size_t chunk_ = 0;  // the size of the last chunk by the rule of growth
};

}  // namespace TableData
