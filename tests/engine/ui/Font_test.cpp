/*
 * Loads fonts from a temporary resources directory and asks for the built-in one by file name. A
 * loaded font takes its name from the asset path and its family from the first line of the file.
 * The paths are global state, so the test swaps them before the first load and puts them back
 * before it deletes the directory.
 */
#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/io/paths.h"

namespace {

TEST(Font, AFontFileNamesItsFaceAndTheBuiltInFontIsAlwaysThere) {
  const engine::Paths saved = engine::paths();
  const engine::Paths temp = engine::make_temp_paths();
  engine::set_paths(temp);
  std::filesystem::create_directories(temp.resources / "Localize");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load. The family comes back without the "\r" of the line end.
  std::ofstream(temp.resources / "Localize" / "Title-Bold.ttf") << "Title Sans Bold\r\nignored\n";
  std::ofstream(temp.resources / "Localize" / "Plain.otf") << "";
  std::ofstream(temp.resources / "Localize" / "Notes.txt") << "not a font";

  engine::Ref<engine::ui::Font> bold =
      engine::Resources::load<engine::ui::Font>("Localize/Title-Bold");
  ASSERT_TRUE(bold);
  EXPECT_EQ(bold->name(), "Title-Bold");
  EXPECT_EQ(bold->family(), "Title Sans Bold");
  engine::Ref<engine::ui::Font> plain = engine::Resources::load<engine::ui::Font>("Localize/Plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->family(), "Plain") << "an empty file names the face after the asset";
  EXPECT_FALSE(engine::Resources::load<engine::ui::Font>("Localize/Notes"));
  EXPECT_FALSE(engine::Resources::load<engine::ui::Font>("Localize/Missing"));

  ASSERT_NE(engine::ui::Font::builtin("Arial.ttf"), nullptr);
  EXPECT_EQ(engine::ui::Font::builtin("Arial.ttf")->name(), "Arial");
  EXPECT_EQ(engine::ui::Font::builtin("Arial.ttf"), engine::ui::Font::builtin("Arial.ttf"));
  EXPECT_EQ(engine::ui::Font::builtin("Other.ttf"), nullptr);

  // Unloading clears the reference although the test still holds it.
  engine::Resources::unload_all();
  EXPECT_FALSE(bold) << "unloaded with the resources";
  engine::set_paths(saved);
  std::filesystem::remove_all(temp.data.parent_path());
}

}  // namespace
