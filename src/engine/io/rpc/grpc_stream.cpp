// The channel and the hub stream on gRPC's callback API. gRPC's threads run the reactor below:
// they queue what arrives (the response headers, each message's bytes, the stream's end) and
// write the queued frames one at a time. The frame thread drains the queue in the world's I/O
// phase (StreamingHubClient::Impl::Drain), where every answer, event and completion is handled.

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/io/rpc/channel.h"
#include "engine/io/rpc/hub_frame.h"
#include "engine/io/rpc/streaming_hub.h"

namespace engine::rpc {
namespace {

using services::Done;
template <class T>
using Op = services::Op<T>;

// Runs fn once, in the next I/O phase of the current world.
void RunInNextIo(std::function<void()> fn) {
  World* world = World::current();
  if (!world) {
    log::error("rpc: no world to complete a request in");
    return;
  }
  auto id = std::make_shared<uint64_t>(0);
  *id = world->add_phase_hook(Phase::Io, [world, id, fn = std::move(fn)] {
    world->remove_phase_hook(*id);
    fn();
  });
}

template <class T>
void FailLater(const Op<T>& op, std::string why) {
  RunInNextIo([op, why = std::move(why)] { op->fail(Error(why)); });
}

void DoneLater(const Op<Done>& op) {
  RunInNextIo([op] { op->succeed(Done{}); });
}

class StreamCore;

// Streams that gRPC has finished with, let go of on the frame thread only. A stream's context
// holds a reference to its gRPC channel, and the last reference to a channel must not go on one
// of gRPC's own threads: the channel's end may then stop and join the very thread it runs on.
struct Grave {
  std::mutex mu;
  std::vector<std::shared_ptr<StreamCore>> cores;
};
Grave& TheGrave() {
  static Grave* grave = new Grave;  // never destroyed: gRPC's threads may use it up to the exit
  return *grave;
}
void Bury(std::shared_ptr<StreamCore> core) {
  std::lock_guard lock(TheGrave().mu);
  TheGrave().cores.push_back(std::move(core));
}
// On the frame thread: lets go of the finished streams.
void Reap() {
  std::vector<std::shared_ptr<StreamCore>> gone;
  {
    std::lock_guard lock(TheGrave().mu);
    gone.swap(TheGrave().cores);
  }
}

// What gRPC's threads hand to the frame thread.
struct Arrival {
  enum class Type { Headers, Message, End };
  Type type = Type::Message;
  bool ok = false;                    // Headers: the stream opened
  std::optional<std::string> header;  // Headers: the expected header's value, when sent
  std::string bytes;                  // Message
  int status = 0;                     // End: the gRPC status code
  std::string detail;                 // End
};

// One duplex stream. It keeps itself alive until gRPC reports its end (OnDone).
class StreamCore final : public grpc::ClientBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer> {
 public:
  explicit StreamCore(std::string header_name) : header_name_(std::move(header_name)) {}

  grpc::ClientContext context;
  std::shared_ptr<StreamCore> self;

  void Start(grpc::GenericStub& stub, const std::string& method) {
    stub.PrepareBidiStreamingCall(&context, method, grpc::StubOptions(), this);
    StartCall();
  }

  std::deque<Arrival> Take() {
    std::lock_guard lock(mu_);
    return std::exchange(inbox_, {});
  }

  // Queues a frame; it goes out when the frames before it have.
  void Write(std::string bytes) {
    std::unique_lock lock(mu_);
    if (ended_) return;
    pending_.push_back(std::move(bytes));
    if (!writing_) StartNextWrite(lock);
  }

  void Cancel() {
    std::lock_guard lock(mu_);
    if (!ended_) context.TryCancel();
  }

  bool Ended() const {
    std::lock_guard lock(mu_);
    return ended_;
  }
  // Ended, and its end taken by the frame thread (or nobody is left to take it).
  bool Settled() const {
    std::lock_guard lock(mu_);
    return ended_ && (inbox_.empty() || orphaned_);
  }
  void Orphan() {
    std::lock_guard lock(mu_);
    orphaned_ = true;
  }

  void OnReadInitialMetadataDone(bool ok) override {
    Arrival a;
    a.type = Arrival::Type::Headers;
    a.ok = ok;
    if (ok) {
      const auto& headers = context.GetServerInitialMetadata();
      if (auto it = headers.find(header_name_); it != headers.end()) {
        a.header = std::string(it->second.data(), it->second.size());
      }
    }
    {
      std::lock_guard lock(mu_);
      inbox_.push_back(std::move(a));
    }
    if (ok) StartRead(&read_);
  }

