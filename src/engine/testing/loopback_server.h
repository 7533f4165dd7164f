#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the HTTP client, built on cpp-httplib. It
// listens on an ephemeral port on a thread of its own, serves each connection on a worker thread,
// records every request and answers with scripted replies: after a delay, or by dropping the
// connection (closed without a reply), or by failing it (the head promises more body than is
// sent before the close).
//
//   engine::testing::LoopbackServer server;
//   ASSERT_TRUE(server.start());
//   server.route("GET", "/ping", LoopbackServer::Reply(200, "pong").after(0.1));
//   client.send({http::Method::Get, server.url("/ping?x=1")});
//
// Every connection answers one request and closes. Everything is bounded: the worker threads,
// the request size, the time a request may take to arrive and the delay; stop() (or the
// destructor) cuts delays short and joins every thread (a connection whose request has not begun
// to arrive is given up kReadTimeoutSeconds after it opened). Only the loopback address is used.
//
// Compiled into a small library of its own (zk_loopback_http, tests/support/CMakeLists.txt), the
// only code that includes cpp-httplib's header: the engine library does not link cpp-httplib, and
// a test unit using the server does not parse it.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace engine::testing {

class LoopbackServer {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  enum class Action {
    Answer,  // status line, headers, body
    Drop,    // close without a byte of reply
    Fail,    // a head announcing more body than follows, then close
  };

  struct Reply {
    int status = 200;
    std::string body;
    Headers headers;
    double delay_s = 0;  // before answering; capped at kMaxDelaySeconds, cut short by stop()
    Action action = Action::Answer;

    Reply() = default;
    Reply(int s, std::string b = {}, Headers h = {})
        : status(s), body(std::move(b)), headers(std::move(h)) {}
    static Reply dropped() { return Reply().with(Action::Drop); }
    // A head for the whole body, then half of it, then the close.
    static Reply cut(int s, std::string b) { return Reply(s, std::move(b)).with(Action::Fail); }
    Reply& after(double seconds) {
      delay_s = seconds;
      return *this;
    }
    Reply& with(Action a) {
      action = a;
      return *this;
    }
  };

  struct Received {
    std::string method;
    std::string target;  // path and query exactly as sent
    std::string path;    // the target before '?', still percent-encoded
    std::string query;   // after '?', empty without one
    Headers headers;     // as sent, ordered by name
    std::string body;    // as sent (a chunked body arrives joined)
    std::optional<std::string> header(std::string_view name) const;
  };

  static constexpr int kMaxConnections = 32;  // served at once; later ones wait for a worker
  static constexpr size_t kMaxRequestBytes = 1 << 20;
  static constexpr double kReadTimeoutSeconds = 2.0;
  static constexpr double kMaxDelaySeconds = 10.0;

  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  // Binds 127.0.0.1 on a port the system picks (or on `port` when it is not 0) and starts
  // serving; false when that fails (a port in use among them).
  bool start(uint16_t fixed_port = 0);

  // Stops accepting, cuts delays short, closes every connection and joins the threads.
  void stop();

  uint16_t port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the target ("/path?query").
  std::string url(std::string_view target) const;

  // The reply to a method and path (the target without its query). Unrouted requests get 404.
  void route(std::string method, std::string path, Reply reply);

  // A reply made from each request as it arrives (on the connection's thread). It replaces a
  // fixed reply of the same method and path, and route() replaces it in turn.
  using Responder = std::function<Reply(const Received&)>;
  void route(std::string method, std::string path, Responder responder);

  // Keeps only the last `n` requests (0: all, the default), for a server that runs until
  // stopped.
  void keep_last_received(size_t n);

  // Requests in the order they arrived (recorded before any delay).
  std::vector<Received> received() const;
  size_t received_count() const;
  // Waits until n requests have arrived; false after timeout_s of wall time.
  bool wait_for_requests(size_t n, double timeout_s) const;

 private:
  class Backend;  // the httplib server
  class Workers;  // its connections' threads

  void serve(const httplib::Request& req, httplib::Response& res);

  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::condition_variable wake_;
  bool stopping_ = false;
  uint16_t port_ = 0;
  std::unique_ptr<Backend> backend_;
  std::atomic<bool> listen_done_{false};
  std::thread listener_;
  std::map<std::pair<std::string, std::string>, Reply> routes_;
  std::map<std::pair<std::string, std::string>, Responder> responders_;
  std::vector<Received> received_;
  size_t keep_last_ = 0;
};

// A loopback port that refuses connections: bound but not listening for as long as this lives,
// so no other program can take it meanwhile. (httplib binds only to listen, so plain sockets.)
class ClosedPort {
 public:
  ClosedPort();
  ~ClosedPort();
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;

  uint16_t port() const { return port_; }  // 0 when no port could be bound
  std::string url(std::string_view target) const;

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace engine::testing
