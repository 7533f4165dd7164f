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
// mismatch fails the decode with the field's path. Text that is not valid UTF-8 is repaired first.

#include <cstdint>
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

template <class R>
concept Record = requires { R::engine_fields(); };

// Calls fn(wire_name, field) for every field of the record, base fields first.
template <Record R, class Fn>
void for_each_field(R& record, Fn&& fn) {
  std::apply([&](const auto&... fld) { (fn(fld.name, record.*(fld.member)), ...); },
             R::engine_fields());
}
template <Record R, class Fn>
void for_each_field(const R& record, Fn&& fn) {
  std::apply([&](const auto&... fld) { (fn(fld.name, record.*(fld.member)), ...); },
             R::engine_fields());
}

// ---- A read-only view of a parsed JSON value ---------------------------------------------------

enum class Kind { Null, Bool, Int, Uint, Double, String, Array, Object };

class Value {
 public:
  Kind kind() const;
  bool get_bool() const;
  int64_t get_int() const;
  uint64_t get_uint() const;
  double get_double() const;
  std::string_view get_string() const;

  // Calls fn(Value) per element / fn(key, Value) per member, in document order.
  template <class Fn>
  void for_each_element(Fn&& fn) const {
    elements(&fn, [](void* ctx, const Value& v) { (*static_cast<Fn*>(ctx))(v); });
  }
  template <class Fn>
  void for_each_member(Fn&& fn) const {
    members(&fn, [](void* ctx, std::string_view k, const Value& v) {
      (*static_cast<Fn*>(ctx))(k, v);
    });
  }

  alignas(8) unsigned char storage[16];

 private:
  void elements(void* ctx, void (*cb)(void*, const Value&)) const;
  void members(void* ctx, void (*cb)(void*, std::string_view, const Value&)) const;
};

// The state of one decode: the path of the field being read, and the first error.
class Reader {
 public:
  void push(std::string_view part);
  void push_index(size_t i);
  void pop();
  bool fail(std::string_view what);
  bool failed() const { return failed_; }
  const std::string& message() const { return message_; }

 private:
  std::vector<size_t> marks_;
  std::string path_;
  std::string message_;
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

bool read_value(const Value& v, bool& out, Reader& r);
bool read_value(const Value& v, int32_t& out, Reader& r);
bool read_value(const Value& v, int64_t& out, Reader& r);
bool read_value(const Value& v, uint32_t& out, Reader& r);
bool read_value(const Value& v, uint64_t& out, Reader& r);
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
template <class T>
bool read_value(const Value& v, std::shared_ptr<T>& out, Reader& r);
template <class T>
bool read_value(const Value& v, std::optional<T>& out, Reader& r);
template <class K, class V>
bool read_value(const Value& v, OrderedMap<K, V>& out, Reader& r);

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

template <Record R>
const FieldIndex& field_index() {
  static const FieldIndex index = [] {
    std::vector<std::string_view> names;
    std::apply([&](const auto&... fld) { (names.push_back(fld.name), ...); }, R::engine_fields());
    return FieldIndex(std::move(names));
  }();
  return index;
}

template <Record R, size_t... I>
bool read_field(R& out, int index, const Value& v, Reader& r, std::index_sequence<I...>) {
  static constexpr auto fields = R::engine_fields();
  bool ok = true;
  ((I == static_cast<size_t>(index) ? (ok = read_value(v, out.*(std::get<I>(fields).member), r))
                                    : false),
   ...);
  return ok;
}

template <Record R>
bool read_value(const Value& v, R& out, Reader& r) {
  if (v.kind() != Kind::Object) return r.fail("expected an object");
  constexpr size_t n = std::tuple_size_v<decltype(R::engine_fields())>;
  const FieldIndex& index = field_index<R>();
  bool ok = true;
  v.for_each_member([&](std::string_view key, const Value& item) {
    if (!ok) return;
    int i = index.find(key);
    if (i < 0 || item.kind() == Kind::Null) return;  // unknown, or null: keep the default
    r.push(key);
    ok = read_field(out, i, item, r, std::make_index_sequence<n>{});
    if (ok) r.pop();
  });
  return ok;
}

template <class T>
bool read_value(const Value& v, std::vector<T>& out, Reader& r) {
  if (v.kind() != Kind::Array) return r.fail("expected an array");
  out.clear();
  bool ok = true;
  size_t i = 0;
  v.for_each_element([&](const Value& item) {
    if (!ok) return;
    r.push_index(i++);
    T element{};
    if (item.kind() != Kind::Null) ok = read_value(item, element, r);
    if (ok) {
      out.push_back(std::move(element));
      r.pop();
    }
  });
  return ok;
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
    r.push(key);
    K k{};
    if constexpr (std::is_same_v<K, std::string>) {
      k = std::string(key);
    } else {
      if (!parse_key(key, k)) {  // keys are text on the wire
        ok = r.fail("map key is not a number");
        return;
      }
    }
    V value{};
    if (item.kind() != Kind::Null) ok = read_value(item, value, r);
    if (ok) {
      out.insert_or_assign(std::move(k), std::move(value));
      r.pop();
    }
  });
  return ok;
}

