#pragma once
// The HTTP client: GET and URL-encoded form POST, completed in the frame's I/O phase.
//
//   http::Client client(world, std::make_unique<http::CurlTransport>());
//   auto ex = client.send({http::Method::PostForm, url, {{"id", id}, {"pw", pw}}});
//   ex->on_done([](const http::Exchange& e) { if (e.ok()) use(e.body_text()); });
//   // or, inside a sequence:  auto ex = co_await client.send(request);
//
// Every request gets a fresh exchange; retries are new sends. An exchange ends exactly once,
// with one of:
//   ok               a response with a status below 400
//   http_error       a response with status >= 400 (status(), headers and body are kept)
//   transport_error  no usable response: connect, dns, timeout, aborted (cut off, dropped,
//                    released) or bad_url (not an absolute http/https address: fails inside send,
//                    before any traffic)
// Completions come in the I/O phase of a later frame, in the order the transport finished them,
// never inside send(). The time-out runs on the world's real clock from the moment of send().
// Log lines name the method and the path only: queries and bodies carry tokens.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/sequence.h"

namespace engine {
class World;
}

namespace engine::http {

enum class Method { Get, PostForm };
const char* method_name(Method m);  // "GET", "POST"

// Name/value pairs in order; a name may repeat.
using Form = std::vector<std::pair<std::string, std::string>>;
using Headers = std::vector<std::pair<std::string, std::string>>;

constexpr int kDefaultTimeoutSeconds = 30;
// The largest response body taken: a longer one (announced or arriving) ends the request with
// TransportError::TooLarge as soon as it shows, without being held whole.
constexpr size_t kMaxResponseBytes = size_t{32} << 20;

struct Request {
  Method method = Method::Get;
  std::string url;
  Form form;                               // the body of a PostForm; ignored for Get
  int timeout_s = kDefaultTimeoutSeconds;  // whole seconds; <= 0 means the default

  Request() = default;
  Request(Method m, std::string u, Form f = {}, int timeout = kDefaultTimeoutSeconds)
      : method(m), url(std::move(u)), form(std::move(f)), timeout_s(timeout) {}
};

enum class TransportError { None, Connect, Dns, Timeout, Aborted, BadUrl, TooLarge };
const char* transport_error_name(TransportError e);  // "connect", "dns", ..., "too_large"

enum class OutcomeKind { Pending, Ok, TransportError, HttpError };

struct Outcome {
  OutcomeKind kind = OutcomeKind::Pending;
  TransportError transport = TransportError::None;  // set for TransportError
  int status = 0;                                   // the response status; 0 without a response

  bool pending() const { return kind == OutcomeKind::Pending; }
  bool ok() const { return kind == OutcomeKind::Ok; }
  bool transport_error() const { return kind == OutcomeKind::TransportError; }
  bool http_error() const { return kind == OutcomeKind::HttpError; }
  // "ok 200", "http_error 404", "transport_error timeout", "pending".
  std::string describe() const;
};

// ---- Encoding and addresses -------------------------------------------------------------------

// Percent-encodes every byte except A-Z a-z 0-9 - _ . ~ (upper-case hex digits).
std::string percent_encode(std::string_view text);
// application/x-www-form-urlencoded: name=value pairs joined by '&', both sides percent-encoded.
std::string encode_form(const Form& form);
// True for an absolute http:// or https:// address with a host (any letter case in the scheme),
// a valid port if one is given, and no blanks or control characters.
bool is_absolute_http_url(std::string_view url);
// The path of an address, without scheme, host, query or fragment; "/" when it has none.
std::string url_path(std::string_view url);
// Header lookup ignoring the letter case of names; repeated headers join with ", ".
std::optional<std::string> find_header(const Headers& headers, std::string_view name);

// ---- Exchange ------------------------------------------------------------------------------

class Client;
struct ClientCore;

// One request and its response. Also an AsyncOperation: engine::wait_for(exchange) works, and
// progress() follows the body received against the announced length.
class Exchange : public AsyncOperation {
 public:
  using DoneFn = std::function<void(const Exchange&)>;

  Exchange(uint64_t id, Request request);
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  uint64_t id() const { return id_; }
  Method method() const { return request_.method; }
  const std::string& url() const { return request_.url; }
  const std::string& path() const { return path_; }

  const Outcome& outcome() const { return outcome_; }
  bool ok() const { return outcome_.ok(); }
  int status() const { return outcome_.status; }

  std::optional<std::string> header(std::string_view name) const {
    return find_header(headers_, name);
  }
  const Headers& headers() const { return headers_; }  // in the order received
  const std::string& body_text() const { return body_; }
  const std::string& body_bytes() const { return body_; }
  // Body bytes received so far, and the announced length (-1 while unknown).
  int64_t received_bytes() const { return received_; }
  int64_t expected_bytes() const { return expected_; }

  // Called once in the I/O phase when the exchange ends; at once when it has already ended.
  // Callbacks are dropped by release() and when the client goes away.
  void on_done(DoneFn fn);

  // Lets go of the exchange: a pending one is cancelled (transport_error aborted, no callback),
  // and the body's memory is freed.
  void release();

  // Awaiting resumes at once when done, else in the sequence pass after completion.
  struct Awaiter final : Pollable {
    std::shared_ptr<Exchange> exchange;
    explicit Awaiter(std::shared_ptr<Exchange> e) : exchange(std::move(e)) {}
    bool ready() const override { return !exchange || exchange->done(); }
    bool await_ready() const { return ready(); }
    void await_suspend(std::coroutine_handle<> h) const;
    std::shared_ptr<Exchange> await_resume() { return std::move(exchange); }
  };

