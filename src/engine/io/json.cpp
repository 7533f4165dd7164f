#include "engine/io/json.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/base/strings.h"
#include "engine/base/utf8.h"
#include "engine/io/json_tokens.h"

namespace engine::json {
namespace {

template <class T>
bool read_integer(const Value& v, T& out, Reader& r) {
  switch (v.kind()) {
    case Kind::Int: {
      int64_t x = v.get_int();
      if constexpr (std::is_signed_v<T>) {
        if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max())
          return r.fail("integer out of range");
      } else {
        if (x < 0 || static_cast<uint64_t>(x) > std::numeric_limits<T>::max())
          return r.fail("integer out of range");
      }
      out = static_cast<T>(x);
      return true;
    }
    case Kind::Uint: {
      uint64_t x = v.get_uint();
      if (x > static_cast<uint64_t>(std::numeric_limits<T>::max()))
        return r.fail("integer out of range");
      out = static_cast<T>(x);
      return true;
    }
    case Kind::Double: {
      double d = v.get_double();
      if (std::trunc(d) != d) return r.fail("expected an integer");
      if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
            d <= static_cast<double>(std::numeric_limits<T>::max())))
        return r.fail("integer out of range");
      out = static_cast<T>(d);
      return true;
    }
    case Kind::String: {
      std::string_view s = v.get_string();
      if constexpr (std::is_signed_v<T>) {
        auto p = parse_int64(s);
        if (!p || *p < std::numeric_limits<T>::min() || *p > std::numeric_limits<T>::max())
          return r.fail("expected an integer");
        out = static_cast<T>(*p);
      } else {
        auto p = parse_uint64(s);
        if (!p || *p > std::numeric_limits<T>::max()) return r.fail("expected an integer");
        out = static_cast<T>(*p);
      }
      return true;
    }
    default:
      return r.fail("expected an integer");
  }
}

template <class T>
bool read_floating(const Value& v, T& out, Reader& r) {
  switch (v.kind()) {
    case Kind::Int:
      out = static_cast<T>(v.get_int());
      return true;
    case Kind::Uint:
      out = static_cast<T>(v.get_uint());
      return true;
    case Kind::Double:
      out = static_cast<T>(v.get_double());
      return true;
    case Kind::String: {
      auto p = parse_double(v.get_string());
      if (!p) return r.fail("expected a number");
      out = static_cast<T>(*p);
      return true;
    }
    default:
      return r.fail("expected a number");
  }
}

}  // namespace

// ---- Reader ---------------------------------------------------------------------------------

bool Reader::fail(std::string_view what) {
  if (!failed_) {
    failed_ = true;
    what_ = std::string(what);
  }
  return false;
}

void Reader::at_key(std::string_view key) { parts_.emplace_back(key); }

void Reader::at_index(size_t i) { parts_.push_back("[" + std::to_string(i) + "]"); }

std::string Reader::message() const {
  std::string path;
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
    if (!path.empty() && it->front() != '[') path.push_back('.');
    path += *it;
  }
  return (path.empty() ? std::string("(root)") : path) + ": " + what_;
}

// ---- Field index ----------------------------------------------------------------------------

struct FieldIndex::Impl {
  std::unordered_map<std::string_view, int> exact;
  std::unordered_map<std::string, int> folded;
};

FieldIndex::FieldIndex(std::vector<std::string_view> names) {
  auto impl = std::make_shared<Impl>();
  for (size_t i = 0; i < names.size(); ++i) {
    impl->exact.emplace(names[i], static_cast<int>(i));  // the first of a repeated name wins
    impl->folded.emplace(to_lower_ascii(names[i]), static_cast<int>(i));
  }
  impl_ = std::move(impl);
}

int FieldIndex::find(std::string_view key) const {
  auto it = impl_->exact.find(key);
  if (it != impl_->exact.end()) return it->second;
  auto f = impl_->folded.find(to_lower_ascii(key));
  return f == impl_->folded.end() ? -1 : f->second;
}

RecordReader::RecordReader(std::vector<std::string_view> names, std::vector<ReadField> fields,
                           const std::vector<ScanField>& scans, const std::vector<size_t>& offsets,
                           const std::vector<Form>& forms)
    : index(names) {
  slots.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i)
    slots.push_back({names[i], offsets[i], fields[i], scans[i], index.find(names[i]), forms[i]});
  keys.resize(names.size() + 1, Key{{1, 0}, {0, 0}, nullptr, nullptr});  // the last: no key
  for (size_t s = 0; s < slots.size(); ++s) {
    const Slot& slot = slots[s];
    Key& key = keys[s];
    // The name's bytes and the closing quote after them, as far as two words hold them.
    unsigned char bytes[16] = {};
    unsigned char mask[16] = {};
    for (size_t b = 0; b < 16 && b <= slot.name.size(); ++b) {
      bytes[b] = static_cast<unsigned char>(b < slot.name.size() ? slot.name[b] : '"');
      mask[b] = 0xFF;
    }
    // A name with a quote or a backslash in it is never a key's text as written: it is left
    // to the index.
    if (slot.name.find_first_of("\"\\") != std::string_view::npos) continue;
    std::memcpy(key.word, bytes, sizeof bytes);
    std::memcpy(key.mask, mask, sizeof mask);
    key.slot = &slots[static_cast<size_t>(slot.first_of)];
    key.next = &keys[static_cast<size_t>(slot.first_of) + 1];
  }
}