// Codes of decode failures.
inline constexpr int kNotJson = 1;
inline constexpr int kNullDocument = 2;
inline constexpr int kMismatch = 3;

// Parses text and calls fn(const Value&, Reader&) on its root; the result of fn, or a parse error.
Result<void> parse_document(std::string_view text, void* ctx,
                            bool (*fn)(void*, const Value&, Reader&));

// Decodes a record (or any readable type). A top-level null fails with kNullDocument.
template <class T>
Result<T> decode(std::string_view text) {
  T out{};
  auto fn = [](void* ctx, const Value& root, Reader& r) {
    return read_value(root, *static_cast<T*>(ctx), r);
  };
  Result<void> res = parse_document(text, &out, fn);
  if (!res.ok()) return res.error();
  return out;
}

// Fills an existing record: fields missing from the text keep their current values.
template <class T>
Result<void> decode_into(std::string_view text, T& out) {
  auto fn = [](void* ctx, const Value& root, Reader& r) {
    return read_value(root, *static_cast<T*>(ctx), r);
  };
  return parse_document(text, &out, fn);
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
void write_value(std::string& out, const R& v) {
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
    if constexpr (std::is_same_v<T, bool>) write_value(out, static_cast<bool>(v[i]));
    else write_value(out, v[i]);
  }
  out.push_back(']');
}

template <class T>
void write_value(std::string& out, const std::shared_ptr<T>& v) {
  if (!v) out += "null";
  else write_value(out, *v);
}

template <class T>
void write_value(std::string& out, const std::optional<T>& v) {
  if (!v) out += "null";
  else write_value(out, *v);
}

template <class K, class V>
void write_value(std::string& out, const OrderedMap<K, V>& v) {
  out.push_back('{');
  bool first = true;
  for (const auto& [k, value] : v) {
    if (!first) out.push_back(',');
    first = false;
    if constexpr (std::is_same_v<K, std::string>) write_key(out, k);
    else write_key(out, std::to_string(k));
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

#define ENGINE_FIELD_MEMBER_(type, name, def) type name = def;
#define ENGINE_FIELD_MEMBER_W_(type, name, wire, def) type name = def;
#define ENGINE_FIELD_ENTRY_(type, name, def) ::engine::json::f(#name, &EngineSelf_::name),
#define ENGINE_FIELD_ENTRY_W_(type, name, wire, def) ::engine::json::f(wire, &EngineSelf_::name),

#define ENGINE_FIELDS(Name, LIST)                                              \
  LIST(ENGINE_FIELD_MEMBER_, ENGINE_FIELD_MEMBER_W_)                           \
  static constexpr auto engine_fields() {                                      \
    using EngineSelf_ [[maybe_unused]] = Name;                                 \
    return std::tuple{LIST(ENGINE_FIELD_ENTRY_, ENGINE_FIELD_ENTRY_W_)};       \
  }

#define ENGINE_FIELDS_DERIVED(Name, Base, LIST)                                          \
  LIST(ENGINE_FIELD_MEMBER_, ENGINE_FIELD_MEMBER_W_)                                     \
  static constexpr auto engine_fields() {                                                \
    using EngineSelf_ [[maybe_unused]] = Name;                                           \
    return std::tuple_cat(Base::engine_fields(),                                         \
                          std::tuple{LIST(ENGINE_FIELD_ENTRY_, ENGINE_FIELD_ENTRY_W_)}); \
  }
