#pragma once
// Checks shared by the protocol record tests: which fields a decoded body left at the values of a
// new record, the encode-decode round trip, and date-times written as text.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/io/json.h"
#include "support/DecodeJson.h"

namespace recordtest {

// The date-time of an ISO 8601 text that a test writes.
inline engine::DateTime At(const char* iso) { return engine::DateTime::parse(iso).value(); }

// The wire names of the record's fields that still hold the value of a new record (absent for
// lists and records): the keys a body did not fill.
template <class T>
std::vector<std::string> FieldsAtDefault(const T& record) {
  const T fresh{};
  std::vector<std::string> names;
  auto check = [&](const auto& field) {
    if (record.*(field.member) == fresh.*(field.member)) names.emplace_back(field.name);
  };
  engine::json::apply_fields(T::engine_fields(), [&](const auto&... field) { (check(field), ...); });
  return names;
}

// Decodes a body, checks that encoding the record and decoding that again gives the same text,
// and returns the fields the body left at their defaults.
template <class T>
std::vector<std::string> RoundTrip(const std::string& json) {
  const T record = testsupport::Decode<T>(json);
  const std::string once = engine::json::encode(record);
  EXPECT_EQ(engine::json::encode(testsupport::Decode<T>(once)), once);
  return FieldsAtDefault(record);
}

}  // namespace recordtest