namespace {

template <class T>
T load(const char* p) {
  T x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

// A key against a field's name: in words, the last one overlapping the one before.
[[gnu::always_inline]] inline bool same_text(std::string_view a, std::string_view b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (load<uint64_t>(p + i) != load<uint64_t>(q + i)) return false;
    return load<uint64_t>(p + n - 8) == load<uint64_t>(q + n - 8);
  }
  if (n >= 4)
    return load<uint32_t>(p) == load<uint32_t>(q) &&
           load<uint32_t>(p + n - 4) == load<uint32_t>(q + n - 4);
  for (size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

template <class T>
T& field_of(void* record, size_t offset) {
  return *reinterpret_cast<T*>(static_cast<char*>(record) + offset);
}

}  // namespace

bool read_record(const Value& v, void* record, const RecordReader& reader, Reader& r) {
  using Form = RecordReader::Form;
  if (v.kind() != Kind::Object) return r.fail("expected an object");
  const size_t n = reader.slots.size();
  size_t expected = 0;
  for (size_t at = v.first_entry(), end = v.end_index(); at < end; at = v.after(at + 1)) {
    const std::string_view key = v.text_at(at);
    int i = -1;
    if (expected < n && same_text(reader.slots[expected].name, key)) {
      i = reader.slots[expected].first_of;
    } else {
      i = reader.index.find(key);
    }
    if (i < 0) continue;  // unknown: ignored
    expected = static_cast<size_t>(i) + 1;
    const Value item = v.at_index(at + 1);
    if (item.tag() == 'n') continue;  // null: the default stays
    const RecordReader::Slot& slot = reader.slots[static_cast<size_t>(i)];
    // Tested in turn rather than through a jump table: a record's fields repeat their forms,
    // which the branches learn.
    bool ok;
    if (slot.form == Form::Int32)
      ok = read_value(item, field_of<int32_t>(record, slot.offset), r);
    else if (slot.form == Form::Other)
      ok = slot.read(item, record, r);
    else if (slot.form == Form::Bool)
      ok = read_value(item, field_of<bool>(record, slot.offset), r);
    else if (slot.form == Form::Int64)
      ok = read_value(item, field_of<int64_t>(record, slot.offset), r);
    else
      ok = read_value(item, field_of<std::string>(record, slot.offset), r);
    if (!ok) {
      r.at_key(key);
      return false;
    }
  }
  return true;
}

// ---- Reading in one pass -------------------------------------------------------------------

namespace {

// The literal at the current token ("true", "null" or "false"), ended as a token ends: its first
// four bytes (the rest of the padded text is at least that long) and, for "false", its fifth.
// `Walk`, here and below, is Tokens or a TokenCursor.
template <class Walk>
[[gnu::always_inline]] inline bool scan_literal(Walk& t, std::string_view word) {
  const char* p = t.here();
  if (load<uint32_t>(p) != load<uint32_t>(word.data())) return false;
  const size_t n = word.size();
  if ((n == 5 && p[4] != word[4]) || !ends_token(p[n])) return false;
  t.advance();
  return true;
}

// The text of the string token at `p` (its opening quote), when it has no escapes.
template <class Walk>
bool scan_text(const Walk& t, const char* p, std::string_view& out) {
  const char* first = p + 1;
  const auto* close = static_cast<const char*>(std::memchr(first, '"', t.end() - first));
  if (!close || std::memchr(first, '\\', close - first)) return false;
  out = {first, static_cast<size_t>(close - first)};
  return true;
}

// A number token at `p` in JSON's grammar: as the tree holds it, an integer of the plain form in
// `whole` or any other in `real`; false for a number the parser would hold otherwise (an integer
// out of the signed range) or might hold otherwise or refuse (out of a double's range, or so
// small that it underflows).
bool scan_number(const char* p, bool& integral, int64_t& whole, double& real) {
  if (scan_plain_integer(p, whole)) {
    integral = true;
    return true;
  }
  auto digit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
  const char* q = p + (*p == '-');
  if (*q == '0') {
    ++q;
  } else {
    if (!digit(*q)) return false;
    while (digit(*q)) ++q;
  }
  bool fraction = false;
  if (*q == '.') {
    if (!digit(*++q)) return false;
    while (digit(*q)) ++q;
    fraction = true;
  }
  if (*q == 'e' || *q == 'E') {
    ++q;
    if (*q == '+' || *q == '-') ++q;
    if (!digit(*q)) return false;
    while (digit(*q)) ++q;
    fraction = true;
  }
  if (!fraction || !ends_token(*q)) return false;
  auto [last, ec] = std::from_chars(p, q, real);
  if (ec != std::errc() || last != q || !std::isfinite(real)) return false;
  integral = false;
  return true;
}

// Moves past any value, checking it as the parser would; false where the pass stops.
bool scan_skip(Tokens& t, int depth) {
  std::string_view text;
  switch (t.peek()) {
    case '{':
    case '[': {
      const char close = t.peek() == '{' ? '}' : ']';
      if (depth >= Tokens::kMaxDepth) return false;
      t.advance();
      if (t.peek() == close) {
        t.advance();
        return true;
      }
      for (;;) {
        if (close == '}') {
          if (t.peek() != '"' || !scan_text(t, t.here(), text)) return false;
          t.advance();
          if (t.peek() != ':') return false;
          t.advance();
        }
        if (!scan_skip(t, depth + 1)) return false;
        const char c = t.peek();
        t.advance();
        if (c == close) return true;
        if (c != ',') return false;
      }
    }
    case '"':
      if (!scan_text(t, t.here(), text)) return false;
      t.advance();
      return true;
    case 't':
      return scan_literal(t, "true");
    case 'f':
      return scan_literal(t, "false");
    case 'n':
      return scan_literal(t, "null");
    default: {
      bool integral;
      int64_t whole;
      double real;
      if (!scan_number(t.here(), integral, whole, real)) return false;
      t.advance();
      return true;
    }
  }
}

// A scalar for a field of another form: handed to the field's tree reader as the tree would hold
// it, one value on a tape of its own.
bool scan_through_tree(Tokens& t, const RecordReader::Slot& slot, void* record) {
  uint64_t tape[2] = {0, 0};
  std::string& room = t.scratch();
  const char* p = t.here();
  auto tag = [](char letter) {
    return static_cast<uint64_t>(static_cast<unsigned char>(letter)) << 56;
  };
  switch (*p) {
    case 't':
    case 'f':
      if (!scan_literal(t, *p == 't' ? "true" : "false")) return false;
      tape[0] = tag(*p);
      break;
    case '"': {
      std::string_view text;
      if (!scan_text(t, p, text)) return false;
      const auto length = static_cast<uint32_t>(text.size());
      room.assign(reinterpret_cast<const char*>(&length), sizeof length);
      room.append(text);
      room.push_back('\0');
      tape[0] = tag('"');
      t.advance();
      break;
    }
    default: {
      bool integral;
      int64_t whole;
      double real;
      if (!scan_number(p, integral, whole, real)) return false;
      tape[0] = tag(integral ? 'l' : 'd');
      if (integral)
        std::memcpy(&tape[1], &whole, sizeof whole);
      else
        std::memcpy(&tape[1], &real, sizeof real);
      t.advance();
    }
  }
  Reader r;
  return slot.read(Value(tape, reinterpret_cast<const uint8_t*>(room.data()), 0), record, r);
}

// The zeros after a document's text: as many as simdjson reads past a text, and more than the
// longest name the key compare reads at a key whole.
constexpr size_t kPadding = 64;
static_assert(kPadding >= simdjson::SIMDJSON_PADDING);
constexpr size_t kPaddedName = 48;
static_assert(kPaddedName < kPadding);

// Whether the text of the key whose first byte is at `key` is the name of `k` whole, closing
// quote included. Sixteen bytes, and a name shorter than the padding after the text, are read at
// the key whole: past a shorter key they stay inside the buffer.
[[gnu::always_inline]] inline bool key_is(const RecordReader::Key& k, const char* key) {
  if (((load<uint64_t>(key) & k.mask[0]) ^ k.word[0]) |
      ((load<uint64_t>(key + 8) & k.mask[1]) ^ k.word[1]))
    return false;
  if (k.mask[1] >> 56 == 0 || k.slot->name.size() < 16) return true;
  const std::string_view name = k.slot->name;
  const size_t rest = name.size() - 16;
  return name.size() < kPaddedName && same_text({name.data() + 16, rest}, {key + 16, rest}) &&
         key[name.size()] == '"';
}

template <class Walk>
[[gnu::always_inline]] inline bool scan_bool(Walk& t, bool& out) {
  if (t.peek() == 't' && scan_literal(t, "true")) {
    out = true;
    return true;
  }
  if (t.peek() == 'f' && scan_literal(t, "false")) {
    out = false;
    return true;
  }
  return false;
}

template <class Walk>
[[gnu::always_inline]] inline bool scan_string(Walk& t, std::string& out) {
  std::string_view text;
  if (t.peek() != '"' || !scan_text(t, t.here(), text)) return false;
  out.assign(text);
  t.advance();
  return true;
}

}  // namespace

bool scan_null(Tokens& t) { return scan_literal(t, "null"); }
bool scan_value(Tokens& t, bool& out) { return scan_bool(t, out); }
bool scan_value(Tokens& t, std::string& out) { return scan_string(t, out); }

namespace {

// The fields of a record, their tokens walked by a cursor: the readers of other forms, and the
// skip of an unknown key's value, are called with the Tokens at its place. Each token is found
// from its offset rather than from the end of the one before: the offsets are known ahead, so
// that a key is looked at while the value before it is still being read.
[[gnu::always_inline]] inline bool scan_fields(Tokens& tokens, void* record,
                                               const RecordReader& reader) {
  using Form = RecordReader::Form;
  TokenCursor t(tokens);
  t.advance();  // past the opening brace
  if (t.peek() == '}') {
    t.advance();
    return true;
  }
  // The key of the field after the last one read, tried first; in a local, as the stores into
  // the record may alias the reader for all the compiler knows.
  const RecordReader::Key* expected = reader.keys.data();
  for (;;) {
    const char* p = t.here();
    if (*p != '"') return false;
    const RecordReader::Slot* field;
    if (key_is(*expected, p + 1)) {
      field = expected->slot;
      expected = expected->next;
    } else {
      std::string_view text;
      if (!scan_text(t, p, text)) return false;
      const int i = reader.index.find(text);
      field = i < 0 ? nullptr : &reader.slots[static_cast<size_t>(i)];
      if (i >= 0) expected = &reader.keys[static_cast<size_t>(i) + 1];
    }
    t.advance();
    if (t.peek() != ':') return false;
    t.advance();
    bool ok;
    if (!field) {
      ok = t.call([](Tokens& at) { return scan_skip(at, at.depth()); });  // unknown: passed over
    } else {
      const RecordReader::Slot& slot = *field;
      const char c = t.peek();
      if (slot.form == Form::Int32)  // a null fails the integer first
        ok = scan_small_integer(t, field_of<int32_t>(record, slot.offset)) ||
             (c == 'n' && scan_literal(t, "null"));
      else if (c == 'n')
        ok = scan_literal(t, "null");  // null: the default stays
      else if (slot.form == Form::Other && slot.scan)
        ok = t.call([&](Tokens& at) { return slot.scan(at, record); });
      else if (slot.form == Form::Other)  // a scalar only: a list or object is the tree's
        ok = c != '{' && c != '[' &&
             t.call([&](Tokens& at) { return scan_through_tree(at, slot, record); });
      else if (slot.form == Form::Bool)
        ok = scan_bool(t, field_of<bool>(record, slot.offset));
      else if (slot.form == Form::Int64)
        ok = scan_small_integer(t, field_of<int64_t>(record, slot.offset));
      else
        ok = scan_string(t, field_of<std::string>(record, slot.offset));
    }
    if (!ok) return false;
    const char c = t.peek();
    t.advance();
    if (c == ',') continue;
    return c == '}';
  }
}

}  // namespace

bool scan_record(Tokens& t, void* record, const RecordReader& reader) {
  // A record within records deeper than the bound (a type that holds itself) is left to the
  // tree, which refuses a document nested deeper than its own bound.
  if (t.peek() != '{' || t.depth() >= Tokens::kMaxDepth) return false;
  t.enter();
  const bool ok = scan_fields(t, record, reader);
  t.leave();
  return ok;
}

// ---- Readers --------------------------------------------------------------------------------

bool read_value_rest(const Value& v, bool& out, Reader& r) {
  if (v.kind() == Kind::Bool) {
    out = v.get_bool();
    return true;
  }
  if (v.kind() == Kind::String) {
    if (auto b = parse_bool(v.get_string())) {
      out = *b;
      return true;
    }
  }
  return r.fail("expected a bool");
}

bool read_value_rest(const Value& v, int32_t& out, Reader& r) { return read_integer(v, out, r); }
bool read_value_rest(const Value& v, int64_t& out, Reader& r) { return read_integer(v, out, r); }
bool read_value_rest(const Value& v, uint32_t& out, Reader& r) { return read_integer(v, out, r); }
bool read_value_rest(const Value& v, uint64_t& out, Reader& r) { return read_integer(v, out, r); }
bool read_value(const Value& v, float& out, Reader& r) { return read_floating(v, out, r); }
bool read_value(const Value& v, double& out, Reader& r) { return read_floating(v, out, r); }

bool read_value(const Value& v, std::string& out, Reader& r) {
  if (v.kind() != Kind::String) return r.fail("expected a text");
  out.assign(v.get_string());
  return true;
}

bool read_value(const Value& v, DateTime& out, Reader& r) {
  if (v.kind() != Kind::String) return r.fail("expected a date-time");
  auto d = DateTime::parse(v.get_string());
  if (!d) return r.fail("expected a date-time");
  out = *d;
  return true;
}

bool read_enum_value(const Value& v, int64_t& out, const void* table,
                     bool (*by_name)(const void*, std::string_view, int64_t&), Reader& r) {
  if (v.kind() == Kind::String) {
    std::string_view s = trim(v.get_string());
    if (by_name(table, s, out)) return true;
    if (auto n = parse_int64(s)) {
      out = *n;
      return true;
    }
    return r.fail("unknown enumeration name");
  }
  return read_integer(v, out, r);
}

bool parse_key(std::string_view key, int32_t& out) {
  auto p = parse_int32(key);
  if (!p) return false;
  out = *p;
  return true;
}

bool parse_key(std::string_view key, int64_t& out) {
  auto p = parse_int64(key);
  if (!p) return false;
  out = *p;
  return true;
}

namespace {

// ---- The tokens of a text ------------------------------------------------------------------
//
// The text is read 64 bytes at a time. Each block gives masks of its quotes, backslashes,
// brackets, braces, colons and commas, white space, control bytes and bytes from 0x80 up; from
// them the bytes inside texts are found (a quote escaped by a backslash does not count), and the
// tokens are the brackets, braces, colons and commas outside texts, the opening quote of each
// text and the first byte of each run of other bytes outside texts (a number or a literal). The
// block is copied into the padded text as it is classified, so the text is read once.

struct BlockMasks {
  uint64_t quote = 0;
  uint64_t backslash = 0;
  uint64_t op = 0;  // { } [ ] : ,
  uint64_t space = 0;
  uint64_t control = 0;  // below 0x20
  uint64_t high = 0;     // 0x80 and up
};

// What one block hands the next.
struct ScanState {
  uint64_t escaped_next = 0;  // 1 when the block ended in a backslash that escapes
  uint64_t in_text = 0;       // all ones when the block ended inside a text
  uint64_t scalar_last = 0;   // 1 when the block ended inside a number or literal
  uint64_t control_in_text = 0;
  uint64_t high = 0;
};

// The bytes of a text's room and its tokens, kept on the thread from decode to decode.
struct TokenRoom {
  std::unique_ptr<char[]> text;
  size_t text_room = 0;
  std::unique_ptr<uint32_t[]> offsets;
  size_t offset_room = 0;
  uint32_t count = 0;
  size_t length = 0;
};

// Bit i set for each i with x's bits 0..i holding an odd number of ones.
inline uint64_t prefix_xor(uint64_t x) {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

// The byte classes of the portable classifier, one bit each in the order of BlockMasks.
struct ByteClasses {
  uint8_t of[256];
};
constexpr ByteClasses kByteClasses = [] {
  ByteClasses c{};
  for (unsigned b = 0; b < 256; ++b) {
    uint8_t k = 0;
    if (b == '"') k |= 1;
    if (b == '\\') k |= 2;
    if (b == '{' || b == '}' || b == '[' || b == ']' || b == ':' || b == ',') k |= 4;
    if (b == ' ' || b == '\t' || b == '\n' || b == '\r') k |= 8;
    if (b < 0x20) k |= 16;
    if (b >= 0x80) k |= 32;
    c.of[b] = k;
  }
  return c;
}();

// The quotes of a block that are not escaped. A backslash escapes the byte after it unless it
// is escaped itself; runs of them are rare enough to be walked bit by bit.
[[gnu::always_inline]] inline uint64_t unescaped_quotes(const BlockMasks& m, ScanState& s) {
  uint64_t escaped = s.escaped_next;
  s.escaped_next = 0;
  for (uint64_t b = m.backslash & ~escaped; b; b &= b - 1) {
    const int i = __builtin_ctzll(b);
    if ((escaped >> i) & 1) continue;
    if (i == 63)
      s.escaped_next = 1;
    else
      escaped |= uint64_t{2} << i;
  }
  return m.quote & ~escaped;
}

// The tokens of a block, given its unescaped quotes and the prefix_xor of them: a bit each.
[[gnu::always_inline]] inline uint64_t block_token_bits(const BlockMasks& m, uint64_t quote,
                                                        uint64_t quote_parity, ScanState& s) {
  // From each opening quote up to the byte before its closing quote.
  const uint64_t inside = quote_parity ^ s.in_text;
  s.in_text = static_cast<uint64_t>(static_cast<int64_t>(inside) >> 63);
  s.control_in_text |= m.control & inside;
  s.high |= m.high;
  const uint64_t scalar = ~(m.op | m.space | m.quote) & ~inside;
  const uint64_t scalar_starts = scalar & ~((scalar << 1) | s.scalar_last);
  s.scalar_last = scalar >> 63;
  return (m.op & ~inside) | (quote & inside) | scalar_starts;
}

// The offsets of a block's tokens at `base`, appended at `out`; how many. Eight at a time, without
// a branch per token: the room holds 64 more than the block's.
[[gnu::always_inline]] inline uint32_t put_tokens(uint64_t tokens, uint32_t base, uint32_t* out) {
  const auto n = static_cast<uint32_t>(__builtin_popcountll(tokens));
  for (uint32_t i = 0; i < n; i += 8) {
#pragma GCC unroll 8
    for (uint32_t k = 0; k < 8; ++k) {
      out[i + k] = base + static_cast<uint32_t>(__builtin_ctzll(tokens | (uint64_t{1} << 63)));
      tokens &= tokens - 1;
    }
  }
  return n;
}

// Finds the tokens of `blocks` blocks of 64 bytes at `from` (the first at `base`), copying the
// blocks to `to`; appends them at `out` and answers how many.
using FindRun = uint32_t (*)(const char* from, char* to, size_t blocks, uint32_t base, ScanState& s,
                             uint32_t* out);

uint32_t find_run_portable(const char* from, char* to, size_t blocks, uint32_t base, ScanState& s,
                           uint32_t* out) {
  std::memcpy(to, from, blocks * 64);
  uint32_t n = 0;
  for (size_t b = 0; b < blocks; ++b, from += 64, base += 64) {
    uint64_t bits[6] = {};
    for (unsigned i = 0; i < 64; ++i) {
      const unsigned k = kByteClasses.of[static_cast<unsigned char>(from[i])];
      for (unsigned c = 0; c < 6; ++c) bits[c] |= uint64_t{(k >> c) & 1u} << i;
    }
    const BlockMasks m{bits[0], bits[1], bits[2], bits[3], bits[4], bits[5]};
    const uint64_t quote = unescaped_quotes(m, s);
    n += put_tokens(block_token_bits(m, quote, prefix_xor(quote), s), base, out + n);
  }
  return n;
}

#if defined(__x86_64__)
// prefix_xor in one carry-less multiply by all ones.
[[gnu::target("pclmul"), gnu::always_inline]] inline uint64_t prefix_xor_clmul(uint64_t x) {
  const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF));
  return static_cast<uint64_t>(
      _mm_cvtsi128_si64(_mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<int64_t>(x)), all, 0)));
}

