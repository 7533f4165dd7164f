/*
 * Checks that a shader name leads to one lasting object, which find hands out even before
 * registration and which add and forget change in place.
 */
#include "engine/media/material.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Color Invert(Color c, const Material&) { return {1 - c.r, 1 - c.g, 1 - c.b, c.a}; }

TEST(ShaderRegistry, RegisteredNamesAreFoundWithTheirFlagAndProgram) {
  const Shader* plain = Shader::find("Test/Plain");
  EXPECT_EQ(Shader::find_registered("Test/Plain"), nullptr);
  EXPECT_TRUE(plain->supported());

  const Shader* added = Shader::add("Test/Plain", false, Invert);
  EXPECT_EQ(added, plain);  // one shader per name
  EXPECT_EQ(Shader::find_registered("Test/Plain"), plain);
  EXPECT_FALSE(plain->supported());
  EXPECT_TRUE(static_cast<bool>(plain->program()));

  // Forgetting drops the registration and the program; pointers taken earlier stay valid and the
  // supported flag keeps its last value, false.
  Shader::forget("Test/Plain");
  EXPECT_EQ(Shader::find_registered("Test/Plain"), nullptr);
  EXPECT_EQ(Shader::find("Test/Plain"), plain);
  EXPECT_FALSE(plain->supported());
  EXPECT_FALSE(static_cast<bool>(plain->program()));
  EXPECT_EQ(Shader::find_registered("Test/NeverSeen"), nullptr);
}

}  // namespace
}  // namespace engine
