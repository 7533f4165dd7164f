#pragma once
// JSON mapping for records. A record declares its fields once with ENGINE_FIELDS, which gives
// the members with their defaults and the field table (wire names in order, base fields first)
// that the decoder, the encoder and the request builders read:
//
//   #define ZK_FIELDS_SItem(F, W) F(int32_t, tableid, 0) F(int32_t, count, 0)
//   struct SItem { ENGINE_FIELDS(SItem, ZK_FIELDS_SItem) };
//   #define ZK_FIELDS_SBig(F, W) F(SharedList<int32_t>, ids, nullptr) W(int32_t, new_, "new", 0)
//   struct SBig : SItem { ENGINE_FIELDS_DERIVED(SBig, SItem, ZK_FIELDS_SBig) };
//
// W(type, member, "wire", default) names a field whose wire name is not a C++ name. A type with a
// comma in it needs an alias first.
//
// Decoding: keys match exactly, else ignoring ASCII case; unknown keys are ignored; a missing key
// or null keeps the default; integers take integral numbers in range (5.0 counts) and numeric
// text; floats any number or numeric text; bools true/false (also as text); enumerations a
// number or a member name; date-times ISO 8601 text with the fields kept as written. Any other
// mismatch fails the decode with the field's path. Text that is not valid UTF-8 is repaired first,
// and a leading UTF-8 byte-order mark is dropped, whether or not the rest needed repair.

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"
#include "engine/base/result.h"

namespace engine::json {

template <class R, class T>
struct Field {
  std::string_view name;
  T R::*member;
};

template <class R, class T>
constexpr Field<R, T> f(std::string_view name, T R::*member) {
  return {name, member};
}

// A record's field table: its Field entries in order, a flat aggregate (one base per entry)
// rather than a std::tuple, whose recursive layout and constructor overloads cost much to
// compile for records of many fields. field_at<I>(list) is the I-th entry; FieldList supports
// std::tuple_size and std::tuple_element. (The table rows of tables/ keep std::tuple; the
// helpers below take both.)
template <size_t I, class F>
struct FieldLeaf {
  F field;
};

template <class Indexes, class... Fs>
struct FieldListImpl;
template <size_t... I, class... Fs>
struct FieldListImpl<std::index_sequence<I...>, Fs...> : FieldLeaf<I, Fs>... {};

template <class... Fs>
using FieldList = FieldListImpl<std::index_sequence_for<Fs...>, Fs...>;

// The first argument of make_field_list, so that the field-list macros can put a comma before
// every entry.
struct FieldsBegin {};
inline constexpr FieldsBegin fields_begin{};

template <class... Fs>
constexpr FieldList<Fs...> make_field_list(FieldsBegin, Fs... fields) {
  return FieldList<Fs...>{{fields}...};
}

template <size_t I, class F>
constexpr const F& field_at(const FieldLeaf<I, F>& leaf) {
  return leaf.field;
}
template <size_t I, class... Ts>
constexpr const auto& field_at(const std::tuple<Ts...>& list) {
  return std::get<I>(list);
}

template <class L>
struct FieldCount;
template <size_t... I, class... Fs>
struct FieldCount<FieldListImpl<std::index_sequence<I...>, Fs...>> {
  static constexpr size_t value = sizeof...(Fs);
};
template <class... Ts>
struct FieldCount<std::tuple<Ts...>> {
  static constexpr size_t value = sizeof...(Ts);
};
template <class L>
inline constexpr size_t field_count_v = FieldCount<std::remove_cvref_t<L>>::value;

// Calls fn(entry...) with every entry of a field table.
template <class L, class Fn>
constexpr decltype(auto) apply_fields(const L& list, Fn&& fn) {
  return [&]<size_t... I>(std::index_sequence<I...>)->decltype(auto) {
    return fn(field_at<I>(list)...);
  }
  (std::make_index_sequence<field_count_v<L>>{});
}

// A base's field table followed by the record's own.
template <class A, class B>
constexpr auto concat_fields(const A& base, const B& own) {
  return [&]<size_t... I, size_t... J>(std::index_sequence<I...>, std::index_sequence<J...>) {
    return make_field_list(fields_begin, field_at<I>(base)..., field_at<J>(own)...);
  }
  (std::make_index_sequence<field_count_v<A>>{}, std::make_index_sequence<field_count_v<B>>{});
}

template <class R>
concept Record = requires {
  R::engine_fields();
};

// Calls fn(wire_name, field) for every field of the record, base fields first.
template <Record R, class Fn>
void for_each_field(R& record, Fn&& fn) {
  apply_fields(R::engine_fields(),
               [&](const auto&... fld) { (fn(fld.name, record.*(fld.member)), ...); });
}
template <Record R, class Fn>
void for_each_field(const R& record, Fn&& fn) {
  apply_fields(R::engine_fields(),
               [&](const auto&... fld) { (fn(fld.name, record.*(fld.member)), ...); });
}

// ---- A read-only view of a parsed JSON value ---------------------------------------------------

enum class Kind { Null, Bool, Int, Uint, Double, String, Array, Object };

// A value of a parsed document, read in place from the document's tape (one word per value,
// its type letter in the top byte; a number's value in the next word; a text's offset into the
// text buffer, which holds a 32-bit length and the bytes; an array's or object's index one past
// its closing word and its count). Valid while the document is: during the decode.
class Value {
 public:
  // Made by the decoder over its document's tape and text buffer.
  Value(const uint64_t* tape, const uint8_t* strings, size_t index)
      : tape_(tape), strings_(strings), index_(index) {}

  Kind kind() const { return kind_of(tag()); }
  bool get_bool() const { return tag() == 't'; }
  int64_t get_int() const { return next_word<int64_t>(); }
  uint64_t get_uint() const { return next_word<uint64_t>(); }
  double get_double() const { return next_word<double>(); }
  std::string_view get_string() const { return text_at(index_); }
  // The number of elements of an array.
  size_t array_size() const {
    const size_t count = (tape_[index_] >> 32) & kCountMask;
    if (count < kCountMask) return count;
    size_t n = 0;  // a count this large is not kept on the tape: counted
    for (size_t at = index_ + 1, end = end_index(); at < end; at = after(at)) ++n;
    return n;
  }

