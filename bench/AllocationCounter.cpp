// The benchmark program's global operator new and delete: malloc and free, with a count of the
// allocations made while a benchalloc::CountAllocations is alive.

#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
  if (benchalloc::g_counting.load(std::memory_order_relaxed))
    benchalloc::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
