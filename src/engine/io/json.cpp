#include "engine/io/json.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/base/strings.h"
#include "engine/base/utf8.h"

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

simdjson::dom::parser& parser() {
  static simdjson::dom::parser p;  // the frame thread's parser, reused for every reply
  return p;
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
[[gnu::always_inline]] inline bool scan_literal(Tokens& t, std::string_view word) {
  const char* p = t.here();
  if (load<uint32_t>(p) != load<uint32_t>(word.data())) return false;
  const size_t n = word.size();
  if ((n == 5 && p[4] != word[4]) || !ends_token(p[n])) return false;
  t.advance();
  return true;
}

// The text of the string token at `p` (its opening quote), when it has no escapes.
bool scan_text(const Tokens& t, const char* p, std::string_view& out) {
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
  auto tag = [](char letter) { return static_cast<uint64_t>(static_cast<unsigned char>(letter)) << 56; };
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

constexpr size_t kPaddedName = 48;
static_assert(kPaddedName < simdjson::SIMDJSON_PADDING);

// The field of the key at the current token, as read_record finds it, and moves past the key and
// its colon; false where the pass stops. The field after the last one read is tried first.
[[gnu::always_inline]] inline bool scan_key(Tokens& t, const RecordReader& reader, size_t expected,
                                            int& field) {
  const char* p = t.here();
  if (*p != '"') return false;
  const char* key = p + 1;
  if (expected < reader.slots.size()) {
    const std::string_view name = reader.slots[expected].name;
    // A name shorter than the padding after the text is read at the key whole: past a shorter
    // key it stays inside the buffer; the closing quote after it makes the key that name whole.
    if (name.size() < kPaddedName && same_text(name, {key, name.size()}) &&
        key[name.size()] == '"') {
      field = reader.slots[expected].first_of;
      t.advance();
      if (t.peek() != ':') return false;
      t.advance();
      return true;
    }
  }
  std::string_view text;
  if (!scan_text(t, p, text)) return false;
  field = reader.index.find(text);
  t.advance();
  if (t.peek() != ':') return false;
  t.advance();
  return true;
}

}  // namespace

bool scan_null(Tokens& t) { return scan_literal(t, "null"); }

bool scan_value(Tokens& t, bool& out) {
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

bool scan_value(Tokens& t, std::string& out) {
  std::string_view text;
  if (t.peek() != '"' || !scan_text(t, t.here(), text)) return false;
  out.assign(text);
  t.advance();
  return true;
}

namespace {

[[gnu::always_inline]] inline bool scan_fields(Tokens& t, void* record, const RecordReader& reader) {
  using Form = RecordReader::Form;
  t.advance();  // past the opening brace
  if (t.peek() == '}') {
    t.advance();
    return true;
  }
  size_t expected = 0;
  for (;;) {
    int i = -1;
    if (!scan_key(t, reader, expected, i)) return false;
    bool ok;
    if (i < 0) {
      ok = scan_skip(t, t.depth());  // unknown: checked and passed over
    } else {
      expected = static_cast<size_t>(i) + 1;
      const RecordReader::Slot& slot = reader.slots[static_cast<size_t>(i)];
      const char c = t.peek();
      if (c == 'n')
        ok = scan_null(t);  // null: the default stays
      else if (slot.form == Form::Int32)
        ok = scan_value(t, field_of<int32_t>(record, slot.offset));
      else if (slot.form == Form::Other && slot.scan)
        ok = slot.scan(t, record);
      else if (slot.form == Form::Other)  // a scalar only: a list or object is the tree's
        ok = c != '{' && c != '[' && scan_through_tree(t, slot, record);
      else if (slot.form == Form::Bool)
        ok = scan_value(t, field_of<bool>(record, slot.offset));
      else if (slot.form == Form::Int64)
        ok = scan_value(t, field_of<int64_t>(record, slot.offset));
      else
        ok = scan_value(t, field_of<std::string>(record, slot.offset));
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

// The parser's first stage over the padded text (it checks UTF-8, that texts close and hold no
// control bytes), then the pass over its tokens: whether the pass read the whole document. The
// tokens end with two more at the end of the text, which the padding's zeros follow.
bool scan_padded(simdjson::dom::parser& p, const simdjson::padded_string& padded, void* ctx,
                 ScanRoot scan) {
  const bool allocated = p.implementation && p.capacity() >= padded.size();
  if (padded.size() == 0 ||
      (!allocated && p.allocate(padded.size(), p.max_depth()) != simdjson::SUCCESS))
    return false;
  simdjson::internal::dom_parser_implementation& stage = *p.implementation;
  const auto* bytes = reinterpret_cast<const uint8_t*>(padded.data());
  if (stage.stage1(bytes, padded.size(), simdjson::stage1_mode::regular) != simdjson::SUCCESS)
    return false;
  uint32_t* offsets = stage.structural_indexes.get();
  const uint32_t count = stage.n_structural_indexes;
  offsets[count] = offsets[count + 1] = static_cast<uint32_t>(padded.size());
  Tokens tokens(padded.data(), padded.size(), offsets, count);
  return scan(ctx, tokens) && tokens.at_end();
}

}  // namespace

bool scan_document(std::string_view text, void* ctx, ScanRoot scan) {
  return scan_padded(parser(), simdjson::padded_string(without_byte_order_mark(text)), ctx, scan);
}

Result<void> parse_document(std::string_view text, void* ctx, ReadRoot fn, ScanRoot scan) {
  // The parse checks UTF-8 on the way: text that is not valid is repaired, and parsed again,
  // only when the parse fails. A leading byte-order mark is no JSON: repair drops it with the bad
  // bytes, and valid text drops it here, so that a reply reads the same whether or not it needed
  // repair. The padded copy the parser reads lives for the parse only: a large reply's copy is
  // not kept from reply to reply.
  simdjson::dom::parser& p = parser();
  const simdjson::padded_string padded(without_byte_order_mark(text));
  if (scan && scan_padded(p, padded, ctx, scan)) return {};
  simdjson::dom::element root;
  auto err = p.parse(padded).get(root);
  if (err && !simdjson::validate_utf8(text.data(), text.size()))
    err = p.parse(simdjson::padded_string(repair_utf8(text))).get(root);
  if (err) return Error(kNotJson, std::string("not JSON: ") + simdjson::error_message(err));
  // The root is the document's second tape word, after the word that opens the tape.
  Value v(p.doc.tape.get(), p.doc.string_buf.get(), 1);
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
