#pragma once
// A fuzz target: one reader of outside data driven by arbitrary bytes.
//
//   ZK_FUZZ_TARGET(csv) {
//     engine::csv::Reader r(fuzz::Text(data, size));
//     while (r.next()) ...
//     return 0;
//   }
//
// Built with clang and ZK_FUZZ_ENGINE, the body is the program's LLVMFuzzerTestOneInput (one
// program per target, linked with libFuzzer). Built otherwise, the body registers under its name,
// and the replay test program runs it over the target's seed corpus and found regressions. A body
// checks what must hold with ZK_FUZZ_CHECK, which aborts, so that both the fuzzer and the replay
// report the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

// The password of the zip archives the targets open; seeds.py reads it from this line.
inline constexpr std::string_view kArchivePassword = "fuzz-archive-password";

struct Target {
  const char* name;
  Entry entry;
};

// Registers a target for the replay program; always true.
bool Register(const char* name, Entry entry);
// The registered targets, in registration order.
std::vector<Target>& Targets();

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Splits the input into a first byte (a selector) and the rest; 0 and the whole input when empty.
struct Picked {
  uint8_t selector = 0;
  std::string_view rest;
};
inline Picked Pick(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  return {data[0], Text(data + 1, size - 1)};
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
  std::abort();
}

}  // namespace fuzz

#define ZK_FUZZ_CHECK(cond) ((cond) ? (void)0 : ::fuzz::Fail(#cond, __FILE__, __LINE__))

#ifdef ZK_FUZZ_ENGINE
// The log's echo is off while fuzzing: its lines would cost more than the readers.
#define ZK_FUZZ_TARGET(name)                                                \
  static int zk_fuzz_body(const uint8_t* data, size_t size);                \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {                      \
    ::engine::log::set_echo(false);                                         \
    return 0;                                                               \
  }                                                                         \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { \
    return zk_fuzz_body(data, size);                                        \
  }                                                                         \
  static int zk_fuzz_body(const uint8_t* data, size_t size)
#else
// Named for the target: the replay program compiles several targets' files as one unit.
#define ZK_FUZZ_TARGET(name)                                        \
  static int zk_fuzz_body_##name(const uint8_t* data, size_t size); \
  [[maybe_unused]] static const bool zk_fuzz_registered_##name =    \
      ::fuzz::Register(#name, &zk_fuzz_body_##name);                \
  static int zk_fuzz_body_##name(const uint8_t* data, size_t size)
#endif
