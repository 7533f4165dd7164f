/*
 * Expands the ZK_CALLS table twice at compile time: first into one array of reply names per call
 * that is not raw, then into the rows of kCalls, whose spans point at those arrays. The arrays
 * must therefore come first. The kind column picks the helper macro by token pasting, so a new
 * kind needs one in both families.
 */
#include "net/protocol/Calls.h"

#include <array>
#include <cstddef>

namespace ServerProtocol {

namespace {

// The reply names of each row, as the table spells them.
#define ZK_CALL_REPLY_NAME(T) #T,
// The array is named after the method, so two rows with the same method name would not compile.
#define ZK_CALL_REPLIES_Get(Method, Res) constexpr std::string_view kReplies_##Method[] = {#Res};
#define ZK_CALL_REPLIES_Post(Method, Res) ZK_CALL_REPLIES_Get(Method, Res)
#define ZK_CALL_REPLIES_Gate(Method, Res) ZK_CALL_REPLIES_Get(Method, Res)
// Raw calls get no array; their row takes an empty span instead.
#define ZK_CALL_REPLIES_Raw(Method, Res)
// Here Res is itself a list macro: for MailTake it yields three names, and the trailing comma is
// legal in the braces.
#define ZK_CALL_REPLIES_MultiGet(Method, Res) \
  constexpr std::string_view kReplies_##Method[] = {Res(ZK_CALL_REPLY_NAME)};
#define ZK_CALL_REPLIES(Area, Sub, Method, Kind, Req, Res, Fail, Ind, Note) \
  ZK_CALL_REPLIES_##Kind(Method, Res)
ZK_CALLS(ZK_CALL_REPLIES)

#define ZK_CALL_REPLY_SPAN_Get(Method) std::span<const std::string_view>(kReplies_##Method)
#define ZK_CALL_REPLY_SPAN_Post(Method) ZK_CALL_REPLY_SPAN_Get(Method)
#define ZK_CALL_REPLY_SPAN_Gate(Method) ZK_CALL_REPLY_SPAN_Get(Method)
#define ZK_CALL_REPLY_SPAN_MultiGet(Method) ZK_CALL_REPLY_SPAN_Get(Method)
#define ZK_CALL_REPLY_SPAN_Raw(Method) std::span<const std::string_view>()
#define ZK_CALL_ROW(Area, Sub, Method, Kind, Req, Res, Fail, Ind, Note) \
  CallRow{ProtocolType::Area,                                           \
          ProtocolSubType::Sub,                                         \
          #Method,                                                      \
          CallKind::Kind,                                               \
          #Req,                                                         \
          ZK_CALL_REPLY_SPAN_##Kind(Method),                            \
          FailForm::Fail,                                               \
          Indicator::Ind,                                               \
          CallNote::Note},
constexpr CallRow kCalls[] = {ZK_CALLS(ZK_CALL_ROW)};

}  // namespace

std::span<const CallRow> AllCalls() { return kCalls; }

// Scans in table order, so the first match wins; the returned row is static and must not be freed.
const CallRow* FindCall(ProtocolType area, ProtocolSubType action) {
  for (const CallRow& row : kCalls) {
    if (row.area == area && row.action == action) return &row;
  }
  return nullptr;
}

}  // namespace ServerProtocol
