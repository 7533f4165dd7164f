/*
 * Turns each row of a call table into the definition of one NetworkManager method. ZK_SEND_DEFINE
 * picks a generator by the row's note; the generator writes the signature and a body chosen by the
 * row's kind and failure type, and that body passes its arguments to one of four Send templates.
 * Each template runs PrepareRequest first, which may refuse the call or rewrite its texts, and
 * only then builds the URL, query or form from the request.
 */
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
  // Replaces one for one, so the length stays: "a b" gives "a;b", and two spaces in a row give two
  // separators.
  for (char& c : text) {
    if (c == ' ') c = ';';
  }
  return text;
}

// Rewrites the text fields of a record in place. The exact field type picks the branch at compile
// time, so a field of another type, a number or a list of strings for example, is left as it is.
template <class R>
void SeparateWords(R& record) {
  engine::json::for_each_field(record, [](std::string_view, auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, std::string>) {
      value = SpacesToSeparators(std::move(value));
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
      // An empty optional stays empty; only a text that is present is rewritten.
      if (value) value = SpacesToSeparators(std::move(*value));
    } else if constexpr (std::is_same_v<T, engine::Secret>) {
      // The rewritten text goes into a new Secret, which replaces the field's old one.
      value = engine::Secret(SpacesToSeparators(value.reveal()));
    }
  });
}

}  // namespace ServerProtocol::detail

// Whether the call may be sent, and the request as it is sent: the developer calls only from
// builds with the console, the console's words joined by ";" (a space would end the command
// line on the server, which reads words apart at ";").
template <ServerProtocol::CallNote N, class Req>
bool NetworkManager::PrepareRequest(const CallId& id, Req& request) {
  using ServerProtocol::CallNote;
  // Decided at compile time by the row's note, so the other calls carry no check.
  if constexpr (N == CallNote::Debugging || N == CallNote::DebuggingSpaces) {
    if (!MaySendDeveloperCall(id)) return false;
  }
  // Comes after the check, so a refused request keeps its texts.
  if constexpr (N == CallNote::DebuggingSpaces) ServerProtocol::detail::SeparateWords(request);
  return true;
}

template <ServerProtocol::CallNote N, class Res, class Req>
void NetworkManager::SendGet(CallId id, bool loading, Req request, Callback<Res> response,
                             FailWithArgs fail) {
  // A refused call ends here: nothing is started, and this method runs neither response nor fail.
  if (!PrepareRequest<N>(id, request)) return;
  // DecodeAs and the erased callback must share the same Res, since StartGet takes both without
  // naming it as a template argument.
  StartGet(id, loading, ServerProtocol::BuildQuery(request), &DecodeAs<Res>,
           Erase(std::move(response)), std::move(fail));
}

// The unnamed first parameter carries types only, from which T0 and Tn are deduced; callers name
// just N. The callback takes T0, whichever types the reply may have.
template <ServerProtocol::CallNote N, class Req, class T0, class... Tn>
void NetworkManager::SendMulti(ServerProtocol::ReplyTypes<T0, Tn...>, CallId id, bool loading,
                               Req request, Callback<T0> response, FailCode fail) {
  if (!PrepareRequest<N>(id, request)) return;
  start(CoWebRequest<T0, Tn...>(loading, SetURL(id.area, id.action, request), std::move(response),
                                std::move(fail)),
        "CoWebRequest");
}

template <ServerProtocol::CallNote N, class Res, class Req>
void NetworkManager::SendPost(CallId id, bool loading, Req request, Callback<Res> response,
                              FailCode fail) {
  if (!PrepareRequest<N>(id, request)) return;
  StartPost(id, loading, ServerProtocol::BuildForm(request), &DecodeAs<Res>,
            Erase(std::move(response)), std::move(fail));
}

// No reply type, decoder or failure handler is involved; the raw callback is passed on as given.
template <ServerProtocol::CallNote N, class Req>
void NetworkManager::SendRaw(CallId id, bool loading, Req request, RawCallback response) {
  if (!PrepareRequest<N>(id, request)) return;
  StartRaw(id, loading, ServerProtocol::BuildQuery(request), std::move(response));
}

