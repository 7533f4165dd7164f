/*
 * Runs HTTP requests for a frame-driven program: a client core hands each request to a transport,
 * polls it once per Io phase, turns completions and due time-outs into outcomes, and then runs
 * callbacks. An id ties the exchange the caller holds to its entry in the core's pending map and
 * to its transfer in the transport. Transports report back through the sink given to poll; one
 * drives libcurl without blocking, the other answers from scripted rules by frame and clock. An
 * exchange leaves the pending map before it settles, so a later report for its id finds nothing.
 * The functions at the top encode forms, check addresses and look up headers.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <map>
#include <unordered_set>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"

namespace engine::http {

// ---- Names -----------------------------------------------------------------------------------

const char* method_name(Method m) {
  switch (m) {
    case Method::Get:
      return "GET";
    case Method::PostForm:
      return "POST";
  }
  return "?";
}

const char* transport_error_name(TransportError e) {
  switch (e) {
    case TransportError::None:
      return "none";
    case TransportError::Connect:
      return "connect";
    case TransportError::Dns:
      return "dns";
    case TransportError::Timeout:
      return "timeout";
    case TransportError::Aborted:
      return "aborted";
    case TransportError::BadUrl:
      return "bad_url";
    case TransportError::TooLarge:
      return "too_large";
  }
  return "?";
}

std::string Outcome::describe() const {
  switch (kind) {
    case OutcomeKind::Pending:
      return "pending";
    case OutcomeKind::Ok:
      return "ok " + std::to_string(status);
    case OutcomeKind::HttpError:
      return "http_error " + std::to_string(status);
    case OutcomeKind::TransportError:
      return std::string("transport_error ") + transport_error_name(transport);
  }
  return "?";
}

// ---- Encoding and addresses -------------------------------------------------------------------

std::string percent_encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Where char is signed, bytes from 0x80 up are negative, and shifting one would index outside
    // kHex. For example 0xC3 gives kHex[12] and kHex[3], so "%C3". A space becomes "%20", not "+".
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string encode_form(const Form& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    // Testing out is enough to place the separators, because even a pair with empty name and value
    // has already added its "=". {a: "1 2"}, {b: ""} gives "a=1%202&b=".
    if (!out.empty()) out.push_back('&');
    out += percent_encode(name);
    out.push_back('=');
    out += percent_encode(value);
  }
  return out;
}

namespace {

// The part after "scheme://" when the address has a scheme, else nullopt.
std::optional<std::string_view> after_scheme(std::string_view url, std::string_view* scheme) {
  const size_t sep = url.find("://");
  if (sep == std::string_view::npos || sep == 0) return std::nullopt;
  for (size_t i = 0; i < sep; ++i) {
    const char c = url[i];
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                    (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok) return std::nullopt;
  }
  if (scheme) *scheme = url.substr(0, sep);
  return url.substr(sep + 3);
}

bool valid_port(std::string_view digits) {
  // Five digits at most keeps v within 99999, so the sum below cannot overflow. Leading zeros are
  // accepted: "00080" is port 80.
  if (digits.empty() || digits.size() > 5) return false;
  int v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return v >= 1 && v <= 65535;
}

}  // namespace

bool is_absolute_http_url(std::string_view url) {
  // Blanks and control characters, line breaks among them, are refused anywhere in the address;
  // bytes from 0x80 up pass.
  for (char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    if (c <= 0x20 || c == 0x7F) return false;
  }
  std::string_view scheme;
  auto rest = after_scheme(url, &scheme);
  if (!rest) return false;
  if (!iequals_ascii(scheme, "http") && !iequals_ascii(scheme, "https")) return false;
  // The authority is cut off first, so an "@" or ":" in the path or query has no say in the checks
  // below. Without a delimiter the search gives npos and substr takes everything.
  std::string_view authority = rest->substr(0, rest->find_first_of("/?#"));
  // User data ends at the last "@": "user:pw@host:80" leaves "host:80".
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority = authority.substr(at + 1);
  }
  if (authority.empty()) return false;
  if (authority.front() == '[') {  // an IPv6 literal
    // For "[::1]:8080" close is 4 and the tail is ":8080". A close of 1 means empty brackets.
    const size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    std::string_view tail = authority.substr(close + 1);
    if (tail.empty()) return true;
    return tail.front() == ':' && valid_port(tail.substr(1));
  }
  // Splitting at the first colon makes an IPv6 address without brackets fail: "::1" has an empty
  // host, and "fe80::1" leaves ":1", which is no port. A colon with nothing after it fails too.
  const size_t colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  if (host.empty() || host.find_first_of("[]") != std::string_view::npos) return false;
  return colon == std::string_view::npos || valid_port(authority.substr(colon + 1));
}

std::string url_path(std::string_view url) {
  std::string_view rest = url;
  if (auto tail = after_scheme(url, nullptr)) {
    const size_t start = tail->find_first_of("/?#");
    // substr(npos) would throw for an address that ends after its host, so that case is handled
    // apart.
    rest = start == std::string_view::npos ? std::string_view() : tail->substr(start);
  }
  rest = rest.substr(0, rest.find_first_of("?#"));
  return rest.empty() ? std::string("/") : std::string(rest);
}

// Names compare without regard to case, and repeated headers are joined in order with ", ". An
// empty value is still a found header; only a missing one gives nullopt.
std::optional<std::string> find_header(const Headers& headers, std::string_view name) {
  std::optional<std::string> out;
  for (const auto& [n, v] : headers) {
    if (!iequals_ascii(n, name)) continue;
    if (out) {
      *out += ", ";
      *out += v;
    } else {
      out = v;
    }
  }
  return out;
}

// ---- Client core -----------------------------------------------------------------------------

struct ClientCore final : TransportSink, std::enable_shared_from_this<ClientCore> {
  struct Finished {
    uint64_t id;
    TransportError error;
    Response response;
  };

  World* world = nullptr;
  std::unique_ptr<Transport> transport;
  uint64_t hook = 0;
  // Ids are never handed out twice by one core, so a late report cannot hit a newer exchange.
  uint64_t next_id = 1;
  bool closed = false;
  std::map<uint64_t, std::shared_ptr<Exchange>> pending;  // by id: send order
  // Filled by finished() while the transport is polled, then taken over by pump() before any
  // callback runs.
  std::vector<Finished> finished_now;

  TransportClock clock() const {
    return {world->time().frame_count(), world->time().realtime_since_startup_d()};
  }

  void progress(uint64_t id, int64_t received, int64_t expected) override {
    auto it = pending.find(id);
    if (it == pending.end()) return;
    Exchange& ex = *it->second;
    ex.received_ = received;
    // A negative length means unknown and must not wipe out a length learned earlier.
    if (expected >= 0) ex.expected_ = expected;
    // Also guards the division against an expected size of 0. 500 of 2000 bytes gives 0.25, and
    // the cap holds the value at 1 if more arrives than was announced.
    if (ex.expected_ > 0) {
      ex.set_progress(static_cast<float>(
          std::min(1.0, static_cast<double>(received) / static_cast<double>(ex.expected_))));
    }
  }

  // Only stores the completion. Completing it here would run callbacks inside the transport's
  // poll, where they could start or cancel transfers in the containers being walked.
  void finished(uint64_t id, TransportError error, Response response) override {
    finished_now.push_back({id, error, std::move(response)});
  }

  // The transport hears of it only if the exchange was still pending, so a second call for the
  // same id does nothing.
  void cancel(uint64_t id) {
    if (pending.erase(id) > 0) transport->cancel(id);
  }

  std::shared_ptr<Exchange> send(Request request) {
    if (request.timeout_s <= 0) request.timeout_s = kDefaultTimeoutSeconds;
    auto ex = std::make_shared<Exchange>(next_id++, std::move(request));
    log::info(std::string("http ") + method_name(ex->method()) + " " + ex->path());
    // A bad address never reaches the transport. The caller gets an exchange that is already done,
    // so a callback added to it runs at once instead of in the next pump.
    if (!is_absolute_http_url(ex->url())) {
      ex->settle({OutcomeKind::TransportError, TransportError::BadUrl, 0});
      log_end(*ex);
      return ex;
    }
    const TransportClock now = clock();
    // The deadline is in real-time seconds: a request sent at 12.5 with a time-out of 30 is due at
    // 42.5.
    ex->deadline_ = now.now + ex->request_.timeout_s;
    // Weak, because the exchange may outlive the client and must not keep the core alive.
    ex->client_ = weak_from_this();
    pending.emplace(ex->id(), ex);
    transport->start(ex->id(), ex->request_, now);
    return ex;
  }

  static void log_end(const Exchange& ex) {
    std::string line = std::string("http ") + method_name(ex.method()) + " " + ex.path() + ": " +
                       ex.outcome().describe();
    if (!ex.outcome().transport_error())
      line += ", " + std::to_string(ex.received_bytes()) + " bytes";
    log::info(line);
  }

  // Expects an exchange already taken out of pending. The outcome is settled and logged before the
  // callbacks run, so they see the final state.
  void complete(Exchange& ex, TransportError error, Response response) {
    Outcome o;
    if (error == TransportError::None && response.status < 100) {
      error = TransportError::Aborted;  // no usable status line
    }
    if (error != TransportError::None) {
      o.kind = OutcomeKind::TransportError;
      o.transport = error;
    } else {
      o.status = response.status;
      // Only 400 and above count as errors; a 304, for example, is Ok.
      o.kind = response.status >= 400 ? OutcomeKind::HttpError : OutcomeKind::Ok;
      ex.headers_ = std::move(response.headers);
      ex.body_ = std::move(response.body);
      ex.received_ = static_cast<int64_t>(ex.body_.size());
      // When no length was announced, the size that arrived serves as the expected size.
      if (ex.expected_ < 0) ex.expected_ = ex.received_;
    }
    ex.client_.reset();
    ex.settle(o);
    log_end(ex);
    ex.run_callbacks();
  }

  // One I/O phase: the transport's completions in its order, then the time-outs due now.
  void pump() {
    if (closed) return;
    auto keep = shared_from_this();  // a callback may destroy the client
    const TransportClock now = clock();
    finished_now.clear();
    transport->poll(now, *this);
    std::vector<Finished> batch = std::move(finished_now);
    finished_now.clear();

    std::unordered_set<uint64_t> reported;
    // An exchange that finished in the same poll in which its deadline fell counts as finished,
    // not as timed out.
    for (const Finished& f : batch) reported.insert(f.id);
    std::vector<std::shared_ptr<Exchange>> late;
    for (auto& [id, ex] : pending) {
      if (ex->deadline_ <= now.now && !reported.count(id)) late.push_back(ex);
    }
    // Earliest deadline first; a stable sort leaves equal deadlines in send order, since pending
    // is walked by id.
    std::stable_sort(late.begin(), late.end(),
                     [](const auto& a, const auto& b) { return a->deadline_ < b->deadline_; });
    for (const auto& ex : late) {
      // Ends the transfer so that the transport cannot report it again. The time-out joins the end
      // of the batch, behind the real completions.
      transport->cancel(ex->id());
      batch.push_back({ex->id(), TransportError::Timeout, {}});
    }

    for (Finished& f : batch) {
      // A callback may have closed the client; close() has then already settled what was left.
      if (closed) break;
      auto it = pending.find(f.id);
      if (it == pending.end()) continue;  // released meanwhile
      // Holds a reference through complete(), in case a callback drops the caller's last one. The
      // entry is erased first because callbacks may send or release and so change the map.
      std::shared_ptr<Exchange> ex = std::move(it->second);
      pending.erase(it);
      complete(*ex, f.error, std::move(f.response));
    }
  }

  void close() {
    closed = true;
    // The raw pointer is followed only while it is the current world. A hook left behind does no
    // harm: it holds a weak pointer, and pump() returns at once when closed.
    if (World::current() == world) world->remove_phase_hook(hook);
    auto all = std::move(pending);
    pending.clear();
    for (auto& [id, ex] : all) {
      transport->cancel(id);
      // Callbacks are dropped unrun when the client goes away, but the exchange is still settled
      // as aborted, so code that checks for its end does not wait forever.
      ex->callbacks_.clear();
      ex->client_.reset();
      ex->settle({OutcomeKind::TransportError, TransportError::Aborted, 0});
    }
  }
};

// ---- Exchange --------------------------------------------------------------------------------

Exchange::Exchange(uint64_t id, Request request)
    : id_(id), request_(std::move(request)), path_(url_path(request_.url)) {}

// The outcome is stored before complete() marks the end, so whoever sees the exchange done can
// read it.
void Exchange::settle(Outcome outcome) {
  outcome_ = outcome;
  complete();
}

void Exchange::run_callbacks() {
  // The list is taken out first, because a callback may call on_done() on this same exchange; that
  // one is then added to an empty list and runs at once, nested in this loop.
  auto fns = std::move(callbacks_);
  callbacks_.clear();
  for (auto& fn : fns) {
    // An exception from one callback is logged here, so the others still run and nothing escapes
    // into the pump.
    try {
      fn(*this);
    } catch (const std::exception& e) {
      log::error(std::string("http ") + method_name(method()) + " " + path_ +
                 ": on_done failed: " + e.what());
    } catch (...) {
      log::error(std::string("http ") + method_name(method()) + " " + path_ + ": on_done failed");
    }
  }
}

void Exchange::on_done(DoneFn fn) {
  if (!fn) return;
  if (!done()) {
    callbacks_.push_back(std::move(fn));
    return;
  }
  // On a finished exchange the callback runs before on_done() returns; going through
  // run_callbacks() gives it the same exception guard.
  callbacks_.push_back(std::move(fn));
  run_callbacks();
}

// Gives up the exchange: callbacks are dropped unrun, a request under way is cancelled and ends as
// aborted, and a finished one keeps its outcome but loses body and headers.
void Exchange::release() {
  callbacks_.clear();
  if (!done()) {
    if (auto core = client_.lock()) core->cancel(id_);
    client_.reset();
    settle({OutcomeKind::TransportError, TransportError::Aborted, 0});
    ClientCore::log_end(*this);
  }
  // Swapping with a temporary gives the memory back, whereas clear() may keep the capacity.
  std::string().swap(body_);
  Headers().swap(headers_);
}

// Needs a current scheduler, since the pointer is used unchecked; the scheduler is handed both the
// coroutine and this awaiter.
void Exchange::Awaiter::await_suspend(std::coroutine_handle<> h) const {
  Scheduler::current()->wait_poll(h, *this);
}

// ---- Client ----------------------------------------------------------------------------------

Client::Client(World& world, std::unique_ptr<Transport> transport)
    : core_(std::make_shared<ClientCore>()) {
  core_->world = &world;
  core_->transport = std::move(transport);
  // The hook holds only a weak pointer, as a strong one would keep the core alive for as long as
  // the world keeps the hook.
  std::weak_ptr<ClientCore> weak = core_;
  core_->hook = world.add_phase_hook(Phase::Io, [weak] {
    if (auto core = weak.lock()) core->pump();
  });
}

// The core may outlive this call for a moment when a callback destroys the client, because pump()
// holds its own reference.
Client::~Client() { core_->close(); }

std::shared_ptr<Exchange> Client::send(Request request) { return core_->send(std::move(request)); }

size_t Client::pending() const { return core_->pending.size(); }

Transport& Client::transport() { return *core_->transport; }

// ---- CurlTransport ---------------------------------------------------------------------------

namespace {

// curl's own limit sits past ours, so the real clock normally ends a slow request first.
constexpr long kBackstopMarginMs = 2000;

TransportError classify(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return TransportError::None;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return TransportError::Dns;
    case CURLE_COULDNT_CONNECT:
    // Failures of the TLS handshake or certificate count as Connect, because no usable connection
    // came about.
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return TransportError::Connect;
    case CURLE_OPERATION_TIMEDOUT:
      return TransportError::Timeout;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return TransportError::BadUrl;
    // This code covers a reply refused for its announced length. One that outgrows the limit while
    // arriving ends as a write error and is told apart by too_large.
    case CURLE_FILESIZE_EXCEEDED:
      return TransportError::TooLarge;
    default:
      return TransportError::Aborted;
  }
}

bool curl_ready() {
  // The static runs the global set-up once, even with several threads calling, and a failure is
  // remembered rather than tried again.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

}  // namespace

struct CurlTransport::Impl {
  // libcurl keeps raw pointers to a Transfer for its callbacks, so its address must not change
  // while the transfer runs; the map therefore holds it by unique_ptr.
  struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers_out = nullptr;
    Response response;
    int64_t received = 0;
    // Starts at -1, unlike received, so the first poll reports progress even when no byte has
    // arrived.
    int64_t reported = -1;
    bool too_large = false;  // the body passed kMaxResponseBytes and the transfer was ended
    std::string call;        // "GET /path", for the log line of a failed transfer
  };

  CURLM* multi = nullptr;
  std::map<uint64_t, std::unique_ptr<Transfer>> transfers;
  std::vector<uint64_t> failed_starts;  // reported as aborted by the next poll

  static size_t on_body(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // Comparing with the room left avoids adding up a sum that could overflow, and the room cannot
    // go below zero because the body never passes the limit. With 10 bytes left, a chunk of 10 is
    // taken and one of 11 ends the transfer.
    if (size * n > kMaxResponseBytes - t->response.body.size()) {
      t->too_large = true;
      t->response.body = {};
      return 0;  // curl ends the transfer with a write error
    }
    t->response.body.append(data, size * n);
    t->received += static_cast<int64_t>(size * n);
    return size * n;
  }

  static size_t on_header(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string_view line(data, size * n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (starts_with(line, "HTTP/")) {
      // A new response begins (after an interim 1xx reply or a redirect): only the last counts.
      t->response.headers.clear();
    } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
      // A line that starts with a blank continues the header before it and is joined to its value
      // by one space; with no header before it, it is ignored.
      if (!t->response.headers.empty()) {
        t->response.headers.back().second += " ";
        t->response.headers.back().second += std::string(trim(line));
      }
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
      t->response.headers.emplace_back(std::string(trim(line.substr(0, colon))),
                                       std::string(trim(line.substr(colon + 1))));
    }
    // Ignored lines must also be reported as fully consumed, since libcurl ends the transfer on
    // any other count.
    return size * n;
  }

  // Why a transfer failed, in the system's words where it gave some ("Connection refused"),
  // else libcurl's ("Timeout was reached"): the one line that says why a server cannot be
  // reached. Like every line of the client it names the method and path only.
  static void log_failure(Transfer& t, CURLcode code) {
    long os_error = 0;
    curl_easy_getinfo(t.easy, CURLINFO_OS_ERRNO, &os_error);
    // The size limit is tested first, because code then holds just the write error that on_body()
    // provoked.
    const std::string why = t.too_large ? "the reply passed the size limit"
                            : os_error != 0 && code != CURLE_OPERATION_TIMEDOUT
                                ? std::strerror(static_cast<int>(os_error))
                                : curl_easy_strerror(code);
    log::warning("http " + t.call + " failed: " + why);
  }

  // The handle must leave the multi handle before it is cleaned up, and the header list is freed
  // last because libcurl uses it without copying. The caller still has to take the transfer out of
  // the map.
  void drop(Transfer& t) {
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    curl_slist_free_all(t.headers_out);
  }
};

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {
  // If set-up fails multi stays null, and start() then queues each request as failed instead of
  // using it.
  if (curl_ready()) impl_->multi = curl_multi_init();
  if (!impl_->multi) log::error("http: libcurl could not be initialised");
}

CurlTransport::~CurlTransport() {
  for (auto& [id, t] : impl_->transfers) impl_->drop(*t);
  impl_->transfers.clear();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void CurlTransport::start(uint64_t id, const Request& request, TransportClock) {
  auto t = std::make_unique<Impl::Transfer>();
  t->id = id;
  t->call = std::string(method_name(request.method)) + " " + url_path(request.url);
  t->easy = impl_->multi ? curl_easy_init() : nullptr;
  if (!t->easy) {
    // The failure is queued rather than reported here, since start() has no sink; the next poll
    // delivers it.
    impl_->failed_starts.push_back(id);
    return;
  }
  CURL* e = t->easy;
  const int timeout_s = request.timeout_s > 0 ? request.timeout_s : kDefaultTimeoutSeconds;
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps a redirect from leading to another scheme, such as file.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
  // Stops libcurl from using signals for its time-outs, which would be unsafe with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROXY, "");  // the environment never redirects our traffic
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // A time-out of 30 seconds gives 30 * 1000 + 2000 = 32000 ms.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_s) * 1000L + kBackstopMarginMs);
  // A body announced longer than the limit is refused before any of it arrives.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxResponseBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::on_body);
  // The pointer stays good when t is moved into the map below, as only the ownership moves.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::on_header);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  // No "Expect: 100-continue" round trip before a form body.
  t->headers_out = curl_slist_append(nullptr, "Expect:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers_out);
  if (request.method == Method::PostForm) {
    const std::string body = encode_form(request.form);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The size has to be set before the body, because COPYPOSTFIELDS copies at once and uses it.
    // The copy is needed since body is gone at the end of this block.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
    // The transfer is not in the map yet, so no later drop() would free the handle and the list.
    curl_easy_cleanup(e);
    curl_slist_free_all(t->headers_out);
    impl_->failed_starts.push_back(id);
    return;
  }
  impl_->transfers.emplace(id, std::move(t));
}

void CurlTransport::cancel(uint64_t id) {
  std::erase(impl_->failed_starts, id);
  auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) return;
  impl_->drop(*it->second);
  impl_->transfers.erase(it);
}

void CurlTransport::poll(TransportClock, TransportSink& sink) {
  // Takes the list out before reporting, so each failed start is told once and the loop does not
  // depend on what the sink does.
  for (uint64_t id : std::exchange(impl_->failed_starts, {})) {
    sink.finished(id, TransportError::Aborted, {});
  }
  if (!impl_->multi || impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);  // non-blocking: does what the sockets allow now

  for (auto& [id, t] : impl_->transfers) {
    // Reports only when bytes have arrived since the last report.
    if (t->received == t->reported) continue;
    t->reported = t->received;
    curl_off_t length = -1;
    if (curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) {
      length = -1;
    }
    sink.progress(id, t->received, static_cast<int64_t>(length));
  }

  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Impl::Transfer* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
    // Copied now because the message does not survive the removal of its handle in drop().
    const CURLcode code = msg->data.result;
    if (!raw) continue;
    auto it = impl_->transfers.find(raw->id);
    if (it == impl_->transfers.end()) continue;
    // Takes the transfer out of the map before the sink is told, so that it is no longer active by
    // then.
    std::unique_ptr<Impl::Transfer> t = std::move(it->second);
    impl_->transfers.erase(it);
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    Response response = std::move(t->response);
    response.status = static_cast<int>(status);
    const TransportError error = t->too_large ? TransportError::TooLarge : classify(code);
    if (error != TransportError::None) {
      // A failed transfer hands over no partial body, headers or status.
      response = {};
      // Must come before drop(), because the log line asks the easy handle for the system error.
      Impl::log_failure(*t, code);
    }
    impl_->drop(*t);
    sink.finished(t->id, error, std::move(response));
  }
}

size_t CurlTransport::active() const { return impl_->transfers.size(); }

// ---- ScriptedTransport -----------------------------------------------------------------------

ScriptedTransport::Rule& ScriptedTransport::Rule::reply(int status, std::string body) {
  response_.status = status;
  response_.body = std::move(body);
  // A reply undoes an earlier fail() or never(), but headers already added stay.
  error_ = TransportError::None;
  never_ = false;
  return *this;
}

ScriptedTransport::Rule& ScriptedTransport::Rule::header(std::string name, std::string value) {
  response_.headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

ScriptedTransport::Rule& ScriptedTransport::Rule::body(std::string body) {
  response_.body = std::move(body);
  return *this;
}

ScriptedTransport::Rule& ScriptedTransport::Rule::fail(TransportError error) {
  error_ = error;
  never_ = false;
  return *this;
}

ScriptedTransport::Rule& ScriptedTransport::Rule::never() {
  never_ = true;
  return *this;
}

ScriptedTransport::Rule& ScriptedTransport::Rule::after_frames(int64_t n) {
  // One frame is the least, so an answer never arrives in the frame that sent the request.
  frames_ = n < 1 ? 1 : n;
  return *this;
}

ScriptedTransport::Rule& ScriptedTransport::Rule::after_seconds(double s) {
  seconds_ = s > 0 ? s : 0;
  return *this;
}

ScriptedTransport::Rule& ScriptedTransport::Rule::times(int n) {
  // Negative counts become 0, which match() skips; left negative, the rule would never run out.
  remaining_ = n < 0 ? 0 : n;
  return *this;
}

// Gives the first field of that name, compared exactly, so case matters.
std::optional<std::string> ScriptedTransport::Recorded::field(std::string_view name) const {
  for (const auto& [n, v] : form) {
    if (n == name) return v;
  }
  return std::nullopt;
}

ScriptedTransport::Rule& ScriptedTransport::on(Method method, std::string path) {
  Rule& r = rules_.emplace_back();
  r.method_ = method;
  r.path_ = std::move(path);
  return r;
}

std::vector<ScriptedTransport::Recorded> ScriptedTransport::requests_to(
    Method method, std::string_view path) const {
  std::vector<Recorded> out;
  for (const Recorded& r : requests_) {
    if (r.method == method && url_path(r.url) == path) out.push_back(r);
  }
  return out;
}

ScriptedTransport::Rule* ScriptedTransport::match(Method method, std::string_view path) {
  for (Rule& r : rules_) {
    if (r.method_ != method || r.remaining_ == 0) continue;
    const std::string_view pattern = r.path_;
    const bool hit = !pattern.empty() && pattern.back() == '*'
                         ? starts_with(path, pattern.substr(0, pattern.size() - 1))
                         : path == pattern;
    if (hit) return &r;
  }
  return nullptr;
}

void ScriptedTransport::start(uint64_t id, const Request& request, TransportClock clock) {
  // Recorded before any rule is looked up, so requests without a rule and those never answered
  // show up too.
  requests_.push_back(
      {id, request.method, request.url, request.form, request.timeout_s, clock.frame});
  const std::string path = url_path(request.url);
  Rule* rule = match(request.method, path);
  if (!rule) {
    log::warning(std::string("http scripted: no rule for ") + method_name(request.method) + " " +
                 path);
    // Without a rule the request gets an empty 404 in the next frame, not a transport error.
    pending_.push_back(
        {id, clock.frame + 1, clock.now, Response{404, {}, {}}, TransportError::None});
    return;
  }
  // A never() rule is used up as well, so times(1) with never() leaves the next request to a later
  // rule.
  if (rule->remaining_ > 0) --rule->remaining_;
  if (rule->never_) return;  // the request's time-out ends it
  // The reply is copied, so changing the rule afterwards does not affect requests already sent.
  pending_.push_back(
      {id, clock.frame + rule->frames_, clock.now + rule->seconds_, rule->response_, rule->error_});
}

void ScriptedTransport::cancel(uint64_t id) {
  std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void ScriptedTransport::poll(TransportClock clock, TransportSink& sink) {
  std::vector<Pending> due;
  std::vector<Pending> rest;
  // Both conditions must hold: sent in frame 100 at 10.0 with after_frames(3) and
  // after_seconds(0.5), a reply is due in the first poll at frame 103 or later and time 10.5 or
  // later.
  for (Pending& p : pending_) {
    (p.due_frame <= clock.frame && p.due_time <= clock.now ? due : rest).push_back(std::move(p));
  }
  // The waiting list is put back before the sink is called, so the loop below works only on its
  // own due list.
  pending_ = std::move(rest);
  // Completion order: what was due earlier first, ties in send order.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due_time != b.due_time ? a.due_time < b.due_time : a.due_frame < b.due_frame;
  });
  for (Pending& p : due) {
    if (p.error == TransportError::None) {
      const auto size = static_cast<int64_t>(p.response.body.size());
      // Reports the whole size at once, so a scripted success also reaches full progress before it
      // finishes.
      sink.progress(p.id, size, size);
    }
    sink.finished(p.id, p.error, std::move(p.response));
  }
}

}  // namespace engine::http