// The classes of a byte by its low and its high nibble, each a bit set in both tables: the comma,
// the colon, the brackets and braces, the space, the tab, line feed and carriage return, and
// the control bytes (high nibble 0 or 1).
constexpr uint8_t kComma = 1, kColon = 2, kBracket = 4, kSpace = 8, kBreak = 16, kControl = 32;
constexpr uint8_t kOps = kComma | kColon | kBracket;
constexpr uint8_t kSpaces = kSpace | kBreak;

// The bytes whose classes hold any of `k`.
[[gnu::target("avx2"), gnu::always_inline]] inline uint32_t any_class(__m256i classes, uint8_t k) {
  const __m256i none = _mm256_cmpeq_epi8(
      _mm256_and_si256(classes, _mm256_set1_epi8(static_cast<char>(k))), _mm256_setzero_si256());
  return ~static_cast<uint32_t>(_mm256_movemask_epi8(none));
}

// The classes of each low nibble and of each high nibble: a byte is of the classes both its
// nibbles' entries hold.
struct NibbleClasses {
  alignas(16) uint8_t low[16];
  alignas(16) uint8_t high[16];
};
constexpr NibbleClasses kNibbleClasses = [] {
  NibbleClasses t{};
  auto add = [&t](unsigned byte, uint8_t k) {
    t.low[byte & 15] |= k;
    t.high[byte >> 4] |= k;
  };
  add(',', kComma);
  add(':', kColon);
  for (unsigned char c : {'[', ']', '{', '}'}) add(c, kBracket);
  add(' ', kSpace);
  for (unsigned char c : {'\t', '\n', '\r'}) add(c, kBreak);
  for (unsigned c = 0; c < 0x20; ++c) add(c, kControl);
  return t;
}();

