#pragma once
// The bodies of the Send_ methods. A call file (net/calls/<Areas>Calls.cpp) includes the record
// headers of its areas, then this header, and expands ZK_CALLS_<Area>(ZK_SEND_DEFINE) for each of
// them; so the routines and decoders of a record are compiled in one file only.

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/secret.h"
#include "net/CallMethods.h"
#include "net/DefineManager.h"
#include "net/NetworkManager.h"
#include "net/protocol/RequestFields.h"

namespace ServerProtocol::detail {

// Every space of a text becomes ";", the developer console's separator of words.
inline std::string SpacesToSeparators(std::string text) {
  for (char& c : text) {
    if (c == ' ') c = ';';
  }
  return text;
}

template <class R>
void SeparateWords(R& record) {
  engine::json::for_each_field(record, [](std::string_view, auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, std::string>) {
      value = SpacesToSeparators(std::move(value));
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      if (value) value = SpacesToSeparators(std::move(*value));
    } else if constexpr (std::is_same_v<T, engine::Secret>) {
      value = engine::Secret(SpacesToSeparators(value.reveal()));
    }
  });
}

}  // namespace ServerProtocol::detail

// Whether the call may be sent, and the request as it is sent: the developer calls only from
// builds with the console, the console's words joined by ";" (a space would end the command
// line on the server, which reads words apart at ";").
template <class Req>
bool NetworkManager::PrepareRequest(const CallId& id, Req& request) {
  using ServerProtocol::CallNote;
  if (id.note == CallNote::Debugging || id.note == CallNote::DebuggingSpaces) {
    if (DefineManager::DebuggingMode != DefineManager::DEBUGGING_MODE::INCLUDE_DEBUGGING) {
      engine::log::warning("NetworkManager: /" + engine::enum_name(id.area) + "/" +
                        engine::enum_name(id.action) + " is sent only by debugging builds");
      return false;
    }
  }
  if (id.note == CallNote::DebuggingSpaces) ServerProtocol::detail::SeparateWords(request);
  return true;
}

template <class Res, class Req>
void NetworkManager::SendGet(CallId id, bool loading, Req request, Callback<Res> response,
                             FailWithArgs fail) {
  if (!PrepareRequest(id, request)) return;
  start(CoWebRequest<Res>(loading, SetURL(id.area, id.action, request), std::move(response),
                          std::move(fail)),
        "CoWebRequest");
}

template <class Req, class T0, class... Tn>
void NetworkManager::SendMulti(ServerProtocol::ReplyTypes<T0, Tn...>, CallId id, bool loading,
                               Req request, Callback<T0> response, FailCode fail) {
  if (!PrepareRequest(id, request)) return;
  start(CoWebRequest<T0, Tn...>(loading, SetURL(id.area, id.action, request), std::move(response),
                                std::move(fail)),
        "CoWebRequest");
}

template <class Res, class Req>
void NetworkManager::SendPost(CallId id, bool loading, Req request, Callback<Res> response,
                              FailCode fail) {
  if (!PrepareRequest(id, request)) return;
  start(CoWebRequestPOST<Res>(loading, SetURL(id.area, id.action), std::move(request),
                              std::move(response), std::move(fail)),
        "CoWebRequestPOST");
}

template <class Req>
void NetworkManager::SendRaw(CallId id, bool loading, Req request, RawCallback response) {
  if (!PrepareRequest(id, request)) return;
  start(CoWebRequest(loading, SetURL(id.area, id.action, request), std::move(response)),
        "CoWebRequest");
}

#define ZK_SEND_ID(A, S, N)                                            \
  CallId {                                                             \
    ServerProtocol::ProtocolType::A, ServerProtocol::ProtocolSubType::S, \
        ServerProtocol::CallNote::N                                    \
  }
#define ZK_SEND_BODY_Get_None(A, S, N, Res)                                                  \
  SendGet<ServerProtocol::Res>(ZK_SEND_ID(A, S, N), _loading, std::move(_request),           \
                               std::move(_response), nullptr);
#define ZK_SEND_BODY_Get_CodeArgs(A, S, N, Res)                                              \
  SendGet<ServerProtocol::Res>(ZK_SEND_ID(A, S, N), _loading, std::move(_request),           \
                               std::move(_response), std::move(_fail));
#define ZK_SEND_BODY_MultiGet_None(A, S, N, Res)                                             \
  SendMulti(ZK_REPLY_TYPES(Res){}, ZK_SEND_ID(A, S, N), _loading, std::move(_request),       \
            std::move(_response), nullptr);
#define ZK_SEND_BODY_MultiGet_Code(A, S, N, Res)                                             \
  SendMulti(ZK_REPLY_TYPES(Res){}, ZK_SEND_ID(A, S, N), _loading, std::move(_request),       \
            std::move(_response), std::move(_fail));
#define ZK_SEND_BODY_Post_None(A, S, N, Res)                                                 \
  SendPost<ServerProtocol::Res>(ZK_SEND_ID(A, S, N), _loading, std::move(_request),          \
                                std::move(_response), nullptr);
#define ZK_SEND_BODY_Raw_None(A, S, N, Res) \
  SendRaw(ZK_SEND_ID(A, S, N), _loading, std::move(_request), std::move(_response));

#define ZK_SEND_DEFINE_Usual(A, S, M, K, Req, Res, F, N) \
  ZK_SEND_SIGNATURE_##K##_##F(NetworkManager::M, Req, Res) { ZK_SEND_BODY_##K##_##F(A, S, N, Res) }
#define ZK_SEND_DEFINE_NoCaller(...) ZK_SEND_DEFINE_Usual(__VA_ARGS__)
#define ZK_SEND_DEFINE_Debugging(...) ZK_SEND_DEFINE_Usual(__VA_ARGS__)
#define ZK_SEND_DEFINE_DebuggingSpaces(...) ZK_SEND_DEFINE_Usual(__VA_ARGS__)
#define ZK_SEND_DEFINE_HandWritten(...)
#define ZK_SEND_DEFINE(Area, Sub, Method, Kind, Req, Res, Fail, Ind, Note) \
  ZK_SEND_DEFINE_##Note(Area, Sub, Method, Kind, Req, Res, Fail, Note)
