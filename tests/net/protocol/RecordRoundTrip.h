#pragma once
// The encode/decode round trip of a reply record, for the record tests. A sample reply is decoded,
// encoded and decoded again: the two encodings must be equal, and every value of the sample must
// come out of the first encoding under the same path. A wire name that matches no field, or a
// field of the wrong type or width, therefore shows as the sample value that went missing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/datetime.h"
#include "engine/io/json.h"
#include "net/protocol/ProtocolCommon.h"
#include "support/DecodeJson.h"

namespace recordtest {

using Scalars = std::map<std::string, std::string>;

// The text of a scalar: numbers by value (an integral double as an integer, floats to seven
// digits), date-times by their instant, other texts as they are.
inline std::string ScalarText(const engine::json::Value& v) {
  using engine::json::Kind;
  switch (v.kind()) {
    case Kind::Bool:
      return v.get_bool() ? "true" : "false";
    case Kind::Int:
      return std::to_string(v.get_int());
    case Kind::Uint:
      return std::to_string(v.get_uint());
    case Kind::Double: {
      const double d = v.get_double();
      if (std::floor(d) == d && std::fabs(d) < 9e15) return std::to_string(static_cast<int64_t>(d));
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.7g", d);
      return buf;
    }
    case Kind::String: {
      const std::string_view s = v.get_string();
      if (auto when = engine::DateTime::parse(s)) return "@" + std::to_string(when->ticks());
      return "\"" + std::string(s) + "\"";
    }
    default:
      return "?";
  }
}

inline void Flatten(const engine::json::Value& v, const std::string& path, Scalars& out) {
  using engine::json::Kind;
  if (v.kind() == Kind::Null) return;  // a null keeps the default: nothing to find
  if (v.kind() == Kind::Object) {
    bool any = false;
    v.for_each_member([&](std::string_view key, const engine::json::Value& item) {
      any = true;
      Flatten(item, path.empty() ? std::string(key) : path + "." + std::string(key), out);
    });
    if (!any) out[path] = "{}";
  } else if (v.kind() == Kind::Array) {
    size_t i = 0;
    v.for_each_element([&](const engine::json::Value& item) {
      Flatten(item, path + "[" + std::to_string(i++) + "]", out);
    });
    if (i == 0) out[path] = "[]";
  } else {
    out[path] = ScalarText(v);
  }
}

// Every scalar of a JSON text by its path ("housingobjs[0].loc.x"); empty lists and objects as
// "[]" and "{}", nulls left out.
inline Scalars Flatten(std::string_view text) {
  Scalars out;
  auto fn = [](void* ctx, const engine::json::Value& root, engine::json::Reader&) {
    Flatten(root, "", *static_cast<Scalars*>(ctx));
    return true;
  };
  EXPECT_TRUE(engine::json::parse_document(text, &out, fn).ok()) << text;
  return out;
}

template <class T>
void ExpectRoundTrip(std::string_view sample) {
  SCOPED_TRACE(std::string(ServerProtocol::ReplyClassName<T>()));
  const std::string first = engine::json::encode(testsupport::Decode<T>(sample));
  EXPECT_EQ(engine::json::encode(testsupport::Decode<T>(first)), first);
  const Scalars encoded = Flatten(first);
  for (const auto& [path, value] : Flatten(sample)) {
    const auto found = encoded.find(path);
    EXPECT_TRUE(found != encoded.end() && found->second == value)
        << path << " = " << value << " became "
        << (found == encoded.end() ? std::string("nothing") : found->second);
  }
}

}  // namespace recordtest
