/*
 * Checks the file helpers on a real disk: whole-file and line reads, writes, listing with
 * patterns, removal, free space and the temporary files behind a write, and also the rule for
 * acceptable file names. Tests that touch the disk work below a folder of their own, deleted
 * afterwards, so they do not depend on each other. Errors come back as results whose messages must
 * name the path, and often the operation. The test for stale files starts a short-lived child
 * process and needs a Unix system.
 */
#include "engine/io/fs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/paths.h"

namespace engine {
namespace {

namespace stdfs = std::filesystem;

// The test framework builds a new fixture for each test, so dir_ and the files below it are not
// carried over.
class FsTest : public ::testing::Test {
 protected:
  // This only works out a path beside the data folder. Tests mostly rely on the helpers to create
  // the folders when they first write.
  void SetUp() override { dir_ = make_temp_paths().data.parent_path() / "work"; }
  void TearDown() override {
    std::error_code ec;
    // Removes the parent of dir_, the whole temporary tree, so dir_ must stay exactly one level
    // below it. The error code overload reports a failure without throwing.
    stdfs::remove_all(dir_.parent_path(), ec);
  }

  // Relies on write_all to create missing folders. A failed assertion leaves only this helper: the
  // test is marked as failed but carries on.
  void put(const stdfs::path& rel, std::string_view bytes) {
    ASSERT_TRUE(fs::write_all(dir_ / rel, bytes).ok()) << rel;
  }

  stdfs::path dir_;
};

TEST_F(FsTest, WriteAllThenReadAll) {
  // The length is given because the data has zero bytes in it, where a plain C string would end.
  const std::string binary("a\0b\r\n\xff\x00z", 8);
  const stdfs::path file = dir_ / "deep" / "er" / "blob.bin";  // parents do not exist yet
  ASSERT_TRUE(fs::write_all(file, binary).ok());
  auto got = fs::read_all(file);
  ASSERT_TRUE(got.ok()) << got.error().message;
  EXPECT_EQ(*got, binary);
  EXPECT_EQ(fs::size(file).value_or(0), binary.size());

  // Truncates a longer file, and leaves no temporary file behind.
  ASSERT_TRUE(fs::write_all(file, "ab").ok());
  EXPECT_EQ(fs::read_all(file).value_or(""), "ab");
  ASSERT_TRUE(fs::write_all(file, "").ok());
  // The fallback differs from the expected empty text, so a failed read cannot pass for an empty
  // file.
  EXPECT_EQ(fs::read_all(file).value_or("x"), "");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : stdfs::directory_iterator(file.parent_path())) ++entries;
  // The one entry is blob.bin itself; a leftover temporary file would make it two.
  EXPECT_EQ(entries, 1);
}

TEST_F(FsTest, WriteNewRefusesAnExistingFile) {
  const stdfs::path file = dir_ / "sub" / "once.txt";
  ASSERT_TRUE(fs::write_new(file, "first").ok());
  auto again = fs::write_new(file, "second");
  ASSERT_FALSE(again.ok());
  EXPECT_NE(again.error().message.find("write_new"), std::string::npos);
  EXPECT_NE(again.error().message.find(file.string()), std::string::npos);
  EXPECT_EQ(fs::read_all(file).value_or(""), "first");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : stdfs::directory_iterator(file.parent_path())) ++entries;
  // The refused write must leave no temporary file either.
  EXPECT_EQ(entries, 1);
}

TEST_F(FsTest, ReadLines) {
  struct Case {
    const char* name;
    std::string text;
    size_t n;
    std::vector<std::string> want;
  };
  const std::string big_line(40000, 'q');  // longer than one read block
  // A break at the very end adds no empty line, and only a CR right before the LF is dropped. The
  // count is a limit, not a demand: fewer lines are no error, and zero gives an empty list.
  const Case cases[] = {
      {"lf", "a\nb\nc\n", 10, {"a", "b", "c"}},
      {"crlf", "a\r\nb\r\nc\r\n", 10, {"a", "b", "c"}},
      {"mixed", "a\r\nb\nc", 10, {"a", "b", "c"}},
      {"limit", "a\nb\nc\n", 2, {"a", "b"}},
      {"zero", "a\n", 0, {}},
      {"empty file", "", 3, {}},
      {"empty lines kept", "\n\r\n\nx", 10, {"", "", "", "x"}},
      {"lone cr stays", "a\rb\n", 10, {"a\rb"}},
      {"long line", big_line + "\r\nnext\n", 2, {big_line, "next"}},
  };
  for (const auto& c : cases) {
    put("lines.txt", c.text);
    auto got = fs::read_lines(dir_ / "lines.txt", c.n);
    ASSERT_TRUE(got.ok()) << c.name;
    EXPECT_EQ(*got, c.want) << c.name;
  }
}

