// The benchmark program's global operator new and delete (the aligned forms too): malloc and free,
// with a count of the allocations made while a benchalloc::CountAllocations is alive.

#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
void CountOne() {
  if (benchalloc::g_counting.load(std::memory_order_relaxed))
    benchalloc::g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

void* operator new(std::size_t size) {
  CountOne();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// The forms for types aligned beyond malloc's (a unit, its animation state and skeleton start
// cache lines): counted as the others. aligned_alloc takes a size that is a multiple of the
// alignment.
void* operator new(std::size_t size, std::align_val_t align) {
  CountOne();
  const auto a = static_cast<std::size_t>(align);
  const std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return ::operator new(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