  // Calls fn(Value) per element / fn(key, Value) per member, in document order.
  template <class Fn>
  void for_each_element(Fn&& fn) const {
    for (size_t at = index_ + 1, end = end_index(); at < end; at = after(at)) fn(at_index(at));
  }
  template <class Fn>
  void for_each_member(Fn&& fn) const {
    for (size_t at = index_ + 1, end = end_index(); at < end; at = after(at + 1))
      fn(text_at(at), at_index(at + 1));
  }

  // The walk of the record readers: an array's or object's first entry and closing word (an
  // object's entry is its key, followed by the value), the entry after the value at `at`, the
  // value at `at`, the text at `at`.
  size_t first_entry() const { return index_ + 1; }
  size_t end_index() const { return static_cast<uint32_t>(tape_[index_]) - 1; }
  size_t after(size_t at) const {
    const uint64_t word = tape_[at];
    switch (word >> 56) {
      case '[':
      case '{':
        return static_cast<uint32_t>(word);
      case 'l':
      case 'u':
      case 'd':
        return at + 2;
      default:
        return at + 1;
    }
  }
  Value at_index(size_t at) const { return Value(tape_, strings_, at); }
  std::string_view text_at(size_t at) const {
    const uint8_t* p = strings_ + (tape_[at] & kPayloadMask);
    uint32_t length;
    std::memcpy(&length, p, sizeof length);
    return {reinterpret_cast<const char*>(p + sizeof length), length};
  }
  // The type letter: 'n' null, 't' / 'f', 'l' int64, 'u' uint64, 'd' double, '"' text, '[', '{'.
  unsigned tag() const { return static_cast<unsigned>(tape_[index_] >> 56); }
  unsigned tag_at(size_t at) const { return static_cast<unsigned>(tape_[at] >> 56); }

 private:
  static constexpr uint64_t kPayloadMask = (uint64_t{1} << 56) - 1;
  static constexpr uint64_t kCountMask = 0xFFFFFF;

  static Kind kind_of(unsigned tag) {
    switch (tag) {
      case 't':
      case 'f':
        return Kind::Bool;
      case 'l':
        return Kind::Int;
      case 'u':
        return Kind::Uint;
      case 'd':
        return Kind::Double;
      case '"':
        return Kind::String;
      case '[':
        return Kind::Array;
      case '{':
        return Kind::Object;
      default:
        return Kind::Null;
    }
  }
  template <class T>
  T next_word() const {
    T x;
    std::memcpy(&x, &tape_[index_ + 1], sizeof x);
    return x;
  }

  const uint64_t* tape_;
  const uint8_t* strings_;
  size_t index_;
};

// The state of one decode: the first error, and the path to the field where it happened. The
// path is built only on failure: each level that a failure passes on its way out adds its key or
// index, so a decode that succeeds pays nothing for it.
class Reader {
 public:
  // Records the first failure; returns false for the caller to pass on.
  bool fail(std::string_view what);
  // A failure passed out of a record's member or a map's entry, or out of a list's element.
  void at_key(std::string_view key);
  void at_index(size_t i);
  bool failed() const { return failed_; }
  // "herolist[3].equips[0].lv: expected an integer", or "(root): ..." at the top level.
  std::string message() const;

 private:
  std::vector<std::string> parts_;  // innermost first
  std::string what_;
  bool failed_ = false;
};

// Finds the field of a key: exact, else ignoring ASCII case; -1 when unknown.
class FieldIndex {
 public:
  explicit FieldIndex(std::vector<std::string_view> names);
  int find(std::string_view key) const;

 private:
  struct Impl;
  std::shared_ptr<const Impl> impl_;
};

// ---- Reading ------------------------------------------------------------------------------------

// The common forms (a bool, an integer in range, a text) are read here; every other form and
// every failure by the out-of-line readers of the rest.
bool read_value_rest(const Value& v, bool& out, Reader& r);
bool read_value_rest(const Value& v, int32_t& out, Reader& r);
bool read_value_rest(const Value& v, int64_t& out, Reader& r);
bool read_value_rest(const Value& v, uint32_t& out, Reader& r);
bool read_value_rest(const Value& v, uint64_t& out, Reader& r);

[[gnu::always_inline]] inline bool read_value(const Value& v, bool& out, Reader& r) {
  const unsigned tag = v.tag();
  if (tag == 't' || tag == 'f') {
    out = tag == 't';
    return true;
  }
  return read_value_rest(v, out, r);
}

template <class T>
[[gnu::always_inline]] inline bool read_small_integer(const Value& v, T& out, Reader& r) {
  if (v.tag() == 'l') {
    const int64_t x = v.get_int();
    if (x >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
        x <= static_cast<int64_t>(std::numeric_limits<T>::max())) {
      out = static_cast<T>(x);
      return true;
    }
  }
  return read_value_rest(v, out, r);
}
[[gnu::always_inline]] inline bool read_value(const Value& v, int32_t& out, Reader& r) {
  return read_small_integer(v, out, r);
}
[[gnu::always_inline]] inline bool read_value(const Value& v, uint32_t& out, Reader& r) {
  return read_small_integer(v, out, r);
}
[[gnu::always_inline]] inline bool read_value(const Value& v, int64_t& out, Reader& r) {
  if (v.tag() == 'l') {
    out = v.get_int();
    return true;
  }
  return read_value_rest(v, out, r);
}
[[gnu::always_inline]] inline bool read_value(const Value& v, uint64_t& out, Reader& r) {
  if (v.tag() == 'l' && v.get_int() >= 0) {
    out = static_cast<uint64_t>(v.get_int());
    return true;
  }
  return read_value_rest(v, out, r);
}
bool read_value(const Value& v, float& out, Reader& r);
bool read_value(const Value& v, double& out, Reader& r);
bool read_value(const Value& v, std::string& out, Reader& r);
bool read_value(const Value& v, DateTime& out, Reader& r);

template <NamedEnum E>
bool read_value(const Value& v, E& out, Reader& r);
template <Record R>
bool read_value(const Value& v, R& out, Reader& r);
template <class T>
bool read_value(const Value& v, std::vector<T>& out, Reader& r);
template <Record U>
bool read_value(const Value& v, std::vector<std::shared_ptr<U>>& out, Reader& r);
template <class T>
bool read_value(const Value& v, std::shared_ptr<T>& out, Reader& r);
template <class T>
bool read_value(const Value& v, std::optional<T>& out, Reader& r);
template <class K, class V>
bool read_value(const Value& v, OrderedMap<K, V>& out, Reader& r);

// ---- Reading in one pass ------------------------------------------------------------------------

// A document as the token search leaves it: the text, padded, and the offset of each of
// its tokens in document order (a bracket, brace, colon or comma, the opening quote of a text,
// the first byte of a number or literal). The one-pass reader walks the tokens straight into the
// records, without the parsed tree. It takes the forms the server writes (records, lists and
// shared handles of them; integers as plain digits, bools, texts without escapes; any other
// scalar through the field's tree reader) and stops at anything else: a text with escapes, a
// number the plain form does not hold, a null element in a list of records, an array or object
// for a field it cannot take, and every mismatch. The document is then read again through the
// tree, which gives every result and error, so the pass gives a result only where the tree gives
// the same one.
class Tokens {
 public:
  // `text` has `length` bytes and a NUL after them; `offsets` has `count` entries and two more
  // at `length` after them, so that the tokens end at a NUL.
  Tokens(const char* text, size_t length, const uint32_t* offsets, uint32_t count)
      : text_(text), end_(text + length), offsets_(offsets), count_(count) {}

