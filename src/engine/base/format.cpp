/*
 * Turns a composite format string and its arguments into text. vformat scans the string once,
 * copies plain text and hands each item to format_value, which prints directly when there is no
 * item format and otherwise passes numbers to format_number. There a finite number first becomes a
 * Decimal, so that rounding, padding and grouping work on decimal digits as text. An empty
 * optional means that the format does not fit the argument; it travels back up to vformat, which
 * leaves the item as written and logs one warning per call.
 */
#include "engine/base/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {

namespace {

// A finite number as decimal digits: value = 0.d1d2d3... × 10^exp10, digits without leading zeros
// (empty for zero), rounded to `significant` digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 0.05 is held as "5" with exp10 -1.
  int exp10 = 0;
};

Decimal to_decimal(double v, int significant) {
  Decimal d;
  d.negative = std::signbit(v) && v != 0.0;
  if (v == 0.0) return d;
  char buf[64];
  // %e rounds to the wanted count and puts one digit before the point: 1234.5 with 7 digits gives
  // "1.234500e+03".
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
  // "d.ddddde±xx"
  std::string_view s = buf;
  const size_t e = s.find('e');
  for (char c : s.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  // One is added because the point moves in front of the first digit: e+03 becomes exp10 4.
  d.exp10 = std::atoi(buf + e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

Decimal to_decimal(int64_t v) {
  Decimal d;
  d.negative = v < 0;
  // Negating as unsigned also covers the smallest int64_t, whose magnitude 2^63 has no signed
  // form.
  const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  if (magnitude == 0) return d;
  d.digits = std::to_string(magnitude);
  // Taken before the trailing zeros go: 1200 keeps exp10 4 though only "12" remains.
  d.exp10 = static_cast<int>(d.digits.size());
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The integer part and `decimals` fraction digits, rounded half away from zero.
std::pair<std::string, std::string> fixed_parts(const Decimal& d, int decimals) {
  // All digits up to the wanted position, then one more for the rounding.
  const int keep = d.exp10 + decimals;  // digits before the cut
  std::string digits;
  bool round_up = false;
  // A negative keep means the value is too small to reach the last decimal, so it becomes zero:
  // 0.004 with 1 decimal has keep -1. With keep 0 nothing is copied, but the first digit can still
  // round up, so 0.5 with no decimals gives "1".
  if (keep >= 0) {
    for (int i = 0; i < keep; ++i) {
      digits.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)]
                                                             : '0');
    }
    // The first dropped digit alone decides: 0.125 with 2 decimals keeps "12", sees the 5 and
    // becomes "13".
    round_up =
        keep < static_cast<int>(d.digits.size()) && d.digits[static_cast<size_t>(keep)] >= '5';
  }
  if (round_up) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++digits[static_cast<size_t>(i)];
    } else {
      // The kept digits were all 9, or there were none, so the number gains a digit: 9.99 with 1
      // decimal goes from "99" to "100", which splits into "10" and "0".
      digits.insert(digits.begin(), '1');
    }
  }
  // digits holds the value × 10^decimals.
  while (static_cast<int>(digits.size()) < decimals + 1) digits.insert(digits.begin(), '0');
  // The padding above guarantees a whole part: "5" with 2 decimals is now "005", giving "0" and
  // "05".
  std::string whole = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  std::string frac = digits.substr(digits.size() - static_cast<size_t>(decimals));
  size_t lead = 0;
  while (lead + 1 < whole.size() && whole[lead] == '0') ++lead;
  return {whole.substr(lead), frac};
}

std::string group(const std::string& whole) {
  std::string out;
  const size_t n = whole.size();
  for (size_t i = 0; i < n; ++i) {
    // Counts from the right end: in "1234567" the commas fall where 6 and 3 digits remain.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(whole[i]);
  }
  return out;
}

bool is_zero(const std::string& whole, const std::string& frac) {
  return whole.find_first_not_of('0') == std::string::npos &&
         frac.find_first_not_of('0') == std::string::npos;
}

std::string join(bool negative, const std::string& whole, const std::string& frac) {
  // The sign is decided after rounding, so -0.001 with 2 decimals prints "0.00", not "-0.00".
  std::string out = negative && !is_zero(whole, frac) ? "-" : "";
  out += whole;
  if (!frac.empty()) out += "." + frac;
  return out;
}

