#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of the HTTP client. It listens on an ephemeral
// port on a thread of its own, gives each connection a thread, records every request and answers
// with scripted replies: after a delay, or by dropping the connection (closed without a reply),
// or by failing it (the head promises more body than is sent before the close).
//
//   engine::testing::LoopbackServer server;
//   ASSERT_TRUE(server.start());
//   server.route("GET", "/ping", LoopbackServer::Reply(200, "pong").after(0.1));
//   client.send({http::Method::Get, server.url("/ping?x=1")});
//
// Every connection answers one request and closes. Everything is bounded: the number of
// connections, the request size, the time a request may take to arrive and the delay; stop()
// (or the destructor) cuts delays short and joins every thread. Only the loopback address is used.
//
// Plain POSIX sockets: header-only and needing nothing but the threads library.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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
    std::string target;  // path and query as sent
    std::string path;
    std::string query;   // after '?', empty without one
    Headers headers;
    std::string body;
    std::optional<std::string> header(std::string_view name) const {
      for (const auto& [n, v] : headers) {
        if (lower(n) == lower(name)) return v;
      }
      return std::nullopt;
    }
  };

  static constexpr int kMaxConnections = 32;
  static constexpr size_t kMaxRequestBytes = 1 << 20;
  static constexpr double kReadTimeoutSeconds = 2.0;
  static constexpr double kMaxDelaySeconds = 10.0;

  LoopbackServer() = default;
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { stop(); }

  // Binds 127.0.0.1 on a port the system picks and starts serving; false when that fails.
  bool start() {
    if (listen_fd_ >= 0) return true;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr = loopback(0);
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      ::close(fd);
      return false;
    }
    listen_fd_ = fd;
    port_ = ntohs(addr.sin_port);
    stopping_ = false;
    acceptor_ = std::thread([this] { accept_loop(); });
    return true;
  }

  // Stops accepting, cuts delays short, closes every connection and joins the threads.
  void stop() {
    if (listen_fd_ < 0) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& t : connections_) {
      if (t.joinable()) t.join();
    }
    connections_.clear();
    ::close(listen_fd_);
    listen_fd_ = -1;
  }

  uint16_t port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the target ("/path?query").
  std::string url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
  }

  // The reply to a method and path (the target without its query). Unrouted requests get 404.
  void route(std::string method, std::string path, Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[{std::move(method), std::move(path)}] = std::move(reply);
  }

  // Requests in the order they arrived (recorded before any delay).
  std::vector<Received> received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }
  size_t received_count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_.size();
  }
  // Waits until n requests have arrived; false after timeout_s of wall time.
  bool wait_for_requests(size_t n, double timeout_s) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_for(lock, std::chrono::duration<double>(timeout_s),
                             [&] { return received_.size() >= n; });
  }

 private:
  using Clock = std::chrono::steady_clock;

  static std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  static std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
  }
  static sockaddr_in loopback(uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    return addr;
  }
  static const char* reason(int status) {
    switch (status) {
      case 200: return "OK";
      case 204: return "No Content";
      case 400: return "Bad Request";
      case 403: return "Forbidden";
      case 404: return "Not Found";
      case 500: return "Internal Server Error";
      case 503: return "Service Unavailable";
      default: return "Status";
    }
  }

  bool stopping() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return stopping_;
  }

  void accept_loop() {
    while (!stopping()) {
      pollfd p{listen_fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      if (static_cast<int>(connections_.size()) >= kMaxConnections) {
        ::close(fd);
        continue;
      }
      connections_.emplace_back([this, fd] {
        serve(fd);
        ::close(fd);
      });
    }
  }

  // Reads one request: false when it does not arrive whole in time, is too big or is not HTTP.
  bool read_request(int fd, Received& req) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(kReadTimeoutSeconds);
    std::string data;
    size_t head_end = std::string::npos;
    size_t need = 0;
    bool continued = false;
    char buf[4096];
    for (;;) {
      if (head_end == std::string::npos) {
        head_end = data.find("\r\n\r\n");
        if (head_end != std::string::npos) {
          if (!parse_head(std::string_view(data).substr(0, head_end), req)) return false;
          std::optional<std::string> length = req.header("content-length");
          need = length ? std::strtoull(length->c_str(), nullptr, 10) : 0;
          if (need > kMaxRequestBytes) return false;
          std::optional<std::string> expect = req.header("expect");
          if (expect && lower(*expect) == "100-continue" && !continued) {
            continued = true;
            if (!write_all(fd, "HTTP/1.1 100 Continue\r\n\r\n")) return false;
          }
        }
      }
      if (head_end != std::string::npos && data.size() >= head_end + 4 + need) {
        req.body = data.substr(head_end + 4, need);
        return true;
      }
      if (data.size() > kMaxRequestBytes + 65536 || stopping()) return false;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 50))) <= 0) continue;
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return false;
      data.append(buf, static_cast<size_t>(n));
    }
  }

  static bool parse_head(std::string_view head, Received& req) {
    size_t eol = head.find("\r\n");
    const std::string_view line = head.substr(0, eol);
    const size_t sp1 = line.find(' ');
    const size_t sp2 = line.rfind(' ');
    if (sp1 == std::string_view::npos || sp2 == sp1) return false;
    if (line.substr(sp2 + 1).substr(0, 5) != "HTTP/") return false;
    req.method = std::string(line.substr(0, sp1));
    req.target = std::string(line.substr(sp1 + 1, sp2 - sp1 - 1));
    const size_t q = req.target.find('?');
    req.path = req.target.substr(0, q);
    req.query = q == std::string::npos ? std::string() : req.target.substr(q + 1);
    while (eol != std::string_view::npos) {
      const size_t start = eol + 2;
      eol = head.find("\r\n", start);
      const std::string_view h = head.substr(start, eol == std::string_view::npos ? eol : eol - start);
      const size_t colon = h.find(':');
      if (colon == std::string_view::npos) continue;
      req.headers.emplace_back(std::string(trim(h.substr(0, colon))),
                               std::string(trim(h.substr(colon + 1))));
    }
    return true;
  }

  bool write_all(int fd, std::string_view bytes) const {
    const auto deadline = Clock::now() + std::chrono::duration<double>(kReadTimeoutSeconds);
    while (!bytes.empty()) {
      if (Clock::now() > deadline || stopping()) return false;
      pollfd p{fd, POLLOUT, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  }

  void serve(int fd) {
    Received req;
    if (!read_request(fd, req)) return;
    Reply reply;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = routes_.find({req.method, req.path});
      if (it != routes_.end()) {
        reply = it->second;
      } else {
        reply.status = 404;
        reply.body = "no route";
      }
      received_.push_back(req);
    }
    arrived_.notify_all();
    if (reply.delay_s > 0) {
      const double delay = std::min(reply.delay_s, kMaxDelaySeconds);
      std::unique_lock<std::mutex> lock(mutex_);
      if (wake_.wait_for(lock, std::chrono::duration<double>(delay), [this] { return stopping_; })) {
        return;  // stopped while waiting: the connection just closes
      }
    }
    if (reply.action == Action::Drop) return;
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) + "\r\n";
    for (const auto& [n, v] : reply.headers) head += n + ": " + v + "\r\n";
    std::string_view body = reply.body;
    size_t announced = body.size();
    if (reply.action == Action::Fail) {
      announced = body.size() + 64;
      body = body.substr(0, body.size() / 2);
    }
    head += "Content-Length: " + std::to_string(announced) + "\r\nConnection: close\r\n\r\n";
    if (write_all(fd, head)) write_all(fd, body);
    ::shutdown(fd, SHUT_WR);
  }

  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::condition_variable wake_;
  bool stopping_ = false;
  int listen_fd_ = -1;
  uint16_t port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // touched by the acceptor only, joined after it
  std::map<std::pair<std::string, std::string>, Reply> routes_;
  std::vector<Received> received_;
};

// A loopback port that refuses connections: bound but not listening for as long as this lives,
// so no other program can take it meanwhile.
class ClosedPort {
 public:
  ClosedPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
      port_ = ntohs(addr.sin_port);
    }
  }
  ~ClosedPort() {
    if (fd_ >= 0) ::close(fd_);
  }
  ClosedPort(const ClosedPort&) = delete;
  ClosedPort& operator=(const ClosedPort&) = delete;

  uint16_t port() const { return port_; }  // 0 when no port could be bound
  std::string url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
  }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace engine::testing
