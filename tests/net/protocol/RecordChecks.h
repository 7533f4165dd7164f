#pragma once
// Checks shared by the record tests of the game-server calls.
//
// Requests
//   kToken, QueryCase, ExpectQueries: a table of request queries (each built from a record made
//   by its full constructor with the token kToken) against the expected texts.
//
// Replies
//   KeptSample<T>(sample) / ExpectKeepsSample<T>(sample): a reply sample written as the server
//   sends it decodes, and encoding the record gives back every value of the sample, nested ones
//   included, at the same path (the encoding also holds the fields the sample leaves out, at
//   their defaults); decoding that encoding again gives the same text. Arrays keep their length,
//   objects stay objects, a null stays null (a date-time field reads it as its earliest value),
//   numbers keep their value, date-times their instant. A misspelled wire name, a field of too
//   narrow a type or a lost nested record fails it. KeptSample returns the record for the checks a
//   sample alone cannot show. RoundTrip<T>(json): a body decodes and encoding the record then
//   decoding that again gives the same text; returns the wire names of the fields the body left at
//   the values of a new record (FieldsAtDefault). Unlike KeptSample it lets a body hold keys no
//   field takes, for the bodies that show such keys are passed over. ExpectBareReply<T>() /
//   ExpectBareReplies<T...>(): a reply of only {"result":0} leaves every field at its default:
//   records and lists absent, numbers 0, truth values false, texts empty, date-times at their
//   earliest value, the checksum absent; and it encodes as a new record does.
//   ExpectReplyKinds<Root, Alternatives...>(): the kind tag of each record of a call with several
//   replies, the call's reply record first: its place in the call's list, the record's name as
//   the server spells it in the response header, and kept through decoding.
//   ReplyBase<T>(), Base<T>(expected): the reply base a record derives from, for a table.
//
// Values
//   At(iso), At(y, mo, d, h, mi, s): the date-times the tests write.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"
#include "support/DecodeJson.h"

namespace recordcheck {

// ---- Values ---------------------------------------------------------------------------------

// The date-time of an ISO 8601 text that a test writes.
inline engine::DateTime At(const char* iso) { return engine::DateTime::parse(iso).value(); }

inline engine::DateTime At(int y, int mo, int d, int h, int mi = 0, int s = 0) {
  return *engine::DateTime::from_fields(y, mo, d, h, mi, s);
}

// ---- Requests -------------------------------------------------------------------------------

// The login token of the request samples.
inline const engine::Secret kToken("K");

// A request's query against the one expected.
struct QueryCase {
  const char* what;
  std::string query;
  const char* expected;
};

inline void ExpectQueries(const std::vector<QueryCase>& cases) {
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.query, c.expected);
  }
}

// ---- Samples --------------------------------------------------------------------------------

// The values of a JSON text by path ("$.myheroes[0].slot" -> "1"): each array as its length
// ("[2]"), each object as "{}", then their members. Numbers of an
// integral value as integers (1 and 1.0 alike), others in their shortest exact form; texts
// quoted. The parser reuses its buffers, so one text is read to the end before the next is parsed.
using Flat = std::map<std::string, std::string>;

inline std::string NumberText(double d) {
  if (std::floor(d) == d && std::fabs(d) < 9e15) return std::to_string(static_cast<int64_t>(d));
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, res.ptr);
}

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
    case Kind::Double:
      out[path] = NumberText(v.get_double());
      break;
    case Kind::String:
      out[path] = "\"" + std::string(v.get_string()) + "\"";
      break;
    case Kind::Array: {
      size_t i = 0;
      v.for_each_element(
          [&](const Value& e) { FlattenInto(e, path + "[" + std::to_string(i++) + "]", out); });
      out[path] = "[" + std::to_string(i) + "]";
      break;
    }
    case Kind::Object: {
      v.for_each_member([&](std::string_view key, const Value& e) {
        FlattenInto(e, path + "." + std::string(key), out);
      });
      out[path] = "{}";
      break;
    }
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

// Two flattened values are the same: equal texts, or two texts that name the same instant (a
// date-time field writes its own form of the time it read), or a null read by a date-time field
// (which holds its earliest value for it).
inline bool SameValue(const std::string& have, const std::string& want) {
  if (have == want) return true;
  if (want == "null") {
    const auto when =
        have.size() >= 2 && have.front() == '"'
            ? engine::DateTime::parse(std::string_view(have).substr(1, have.size() - 2))
            : std::nullopt;
    return when && *when == engine::DateTime::min_value();
  }
  if (have.size() < 2 || want.size() < 2 || have.front() != '"' || want.front() != '"') {
    return false;
  }
  const auto a = engine::DateTime::parse(std::string_view(have).substr(1, have.size() - 2));
  const auto b = engine::DateTime::parse(std::string_view(want).substr(1, want.size() - 2));
  return a && b && a->ticks() == b->ticks();
}

// Every value of `sample` stands in `encoded` at the same path.
inline void ExpectTextContains(std::string_view encoded, std::string_view sample) {
  const Flat have = Flatten(encoded);
  for (const auto& [path, value] : Flatten(sample)) {
    const auto it = have.find(path);
    if (it == have.end()) {
      ADD_FAILURE() << path << ": no field of that name";
    } else {
      EXPECT_TRUE(SameValue(it->second, value))
          << path << " = " << value << " became " << it->second;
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
void ExpectKeepsSample(std::string_view sample) {
  KeptSample<T>(sample);
}

// The wire names of the record's fields that still hold the value of a new record (absent for
// lists and records): the keys a body did not fill.
template <class T>
std::vector<std::string> FieldsAtDefault(const T& record) {
  const T fresh{};
  std::vector<std::string> names;
  auto check = [&](const auto& field) {
    if (record.*(field.member) == fresh.*(field.member)) names.emplace_back(field.name);
  };
  engine::json::apply_fields(T::engine_fields(),
                             [&](const auto&... field) { (check(field), ...); });
  return names;
}

template <class T>
std::vector<std::string> RoundTrip(std::string_view json) {
  const T record = testsupport::Decode<T>(json);
  const std::string once = engine::json::encode(record);
  EXPECT_EQ(engine::json::encode(testsupport::Decode<T>(once)), once);
  return FieldsAtDefault(record);
}

// ---- Bare replies ---------------------------------------------------------------------------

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
  EXPECT_EQ(engine::json::encode(reply), engine::json::encode(T{}));
}

template <class... T>
void ExpectBareReplies() {
  (ExpectBareReply<T>(), ...);
}

// ---- Reply kinds and bases ------------------------------------------------------------------

template <class Root, class... Alternatives>
void ExpectReplyKinds() {
  int32_t place = 0;
  auto check = [&]<class T>() {
    static_assert(std::is_base_of_v<Root, T>);
    SCOPED_TRACE(ServerProtocol::ReplyClassName<T>());
    const Shared<Root> reply = std::make_shared<T>();
    EXPECT_EQ(engine::to_underlying(reply->kind), place++);
    EXPECT_EQ(engine::enum_name(reply->kind), ServerProtocol::ReplyClassName<T>());
    EXPECT_EQ(testsupport::Decode<T>(R"({"result":0})").kind, reply->kind);
  };
  check.template operator()<Root>();
  (check.template operator()<Alternatives>(), ...);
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

}  // namespace recordcheck
