#pragma once
// Checks of reply records against samples written as the server sends them.
//
// KeptSample<T>(sample): the sample decodes, and encoding the record gives back every key of the
// sample, nested ones included, with an equal value (the encoding also holds the fields the
// sample leaves out); decoding that encoding again gives the same record. A misspelled wire name,
// a field of too narrow a type or a nested record of the wrong kind fails it. Returns the record
// for the checks that a sample alone cannot show (kind tags, defaults of absent keys).
//
// Base<T>(expected): a row of a table of reply bases (1, 2 or 3: IResponseCommon, V2 or V3).
//
// ExpectBareReplies<T...>(): a reply of only {"result":0} leaves every field at its default:
// records and lists absent, numbers 0, truth values false, texts empty, date-times at their
// earliest value and the checksum absent.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/datetime.h"
#include "engine/base/secret.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"
#include "support/DecodeJson.h"

namespace recordsample {

// The values of a JSON text by path ("$.myheroes[0].slot" -> "1"), with the number of elements of
// each array ("$.myheroes#") and a mark for each object. The parser reuses its buffers, so one
// text is read to the end before the next is parsed.
using Flat = std::map<std::string, std::string>;

inline void FlattenInto(const engine::json::Value& v, const std::string& path, Flat& out) {
  using engine::json::Kind;
  using engine::json::Value;
  switch (v.kind()) {
    case Kind::Null:
      out[path] = "null";
      break;
    case Kind::Bool:
      out[path] = v.get_bool() ? "true" : "false";
      break;
    case Kind::Int:
      out[path] = std::to_string(v.get_int());
      break;
    case Kind::Uint:
      out[path] = std::to_string(v.get_uint());
      break;
    case Kind::Double: {
      const double d = v.get_double();
      out[path] = d == static_cast<double>(static_cast<int64_t>(d))
                      ? std::to_string(static_cast<int64_t>(d))
                      : std::to_string(d);
      break;
    }
    case Kind::String:
      out[path] = "\"" + std::string(v.get_string()) + "\"";
      break;
    case Kind::Array: {
      size_t i = 0;
      v.for_each_element(
          [&](const Value& e) { FlattenInto(e, path + "[" + std::to_string(i++) + "]", out); });
      out[path + "#"] = std::to_string(i);
      break;
    }
    case Kind::Object:
      out[path] = "{}";
      v.for_each_member([&](std::string_view key, const Value& e) {
        FlattenInto(e, path + "." + std::string(key), out);
      });
      break;
  }
}

inline Flat Flatten(std::string_view text) {
  Flat flat;
  auto fn = [](void* ctx, const engine::json::Value& v, engine::json::Reader&) {
    FlattenInto(v, "$", *static_cast<Flat*>(ctx));
    return true;
  };
  EXPECT_TRUE(engine::json::parse_document(text, &flat, fn).ok()) << "not JSON: " << text;
  return flat;
}

// Every value of `sample` stands in `encoded` at the same path.
inline void ExpectTextContains(std::string_view encoded, std::string_view sample) {
  const Flat have = Flatten(encoded);
  for (const auto& [path, value] : Flatten(sample)) {
    const auto it = have.find(path);
    if (it == have.end()) {
      ADD_FAILURE() << path << ": no field of that name";
    } else {
      EXPECT_EQ(it->second, value) << path;
    }
  }
}

template <class T>
T KeptSample(std::string_view sample) {
  SCOPED_TRACE(ServerProtocol::ReplyClassName<T>());
  T record = testsupport::Decode<T>(sample);
  const std::string encoded = engine::json::encode(record);
  ExpectTextContains(encoded, sample);
  EXPECT_EQ(engine::json::encode(testsupport::Decode<T>(encoded)), encoded);
  return record;
}

template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;

template <class T>
void ExpectBareReply() {
  SCOPED_TRACE(ServerProtocol::ReplyClassName<T>());
  const T reply = testsupport::Decode<T>(R"({"result":0})");
  engine::json::for_each_field(reply, [](std::string_view name, const auto& value) {
    using V = std::remove_cvref_t<decltype(value)>;
    if constexpr (kIsShared<V>) {
      EXPECT_EQ(value, nullptr) << name;
    } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
      EXPECT_EQ(value, std::nullopt) << name;
    } else if constexpr (std::is_same_v<V, std::string>) {
      EXPECT_EQ(value, "") << name;
    } else if constexpr (std::is_same_v<V, engine::DateTime>) {
      EXPECT_EQ(value, engine::DateTime::min_value()) << name;
    } else {
      static_assert(std::is_arithmetic_v<V>, "a reply field of another type needs its own check");
      EXPECT_EQ(value, V{}) << name;
    }
  });
}

template <class... T>
void ExpectBareReplies() {
  (ExpectBareReply<T>(), ...);
}

// 1, 2 or 3: the reply base a record derives from (IResponseCommon, V2 or V3).
template <class T>
constexpr int ReplyBase() {
  if constexpr (std::is_base_of_v<ServerProtocol::IResponseCommonV3, T>) {
    return 3;
  } else if constexpr (std::is_base_of_v<ServerProtocol::IResponseCommonV2, T>) {
    return 2;
  } else {
    return std::is_base_of_v<ServerProtocol::IResponseCommon, T> ? 1 : 0;
  }
}

struct BaseCase {
  std::string_view reply;
  int base;
  int expected;
};
template <class T>
BaseCase Base(int expected) {
  return {ServerProtocol::ReplyClassName<T>(), ReplyBase<T>(), expected};
}

// A request's query against the one expected.
struct QueryCase {
  const char* record;
  std::string query;
  const char* expected;
};

// The login token of the request samples.
inline engine::Secret Tok() { return engine::Secret("K"); }

inline engine::DateTime At(int y, int mo, int d, int h, int mi, int s = 0) {
  return *engine::DateTime::from_fields(y, mo, d, h, mi, s);
}

}  // namespace recordsample
