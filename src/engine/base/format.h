#pragma once
// One formatter for composite formats: "{0}", "{0:D2}", "{1,-8}", "{0,6:N0}", "{{" and "}}".
// Numbers always use "." for decimals and "," for grouping, whatever the device's language.
//
// Item formats:
//   D<n>  integer with at least n digits, the sign first           7 -> "07", -5 -> "-05"
//   N<n>  grouped with n decimals (2 when n is not given)          1234567 N0 -> "1,234,567"
//   F<n>  fixed decimals (2 when n is not given)                   0.125 F2 -> "0.13"
//   X<n>  hex with at least n digits (x: lower case)               10 X2 -> "0A"
//   patterns of "0", "#", "." and ",": padded digits, fixed ("0") or optional ("#") decimals and
//   grouping: "0000", "0.0", "0.#", "#,0", "#,##0"; a pattern without "0" prints nothing for 0.
//   none: integers in decimal; floats in their shortest form of up to 7 significant digits
//   (doubles 15), "E+07" form from 10^7 (10^15) and below 10^-5; "True"/"False"; enumeration
//   names; texts as they are.
// Decimals round half away from zero on the value's decimal digits (7 significant for a float,
// 15 for a double), so 2.675 F2 is "2.68". A missing argument or a malformed item stays as
// written, with one warning line in the log.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/enum.h"

namespace engine {

class FormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, float, double, bool, std::string>;

  FormatArg(bool v) : value_(v) {}  // NOLINT: implicit, arguments convert at the call
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) FormatArg(T v) {  // NOLINT
    if constexpr (std::is_signed_v<T>) {
      value_ = static_cast<int64_t>(v);
    } else {
      value_ = static_cast<uint64_t>(v);
    }
  }
  FormatArg(float v) : value_(v) {}                              // NOLINT
  FormatArg(double v) : value_(v) {}                             // NOLINT
  FormatArg(std::string v) : value_(std::move(v)) {}             // NOLINT
  FormatArg(std::string_view v) : value_(std::string(v)) {}      // NOLINT
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}  // NOLINT
  // Any other text that reads as a std::string_view (which may convert to std::string too).
  template <class T>
  requires(std::is_class_v<T>&& std::is_convertible_v<const T&, std::string_view> &&
           !std::is_same_v<T, std::string> && !std::is_same_v<T, std::string_view>)
      FormatArg(const T& v)
      : value_(std::string(std::string_view(v))) {}  // NOLINT
  template <NamedEnum E>
  FormatArg(E v) : value_(enum_name(v)) {}  // NOLINT

  const Value& value() const { return value_; }

 private:
  Value value_;
};

// The text of one argument under one item format ("D2", "N0", ""); nothing when the format does
// not apply to the argument.
std::optional<std::string> format_value(const FormatArg& arg, std::string_view item_format);

std::string vformat(std::string_view fmt, std::span<const FormatArg> args);

template <class... A>
std::string format(std::string_view fmt, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(false)};  // never empty
  return vformat(fmt, std::span<const FormatArg>(list, sizeof...(A)));
}

}  // namespace engine
