#include "engine/base/secret.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>

namespace engine {
namespace {

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) {
  os << v;
};

// Printing a secret by accident does not compile.
static_assert(Streamable<std::string>);
static_assert(!Streamable<Secret>);
static_assert(!std::is_convertible_v<Secret, std::string>);
static_assert(!std::is_convertible_v<std::string, Secret>);

TEST(Secret, HoldsTextWithoutShowingIt) {
  const Secret s(std::string("pa55word"));
  EXPECT_EQ(s.reveal(), "pa55word");
  EXPECT_FALSE(s.empty());
  EXPECT_TRUE(Secret().empty());
  EXPECT_TRUE(Secret(std::string()).empty());
  // What a test framework shows for a value in a failed check.
  EXPECT_EQ(::testing::PrintToString(s), "<secret>");
}

}  // namespace
}  // namespace engine