TEST_F(FsTest, ListMatchesPatternAndSorts) {
  for (const char* rel : {"b.txt", "a.txt", "a.txt.bak", "c.log", "x1.txt", "sub/z.txt",
                          "sub/deeper/a.txt", "sub/deeper/ab.txt", "another/m.txt"}) {
    put(rel, "x");
  }
  ASSERT_TRUE(fs::ensure_dir(dir_ / "folder.txt").ok());  // folders never match

  // Gives paths relative to dir_ with forward slashes. A failed listing is recorded as a test
  // failure and yields an empty list.
  auto names = [&](std::string_view pattern, bool recursive) {
    std::vector<std::string> out;
    auto r = fs::list(dir_, pattern, recursive);
    EXPECT_TRUE(r.ok()) << pattern;
    if (r.ok()) {
      for (const auto& p : *r) out.push_back(p.lexically_relative(dir_).generic_string());
    }
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names("*.txt", false), (V{"a.txt", "b.txt", "x1.txt"}));
  // The order is that of the whole relative path, not of folders first: another/m.txt comes
  // between a.txt and b.txt.
  EXPECT_EQ(names("*.txt", true), (V{"a.txt", "another/m.txt", "b.txt", "sub/deeper/a.txt",
                                     "sub/deeper/ab.txt", "sub/z.txt", "x1.txt"}));
  // The pattern is held against the last name only, so "?.txt" finds sub/deeper/a.txt although its
  // path is longer.
  EXPECT_EQ(names("?.txt", true),
            (V{"a.txt", "another/m.txt", "b.txt", "sub/deeper/a.txt", "sub/z.txt"}));
  EXPECT_EQ(names("a*", false), (V{"a.txt", "a.txt.bak"}));
  EXPECT_EQ(names("*", false), (V{"a.txt", "a.txt.bak", "b.txt", "c.log", "x1.txt"}));
  // Matching respects case, and a pattern that fits nothing gives an empty list, not an error.
  EXPECT_EQ(names("C.LOG", false), V{});
  EXPECT_EQ(names("nothing*", true), V{});

  auto missing = fs::list(dir_ / "nope", "*", true);
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().message.find("nope"), std::string::npos);
  // Listing a regular file is an error, just as a missing folder is.
  EXPECT_FALSE(fs::list(dir_ / "b.txt", "*", false).ok());
}

TEST(FsGlob, Matches) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // The pattern must cover the whole name, and a star may stand for nothing. Stars also have to be
  // retried: in "*a" against "baaa" the star must grow to "baa" before the final a ends the name.
  // The last case repeats a near match many times before it fails.
  const Case cases[] = {
      {"*", "", true},
      {"*", "anything", true},
      {"", "", true},
      {"", "a", false},
      {"?", "", false},
      {"?", "a", true},
      {"?", "ab", false},
      {"a*b", "ab", true},
      {"a*b", "axxb", true},
      {"a*b", "axxbx", false},
      {"a*b*c", "abbbcbc", true},
      {"*.*", "noext", false},
      {"*a", "baaa", true},
      {"**x", "x", true},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"abc", "ABC", false},
      {"*aaab", "aaaaaaaaaaaaaaaaaaaaaaaac", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fs::glob_match(c.pattern, c.name), c.match)
        << "'" << c.pattern << "' vs '" << c.name << "'";
  }
}

TEST_F(FsTest, AppendLinesAddsToTheEnd) {
  const stdfs::path file = dir_ / "log" / "events.txt";
  ASSERT_TRUE(fs::append_lines(file, {"one", "two"}).ok());
  // An empty list adds nothing, not even a break.
  ASSERT_TRUE(fs::append_lines(file, {}).ok());
  ASSERT_TRUE(fs::append_lines(file, {"", "three"}).ok());
  // Each line gets its own LF, so the empty string in the third call shows up as an empty line.
  EXPECT_EQ(fs::read_all(file).value_or(""), "one\ntwo\n\nthree\n");
}