  void OnReadDone(bool ok) override {
    if (!ok) return;  // the stream is ending; OnDone follows
    Arrival a;
    std::vector<grpc::Slice> slices;
    if (read_.Dump(&slices).ok()) {
      for (const grpc::Slice& s : slices) {
        a.bytes.append(reinterpret_cast<const char*>(s.begin()), s.size());
      }
    }
    read_.Clear();
    {
      std::lock_guard lock(mu_);
      inbox_.push_back(std::move(a));
    }
    StartRead(&read_);
  }

  void OnWriteDone(bool ok) override {
    std::unique_lock lock(mu_);
    writing_ = false;
    if (!ok || ended_) {
      pending_.clear();
      return;
    }
    if (!pending_.empty()) StartNextWrite(lock);
  }

  void OnDone(const grpc::Status& status) override {
    std::shared_ptr<StreamCore> keep;
    {
      std::lock_guard lock(mu_);
      Arrival a;
      a.type = Arrival::Type::End;
      a.status = static_cast<int>(status.error_code());
      a.detail = status.error_message();
      inbox_.push_back(std::move(a));
      ended_ = true;
      pending_.clear();
      keep = std::move(self);
    }
    Bury(std::move(keep));
  }

 private:
  // With the lock held and no write in flight: starts the oldest queued frame.
  void StartNextWrite(std::unique_lock<std::mutex>& lock) {
    grpc::Slice slice(pending_.front());
    pending_.pop_front();
    write_ = grpc::ByteBuffer(&slice, 1);
    writing_ = true;
    lock.unlock();
    StartWrite(&write_);
  }

  const std::string header_name_;
  mutable std::mutex mu_;
  std::deque<Arrival> inbox_;
  std::deque<std::string> pending_;
  grpc::ByteBuffer read_;
  grpc::ByteBuffer write_;
  bool writing_ = false;
  bool ended_ = false;
  bool orphaned_ = false;  // the frame side let go of the stream
};

}  // namespace

// ---- Channel
// -------------------------------------------------------------------------------------

struct Channel::Impl {
  std::string target;
  bool tls = false;
  ChannelOptions options;
  std::shared_ptr<grpc::Channel> grpc;  // let go at shutdown
  std::vector<std::weak_ptr<StreamCore>> streams;
  bool shut = false;
  std::vector<Op<Done>> shutdowns;
  World* world = nullptr;
  uint64_t hook = 0;

  void Forget() {
    std::erase_if(streams, [](const std::weak_ptr<StreamCore>& s) { return s.expired(); });
  }
  // The shutdown completes once every stream opened on the channel has ended and its client has
  // seen the end.
  void PollShutdown() {
    Reap();
    for (const auto& weak : streams) {
      if (auto core = weak.lock(); core && !core->Settled()) return;
    }
    streams.clear();
    grpc.reset();
    if (world && hook) world->remove_phase_hook(hook);
    hook = 0;
    for (const Op<Done>& op : std::exchange(shutdowns, {})) op->succeed(Done{});
  }
};

Channel::Channel(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

Channel::~Channel() {
  Reap();
  if (impl_->hook && impl_->world && World::current() == impl_->world) {
    impl_->world->remove_phase_hook(impl_->hook);
  }
}

std::shared_ptr<Channel> Channel::create(std::string_view address, const ChannelOptions& options) {
  Reap();
  bool tls = false;
  std::string_view rest = address;
  const auto scheme = [&rest](std::string_view prefix) {
    return rest.size() >= prefix.size() && iequals_ascii(rest.substr(0, prefix.size()), prefix);
  };
  if (scheme("https://")) {
    tls = true;
    rest.remove_prefix(8);
  } else if (scheme("http://")) {
    rest.remove_prefix(7);
  }
  while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  const bool valid = !rest.empty() && rest.find_first_of("/ \t\r\n?#") == std::string_view::npos;
  if (!valid) {
    log::warning("rpc: not a server address");
    return nullptr;
  }
  // A port stands after the last ':' outside an IPv6 literal's brackets ("[::1]:7000").
  const size_t bracket = rest.rfind(']');
  const size_t colon = rest.rfind(':');
  const bool hasPort =
      colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket);
  auto impl = std::make_unique<Impl>();
  impl->target = std::string(rest) + (hasPort ? "" : tls ? ":443" : ":80");
  impl->tls = tls;
  impl->options = options;
  grpc::ChannelArguments args;
  if (options.keepalive_time_ms > 0)
    args.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, options.keepalive_time_ms);
  if (options.keepalive_timeout_ms > 0) {
    args.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, options.keepalive_timeout_ms);
  }
  if (options.reconnect_initial_ms > 0)
    args.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, options.reconnect_initial_ms);
  if (options.reconnect_min_ms > 0)
    args.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, options.reconnect_min_ms);
  if (options.reconnect_max_ms > 0)
    args.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, options.reconnect_max_ms);
  // A channel of its own connection: a new channel is a new connection, not one shared with an
  // earlier channel to the same address.
  args.SetInt(GRPC_ARG_USE_LOCAL_SUBCHANNEL_POOL, 1);
  grpc::SslCredentialsOptions roots;
  roots.pem_root_certs = options.tls_roots_pem;
  std::shared_ptr<grpc::ChannelCredentials> credentials =
      tls ? grpc::SslCredentials(roots) : grpc::InsecureChannelCredentials();
  impl->grpc = grpc::CreateCustomChannel(impl->target, credentials, args);
  return std::shared_ptr<Channel>(new Channel(std::move(impl)));
}