  // The current token's first byte, its text, the end of the document.
  char peek() const { return text_[offsets_[next_]]; }
  const char* here() const { return text_ + offsets_[next_]; }
  const char* end() const { return end_; }
  void advance() { ++next_; }
  bool at_end() const { return next_ == count_; }
  // Where a text handed to a field's tree reader is laid out as the tree lays it out.
  std::string& scratch() { return scratch_; }

  // The records open around the current token; the pass stops deeper than kMaxDepth, well within
  // the tree's own bound.
  static constexpr int kMaxDepth = 64;
  int depth() const { return depth_; }
  void enter() { ++depth_; }
  void leave() { --depth_; }

 private:
  friend class TokenCursor;
  const char* text_;
  const char* end_;
  const uint32_t* offsets_;
  uint32_t count_;
  uint32_t next_ = 0;
  int depth_ = 0;
  std::string scratch_;
};

// The place in the tokens of a loop that reads many of them, held apart from its Tokens: the
// Tokens are passed by reference to the readers a loop calls, so their place lives in memory and
// every step would store it and load it again, one step waiting on the last. A cursor's place
// stays in a register; it is handed to the Tokens around a call that takes them (`call`) and
// when the cursor ends.
class TokenCursor {
 public:
  explicit TokenCursor(Tokens& t)
      : tokens_(t), text_(t.text_), offsets_(t.offsets_), next_(t.next_) {}
  ~TokenCursor() { tokens_.next_ = next_; }
  TokenCursor(const TokenCursor&) = delete;
  TokenCursor& operator=(const TokenCursor&) = delete;

  char peek() const { return text_[offsets_[next_]]; }
  const char* here() const { return text_ + offsets_[next_]; }
  const char* end() const { return tokens_.end_; }
  void advance() { ++next_; }
  // fn(tokens) with the Tokens at the cursor's place; the cursor goes on from where fn left them.
  template <class Fn>
  bool call(Fn&& fn) {
    tokens_.next_ = next_;
    const bool ok = fn(tokens_);
    next_ = tokens_.next_;
    return ok;
  }

 private:
  Tokens& tokens_;
  const char* text_;
  const uint32_t* offsets_;
  uint32_t next_;
};

// The bytes that may follow a number or a literal: white space, a comma, a closing bracket. Not
// the NUL of the padding: a number at the very end of the text is no record's, and a NUL inside
// the text ("[1\0]") is no JSON.
struct TokenEnds {
  bool ends[256];
};
inline constexpr TokenEnds kTokenEnds = [] {
  TokenEnds t{};
  for (unsigned char c : {' ', '\t', '\n', '\r', ',', ']', '}'}) t.ends[c] = true;
  return t;
}();
inline bool ends_token(char c) { return kTokenEnds.ends[static_cast<unsigned char>(c)]; }

// An integer in the plain form at `p`, as the tree holds it: an optional minus and digits
// without a leading zero, a fraction or an exponent (and not "-0"), ended as a token ends, in a
// signed 64-bit integer's range. Gives the byte after it, or null where it is none.
[[gnu::always_inline]] inline const char* scan_plain_integer(const char* p, int64_t& out) {
  const bool negative = *p == '-';
  p += negative;
  const char* first = p;
  uint64_t value = 0;  // exact up to 19 digits; more are refused below
  while (static_cast<unsigned char>(*p - '0') < 10)
    value = value * 10 + static_cast<unsigned>(*p++ - '0');
  const auto digits = static_cast<size_t>(p - first);
  if (digits == 0 || digits > 19 || (*first == '0' && (digits > 1 || negative)) || !ends_token(*p))
    return nullptr;
  if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + negative) return nullptr;
  out = static_cast<int64_t>(negative ? 0 - value : value);
  return p;
}

