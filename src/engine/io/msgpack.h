#pragma once
// MessagePack values: a parsed document read through light views, and a writer that appends
// values to a byte string. The parser is msgpack-cxx's, kept inside msgpack.cpp so that no other
// unit parses its headers.
//
//   auto doc = mpack::Document::parse(bytes);           // limits on sizes and depth
//   if (!doc.ok()) log(doc.error().message);              // never throws
//   mpack::Value v = doc.value().root();
//   if (v.is_array() && v.size() == 3) { auto id = v[0].to_int64(); ... }
//
//   std::string out;
//   mpack::Writer w(out);
//   w.array(3); w.integer(1); w.integer(-1228616698); w.str("abc");   // shortest forms
//
// A Value is valid while its Document lives. Reading past the end of an array gives nil.
// Timestamps are the extension type -1 in its three widths (32, 64 and 96 bits), read and written
// as UTC instants in DateTime ticks with no zone applied.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/datetime.h"
#include "engine/base/result.h"

namespace engine::mpack {

enum class Kind : uint8_t { Nil, Bool, Int, Float, Str, Bin, Array, Map, Ext };

// What a document may claim: elements of one array or map, bytes of one string, binary or
// extension, nesting depth and the whole input. A value beyond them fails the parse.
struct Limits {
  size_t array = 100'000;
  size_t map = 1'000;
  size_t str = 1 << 20;
  size_t bin = 1 << 20;
  size_t ext = 64;
  size_t depth = 16;
  size_t bytes = size_t{16} << 20;
};

class Value {
 public:
  Value() = default;

  Kind kind() const;
  bool is_nil() const { return kind() == Kind::Nil; }
  bool is_array() const { return kind() == Kind::Array; }
  // An integer that fits in 64 signed bits; none for any other value.
  std::optional<int64_t> to_int64() const;
  std::optional<bool> to_bool() const;
  std::optional<double> to_double() const;
  // A string's bytes; none for any other value.
  std::optional<std::string_view> to_str() const;
  // The elements of an array (0 for any other value); past the end, nil.
  size_t size() const;
  Value operator[](size_t i) const;
  // An extension's type and data (0 and empty for any other value).
  int8_t ext_type() const;
  std::string_view ext_data() const;

 private:
  friend class Document;
  friend std::string encode(Value v);
  explicit Value(const void* object) : object_(object) {}
  const void* object_ = nullptr;  // a msgpack::object of the document; nullptr reads as nil
};

// One parsed value and the memory it points into.
class Document {
 public:
  // Exactly one value: bytes after it, a truncated value or one beyond the limits fail.
  static Result<Document> parse(std::string_view bytes, const Limits& limits = {});

  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  Value root() const;

 private:
  struct Impl;
  explicit Document(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Appends values to a byte string, integers in their shortest form.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void nil();
  void boolean(bool b);
  void integer(int64_t v);
  void str(std::string_view s);
  void bin(std::string_view bytes);
  // The headers: n values (or n key-value pairs) follow.
  void array(uint32_t n);
  void map(uint32_t n);
  void ext(int8_t type, std::string_view data);
  // A value already encoded, appended as it is.
  void raw(std::string_view encoded) { out_.append(encoded); }
  // The extension -1 in the narrowest of its forms that holds the instant.
  void timestamp(DateTime utc);

  std::string& out() { return out_; }

 private:
  std::string& out_;
};

// The value's bytes again, in the shortest forms.
std::string encode(Value v);

// The UTC instant of a timestamp extension (type -1, 4, 8 or 12 bytes); none for any other
// value and for an instant outside the years 1 to 9999.
std::optional<DateTime> to_timestamp(Value v);

}  // namespace engine::mpack
