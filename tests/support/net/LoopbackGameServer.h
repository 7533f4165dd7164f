#pragma once
// A game server on the loopback address for tests and local runs: it answers every call of the
// call table (net/protocol/Calls.h) on "/{Area}/{Action}", records what arrives and reads each
// request back into the call's request record with a parser of its own (the server's view of
// the wire, not the client's query builder).
//
//   engine::testing::LoopbackServer http;
//   gametest::LoopbackGameServer game(http);       // routes every call; http.start() as usual
//   GameServer::curLiveAddress = http.url("");
//   game.answer(Area::Mail, Action::Take, Reply(200, "{\"result\":5}"));
//   game.choose(Area::Mail, Action::Take, "ResMailTake_Attached");
//   ... the client sends ...
//   std::vector<gametest::ServerRequest> got = game.requests();
//
// By default a call is answered with its reply record holding its defaults and result 0; a
// reply record with the balance-table checksum carries the server's (set_table_digest). A call
// with several reply kinds answers with its bare reply record and no class header until a test
// chooses an alternative. Nothing is written to disk; the server never runs in the client.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/testing/loopback_server.h"
#include "net/protocol/Calls.h"

namespace gametest {

using Area = ServerProtocol::ProtocolType;
using Action = ServerProtocol::ProtocolSubType;
using Reply = engine::testing::LoopbackServer::Reply;
// A good reply (status 200, result 0) with these members (JSON text without braces).
inline Reply GoodReply(const std::string& members) {
  return Reply(200, "{\"result\":0" + (members.empty() ? std::string() : "," + members) + "}");
}
// Names and values of a query or form, decoded, in the order sent.
using Fields = std::vector<std::pair<std::string, std::string>>;

// A request as the server read it.
struct ServerRequest {
  const ServerProtocol::CallRow* row = nullptr;  // nullptr: the path names no call
  std::string method;                            // "GET" or "POST"
  std::string path;                              // "/Area/Action"
  Fields fields;                                 // the query's or the form's
  std::shared_ptr<const void> record;            // the request record; null when unreadable
  std::type_index type = typeid(void);           // the record's type
  std::string error;                             // why the request could not be read

  template <class Req>
  const Req* as() const& {
    return type == typeid(Req) ? static_cast<const Req*>(record.get()) : nullptr;
  }
  // requests() makes its records anew: a record of a request out of that list dies with it.
  template <class Req>
  const Req* as() const&& = delete;
};

// What the server knows of the records of one call (net/codecs/CallCodec.h makes them).
struct CallCodec {
  // Reads the fields into a new request record; on failure returns null and sets `error`.
  std::function<std::shared_ptr<const void>(const Fields&, std::string& error)> read_request;
  std::type_index request_type = typeid(void);
  // The default reply body: of the reply record, or of the named alternative of a call with
  // several reply kinds (empty: the bare reply record); `digest` goes into a reply that has the
  // balance-table checksum.
  std::function<std::string(std::string_view alternative, const std::string& digest)> reply_body;
};
using CodecTable = std::map<std::pair<Area, Action>, CallCodec>;

// The codecs of every call, area group by area group (net/codecs/*.cpp).
const CodecTable& AllCodecs();

class LoopbackGameServer {
 public:
  explicit LoopbackGameServer(engine::testing::LoopbackServer& http);

  // The checksum that replies with a balance-table field carry (default "0").
  void set_table_digest(std::string digest);
  // Answers a call with a scripted reply from now on (status, headers, body, delay, drop, cut).
  void answer(Area area, Action action, Reply reply);
  // Answers a call with the replies in turn, one per request; the last answers every later one.
  void answer_in_turn(Area area, Action action, std::vector<Reply> replies);
  // Answers a call with its default reply with this result code (and the "zkargs" header when
  // `args` is given).
  void answer_result(Area area, Action action, int32_t result,
                     std::optional<std::string> args = std::nullopt);
  // A call with several reply kinds: answers with the named alternative (its class name as a
  // response header) and its defaults; an empty name answers the bare reply record.
  void choose(Area area, Action action, std::string_view alternative);
  // Back to the default reply of a call.
  void reset(Area area, Action action);

  // The default reply body of a call, as answered now.
  std::string default_body(Area area, Action action, std::string_view alternative = {}) const;

  // Every request that arrived, read back, in order.
  std::vector<ServerRequest> requests() const;
  engine::testing::LoopbackServer& http() { return http_; }

  // The server's reading of a query ("a=1&b=x%20y&") or a form body ("a=1&b=x+y").
  static Fields ParseQuery(std::string_view query);
  static Fields ParseForm(std::string_view body);

 private:
  static std::string PathOf(const ServerProtocol::CallRow& row);
  // The call a path names, or nullptr.
  static const ServerProtocol::CallRow* CallOfPath(const std::string& path);
  static std::string MethodOf(const ServerProtocol::CallRow& row);

  engine::testing::LoopbackServer& http_;
  std::string digest_ = "0";
};

}  // namespace gametest
