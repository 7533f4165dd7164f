/*
 * Turns typed hub calls into MessagePack bytes for the streaming hub client, and its events back
 * into calls on the receiver. A call leaves through Call with its method id and packed argument,
 * and the task it returns ends when the answer arrives. An event enters through the handler set in
 * the constructor, and DispatchHubEvent checks its shape before the receiver hears of it. The
 * receiver is a bare pointer that this class does not own, so ForgetReceiver has to be called
 * before the receiver is destroyed.
 */
#include "content/chat/ChatHubClient.h"

#include <optional>
#include <string_view>
#include <utility>

#include "content/chat/ChatHubMethods.h"
#include "engine/base/log.h"
#include "engine/io/msgpack.h"
#include "engine/io/rpc/streaming_hub.h"

namespace ChatApp::Shared::Hubs {
namespace {

using engine::mpack::Value;
using engine::mpack::Writer;
namespace MP = MessagePackObjects;

// Refuses a number outside the 32-bit range instead of cutting it: 2147483648 is a valid int64 but
// gives no value here, and the event that carries it is dropped.
std::optional<int32_t> Int32(Value v) {
  const std::optional<int64_t> n = v.to_int64();
  if (!n || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*n);
}

// A text argument: a string, or nil for the null text.
std::optional<std::string> Text(Value v) {
  // Nil becomes a present but empty text, so the receiver cannot tell a null text from an empty
  // one. Only a value of another type gives no result and fails the event.
  if (v.is_nil()) return std::string();
  const auto s = v.to_str();
  if (!s) return std::nullopt;
  return std::string(*s);
}

// A record argument: an array, or nil for none.
bool RecordShape(Value v) { return v.is_nil() || v.is_array(); }

}  // namespace

// Every check comes before the receiver is called, so a refused event has no partial effect.
// Events with several arguments need an array of exactly their count: for OnLogin, [0, nil] is
// delivered with a null room list, while [0] is refused. The content of a record is not checked
// here, because the readers keep whatever fits.
bool DispatchHubEvent(IChatHubReceiver& receiver, int32_t methodId, Value a) {
  switch (methodId) {
    case Method::OnLogin: {
      const auto result = Int32(a[0]);
      // The readers turn anything but an array into null, so without RecordShape a number or text
      // in this place would pass for an absent list.
      if (!a.is_array() || a.size() != 2 || !result || !RecordShape(a[1])) return false;
      receiver.OnLogin(*result, MP::ReadRoomList(a[1]));
      return true;
    }
    case Method::OnGroupChat: {
      const auto result = Int32(a[0]);
      const auto groupid = Text(a[1]);
      if (!a.is_array() || a.size() != 3 || !result || !groupid || !RecordShape(a[2])) return false;
      receiver.OnGroupChat(*result, *groupid, MP::ReadSMessage(a[2]));
      return true;
    }
    case Method::OnPrivateChat: {
      const auto result = Int32(a[0]);
      if (!a.is_array() || a.size() != 2 || !result || !RecordShape(a[1])) return false;
      receiver.OnPrivateChat(*result, MP::ReadSMessage(a[1]));
      return true;
    }
    case Method::OnMoveLangChannel: {
      const auto result = Int32(a[0]);
      if (!a.is_array() || a.size() != 2 || !result || !RecordShape(a[1])) return false;
      receiver.OnMoveLangChannel(*result, MP::ReadRoom(a[1]));
      return true;
    }
    case Method::OnLucky: {
      const auto unitid = Int32(a[0]);
      const auto nickname = Text(a[1]);
      if (!a.is_array() || a.size() != 2 || !unitid || !nickname) return false;
      receiver.OnLucky(*unitid, *nickname);
      return true;
    }
    case Method::OnAdminNotice: {
      // A single argument is the value itself and not an array of one, so there is no element to
      // index and no size to check.
      const auto notice = Text(a);
      if (!notice) return false;
      receiver.OnAdminNotice(*notice);
      return true;
    }
    case Method::OnUpdatedGuildWarHero: {
      const auto heroid = Int32(a);
      if (!heroid) return false;
      receiver.OnUpdatedGuildWarHero(*heroid);
      return true;
    }
    // Answering true keeps OnBroadcastEvent from logging a warning for an unknown id.
    default:
      return true;  // an event this client does not know: dropped
  }
}

ChatHubClient::ChatHubClient(std::shared_ptr<engine::rpc::StreamingHubClient> client,
                             IChatHubReceiver* receiver)
    : client_(std::move(client)), receiver_(receiver) {
  client_->set_answer_filter([](int32_t methodId) { return IsCallId(methodId); });
  // The client outlives no stream it listens to: the handler goes with the stream's client.
  client_->set_event_handler(
      [this](int32_t methodId, Value argument) { OnBroadcastEvent(methodId, argument); });
}

// The stream client is shared and may live on after this object. Its event handler holds a bare
// this, so it has to be removed here or a later event would reach a destroyed object.
ChatHubClient::~ChatHubClient() {
  client_->set_event_handler(nullptr);
  client_->set_answer_filter(nullptr);
}

void ChatHubClient::OnBroadcastEvent(int32_t methodId, Value argument) {
  // Null after ForgetReceiver: the event is dropped without a log line.
  if (!receiver_) return;
  if (!DispatchHubEvent(*receiver_, methodId, argument)) {
    // The warning names the method id only, so no chat text from the argument gets into the log.
    engine::log::warning("chat: an event of method " + std::to_string(methodId) +
                         " with arguments of another shape was dropped");
  }
}

// The answer's bytes are discarded; callers learn only success or the error. The callback holds
// the task and not this object, so an answer that comes after the ChatHubClient is gone can still
// complete it.
HubTask ChatHubClient::Call(int32_t methodId, std::string argument) {
  auto task = engine::services::make_op<engine::services::Done>();
  client_->call(methodId, argument)
      ->on_done([task](const engine::services::AsyncOp<std::string>& answer) {
        if (answer.ok()) {
          task->succeed({});
        } else {
          task->fail(answer.error());
        }
      });
  return task;
}

std::string ChatHubClient::PackNone() {
  std::string out;
  Writer(out).nil();
  return out;
}
std::string ChatHubClient::Pack(const std::string& s) {
  std::string out;
  Writer(out).str(s);
  return out;
}
std::string ChatHubClient::Pack(int64_t v) {
  std::string out;
  Writer(out).integer(v);
  return out;
}
// The count given to array must equal the number of values written after it, or the reader would
// take the bytes wrongly. LuckyAsync("Ann", 7) becomes the array ["Ann", 7]; the overload below
// puts the number first for PrivateChatAsync.
std::string ChatHubClient::Pack(const std::string& a, int64_t b) {
  std::string out;
  Writer w(out);
  w.array(2);
  w.str(a);
  w.integer(b);
  return out;
}
std::string ChatHubClient::Pack(int64_t a, const std::string& b) {
  std::string out;
  Writer w(out);
  w.array(2);
  w.integer(a);
  w.str(b);
  return out;
}
std::string ChatHubClient::Pack(const std::string& a, const std::string& b) {
  std::string out;
  Writer w(out);
  w.array(2);
  w.str(a);
  w.str(b);
  return out;
}
// The list is the call's one argument, so its own array is the whole payload, with no outer array
// around it.
std::string ChatHubClient::Pack(const std::vector<WarJoinInfo>& decks) {
  std::string out;
  Writer w(out);
  MP::WriteWarJoinInfoList(w, decks);
  return out;
}

HubTask ChatHubClient::LoginAsync(const engine::Secret& token) {
  // The packed bytes hold the token in readable form, so neither they nor the argument of Call may
  // be logged.
  return Call(Method::LoginAsync, Pack(token.reveal()));
}
HubTask ChatHubClient::UpdatePlayerAsync() { return Call(Method::UpdatePlayerAsync, PackNone()); }
HubTask ChatHubClient::LuckyAsync(const std::string& nickname, int32_t unitid) {
  return Call(Method::LuckyAsync, Pack(nickname, int64_t{unitid}));
}
HubTask ChatHubClient::MoveLangChannelAsync(int32_t channel) {
  return Call(Method::MoveLangChannelAsync, Pack(int64_t{channel}));
}
HubTask ChatHubClient::GroupChatAsync(const std::string& groupid, const std::string& msg) {
  return Call(Method::GroupChatAsync, Pack(groupid, msg));
}
HubTask ChatHubClient::PrivateChatAsync(int64_t playerid, const std::string& msg) {
  return Call(Method::PrivateChatAsync, Pack(playerid, msg));
}
HubTask ChatHubClient::AdminNoticeAsync(const std::string& notice) {
  return Call(Method::AdminNoticeAsync, Pack(notice));
}
HubTask ChatHubClient::UpdateGuildWarDefenseDeckAsync(const std::vector<WarJoinInfo>& decks) {
  return Call(Method::UpdateGuildWarDefenseDeckAsync, Pack(decks));
}
HubTask ChatHubClient::UpdateAllCpAsync(int64_t allcp) {
  return Call(Method::UpdateAllCpAsync, Pack(allcp));
}
HubTask ChatHubClient::UpdateArenaCpAsync(int64_t arncp) {
  return Call(Method::UpdateArenaCpAsync, Pack(arncp));
}
HubTask ChatHubClient::UpdateWorldArenaCpAsync(int64_t wldcp) {
  return Call(Method::UpdateWorldArenaCpAsync, Pack(wldcp));
}
HubTask ChatHubClient::UpdateGuildWarCpAsync(int64_t warcp) {
  return Call(Method::UpdateGuildWarCpAsync, Pack(warcp));
}
HubTask ChatHubClient::ExitPrivateAsync(int64_t playerid) {
  return Call(Method::ExitPrivateAsync, Pack(playerid));
}
HubTask ChatHubClient::LogoutAsync() { return Call(Method::LogoutAsync, PackNone()); }

// Closing and waiting for the end of the stream are matters of the stream client, not hub methods,
// so they bypass Call and carry no method id.
HubTask ChatHubClient::DisposeAsync() { return client_->dispose(); }
HubTask ChatHubClient::WaitForDisconnect() { return client_->wait_for_disconnect(); }

}  // namespace ChatApp::Shared::Hubs
