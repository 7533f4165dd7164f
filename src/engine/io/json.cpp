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
                           const std::vector<size_t>& offsets, const std::vector<Form>& forms)
    : index(names) {
  slots.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i)
    slots.push_back({names[i], offsets[i], fields[i], index.find(names[i]), forms[i]});
}

namespace {

template <class T>
T load(const char* p) {
  T x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

// A key against a field's name: in words, the last one overlapping the one before.
bool same_text(std::string_view a, std::string_view b) {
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

Result<void> parse_document(std::string_view text, void* ctx,
                            bool (*fn)(void*, const Value&, Reader&)) {
  // The parse checks UTF-8 on the way: text that is not valid is repaired, and parsed again,
  // only when the parse fails. A leading byte-order mark is no JSON: repair drops it with the bad
  // bytes, and valid text drops it here, so that a reply reads the same whether or not it needed
  // repair. The padded copy the parser reads lives for the parse only: a large reply's copy is
  // not kept from reply to reply.
  simdjson::dom::parser& p = parser();
  simdjson::dom::element root;
  auto err = p.parse(simdjson::padded_string(without_byte_order_mark(text))).get(root);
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
