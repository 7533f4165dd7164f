#pragma once
// The records of the mailbox calls: reading the mailbox, taking the attachments of one mail or of
// all, and removing mail.
//
// Mail/Take answers with one of two alternatives of ResMailTake, named by the reply's header:
// ResMailTake_Empty when the mail had nothing attached, ResMailTake_Attached with what it granted.
// Both carry the base's `mailid`; the kind tag tells them apart when they are held through the
// base, the field-less ResMailTake_Empty included.

#include <cstdint>
#include <utility>

#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ContentRecords.h"
#include "model/define/SCurrency.h"
#include "model/define/SProperty.h"
#include "net/protocol/ProtocolCommon.h"

namespace ServerProtocol {

// Mail/Inbox: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqMailInbox(F, W)
struct ReqMailInbox : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMailInbox, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMailInbox)
  ReqMailInbox() = default;
  explicit ReqMailInbox(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Mail/Inbox: the mailbox.
#define ZK_FIELDS_ServerProtocol_ResMailInbox(F, W) \
  F(SharedList<Shared<ZKShare::Define::SMail>>, mails, nullptr)
struct ResMailInbox : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMailInbox, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMailInbox)
};

// Mail/Take: the mail whose attachments are taken.
#define ZK_FIELDS_ServerProtocol_ReqMailTake(F, W) F(int32_t, mailid, 0)
struct ReqMailTake : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMailTake, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMailTake)
  ReqMailTake() = default;
  ReqMailTake(engine::Secret _token, int32_t _mailid)
      : IRequestCommon{std::move(_token)}, mailid(_mailid) {}
};

// Which Mail/Take reply a record is. Not a wire field.
#define ZK_ENUM_ServerProtocol_ResMailTakeKind(X) \
  X(ResMailTake, 0) X(ResMailTake_Empty, 1) X(ResMailTake_Attached, 2)
ENGINE_ENUM(ResMailTakeKind, int32_t, ZK_ENUM_ServerProtocol_ResMailTakeKind)

// Mail/Take: the mail taken; the base of both alternatives.
#define ZK_FIELDS_ServerProtocol_ResMailTake(F, W) F(int32_t, mailid, 0)
struct ResMailTake : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMailTake, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMailTake)
  ResMailTakeKind kind = ResMailTakeKind::ResMailTake;
};

// Mail/Take, when the mail had nothing attached: only the base's fields.
#define ZK_FIELDS_ServerProtocol_ResMailTake_Empty(F, W)
struct ResMailTake_Empty : ResMailTake {
  ENGINE_FIELDS_DERIVED(ResMailTake_Empty, ResMailTake, ZK_FIELDS_ServerProtocol_ResMailTake_Empty)
  ResMailTake_Empty() { kind = ResMailTakeKind::ResMailTake_Empty; }
};

// Mail/Take, with what the mail's attachments granted and the currency amounts after it.
#define ZK_FIELDS_ServerProtocol_ResMailTake_Attached(F, W) \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr)      \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)
struct ResMailTake_Attached : ResMailTake {
  ENGINE_FIELDS_DERIVED(ResMailTake_Attached, ResMailTake,
                        ZK_FIELDS_ServerProtocol_ResMailTake_Attached)
  ResMailTake_Attached() { kind = ResMailTakeKind::ResMailTake_Attached; }
};

// Mail/TakeAll: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqMailTakeAll(F, W)
struct ReqMailTakeAll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMailTakeAll, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMailTakeAll)
  ReqMailTakeAll() = default;
  explicit ReqMailTakeAll(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Mail/TakeAll: the mails taken, what they granted together and the currency amounts after it.
#define ZK_FIELDS_ServerProtocol_ResMailTakeAll(F, W)  \
  F(SharedList<int32_t>, mailids, nullptr)             \
  F(Shared<ZKShare::Define::SProperty>, gain, nullptr) \
  F(Shared<ZKShare::Define::SCurrency>, currency, nullptr)
struct ResMailTakeAll : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMailTakeAll, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMailTakeAll)
};

// Mail/Remove: the mail to remove.
#define ZK_FIELDS_ServerProtocol_ReqMailRemove(F, W) F(int32_t, mailid, 0)
struct ReqMailRemove : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMailRemove, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMailRemove)
  ReqMailRemove() = default;
  ReqMailRemove(engine::Secret _token, int32_t _mailid)
      : IRequestCommon{std::move(_token)}, mailid(_mailid) {}
};

// Mail/Remove: the mail removed.
#define ZK_FIELDS_ServerProtocol_ResMailRemove(F, W) F(int32_t, mailid, 0)
struct ResMailRemove : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMailRemove, IResponseCommonV2, ZK_FIELDS_ServerProtocol_ResMailRemove)
};

// Mail/RemoveAll: no fields of its own.
#define ZK_FIELDS_ServerProtocol_ReqMailRemoveAll(F, W)
struct ReqMailRemoveAll : IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqMailRemoveAll, IRequestCommon, ZK_FIELDS_ServerProtocol_ReqMailRemoveAll)
  ReqMailRemoveAll() = default;
  explicit ReqMailRemoveAll(engine::Secret _token) : IRequestCommon{std::move(_token)} {}
};

// Mail/RemoveAll: the mails removed.
#define ZK_FIELDS_ServerProtocol_ResMailRemoveAll(F, W) F(SharedList<int32_t>, mailids, nullptr)
struct ResMailRemoveAll : IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResMailRemoveAll, IResponseCommonV2,
                        ZK_FIELDS_ServerProtocol_ResMailRemoveAll)
};

}  // namespace ServerProtocol
