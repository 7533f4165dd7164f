#pragma once
// Hooks: slots that a lower layer reads and a higher one fills when the program starts. Every
// hook is declared through this one form, which puts it in a registry with its name and the file
// that declares it, so that a program can list every hook and whether it is installed.
//
//   struct SkillFX_Base {
//     static inline engine::Hook<void(CharacterBase&)> PlayHitSound{"SkillFX_Base::PlayHitSound"};
//   };
//   SkillFX_Base::PlayHitSound = [](CharacterBase& u) { ... };   // the higher layer installs it
//   if (SkillFX_Base::PlayHitSound) SkillFX_Base::PlayHitSound(unit);
//
// - `Hook<Sig>` is a `std::function<Sig>` (calling it costs what calling the function costs), with
//   a name. A hook declared with a default callable reads as not installed until something else
//   is assigned; assigning nullptr empties it.
// - `HookSlot<T>` holds an installed service object: a shared one (`std::shared_ptr<T>`) or one
//   the installer keeps alive itself (a plain pointer, held without ownership).
// - The declaring file is the one the hook's declaration stands in (`__builtin_FILE()`, which gcc
//   and clang give a default argument at the call; clang 14 has no std::source_location).
// - A hook is neither copied nor moved: assigning one hook to another copies what is installed.
// - The registry lists the hooks alive now, in no particular order (`hooks()` sorts them by name).
//   Hooks are made and read on the frame thread and during static initialization only; a hook's
//   name is a string literal. A hook at namespace scope in a source file is made during that
//   file's static initialization: a static initializer of another file must not use it (hooks
//   declared inline in headers are made before anything that includes them).
// - A hook that is a member of a struct takes as its file the one where the struct's constructor
//   stands: define that constructor in the header.
// - Who installs what: while an `InstallerScope` stands within a `HookInstallRun` (the client's
//   start-up), a hook given something to hold records the scope's installer. A hook given
//   something by two installers of one run (or twice by one) keeps both names, which the census
//   reports: nothing is installed twice. Assignments outside a run are not recorded.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// One hook of the registry.
class HookEntry {
 public:
  HookEntry(const HookEntry&) = delete;
  HookEntry& operator=(const HookEntry&) = delete;

  // "Namespace::Class::Name", as written at the declaration.
  std::string_view name() const { return name_; }
  // The declaring file, from its source or test folder on ("battle/skills/effects/SkillFX_Base.h").
  std::string_view file() const { return file_; }
  // Something other than the declaration's default is installed.
  virtual bool installed() const = 0;
  // The installer that set the hook in the latest start-up run (empty for none), and the one
  // that set it again in that run (empty when none did).
  std::string_view installer() const { return installer_ ? installer_ : ""; }
  std::string_view installed_again_by() const { return again_ ? again_ : ""; }

 protected:
  HookEntry(const char* name, const char* file);
  ~HookEntry();

  // Records the installer standing now, if any (the hook has just been given something).
  void note_set();

  // A copy of what the hook holds now, and its return (HookSnapshot).
  virtual std::shared_ptr<const void> save() const = 0;
  virtual void restore(const std::shared_ptr<const void>& saved) = 0;

 private:
  friend std::vector<const HookEntry*> hooks();
  friend class HookSnapshot;
  std::string_view name_;
  std::string_view file_;
  uint64_t serial_;  // which hook of the process's life this is: another made at its place differs
  // Who set it in which start-up run (names are string literals).
  uint64_t run_ = 0;
  const char* installer_ = nullptr;
  const char* again_ = nullptr;
  HookEntry* prev_ = nullptr;
  HookEntry* next_ = nullptr;
};

// Every hook alive now, sorted by name (then by file).
std::vector<const HookEntry*> hooks();

// What every hook alive at its making holds, put back by restore(): a program that installs the
// client's hooks for a while (a test that runs the client's whole start-up) gives the rest of
// the program the hooks as it found them. A hook gone since is skipped; one made since is left
// as it is.
class HookSnapshot {
 public:
  HookSnapshot();
  void restore() const;

 private:
  struct Saved {
    HookEntry* hook;
    uint64_t serial;  // a hook made since at the same place has another
    std::shared_ptr<const void> held;
    uint64_t run;
    const char* installer;
    const char* again;
  };
  std::vector<Saved> saved_;
};

// One start-up run: the hooks its installers set are recorded afresh, so what an earlier run
// recorded (a test that started the client before) does not count as a second setting. A run
// made while another stands is a run of its own; the outer one goes on when it ends.
class HookInstallRun {
 public:
  HookInstallRun();
  ~HookInstallRun();
  HookInstallRun(const HookInstallRun&) = delete;
  HookInstallRun& operator=(const HookInstallRun&) = delete;

