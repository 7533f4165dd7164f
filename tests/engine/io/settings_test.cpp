/*
 * Exercises the Settings store through a real SQLite file: values go in through typed setters,
 * reach the disk when save() is called, and are checked by opening the same path again. The
 * fixture names a fresh temporary root for each test, and open() is the shared way to get a store
 * on file_. Tests that reopen keep the earlier store in an inner block, so it is destroyed before
 * the next one opens the file. Two tests also read the file with SQLite directly, to see what is
 * on disk without going through Settings.
 */
#include "engine/io/settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "engine/io/fs.h"
#include "engine/io/paths.h"

namespace engine {
namespace {

namespace stdfs = std::filesystem;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = make_temp_paths().data.parent_path();
    file_ = root_ / "data" / "prefs" / "settings.db";
  }
  // The error_code overload reports failures instead of throwing, and a root that does not exist
  // is no error. The damage test relies on this being repeatable: it calls TearDown itself before
  // each case and then reuses the same paths.
  void TearDown() override {
    std::error_code ec;
    stdfs::remove_all(root_, ec);
  }

  // A failed open is recorded as a test failure, but the caller still gets an in-memory store, so
  // the test can go on dereferencing the result. The value has to be moved out because a
  // unique_ptr cannot be copied.
  std::unique_ptr<Settings> open() {
    auto r = Settings::open(file_);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message);
    return r.ok() ? std::move(r).value() : Settings::in_memory();
  }

  stdfs::path root_;
  stdfs::path file_;
};

TEST_F(SettingsTest, SavedValuesSurviveReopen) {
  {
    auto s = open();
    s->set_int("volume", -42);
    s->set_int("max", std::numeric_limits<int32_t>::max());
    s->set_int("min", std::numeric_limits<int32_t>::min());
    s->set_float("gamma", 2.2f);
    // Quotes, a semicolon, SQL text and multi-byte UTF-8 in one value: it comes back unchanged
    // only if the store treats it as data and not as part of a statement.
    s->set_string("name", "Zoë \"the 'quick'\" 名前 🐉 ; DROP TABLE kv; --");
    ASSERT_TRUE(s->save().ok());
  }
  auto s = open();
  EXPECT_EQ(s->get_int("volume"), -42);
  EXPECT_EQ(s->get_int("max"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(s->get_int("min"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(s->get_float("gamma"), 2.2f);
  EXPECT_EQ(s->get_string("name"), "Zoë \"the 'quick'\" 名前 🐉 ; DROP TABLE kv; --");
}

TEST_F(SettingsTest, UnsavedChangesAreLostOnReopen) {
  {
    auto s = open();
    s->set_int("kept", 1);
    s->set_int("changed", 1);
    ASSERT_TRUE(s->save().ok());
    s->set_int("changed", 2);
    s->set_int("unsaved", 3);
    // Three kinds of pending change are left behind here: an overwrite, a new key and a deletion.
    // The block then ends without a save, so the test also shows that destroying a store does not
    // write them.
    s->delete_key("kept");
    // Writes are visible at once, before any save.
    EXPECT_EQ(s->get_int("changed"), 2);
    EXPECT_EQ(s->get_int("unsaved"), 3);
    EXPECT_FALSE(s->has_key("kept"));
  }
  auto s = open();
  EXPECT_EQ(s->get_int("kept"), 1);
  EXPECT_EQ(s->get_int("changed"), 1);
  EXPECT_FALSE(s->has_key("unsaved"));
}

TEST_F(SettingsTest, LaterSavesAddToEarlierOnes) {
  {
    auto s = open();
    s->set_int("a", 1);
    ASSERT_TRUE(s->save().ok());
    // The second save has only "b" to add and must not drop the row of "a" written by the first.
    s->set_int("b", 2);
    ASSERT_TRUE(s->save().ok());
    ASSERT_TRUE(s->save().ok());  // nothing changed
  }
  auto s = open();
  EXPECT_EQ(s->get_int("a"), 1);
  EXPECT_EQ(s->get_int("b"), 2);
}

TEST_F(SettingsTest, ReadingAnotherTypeGivesTheDefault) {
  // Runs on the live store and again after a reopen. The string "12" would parse as a number, so
  // getting -1 for it shows that a read never converts between types.
  auto check = [](const Settings& s) {
    EXPECT_EQ(s.get_float("i", -1.0f), -1.0f);
    EXPECT_EQ(s.get_string("i", "def"), "def");
    EXPECT_EQ(s.get_int("f", -1), -1);
    EXPECT_EQ(s.get_string("f", "def"), "def");
    EXPECT_EQ(s.get_int("s", -1), -1);
    EXPECT_EQ(s.get_float("s", -1.0f), -1.0f);
    EXPECT_TRUE(s.has_key("i") && s.has_key("f") && s.has_key("s"));
  };
  {
    auto s = open();
    s->set_int("i", 7);
    s->set_float("f", 1.5f);
    s->set_string("s", "12");
    check(*s);
    ASSERT_TRUE(s->save().ok());
  }
  // The type must survive the file too.
  auto s = open();
  check(*s);
  // Setting another type replaces the value and its type.
  s->set_string("i", "now text");
  EXPECT_EQ(s->get_int("i", -1), -1);
  EXPECT_EQ(s->get_string("i"), "now text");
}

TEST_F(SettingsTest, AbsentKeysGiveDefaults) {
  auto s = open();
  EXPECT_EQ(s->get_int("missing"), 0);
  EXPECT_EQ(s->get_int("missing", 5), 5);
  EXPECT_EQ(s->get_float("missing"), 0.0f);
  EXPECT_EQ(s->get_float("missing", 0.25f), 0.25f);
  EXPECT_EQ(s->get_string("missing"), "");
  EXPECT_EQ(s->get_string("missing", "x"), "x");
  // Asking for a missing key with a default must not create it.
  EXPECT_FALSE(s->has_key("missing"));
}

TEST_F(SettingsTest, KeysAreExact) {
  const char* keys[] = {"MusicVolume",
                        "musicvolume",
                        "Music Volume",
                        " MusicVolume",
                        "MusicVolume ",
                        "MusicVolumme",
                        "",
                        "ключ"};
  {
    auto s = open();
    // Values start at 1, so none equals the default 0 of a missing key. If two keys were folded
    // into one, the later value would win: "MusicVolume" would read 2 instead of 1.
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) s->set_int(keys[i], i + 1);
    ASSERT_TRUE(s->save().ok());
  }
  auto s = open();
  for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) {
    EXPECT_EQ(s->get_int(keys[i]), i + 1) << "key '" << keys[i] << "'";
  }
  EXPECT_FALSE(s->has_key("MUSICVOLUME"));
}

TEST_F(SettingsTest, FloatsRoundTripBitForBit) {
  const float cases[] = {
      0.1f,
      1e-45f,  // smallest denormal
      std::numeric_limits<float>::denorm_min() * 12345,
      -0.0f,
      0.0f,
      -1.0f,
      3.0f,
      1.0f / 3.0f,
      16777217.0f,
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::epsilon(),
      std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity(),
      std::bit_cast<float>(0x7fc01234u),  // NaN with a payload
  };
  {
    auto s = open();
    for (size_t i = 0; i < std::size(cases); ++i) s->set_float("f" + std::to_string(i), cases[i]);
    ASSERT_TRUE(s->save().ok());
  }
  auto s = open();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The default 42 is not among the cases, so a lost key cannot pass for a stored value.
    float got = s->get_float("f" + std::to_string(i), 42.0f);
    // Compared as bits because == would fail for the NaN even when it is intact, and would accept
    // 0.0f in place of -0.0f.
    EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(cases[i]))
        << "case " << i << ": " << cases[i] << " came back as " << got;
  }
}

