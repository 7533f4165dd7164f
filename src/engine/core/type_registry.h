#pragma once
// Classes known by name: components added to an object by their class name, and methods called
// on a component by their name with a list of loose values. Names that data chooses (a window key
// read from a table, a queued method name) reach code only through this registry, which is the
// allow-list.
//
//   engine::TypeRegistry::add<MainUserWindow>("MainUserWindow")
//       .method("InitalizeMenu", &MainUserWindow::InitalizeMenu);

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace engine {

// A loose argument of a call by name.
using Value = std::variant<int64_t, double, bool, std::string>;

namespace detail {

template <class A>
std::optional<std::decay_t<A>> from_value(const Value& v) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>) {
    if (const bool* b = std::get_if<bool>(&v)) return *b;
  } else if constexpr (std::is_enum_v<D>) {
    if (const int64_t* i = std::get_if<int64_t>(&v)) return static_cast<D>(*i);
  } else if constexpr (std::is_integral_v<D>) {
    if (const int64_t* i = std::get_if<int64_t>(&v)) return static_cast<D>(*i);
  } else if constexpr (std::is_floating_point_v<D>) {
    if (const double* d = std::get_if<double>(&v)) return static_cast<D>(*d);
    if (const int64_t* i = std::get_if<int64_t>(&v)) return static_cast<D>(*i);
  } else if constexpr (std::is_same_v<D, std::string>) {
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
  }
  return std::nullopt;
}

using Invoker = std::function<bool(Component&, std::span<const Value>)>;

template <class T, class R, class... Args, size_t... I>
bool call_with(T& obj, R (T::*fn)(Args...), std::span<const Value> args,
               std::index_sequence<I...>) {
  std::tuple<std::optional<std::decay_t<Args>>...> conv{from_value<Args>(args[I])...};
  if (!(std::get<I>(conv).has_value() && ...)) return false;
  (obj.*fn)(std::move(*std::get<I>(conv))...);
  return true;
}

}  // namespace detail

class TypeRegistry {
 public:
  struct Entry {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(SceneObject&)> add;
    std::function<Component*(const SceneObject&)> get;
    std::vector<std::pair<std::string, detail::Invoker>> methods;
  };

  template <class T>
  class Builder {
   public:
    explicit Builder(Entry& e) : entry_(&e) {}
    // A method callable by name; a later one of the same name replaces it.
    template <class C, class R, class... Args>
    Builder& method(std::string name, R (C::*fn)(Args...)) {
      static_assert(std::is_base_of_v<C, T>);
      detail::Invoker inv = [fn](Component& c, std::span<const Value> args) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t || args.size() != sizeof...(Args)) return false;
        return detail::call_with(static_cast<C&>(*t), fn, args, std::index_sequence_for<Args...>{});
      };
      for (auto& m : entry_->methods) {
        if (m.first == name) {
          m.second = std::move(inv);
          return *this;
        }
      }
      entry_->methods.emplace_back(std::move(name), std::move(inv));
      return *this;
    }

   private:
    Entry* entry_;
  };

  // Registers T under the name (again: the same entry, its methods kept).
  template <class T>
  static Builder<T> add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    Entry& e = entry_for(name, typeid(T));
    e.add = [](SceneObject& o) -> Component* { return o.add_component<T>(); };
    e.get = [](const SceneObject& o) -> Component* { return o.get_component<T>(); };
    return Builder<T>(e);
  }

  static const Entry* find(std::string_view name);
  static const Entry* find(const std::type_info& type);
  static bool known(std::string_view name) { return find(name) != nullptr; }
  // The registered name of the component's class, "" when it is not registered.
  static std::string name_of(const Component& c);

  // The new component of the named class; nullptr (logged) for an unknown name.
  static Component* add_component_by_name(SceneObject& obj, std::string_view name);
  // The object's component of the named class; nullptr for an unknown name or none there.
  static Component* get_component_by_name(const SceneObject& obj, std::string_view name);
  static bool has_method(std::string_view type, std::string_view method);
  // Calls the method of the component's registered class; false (logged) for an unregistered
  // class, an unknown method or arguments of the wrong number or kinds.
  static bool invoke(Component& c, std::string_view method, std::span<const Value> args);

 private:
  static Entry& entry_for(const std::string& name, std::type_index type);
};

}  // namespace engine