 private:
  uint64_t outer_;  // a run standing already (0 for none) goes on when this one ends
};

// The installer whose assignments are recorded while this stands (a string literal,
// "HeroServices::Install"). Scopes nest: the innermost names the assignments.
class InstallerScope {
 public:
  explicit InstallerScope(const char* installer);
  ~InstallerScope();
  InstallerScope(const InstallerScope&) = delete;
  InstallerScope& operator=(const InstallerScope&) = delete;

 private:
  const char* outer_;
};

// The part of a declaring file's path from its source or test folder on: the text after the last
// "src/" or "tests/" segment, or the whole path without one.
std::string_view hook_file_of(std::string_view path);

template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> : public std::function<R(A...)>, public HookEntry {
 public:
  using function_type = std::function<R(A...)>;

  explicit Hook(const char* name, const char* file = __builtin_FILE()) : HookEntry(name, file) {}
  // clang-format off
  // With a default the hook answers with until it is installed.
  template <class F>
    requires std::is_constructible_v<function_type, F&&>
  Hook(const char* name, F&& fallback, const char* file = __builtin_FILE())
      : function_type(std::forward<F>(fallback)), HookEntry(name, file), defaulted_(true) {}

  // Installs a callable, or empties the hook with nullptr.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Hook> &&
             std::is_assignable_v<function_type&, F&&>)
  Hook& operator=(F&& f) {
    function_type::operator=(std::forward<F>(f));
    defaulted_ = false;
    if (function()) note_set();
    return *this;
  }
  // clang-format on
  // Copies what the other hook holds (its default stays a default).
  Hook& operator=(const Hook& other) {
    if (this != &other) {
      function_type::operator=(static_cast<const function_type&>(other));
      defaulted_ = other.defaulted_;
      if (installed()) note_set();
    }
    return *this;
  }

  // Puts in a default the hook answers with until something is installed.
  // clang-format off
  template <class F>
    requires std::is_assignable_v<function_type&, F&&>
  void set_default(F&& fallback) {
    function_type::operator=(std::forward<F>(fallback));
    defaulted_ = true;
  }
  // clang-format on

  const function_type& function() const { return *this; }
  bool installed() const override { return !defaulted_ && static_cast<bool>(function()); }

 private:
  using Held = std::pair<function_type, bool>;  // the callable and whether it is the default
  std::shared_ptr<const void> save() const override {
    return std::make_shared<const Held>(function(), defaulted_);
  }
  void restore(const std::shared_ptr<const void>& saved) override {
    const auto& held = *static_cast<const Held*>(saved.get());
    function_type::operator=(held.first);
    defaulted_ = held.second;
  }

  bool defaulted_ = false;
};

template <class T>
class HookSlot : public HookEntry {
 public:
  explicit HookSlot(const char* name, const char* file = __builtin_FILE())
      : HookEntry(name, file) {}
  // A slot that starts with the declaring layer's own object (held without ownership), which
  // counts as installed: the layer serves itself until something replaces it.
  HookSlot(const char* name, T* own, const char* file = __builtin_FILE())
      : HookEntry(name, file), p_(std::shared_ptr<T>(), own) {}

  HookSlot& operator=(std::shared_ptr<T> p) {
    p_ = std::move(p);
    if (p_) note_set();
    return *this;
  }
  // An object the installer keeps alive (a static of its own).
  HookSlot& operator=(T* p) {
    p_ = std::shared_ptr<T>(std::shared_ptr<T>(), p);
    if (p_) note_set();
    return *this;
  }
  HookSlot& operator=(std::nullptr_t) {
    p_.reset();
    return *this;
  }
  HookSlot& operator=(const HookSlot& other) {
    p_ = other.p_;
    if (p_) note_set();
    return *this;
  }

  void reset() { p_.reset(); }

  T* get() const { return p_.get(); }
  const std::shared_ptr<T>& shared() const { return p_; }
  T* operator->() const { return p_.get(); }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  operator T*() const { return p_.get(); }
  bool installed() const override { return p_ != nullptr; }

 private:
  std::shared_ptr<const void> save() const override {
    return std::make_shared<const std::shared_ptr<T>>(p_);
  }
  void restore(const std::shared_ptr<const void>& saved) override {
    p_ = *static_cast<const std::shared_ptr<T>*>(saved.get());
  }

  std::shared_ptr<T> p_;
};

}  // namespace engine