const std::string& Channel::target() const { return impl_->target; }
bool Channel::tls() const { return impl_->tls; }
const ChannelOptions& Channel::options() const { return impl_->options; }
bool Channel::is_shut_down() const { return impl_->shut; }

services::Op<Done> Channel::shutdown() {
  auto op = services::make_op<Done>();
  if (impl_->shut && !impl_->hook) {
    DoneLater(op);
    return op;
  }
  impl_->shutdowns.push_back(op);
  if (impl_->shut) return op;
  impl_->shut = true;
  impl_->Forget();
  for (const auto& weak : impl_->streams) {
    if (auto core = weak.lock()) core->Cancel();
  }
  impl_->world = World::current();
  if (!impl_->world) {
    impl_->PollShutdown();
    return op;
  }
  Impl* impl = impl_.get();
  impl_->hook = impl_->world->add_phase_hook(Phase::Io, [impl] { impl->PollShutdown(); });
  return op;
}

// ---- StreamingHubClient
// --------------------------------------------------------------------------

struct StreamingHubClient::Impl : std::enable_shared_from_this<StreamingHubClient::Impl> {
  std::shared_ptr<StreamCore> core;
  World* world = nullptr;
  uint64_t hook = 0;
  std::string header_value;

  // While the stream opens: the opening's completion, and the I/O phase's hold on this state
  // (afterwards the client holds it, and the phase only looks in while it lives).
  Op<std::shared_ptr<StreamingHubClient>> opening;
  struct Hold {
    std::shared_ptr<Impl> strong;
    std::weak_ptr<Impl> weak;
  };
  std::weak_ptr<Hold> hold;  // owned by the phase hook

  bool open = false;
  bool ended = false;
  int32_t next_id = 1;
  std::map<int32_t, Op<std::string>> waiting;
  std::function<bool(int32_t)> accepts;
  std::function<void(int32_t, mpack::Value)> on_event;
  std::vector<Op<Done>> disconnects;

  ~Impl() {
    if (core) {
      core->Orphan();
      core->Cancel();
    }
    if (hook && world && World::current() == world) world->remove_phase_hook(hook);
    for (auto& [id, op] : waiting) FailLater(op, "the hub stream was let go");
  }

  void FailOpening(std::string why) {
    if (!opening) return;
    auto op = std::move(opening);
    opening = nullptr;
    core->Cancel();
    if (auto h = hold.lock()) h->strong.reset();  // this state goes once the phase is over
    op->fail(Error(std::move(why)));
  }

  void Drain() {
    Reap();
    const std::shared_ptr<Impl> keep = shared_from_this();
    for (Arrival& a : core->Take()) {
      if (ended) break;
      switch (a.type) {
        case Arrival::Type::Headers:
          OnHeaders(a);
          break;
        case Arrival::Type::Message:
          OnMessage(a.bytes);
          break;
        case Arrival::Type::End:
          OnEnd(a);
          break;
      }
    }
  }

  void OnHeaders(const Arrival& a) {
    if (!opening) return;
    if (!a.ok) {
      FailOpening("the hub stream did not open");
      return;
    }
    if (a.header && *a.header != header_value) {
      FailOpening("the hub answered with another message version");
      return;
    }
    open = true;
    auto op = std::move(opening);
    opening = nullptr;
    auto client = std::shared_ptr<StreamingHubClient>(new StreamingHubClient(shared_from_this()));
    if (auto h = hold.lock()) h->strong.reset();
    op->succeed(std::move(client));
  }