TEST_F(FsTest, RemoveExistsAndSize) {
  const stdfs::path file = dir_ / "f.txt";
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(fs::remove(file).ok());  // missing is fine
  put("f.txt", "12345");
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::size(file).value_or(0), 5u);
  EXPECT_TRUE(fs::remove(file).ok());
  EXPECT_FALSE(fs::exists(file));

  // A folder with contents is not removed.
  put("full/x", "x");
  // Removing a missing file counts as success, but removing a folder that still has contents must
  // fail and leave them in place.
  EXPECT_FALSE(fs::remove(dir_ / "full").ok());
  EXPECT_TRUE(fs::exists(dir_ / "full" / "x"));
}

TEST_F(FsTest, MissingFilesGiveErrorsNamingPathAndOperation) {
  const stdfs::path missing = dir_ / "missing.txt";
  struct Case {
    const char* op;
    // The helpers return different value types, so each lambda reduces its result to success or
    // error. They capture nothing, which lets them convert to plain function pointers.
    Result<void> (*run)(const stdfs::path&);
  };
  const Case cases[] = {
      {"read_all",
       [](const stdfs::path& p) -> Result<void> {
         auto r = fs::read_all(p);
         return r.ok() ? ok() : Result<void>(r.error());
       }},
      {"read_lines",
       [](const stdfs::path& p) -> Result<void> {
         auto r = fs::read_lines(p, 1);
         return r.ok() ? ok() : Result<void>(r.error());
       }},
      {"size",
       [](const stdfs::path& p) -> Result<void> {
         auto r = fs::size(p);
         return r.ok() ? ok() : Result<void>(r.error());
       }},
  };
  for (const auto& c : cases) {
    auto r = c.run(missing);
    ASSERT_FALSE(r.ok()) << c.op;
    EXPECT_NE(r.error().message.find(c.op), std::string::npos) << r.error().message;
    EXPECT_NE(r.error().message.find(missing.string()), std::string::npos) << r.error().message;
  }
  EXPECT_FALSE(fs::read_all(dir_).ok());  // a folder is not a file

  // Writing below a regular file cannot create the folder.
  put("plain", "x");
  EXPECT_FALSE(fs::write_all(dir_ / "plain" / "f", "x").ok());
  EXPECT_FALSE(fs::append_lines(dir_ / "plain" / "f", {"x"}).ok());
  // An existing folder satisfies ensure_dir, but a regular file of that name does not.
  EXPECT_FALSE(fs::ensure_dir(dir_ / "plain").ok());
}

TEST_F(FsTest, EnsureDirAndFreeSpace) {
  const stdfs::path d = dir_ / "a" / "b";
  ASSERT_TRUE(fs::ensure_dir(d).ok());
  // The second call finds the folder already there and must succeed as well.
  ASSERT_TRUE(fs::ensure_dir(d).ok());
  EXPECT_TRUE(stdfs::is_directory(d));

  auto here = fs::free_space_mb(d);
  ASSERT_TRUE(here.ok()) << here.error().message;
  EXPECT_GE(*here, 0);
  // A file not written yet is measured on the volume that will hold it.
  auto ahead = fs::free_space_mb(d / "not" / "yet.bin");
  ASSERT_TRUE(ahead.ok());
  // Other programs may use the disk between the two calls, so the figures may differ by up to 64.
  EXPECT_NEAR(static_cast<double>(*ahead), static_cast<double>(*here), 64.0);
}