// The plain integer at `p` into `out` where it is in T's range, as scan_plain_integer reads it,
// its digits taken eight at a time: the run of digits is found in one word, and its value in three
// multiplies; fewer than eight digits fit any T read here. A run of eight or more is read digit
// by digit. The padding after the text holds the word past a number at its end. Gives the byte
// after the number, or null where the pass stops.
template <class T>
[[gnu::always_inline]] inline const char* read_plain_integer(const char* p, T& out) {
  static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>);
  constexpr uint64_t kZeros = 0x3030303030303030;
  const bool negative = *p == '-';
  const char* first = p + negative;
  uint64_t word;
  std::memcpy(&word, first, sizeof word);
  // A byte less '0' is a digit's value when it is below 10: then both it and it plus 0x76 stay
  // below 0x80, which every other byte breaks. The borrow or carry out of a byte that is no digit
  // only reaches the bytes after it.
  const uint64_t values = word - kZeros;
  const uint64_t other = (values | (values + 0x7676767676767676)) & 0x8080808080808080;
  if (other == 0) {
    int64_t x;
    const char* end = scan_plain_integer(p, x);
    if (!end || x < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        x > static_cast<int64_t>(std::numeric_limits<T>::max()))
      return nullptr;
    out = static_cast<T>(x);
    return end;
  }
  const auto bits = static_cast<unsigned>(__builtin_ctzll(other)) & ~7u;  // of the digits
  const auto after = static_cast<char>(word >> bits);  // in the word: fewer than eight digits
  if (bits == 0 || ((word & 0xFF) == '0' && (bits > 8 || negative)) || !ends_token(after))
    return nullptr;
  // The digits at the top of the word, zeros before them, the first the most significant.
  uint64_t v = values << ((64 - bits) & 63);
  v = v * 10 + (v >> 8);
  v = (((v & 0x000000FF000000FF) * 0x000F424000000064) +
       (((v >> 16) & 0x000000FF000000FF) * 0x0000271000000001)) >>
      32;
  const auto x = static_cast<T>(v);
  out = negative ? static_cast<T>(-x) : x;
  return first + bits / 8;
}

// Reads the current value into `out` and moves past it; false where the pass stops. `Walk` is
// Tokens or a TokenCursor.
template <class T, class Walk>
[[gnu::always_inline]] inline bool scan_small_integer(Walk& t, T& out) {
  if (!read_plain_integer(t.here(), out)) return false;
  t.advance();
  return true;
}
inline bool scan_value(Tokens& t, int32_t& out) { return scan_small_integer(t, out); }
inline bool scan_value(Tokens& t, int64_t& out) { return scan_small_integer(t, out); }
bool scan_value(Tokens& t, bool& out);
bool scan_value(Tokens& t, std::string& out);
// Moves past a null; false at any other value.
bool scan_null(Tokens& t);
template <Record R>
bool scan_value(Tokens& t, R& out);
template <class T>
bool scan_value(Tokens& t, std::vector<T>& out);
template <Record U>
bool scan_value(Tokens& t, std::vector<std::shared_ptr<U>>& out);
template <class T>
bool scan_value(Tokens& t, std::shared_ptr<T>& out);

// Whether the pass reads a type itself: the common forms, records, and lists and shared handles
// of what it reads.
template <class T>
struct Scanned : std::false_type {};
template <class T>
requires(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, bool> ||
         std::is_same_v<T, std::string> || Record<T>) struct Scanned<T> : std::true_type {
};
template <class T>
struct Scanned<std::vector<T>> : Scanned<T> {};
template <>
struct Scanned<std::vector<bool>> : std::false_type {};
template <class T>
struct Scanned<std::shared_ptr<T>> : Scanned<T> {};
template <class T>
inline constexpr bool scanned_v = Scanned<std::remove_cvref_t<T>>::value;

bool parse_key(std::string_view key, int32_t& out);
bool parse_key(std::string_view key, int64_t& out);

// Reads an enumeration member given as a number or a name.
bool read_enum_value(const Value& v, int64_t& out, const void* table,
                     bool (*by_name)(const void*, std::string_view, int64_t&), Reader& r);

template <NamedEnum E>
bool read_value(const Value& v, E& out, Reader& r) {
  using U = std::underlying_type_t<E>;
  int64_t raw = 0;
  auto by_name = [](const void* t, std::string_view name, int64_t& o) {
    const E* e = static_cast<const EnumTable<E>*>(t)->find(name);
    if (!e) return false;
    o = static_cast<int64_t>(static_cast<U>(*e));
    return true;
  };
  if (!read_enum_value(v, raw, &enum_table<E>(), by_name, r)) return false;
  if (raw < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
      raw > static_cast<int64_t>(std::numeric_limits<U>::max()))
    return r.fail("enumeration value out of range");
  out = static_cast<E>(static_cast<U>(raw));
  return true;
}

// How one record type is read: its fields' names (for the key index) and, per field in field
// order, its place in the record and its form: the common forms (32-bit and 64-bit integers,
// bools, texts) are read in place by the walk, any other by the field's reader. Made once per
// type; the walk over a JSON object is not a template (read_record), so a record's reading code
// is a small function per field.
struct RecordReader {
  using ReadField = bool (*)(const Value& v, void* record, Reader& r);
  using ScanField = bool (*)(Tokens& t, void* record);
  enum class Form : uint8_t { Other, Int32, Int64, Bool, Text };
  struct Slot {
    std::string_view name;
    size_t offset;   // of the field in the record
    ReadField read;  // for a field of no common form
    ScanField scan;  // the same in one pass; null where the pass does not read its type
    int first_of;    // the first field of its name (a repeated name reads there)
    Form form;
  };
  RecordReader(std::vector<std::string_view> names, std::vector<ReadField> fields,
               const std::vector<ScanField>& scans, const std::vector<size_t>& offsets,
               const std::vector<Form>& forms);
  // The key of each slot as the bytes of a key's text start: the name and the closing quote in
  // two words under a mask (of a longer name, its first sixteen bytes; the rest is compared as a
  // whole), the first slot of the name and the key after that slot's, which the server writes
  // next. One more after the last matches no key. The keys point into the reader's own slots and
  // keys: a reader is made in place and never copied.
  struct Key {
    uint64_t word[2];
    uint64_t mask[2];
    const Slot* slot;
    const Key* next;
  };
  RecordReader(const RecordReader&) = delete;
  RecordReader& operator=(const RecordReader&) = delete;
  FieldIndex index;
  std::vector<Slot> slots;
  std::vector<Key> keys;
};

