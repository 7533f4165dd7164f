#pragma once
// Enumerations with names. One X-macro per enumeration gives its members and values once:
//
//   #define ZK_ENUM_Wealth(X) X(CURRENCY, 0) X(ITEM, 1) X(HERO, 2)
//   ENGINE_ENUM(Wealth, int32_t, ZK_ENUM_Wealth)      // inside the enumeration's namespace
//
// This declares `enum class Wealth : int32_t` and its name table, found by argument-dependent
// lookup, which parsing, listing and engine::enum_name read. Any underlying value is legal: a
// value without a member keeps its number.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class E>
class EnumTable {
 public:
  using Underlying = std::underlying_type_t<E>;
  struct Member {
    std::string_view name;
    E value;
  };

  EnumTable(std::initializer_list<Member> members, std::string_view type_name)
      : members_(members), type_name_(type_name) {
    for (const Member& m : members_) by_name_.emplace(m.name, m.value);
    by_value_ = members_;
    std::stable_sort(by_value_.begin(), by_value_.end(), [](const Member& a, const Member& b) {
      return static_cast<Underlying>(a.value) < static_cast<Underlying>(b.value);
    });
  }

  // Members in declaration order, and in ascending order of value (ties in declaration order).
  const std::vector<Member>& members() const { return members_; }
  const std::vector<Member>& by_value() const { return by_value_; }
  std::string_view type_name() const { return type_name_; }

  // Exact, case-sensitive lookup.
  const E* find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : &it->second;
  }
  // The first declared name of a value, or empty when no member has it.
  std::string_view name_of(E v) const {
    for (const Member& m : members_) {
      if (m.value == v) return m.name;
    }
    return {};
  }
  bool defines(E v) const { return !name_of(v).empty(); }

 private:
  std::vector<Member> members_;
  std::vector<Member> by_value_;
  std::unordered_map<std::string_view, E> by_name_;
  std::string_view type_name_;
};

// True for enumerations declared with ENGINE_ENUM.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { engine_enum_table(static_cast<E*>(nullptr)); };

template <NamedEnum E>
const EnumTable<E>& enum_table() {
  return engine_enum_table(static_cast<E*>(nullptr));
}

// The first declared name of the value, or its decimal digits when no member has it.
template <NamedEnum E>
std::string enum_name(E v) {
  std::string_view n = enum_table<E>().name_of(v);
  if (!n.empty()) return std::string(n);
  return std::to_string(static_cast<std::underlying_type_t<E>>(v));
}

template <class E>
constexpr auto to_underlying(E v) {
  return static_cast<std::underlying_type_t<E>>(v);
}

}  // namespace engine

#define ENGINE_ENUM_MEMBER_(name, value) name = value,
#define ENGINE_ENUM_ENTRY_(name, value) {#name, EngineEnumSelf_::name},

#define ENGINE_ENUM(Name, Underlying, LIST)                                          \
  enum class Name : Underlying { LIST(ENGINE_ENUM_MEMBER_) };                       \
  inline const ::engine::EnumTable<Name>& engine_enum_table(Name*) {                \
    using EngineEnumSelf_ = Name;                                                   \
    static const ::engine::EnumTable<Name> table({LIST(ENGINE_ENUM_ENTRY_)}, #Name); \
    return table;                                                                   \
  }
