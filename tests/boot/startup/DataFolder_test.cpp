// The run's data folder: only a folder the client marked as its own is emptied, and only of its
// data and cache folders; a folder with the user's files and no mark is refused untouched.

#include "boot/startup/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TempPaths.h"

namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { temp_.emplace(); }
  void TearDown() override { temp_.reset(); }
  fs::path Root() const { return temp_->paths().data.parent_path() / "run"; }
  static void Write(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(DataFolderTest, ANewOrEmptyFolderBecomesTheClientsAndItsOwnFoldersAloneAreEmptied) {
  const fs::path root = Root();
  ASSERT_TRUE(DataFolder::Prepare(root, false).ok()) << "a new folder";
  EXPECT_TRUE(fs::exists(root / DataFolder::kMark));
  // A run's files, and a file of the user's put in beside them.
  Write(root / "data" / "settings.db");
  Write(root / "cache" / "bundle");
  Write(root / "notes.txt");
  ASSERT_TRUE(DataFolder::Prepare(root, true).ok());
  EXPECT_TRUE(fs::exists(root / "data" / "settings.db")) << "kept";
  ASSERT_TRUE(DataFolder::Prepare(root, false).ok());
  EXPECT_FALSE(fs::exists(root / "data"));
  EXPECT_FALSE(fs::exists(root / "cache"));
  EXPECT_TRUE(fs::exists(root / "notes.txt")) << "only the client's own folders go";

  const fs::path empty = Root().parent_path() / "empty";
  fs::create_directories(empty);
  ASSERT_TRUE(DataFolder::Prepare(empty, false).ok());
  EXPECT_TRUE(fs::exists(empty / DataFolder::kMark));

  // An earlier run's folder, from before the mark: only the client's two folders in it.
  const fs::path earlier = Root().parent_path() / "earlier";
  Write(earlier / "data" / "settings.db");
  Write(earlier / "cache" / "bundle");
  ASSERT_TRUE(DataFolder::Prepare(earlier, false).ok());
  EXPECT_TRUE(fs::exists(earlier / DataFolder::kMark));
  EXPECT_FALSE(fs::exists(earlier / "data"));
}

TEST_F(DataFolderTest, AFolderOfTheUsersOrAFileIsRefusedAndLeftAsItIs) {
  const fs::path root = Root();
  Write(root / "data" / "report.odt");
  Write(root / "photo.png");
  const engine::Result<void> refused = DataFolder::Prepare(root, false);
  ASSERT_FALSE(refused.ok());
  EXPECT_NE(refused.error().message.find("not the client's"), std::string::npos);
  EXPECT_TRUE(fs::exists(root / "data" / "report.odt"));
  EXPECT_TRUE(fs::exists(root / "photo.png"));
  EXPECT_FALSE(fs::exists(root / DataFolder::kMark));

  const fs::path file = root / "photo.png";
  const engine::Result<void> notFolder = DataFolder::Prepare(file, false);
  ASSERT_FALSE(notFolder.ok());
  EXPECT_NE(notFolder.error().message.find("is not a folder"), std::string::npos);
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
