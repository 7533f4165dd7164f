#pragma once
// How a row of the call table (net/protocol/Calls.h) becomes a NetworkManager method: its
// signature by routine and failure-handler form. Every method takes the loading-indicator flag,
// the request record and the reply handler, then the failure handler where the row has one; it
// starts the call's routine and returns at once.
//
//   Get, no handler       Send_X(bool _loading, ReqX _request, Callback<ResX> _response)
//   Get, code and text    Send_X(..., Callback<ResX> _response, FailWithArgs _fail)
//   Get, code             Send_X(..., Callback<ResX> _response, FailCode _fail)
//   MultiGet              Send_X(..., Callback<the call's reply record> _response[, FailCode])
//   Post                  Send_X(..., Callback<ResX> _response)
//   Raw                   Send_X(..., RawCallback _response)
//
// A combination no row uses has no signature, so a row that asks for one does not compile.

#include "net/protocol/Calls.h"

// The first type of a ReplyTypes list: the call's reply record.
namespace ServerProtocol {
template <class List>
struct ReplyRoot;
template <class T0, class... Tn>
struct ReplyRoot<ReplyTypes<T0, Tn...>> {
  using type = T0;
};
}  // namespace ServerProtocol

#define ZK_SEND_SIGNATURE_Get_None(M, Req, Res) \
  void M(bool _loading, ServerProtocol::Req _request, Callback<ServerProtocol::Res> _response)
#define ZK_SEND_SIGNATURE_Get_CodeArgs(M, Req, Res)                                            \
  void M(bool _loading, ServerProtocol::Req _request, Callback<ServerProtocol::Res> _response, \
         FailWithArgs _fail)
#define ZK_SEND_SIGNATURE_Get_Code(M, Req, Res)                                                \
  void M(bool _loading, ServerProtocol::Req _request, Callback<ServerProtocol::Res> _response, \
         FailCode _fail)
#define ZK_SEND_SIGNATURE_MultiGet_None(M, Req, Res)  \
  void M(bool _loading, ServerProtocol::Req _request, \
         Callback<ServerProtocol::ReplyRoot<ZK_REPLY_TYPES(Res)>::type> _response)
#define ZK_SEND_SIGNATURE_MultiGet_Code(M, Req, Res)  \
  void M(bool _loading, ServerProtocol::Req _request, \
         Callback<ServerProtocol::ReplyRoot<ZK_REPLY_TYPES(Res)>::type> _response, FailCode _fail)
#define ZK_SEND_SIGNATURE_Post_None(M, Req, Res) ZK_SEND_SIGNATURE_Get_None(M, Req, Res)
#define ZK_SEND_SIGNATURE_Post_Code(M, Req, Res) ZK_SEND_SIGNATURE_Get_Code(M, Req, Res)
#define ZK_SEND_SIGNATURE_Raw_None(M, Req, Res) \
  void M(bool _loading, ServerProtocol::Req _request, RawCallback _response)

// The declarations inside the class: every row but the hand-written ones.
#define ZK_SEND_DECLARE_Usual(M, Kind, Req, Res, Fail) \
  ZK_SEND_SIGNATURE_##Kind##_##Fail(M, Req, Res);
#define ZK_SEND_DECLARE_NoCaller(M, Kind, Req, Res, Fail) \
  ZK_SEND_DECLARE_Usual(M, Kind, Req, Res, Fail)
#define ZK_SEND_DECLARE_Debugging(M, Kind, Req, Res, Fail) \
  ZK_SEND_DECLARE_Usual(M, Kind, Req, Res, Fail)
#define ZK_SEND_DECLARE_DebuggingSpaces(M, Kind, Req, Res, Fail) \
  ZK_SEND_DECLARE_Usual(M, Kind, Req, Res, Fail)
#define ZK_SEND_DECLARE_HandWritten(M, Kind, Req, Res, Fail)
#define ZK_SEND_DECLARE(Area, Sub, Method, Kind, Req, Res, Fail, Ind, Note) \
  ZK_SEND_DECLARE_##Note(Method, Kind, Req, Res, Fail)