// One 32-byte half: its quotes, backslashes, brackets, braces, colons and commas, white space,
// control bytes and high bytes, copied to `to` on the way.
[[gnu::target("avx2"), gnu::always_inline]] inline void classify_half(const char* from, char* to,
                                                                      uint32_t (&bits)[6]) {
  const __m256i by_low = _mm256_broadcastsi128_si256(
      _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleClasses.low)));
  const __m256i by_high = _mm256_broadcastsi128_si256(
      _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleClasses.high)));
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), v);
  const __m256i classes = _mm256_and_si256(
      _mm256_shuffle_epi8(by_low, _mm256_and_si256(v, nibble)),
      _mm256_shuffle_epi8(by_high, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble)));
  bits[0] =
      static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('"'))));
  bits[1] =
      static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\\'))));
  bits[2] = any_class(classes, kOps);
  bits[3] = any_class(classes, kSpaces);
  bits[4] = any_class(classes, kControl);
  bits[5] = static_cast<uint32_t>(_mm256_movemask_epi8(v));
}

// The places of the set bits of each byte value, a byte each from the lowest, and how many.
struct BytePositions {
  uint64_t places[256];
  uint8_t count[256];
};
constexpr BytePositions kBytePositions = [] {
  BytePositions t{};
  for (unsigned b = 0; b < 256; ++b) {
    unsigned n = 0;
    for (unsigned i = 0; i < 8; ++i)
      if ((b >> i) & 1) t.places[b] |= uint64_t{i} << (8 * n++);
    t.count[b] = static_cast<uint8_t>(n);
  }
  return t;
}();

