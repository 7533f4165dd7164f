#include "engine/base/ordered_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace {

// std::hash for single keys; a pair of ids hashed together, as the table registry's composite
// keys are.
struct KeyHash {
  template <class T>
  size_t operator()(const T& key) const {
    return std::hash<T>{}(key);
  }
  size_t operator()(const std::tuple<int32_t, int32_t>& key) const {
    return std::hash<int32_t>{}(std::get<0>(key)) * 31u + std::hash<int32_t>{}(std::get<1>(key));
  }
};
template <class K, class V>
using Map = engine::OrderedMap<K, V, KeyHash>;

template <class K, class V>
std::vector<K> KeysOf(const Map<K, V>& map) {
  std::vector<K> keys;
  for (const auto& [k, v] : map) keys.push_back(k);
  return keys;
}

TEST(OrderedMap, WalksInInsertionOrderAndRefusesARepeatedKey) {
  Map<int32_t, std::string> map;
  for (int32_t k : {30, 10, 20}) EXPECT_TRUE(map.try_add(k, "v" + std::to_string(k)));
  EXPECT_FALSE(map.try_add(10, "again"));
  EXPECT_EQ(KeysOf(map), (std::vector<int32_t>{30, 10, 20}));
  EXPECT_EQ(*map.find(10), "v10");
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(map.find(40), nullptr);
  EXPECT_FALSE(map.contains(40));
}

TEST(OrderedMap, ARefusedAddLeavesKeyAndValueToTheCaller) {
  Map<std::string, std::string> map;
  std::string key = "a key longer than the small-string buffer";
  std::string value = "first";
  ASSERT_TRUE(map.add(key, value));
  key = "a key longer than the small-string buffer";
  value = "second";
  EXPECT_FALSE(map.add(key, value));
  EXPECT_EQ(key, "a key longer than the small-string buffer");
  EXPECT_EQ(value, "second");
  EXPECT_EQ(*map.find(key), "first");
}

// Keys in steps, in runs and spread out all land in the index as the map grows past many
// doublings, reserved or not.
TEST(OrderedMap, FindsEveryKeyAcrossGrowth) {
  for (const int32_t step : {1, 1000, 1024, 65536}) {
    for (const bool reserved : {false, true}) {
      Map<int32_t, int32_t> map;
      if (reserved) map.reserve(5000);
      for (int32_t i = 0; i < 5000; ++i) ASSERT_TRUE(map.try_add(i * step, i));
      for (int32_t i = 0; i < 5000; ++i) {
        const int32_t* v = map.find(i * step);
        ASSERT_NE(v, nullptr) << "step " << step << " key " << i * step;
        EXPECT_EQ(*v, i);
      }
      EXPECT_EQ(map.find(-step), nullptr);
      EXPECT_EQ(map.size(), 5000u);
    }
  }
}

TEST(OrderedMap, EraseKeepsTheOrderAndTheLookupsOfTheRest) {
  Map<std::string, int32_t> map{{"a", 1}, {"b", 2}, {"c", 3}, {"a", 9}};
  EXPECT_EQ(*map.find("a"), 1);
  EXPECT_TRUE(map.erase("b"));
  EXPECT_FALSE(map.erase("b"));
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(*map.find("c"), 3);
  EXPECT_EQ(map.find("b"), nullptr);
  EXPECT_TRUE(map.try_add("b", 4));
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"a", "c", "b"}));
}

TEST(OrderedMap, InsertOrAssignReplacesInPlaceAndClearEmpties) {
  Map<std::tuple<int32_t, int32_t>, int32_t> map;
  map.insert_or_assign({1, 2}, 5);
  map.insert_or_assign({2, 1}, 6);
  EXPECT_EQ(map.insert_or_assign({1, 2}, 7), 7);
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(*map.find({1, 2}), 7);
  EXPECT_EQ(map.begin()->second, 7);
  Map<std::tuple<int32_t, int32_t>, int32_t> same;
  same.try_add({1, 2}, 7);
  same.try_add({2, 1}, 6);
  EXPECT_TRUE(map == same);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find({1, 2}), nullptr);
  EXPECT_TRUE(map.try_add({1, 2}, 1));
}

}  // namespace
