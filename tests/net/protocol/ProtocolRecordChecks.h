#pragma once
// Checks shared by the record tests of the game-server areas.
//
// ExpectQueries: a table of request queries (each built from a record made by its full
// constructor with the token kToken) against the expected texts.
//
// ExpectKeepsSample: a reply sample written as the server sends it decodes, and encoding the
// record gives back every key of the sample with the same value (the encoding may hold more keys:
// the fields the sample leaves out, at their defaults); decoding that encoding again changes
// nothing. A misspelled wire name, a field of too narrow a type or a lost nested record fails it.
//
// ExpectBareReply: a reply of only {"result":0} leaves every field at its default: records and
// lists absent, numbers 0, truth values false, texts empty, the checksum absent.
//
// ExpectReplyKinds: the kind tag of each record of a call with several replies, the call's reply
// record first: its place in the call's list, the record's name as the server spells it in the
// response header, and kept through decoding.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"
#include "support/DecodeJson.h"

namespace recordcheck {

inline const engine::Secret kToken("K");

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

// A parsed JSON value that owns its contents (the parser's views last only while it runs).
struct Node {
  engine::json::Kind kind = engine::json::Kind::Null;
  bool flag = false;
  double number = 0.0;
  std::string text;
  std::vector<std::pair<std::string, Node>> members;
  std::vector<Node> elements;
};

inline Node ToNode(const engine::json::Value& v) {
  using engine::json::Kind;
  Node n;
  n.kind = v.kind();
  switch (n.kind) {
    case Kind::Bool:
      n.flag = v.get_bool();
      break;
    case Kind::Int:
    case Kind::Uint:
    case Kind::Double:
      n.number = v.get_double();
      break;
    case Kind::String:
      n.text = std::string(v.get_string());
      break;
    case Kind::Array:
      v.for_each_element([&](const engine::json::Value& e) { n.elements.push_back(ToNode(e)); });
      break;
    case Kind::Object:
      v.for_each_member([&](std::string_view k, const engine::json::Value& e) {
        n.members.emplace_back(std::string(k), ToNode(e));
      });
      break;
    case Kind::Null:
      break;
  }
  return n;
}

inline Node Parse(std::string_view text) {
  Node root;
  auto fn = [](void* ctx, const engine::json::Value& v, engine::json::Reader&) {
    *static_cast<Node*>(ctx) = ToNode(v);
    return true;
  };
  EXPECT_TRUE(engine::json::parse_document(text, &root, fn).ok()) << text;
  return root;
}

inline bool IsNumber(engine::json::Kind k) {
  return k == engine::json::Kind::Int || k == engine::json::Kind::Uint ||
         k == engine::json::Kind::Double;
}

// Every member of `sample` is in `encoded` under the same key with an equal value.
inline void ExpectContains(const Node& encoded, const Node& sample, const std::string& path) {
  using engine::json::Kind;
  if (IsNumber(sample.kind) && IsNumber(encoded.kind)) {
    EXPECT_EQ(encoded.number, sample.number) << path;
    return;
  }
  if (encoded.kind != sample.kind) {
    ADD_FAILURE() << path << ": another kind of value after the round trip";
    return;
  }
  switch (sample.kind) {
    case Kind::Bool:
      EXPECT_EQ(encoded.flag, sample.flag) << path;
      break;
    case Kind::String:
      EXPECT_EQ(encoded.text, sample.text) << path;
      break;
    case Kind::Array:
      ASSERT_EQ(encoded.elements.size(), sample.elements.size()) << path;
      for (size_t i = 0; i < sample.elements.size(); ++i) {
        ExpectContains(encoded.elements[i], sample.elements[i],
                       path + "[" + std::to_string(i) + "]");
      }
      break;
    case Kind::Object:
      for (const auto& [key, value] : sample.members) {
        const Node* found = nullptr;
        for (const auto& [k, v] : encoded.members) {
          if (k == key) found = &v;
        }
        if (!found) {
          ADD_FAILURE() << path << "." << key << ": no field of that name";
          continue;
        }
        ExpectContains(*found, value, path + "." + key);
      }
      break;
    default:
      break;
  }
}

template <class T>
void ExpectKeepsSample(std::string_view sample) {
  SCOPED_TRACE(ServerProtocol::ReplyClassName<T>());
  const std::string encoded = engine::json::encode(testsupport::Decode<T>(sample));
  ExpectContains(Parse(encoded), Parse(sample), "$");
  EXPECT_EQ(engine::json::encode(testsupport::Decode<T>(encoded)), encoded);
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

}  // namespace recordcheck