// put_tokens a byte of the mask at a time: the byte's places from the table, widened and moved to
// the byte's offset, stored as eight offsets of which the byte's count are kept (the next byte's
// overwrite the rest; the last byte's reach at most seven past the block's tokens, within the 64
// the room holds after them). Dense texts have two or three tokens a byte, which the walk bit by
// bit takes one after the other, each waiting on the last.
[[gnu::target("avx2,popcnt"), gnu::always_inline]] inline uint32_t put_tokens_avx2(uint64_t tokens,
                                                                                   uint32_t base,
                                                                                   uint32_t* out) {
  uint32_t n = 0;
#pragma GCC unroll 8
  for (unsigned k = 0; k < 8; ++k) {
    const auto byte = static_cast<unsigned>((tokens >> (8 * k)) & 0xFF);
    const __m128i places =
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kBytePositions.places[byte]));
    const __m256i offsets = _mm256_add_epi32(_mm256_cvtepu8_epi32(places),
                                             _mm256_set1_epi32(static_cast<int>(base + 8 * k)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n), offsets);
    n += kBytePositions.count[byte];
  }
  return n;
}

[[gnu::target("avx2,pclmul,popcnt,bmi")]] uint32_t find_run_avx2(const char* from, char* to,
                                                                 size_t blocks, uint32_t base,
                                                                 ScanState& state, uint32_t* out) {
  ScanState s = state;  // in registers for the run
  uint32_t n = 0;
  for (size_t b = 0; b < blocks; ++b, from += 64, to += 64, base += 64) {
    uint32_t low[6];
    uint32_t high[6];
    classify_half(from, to, low);
    classify_half(from + 32, to + 32, high);
    auto join = [&](int k) { return uint64_t{low[k]} | uint64_t{high[k]} << 32; };
    const BlockMasks m{join(0), join(1), join(2), join(3), join(4), join(5)};
    const uint64_t quote = unescaped_quotes(m, s);
    n += put_tokens_avx2(block_token_bits(m, quote, prefix_xor_clmul(quote), s), base, out + n);
  }
  state = s;
  return n;
}

