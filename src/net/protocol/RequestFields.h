#pragma once
// How a request record becomes the query of a GET call or the form of a POST call.
//
// Field order: the record's own fields in declaration order, then those of its base, then those
// of the base's base, so that the inherited `token` always comes last. (The record's field table
// lists base fields first; the walk below regroups it by the class that declares each field.)
//
// Text forms: integers in decimal, truth values "True" or "False", texts as they are, an
// enumeration by its member name, the token by its text. Lists and compound values travel as one
// text field that the calling feature builds, so no other field type is accepted.
//
// Query: an absent or empty text is left out, 0 and false are kept; every value is
// percent-encoded byte by byte (UTF-8; everything but A-Z a-z 0-9 - _ . ~ becomes %XX), names are
// written as they are, and every field is followed by "&". No player text can therefore add a
// parameter or end the query. Form: every present value is kept, an empty text too.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/io/http.h"
#include "engine/io/json.h"

namespace ServerProtocol {

namespace detail {

template <class F>
struct FieldOwner;
template <class R, class T>
struct FieldOwner<engine::json::Field<R, T>> {
  using type = R;
};

// Whether field I is declared by another class than field I - 1.
template <class Tuple, size_t I>
constexpr bool StartsGroup() {
  if constexpr (I == 0) {
    return true;
  } else {
    return !std::is_same_v<typename FieldOwner<std::tuple_element_t<I, Tuple>>::type,
                           typename FieldOwner<std::tuple_element_t<I - 1, Tuple>>::type>;
  }
}

// The group of each field: 0 for the fields of the root base, counting up to the record's own.
template <class Tuple, size_t... I>
constexpr std::array<int, sizeof...(I)> FieldGroups(std::index_sequence<I...>) {
  std::array<int, sizeof...(I)> groups{};
  int group = -1;
  size_t k = 0;
  ((group += StartsGroup<Tuple, I>() ? 1 : 0, groups[k++] = group), ...);
  return groups;
}

template <class T>
inline constexpr bool kUnsupportedField = false;

}  // namespace detail

// Calls fn(wire name, value) for every field of the request record: own fields first, then the
// inherited ones, class by class.
template <engine::json::Record R, class Fn>
void ForEachRequestField(const R& record, Fn&& fn) {
  static constexpr auto fields = R::engine_fields();
  using Tuple = std::remove_cvref_t<decltype(fields)>;
  constexpr size_t n = engine::json::field_count_v<Tuple>;
  if constexpr (n > 0) {
    static constexpr auto groups = detail::FieldGroups<Tuple>(std::make_index_sequence<n>{});
    [&]<size_t... I>(std::index_sequence<I...>) {
      for (int g = groups[n - 1]; g >= 0; --g) {
        ((groups[I] == g ? (void)fn(engine::json::field_at<I>(fields).name,
                                    record.*(engine::json::field_at<I>(fields).member))
                         : (void)0),
         ...);
      }
    }
    (std::make_index_sequence<n>{});
  }
}

// The text form of one request value; none for an absent text.
template <class T>
std::optional<std::string> RequestFieldText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return std::string(value ? "True" : "False");
  } else if constexpr (engine::NamedEnum<T>) {
    return engine::enum_name(value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    return value;
  } else if constexpr (std::is_same_v<T, engine::Secret>) {
    return value.reveal();
  } else {
    static_assert(detail::kUnsupportedField<T>,
                  "request fields are integers, truth values, texts or enumerations");
    return std::nullopt;
  }
}

// The query of a GET call, without the leading "?": "name=value&" per kept field.
template <engine::json::Record R>
std::string BuildQuery(const R& record) {
  std::string query;
  ForEachRequestField(record, [&](std::string_view name, const auto& value) {
    std::optional<std::string> text = RequestFieldText(value);
    if (!text || text->empty()) return;
    query.append(name);
    query.push_back('=');
    query += engine::http::percent_encode(*text);
    query.push_back('&');
  });
  return query;
}

// The form of a POST call: one entry per present value, empty texts included, in field order.
// The HTTP client form-encodes names and values.
template <engine::json::Record R>
engine::http::Form BuildForm(const R& record) {
  engine::http::Form form;
  ForEachRequestField(record, [&](std::string_view name, const auto& value) {
    std::optional<std::string> text = RequestFieldText(value);
    if (!text) return;
    form.emplace_back(std::string(name), std::move(*text));
  });
  return form;
}

}  // namespace ServerProtocol