// Reads an object into the record at `record`: unknown keys and null values are skipped. The
// server writes the fields in their order: the field after the last one read is tried first,
// the index only when that misses.
bool read_record(const Value& v, void* record, const RecordReader& reader, Reader& r);
// The same in one pass over the tokens, keys matched as read_record matches them.
bool scan_record(Tokens& t, void* record, const RecordReader& reader);

template <class R, size_t I>
bool read_field_at(const Value& v, void* record, Reader& r) {
  static constexpr auto fields = R::engine_fields();
  return read_value(v, static_cast<R*>(record)->*(field_at<I>(fields).member), r);
}

template <class T>
constexpr RecordReader::Form form_of() {
  if constexpr (std::is_same_v<T, int32_t>) return RecordReader::Form::Int32;
  if constexpr (std::is_same_v<T, int64_t>) return RecordReader::Form::Int64;
  if constexpr (std::is_same_v<T, bool>) return RecordReader::Form::Bool;
  if constexpr (std::is_same_v<T, std::string>) return RecordReader::Form::Text;
  return RecordReader::Form::Other;
}

// The reader of field I when it is not of a common form, which the walk reads in place.
template <class R, size_t I>
constexpr RecordReader::ReadField field_reader() {
  using T =
      std::remove_cvref_t<decltype(std::declval<R&>().*(field_at<I>(R::engine_fields()).member))>;
  if constexpr (form_of<T>() == RecordReader::Form::Other)
    return &read_field_at<R, I>;
  else
    return nullptr;
}

template <class R, size_t I>
bool scan_field_at(Tokens& t, void* record) {
  static constexpr auto fields = R::engine_fields();
  return scan_value(t, static_cast<R*>(record)->*(field_at<I>(fields).member));
}

// The one-pass reader of field I when it is of no common form and the pass reads its type.
template <class R, size_t I>
constexpr RecordReader::ScanField field_scanner() {
  using T =
      std::remove_cvref_t<decltype(std::declval<R&>().*(field_at<I>(R::engine_fields()).member))>;
  if constexpr (form_of<T>() == RecordReader::Form::Other && scanned_v<T>)
    return &scan_field_at<R, I>;
  else
    return nullptr;
}

// The fields' places are measured on the first record read.
template <class R, size_t... I>
RecordReader make_record_reader(const R& sample, std::index_sequence<I...>) {
  static constexpr auto fields = R::engine_fields();
  auto offset = [&](const auto& member) {
    return static_cast<size_t>(reinterpret_cast<const char*>(&(sample.*member)) -
                               reinterpret_cast<const char*>(&sample));
  };
  return RecordReader(
      {field_at<I>(fields).name...}, {field_reader<R, I>()...}, {field_scanner<R, I>()...},
      {offset(field_at<I>(fields).member)...},
      {form_of<std::remove_cvref_t<decltype(sample.*(field_at<I>(fields).member))>>()...});
}

template <Record R>
const RecordReader& record_reader(const R& sample) {
  static const RecordReader reader = make_record_reader<R>(
      sample, std::make_index_sequence<field_count_v<decltype(R::engine_fields())>>{});
  return reader;
}

// The reader of a record's type as the record's own readers use it: a record declared with
// ENGINE_JSON_OUT_OF_LINE has it from its source (that plain function is an exact match and
// preferred), any other from the template.
template <Record R>
const RecordReader& record_reader_of(const R& sample) {
  return record_reader<R>(sample);
}

template <Record R>
bool read_value(const Value& v, R& out, Reader& r) {
  return read_record(v, &out, record_reader<R>(out), r);
}

// A list of shared records is read into one block of records that its elements share (each
// element an aliasing handle that keeps the block alive): one allocation for the list rather than
// one per record. A null element stays null. A record let go of is destroyed with its block, when
// the last element of the list is let go of.
template <Record U>
bool read_value(const Value& v, std::vector<std::shared_ptr<U>>& out, Reader& r) {
  if (v.kind() != Kind::Array) return r.fail("expected an array");
  size_t records = 0;
  for (size_t at = v.first_entry(), end = v.end_index(); at < end; at = v.after(at))
    records += v.tag_at(at) != 'n';
  out.clear();
  out.reserve(v.array_size());
  std::shared_ptr<U[]> block;
  size_t used = 0;
  size_t i = 0;
  for (size_t at = v.first_entry(), end = v.end_index(); at < end; at = v.after(at), ++i) {
    const Value item = v.at_index(at);
    if (item.tag() == 'n') {
      out.emplace_back();
      continue;
    }
    if (!block) block = std::make_shared<U[]>(records);
    U* record = &block[used++];
    if (!read_value(item, *record, r)) {
      r.at_index(i);
      return false;
    }
    out.emplace_back(block, record);
  }
  return true;
}

template <class T>
bool read_value(const Value& v, std::vector<T>& out, Reader& r) {
  if (v.kind() != Kind::Array) return r.fail("expected an array");
  out.clear();
  out.reserve(v.array_size());
  size_t i = 0;
  for (size_t at = v.first_entry(), end = v.end_index(); at < end; at = v.after(at), ++i) {
    const Value item = v.at_index(at);
    T element{};
    if (item.tag() != 'n' && !read_value(item, element, r)) {
      r.at_index(i);
      return false;
    }
    out.push_back(std::move(element));
  }
  return true;
}

