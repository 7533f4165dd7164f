#include "engine/base/enum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace enum_test {

// Signed values on both sides of zero, with two names for one value.
#define ZK_ENUM_EnumTest_Signed(X) X(Zero, 0) X(Low, -5) X(High, 7) X(Min, -128) X(Alias, 7)
ENGINE_ENUM(Signed, int8_t, ZK_ENUM_EnumTest_Signed)

// Unsigned values above the signed 64-bit range.
#define ZK_ENUM_EnumTest_Wide(X) X(Top, 0xFFFFFFFFFFFFFFFF) X(One, 1) X(Half, 0x8000000000000000)
ENGINE_ENUM(Wide, uint64_t, ZK_ENUM_EnumTest_Wide)

template <class E>
std::vector<std::string_view> NamesByValue() {
  std::vector<std::string_view> out;
  for (const auto& m : engine::enum_table<E>().by_value()) out.push_back(m.name);
  return out;
}

template <class E>
std::vector<std::string_view> NamesDeclared() {
  std::vector<std::string_view> out;
  for (const auto& m : engine::enum_table<E>().members()) out.push_back(m.name);
  return out;
}

TEST(EnumTable, OrdersByValueWithTiesInDeclarationOrder) {
  EXPECT_EQ(NamesByValue<Signed>(),
            (std::vector<std::string_view>{"Min", "Low", "Zero", "High", "Alias"}));
  EXPECT_EQ(NamesByValue<Wide>(), (std::vector<std::string_view>{"One", "Half", "Top"}));
  EXPECT_EQ(NamesDeclared<Signed>(),
            (std::vector<std::string_view>{"Zero", "Low", "High", "Min", "Alias"}));
}

TEST(EnumTable, FindsNamesExactlyAndNamesValuesByTheirFirstMember) {
  const auto& table = engine::enum_table<Signed>();
  ASSERT_NE(table.find("Low"), nullptr);
  EXPECT_EQ(*table.find("Low"), Signed::Low);
  EXPECT_EQ(*table.find("Alias"), Signed::High);
  for (std::string_view missing : {"low", " Low", "", "-5"}) {
    EXPECT_EQ(table.find(missing), nullptr) << missing;
  }
  EXPECT_EQ(table.name_of(Signed::High), "High");
  EXPECT_EQ(engine::enum_name(static_cast<Signed>(3)), "3");
  EXPECT_EQ(engine::enum_name(Wide::Top), "Top");
  EXPECT_EQ(table.type_name(), "Signed");
}

}  // namespace enum_test