// Temporary names left by a killed writer of the same process id (a container's process 1 after
// a restart) are skipped, and the leftovers stay untouched.
TEST_F(FsTest, LeftoverTemporaryNamesNeverFailAWrite) {
  struct Case {
    const char* name;
    std::function<Result<void>(const stdfs::path&)> write;
  };
  const Case cases[] = {
      {"write_all", [](const stdfs::path& p) { return fs::write_all(p, "new"); }},
      {"write_new", [](const stdfs::path& p) { return fs::write_new(p, "new"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const stdfs::path file = dir_ / (std::string(c.name) + ".txt");
    // The name ends in a dot and a running number. Asking for one uses that number up, which is
    // why the next write is expected to start one higher.
    const std::string taken = fs::temp_name(file).filename().string();
    const std::string prefix = taken.substr(0, taken.rfind('.') + 1);
    const uint64_t next = std::stoull(taken.substr(taken.rfind('.') + 1)) + 1;
    // Made without write_all, whose own temporary files would move the count on.
    stdfs::create_directories(dir_);
    // If the name taken ended in .7, files 8, 9 and 10 are planted, and the write has to get past
    // all three.
    for (uint64_t n = next; n < next + 3; ++n)
      std::ofstream(dir_ / (prefix + std::to_string(n))) << "left";
    const auto written = c.write(file);
    ASSERT_TRUE(written.ok()) << written.error().message;
    EXPECT_EQ(fs::read_all(file).value_or(""), "new");
    // The old content proves that the write neither reused nor overwrote these files.
    for (uint64_t n = next; n < next + 3; ++n)
      EXPECT_EQ(fs::read_all(dir_ / (prefix + std::to_string(n))).value_or(""), "left");
  }
}

// At start the temporary files of killed writers are removed, in sub folders too; those of a
// running writer, and files that only look alike, stay.
TEST_F(FsTest, StaleTemporaryFilesAreRemoved) {
  const pid_t dead = ::fork();
  // The child leaves through _exit, so it runs none of the exit handlers or buffer flushes
  // inherited from the test program.
  if (dead == 0) ::_exit(0);
  ASSERT_GT(dead, 0);
  // Until it is waited for, an ended child still holds its process id. After this call the id
  // belongs to no running process, unless the system hands it out again.
  ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
  const std::string self = std::to_string(::getpid());
  struct Case {
    std::string rel;
    bool old;  // written before this process started
    bool removed;
  };
  // The number after .tmp is the writer's process id. A file of an ended process goes whatever its
  // age. One with our own id goes only if it is older than this process, since an earlier process
  // may have had the same id. The parent is still running, so its file stays. Names without a
  // numeric id or a final count are not temporary files, however old.
  const Case cases[] = {
      {".guest.txt.tmp" + std::to_string(dead) + ".0", false, true},
      {"bundles/.bgm.pak.tmp" + std::to_string(dead) + ".12", false, true},
      {".terms.txt.tmp" + self + ".3", true, true},
      {".terms.txt.tmp" + self + ".4", false, false},
      {".live.txt.tmp" + std::to_string(::getppid()) + ".0", false, false},
      {"settings.db", true, false},
      {".hidden", true, false},
      {".x.tmpabc.1", true, false},
      {".x.tmp" + std::to_string(dead) + ".", true, false},
  };
  for (const Case& c : cases) {
    put(c.rel, "x");
    // Setting the time back one hour puts the file before the start of this process, as long as
    // the test run is younger than that.
    if (c.old)
      stdfs::last_write_time(dir_ / c.rel,
                             stdfs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  auto removed = fs::remove_stale_temps(dir_);
  ASSERT_TRUE(removed.ok()) << removed.error().message;
  size_t expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rel);
    EXPECT_EQ(fs::exists(dir_ / c.rel), !c.removed);
    expected += c.removed ? 1 : 0;
  }
  // The returned count must match the table, which marks three files for removal.
  EXPECT_EQ(*removed, expected);
  // A missing folder is a success with nothing removed; the fallback of 99 would expose an error.
  EXPECT_EQ(fs::remove_stale_temps(dir_ / "missing").value_or(99), 0u);
}

TEST(FsSafeName, AcceptsOnlyPlainNames) {
  struct Case {
    std::string_view name;
    bool safe;
  };
  // Accepted names use only ASCII letters, digits, dot, dash and underscore. The empty name, "."
  // and ".." are refused, while "..." is an ordinary name. The last entry gives its length so that
  // the zero byte and what follows it are part of the name.
  const Case cases[] = {
      {"save1.dat", true},
      {"a", true},
      {"A-Z_0.9", true},
      {"...", true},
      {".hidden", true},
      {"", false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"/etc", false},
      {"a\\b", false},
      {"C:", false},
      {"c:file", false},
      {"with space", false},
      {"tab\t", false},
      {"é", false},
      {"a*", false},
      {"q?", false},
      {std::string_view("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(fs::safe_name(c.name), c.safe) << "'" << c.name << "'";
}

}  // namespace
}  // namespace engine