template <class T>
bool read_value(const Value& v, std::shared_ptr<T>& out, Reader& r) {
  if (v.kind() == Kind::Null) return true;
  auto fresh = std::make_shared<T>();
  if (!read_value(v, *fresh, r)) return false;
  out = std::move(fresh);
  return true;
}

template <class T>
bool read_value(const Value& v, std::optional<T>& out, Reader& r) {
  if (v.kind() == Kind::Null) return true;
  T value{};
  if (!read_value(v, value, r)) return false;
  out = std::move(value);
  return true;
}

template <class K, class V>
bool read_value(const Value& v, OrderedMap<K, V>& out, Reader& r) {
  if (v.kind() != Kind::Object) return r.fail("expected an object");
  out.clear();
  bool ok = true;
  v.for_each_member([&](std::string_view key, const Value& item) {
    if (!ok) return;
    K k{};
    if constexpr (std::is_same_v<K, std::string>) {
      k = std::string(key);
    } else {
      if (!parse_key(key, k)) {  // keys are text on the wire
        ok = r.fail("map key is not a number");
        r.at_key(key);
        return;
      }
    }
    V value{};
    if (item.kind() != Kind::Null) ok = read_value(item, value, r);
    if (ok)
      out.insert_or_assign(std::move(k), std::move(value));
    else
      r.at_key(key);
  });
  return ok;
}

template <Record R>
bool scan_value(Tokens& t, R& out) {
  return scan_record(t, &out, record_reader<R>(out));
}

// The elements of a list, read before the list's length is known, wait in a room of chunks that
// stay where they are as the room grows (each one as large as all before it): an element is made
// once in the room and moved once, into the list. The room's largest chunk within kKeptBytes is
// kept on the thread from list to list (a list of the same type read inside one takes a fresh
// room); larger ones are let go of after the list: a large account's lists are read once a
// login, and their room would stay resident all session.
template <class T>
class ScanRoom {
 public:
  ScanRoom() {
    Chunk& kept = kept_chunk().chunk;
    if (kept.data) {
      chunks_[0] = kept;
      kept = {};
      chunk_count_ = 1;
    }
  }
  ~ScanRoom() {
    Chunk& kept = kept_chunk().chunk;
    for (size_t c = 0; c < chunk_count_; ++c) {
      Chunk& chunk = chunks_[c];
      for (size_t i = 0, n = used_in(c); i < n; ++i) destroy(chunk.data[i]);
      if (chunk.capacity * sizeof(T) <= kKeptBytes && chunk.capacity > kept.capacity)
        std::swap(chunk, kept);
      release(chunk);
    }
  }
  ScanRoom(const ScanRoom&) = delete;
  ScanRoom& operator=(const ScanRoom&) = delete;

  // A fresh element at the end.
  T& emplace_back() {
    if (chunk_count_ == 0 || used_ == chunks_[chunk_count_ - 1].capacity) grow();
    ++size_;
    return *std::construct_at(chunks_[chunk_count_ - 1].data + used_++);
  }
  size_t size() const { return size_; }
  // fn(first, count) for each run of elements that lie together, in order.
  template <class Fn>
  void for_each_run(Fn&& fn) {
    for (size_t c = 0; c < chunk_count_; ++c) fn(chunks_[c].data, used_in(c));
  }
  // The elements in order, one a call: the first, then each the one after the last given.
  T& next() {
    if (taken_ == used_in(taken_chunk_)) {
      ++taken_chunk_;
      taken_ = 0;
    }
    return chunks_[taken_chunk_].data[taken_++];
  }

 private:
  static constexpr size_t kKeptBytes = 64 * 1024;
  static constexpr size_t kFirstChunk = 16;
  // Chunks of kFirstChunk << k elements at most: 48 of them are more than any text's tokens.
  static constexpr size_t kMaxChunks = 48;
  struct Chunk {
    T* data;
    size_t capacity;
  };
  struct KeptChunk {
    Chunk chunk{nullptr, 0};
    ~KeptChunk() { release(chunk); }
  };
  static KeptChunk& kept_chunk() {
    thread_local KeptChunk kept;
    return kept;
  }
  // The room holds objects of type T alone: a record's virtual destructor is called directly.
  static void destroy(T& element) { element.T::~T(); }
  static void release(Chunk& chunk) {
    if (chunk.data) std::allocator<T>().deallocate(chunk.data, chunk.capacity);
    chunk = {nullptr, 0};
  }
  size_t used_in(size_t c) const { return c + 1 == chunk_count_ ? used_ : chunks_[c].capacity; }
  void grow() {
    const size_t capacity = chunk_count_ == 0 ? kFirstChunk : size_;
    chunks_[chunk_count_++] = {std::allocator<T>().allocate(capacity), capacity};
    used_ = 0;
  }

  Chunk chunks_[kMaxChunks];  // the first chunk_count_ in use
  size_t chunk_count_ = 0;
  size_t used_ = 0;  // of the last chunk
  size_t size_ = 0;
  size_t taken_chunk_ = 0;  // where next() goes on
  size_t taken_ = 0;
};

// The allocator of a list's block of records: allocate_shared initializes the elements of an
// array in ascending order, each through the allocator's construct, and this construct moves the
// room's next record into the place. A record is so built once, in the room, and moved once,
// into its block. The other members are std::allocator's; the room is read only while the block
// is made.
template <class T>
class MoveFromRoom {
 public:
  using value_type = T;
  explicit MoveFromRoom(void* room) : room_(room) {}
  template <class U>
  MoveFromRoom(const MoveFromRoom<U>& other) : room_(other.room_) {}
  T* allocate(size_t n) { return std::allocator<T>().allocate(n); }
  void deallocate(T* p, size_t n) { std::allocator<T>().deallocate(p, n); }
  void construct(T* p) {
    std::construct_at(p, std::move(static_cast<ScanRoom<T>*>(room_)->next()));
  }
  // The block holds records of type T alone: a virtual destructor is called directly.
  void destroy(T* p) { p->T::~T(); }
  template <class U>
  bool operator==(const MoveFromRoom<U>&) const {
    return true;
  }