std::string shortest(double v, int significant) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  const Decimal d = to_decimal(v, significant);
  if (d.digits.empty()) return "0";
  const int e = d.exp10 - 1;  // scientific exponent
  // The exponent is that of the rounded digits: the double 999999999999999.9 rounds up to 10^15
  // and prints "1E+15".
  if (e >= significant || e < -5) {
    std::string out = d.negative ? "-" : "";
    out += d.digits.substr(0, 1);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return out + exp;
  }
  // Just enough decimals for the digits left, so fixed_parts never rounds here: "125" with exp10 1
  // needs 2 and gives "1.25".
  const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exp10);
  auto [whole, frac] = fixed_parts(d, decimals);
  return join(d.negative, whole, frac);
}

// The pattern of "0", "#", "." and ",": nothing for any other character.
std::optional<std::string> custom(const Decimal& d, std::string_view pattern) {
  const size_t dot = pattern.find('.');
  const std::string_view int_part = pattern.substr(0, dot);
  const std::string_view frac_part = dot == std::string_view::npos ? "" : pattern.substr(dot + 1);
  int min_int = 0;
  bool grouping = false;
  for (char c : int_part) {
    if (c == '0')
      ++min_int;
    else if (c == ',')
      grouping = true;
    else if (c != '#')
      return std::nullopt;
  }
  int min_frac = 0;
  int max_frac = 0;
  for (char c : frac_part) {
    if (c == '0')
      ++min_frac, ++max_frac;
    else if (c == '#')
      ++max_frac;
    else
      return std::nullopt;
  }
  // Rounds to the longest fraction allowed, then drops zeros down to min_frac: 2.5 under "0.0##"
  // goes from "2.500" to "2.5".
  auto [whole, frac] = fixed_parts(d, max_frac);
  while (static_cast<int>(frac.size()) > min_frac && !frac.empty() && frac.back() == '0')
    frac.pop_back();
  // A zero whole part shows only where the pattern has a "0" for it: 0.5 gives ".5" under "#.#"
  // and "0.5" under "0.#".
  if (whole == "0") whole.clear();
  while (static_cast<int>(whole.size()) < min_int) whole.insert(whole.begin(), '0');
  // Grouping follows the padding so that added zeros are grouped too: 7 under "0,000" gives
  // "0,007".
  if (grouping) whole = group(whole);
  return join(d.negative, whole, frac);
}

std::optional<int> precision(std::string_view digits, int fallback) {
  if (digits.empty()) return fallback;
  const std::optional<int32_t> n = parse_int32(digits);
  // The digit check refuses signs and blanks whatever parse_int32 accepts, and the limit bounds
  // how many zeros a format can ask for.
  if (!n || *n < 0 || *n > 99 || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return *n;
}

// f must not be empty, as its first character picks the kind; format_value handles the empty
// format itself.
std::optional<std::string> format_number(const FormatArg::Value& v, std::string_view f) {
  const bool integral = std::holds_alternative<int64_t>(v) || std::holds_alternative<uint64_t>(v);
  Decimal d;
  if (const int64_t* i = std::get_if<int64_t>(&v))
    d = to_decimal(*i);
  else if (const uint64_t* u = std::get_if<uint64_t>(&v)) {
    d.digits = std::to_string(*u);
    d.exp10 = static_cast<int>(d.digits.size());
    if (*u == 0) d.digits.clear();
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  } else if (const float* fl = std::get_if<float>(&v)) {
    // Infinity and NaN have no digits to lay out, so they print the same under whatever item
    // format is given.
    if (!std::isfinite(*fl)) return shortest(*fl, 7);
    d = to_decimal(*fl, 7);
  } else if (const double* db = std::get_if<double>(&v)) {
    if (!std::isfinite(*db)) return shortest(*db, 15);
    d = to_decimal(*db, 15);
  } else {
    return std::nullopt;
  }
  const char kind = f[0];
  const std::string_view rest = f.substr(1);
  if (kind == 'D' || kind == 'd') {
    if (!integral) return std::nullopt;
    const std::optional<int> n = precision(rest, 1);
    if (!n) return std::nullopt;
    auto [whole, frac] = fixed_parts(d, 0);
    while (static_cast<int>(whole.size()) < *n) whole.insert(whole.begin(), '0');
    // The count covers digits only, so the zeros go in before join puts the sign in front.
    return join(d.negative, whole, "");
  }
  if (kind == 'N' || kind == 'n' || kind == 'F' || kind == 'f') {
    const std::optional<int> n = precision(rest, 2);
    if (!n) return std::nullopt;
    auto [whole, frac] = fixed_parts(d, *n);
    if (kind == 'N' || kind == 'n') whole = group(whole);
    return join(d.negative, whole, frac);
  }
  if (kind == 'X' || kind == 'x') {
    if (!integral) return std::nullopt;
    const std::optional<int> n = precision(rest, 1);
    if (!n) return std::nullopt;
    uint64_t bits = 0;
    // Hex needs the raw 64 bits, so the value is read from the variant again instead of from d.
    if (const int64_t* i = std::get_if<int64_t>(&v))
      bits = static_cast<uint64_t>(*i);
    else
      bits = std::get<uint64_t>(v);
    char buf[32];
    std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx",
                  static_cast<unsigned long long>(bits));
    std::string out = buf;
    while (static_cast<int>(out.size()) < *n) out.insert(out.begin(), '0');
    return out;
  }
  return custom(d, f);
}

}  // namespace

