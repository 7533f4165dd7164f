#include "engine/core/hook.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "engine/core/install_run.h"

namespace engine {

namespace {

// The registry is a list threaded through the hooks themselves: adding and removing allocate
// nothing, and a hook made during static initialization finds the list ready.
HookEntry*& Head() {
  static HookEntry* head = nullptr;
  return head;
}

// Every hook made gets the next number (hooks are made on the frame thread and during static
// initialization only).
uint64_t& Serials() {
  static uint64_t made = 0;
  return made;
}

// The start-up run standing now (0 for none; each run takes the next number) and its innermost
// installer.
struct Installing {
  uint64_t run = 0;
  uint64_t runs = 0;
  const char* installer = nullptr;
};
Installing& Now() {
  static Installing now;
  return now;
}

}  // namespace

HookInstallRun::HookInstallRun() : outer_(Now().run) {
  Installing& now = Now();
  now.run = ++now.runs;
}

HookInstallRun::~HookInstallRun() { Now().run = outer_; }

InstallerScope::InstallerScope(const char* installer) : outer_(Now().installer) {
  Now().installer = installer;
}

InstallerScope::~InstallerScope() { Now().installer = outer_; }

uint64_t current_install_run() { return Now().run; }

void HookEntry::note_set() {
  const Installing& now = Now();
  if (now.run == 0 || now.installer == nullptr) return;
  if (run_ != now.run) {
    run_ = now.run;
    installer_ = now.installer;
    again_ = nullptr;
  } else if (again_ == nullptr) {
    again_ = now.installer;
  }
}

std::string_view hook_file_of(std::string_view path) {
  // The segment that starts latest wins: a tree checked out under a folder named "src" still
  // gives the path inside the tree.
  size_t best = std::string_view::npos;
  size_t skip = 0;
  for (std::string_view folder : {std::string_view("src/"), std::string_view("tests/")}) {
    for (size_t at = path.rfind(folder); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : path.rfind(folder, at - 1)) {
      if (at != 0 && path[at - 1] != '/' && path[at - 1] != '\\') continue;
      if (best == std::string_view::npos || at > best) {
        best = at;
        skip = folder.size();
      }
      break;
    }
  }
  return best == std::string_view::npos ? path : path.substr(best + skip);
}

HookEntry::HookEntry(const char* name, const char* file)
    : name_(name), file_(hook_file_of(file ? file : "")), serial_(++Serials()) {
  HookEntry*& head = Head();
  next_ = head;
  if (head) head->prev_ = this;
  head = this;
}

HookEntry::~HookEntry() {
  if (prev_)
    prev_->next_ = next_;
  else
    Head() = next_;
  if (next_) next_->prev_ = prev_;
}

std::vector<const HookEntry*> hooks() {
  std::vector<const HookEntry*> all;
  for (const HookEntry* h = Head(); h; h = h->next_) all.push_back(h);
  std::ranges::stable_sort(all, {}, [](const HookEntry* h) {
    return std::tuple{h->name(), h->file()};
  });
  return all;
}

HookSnapshot::HookSnapshot() {
  for (HookEntry* h = Head(); h; h = h->next_)
    saved_.push_back({h, h->serial_, h->save(), h->run_, h->installer_, h->again_});
}

void HookSnapshot::restore() const {
  // Only the hooks still alive: a member hook of an object destroyed since is gone, and another
  // made at its place since is another hook (of its own number) and keeps what it holds.
  std::unordered_set<uint64_t> alive;
  for (const HookEntry* h = Head(); h; h = h->next_) alive.insert(h->serial_);
  for (const Saved& s : saved_)
    if (alive.contains(s.serial)) {
      s.hook->restore(s.held);
      s.hook->run_ = s.run;
      s.hook->installer_ = s.installer;
      s.hook->again_ = s.again;
    }
}

}  // namespace engine