 private:
  template <class U>
  friend class MoveFromRoom;
  void* room_;  // a ScanRoom<T>, named without its type so that rebound copies share it
};

// Reads a list's elements with fn(cursor, element) into the room; false where the pass stops.
template <class T, class Fn>
bool scan_elements(Tokens& t, ScanRoom<T>& room, Fn&& fn) {
  TokenCursor c(t);
  if (c.peek() != '[') return false;
  c.advance();
  if (c.peek() == ']') {
    c.advance();
    return true;
  }
  for (;;) {
    if (!fn(c, room.emplace_back())) return false;
    const char next = c.peek();
    c.advance();
    if (next == ']') return true;
    if (next != ',') return false;
  }
}

template <class T>
bool scan_value(Tokens& t, std::vector<T>& out) {
  ScanRoom<T> room;
  if (!scan_elements(t, room, [](TokenCursor& c, T& element) {
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
          if (c.peek() != 'n') return scan_small_integer(c, element);  // in the cursor's loop
        }
        return c.call(
            [&](Tokens& at) { return at.peek() == 'n' ? scan_null(at) : scan_value(at, element); });
      }))
    return false;
  out.clear();
  out.reserve(room.size());
  room.for_each_run([&](T* first, size_t count) {
    out.insert(out.end(), std::make_move_iterator(first), std::make_move_iterator(first + count));
  });
  return true;
}

// As the tree reader: one block of records that the elements share.
template <Record U>
bool scan_value(Tokens& t, std::vector<std::shared_ptr<U>>& out) {
  ScanRoom<U> room;
  const RecordReader* reader = nullptr;  // looked up once a list, at its first record
  if (!scan_elements(t, room, [&reader](TokenCursor& c, U& record) {
        if (!reader) reader = &record_reader_of(record);
        return c.call([&](Tokens& at) { return scan_record(at, &record, *reader); });
      }))
    return false;
  out.clear();
  const size_t count = room.size();
  out.reserve(count);
  if (count == 0) return true;
  std::shared_ptr<U[]> block = std::allocate_shared<U[]>(MoveFromRoom<U>(&room), count);
  for (size_t i = 0; i + 1 < count; ++i) out.emplace_back(block, &block[i]);
  U* last = &block[count - 1];
  out.emplace_back(std::move(block), last);  // the block's own handle goes to the last element
  return true;
}

template <class T>
bool scan_value(Tokens& t, std::shared_ptr<T>& out) {
  if (t.peek() == 'n') return scan_null(t);
  auto fresh = std::make_shared<T>();
  if (!scan_value(t, *fresh)) return false;
  out = std::move(fresh);
  return true;
}

// Codes of decode failures.
inline constexpr int kNotJson = 1;
inline constexpr int kNullDocument = 2;
inline constexpr int kMismatch = 3;

using ReadRoot = bool (*)(void* ctx, const Value& root, Reader& r);
using ScanRoot = bool (*)(void* ctx, Tokens& t);

// Parses text and calls fn(ctx, root, reader) on its root; the result of fn, or a parse error.
// With `scan`, scan(ctx, tokens) is tried first, on the tokens alone, and the tree is built and
// read only when the pass stops before the document's end.
Result<void> parse_document(std::string_view text, void* ctx, ReadRoot fn, ScanRoot scan = nullptr);
// The pass alone: whether scan(ctx, tokens) read the whole document.
bool scan_document(std::string_view text, void* ctx, ScanRoot scan);

template <class T>
bool read_root(void* ctx, const Value& root, Reader& r) {
  return read_value(root, *static_cast<T*>(ctx), r);
}
// A null at the top is the tree's to refuse.
template <class T>
bool scan_root(void* ctx, Tokens& t) {
  return t.peek() != 'n' && scan_value(t, *static_cast<T*>(ctx));
}
template <class T>
constexpr ScanRoot root_scanner() {
  if constexpr (scanned_v<T>)
    return &scan_root<T>;
  else
    return nullptr;
}

// Decodes a record (or any readable type). A top-level null fails with kNullDocument.
template <class T>
Result<T> decode(std::string_view text) {
  T out{};
  Result<void> res = parse_document(text, &out, &read_root<T>, root_scanner<T>());
  if (!res.ok()) return res.error();
  return out;
}

// For tests of the one-pass reader: the decode through the parsed tree alone, which the pass is
// checked against, and the pass alone, which gives the record only where it reads the whole text
// (where it does not, decode reads the tree).
template <class T>
Result<T> decode_through_tree(std::string_view text) {
  T out{};
  Result<void> res = parse_document(text, &out, &read_root<T>);
  if (!res.ok()) return res.error();
  return out;
}
template <class T>
std::optional<T> decode_in_one_pass(std::string_view text) {
  T out{};
  if (!scan_document(text, &out, &scan_root<T>)) return std::nullopt;
  return out;
}

// Fills an existing record: fields missing from the text keep their current values. A decode
// that fails leaves the record as it was: the text is read into a copy, which replaces the record
// only when the whole text fits.
template <class T>
Result<void> decode_into(std::string_view text, T& out) {
  T scratch = out;
  Result<void> res = parse_document(text, &scratch, &read_root<T>, root_scanner<T>());
  if (res.ok()) out = std::move(scratch);
  return res;
}

// ---- Writing ------------------------------------------------------------------------------------

void write_value(std::string& out, bool v);
void write_value(std::string& out, int32_t v);
void write_value(std::string& out, int64_t v);
void write_value(std::string& out, uint32_t v);
void write_value(std::string& out, uint64_t v);
void write_value(std::string& out, float v);
void write_value(std::string& out, double v);
void write_value(std::string& out, std::string_view v);
inline void write_value(std::string& out, const std::string& v) {
  write_value(out, std::string_view(v));
}
void write_value(std::string& out, const DateTime& v);
void write_key(std::string& out, std::string_view key);

