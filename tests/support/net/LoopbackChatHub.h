#pragma once
// A chat hub on the loopback address for tests and local runs: a generic gRPC service on
// 127.0.0.1 (an ephemeral port) serving the hub's duplex method, which reads every frame with a
// MessagePack reader of its own (the server's view of the wire, not the client's) and records
// the calls. It answers each call [id, method, argument] with [id, method, nil] unless scripted
// otherwise. It never runs in the client.
//
//   gametest::LoopbackChatHub hub;
//   ASSERT_TRUE(hub.start());
//   account chat address = hub.address();          // "127.0.0.1:PORT"
//   hub.refuse_streams(2);                          // the next two streams end at once
//   ... the client connects and calls ...
//   std::vector<gametest::HubCall> calls = hub.calls();
//   hub.push_event(method, argument_bytes);         // an event on the newest stream
//   hub.drop_streams();                             // every open stream ends
//
// Bounded: frames up to 1 MiB, at most 16 open streams and 100,000 recorded calls; a stream
// that sends what is not a call frame is recorded as such and answered with nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gametest {

// A call as the hub read it.
struct HubCall {
  int stream = 0;  // the stream's number, from 1, in the order opened
  int32_t message_id = 0;
  int32_t method_id = 0;
  std::string argument;  // the argument's bytes, as sent
  std::string frame;     // the whole frame's bytes
};

class LoopbackChatHub {
 public:
  // The response header naming the hub's message version.
  static constexpr const char* kVersionHeader = "hub-message-version";

  LoopbackChatHub();
  ~LoopbackChatHub();
  LoopbackChatHub(const LoopbackChatHub&) = delete;
  LoopbackChatHub& operator=(const LoopbackChatHub&) = delete;

  // Listens on 127.0.0.1 at an ephemeral port (or the one given); false when that failed.
  bool start(int port = 0);
  // The same over TLS with the certificate and its key (PEM): a client reaches it at
  // "https://127.0.0.1:PORT".
  bool start_tls(const std::string& certificate_pem, const std::string& private_key_pem,
                 int port = 0);
  // Ends every stream and stops listening.
  void stop();
  int port() const;
  // "127.0.0.1:PORT", the account's chat address.
  std::string address() const;

  // ---- Scripts (any thread; they hold from the next frame or stream on) ----
  // The version header's value on the streams that open from now on (none: no header).
  void set_version(std::optional<std::string> version);
  // The next n streams end at once, before any header, with status unavailable.
  void refuse_streams(int n);
  // Calls of the method are answered with the error frame [id, status, detail, nil].
  void answer_error(int32_t method_id, int32_t status, std::string detail);
  // Calls of the method are answered with this other method id in the answer.
  void answer_with_method(int32_t method_id, int32_t answer_method_id);
  // Calls of the method are held unanswered until release_held.
  void hold_answers(int32_t method_id);
  // Answers the held calls, in the order of the message ids given (the rest stay held).
  void release_held(const std::vector<int32_t>& message_ids);
  // Back to answering every call with nil at once.
  void reset_answers();

  // ---- Pushes ----
  // A frame of any bytes on the newest open stream; false when none is open.
  bool push(std::string frame);
  // The event frame [method id, argument] (`argument` one encoded value).
  bool push_event(int32_t method_id, std::string_view argument);
  // Ends every open stream with status unavailable.
  void drop_streams();
  // After each call of `login_method` (a client's login), sends that stream each frame at its
  // delay in seconds: the world's other players talking. Replaces an earlier script.
  void play_on_login(int32_t login_method, std::vector<std::pair<double, std::string>> frames);
  // The player's record the hub puts on the player's own messages: a call of `send_method` with
  // the argument [group id, text] comes back to that stream as the event `event_method` with
  // [0, group id, [now, player id, nickname, profile ids, text]], as the chat server sends a
  // message to its channel.
  struct Sender {
    int64_t playerid = 0;
    std::string nickname;
    std::string profileids;
  };
  void echo_group_chat(int32_t send_method, int32_t event_method, Sender sender);
  // A lucky draw told to every player: a call of `send_method` with the argument [nickname, unit
  // id] goes to every open stream as the event `event_method` with [unit id, nickname].
  void echo_lucky(int32_t send_method, int32_t event_method);

  // ---- What arrived ----
  std::vector<HubCall> calls() const;
  // The calls of one method, in order.
  std::vector<HubCall> calls_of(int32_t method_id) const;
  // Frames that were not calls, as received.
  std::vector<std::string> malformed() const;
  // Streams asked for (refused ones included), refused, and open now.
  int streams_opened() const;
  int streams_refused() const;
  int open_streams() const;
  // The gRPC method of the last stream ("/IChatHub/Connect").
  std::string last_method() const;

  // The hub's own MessagePack writing, for tests that script frames.
  static void WriteNil(std::string& out);
  static void WriteInt(std::string& out, int64_t v);
  static void WriteStr(std::string& out, std::string_view s);
  static void WriteArray(std::string& out, uint32_t n);
  // A timestamp (extension -1) of seconds and nanoseconds since 1970-01-01 UTC, in the narrowest
  // of its three forms.
  static void WriteTimestamp(std::string& out, int64_t seconds, uint32_t nanos);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace gametest
