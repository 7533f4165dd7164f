/*
 * Turns the calls of the protocol table into routes on the wrapped HTTP server, and the requests
 * that server received back into typed records. Default, chosen, result-code and scripted replies
 * all pass through answer(), which derives the route from the call's row; answer_in_turn() routes
 * a responder of its own. Reading goes the other way: requests() finds the row by path, parses the
 * fields by HTTP method and hands them to the call's codec. Only the digest is kept here, while
 * routes and received requests live in the HTTP server.
 */
#include "support/net/LoopbackGameServer.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/enum.h"

namespace gametest {

namespace {

const CallCodec* CodecOf(Area area, Action action) {
  const CodecTable& all = AllCodecs();
  auto it = all.find({area, action});
  return it == all.end() ? nullptr : &it->second;
}

}  // namespace

LoopbackGameServer::LoopbackGameServer(engine::testing::LoopbackServer& http) : http_(http) {
  // Member initialisers have already run, so these first default bodies carry the digest "0".
  for (const ServerProtocol::CallRow& row : ServerProtocol::AllCalls()) reset(row.area, row.action);
}

std::string LoopbackGameServer::PathOf(const ServerProtocol::CallRow& row) {
  return "/" + engine::enum_name(row.area) + "/" + engine::enum_name(row.action);
}

// The call of each path, built once: the requests are decoded again on every look, and tests
// look once a frame while they wait for a request to go out. Where two calls share a path the
// later one in the call table names it.
const ServerProtocol::CallRow* LoopbackGameServer::CallOfPath(const std::string& path) {
  // The map holds addresses of rows, so it relies on AllCalls() handing out a table that outlives
  // it.
  static const std::unordered_map<std::string, const ServerProtocol::CallRow*> byPath = [] {
    std::unordered_map<std::string, const ServerProtocol::CallRow*> out;
    for (const ServerProtocol::CallRow& row : ServerProtocol::AllCalls())
      out.insert_or_assign(PathOf(row), &row);
    return out;
  }();
  auto it = byPath.find(path);
  return it == byPath.end() ? nullptr : it->second;
}

std::string LoopbackGameServer::MethodOf(const ServerProtocol::CallRow& row) {
  return row.kind == ServerProtocol::CallKind::Post ? "POST" : "GET";
}

void LoopbackGameServer::set_table_digest(std::string digest) {
  digest_ = std::move(digest);
  // Bodies are built when a route is set, so a new digest reaches the replies only by routing
  // every call again. This also drops the replies a test has scripted: set the digest first, then
  // script.
  for (const ServerProtocol::CallRow& row : ServerProtocol::AllCalls()) reset(row.area, row.action);
}

void LoopbackGameServer::answer(Area area, Action action, Reply reply) {
  const ServerProtocol::CallRow* row = ServerProtocol::FindCall(area, action);
  if (row) http_.route(MethodOf(*row), PathOf(*row), std::move(reply));
}

void LoopbackGameServer::answer_in_turn(Area area, Action action, std::vector<Reply> replies) {
  const ServerProtocol::CallRow* row = ServerProtocol::FindCall(area, action);
  // An empty list has no last reply to repeat, and size() - 1 below would wrap around; the earlier
  // answer stays in place.
  if (!row || replies.empty()) return;
  // Requests are served on the connections' threads.
  auto next = std::make_shared<std::atomic<size_t>>(0);
  auto list = std::make_shared<const std::vector<Reply>>(std::move(replies));
  http_.route(MethodOf(*row), PathOf(*row),
              engine::testing::LoopbackServer::Responder(
                  [next, list](const engine::testing::LoopbackServer::Received&) {
                    // The atomic step gives concurrent requests different indexes. Three replies
                    // are served as 0, 1, 2, 2, 2 and so on.
                    const size_t i = next->fetch_add(1);
                    return (*list)[std::min(i, list->size() - 1)];
                  }));
}

void LoopbackGameServer::answer_result(Area area, Action action, int32_t result,
                                       std::optional<std::string> args) {
  engine::testing::LoopbackServer::Headers headers;
  if (args) headers.emplace_back("zkargs", *args);
  answer(area, action,
         Reply(200, "{\"result\":" + std::to_string(result) + "}", std::move(headers)));
}

void LoopbackGameServer::choose(Area area, Action action, std::string_view alternative) {
  engine::testing::LoopbackServer::Headers headers;
  if (!alternative.empty()) headers.emplace_back(std::string(alternative), "1");
  answer(area, action, Reply(200, default_body(area, action, alternative), std::move(headers)));
}

void LoopbackGameServer::reset(Area area, Action action) { choose(area, action, {}); }

std::string LoopbackGameServer::default_body(Area area, Action action,
                                             std::string_view alternative) const {
  const CallCodec* codec = CodecOf(area, action);
  // A call without a codec still gets a body that reads as success.
  return codec ? codec->reply_body(alternative, digest_) : std::string("{\"result\":0}");
}

std::vector<ServerRequest> LoopbackGameServer::requests() const {
  std::vector<ServerRequest> out;
  for (const engine::testing::LoopbackServer::Received& got : http_.received()) {
    ServerRequest request;
    request.method = got.method;
    request.path = got.path;
    request.row = CallOfPath(got.path);
    // The method that arrived picks the parser, not the one the row expects, so a request sent the
    // wrong way still shows its fields beside its error.
    request.fields = got.method == "POST" ? ParseForm(got.body) : ParseQuery(got.query);
    const CallCodec* codec =
        request.row ? CodecOf(request.row->area, request.row->action) : nullptr;
    if (!request.row) {
      request.error = "no call has this path";
    } else if (MethodOf(*request.row) != got.method) {
      request.error = "the call is not sent by " + got.method;
    } else if (!codec) {
      request.error = "no codec for the call";
    } else {
      request.record = codec->read_request(request.fields, request.error);
      // Without a record the type stays void, so as<Req>() gives null for an unreadable request.
      if (request.record) request.type = codec->request_type;
    }
    out.push_back(std::move(request));
  }
  return out;
}

}  // namespace gametest
