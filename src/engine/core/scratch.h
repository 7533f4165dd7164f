#pragma once
// Reusable scratch lists for work that runs every frame or on every activation: a lease hands
// out a cleared list whose memory was kept from an earlier use, so steady-state work allocates
// nothing. Leases nest (a hook run from a walk may start another walk); each gets its own list.

#include <utility>
#include <vector>

namespace engine {

template <class T>
class ScratchLists {
 public:
  class Lease {
   public:
    explicit Lease(ScratchLists& owner) : owner_(owner), list_(owner.take()) {}
    ~Lease() { owner_.give(std::move(list_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

   private:
    ScratchLists& owner_;
    std::vector<T> list_;
  };

  Lease lease() { return Lease(*this); }

 private:
  std::vector<T> take() {
    if (spare_.empty()) return {};
    std::vector<T> list = std::move(spare_.back());
    spare_.pop_back();
    list.clear();
    return list;
  }
  void give(std::vector<T> list) { spare_.push_back(std::move(list)); }

  std::vector<std::vector<T>> spare_;
};

}  // namespace engine