std::optional<std::string> format_value(const FormatArg& arg, std::string_view f) {
  const FormatArg::Value& v = arg.value();
  if (f.empty()) {
    if (const int64_t* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const uint64_t* u = std::get_if<uint64_t>(&v)) return std::to_string(*u);
    if (const float* fl = std::get_if<float>(&v)) return shortest(*fl, 7);
    if (const double* db = std::get_if<double>(&v)) return shortest(*db, 15);
    if (const bool* b = std::get_if<bool>(&v)) return std::string(*b ? "True" : "False");
    return std::get<std::string>(v);
  }
  if (std::holds_alternative<std::string>(v) || std::holds_alternative<bool>(v)) {
    return std::nullopt;
  }
  return format_number(v, f);
}

std::string vformat(std::string_view fmt, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(fmt.size() + 16 * args.size());
  bool faulted = false;
  size_t i = 0;
  while (i < fmt.size()) {
    const char c = fmt[i];
    // Doubled braces are tested before items, so "{{0}}" yields "{0}" without reading an argument.
    // A single "}" outside an item is copied as it is.
    if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
      out.push_back('}');
      i += 2;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    const size_t close = fmt.find('}', i + 1);
    if (close == std::string_view::npos) {
      faulted = true;
      // With no closing brace ahead, no later item can be complete either, so the scan ends here.
      out.append(fmt.substr(i));
      break;
    }
    const std::string_view item = fmt.substr(i + 1, close - i - 1);
    const std::string_view written = fmt.substr(i, close - i + 1);
    // Moved past the item now, so that the early continues below resume after it.
    i = close + 1;
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::string_view item_format =
        colon == std::string_view::npos ? "" : item.substr(colon + 1);
    // Sought only before the colon: in "{0:#,0}" the comma belongs to the pattern and is not a
    // width.
    const size_t comma = head.find(',');
    const std::string_view index_text = head.substr(0, comma);
    std::optional<int32_t> width = 0;
    if (comma != std::string_view::npos) width = parse_int32(head.substr(comma + 1));
    const std::optional<int32_t> index = parse_int32(index_text);
    const bool digits_only =
        !index_text.empty() && index_text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits_only || !index || !width || static_cast<size_t>(*index) >= args.size()) {
      faulted = true;
      out.append(written);
      continue;
    }
    std::optional<std::string> text = format_value(args[static_cast<size_t>(*index)], item_format);
    if (!text) {
      faulted = true;
      out.append(written);
      continue;
    }
    const size_t w = static_cast<size_t>(std::abs(*width));
    // The width is a minimum and never cuts text. Positive aligns right, so 1234 under "{0,6:N0}"
    // gives " 1,234"; negative aligns left.
    if (text->size() < w) {
      const std::string pad(w - text->size(), ' ');
      *text = *width > 0 ? pad + *text : *text + pad;
    }
    out += *text;
  }
  if (faulted) log::warning("format: an item without its argument or format stays as written");
  return out;
}

}  // namespace engine
