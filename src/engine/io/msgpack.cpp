/*
 * Turns MessagePack bytes into a tree of msgpack-cxx objects read through light views, and appends
 * values to a string in the same format. Document::parse checks the input against the limits,
 * unpacks it into a heap-held handle and turns the library's exceptions into error results. Values
 * reached from root() are bare pointers into that handle, and their accessors check the stored
 * type before touching the matching union member. Writer methods go through Pack, which builds a
 * short-lived packer over the output string. Timestamps are laid out by hand in big-endian order,
 * and to_timestamp reverses what Writer::timestamp writes.
 */
#include "engine/io/msgpack.h"

#include <exception>
#include <msgpack.hpp>
#include <utility>

namespace engine::mpack {
namespace {

// Value holds an untyped pointer so that its header need not name the library's type; this cast
// restores it. Callers test for null before they dereference the result.
const msgpack::object* Obj(const void* p) { return static_cast<const msgpack::object*>(p); }

// 0001-01-01 to 1970-01-01 in ticks.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The seconds of 0001-01-01 00:00:00 and of 9999-12-31 23:59:59 against the Unix epoch.
constexpr int64_t kMinSeconds = -62'135'596'800;
constexpr int64_t kMaxSeconds = 253'402'300'799;

// Reads n bytes starting at `at`, most significant first. There is no bounds check, so the caller
// must know that at + n lies within d, and n may be at most 8 to fit the result.
uint64_t ReadBig(std::string_view d, size_t at, size_t n) {
  uint64_t v = 0;
  for (size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
  return v;
}

// Emits the low n bytes of v, highest first: v = 0x0102 with n = 4 appends 00 00 01 02. Higher
// bytes of v are dropped, so the caller picks an n wide enough.
void PutBig(std::string& out, uint64_t v, size_t n) {
  for (size_t i = n; i-- > 0;) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// msgpack-cxx's packer writes to any stream with write(data, size).
struct StringStream {
  std::string* out;
  void write(const char* data, size_t size) { out->append(data, size); }
};
using Packer = msgpack::packer<StringStream>;

// A packer writing to the end of out (the packer keeps a reference to its stream).
template <class F>
void Pack(std::string& out, F&& fn) {
  // The stream must be declared before the packer, as the packer refers to it for as long as it
  // lives.
  StringStream stream{&out};
  Packer packer(stream);
  fn(packer);
}

}  // namespace

// ---- Value
// ---------------------------------------------------------------------------------------

Kind Value::kind() const {
  if (!object_) return Kind::Nil;
  switch (Obj(object_)->type) {
    case msgpack::type::NIL:
      return Kind::Nil;
    case msgpack::type::BOOLEAN:
      return Kind::Bool;
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER:
      return Kind::Int;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      return Kind::Float;
    case msgpack::type::STR:
      return Kind::Str;
    case msgpack::type::BIN:
      return Kind::Bin;
    case msgpack::type::ARRAY:
      return Kind::Array;
    case msgpack::type::MAP:
      return Kind::Map;
    case msgpack::type::EXT:
      return Kind::Ext;
    default:
      return Kind::Nil;
  }
}

std::optional<int64_t> Value::to_int64() const {
  if (!object_) return std::nullopt;
  const msgpack::object& o = *Obj(object_);
  if (o.type == msgpack::type::NEGATIVE_INTEGER) return o.via.i64;
  // Unsigned values above INT64_MAX give none instead of wrapping to a negative number.
  if (o.type == msgpack::type::POSITIVE_INTEGER && o.via.u64 <= uint64_t{INT64_MAX}) {
    return static_cast<int64_t>(o.via.u64);
  }
  return std::nullopt;
}

std::optional<bool> Value::to_bool() const {
  if (!object_ || Obj(object_)->type != msgpack::type::BOOLEAN) return std::nullopt;
  return Obj(object_)->via.boolean;
}

std::optional<double> Value::to_double() const {
  if (!object_) return std::nullopt;
  const msgpack::object& o = *Obj(object_);
  // The library widens a 32-bit float when unpacking, so both float types are read from f64.
  if (o.type == msgpack::type::FLOAT32 || o.type == msgpack::type::FLOAT64) return o.via.f64;
  if (o.type == msgpack::type::NEGATIVE_INTEGER) return static_cast<double>(o.via.i64);
  // Integers beyond 2^53 in magnitude may be rounded here; to_int64 keeps them exact.
  if (o.type == msgpack::type::POSITIVE_INTEGER) return static_cast<double>(o.via.u64);
  return std::nullopt;
}

std::optional<std::string_view> Value::to_str() const {
  if (!object_ || Obj(object_)->type != msgpack::type::STR) return std::nullopt;
  // The view points into the document's memory and is not null-terminated by contract, so it must
  // not outlive the Document.
  return std::string_view(Obj(object_)->via.str.ptr, Obj(object_)->via.str.size);
}

size_t Value::size() const {
  if (!object_ || Obj(object_)->type != msgpack::type::ARRAY) return 0;
  return Obj(object_)->via.array.size;
}

Value Value::operator[](size_t i) const {
  // size() is 0 for a null pointer and for a value that is not an array, so this one test also
  // guards the dereference below.
  if (i >= size()) return Value();
  return Value(&Obj(object_)->via.array.ptr[i]);
}

int8_t Value::ext_type() const {
  // 0 is also a legal extension type, so a caller that must tell the two apart checks kind()
  // first.
  if (!object_ || Obj(object_)->type != msgpack::type::EXT) return 0;
  return Obj(object_)->via.ext.type();
}

std::string_view Value::ext_data() const {
  if (!object_ || Obj(object_)->type != msgpack::type::EXT) return {};
  return std::string_view(Obj(object_)->via.ext.data(), Obj(object_)->via.ext.size);
}

// ---- Document
// ------------------------------------------------------------------------------------

struct Document::Impl {
  // Owns both the root object and the memory zone that its strings, arrays and maps live in.
  msgpack::object_handle handle;
};

Document::Document(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

// The handle sits on the heap behind impl_, so moving a Document leaves existing Values valid. A
// moved-from Document has no impl_ and reads as nil.
Value Document::root() const { return impl_ ? Value(&impl_->handle.get()) : Value(); }

Result<Document> Document::parse(std::string_view bytes, const Limits& limits) {
  if (bytes.size() > limits.bytes) return Error("MessagePack value larger than the limit");
  if (bytes.empty()) return Error("MessagePack: no value");
  const msgpack::unpack_limit limit(limits.array, limits.map, limits.str, limits.bin, limits.ext,
                                    limits.depth);
  auto impl = std::make_unique<Impl>();
  size_t offset = 0;
  try {
    // Strings and binaries are copied into the handle's memory, so the document owns them.
    impl->handle = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
  } catch (const msgpack::insufficient_bytes&) {
    return Error("MessagePack: truncated value");
  } catch (const msgpack::depth_size_overflow&) {
    // depth_size_overflow derives from size_overflow, so it has to be caught before it to get its
    // own message.
    return Error("MessagePack: nested deeper than the limit");
  } catch (const msgpack::size_overflow&) {
    return Error("MessagePack: a size beyond the limits");
  } catch (const std::exception&) {
    return Error("MessagePack: malformed value");
  }
  // unpack stops after one value and leaves offset just past it. For the bytes 01 02 it stops at
  // offset 1 of 2, and the parse fails.
  if (offset != bytes.size()) return Error("MessagePack: bytes after the value");
  return Document(std::move(impl));
}

// ---- Writer
// --------------------------------------------------------------------------------------

void Writer::nil() {
  Pack(out_, [](Packer& p) { p.pack_nil(); });
}

void Writer::boolean(bool b) {
  Pack(out_, [b](Packer& p) {
    if (b) {
      p.pack_true();
    } else {
      p.pack_false();
    }
  });
}

void Writer::integer(int64_t v) {
  Pack(out_, [v](Packer& p) { p.pack_int64(v); });
}

void Writer::str(std::string_view s) {
  Pack(out_, [s](Packer& p) {
    p.pack_str(static_cast<uint32_t>(s.size()));
    p.pack_str_body(s.data(), static_cast<uint32_t>(s.size()));
  });
}

void Writer::bin(std::string_view bytes) {
  Pack(out_, [bytes](Packer& p) {
    p.pack_bin(static_cast<uint32_t>(bytes.size()));
    p.pack_bin_body(bytes.data(), static_cast<uint32_t>(bytes.size()));
  });
}

void Writer::array(uint32_t n) {
  Pack(out_, [n](Packer& p) { p.pack_array(n); });
}

void Writer::map(uint32_t n) {
  Pack(out_, [n](Packer& p) { p.pack_map(n); });
}

void Writer::ext(int8_t type, std::string_view data) {
  Pack(out_, [type, data](Packer& p) {
    p.pack_ext(data.size(), type);
    p.pack_ext_body(data.data(), static_cast<uint32_t>(data.size()));
  });
}

void Writer::timestamp(DateTime utc) {
  const int64_t since = utc.ticks() - kUnixEpochTicks;
  int64_t seconds = since / TimeSpan::kTicksPerSecond;
  int64_t rest = since % TimeSpan::kTicksPerSecond;
  // Division truncates toward zero, so an instant before 1970 can leave a negative remainder. One
  // tick before the epoch gives seconds 0 and rest -1, which becomes seconds -1 and rest
  // 9,999,999, so that nanos is never negative.
  if (rest < 0) {
    rest += TimeSpan::kTicksPerSecond;
    --seconds;
  }
  const uint64_t nanos = static_cast<uint64_t>(rest) * 100;
  std::string data;
  // The 8-byte form has 34 bits for seconds, so it reaches up to 17,179,869,183; negative or later
  // seconds take the 12-byte form.
  if (seconds >= 0 && seconds >> 34 == 0) {
    const uint64_t secs = static_cast<uint64_t>(seconds);
    if (nanos == 0 && secs >> 32 == 0) {
      PutBig(data, secs, 4);
    } else {
      // Nanoseconds fill the upper 30 bits, which suffices as they stay below 1,000,000,000 and
      // 2^30 is 1,073,741,824. Seconds fill the lower 34.
      PutBig(data, (nanos << 34) | secs, 8);
    }
  } else {
    PutBig(data, nanos, 4);
    // Negative seconds go out in two's complement: -1 becomes eight FF bytes, which the cast in
    // to_timestamp turns back into -1.
    PutBig(data, static_cast<uint64_t>(seconds), 8);
  }
  ext(-1, data);
}

std::string encode(Value v) {
  std::string out;
  // A default Value has no object to pack, so it is written as an explicit nil and the result is
  // never empty.
  if (!v.object_) {
    Writer(out).nil();
    return out;
  }
  Pack(out, [&v](Packer& p) { p.pack(*Obj(v.object_)); });
  return out;
}

std::optional<DateTime> to_timestamp(Value v) {
  if (v.kind() != Kind::Ext || v.ext_type() != -1) return std::nullopt;
  const std::string_view d = v.ext_data();
  int64_t seconds = 0;
  uint64_t nanos = 0;
  if (d.size() == 4) {
    // The 4-byte form is unsigned, so it cannot express an instant before 1970.
    seconds = static_cast<int64_t>(ReadBig(d, 0, 4));
  } else if (d.size() == 8) {
    const uint64_t both = ReadBig(d, 0, 8);
    nanos = both >> 34;
    seconds = static_cast<int64_t>(both & ((uint64_t{1} << 34) - 1));
  } else if (d.size() == 12) {
    nanos = ReadBig(d, 0, 4);
    seconds = static_cast<int64_t>(ReadBig(d, 4, 8));
  } else {
    return std::nullopt;
  }
  // A 30-bit field can hold more than 999,999,999, so nanos is checked for the 8-byte form too.
  // Bounding seconds first also keeps the multiplication below from overflowing on an arbitrary
  // 64-bit value.
  if (nanos >= 1'000'000'000 || seconds < kMinSeconds || seconds > kMaxSeconds) return std::nullopt;
  // A tick is 100 nanoseconds, and any finer part is cut off: 150 nanoseconds add one tick. With
  // kMinSeconds and no nanoseconds the sum is exactly tick 0.
  return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond +
                  static_cast<int64_t>(nanos / 100));
}

}  // namespace engine::mpack