TEST_F(SettingsTest, DeletesArePersistedBySave) {
  {
    auto s = open();
    s->set_int("a", 1);
    s->set_int("b", 2);
    s->set_string("c", "3");
    ASSERT_TRUE(s->save().ok());
    s->delete_key("b");
    // Deleting a key that was never there must not make the next save fail.
    s->delete_key("never existed");
    ASSERT_TRUE(s->save().ok());
  }
  {
    auto s = open();
    EXPECT_TRUE(s->has_key("a"));
    EXPECT_FALSE(s->has_key("b"));
    EXPECT_TRUE(s->has_key("c"));
    s->delete_all();
    EXPECT_FALSE(s->has_key("a"));
    // A value set after delete_all is kept; the rest of the table goes.
    s->set_int("after", 9);
    ASSERT_TRUE(s->save().ok());
  }
  {
    auto s = open();
    EXPECT_FALSE(s->has_key("a"));
    EXPECT_FALSE(s->has_key("c"));
    EXPECT_EQ(s->get_int("after"), 9);
    s->delete_all();  // not saved
  }
  auto s = open();
  EXPECT_EQ(s->get_int("after"), 9);
}

// delete_all leaves no change of a key to write: the save still empties the table.
TEST_F(SettingsTest, DeleteAllAloneEmptiesTheFile) {
  {
    auto s = open();
    s->set_int("a", 1);
    s->set_float("b", 2.0f);
    s->set_string("c", "3");
    ASSERT_TRUE(s->save().ok());
  }
  {
    auto s = open();
    s->delete_all();
    ASSERT_TRUE(s->save().ok());
  }
  auto s = open();
  for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(s->has_key(key)) << key;
  // has_key could say no while rows still lay in the table, so the rows are counted through a
  // separate read-only connection.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM kv", -1, &count, nullptr), SQLITE_OK);
  // COUNT(*) gives one row even for an empty table, so SQLITE_ROW is expected here and the zero is
  // in its column.
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 0);
  sqlite3_finalize(count);
  sqlite3_close_v2(db);
}

