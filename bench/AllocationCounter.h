#pragma once
// Heap allocations counted by the benchmark program's replaced global operator new
// (AllocationCounter.cpp), only while a CountAllocations is alive. One per program: every
// benchmark of the program shares it.

#include <atomic>

namespace benchalloc {

inline std::atomic<bool> g_counting{false};
inline std::atomic<long> g_allocations{0};

struct CountAllocations {
  CountAllocations() {
    g_allocations = 0;
    g_counting = true;
  }
  ~CountAllocations() { g_counting = false; }
  CountAllocations(const CountAllocations&) = delete;
  CountAllocations& operator=(const CountAllocations&) = delete;
  long count() const { return g_allocations.load(); }
};

}  // namespace benchalloc
