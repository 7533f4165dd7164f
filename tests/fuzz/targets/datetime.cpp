// Date-time and time-span texts as replies and tables carry them: a parsed date-time prints and
// parses back to the same instant and the JSON decoder takes the same texts; arithmetic with
// spans read from the input clamps to the representable range, and the minute-second text of any
// count of seconds prints.
#include "engine/base/datetime.h"

#include <cstring>
#include <string>

#include "core/Utils_Date.h"
#include "engine/io/json.h"
#include "fuzz/FuzzTarget.h"

namespace {

#define ZK_FUZZ_FIELDS_Stamped(F, W) F(engine::DateTime, at, {})
struct Stamped {
  ENGINE_FIELDS(Stamped, ZK_FUZZ_FIELDS_Stamped)
};

template <class T>
T Take(const uint8_t*& data, size_t& size) {
  T v{};
  const size_t n = size < sizeof(T) ? size : sizeof(T);
  if (n > 0) std::memcpy(&v, data, n);
  data += n;
  size -= n;
  return v;
}

}  // namespace

ZK_FUZZ_TARGET(datetime) {
  const std::string_view text = fuzz::Text(data, size);
  const auto parsed = engine::DateTime::parse(text);
  if (parsed) {
    const auto again = engine::DateTime::parse(parsed->to_iso());
    ZK_FUZZ_CHECK(again.has_value());
    ZK_FUZZ_CHECK(again->ticks() == parsed->ticks());
  }
  std::string json = "{\"at\":\"";
  for (char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) continue;
    json.push_back(c);
  }
  json += "\"}";
  (void)engine::json::decode<Stamped>(json);

  // The same bytes as numbers: a start, spans of every unit and a count of seconds.
  const engine::DateTime start = parsed.value_or(engine::DateTime(2'000'000'000'000'000'000));
  const int64_t ticks = Take<int64_t>(data, size);
  const double amount = Take<double>(data, size);
  const int32_t months = Take<int32_t>(data, size);
  const int32_t seconds = Take<int32_t>(data, size);
  for (const engine::DateTime t :
       {start.add_ticks(ticks), start.add_days(amount), start.add_hours(amount),
        start.add_minutes(amount), start.add_seconds(amount), start.add_milliseconds(amount),
        start.add_months(months)}) {
    ZK_FUZZ_CHECK(t.ticks() >= 0 && t.ticks() <= engine::DateTime::kMaxTicks);
    (void)t.to_iso();
    (void)t.day_of_week();
  }
  (void)engine::TimeSpan::from_seconds(amount);
  (void)Utils::GetStringTime_MinSec(seconds);
  (void)Utils::D2(ticks);
  return 0;
}
