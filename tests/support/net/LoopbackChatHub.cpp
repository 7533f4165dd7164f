/*
 * Runs a real gRPC server inside the test process that accepts a bidirectional stream on any
 * method name and plays a chat hub from a script. A stream reaches Front, then
 * Impl::CreateReactor, which makes a HubStream. Each message it reads goes to Impl::OnFrame, which
 * takes the MessagePack call apart, records it and answers at once, later or with extra event
 * frames. Tests set the script and read the records through the public methods while gRPC threads
 * work, so both sides share Impl's state under its lock. Scripted login frames go out from a
 * separate thread once their time comes.
 */
#include "support/net/LoopbackChatHub.h"

#include <grpcpp/generic/async_generic_service.h>
#include <grpcpp/grpcpp.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace gametest {
namespace {

// One MiB. The gRPC receive limit set in Listen is 1024 bytes higher, so a frame slightly over
// this still arrives and OnReadDone drops the stream itself.
constexpr size_t kMaxFrameBytes = 1 << 20;
constexpr int kMaxOpenStreams = 16;
// Caps the recorded calls and, separately, the recorded malformed frames. Calls past the cap are
// still answered, just no longer recorded.
constexpr size_t kMaxCalls = 100'000;
// Bounds the recursion of Skip, so a frame of deeply nested arrays is refused instead of using up
// the stack.
constexpr int kMaxDepth = 32;

// ---- The hub's own MessagePack reading: just enough to take a call frame apart ----

uint64_t Big(std::string_view d, size_t at, size_t n) {
  // Joins n bytes, the most significant first: 01 2C gives 1 * 256 + 44 = 300. It checks no
  // bounds, so callers must make sure that at + n lies within the data.
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

// Reads an integer at pos; false (pos unchanged) for anything else.
bool ReadInt(std::string_view d, size_t& pos, int64_t& out) {
  if (pos >= d.size()) return false;
  const auto b = static_cast<unsigned char>(d[pos]);
  size_t n = 0;
  bool is_signed = false;
  if (b <= 0x7F) {
    out = b;
    ++pos;
    return true;
  }
  // Bytes E0 to FF hold the values -32 to -1 directly: FF read as a signed byte is -1.
  if (b >= 0xE0) {
    out = static_cast<int8_t>(b);
    ++pos;
    return true;
  }
  switch (b) {
    case 0xCC:
      n = 1;
      break;
    case 0xCD:
      n = 2;
      break;
    case 0xCE:
      n = 4;
      break;
    case 0xCF:
      n = 8;
      break;
    case 0xD0:
      n = 1;
      is_signed = true;
      break;
    case 0xD1:
      n = 2;
      is_signed = true;
      break;
    case 0xD2:
      n = 4;
      is_signed = true;
      break;
    case 0xD3:
      n = 8;
      is_signed = true;
      break;
    default:
      return false;
  }
  // The tag and its n bytes must all be present before Big reads them; pos has not moved yet,
  // which keeps the promise for failure.
  if (pos + 1 + n > d.size()) return false;
  const uint64_t raw = Big(d, pos + 1, n);
  if (is_signed) {
    // Extends the sign by moving the value to the top of 64 bits and back. D1 FF 38 has n = 2, so
    // the shift is 48 and FF38 becomes -200.
    const int shift = static_cast<int>(64 - 8 * n);
    out = static_cast<int64_t>(raw << shift) >> shift;
  } else {
    // An unsigned value above INT64_MAX has no place in the signed result, so it is refused rather
    // than turned negative.
    if (raw > uint64_t{INT64_MAX}) return false;
    out = static_cast<int64_t>(raw);
  }
  pos += 1 + n;
  return true;
}

// Reads only the element count and leaves pos at the first element: 93 gives n = 3 and moves one
// byte. Anything but an array leaves pos unchanged.
bool ReadArrayHeader(std::string_view d, size_t& pos, uint64_t& n) {
  if (pos >= d.size()) return false;
  const auto b = static_cast<unsigned char>(d[pos]);
  if ((b & 0xF0) == 0x90) {
    n = b & 0x0F;
    ++pos;
    return true;
  }
  const size_t width = b == 0xDC ? 2 : b == 0xDD ? 4 : 0;
  if (!width || pos + 1 + width > d.size()) return false;
  n = Big(d, pos + 1, width);
  pos += 1 + width;
  return true;
}

// Reads a text at pos; false (pos unchanged) for anything else.
bool ReadStr(std::string_view d, size_t& pos, std::string& out) {
  if (pos >= d.size()) return false;
  const auto b = static_cast<unsigned char>(d[pos]);
  size_t width = 0, n = 0;
  // Short texts carry their length in the tag's low five bits (A5 means 5 bytes) and keep width 0,
  // so the bounds check and the copy below serve both forms.
  if ((b & 0xE0) == 0xA0) {
    n = b & 0x1F;
  } else {
    width = b == 0xD9 ? 1 : b == 0xDA ? 2 : b == 0xDB ? 4 : 0;
    if (!width || pos + 1 + width > d.size()) return false;
    n = Big(d, pos + 1, width);
  }
  if (pos + 1 + width + n > d.size()) return false;
  out = std::string(d.substr(pos + 1 + width, n));
  pos += 1 + width + n;
  return true;
}

// Steps over one value; false when it is malformed or runs past the end.
bool Skip(std::string_view d, size_t& pos, int depth) {
  if (pos >= d.size() || depth > kMaxDepth) return false;
  const auto b = static_cast<unsigned char>(d[pos]);
  const auto bytes = [&](size_t header, uint64_t length) {
    if (length > d.size() || pos + header + length > d.size()) return false;
    pos += header + length;
    return true;
  };
  // The count comes from the sender and may be far larger than the data. Each element takes at
  // least one byte, so a false count ends with Skip failing at the end of the data. Unlike the
  // bytes helper, this one may leave pos moved on failure.
  const auto elements = [&](size_t header, uint64_t count) {
    pos += header;
    for (uint64_t i = 0; i < count; ++i) {
      if (!Skip(d, pos, depth + 1)) return false;
    }
    return true;
  };
  // Big does not check bounds, so the cases below call this first for the tag and length bytes
  // they read.
  const auto need = [&](size_t n) { return pos + n <= d.size(); };
  if (b <= 0x7F || b >= 0xE0 || b == 0xC0 || b == 0xC2 || b == 0xC3) return bytes(1, 0);
  if ((b & 0xE0) == 0xA0) return bytes(1, b & 0x1F);
  if ((b & 0xF0) == 0x90) return elements(1, b & 0x0F);
  // A map holds a key and a value for each entry, so 82 means four values to step over.
  if ((b & 0xF0) == 0x80) return elements(1, uint64_t{b & 0x0Fu} * 2);
  switch (b) {
    case 0xCC:
    case 0xD0:
      return bytes(1, 1);
    case 0xCD:
    case 0xD1:
      return bytes(1, 2);
    case 0xCE:
    case 0xD2:
    case 0xCA:
      return bytes(1, 4);
    case 0xCF:
    case 0xD3:
    case 0xCB:
      return bytes(1, 8);
    case 0xD9:
    case 0xC4:
      return need(2) && bytes(2, Big(d, pos + 1, 1));
    case 0xDA:
    case 0xC5:
      return need(3) && bytes(3, Big(d, pos + 1, 2));
    case 0xDB:
    case 0xC6:
      return need(5) && bytes(5, Big(d, pos + 1, 4));
    // The header of these fixed extension forms is two bytes, the tag and the type; D6 with its 4
    // data bytes takes 6 in total.
    case 0xD4:
      return bytes(2, 1);
    case 0xD5:
      return bytes(2, 2);
    case 0xD6:
      return bytes(2, 4);
    case 0xD7:
      return bytes(2, 8);
    case 0xD8:
      return bytes(2, 16);
    // Here the header is tag, length and type, and the length counts the data alone: C7 0C FF is
    // followed by 12 bytes.
    case 0xC7:
      return need(3) && bytes(3, Big(d, pos + 1, 1));
    case 0xC8:
      return need(4) && bytes(4, Big(d, pos + 1, 2));
    case 0xC9:
      return need(6) && bytes(6, Big(d, pos + 1, 4));
    case 0xDC:
      return need(3) && elements(3, Big(d, pos + 1, 2));
    case 0xDD:
      return need(5) && elements(5, Big(d, pos + 1, 4));
    case 0xDE:
      return need(3) && elements(3, Big(d, pos + 1, 2) * 2);
    case 0xDF:
      return need(5) && elements(5, Big(d, pos + 1, 4) * 2);
    default:
      return false;
  }
}

// A call frame [message id, method id, argument] and nothing after it.
std::optional<HubCall> ReadCall(std::string_view d) {
  size_t pos = 0;
  uint64_t n = 0;
  int64_t id = 0, method = 0;
  if (!ReadArrayHeader(d, pos, n) || n != 3) return std::nullopt;
  if (!ReadInt(d, pos, id) || !ReadInt(d, pos, method)) return std::nullopt;
  // HubCall keeps both ids as int32_t, so a wider number makes the frame malformed instead of
  // being cut short.
  if (id < INT32_MIN || id > INT32_MAX || method < INT32_MIN || method > INT32_MAX) {
    return std::nullopt;
  }
  const size_t start = pos;
  // The argument may be any single value. It starts at depth 1 because the frame's array already
  // encloses it, and the size check refuses bytes left after it.
  if (!Skip(d, pos, 1) || pos != d.size()) return std::nullopt;
  HubCall call;
  call.message_id = static_cast<int32_t>(id);
  call.method_id = static_cast<int32_t>(method);
  // The argument stays encoded; EchoOf and LuckyOf decode it only for the methods they serve.
  call.argument = std::string(d.substr(start, pos - start));
  call.frame = std::string(d);
  return call;
}

// Writes the low n bytes of v, the most significant first. A negative number cast to unsigned
// keeps its two's complement bytes, so -200 with n = 2 gives FF 38, which ReadInt turns back into
// -200.
void PutBig(std::string& out, uint64_t v, size_t n) {
  for (size_t i = n; i-- > 0;) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// ---- Writing
// -------------------------------------------------------------------------------------

void LoopbackChatHub::WriteNil(std::string& out) { out.push_back(static_cast<char>(0xC0)); }

// Picks the shortest form that holds the value: 5 gives 05, -5 gives FB, 200 gives CC C8, 300
// gives CD 01 2C and -200 gives D1 FF 38. Non-negative values always take the unsigned tags.
void LoopbackChatHub::WriteInt(std::string& out, int64_t v) {
  if (v >= 0 && v <= 0x7F) {
    out.push_back(static_cast<char>(v));
  } else if (v < 0 && v >= -32) {
    out.push_back(static_cast<char>(static_cast<int8_t>(v)));
  } else if (v >= 0) {
    const auto u = static_cast<uint64_t>(v);
    const size_t n = u <= 0xFF ? 1 : u <= 0xFFFF ? 2 : u <= 0xFFFFFFFF ? 4 : 8;
    out.push_back(static_cast<char>(n == 1 ? 0xCC : n == 2 ? 0xCD : n == 4 ? 0xCE : 0xCF));
    PutBig(out, u, n);
  } else {
    const size_t n = v >= INT8_MIN ? 1 : v >= INT16_MIN ? 2 : v >= INT32_MIN ? 4 : 8;
    out.push_back(static_cast<char>(n == 1 ? 0xD0 : n == 2 ? 0xD1 : n == 4 ? 0xD2 : 0xD3));
    PutBig(out, static_cast<uint64_t>(v), n);
  }
}

// The length counts bytes, not characters, so a text of 20 characters at 3 bytes each is 60 bytes
// and needs the D9 form.
void LoopbackChatHub::WriteStr(std::string& out, std::string_view s) {
  const size_t n = s.size();
  if (n <= 31) {
    out.push_back(static_cast<char>(0xA0 | n));
  } else if (n <= 0xFF) {
    out.push_back(static_cast<char>(0xD9));
    PutBig(out, n, 1);
  } else if (n <= 0xFFFF) {
    out.push_back(static_cast<char>(0xDA));
    PutBig(out, n, 2);
  } else {
    out.push_back(static_cast<char>(0xDB));
    PutBig(out, n, 4);
  }
  out.append(s);
}

// Writes the header alone. The caller must append exactly n values after it, or the frame cannot
// be read.
void LoopbackChatHub::WriteArray(std::string& out, uint32_t n) {
  if (n <= 15) {
    out.push_back(static_cast<char>(0x90 | n));
  } else if (n <= 0xFFFF) {
    out.push_back(static_cast<char>(0xDC));
    PutBig(out, n, 2);
  } else {
    out.push_back(static_cast<char>(0xDD));
    PutBig(out, n, 4);
  }
}

// Uses MessagePack's timestamp extension, type -1 (the FF byte), in the shortest of its 4, 8 and
// 12 byte forms. The nanos must be below 1,000,000,000, which fits the 30 bits the middle form
// leaves above its 34 bits of seconds.
void LoopbackChatHub::WriteTimestamp(std::string& out, int64_t seconds, uint32_t nanos) {
  if (seconds >= 0 && (seconds >> 34) == 0) {
    if (nanos == 0 && (seconds >> 32) == 0) {
      out += "\xD6\xFF";
      PutBig(out, static_cast<uint64_t>(seconds), 4);
    } else {
      out += "\xD7\xFF";
      PutBig(out, (uint64_t{nanos} << 34) | static_cast<uint64_t>(seconds), 8);
    }
  } else {
    // Seconds that are negative or need more than 34 bits land here: 12 data bytes (0C), 4 of
    // nanos and then 8 of signed seconds.
    out += "\xC7\x0C\xFF";
    PutBig(out, nanos, 4);
    PutBig(out, static_cast<uint64_t>(seconds), 8);
  }
}

// ---- The service
// ---------------------------------------------------------------------------------

class HubStream;

// Lock order: mu may be held while a stream's own mu_ is taken, as OnFrame, SendDue and
// drop_streams do through Send and Drop. A stream must therefore never call into the hub while it
// holds mu_, or two threads could wait for each other.
struct LoopbackChatHub::Impl final : grpc::CallbackGenericService {
  mutable std::mutex mu;
  std::unique_ptr<grpc::Server> server;
  // The service registered with the server running now: gRPC takes a service for one server only,
  // so each start (a restart on the same port too) registers a new one that hands its streams here.
  struct Front final : grpc::CallbackGenericService {
    explicit Front(Impl& hub) : hub(hub) {}
    grpc::ServerGenericBidiReactor* CreateReactor(
        grpc::GenericCallbackServerContext* ctx) override {
      return hub.CreateReactor(ctx);
    }
    Impl& hub;
  };
  // The running server keeps a plain pointer to this, so it must live until the server is gone;
  // stop() resets them in that order.
  std::unique_ptr<Front> front;
  int port = 0;
  // The value of the version header sent to each new stream; without a value the header is left
  // out.
  std::optional<std::string> version = "2";
  int refuse = 0;
  struct ErrorAnswer {
    int32_t status;
    std::string detail;
  };
  std::map<int32_t, ErrorAnswer> errors;
  std::map<int32_t, int32_t> renamed;
  // Only the presence of the method id counts; the bool is not read.
  std::map<int32_t, bool> held_methods;
  std::vector<HubCall> held;
  std::vector<HubCall> calls;
  std::vector<std::string> malformed;
  // Streams own themselves and are deleted in OnDone. That first calls Forget, which needs mu, so
  // a pointer found here stays valid for as long as mu is held.
  std::vector<HubStream*> open;  // in the order opened
  int opened = 0;
  int refused = 0;
  std::string last_method;
  // The login script (play_on_login), the frames due by when and to which stream, and the thread
  // that sends them, started with the first script and ended with the hub.
  int32_t login_method = 0;
  // Each entry is a delay in seconds, counted from the login call, and the frame to send then.
  std::vector<std::pair<double, std::string>> on_login;
  struct Due {
    std::chrono::steady_clock::time_point at;
    // The stream's number, not a pointer: the stream may be deleted before the frame is due, and
    // numbers are not used twice.
    int stream;
    std::string frame;
  };
  std::vector<Due> due;
  std::condition_variable wake;
  bool ending = false;
  std::thread sender;
  // The echo of the player's own group messages (echo_group_chat); no echo while send_method is 0.
  int32_t echo_send_method = 0;
  int32_t echo_event_method = 0;
  LoopbackChatHub::Sender echo_sender;
  // Under the lock: the echo event of a group message call, or nothing for another call.
  std::optional<std::string> EchoOf(const HubCall& call) const;
  // The lucky draw's event for every player (echo_lucky); none while lucky_send_method is 0.
  int32_t lucky_send_method = 0;
  int32_t lucky_event_method = 0;
  std::optional<std::string> LuckyOf(const HubCall& call) const;

  ~Impl() {
    {
      // Setting the flag under the lock means the sender either sees it before it waits or is
      // woken from the wait. The join comes after the lock is let go, because the sender needs it
      // to leave its loop.
      std::lock_guard lock(mu);
      ending = true;
    }
    wake.notify_all();
    if (sender.joinable()) sender.join();
  }
  // The sender thread: each due frame to its stream when its time comes (a stream gone since is
  // skipped).
  void SendDue();

  grpc::ServerGenericBidiReactor* CreateReactor(grpc::GenericCallbackServerContext* ctx) override;
  // A frame of a stream (its number given), on a gRPC thread.
  void OnFrame(HubStream& stream, int number, std::string bytes);
  void Forget(HubStream* stream);
  // Under the lock: the answer frame of a call.
  std::string AnswerOf(const HubCall& call) const;
};

// One stream of the hub. gRPC allows one outstanding write and a single Finish, so frames queue in
// out_, writing_ marks the write under way and finished_ blocks whatever comes after the end. Send
// and Drop may come from any thread; mu_ guards these fields.
class HubStream final : public grpc::ServerGenericBidiReactor {
 public:
  HubStream(LoopbackChatHub::Impl& hub, int number, bool refuse,
            const std::optional<std::string>& version, grpc::GenericCallbackServerContext& ctx)
      : hub_(hub), number_(number) {
    // A refused stream starts no read and is never put in the open list. OnDone still follows
    // Finish and deletes it.
    if (refuse) {
      finished_ = true;
      Finish(grpc::Status(grpc::StatusCode::UNAVAILABLE, "the hub refused the stream"));
      return;
    }
    // The header has to be added before the initial metadata is sent on the next line.
    if (version) ctx.AddInitialMetadata(LoopbackChatHub::kVersionHeader, *version);
    StartSendInitialMetadata();
    StartRead(&in_);
  }

  // Starts a write only when none is under way; otherwise OnWriteDone takes the frame from the
  // queue, which keeps the order of the calls. After the stream's end the frame is discarded.
  void Send(std::string bytes) {
    std::unique_lock lock(mu_);
    if (finished_) return;
    out_.push_back(std::move(bytes));
    if (!writing_) WriteNext(lock);
  }

  // Discards the queued frames but lets a write already started complete; in that case OnWriteDone
  // ends the stream.
  void Drop() {
    std::unique_lock lock(mu_);
    if (finished_) return;
    drop_ = true;
    out_.clear();
    if (!writing_) FinishNow(lock, grpc::Status(grpc::StatusCode::UNAVAILABLE, "dropped"));
  }

  void OnSendInitialMetadataDone(bool) override {}

  void OnReadDone(bool ok) override {
    if (!ok) {
      // No more frames will come. With a write under way the end is left to OnWriteDone, which
      // first empties the queue, so answers to the last calls still go out.
      std::unique_lock lock(mu_);
      reading_done_ = true;
      if (!finished_ && !writing_) FinishNow(lock, grpc::Status::OK);
      return;
    }
    std::vector<grpc::Slice> slices;
    std::string bytes;
    // If the buffer cannot be read, bytes stays empty, and the hub records an empty malformed
    // frame.
    if (in_.Dump(&slices).ok()) {
      for (const grpc::Slice& s : slices) {
        bytes.append(reinterpret_cast<const char*>(s.begin()), s.size());
      }
    }
    in_.Clear();
    if (bytes.size() > kMaxFrameBytes) {
      // Returning without another StartRead is intended, since the stream is ending.
      Drop();
      return;
    }
    // The next read starts only after the frame is handled, so the calls of one stream are
    // recorded and answered in the order they came.
    hub_.OnFrame(*this, number_, std::move(bytes));
    StartRead(&in_);
  }

  void OnWriteDone(bool ok) override {
    std::unique_lock lock(mu_);
    writing_ = false;
    if (finished_) return;
    // After a failed write the remaining frames cannot be delivered either.
    if (!ok) out_.clear();
    if (drop_) {
      FinishNow(lock, grpc::Status(grpc::StatusCode::UNAVAILABLE, "dropped"));
    } else if (!out_.empty()) {
      WriteNext(lock);
    } else if (reading_done_) {
      FinishNow(lock, grpc::Status::OK);
    }
  }

  void OnDone() override {
    // Forget must come before the delete, or the hub could still send to a freed stream.
    hub_.Forget(this);
    delete this;
  }

 private:
  // Needs the lock held and a frame in the queue, and returns with the lock released. writing_ is
  // set before the release so that no other thread starts a second write. The bytes live in write_
  // because gRPC uses the buffer until OnWriteDone.
  void WriteNext(std::unique_lock<std::mutex>& lock) {
    grpc::Slice slice(out_.front());
    out_.pop_front();
    write_ = grpc::ByteBuffer(&slice, 1);
    writing_ = true;
    lock.unlock();
    StartWrite(&write_);
  }
  // The lock is released before Finish because OnDone may then delete this object, mutex included.
  // Callers must touch no member afterwards.
  void FinishNow(std::unique_lock<std::mutex>& lock, grpc::Status status) {
    finished_ = true;
    lock.unlock();
    Finish(std::move(status));
  }

  LoopbackChatHub::Impl& hub_;
  const int number_;

 public:
  int Number() const { return number_; }
  std::mutex mu_;
  grpc::ByteBuffer in_;
  grpc::ByteBuffer write_;
  std::deque<std::string> out_;
  bool writing_ = false;
  bool finished_ = false;
  bool drop_ = false;
  bool reading_done_ = false;
};

grpc::ServerGenericBidiReactor* LoopbackChatHub::Impl::CreateReactor(
    grpc::GenericCallbackServerContext* ctx) {
  std::lock_guard lock(mu);
  const int number = ++opened;
  last_method = ctx->method();
  // Decided before the count goes down: after refuse_streams(2) the next two streams are refused
  // and the third is accepted, if fewer than kMaxOpenStreams are open. A refusal for that limit
  // alone leaves the count at 0.
  const bool refuse_this = refuse > 0 || static_cast<int>(open.size()) >= kMaxOpenStreams;
  if (refuse > 0) --refuse;
  if (refuse_this) ++refused;
  auto* stream = new HubStream(*this, number, refuse_this, version, *ctx);
  if (!refuse_this) open.push_back(stream);
  return stream;
}

// An error set for the method wins over a changed method id. Errors have four elements, [message
// id, status, detail, nil]; plain answers have three, so message 7 of method 5 gives 93 07 05 C0.
std::string LoopbackChatHub::Impl::AnswerOf(const HubCall& call) const {
  std::string out;
  if (auto e = errors.find(call.method_id); e != errors.end()) {
    WriteArray(out, 4);
    WriteInt(out, call.message_id);
    WriteInt(out, e->second.status);
    WriteStr(out, e->second.detail);
    WriteNil(out);
    return out;
  }
  const auto r = renamed.find(call.method_id);
  WriteArray(out, 3);
  WriteInt(out, call.message_id);
  WriteInt(out, r != renamed.end() ? r->second : call.method_id);
  WriteNil(out);
  return out;
}

void LoopbackChatHub::Impl::OnFrame(HubStream& stream, int number, std::string bytes) {
  std::optional<HubCall> call = ReadCall(bytes);
  std::string answer;
  {
    std::lock_guard lock(mu);
    if (!call) {
      // A malformed frame gets no answer, and the stream stays open.
      if (malformed.size() < kMaxCalls) malformed.push_back(std::move(bytes));
      return;
    }
    call->stream = number;
    if (calls.size() < kMaxCalls) calls.push_back(*call);
    // Checked before the rest, so a held call brings no echo, lucky event or login script either,
    // not even when it is released.
    if (held_methods.count(call->method_id)) {
      held.push_back(*call);
      return;
    }
    answer = AnswerOf(*call);
    // The answer and the echo are queued under the hub's lock, so frames the hub sends from other
    // threads cannot come between them.
    if (std::optional<std::string> echo = EchoOf(*call)) {
      stream.Send(std::move(answer));
      stream.Send(std::move(*echo));
      return;
    }
    if (std::optional<std::string> lucky = LuckyOf(*call)) {
      stream.Send(std::move(answer));
      // The caller's stream is in the open list too, so it gets the event after its answer.
      for (HubStream* s : open) s->Send(*lucky);
      return;
    }
    if (call->method_id == login_method && !on_login.empty()) {
      const auto now = std::chrono::steady_clock::now();
      for (const auto& [after, frame] : on_login)
        due.push_back({now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(after)),
                       number, frame});
      // A new frame may be due sooner than the one the sender waits for, so it has to choose
      // again.
      wake.notify_all();
    }
  }
  // Sending without the hub's lock works because gRPC does not call OnDone, which deletes the
  // stream, while its OnReadDone is still running.
  stream.Send(std::move(answer));
}

// Expects the argument [group, text]; any other shape gives no echo, and the call just gets its
// plain answer. The event is [event method, [0, group, [time, player id, nickname, profile ids,
// text]]], with the time in whole seconds.
std::optional<std::string> LoopbackChatHub::Impl::EchoOf(const HubCall& call) const {
  if (echo_send_method == 0 || call.method_id != echo_send_method) return std::nullopt;
  size_t pos = 0;
  uint64_t n = 0;
  std::string group, text;
  if (!ReadArrayHeader(call.argument, pos, n) || n != 2 || !ReadStr(call.argument, pos, group) ||
      !ReadStr(call.argument, pos, text))
    return std::nullopt;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::string out;
  WriteArray(out, 2);
  WriteInt(out, echo_event_method);
  WriteArray(out, 3);
  WriteInt(out, 0);
  WriteStr(out, group);
  WriteArray(out, 5);
  WriteTimestamp(out, std::chrono::duration_cast<std::chrono::seconds>(now).count(), 0);
  WriteInt(out, echo_sender.playerid);
  WriteStr(out, echo_sender.nickname);
  WriteStr(out, echo_sender.profileids);
  WriteStr(out, text);
  return out;
}

// The call's argument is [nickname, unit], but the event carries them the other way round: [event
// method, [unit, nickname]].
std::optional<std::string> LoopbackChatHub::Impl::LuckyOf(const HubCall& call) const {
  if (lucky_send_method == 0 || call.method_id != lucky_send_method) return std::nullopt;
  size_t pos = 0;
  uint64_t n = 0;
  std::string nickname;
  int64_t unit = 0;
  if (!ReadArrayHeader(call.argument, pos, n) || n != 2 || !ReadStr(call.argument, pos, nickname) ||
      !ReadInt(call.argument, pos, unit))
    return std::nullopt;
  std::string out;
  WriteArray(out, 2);
  WriteInt(out, lucky_event_method);
  WriteArray(out, 2);
  WriteInt(out, unit);
  WriteStr(out, nickname);
  return out;
}

void LoopbackChatHub::Impl::SendDue() {
  std::unique_lock lock(mu);
  while (!ending) {
    if (due.empty()) {
      wake.wait(lock);
      continue;
    }
    // Among equal times min_element returns the first, so login frames with the same delay go out
    // in the order the script lists them.
    const auto next = std::min_element(due.begin(), due.end(),
                                       [](const Due& a, const Due& b) { return a.at < b.at; });
    // A copy: the list may grow (and move) while the wait lets go of the lock.
    if (const auto when = next->at; std::chrono::steady_clock::now() < when) {
      wake.wait_until(lock, when);
      // Back to the top after each wait: the hub may be ending, or an earlier frame may have been
      // added.
      continue;
    }
    const Due sending = std::move(*next);
    due.erase(next);
    for (HubStream* stream : open)
      if (stream->Number() == sending.stream) stream->Send(sending.frame);
  }
}

void LoopbackChatHub::Impl::Forget(HubStream* stream) {
  std::lock_guard lock(mu);
  std::erase(open, stream);
}

// ---- LoopbackChatHub
// -----------------------------------------------------------------------------

LoopbackChatHub::LoopbackChatHub() : impl_(std::make_unique<Impl>()) {}
// The server ends first, so no gRPC thread still uses Impl when its destructor runs.
LoopbackChatHub::~LoopbackChatHub() { stop(); }

namespace {

// Starts the hub's server on 127.0.0.1 with those credentials.
bool Listen(LoopbackChatHub::Impl& hub, const std::shared_ptr<grpc::ServerCredentials>& credentials,
            int port) {
  // With a server already running nothing changes: the new port and credentials are ignored and
  // the result is true.
  if (hub.server) return true;
  grpc::ServerBuilder builder;
  int bound = 0;
  // Port 0 lets the system choose a free one. The real port is written to bound, which stays 0
  // when binding fails.
  builder.AddListeningPort("127.0.0.1:" + std::to_string(port), credentials, &bound);
  hub.front = std::make_unique<LoopbackChatHub::Impl::Front>(hub);
  builder.RegisterCallbackGenericService(hub.front.get());
  builder.SetMaxReceiveMessageSize(static_cast<int>(kMaxFrameBytes) + 1024);
  // The client pings every few seconds, with or without calls: never count that against it.
  builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
  builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS, 1000);
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  hub.server = builder.BuildAndStart();
  if (!hub.server || bound == 0) {
    hub.server.reset();
    return false;
  }
  // stop() leaves this value, so a test can restart the hub on the same port with start(port()).
  hub.port = bound;
  return true;
}

}  // namespace

bool LoopbackChatHub::start(int port) {
  return Listen(*impl_, grpc::InsecureServerCredentials(), port);
}

bool LoopbackChatHub::start_tls(const std::string& certificate_pem,
                                const std::string& private_key_pem, int port) {
  grpc::SslServerCredentialsOptions tls;
  // The pair takes the private key first, the reverse of this method's parameters.
  tls.pem_key_cert_pairs.push_back({private_key_pem, certificate_pem});
  return Listen(*impl_, grpc::SslServerCredentials(tls), port);
}

void LoopbackChatHub::stop() {
  if (!impl_->server) return;
  // Ending the streams first spares the shutdown from waiting for clients; calls still open after
  // two seconds are cancelled. drop_streams has released the hub's lock by then, which Forget
  // needs for the streams to finish. Records and script settings survive a stop.
  drop_streams();
  impl_->server->Shutdown(std::chrono::system_clock::now() + std::chrono::seconds(2));
  impl_->server->Wait();
  impl_->server.reset();
  impl_->front.reset();
}

int LoopbackChatHub::port() const { return impl_->port; }
std::string LoopbackChatHub::address() const { return "127.0.0.1:" + std::to_string(impl_->port); }

void LoopbackChatHub::set_version(std::optional<std::string> version) {
  std::lock_guard lock(impl_->mu);
  impl_->version = std::move(version);
}

void LoopbackChatHub::refuse_streams(int n) {
  std::lock_guard lock(impl_->mu);
  // Replaces what is left of an earlier count, so 0 ends the refusing.
  impl_->refuse = n;
}

void LoopbackChatHub::answer_error(int32_t method_id, int32_t status, std::string detail) {
  std::lock_guard lock(impl_->mu);
  impl_->errors[method_id] = {status, std::move(detail)};
}

void LoopbackChatHub::answer_with_method(int32_t method_id, int32_t answer_method_id) {
  std::lock_guard lock(impl_->mu);
  impl_->renamed[method_id] = answer_method_id;
}

void LoopbackChatHub::hold_answers(int32_t method_id) {
  std::lock_guard lock(impl_->mu);
  impl_->held_methods[method_id] = true;
}

void LoopbackChatHub::release_held(const std::vector<int32_t>& message_ids) {
  // The answers go to the newest open stream, the one whose calls a test holds.
  std::lock_guard lock(impl_->mu);
  for (int32_t id : message_ids) {
    // Answers go out in the order of the given ids, not of the calls. An id that is not held is
    // skipped, and of several calls with the same id the oldest goes first.
    auto it = std::find_if(impl_->held.begin(), impl_->held.end(),
                           [id](const HubCall& c) { return c.message_id == id; });
    if (it == impl_->held.end()) continue;
    // The answer is built now, so errors or method ids set since the call apply. With no stream
    // open the call is dropped unanswered.
    if (!impl_->open.empty()) impl_->open.back()->Send(impl_->AnswerOf(*it));
    impl_->held.erase(it);
  }
}

void LoopbackChatHub::reset_answers() {
  std::lock_guard lock(impl_->mu);
  // Calls already held stay held until release_held names them; only new calls are answered at
  // once.
  impl_->errors.clear();
  impl_->renamed.clear();
  impl_->held_methods.clear();
}

void LoopbackChatHub::play_on_login(int32_t login_method,
                                    std::vector<std::pair<double, std::string>> frames) {
  std::lock_guard lock(impl_->mu);
  impl_->login_method = login_method;
  // Replaces the script for later logins; frames already due from an earlier login are still sent.
  // One thread serves every script, so it is started only once.
  impl_->on_login = std::move(frames);
  if (!impl_->sender.joinable())
    impl_->sender = std::thread([impl = impl_.get()] { impl->SendDue(); });
}

void LoopbackChatHub::echo_group_chat(int32_t send_method, int32_t event_method, Sender sender) {
  std::lock_guard lock(impl_->mu);
  impl_->echo_send_method = send_method;
  impl_->echo_event_method = event_method;
  impl_->echo_sender = std::move(sender);
}

void LoopbackChatHub::echo_lucky(int32_t send_method, int32_t event_method) {
  std::lock_guard lock(impl_->mu);
  impl_->lucky_send_method = send_method;
  impl_->lucky_event_method = event_method;
}

bool LoopbackChatHub::push(std::string frame) {
  std::lock_guard lock(impl_->mu);
  if (impl_->open.empty()) return false;
  // Goes to the newest open stream. True means the frame was handed to that stream, not that the
  // client received it.
  impl_->open.back()->Send(std::move(frame));
  return true;
}

bool LoopbackChatHub::push_event(int32_t method_id, std::string_view argument) {
  std::string frame;
  WriteArray(frame, 2);
  WriteInt(frame, method_id);
  // The argument must already be one encoded MessagePack value; it is appended as it is, as the
  // second element of the event.
  frame.append(argument);
  return push(std::move(frame));
}

void LoopbackChatHub::drop_streams() {
  std::lock_guard lock(impl_->mu);
  // The streams leave the open list only when their OnDone runs, so open_streams() may still count
  // them right after this.
  for (HubStream* s : impl_->open) s->Drop();
}

std::vector<HubCall> LoopbackChatHub::calls() const {
  std::lock_guard lock(impl_->mu);
  return impl_->calls;
}

std::vector<HubCall> LoopbackChatHub::calls_of(int32_t method_id) const {
  std::lock_guard lock(impl_->mu);
  std::vector<HubCall> out;
  for (const HubCall& c : impl_->calls)
    if (c.method_id == method_id) out.push_back(c);
  return out;
}

std::vector<std::string> LoopbackChatHub::malformed() const {
  std::lock_guard lock(impl_->mu);
  return impl_->malformed;
}

int LoopbackChatHub::streams_opened() const {
  std::lock_guard lock(impl_->mu);
  return impl_->opened;
}

int LoopbackChatHub::streams_refused() const {
  std::lock_guard lock(impl_->mu);
  return impl_->refused;
}

int LoopbackChatHub::open_streams() const {
  std::lock_guard lock(impl_->mu);
  return static_cast<int>(impl_->open.size());
}

std::string LoopbackChatHub::last_method() const {
  std::lock_guard lock(impl_->mu);
  return impl_->last_method;
}

}  // namespace gametest