template <NamedEnum E>
void write_value(std::string& out, E v) {
  write_value(out, static_cast<int64_t>(to_underlying(v)));
}
template <Record R>
void write_value(std::string& out, const R& v);
template <class T>
void write_value(std::string& out, const std::vector<T>& v);
template <class T>
void write_value(std::string& out, const std::shared_ptr<T>& v);
template <class T>
void write_value(std::string& out, const std::optional<T>& v);
template <class K, class V>
void write_value(std::string& out, const OrderedMap<K, V>& v);

template <Record R>
void write_record(std::string& out, const R& v);

template <Record R>
void write_value(std::string& out, const R& v) {
  write_record(out, v);
}

template <Record R>
void write_record(std::string& out, const R& v) {
  out.push_back('{');
  bool first = true;
  for_each_field(v, [&](std::string_view name, const auto& field) {
    if (!first) out.push_back(',');
    first = false;
    write_key(out, name);
    write_value(out, field);
  });
  out.push_back('}');
}

template <class T>
void write_value(std::string& out, const std::vector<T>& v) {
  out.push_back('[');
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) out.push_back(',');
    if constexpr (std::is_same_v<T, bool>)
      write_value(out, static_cast<bool>(v[i]));
    else
      write_value(out, v[i]);
  }
  out.push_back(']');
}

template <class T>
void write_value(std::string& out, const std::shared_ptr<T>& v) {
  if (!v)
    out += "null";
  else
    write_value(out, *v);
}

template <class T>
void write_value(std::string& out, const std::optional<T>& v) {
  if (!v)
    out += "null";
  else
    write_value(out, *v);
}

template <class K, class V>
void write_value(std::string& out, const OrderedMap<K, V>& v) {
  out.push_back('{');
  bool first = true;
  for (const auto& [k, value] : v) {
    if (!first) out.push_back(',');
    first = false;
    if constexpr (std::is_same_v<K, std::string>)
      write_key(out, k);
    else
      write_key(out, std::to_string(k));
    write_value(out, value);
  }
  out.push_back('}');
}

template <class T>
std::string encode(const T& v) {
  std::string out;
  write_value(out, v);
  return out;
}

}  // namespace engine::json

template <size_t... I, class... Fs>
struct std::tuple_size<::engine::json::FieldListImpl<std::index_sequence<I...>, Fs...>>
    : std::integral_constant<size_t, sizeof...(Fs)> {};
template <size_t K, size_t... I, class... Fs>
struct std::tuple_element<K, ::engine::json::FieldListImpl<std::index_sequence<I...>, Fs...>> {
  using type = std::tuple_element_t<K, std::tuple<Fs...>>;
};

#define ENGINE_FIELD_MEMBER_(type, name, def) type name = def;
#define ENGINE_FIELD_MEMBER_W_(type, name, wire, def) type name = def;
#define ENGINE_FIELD_ENTRY_(type, name, def) , ::engine::json::f(#name, &EngineSelf_::name)
#define ENGINE_FIELD_ENTRY_W_(type, name, wire, def) , ::engine::json::f(wire, &EngineSelf_::name)

// engine_fields is a template so that the field table is built only where a record is read or
// written, not in every file that includes the record.
#define ENGINE_FIELDS(Name, LIST)                                                       \
  LIST(ENGINE_FIELD_MEMBER_, ENGINE_FIELD_MEMBER_W_)                                    \
  template <class EngineSelf_ = Name>                                                   \
  static constexpr auto engine_fields() {                                               \
    return ::engine::json::make_field_list(                                             \
        ::engine::json::fields_begin LIST(ENGINE_FIELD_ENTRY_, ENGINE_FIELD_ENTRY_W_)); \
  }

// A record read or written in many files compiles its reader and writer once: its header declares
// them with ENGINE_JSON_OUT_OF_LINE(Name) in the record's namespace, after the record, and one
// source defines them with ENGINE_JSON_OUT_OF_LINE_DEFINE(Name). The decoder and encoder find
// these plain functions by argument-dependent lookup and prefer them to their templates; a record
// derived from one keeps the templates (an exact match beats the conversion to the base).
#define ENGINE_JSON_OUT_OF_LINE(Name)                                                    \
  bool read_value(const ::engine::json::Value& v, Name& out, ::engine::json::Reader& r); \
  bool scan_value(::engine::json::Tokens& t, Name& out);                                 \
  const ::engine::json::RecordReader& record_reader_of(const Name& sample);              \
  void write_value(std::string& out, const Name& v);
#define ENGINE_JSON_OUT_OF_LINE_DEFINE(Name)                                              \
  bool read_value(const ::engine::json::Value& v, Name& out, ::engine::json::Reader& r) { \
    return ::engine::json::read_record(v, &out, ::engine::json::record_reader(out), r);   \
  }                                                                                       \
  bool scan_value(::engine::json::Tokens& t, Name& out) {                                 \
    return ::engine::json::scan_record(t, &out, ::engine::json::record_reader(out));      \
  }                                                                                       \
  const ::engine::json::RecordReader& record_reader_of(const Name& sample) {              \
    return ::engine::json::record_reader(sample);                                         \
  }                                                                                       \
  void write_value(std::string& out, const Name& v) { ::engine::json::write_record(out, v); }

#define ENGINE_FIELDS_DERIVED(Name, Base, LIST)                                                   \
  LIST(ENGINE_FIELD_MEMBER_, ENGINE_FIELD_MEMBER_W_)                                              \
  template <class EngineSelf_ = Name>                                                             \
  static constexpr auto engine_fields() {                                                         \
    return ::engine::json::concat_fields(                                                         \
        Base::engine_fields(), ::engine::json::make_field_list(::engine::json::fields_begin LIST( \
                                   ENGINE_FIELD_ENTRY_, ENGINE_FIELD_ENTRY_W_)));                 \
  }
