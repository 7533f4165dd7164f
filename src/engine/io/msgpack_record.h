#pragma once
// Records as MessagePack arrays: element i is the record's field i, in the order of its field
// table (ENGINE_FIELDS, engine/io/json.h), with no keys.
//
//   mpack::read_record(value, room);   // what fits is read; false when something did not fit
//   mpack::write_record(writer, info);
//
// Reading: nil gives an absent record or list (nullptr) and keeps a plain field's default;
// elements beyond the known fields are skipped; fields whose elements are missing or of another
// kind keep their defaults. Integers must fit their field; a date-time is a timestamp (UTC, no
// zone applied). Nothing throws.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/io/json.h"
#include "engine/io/msgpack.h"

namespace engine::mpack {

template <class T>
bool read_field(Value v, T& out);
template <class T>
void write_field(Writer& w, const T& v);

template <json::Record R>
bool read_record(Value v, R& out) {
  if (!v.is_array()) return false;
  bool fit = true;
  size_t i = 0;
  // A shorter array leaves the remaining fields at their defaults.
  json::apply_fields(R::engine_fields(), [&](const auto&... fld) {
    ((fit = (i < v.size() ? read_field(v[i], out.*(fld.member)) : true) && fit, ++i), ...);
  });
  return fit;
}

template <json::Record R>
void write_record(Writer& w, const R& v) {
  w.array(static_cast<uint32_t>(json::field_count_v<decltype(R::engine_fields())>));
  json::for_each_field(v, [&](std::string_view, const auto& field) { write_field(w, field); });
}

namespace detail {

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

}  // namespace detail

template <class T>
bool read_field(Value v, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    const auto b = v.to_bool();
    if (b) out = *b;
    return b.has_value() || v.is_nil();
  } else if constexpr (std::is_integral_v<T>) {
    const auto n = v.to_int64();
    if (!n) return v.is_nil();
    if (*n < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (std::is_unsigned_v<T> ? static_cast<uint64_t>(*n) > std::numeric_limits<T>::max()
                               : *n > static_cast<int64_t>(std::numeric_limits<T>::max()))) {
      return false;
    }
    out = static_cast<T>(*n);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    const auto d = v.to_double();
    if (d) out = static_cast<T>(*d);
    return d.has_value() || v.is_nil();
  } else if constexpr (std::is_same_v<T, std::string>) {
    const auto s = v.to_str();
    if (s) out.assign(s->data(), s->size());
    return s.has_value() || v.is_nil();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    const auto t = to_timestamp(v);
    if (t) out = *t;
    return t.has_value() || v.is_nil();
  } else if constexpr (detail::IsShared<T>::value) {
    using E = typename T::element_type;
    if (v.is_nil()) {
      out = nullptr;
      return true;
    }
    if (!v.is_array()) return false;
    auto made = std::make_shared<E>();
    const bool fit = read_field(v, *made);
    out = std::move(made);
    return fit;
  } else if constexpr (detail::IsVector<T>::value) {
    if (!v.is_array()) return v.is_nil();
    T list(v.size());
    bool fit = true;
    for (size_t i = 0; i < v.size(); ++i) {
      typename T::value_type element{};
      fit = read_field(v[i], element) && fit;
      list[i] = std::move(element);
    }
    out = std::move(list);
    return fit;
  } else {
    static_assert(json::Record<T>, "no MessagePack form for this field type");
    return read_record(v, out);
  }
}

template <class T>
void write_field(Writer& w, const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    w.boolean(v);
  } else if constexpr (std::is_integral_v<T>) {
    w.integer(static_cast<int64_t>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    w.str(v);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    w.timestamp(v);
  } else if constexpr (detail::IsShared<T>::value) {
    if (!v) {
      w.nil();
    } else {
      write_field(w, *v);
    }
  } else if constexpr (detail::IsVector<T>::value) {
    w.array(static_cast<uint32_t>(v.size()));
    for (const auto& e : v) write_field(w, e);
  } else {
    static_assert(json::Record<T>, "no MessagePack form for this field type");
    write_record(w, v);
  }
}

}  // namespace engine::mpack