 private:
  friend struct ClientCore;
  // Only the client completes an exchange.
  using AsyncOperation::complete;
  using AsyncOperation::set_progress;

  void settle(Outcome outcome);
  void run_callbacks();

  uint64_t id_;
  Request request_;
  std::string path_;
  Outcome outcome_;
  Headers headers_;
  std::string body_;
  int64_t received_ = 0;
  int64_t expected_ = -1;
  double deadline_ = 0;  // on the world's real clock
  std::vector<DoneFn> callbacks_;
  std::weak_ptr<ClientCore> client_;
};

// `co_await client.send(request)` gives the finished exchange.
inline Exchange::Awaiter operator co_await(std::shared_ptr<Exchange> e) {
  return Exchange::Awaiter(std::move(e));
}

// ---- Transports ----------------------------------------------------------------------------

struct Response {
  int status = 0;
  Headers headers;
  std::string body;
};

// What a transport reports back: progress and the end of a transfer.
class TransportSink {
 public:
  virtual void progress(uint64_t id, int64_t received, int64_t expected) = 0;
  // error None means a response arrived (any status).
  virtual void finished(uint64_t id, TransportError error, Response response) = 0;

 protected:
  ~TransportSink() = default;
};

// The moment of a call: the world's frame count and real clock.
struct TransportClock {
  int64_t frame = 0;
  double now = 0;
};

// Moves requests. start() only queues: a transport never reports inside start(). poll() runs
// once per I/O phase, must not block, and reports finished transfers in completion order.
class Transport {
 public:
  virtual ~Transport() = default;
  virtual void start(uint64_t id, const Request& request, TransportClock clock) = 0;
  // Forgets a transfer; it is never reported afterwards.
  virtual void cancel(uint64_t id) = 0;
  virtual void poll(TransportClock clock, TransportSink& sink) = 0;
};

// libcurl: one multi handle, a fresh easy handle per request, TLS verified, no cookies, no proxy
// from the environment, redirects followed between http and https addresses only.
class CurlTransport final : public Transport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void start(uint64_t id, const Request& request, TransportClock clock) override;
  void cancel(uint64_t id) override;
  void poll(TransportClock clock, TransportSink& sink) override;
  size_t active() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Scripted answers for unit tests. Rules match a method and a path (the address's path without
// query; a pattern ending in '*' matches by prefix), first added first; a rule used up by
// times() is skipped. A request no rule matches gets 404 and a warning in the log.
//
//   scripted.on(Method::PostForm, "/user/login").reply(200, R"({"ok":1})").header("zkargs", "7");
//   scripted.on(Method::Get, "/slow").reply(200).after_seconds(2);
//   scripted.on(Method::Get, "/down").fail(TransportError::Connect).times(1);
//   scripted.on(Method::Get, "/hang").never();  // ends by the request's time-out
class ScriptedTransport final : public Transport {
 public:
  class Rule {
   public:
    Rule& reply(int status, std::string body = {});
    Rule& header(std::string name, std::string value);
    Rule& body(std::string body);
    Rule& fail(TransportError error);
    Rule& never();
    // Delivered in the I/O phase n frames after the send (n < 1 counts as 1; 1 is the default).
    Rule& after_frames(int64_t n);
    // Delivered in the first I/O phase, in a later frame, at least s real seconds after the send.
    Rule& after_seconds(double s);
    // Answers this many requests, then is skipped.
    Rule& times(int n);

   private:
    friend class ScriptedTransport;
    Method method_ = Method::Get;
    std::string path_;
    Response response_{200, {}, {}};
    TransportError error_ = TransportError::None;
    bool never_ = false;
    int64_t frames_ = 1;
    double seconds_ = 0;
    int remaining_ = -1;  // -1: unlimited
  };

  struct Recorded {
    uint64_t id = 0;
    Method method = Method::Get;
    std::string url;
    Form form;
    int timeout_s = 0;
    int64_t frame = 0;  // the frame of the send
    // The first value of a form field.
    std::optional<std::string> field(std::string_view name) const;
  };

  Rule& on(Method method, std::string path);
  void clear_rules() { rules_.clear(); }

  // Every request started, in order (cancelled ones too).
  const std::vector<Recorded>& requests() const { return requests_; }
  std::vector<Recorded> requests_to(Method method, std::string_view path) const;
  void clear_requests() { requests_.clear(); }
  size_t pending() const { return pending_.size(); }

  void start(uint64_t id, const Request& request, TransportClock clock) override;
  void cancel(uint64_t id) override;
  void poll(TransportClock clock, TransportSink& sink) override;

 private:
  struct Pending {
    uint64_t id;
    int64_t due_frame;
    double due_time;
    Response response;
    TransportError error;
  };
  Rule* match(Method method, std::string_view path);

  std::deque<Rule> rules_;  // a deque: references handed out stay valid
  std::vector<Recorded> requests_;
  std::vector<Pending> pending_;  // in send order
};

// ---- Client --------------------------------------------------------------------------------

// Sends requests through a transport and completes them in the world's I/O phase. Destroying the
// client ends its pending exchanges as aborted (without callbacks). The world must outlive it.
class Client {
 public:
  Client(World& world, std::unique_ptr<Transport> transport);
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  std::shared_ptr<Exchange> send(Request request);

  size_t pending() const;
  Transport& transport();

 private:
  std::shared_ptr<ClientCore> core_;
};

}  // namespace engine::http