  void OnMessage(const std::string& bytes) {
    Result<HubFrame> read = read_hub_frame(bytes);
    if (!read.ok()) {
      log::warning("rpc: a hub frame was dropped (" + read.error().message + ")");
      return;
    }
    const HubFrame& frame = read.value();
    switch (frame.kind) {
      case HubFrame::Kind::Event:
        if (on_event) on_event(frame.method_id, frame.payload);
        return;
      case HubFrame::Kind::Answer: {
        auto it = waiting.find(frame.message_id);
        if (it == waiting.end()) {
          log::warning("rpc: an answer to no waiting call was dropped");
          return;
        }
        if (accepts && !accepts(frame.method_id)) return;  // the call waits on
        Op<std::string> op = std::move(it->second);
        waiting.erase(it);
        op->succeed(mpack::encode(frame.payload));
        return;
      }
      case HubFrame::Kind::Error: {
        auto it = waiting.find(frame.message_id);
        if (it == waiting.end()) {
          log::warning("rpc: an error answer to no waiting call was dropped");
          return;
        }
        Op<std::string> op = std::move(it->second);
        waiting.erase(it);
        op->fail(Error(frame.status, frame.detail));
        return;
      }
    }
  }

  void OnEnd(const Arrival& a) {
    ended = true;
    if (hook && world) world->remove_phase_hook(hook);
    hook = 0;
    FailOpening("the hub stream ended before it opened (status " + std::to_string(a.status) + ")");
    for (auto& [id, op] : std::exchange(waiting, {})) op->fail(Error("the hub stream ended"));
    for (const Op<Done>& op : std::exchange(disconnects, {})) op->succeed(Done{});
  }
};

StreamingHubClient::StreamingHubClient(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
StreamingHubClient::~StreamingHubClient() = default;

services::Op<std::shared_ptr<StreamingHubClient>> StreamingHubClient::connect(
    Channel& channel, std::string method, ExpectedHeader header) {
  auto op = services::make_op<std::shared_ptr<StreamingHubClient>>();
  Channel::Impl& ch = channel.impl();
  if (ch.shut || !ch.grpc) {
    FailLater(op, "the channel is shut down");
    return op;
  }
  World* world = World::current();
  if (!world) {
    op->fail(Error("rpc: no world to run the stream in"));
    return op;
  }
  auto impl = std::make_shared<Impl>();
  impl->world = world;
  impl->header_value = std::move(header.value);
  impl->opening = op;
  impl->core = std::make_shared<StreamCore>(std::move(header.name));
  impl->core->self = impl->core;
  ch.Forget();
  ch.streams.push_back(impl->core);
  auto hold = std::make_shared<Impl::Hold>(Impl::Hold{impl, impl});
  impl->hold = hold;
  impl->hook = world->add_phase_hook(Phase::Io, [hold] {
    if (auto i = hold->weak.lock()) i->Drain();
  });
  grpc::GenericStub stub(ch.grpc);
  impl->core->Start(stub, method);
  return op;
}

services::Op<std::string> StreamingHubClient::call(int32_t method_id, std::string_view argument) {
  auto op = services::make_op<std::string>();
  if (impl_->ended || !impl_->open) {
    FailLater(op, "the hub stream is not open");
    return op;
  }
  const int32_t id = impl_->next_id;
  impl_->next_id = id == std::numeric_limits<int32_t>::max() ? 1 : id + 1;
  impl_->waiting[id] = op;
  impl_->core->Write(encode_hub_call(id, method_id, argument));
  return op;
}

int32_t StreamingHubClient::next_message_id() const { return impl_->next_id; }

void StreamingHubClient::set_answer_filter(std::function<bool(int32_t)> accepts) {
  impl_->accepts = std::move(accepts);
}

void StreamingHubClient::set_event_handler(std::function<void(int32_t, mpack::Value)> handler) {
  impl_->on_event = std::move(handler);
}

services::Op<Done> StreamingHubClient::wait_for_disconnect() {
  auto op = services::make_op<Done>();
  if (impl_->ended) {
    DoneLater(op);
  } else {
    impl_->disconnects.push_back(op);
  }
  return op;
}

services::Op<Done> StreamingHubClient::dispose() {
  auto op = wait_for_disconnect();
  impl_->core->Cancel();
  return op;
}

bool StreamingHubClient::ended() const { return impl_->ended; }

}  // namespace engine::rpc
