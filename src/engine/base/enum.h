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
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// The name lookup and the value order of one enumeration's members, built once per enumeration.
// Not a template: every enumeration shares this code, so declaring one costs its callers little.
class EnumIndex {
 public:
  // `names` and `keys` hold one entry per member in declaration order; keys order like the
  // values (see EnumTable).
  EnumIndex(const std::vector<std::string_view>& names, const std::vector<uint64_t>& keys);

  // The position of the first member with exactly this name, or -1.
  std::ptrdiff_t find(std::string_view name) const;
  // Member positions in ascending order of value, ties in declaration order.
  const std::vector<size_t>& value_order() const { return value_order_; }

 private:
  std::unordered_map<std::string_view, size_t> by_name_;
  std::vector<size_t> value_order_;
};

}  // namespace detail

template <class E>
class EnumTable {
 public:
  using Underlying = std::underlying_type_t<E>;
  struct Member {
    std::string_view name;
    E value;
  };

  EnumTable(std::initializer_list<Member> members, std::string_view type_name)
      : members_(members), index_(names_of(members_), keys_of(members_)), type_name_(type_name) {
    by_value_.reserve(members_.size());
    for (size_t i : index_.value_order()) by_value_.push_back(members_[i]);
  }

  // Members in declaration order, and in ascending order of value (ties in declaration order).
  const std::vector<Member>& members() const { return members_; }
  const std::vector<Member>& by_value() const { return by_value_; }
  std::string_view type_name() const { return type_name_; }

  // Exact, case-sensitive lookup.
  const E* find(std::string_view name) const {
    const std::ptrdiff_t i = index_.find(name);
    return i < 0 ? nullptr : &members_[static_cast<size_t>(i)].value;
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
  static std::vector<std::string_view> names_of(const std::vector<Member>& members) {
    std::vector<std::string_view> names;
    names.reserve(members.size());
    for (const Member& m : members) names.push_back(m.name);
    return names;
  }
  // Each value as an unsigned key in the same order: signed values with the sign bit flipped.
  static std::vector<uint64_t> keys_of(const std::vector<Member>& members) {
    std::vector<uint64_t> keys;
    keys.reserve(members.size());
    for (const Member& m : members) {
      const auto v = static_cast<Underlying>(m.value);
      if constexpr (std::is_signed_v<Underlying>) {
        keys.push_back(static_cast<uint64_t>(static_cast<int64_t>(v)) ^ (uint64_t{1} << 63));
      } else {
        keys.push_back(static_cast<uint64_t>(v));
      }
    }
    return keys;
  }

  std::vector<Member> members_;
  std::vector<Member> by_value_;
  detail::EnumIndex index_;
  std::string_view type_name_;
};

// True for enumerations declared with ENGINE_ENUM.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  engine_enum_table(static_cast<E*>(nullptr));
};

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

// The table's accessor is a template so that a file compiles a table only when it reads it.
#define ENGINE_ENUM(Name, Underlying, LIST)                                                     \
  enum class Name : Underlying { LIST(ENGINE_ENUM_MEMBER_) };                                   \
  template <class EngineEnumSelf_ = Name>                                                       \
  const ::engine::EnumTable<EngineEnumSelf_>& engine_enum_table(Name*) {                        \
    static const ::engine::EnumTable<EngineEnumSelf_> table({LIST(ENGINE_ENUM_ENTRY_)}, #Name); \
    return table;                                                                               \
  }
