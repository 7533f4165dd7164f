#pragma once
// How the loopback game server reads the request records of calls and writes their default
// replies: templates over the records, instantiated only by the codec files of
// tests/support/net/codecs/, one per group of areas.

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/io/json.h"
#include "net/protocol/Calls.h"
#include "net/protocol/ProtocolCommon.h"
#include "support/net/LoopbackGameServer.h"

namespace gametest::codec {

template <class T>
inline constexpr bool kUnreadable = false;

// One value as the server reads it; false when the text is not a value of the type.
template <class T>
bool ReadText(std::string_view text, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (text == "True")
      out = true;
    else if (text == "False")
      out = false;
    else
      return false;
    return true;
  } else if constexpr (engine::NamedEnum<T>) {
    const T* found = engine::enum_table<T>().find(text);
    if (!found) return false;
    out = *found;
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = std::string(text);
    return true;
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    out = std::string(text);
    return true;
  } else if constexpr (std::is_same_v<T, engine::Secret>) {
    out = engine::Secret(std::string(text));
    return true;
  } else {
    static_assert(kUnreadable<T>, "request fields are integers, truth values, texts or enums");
    return false;
  }
}

// Reads the fields of a query or form into a new Req. Every name must be a field of the record,
// sent once; the token, when sent, comes last and the other fields in the record's order.
template <class Req>
std::shared_ptr<const void> ReadRequest(const Fields& fields, std::string& error) {
  auto record = std::make_shared<Req>();
  std::vector<std::string_view> names;
  engine::json::for_each_field(*record,
                               [&](std::string_view name, auto&) { names.push_back(name); });
  size_t next = 0;  // the declaration index the next non-token field may have at least
  for (size_t i = 0; i < fields.size(); ++i) {
    // References rather than a structured binding, which the lambda below could not capture
    // under clang before 16.
    const std::string& name = fields[i].first;
    const std::string& text = fields[i].second;
    bool known = false;
    bool ok = true;
    size_t index = 0;  // of the field in the record's declaration order
    size_t position = 0;
    engine::json::for_each_field(*record, [&](std::string_view field, auto& value) {
      if (!known && field == name) {
        known = true;
        index = position;
        ok = ReadText(text, value);
      }
      ++position;
    });
    if (!known) {
      error = "unknown field \"" + name + "\"";
      return nullptr;
    }
    if (!ok) {
      error = "field \"" + name + "\": not a value of its type: \"" + text + "\"";
      return nullptr;
    }
    if (name == "token") {
      if (i + 1 != fields.size()) {
        error = "the token is not the last field";
        return nullptr;
      }
      continue;
    }
    if (index < next) {
      error = "field \"" + name + "\" out of order or repeated";
      return nullptr;
    }
    next = index + 1;
  }
  return record;
}

// The reply record with its defaults, result 0 and the server's checksum where it has one.
template <class Res>
std::string DefaultBody(const std::string& digest) {
  Res reply{};
  reply.result = 0;
  if constexpr (std::is_base_of_v<ServerProtocol::IResponseCommonV2, Res>) reply.table = digest;
  return engine::json::encode(reply);
}

// A raw download: bytes that are not text, so that a reader which decodes them shows.
inline std::string RawBody() { return std::string("\x00\xff\x01raw\x80", 7); }

template <class Req, class Res>
CallCodec Single() {
  CallCodec codec;
  codec.read_request = &ReadRequest<Req>;
  codec.request_type = typeid(Req);
  codec.reply_body = [](std::string_view, const std::string& digest) {
    return DefaultBody<Res>(digest);
  };
  return codec;
}

template <class Req>
CallCodec Raw() {
  CallCodec codec;
  codec.read_request = &ReadRequest<Req>;
  codec.request_type = typeid(Req);
  codec.reply_body = [](std::string_view, const std::string&) { return RawBody(); };
  return codec;
}

template <class Req, class T0, class... Tn>
CallCodec Multi(ServerProtocol::ReplyTypes<T0, Tn...>) {
  CallCodec codec;
  codec.read_request = &ReadRequest<Req>;
  codec.request_type = typeid(Req);
  codec.reply_body = [](std::string_view alternative, const std::string& digest) {
    std::string body = DefaultBody<T0>(digest);
    ((alternative == ServerProtocol::ReplyClassName<Tn>() ? (body = DefaultBody<Tn>(digest))
                                                          : body),
     ...);
    return body;
  };
  return codec;
}

}  // namespace gametest::codec

#define ZK_CODEC_Get(Req, Res) ::gametest::codec::Single<ServerProtocol::Req, ServerProtocol::Res>()
#define ZK_CODEC_Post(Req, Res) ZK_CODEC_Get(Req, Res)
#define ZK_CODEC_Gate(Req, Res) ZK_CODEC_Get(Req, Res)
#define ZK_CODEC_Raw(Req, Res) ::gametest::codec::Raw<ServerProtocol::Req>()
#define ZK_CODEC_MultiGet(Req, Res) \
  ::gametest::codec::Multi<ServerProtocol::Req>(ZK_REPLY_TYPES(Res){})
// Adds a row's codec to `table`: ZK_CALLS_Mail(ZK_CODEC_ADD).
#define ZK_CODEC_ADD(A, S, Method, Kind, Req, Res, Fail, Ind, Note)                  \
  table[{::ServerProtocol::ProtocolType::A, ::ServerProtocol::ProtocolSubType::S}] = \
      ZK_CODEC_##Kind(Req, Res);