#define ZK_SEND_ID(A, S) \
  CallId { ServerProtocol::ProtocolType::A, ServerProtocol::ProtocolSubType::S }
// The bodies rely on the parameter names _loading, _request, _response and _fail, which the
// signature macros must supply.
#define ZK_SEND_BODY_Get_None(A, S, N, Res)                  \
  SendGet<ServerProtocol::CallNote::N, ServerProtocol::Res>( \
      ZK_SEND_ID(A, S), _loading, std::move(_request), std::move(_response), nullptr);
#define ZK_SEND_BODY_Get_CodeArgs(A, S, N, Res)              \
  SendGet<ServerProtocol::CallNote::N, ServerProtocol::Res>( \
      ZK_SEND_ID(A, S), _loading, std::move(_request), std::move(_response), std::move(_fail));
// The code alone: the "zkargs" text is dropped, as the error filter gets it without a handler.
#define ZK_SEND_BODY_Get_Code(A, S, N, Res)                                                      \
  SendGet<ServerProtocol::CallNote::N, ServerProtocol::Res>(                                     \
      ZK_SEND_ID(A, S), _loading, std::move(_request), std::move(_response),                     \
      _fail ? FailWithArgs([fail = std::move(_fail)](int32_t code, std::optional<std::string>) { \
        fail(code);                                                                              \
      })                                                                                         \
            : FailWithArgs());
#define ZK_SEND_BODY_MultiGet_None(A, S, N, Res)                                            \
  SendMulti<ServerProtocol::CallNote::N>(ZK_REPLY_TYPES(Res){}, ZK_SEND_ID(A, S), _loading, \
                                         std::move(_request), std::move(_response), nullptr);
#define ZK_SEND_BODY_MultiGet_Code(A, S, N, Res)                                            \
  SendMulti<ServerProtocol::CallNote::N>(ZK_REPLY_TYPES(Res){}, ZK_SEND_ID(A, S), _loading, \
                                         std::move(_request), std::move(_response),         \
                                         std::move(_fail));
#define ZK_SEND_BODY_Post_None(A, S, N, Res)                  \
  SendPost<ServerProtocol::CallNote::N, ServerProtocol::Res>( \
      ZK_SEND_ID(A, S), _loading, std::move(_request), std::move(_response), nullptr);
#define ZK_SEND_BODY_Post_Code(A, S, N, Res)                  \
  SendPost<ServerProtocol::CallNote::N, ServerProtocol::Res>( \
      ZK_SEND_ID(A, S), _loading, std::move(_request), std::move(_response), std::move(_fail));
// Raw has this variant alone, so a Raw row with another failure type does not compile.
#define ZK_SEND_BODY_Raw_None(A, S, N, Res)                                             \
  SendRaw<ServerProtocol::CallNote::N>(ZK_SEND_ID(A, S), _loading, std::move(_request), \
                                       std::move(_response));

// K and F are pasted into the macro names: Get and Code select ZK_SEND_SIGNATURE_Get_Code and
// ZK_SEND_BODY_Get_Code.
#define ZK_SEND_DEFINE_Usual(A, S, M, K, Req, Res, F, N) \
  ZK_SEND_SIGNATURE_##K##_##F(NetworkManager::M, Req, Res) { ZK_SEND_BODY_##K##_##F(A, S, N, Res) }
#define ZK_SEND_DEFINE_NoCaller(...) ZK_SEND_DEFINE_Usual(__VA_ARGS__)
#define ZK_SEND_DEFINE_Debugging(...) ZK_SEND_DEFINE_Usual(__VA_ARGS__)
#define ZK_SEND_DEFINE_DebuggingSpaces(...) ZK_SEND_DEFINE_Usual(__VA_ARGS__)
// Expands to nothing, so the method of such a row needs its definition elsewhere.
#define ZK_SEND_DEFINE_HandWritten(...)
// Note is used twice, as the generator's suffix and as the CallNote handed to the templates; Ind
// is dropped.
#define ZK_SEND_DEFINE(Area, Sub, Method, Kind, Req, Res, Fail, Ind, Note) \
  ZK_SEND_DEFINE_##Note(Area, Sub, Method, Kind, Req, Res, Fail, Note)
