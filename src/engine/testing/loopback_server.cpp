#include "engine/testing/loopback_server.h"

#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>

namespace engine::testing {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// httplib files the connection's addresses among the request headers; they were not sent.
bool added_by_httplib(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
         name == "LOCAL_PORT";
}

// The IPv4 port of a socket's own (or its peer's) address; -1 for anything else.
int port_of(int fd, bool peer) {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  sockaddr* a = reinterpret_cast<sockaddr*>(&addr);
  if ((peer ? ::getpeername(fd, a, &len) : ::getsockname(fd, a, &len)) != 0) return -1;
  if (addr.ss_family != AF_INET) return -1;
  return ntohs(reinterpret_cast<const sockaddr_in*>(&addr)->sin_port);
}

// The server's socket of the connection a request came on: the open socket whose own port is
// the request's local port and whose peer's port is the request's remote port (the client's
// socket, when the client is in this process, has them the other way round). -1 when the
// process's descriptors cannot be listed.
int connection_socket(const httplib::Request& req) {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  const int listing = ::dirfd(dir);
  int found = -1;
  while (const dirent* entry = ::readdir(dir)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd == listing) continue;
    if (port_of(static_cast<int>(fd), false) == req.local_port &&
        port_of(static_cast<int>(fd), true) == req.remote_port) {
      found = static_cast<int>(fd);
      break;
    }
  }
  ::closedir(dir);
  return found;
}

// Closes the connection without a reply. httplib writes a head for every request it handled,
// so the socket is shut down first: the client sees the connection end with nothing on it and
// httplib's writes fail (httplib ignores SIGPIPE). Should the socket not be found, the head
// announces a body that never comes, so the reply still fails.
void drop(const httplib::Request& req, httplib::Response& res) {
  const int fd = connection_socket(req);
  if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
  res.status = 500;
  res.set_content_provider(1, "application/octet-stream",
                           [](size_t, size_t, httplib::DataSink&) { return false; });
}

std::string loopback_url(uint16_t port, std::string_view target) {
  return "http://127.0.0.1:" + std::to_string(port) + std::string(target);
}

}  // namespace

// The httplib server, with the listening socket's backlog widened: the listener accepts one
// connection at a time, and a client opening many at once must not have its connects dropped
// (a dropped connect is retried only a second later).
class LoopbackServer::Backend : public httplib::Server {
 public:
  void widen_backlog(int backlog) { ::listen(svr_sock_.load(), backlog); }
};

// Runs each connection on a thread of its own, at most max_threads of them; the rest wait in
// line. shutdown() lets the workers finish what is queued (so every socket is closed) and
// joins them.
class LoopbackServer::Workers final : public httplib::TaskQueue {
 public:
  explicit Workers(size_t max_threads) : max_threads_(max_threads) {}
  ~Workers() override { shutdown(); }

  void enqueue(std::function<void()> job) override {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    if (jobs_.size() > idle_ && threads_.size() < max_threads_) {
      threads_.emplace_back([this] { work(); });
    }
    ready_.notify_one();
  }

  void shutdown() override {
    std::vector<std::thread> threads;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      shutting_down_ = true;
      threads.swap(threads_);
    }
    ready_.notify_all();
    for (std::thread& t : threads) t.join();
  }

 private:
  void work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      ++idle_;
      ready_.wait(lock, [this] { return !jobs_.empty() || shutting_down_; });
      --idle_;
      if (jobs_.empty()) return;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  const size_t max_threads_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;  // workers waiting for a job
  bool shutting_down_ = false;
};

std::optional<std::string> LoopbackServer::Received::header(std::string_view name) const {
  for (const auto& [n, v] : headers) {
    if (lower(n) == lower(name)) return v;
  }
  return std::nullopt;
}

LoopbackServer::LoopbackServer() = default;

LoopbackServer::~LoopbackServer() { stop(); }

bool LoopbackServer::start(uint16_t fixed_port) {
  if (backend_) return true;
  auto backend = std::make_unique<Backend>();
  const httplib::Server::Handler handler = [this](const httplib::Request& req,
                                                  httplib::Response& res) { serve(req, res); };
  // Any path, newlines in a decoded path included.
  const std::string any = "[\\s\\S]*";
  backend->Get(any, handler)
      .Post(any, handler)
      .Put(any, handler)
      .Patch(any, handler)
      .Delete(any, handler)
      .Options(any, handler);
  const auto read_timeout = std::chrono::duration<double>(kReadTimeoutSeconds);
  backend->set_address_family(AF_INET)
      .set_tcp_nodelay(true)  // a head and its body go out at once, not after a delayed ack
      .set_keep_alive_max_count(1)
      .set_keep_alive_timeout(static_cast<time_t>(kReadTimeoutSeconds))
      .set_read_timeout(read_timeout)
      .set_write_timeout(read_timeout)
      .set_payload_max_length(kMaxRequestBytes);
  backend->new_task_queue = [] { return new Workers(kMaxConnections); };
  const int port =
      fixed_port == 0
          ? backend->bind_to_any_port("127.0.0.1")
          : (backend->bind_to_port("127.0.0.1", fixed_port) ? static_cast<int>(fixed_port) : -1);
  if (port <= 0) return false;
  backend->widen_backlog(kMaxConnections);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = false;
  }
  port_ = static_cast<uint16_t>(port);
  listen_done_ = false;
  backend_ = std::move(backend);
  listener_ = std::thread([this] {
    backend_->listen_after_bind();
    listen_done_ = true;
  });
  return true;
}

