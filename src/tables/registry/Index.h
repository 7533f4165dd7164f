#pragma once
// The kinds of index the table registry holds and the few operations every build step uses to
// make them: maps that refuse a repeated key (failing the build with a message naming the table,
// the index and the key), groupings in table order, single rows and the loaders' own lists.
//
// Every index holds the loaders' row objects themselves (Shared<const Row>), never copies, and
// walks in insertion order.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/ordered_map.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"

namespace TableManager {

// The rows of a table, in table order.
template <class Row>
using Rows = std::vector<Shared<const Row>>;

// Hashes plain keys with std::hash and pairs and tuples member by member.
struct KeyHash {
  template <class T>
  size_t operator()(const T& key) const {
    if constexpr (requires { std::tuple_size<T>::value; }) {
      size_t seed = 0;
      std::apply([&seed](const auto&... part) { (Mix(seed, KeyHash{}(part)), ...); }, key);
      return seed;
    } else {
      return std::hash<T>{}(key);
    }
  }

 private:
  static void Mix(size_t& seed, size_t h) {
    seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  }
};

// Key to value, walking in insertion order.
template <class K, class V>
using Map = engine::OrderedMap<K, V, KeyHash>;
// Key to row.
template <class K, class Row>
using RowMap = Map<K, Shared<const Row>>;
// Key to the rows that share it, in table order.
template <class K, class Row>
using GroupMap = Map<K, Rows<Row>>;
// A loader's own row list, shared with the loader (the same list object).
template <class Row>
using ListRef = Shared<const Rows<Row>>;

namespace Index {

// A key as the build's failure messages show it.
inline std::string KeyText(const std::string& key) { return "\"" + key + "\""; }
inline std::string KeyText(bool key) { return key ? "true" : "false"; }
template <class T>
std::string KeyText(const T& key) {
  if constexpr (requires { std::tuple_size<T>::value; }) {
    std::string out = "(";
    bool first = true;
    std::apply(
        [&](const auto&... part) {
          ((out += (first ? "" : ", ") + KeyText(part), first = false), ...);
        },
        key);
    return out + ")";
  } else if constexpr (engine::NamedEnum<T>) {
    return engine::enum_name(key);
  } else {
    return std::to_string(key);
  }
}

// The failure of a map that meets a key a second time.
template <class K>
engine::Error RepeatedKey(std::string_view table, std::string_view index, const K& key) {
  return engine::Error(
      "An item with the same key has already been added. Table: " + std::string(table) +
      ".csv, index: " + std::string(index) + ", key: " + KeyText(key));
}

// Adds one entry; a key already present fails with the named message and changes nothing.
template <class K, class V>
engine::Result<void> Add(Map<K, V>& map, K key, V value, std::string_view table,
                         std::string_view index) {
  // One lookup, by the insertion itself; a refused key is left for the message.
  if (!map.add(key, value)) return RepeatedKey(table, index, key);
  return engine::ok();
}

// One entry per row that passes `keep`, key and value computed from the row; `expected`
// entries are reserved up front.
template <class K, class Row, class KeyFn, class ValueFn, class KeepFn>
auto MapWhere(const Rows<Row>& rows, std::string_view table, std::string_view index, KeyFn key,
              ValueFn value, KeepFn keep, size_t expected = 0)
    -> engine::Result<
        Map<K, std::decay_t<decltype(value(std::declval<const Shared<const Row>&>()))>>> {
  using V = std::decay_t<decltype(value(std::declval<const Shared<const Row>&>()))>;
  Map<K, V> out;
  out.reserve(expected);
  for (const Shared<const Row>& row : rows) {
    if (!row || !keep(*row)) continue;
    if (auto added = Add<K, V>(out, K(key(*row)), value(row), table, index); !added) {
      return added.error();
    }
  }
  return out;
}

// One entry per row, key and value computed from the row.
template <class K, class Row, class KeyFn, class ValueFn>
auto MapOf(const Rows<Row>& rows, std::string_view table, std::string_view index, KeyFn key,
           ValueFn value) {
  return MapWhere<K>(
      rows, table, index, key, value, [](const Row&) { return true; }, rows.size());
}

// The row itself under its key.
template <class K, class Row, class KeyFn>
engine::Result<RowMap<K, Row>> RowsBy(const Rows<Row>& rows, std::string_view table,
                                      std::string_view index, KeyFn key) {
  return MapOf<K>(rows, table, index, key, [](const Shared<const Row>& r) { return r; });
}

// The rows grouped by key: keys in the order they first occur, each list in table order.
template <class K, class Row, class KeyFn>
GroupMap<K, Row> GroupBy(const Rows<Row>& rows, KeyFn key) {
  GroupMap<K, Row> out;
  for (const Shared<const Row>& row : rows) {
    if (!row) continue;
    K k(key(*row));
    if (Rows<Row>* list = out.find(k)) {
      list->push_back(row);
    } else {
      out.try_add(std::move(k), Rows<Row>{row});
    }
  }
  return out;
}

// The rows grouped by the first key, and inside each group one entry per row by the second key;
// a second row with the same pair of keys fails.
template <class K1, class K2, class Row, class Key1Fn, class Key2Fn>
engine::Result<Map<K1, RowMap<K2, Row>>> NestedRowsBy(const Rows<Row>& rows, std::string_view table,
                                                      std::string_view index, Key1Fn key1,
                                                      Key2Fn key2) {
  Map<K1, RowMap<K2, Row>> out;
  for (const Shared<const Row>& row : rows) {
    if (!row) continue;
    K1 outer(key1(*row));
    RowMap<K2, Row>* inner = out.find(outer);
    if (!inner) inner = &out.insert_or_assign(outer, RowMap<K2, Row>{});
    K2 k2(key2(*row));
    if (inner->contains(k2)) return RepeatedKey(table, index, std::tuple<K1, K2>(outer, k2));
    inner->try_add(std::move(k2), row);
  }
  return out;
}

// The rows grouped by the first key, and inside each group grouped again by the second key,
// both levels in table order.
template <class K1, class K2, class Row, class Key1Fn, class Key2Fn>
Map<K1, GroupMap<K2, Row>> NestedGroupBy(const Rows<Row>& rows, Key1Fn key1, Key2Fn key2) {
  Map<K1, GroupMap<K2, Row>> out;
  for (const auto& [k1, list] : GroupBy<K1>(rows, key1)) {
    out.try_add(k1, GroupBy<K2>(list, key2));
  }
  return out;
}

// Each group's list reduced to the rows that pass `keep`; a group whose rows all fail stays,
// with an empty list.
template <class K, class Row, class KeepFn>
GroupMap<K, Row> FilterGroups(const GroupMap<K, Row>& groups, KeepFn keep) {
  GroupMap<K, Row> out;
  for (const auto& [k, list] : groups) {
    Rows<Row> kept;
    for (const Shared<const Row>& row : list) {
      if (keep(*row)) kept.push_back(row);
    }
    out.try_add(k, std::move(kept));
  }
  return out;
}

// The first row of a single-row table; a table without rows fails.
template <class Row>
engine::Result<Shared<const Row>> FirstRow(const Rows<Row>& rows, std::string_view table,
                                           std::string_view index) {
  if (rows.empty() || !rows.front()) {
    return engine::Error("The table " + std::string(table) + ".csv has no row for " +
                         std::string(index));
  }
  return rows.front();
}

// The largest key over the rows; a table without rows fails (a maximum of nothing).
template <class Row, class KeyFn>
engine::Result<int32_t> MaxOf(const Rows<Row>& rows, std::string_view table, std::string_view index,
                              KeyFn key) {
  bool any = false;
  int32_t best = 0;
  for (const Shared<const Row>& row : rows) {
    if (!row) continue;
    const int32_t k = key(*row);
    if (!any || k > best) best = k;
    any = true;
  }
  if (!any) {
    return engine::Error("The table " + std::string(table) + ".csv has no row for " +
                         std::string(index));
  }
  return best;
}

// A loader's rows; an absent loader has none.
template <class Table>
const Rows<typename Table::Row>& RowsOf(const Shared<Table>& table) {
  static const Rows<typename Table::Row> kNone;
  return table ? table->List : kNone;
}

// The loader's own list object, shared with the loader; an absent loader gives an empty list.
template <class Table>
ListRef<typename Table::Row> ListOf(const Shared<Table>& table) {
  if (!table) return std::make_shared<const Rows<typename Table::Row>>();
  return ListRef<typename Table::Row>(table, &table->List);
}

// Removes, in place, the rows of a loader's list for which `drop` holds; the others keep their
// order.
template <class Table, class DropFn>
void RemoveWhere(const Shared<Table>& table, DropFn drop) {
  if (!table) return;
  std::erase_if(table->List, [&drop](const Shared<const typename Table::Row>& row) {
    return !row || drop(*row);
  });
}

// A name-value table as a map: the Name cell (through `fold`, which may change its letter case)
// to the Value cell.
template <class Row, class FoldFn>
engine::Result<Map<std::string, std::string>> NameValueMap(const Rows<Row>& rows,
                                                           std::string_view table,
                                                           std::string_view index, FoldFn fold) {
  return MapOf<std::string>(
      rows, table, index, [&fold](const Row& r) { return fold(r.Name); },
      [](const Shared<const Row>& r) -> std::string { return r->Value; });
}

// ---- Building a registry field ----

// A registry field with its name, which the failure messages show as the index's name. Made by
// ZK_FIELD (tables/registry/Build.h): Index::RowsBy(rows, "Item", ZK_FIELD(mItem), key).
template <class T>
struct Field {
  T& value;
  std::string_view name;
};

// The field takes a successful build; a failed one is handed back and leaves the field as it was.
template <class T, class Built>
engine::Result<void> Assign(Field<T> field, engine::Result<Built> built) {
  if (!built) return built.error();
  field.value = std::move(built).value();
  return engine::ok();
}

// The builders above, each building straight into a registry field named in its failures.
template <class K, class V, class Row, class KeyFn, class ValueFn, class KeepFn>
engine::Result<void> MapWhere(const Rows<Row>& rows, std::string_view table, Field<Map<K, V>> field,
                              KeyFn key, ValueFn value, KeepFn keep) {
  return Assign(field, MapWhere<K>(rows, table, field.name, key, value, keep));
}
template <class K, class V, class Row, class KeyFn, class ValueFn>
engine::Result<void> MapOf(const Rows<Row>& rows, std::string_view table, Field<Map<K, V>> field,
                           KeyFn key, ValueFn value) {
  return Assign(field, MapOf<K>(rows, table, field.name, key, value));
}
template <class K, class Row, class KeyFn>
engine::Result<void> RowsBy(const Rows<Row>& rows, std::string_view table,
                            Field<RowMap<K, Row>> field, KeyFn key) {
  return Assign(field, RowsBy<K>(rows, table, field.name, key));
}
template <class K1, class K2, class Row, class Key1Fn, class Key2Fn>
engine::Result<void> NestedRowsBy(const Rows<Row>& rows, std::string_view table,
                                  Field<Map<K1, RowMap<K2, Row>>> field, Key1Fn key1, Key2Fn key2) {
  return Assign(field, NestedRowsBy<K1, K2>(rows, table, field.name, key1, key2));
}
template <class Row>
engine::Result<void> FirstRow(const Rows<Row>& rows, std::string_view table,
                              Field<Shared<const Row>> field) {
  return Assign(field, FirstRow(rows, table, field.name));
}
template <class Row, class KeyFn>
engine::Result<void> MaxOf(const Rows<Row>& rows, std::string_view table, Field<int32_t> field,
                           KeyFn key) {
  return Assign(field, MaxOf(rows, table, field.name, key));
}
template <class Row, class FoldFn>
engine::Result<void> NameValueMap(const Rows<Row>& rows, std::string_view table,
                                  Field<Map<std::string, std::string>> field, FoldFn fold) {
  return Assign(field, NameValueMap(rows, table, field.name, fold));
}

// ---- Finder helpers ----

// The value under a key, or `def` when the key is absent.
template <class K, class V>
V ValueOr(const Map<K, V>& map, const K& key, V def) {
  const V* v = map.find(key);
  return v ? *v : def;
}

// The row (or other shared record) under a key, or nullptr when the key is absent.
template <class M, class K>
auto RowOrNull(const M& map, const K& key) -> decltype(map.find(key)->get()) {
  const auto* row = map.find(key);
  return row ? row->get() : nullptr;
}

// The row under a key, or a default row (all fields zero and empty) when the key is absent.
template <class K, class Row>
const Row* RowOrDefault(const RowMap<K, Row>& map, const std::type_identity_t<K>& key) {
  static const Row kDefault{};
  const Row* row = RowOrNull(map, key);
  return row ? row : &kDefault;
}

// An empty list, for finders whose miss is an empty list rather than nothing.
template <class Row>
const Rows<Row>* EmptyRows() {
  static const Rows<Row> kNone;
  return &kNone;
}

}  // namespace Index

// The list a list field holds, or an empty list before the field is built.
template <class Row>
const Rows<Row>& ListOrEmpty(const ListRef<Row>& list) {
  static const Rows<Row> kNone;
  return list ? *list : kNone;
}

}  // namespace TableManager