// GCC 12's AVX-512 intrinsics start their results from a deliberately undefined vector, which
// its own flow analysis then reports as maybe uninitialized wherever they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// The bytes of a block whose classes hold any of `k`.
[[gnu::target("avx512f,avx512bw"), gnu::always_inline]] inline uint64_t any_class(__m512i classes,
                                                                                  uint8_t k) {
  return _mm512_test_epi8_mask(classes, _mm512_set1_epi8(static_cast<char>(k)));
}

// A whole block at once: the compares give its 64-bit masks directly.
[[gnu::target("avx512f,avx512bw"), gnu::always_inline]] inline BlockMasks classify_block(
    const char* from, char* to) {
  const __m512i by_low =
      _mm512_broadcast_i32x4(_mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleClasses.low)));
  const __m512i by_high =
      _mm512_broadcast_i32x4(_mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleClasses.high)));
  const __m512i nibble = _mm512_set1_epi8(0x0F);
  const __m512i v = _mm512_loadu_si512(from);
  _mm512_storeu_si512(to, v);
  const __m512i classes = _mm512_and_si512(
      _mm512_shuffle_epi8(by_low, _mm512_and_si512(v, nibble)),
      _mm512_shuffle_epi8(by_high, _mm512_and_si512(_mm512_srli_epi16(v, 4), nibble)));
  return {static_cast<uint64_t>(_mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('"'))),
          static_cast<uint64_t>(_mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\\'))),
          any_class(classes, kOps),
          any_class(classes, kSpaces),
          any_class(classes, kControl),
          static_cast<uint64_t>(_mm512_movepi8_mask(v))};
}

// 0, 1, .., 63: the places within a block.
struct BlockPlaces {
  alignas(64) uint8_t at[64];
};
constexpr BlockPlaces kBlockPlaces = [] {
  BlockPlaces p{};
  for (unsigned i = 0; i < 64; ++i) p.at[i] = static_cast<uint8_t>(i);
  return p;
}();

// Sixteen places, widened and moved to `at`.
[[gnu::target("avx512f"), gnu::always_inline]] inline void put_sixteen(__m128i places, __m512i at,
                                                                       uint32_t* out) {
  _mm512_storeu_si512(out, _mm512_add_epi32(_mm512_cvtepu8_epi32(places), at));
}

