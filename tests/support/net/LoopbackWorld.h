#pragma once
// The loopback world, for tests and local runs only: a player with something in every content,
// served by the loopback game server from the reply files of a world folder (samples/world/).
// Each call the world knows has one file, "calls/<Area>/<Action>.json", the reply body as the
// game server sends it; a call answered with one of its reply kinds names the kind's class in the
// file name ("calls/Account/Login.ResAccountLogin_Normal.json"). Five markers in a body are the
// running server's own facts: "${table}" the balance tables' digest, "${now}" the server time,
// "${token}" the session's token, "${chat}" the chat hub's address (empty without a hub) and
// "${files}" the address under which the server serves the world's "files/" (the pictures of the
// login banners), "http://127.0.0.1:<port>/world/".
//
// A call may be answered differently on some of its times: "calls/<Area>/<Action>~<N>.json" (with
// a reply kind, "<Action>~<N>.<Kind>.json") is the reply to its N-th request since the server
// started, counted from 1, and "<Action>.json" answers every other; a player whose state moves
// between two visits (a season's result shown once, a new dice throw) is written that way.
//
// The world's "tables/<Name>.csv" replace the balance tables of those names (UseBattleSamples),
// and its "gate.json" adds its fields to the gate's start-up reply.
//
// The start-up protocol stays the server's own (the gate, the balance and localization archives,
// the bundles, the campaign's begin and finish on the battle sample's stages); every other call
// is answered from its file, and a call without one with the result SYSTEM_ERROR, logged through
// `log` and kept in the world's list of unknown calls: never with an empty success.
//
//   auto world = gametest::LoadWorld("samples/world");            // Result<World>
//   gametest::ServeStartupData(game, data, http.url(""));
//   auto served = gametest::ServeWorld(game, data, *world, log);  // after the start-up data

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/result.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"

namespace gametest {

// One reply file: the body and the reply kind it names (empty: the bare reply record).
struct WorldReply {
  std::string body;
  std::string alternative;
};

// One event the world's chat hub sends a client after its login ("chat.json"): how many seconds
// after the login, and the hub's frame ([event id, argument] in MessagePack).
struct ChatEvent {
  double after = 0;
  std::string frame;
};

// The chat script ("chat.json"): the events after a login, and the player's own record, which the
// hub puts on the player's messages when it sends them back to their channel.
struct ChatScript {
  std::vector<ChatEvent> onLogin;
  struct Sender {
    int64_t playerid = 0;
    std::string nickname;
    std::string profileids;
  };
  std::optional<Sender> sender;
};

struct World {
  std::map<std::pair<Area, Action>, WorldReply> replies;
  // The calls answered differently on some of their times ("<Action>~<N>.json"): by call, the
  // replies by the request's number, counted from 1.
  std::map<std::pair<Area, Action>, std::map<int, WorldReply>> byTime;
  // What the chat hub plays of the world's other players, from "chat.json" (none without one).
  ChatScript chat;
  // The balance tables the world brings ("tables/<Name>.csv", by table name), served in place of
  // the generated ones (the events the player sees running, their pages and rewards).
  std::map<std::string, std::string> tables;
  // The files of "files/" by their path under it ("banner/camp.png"), served under "/world/".
  std::map<std::string, std::string> files;
  // The members of "gate.json" (a JSON record, its braces taken off): fields the gate's start-up
  // reply adds to the server's own (the coupon entry and region move offered, the community
  // pages), facts put in for their markers; empty without the file.
  std::string gate;
  // The language tables of "localize/" by file name ("LangEN.csv"): the texts its windows show,
  // served as the localization archive in place of the generated one (UseWorldTexts).
  std::map<std::string, std::string> texts;
};

// Reads every reply file of the folder's "calls/", every table of its "tables/", every language
// table of its "localize/" and every file of its "files/" (all optional), and its "chat.json" and
// "gate.json" (optional); a file that names no call, names a reply kind twice or whose body is
// not JSON, a table file that names no table, a gate file that is no JSON record, or a chat
// script that does not read (ChatScriptOf), fails the load with its name. So does a reply to a
// call's N-th time ("~N", N from 1 to 1,000) without the call's own reply, or for a call whose
// replies the world makes (the arena's replays).
engine::Result<World> LoadWorld(const std::filesystem::path& folder);

// The chat script: {"sender": [player id, nickname, profile ids], "on_login": [{"after": seconds,
// "event": "OnLogin", "argument": A}, ...]}, each argument written as MessagePack with arrays for
// records (their fields in order), {"$time": "2030-01-01T09:00:00"} for an instant and plain JSON
// values for the rest. The event's id is the hub's id of that name. Fails naming the event for a
// value it cannot write, or the sender when it is not of that form.
engine::Result<ChatScript> ChatScriptOf(std::string_view text);

// The world's language tables as the data's localization archive (with the generated word filter
// unless the world brings "Prohibit.csv"); nothing changes for a world without them.
engine::Result<void> UseWorldTexts(StartupData& data, const World& world);

// A call's replies in turn, the one to its first request first: the reply to each time up to the
// last one the world names ("~N"), then its own reply, which answers every later request. Empty
// for a call the world does not know.
std::vector<WorldReply> RepliesInTurn(const World& world, Area area, Action action);

// The calls the world was asked for and does not know, as "/Area/Action", in order.
class UnknownCalls {
 public:
  void Add(std::string path) {
    const std::lock_guard<std::mutex> hold(lock_);
    paths_.push_back(std::move(path));
  }
  std::vector<std::string> Paths() const {
    const std::lock_guard<std::mutex> hold(lock_);
    return paths_;
  }

 private:
  mutable std::mutex lock_;
  std::vector<std::string> paths_;
};

// The calls the world leaves to the server's own start-up protocol.
bool ServedByStartup(Area area, Action action);

// Answers every call but the start-up protocol's from the world (see above); call it after
// ServeStartupData. `log` sees one line per unknown call.
std::shared_ptr<UnknownCalls> ServeWorld(LoopbackGameServer& game, const StartupData& data,
                                         const World& world,
                                         std::function<void(const std::string&)> log);

}  // namespace gametest