void LoopbackServer::stop() {
  if (!backend_) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // httplib's stop() only reaches a listener that is already running.
  while (!backend_->is_running() && !listen_done_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!listen_done_) backend_->stop();
  listener_.join();  // the listener shuts its workers down, which finish their connections
  backend_.reset();
}

std::string LoopbackServer::url(std::string_view target) const {
  return loopback_url(port_, target);
}

void LoopbackServer::route(std::string method, std::string path, Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::pair<std::string, std::string> key{std::move(method), std::move(path)};
  responders_.erase(key);
  routes_[key] = std::move(reply);
}

void LoopbackServer::route(std::string method, std::string path, Responder responder) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::pair<std::string, std::string> key{std::move(method), std::move(path)};
  routes_.erase(key);
  responders_[key] = std::move(responder);
}

void LoopbackServer::keep_last_received(size_t n) {
  std::lock_guard<std::mutex> lock(mutex_);
  keep_last_ = n;
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

size_t LoopbackServer::received_count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return received_.size();
}

bool LoopbackServer::wait_for_requests(size_t n, double timeout_s) const {
  std::unique_lock<std::mutex> lock(mutex_);
  return arrived_.wait_for(lock, std::chrono::duration<double>(timeout_s),
                           [&] { return received_.size() >= n; });
}

void LoopbackServer::serve(const httplib::Request& req, httplib::Response& res) {
  Received got;
  got.method = req.method;
  got.target = req.target;
  const size_t q = got.target.find('?');
  got.path = got.target.substr(0, q);
  got.query = q == std::string::npos ? std::string() : got.target.substr(q + 1);
  for (const auto& [name, value] : req.headers) {
    if (!added_by_httplib(name)) got.headers.emplace_back(name, value);
  }
  got.body = req.body;

  Reply reply;
  Responder responder;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = routes_.find({got.method, got.path});
    auto made = responders_.find({got.method, got.path});
    if (it != routes_.end()) {
      reply = it->second;
    } else if (made != responders_.end()) {
      responder = made->second;
    } else {
      reply.status = 404;
      reply.body = "no route";
    }
    received_.push_back(got);
    if (keep_last_ > 0 && received_.size() > keep_last_) received_.erase(received_.begin());
  }
  if (responder) reply = responder(got);
  arrived_.notify_all();

  if (reply.delay_s > 0) {
    const double delay = std::min(reply.delay_s, kMaxDelaySeconds);
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, std::chrono::duration<double>(delay), [this] { return stopping_; })) {
      lock.unlock();
      drop(req, res);  // stopped while waiting: the connection just closes
      return;
    }
  }
  if (reply.action == Action::Drop) {
    drop(req, res);
    return;
  }

  res.status = reply.status;
  // Bodies go out through a provider with a length: httplib sends those bytes as they are,
  // where a body set directly may be compressed for a client that accepts it.
  const bool provided = reply.action == Action::Fail || !reply.body.empty();
  std::string type = "application/octet-stream";
  for (const auto& [name, value] : reply.headers) {
    if (provided && lower(name) == "content-type") {
      type = value;
    } else {
      res.set_header(name, value);
    }
  }
  if (reply.action == Action::Fail) {
    // Returning false after half the body makes httplib close the connection there.
    const size_t announced = std::max<size_t>(reply.body.size(), 1);
    res.set_content_provider(
        announced, type, [body = std::move(reply.body)](size_t, size_t, httplib::DataSink& sink) {
          if (body.size() >= 2) sink.write(body.data(), body.size() / 2);
          return false;
        });
  } else if (provided) {
    const size_t size = reply.body.size();
    res.set_content_provider(
        size, type,
        [body = std::move(reply.body)](size_t offset, size_t length, httplib::DataSink& sink) {
          return sink.write(body.data() + offset, length);
        });
  }
}

ClosedPort::ClosedPort() {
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

ClosedPort::~ClosedPort() {
  if (fd_ >= 0) ::close(fd_);
}

std::string ClosedPort::url(std::string_view target) const { return loopback_url(port_, target); }

}  // namespace engine::testing