// put_tokens by compressing the places of the set bits into the low bytes of one vector, widened
// sixteen at a time; the four stores reach at most 64 past the block's tokens, within the room.
[[gnu::target("avx512f,avx512bw,avx512vbmi2,popcnt"), gnu::always_inline]] inline uint32_t
put_tokens_avx512(uint64_t tokens, uint32_t base, uint32_t* out) {
  const __m512i places = _mm512_maskz_compress_epi8(
      tokens, _mm512_load_si512(reinterpret_cast<const void*>(kBlockPlaces.at)));
  const __m512i at = _mm512_set1_epi32(static_cast<int>(base));
  put_sixteen(_mm512_castsi512_si128(places), at, out);
  put_sixteen(_mm512_extracti32x4_epi32(places, 1), at, out + 16);
  put_sixteen(_mm512_extracti32x4_epi32(places, 2), at, out + 32);
  put_sixteen(_mm512_extracti32x4_epi32(places, 3), at, out + 48);
  return static_cast<uint32_t>(__builtin_popcountll(tokens));
}

[[gnu::target("avx512f,avx512bw,avx512vbmi2,pclmul,popcnt,bmi")]] uint32_t find_run_avx512(
    const char* from, char* to, size_t blocks, uint32_t base, ScanState& state, uint32_t* out) {
  ScanState s = state;  // in registers for the run
  uint32_t n = 0;
  for (size_t b = 0; b < blocks; ++b, from += 64, to += 64, base += 64) {
    const BlockMasks m = classify_block(from, to);
    const uint64_t quote = unescaped_quotes(m, s);
    n += put_tokens_avx512(block_token_bits(m, quote, prefix_xor_clmul(quote), s), base, out + n);
  }
  state = s;
  return n;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

bool machine_runs(TokenFinder finder) {
  switch (finder) {
    case TokenFinder::Portable:
      return true;
#if defined(__x86_64__)
    case TokenFinder::Avx2:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul") &&
             __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
    case TokenFinder::Avx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
             __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("pclmul") &&
             __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
#endif
    default:
      return false;
  }
}

FindRun finder_run(TokenFinder finder) {
  switch (finder) {
#if defined(__x86_64__)
    case TokenFinder::Avx2:
      return &find_run_avx2;
    case TokenFinder::Avx512:
      return &find_run_avx512;
#endif
    default:
      return &find_run_portable;
  }
}

// The widest finder the machine runs.
FindRun machine_finder() {
  static const FindRun find = finder_run(machine_token_finders().back());
  return find;
}

// Copies `text` into the room, padded with zeros, and finds its tokens: false when the text is
// surely no JSON (a text left open, a control byte in a text) or not valid UTF-8.
bool find_tokens(std::string_view text, TokenRoom& room, FindRun find = machine_finder()) {
  const size_t length = text.size();
  if (length + kPadding > room.text_room) {
    room.text_room = length + kPadding + length / 8;
    room.text = std::make_unique<char[]>(room.text_room);
  }
  // Blocks a run at a time, with room for the run's tokens and 64 more after them.
  constexpr size_t kRun = 64;
  auto room_for = [&room](size_t count, size_t more) {
    if (count + more <= room.offset_room) return;
    const size_t bigger = std::max(room.offset_room * 2, count + more + 1024);
    auto grown = std::make_unique<uint32_t[]>(bigger);
    if (count) std::memcpy(grown.get(), room.offsets.get(), count * sizeof(uint32_t));
    room.offsets = std::move(grown);
    room.offset_room = bigger;
  };
  room_for(0, length / 4 + 64 * (kRun + 1) + 2);
  ScanState state;
  uint32_t count = 0;
  const size_t whole = length / 64;
  for (size_t block = 0; block < whole; block += kRun) {
    const size_t run = std::min(kRun, whole - block);
    room_for(count, 64 * (run + 1) + 2);
    count += find(text.data() + block * 64, room.text.get() + block * 64, run,
                  static_cast<uint32_t>(block * 64), state, room.offsets.get() + count);
  }
  // The last bytes, as a block filled up with spaces; the room past them is zeros.
  const size_t tail = whole * 64;
  char last[64];
  char copy[64];
  std::memset(last, ' ', sizeof last);
  if (length > tail) std::memcpy(last, text.data() + tail, length - tail);
  room_for(count, 64 * 2 + 2);
  count += find(last, copy, 1, static_cast<uint32_t>(tail), state, room.offsets.get() + count);
  if (length > tail) std::memcpy(room.text.get() + tail, copy, length - tail);
  std::memset(room.text.get() + length, 0, kPadding);
  room.offsets[count] = room.offsets[count + 1] = static_cast<uint32_t>(length);
  room.count = count;
  room.length = length;
  if (state.in_text || state.control_in_text) return false;
  return !state.high || simdjson::validate_utf8(text.data(), length);
}

}  // namespace