TEST_F(SettingsTest, InMemoryStoreKeepsValuesUntilDropped) {
  auto s = Settings::in_memory();
  s->set_float("f", 0.5f);
  EXPECT_TRUE(s->save().ok());
  EXPECT_EQ(s->get_float("f"), 0.5f);
  EXPECT_TRUE(s->file().empty());
  // The first store is still alive at this point, so this shows that two in-memory stores share
  // nothing.
  EXPECT_FALSE(Settings::in_memory()->has_key("f"));
}

TEST_F(SettingsTest, OpenFailsOnUnusableFiles) {
  // Not a database.
  ASSERT_TRUE(fs::write_all(file_, std::string(4096, 'x')).ok());
  auto garbage = Settings::open(file_);
  ASSERT_FALSE(garbage.ok());
  EXPECT_NE(garbage.error().message.find(file_.string()), std::string::npos)
      << garbage.error().message;

  // Its folder would have to live inside a regular file.
  auto under_file = Settings::open(file_ / "inner.db");
  ASSERT_FALSE(under_file.ok());
  EXPECT_NE(under_file.error().message.find("inner.db"), std::string::npos);
}

// A damaged store file is moved aside and a fresh store takes its place; a sound one is kept.
TEST_F(SettingsTest, ADamagedFileIsSetAsideAndReplaced) {
  constexpr size_t kPage = 4096;
  // An ASSERT inside a lambda leaves only the lambda, not the test. The store is destroyed on
  // return, so the file is closed before a case damages it.
  auto fill = [this] {
    auto s = open();
    for (int i = 0; i < 300; ++i) s->set_string("key" + std::to_string(i), std::string(200, 'v'));
    s->set_int("guest", 42);
    ASSERT_TRUE(s->save().ok());
  };
  auto overwrite = [this](size_t from, size_t count) {
    std::string bytes = fs::read_all(file_).value();
    // The widest overwrite ends at 8 * 4096 = 32768 bytes. The 300 values of 200 bytes make 60000
    // bytes on their own, so the file is long enough.
    ASSERT_GT(bytes.size(), from + count);
    std::memset(bytes.data() + from, 0x5a, count);
    ASSERT_TRUE(fs::write_all(file_, bytes).ok());
  };
  struct Case {
    const char* name;
    std::function<void()> damage;  // empty: the file stays sound
  };
  const Case cases[] = {
      {"sound", nullptr},
      {"header overwritten", [&] { overwrite(0, 100); }},
      {"cut in half", [&] { stdfs::resize_file(file_, fs::size(file_).value() / 2); }},
      {"pages overwritten", [&] { overwrite(2 * kPage, 6 * kPage); }},
      {"a folder in its place",
       [&] {
         // The file gives way to a folder that is not empty, which a plain remove could not
         // delete; it has to be moved aside as a whole.
         stdfs::remove(file_);
         stdfs::create_directories(file_ / "inner");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the store and the set-aside copy of the previous case; a leftover copy would let the
    // exists() check below pass wrongly.
    TearDown();
    fill();
    if (c.damage) c.damage();
    // Starts with a value that is not empty, so the sound case proves that open_or_recreate clears
    // the path itself.
    stdfs::path aside = "unset";
    auto r = Settings::open_or_recreate(file_, &aside);
    ASSERT_TRUE(r.ok()) << r.error().message;
    if (!c.damage) {
      EXPECT_TRUE(aside.empty());
      EXPECT_EQ(r.value()->get_int("guest"), 42);
      continue;
    }
    stdfs::path expected = file_;
    // += appends to the file name and gives "settings.db.damaged", where / would name a child of
    // the file.
    expected += ".damaged";
    EXPECT_EQ(aside, expected);
    EXPECT_TRUE(stdfs::exists(aside));
    // The fresh store keeps what is saved in it, and the file passes SQLite's own check.
    r.value()->set_int("after", 7);
    ASSERT_TRUE(r.value()->save().ok());
    // Drops the store so that the file is closed before it is opened again.
    r.value().reset();
    EXPECT_EQ(open()->get_int("after"), 7);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The check answers with the single row "ok" when it finds no problem. The text belongs to the
    // statement, so it is compared before finalize.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
}

// A folder that cannot be created is not damage: nothing is moved and opening fails.
TEST_F(SettingsTest, OpenOrRecreateFailsWhereNoFileCanBe) {
  ASSERT_TRUE(fs::write_all(file_, "x").ok());
  stdfs::path aside = "unset";
  auto r = Settings::open_or_recreate(file_ / "inner.db", &aside);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(aside.empty());
  // The regular file in the way is itself no database, yet it stays where it was with its content.
  EXPECT_EQ(fs::read_all(file_).value(), "x");
}

}  // namespace
}  // namespace engine
