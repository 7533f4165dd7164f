#pragma once
// A record (or list of records) decoded from JSON text for a test; a text that does not decode
// fails the test with the decoder's message and gives a default-made value.

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "engine/io/json.h"

namespace testsupport {

template <class T>
T Decode(std::string_view text) {
  auto res = engine::json::decode<T>(text);
  EXPECT_TRUE(res.ok()) << (res.ok() ? "" : res.error().message);
  return res.ok() ? std::move(res).value() : T{};
}

}  // namespace testsupport