namespace {

// ---- The tree of a document ----------------------------------------------------------------
//
// A document the pass does not read is parsed by simdjson and laid out as Value reads it: one
// 64-bit word per value, its type letter in the top byte; a number's value in the next word; a
// text's offset into the text buffer, which holds a 32-bit length and the bytes; an array's or
// object's index one past its closing word and its count (saturated at 24 bits).

struct TreeRoom {
  std::vector<uint64_t> tape;
  std::string texts;
};

uint64_t tape_tag(char letter) {
  return static_cast<uint64_t>(static_cast<unsigned char>(letter)) << 56;
}

void put_text(std::string_view text, TreeRoom& room) {
  room.tape.push_back(tape_tag('"') | room.texts.size());
  const auto length = static_cast<uint32_t>(text.size());
  room.texts.append(reinterpret_cast<const char*>(&length), sizeof length);
  room.texts.append(text);
  room.texts.push_back('\0');
}

template <class T>
void put_number(char letter, T value, TreeRoom& room) {
  uint64_t word;
  std::memcpy(&word, &value, sizeof word);
  room.tape.push_back(tape_tag(letter));
  room.tape.push_back(word);
}

void put_value(simdjson::dom::element e, TreeRoom& room) {
  using Type = simdjson::dom::element_type;
  switch (e.type()) {
    case Type::ARRAY:
    case Type::OBJECT: {
      const bool array = e.type() == Type::ARRAY;
      const size_t open = room.tape.size();
      room.tape.push_back(0);
      uint64_t count = 0;
      if (array) {
        simdjson::dom::array list;
        if (e.get_array().get(list)) break;  // never: the type was just read
        for (simdjson::dom::element item : list) {
          put_value(item, room);
          ++count;
        }
      } else {
        simdjson::dom::object record;
        if (e.get_object().get(record)) break;
        for (simdjson::dom::key_value_pair member : record) {
          put_text(member.key, room);
          put_value(member.value, room);
          ++count;
        }
      }
      const size_t close = room.tape.size();
      room.tape.push_back(tape_tag(array ? ']' : '}'));
      room.tape[open] = tape_tag(array ? '[' : '{') | std::min<uint64_t>(count, 0xFFFFFF) << 32 |
                        static_cast<uint32_t>(close + 1);
      break;
    }
    case Type::INT64:
      put_number('l', e.get_int64().value_unsafe(), room);
      break;
    case Type::UINT64:
      put_number('u', e.get_uint64().value_unsafe(), room);
      break;
    case Type::DOUBLE:
      put_number('d', e.get_double().value_unsafe(), room);
      break;
    case Type::STRING:
      put_text(e.get_string().value_unsafe(), room);
      break;
    case Type::BOOL:
      room.tape.push_back(tape_tag(e.get_bool().value_unsafe() ? 't' : 'f'));
      break;
    case Type::NULL_VALUE:
      room.tape.push_back(tape_tag('n'));
      break;
  }
}

// What a thread keeps from decode to decode: the padded text and its tokens, simdjson's parser
// and the tree. Each thread has its own, so decodes on several threads share no buffer.
struct DecodeRoom {
  TokenRoom tokens;
  simdjson::dom::parser parser;
  TreeRoom tree;
};

DecodeRoom& decode_room() {
  thread_local DecodeRoom room;
  return room;
}

// The pass over the room's tokens: whether it read the whole document.
bool scan_tokens(const TokenRoom& room, void* ctx, ScanRoot scan) {
  if (room.length == 0) return false;
  Tokens tokens(room.text.get(), room.length, room.offsets.get(), room.count);
  return scan(ctx, tokens) && tokens.at_end();
}

}  // namespace

std::vector<TokenFinder> machine_token_finders() {
  std::vector<TokenFinder> finders;
  for (TokenFinder f : {TokenFinder::Portable, TokenFinder::Avx2, TokenFinder::Avx512})
    if (machine_runs(f)) finders.push_back(f);
  return finders;
}

std::optional<std::vector<uint32_t>> find_token_offsets(std::string_view text, TokenFinder finder) {
  if (!machine_runs(finder)) return std::nullopt;
  TokenRoom room;
  if (!find_tokens(text, room, finder_run(finder))) return std::nullopt;
  return std::vector<uint32_t>(room.offsets.get(), room.offsets.get() + room.count);
}

bool scan_document(std::string_view text, void* ctx, ScanRoot scan) {
  DecodeRoom& room = decode_room();
  return find_tokens(without_byte_order_mark(text), room.tokens) &&
         scan_tokens(room.tokens, ctx, scan);
}

Result<void> parse_document(std::string_view text, void* ctx, ReadRoot fn, ScanRoot scan) {
  // The text is copied padded and its tokens found in one pass, which also checks that its
  // texts close, hold no control bytes and are valid UTF-8. Text that is not valid is repaired,
  // and parsed again, only when the parse fails. A leading byte-order mark is no JSON: repair
  // drops it with the bad bytes, and valid text drops it here, so that a reply reads the same
  // whether or not it needed repair.
  DecodeRoom& room = decode_room();
  const std::string_view json = without_byte_order_mark(text);
  if (find_tokens(json, room.tokens) && scan && scan_tokens(room.tokens, ctx, scan)) return {};
  simdjson::dom::parser& p = room.parser;
  simdjson::dom::element root;
  auto err = p.parse(room.tokens.text.get(), json.size(), false).get(root);
  if (err && !simdjson::validate_utf8(text.data(), text.size()))
    err = p.parse(simdjson::padded_string(repair_utf8(text))).get(root);
  if (err) return Error(kNotJson, std::string("not JSON: ") + simdjson::error_message(err));
  TreeRoom& tree = room.tree;
  tree.tape.clear();
  tree.texts.clear();
  put_value(root, tree);
  const Value v(tree.tape.data(), reinterpret_cast<const uint8_t*>(tree.texts.data()), 0);
  if (v.kind() == Kind::Null) return Error(kNullDocument, "null document");
  Reader r;
  if (!fn(ctx, v, r)) return Error(kMismatch, r.message());
  return {};
}

// ---- Writers --------------------------------------------------------------------------------

void write_value(std::string& out, bool v) { out += v ? "true" : "false"; }
void write_value(std::string& out, int32_t v) { out += std::to_string(v); }
void write_value(std::string& out, int64_t v) { out += std::to_string(v); }
void write_value(std::string& out, uint32_t v) { out += std::to_string(v); }
void write_value(std::string& out, uint64_t v) { out += std::to_string(v); }

void write_value(std::string& out, float v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest form that reads back
  out.append(buf, p);
}

void write_value(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, p);
}

void write_value(std::string& out, std::string_view v) {
  static const char* hex = "0123456789abcdef";
  out.push_back('"');
  for (char ch : v) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

void write_value(std::string& out, const DateTime& v) { write_value(out, v.to_iso()); }

void write_key(std::string& out, std::string_view key) {
  write_value(out, key);
  out.push_back(':');
}

}  // namespace engine::json
