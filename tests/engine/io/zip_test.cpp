/*
 * Checks Archive against real zip files made with libzip, and against broken forms got by editing
 * or cutting their bytes. ZipTest::make returns an archive as a string, and layout_of tells a test
 * where each entry's header and data lie, so that cuts and flipped bytes land where intended. The
 * tests open the bytes, look at entries() and damage(), and compare what read() and read_all()
 * give with the bodies they packed. Error messages are passed to expect_no_password, as they must
 * not show a password. The log is shared state: the fixture mutes its echo, and the truncation
 * test clears it before each cut.
 */
#include "engine/io/zip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"

namespace engine::zip {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kPassword = "Tr0ub4dor&3";
constexpr const char* kWrongPassword = "hunter2-wrong";

// The tests fill this with braces, so the order of the fields matters. {name, bytes} alone means a
// deflated entry without encryption.
struct Item {
  std::string name;
  std::string bytes;
  int32_t compression = ZIP_CM_DEFLATE;
  uint16_t encryption = ZIP_EM_NONE;
};

// Starts at the highest byte so that b[p] ends up lowest: 50 4b 03 04 becomes 0x04034b50. The cast
// to uint8_t comes first because a plain char may be signed and would spread its sign into the
// upper bits. The caller must make sure that p + 4 is within b.
uint32_t le32(std::string_view b, size_t p) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<uint8_t>(b[p + static_cast<size_t>(k)]);
  return v;
}
// Bytes 34 12 give 0x1234. Like le32 it does not check the range.
uint16_t le16(std::string_view b, size_t p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[p]) | static_cast<uint8_t>(b[p + 1]) << 8);
}

// Lays out an archive as libzip writes it to a file: local headers with their sizes (followed by
// a data descriptor for entries with the traditional password), then the central directory.
struct Layout {
  std::vector<size_t> local;      // offset of each local header
  std::vector<size_t> data;       // offset of each entry's data
  std::vector<size_t> data_size;  // compressed size of each entry
  // Where the walk stopped: the first bytes that are no local header.
  size_t central = 0;
};

// Steps from one local header to the next by the sizes they hold, so it suits the output of make()
// but not headers whose sizes are zero and follow the data. It is run on whole archives, before a
// test cuts or edits them.
Layout layout_of(std::string_view b) {
  Layout l;
  size_t p = 0;
  // 30 bytes is the fixed part of a local header, so this bound keeps the reads at fixed offsets
  // inside the data.
  while (p + 30 <= b.size() && le32(b, p) == 0x04034b50) {
    l.local.push_back(p);
    // The name and the extra field follow the fixed part, with their lengths at offsets 26 and 28.
    // For "t/one.csv" (9 bytes) and no extra field, the data starts at p + 39.
    const size_t data = p + 30 + le16(b, p + 26) + le16(b, p + 28);
    l.data.push_back(data);
    l.data_size.push_back(le32(b, p + 18));
    const bool descriptor = le16(b, p + 6) & 0x08;
    p = data + le32(b, p + 18);
    // The descriptor holds a checksum and two sizes of 4 bytes each, 12 in all, or 16 with the
    // optional signature in front.
    if (descriptor) p += p + 4 <= b.size() && le32(b, p) == 0x08074b50 ? 16 : 12;
  }
  l.central = p;
  return l;
}

class ZipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_paths().data.parent_path();
    log::set_echo(false);  // recoveries warn; the tests read the warnings from the log
  }
  void TearDown() override {
    log::set_echo(true);
    std::error_code ec;
    stdfs::remove_all(dir_, ec);
  }

  // Writes an archive with libzip into a temporary file and returns its bytes. Names ending in
  // '/' become folder entries.
  std::string make(const std::vector<Item>& items, const char* password = kPassword) {
    // The counter gives each archive of a test its own file.
    const stdfs::path file = dir_ / ("fixture" + std::to_string(++made_) + ".zip");
    int err = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(za, nullptr) << err;
    if (!za) return {};
    for (const Item& it : items) {
      if (!it.name.empty() && it.name.back() == '/') {
        EXPECT_GE(zip_dir_add(za, it.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
        continue;
      }
      // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
      // zip_close. The item's bytes must stay in place until then, which holds because items
      // outlives the call.
      zip_source_t* src = zip_source_buffer(za, it.bytes.data(), it.bytes.size(), 0);
      const zip_int64_t idx = zip_file_add(za, it.name.c_str(), src, ZIP_FL_ENC_UTF_8);
      EXPECT_GE(idx, 0) << zip_strerror(za);
      const auto i = static_cast<zip_uint64_t>(idx);
      EXPECT_EQ(zip_set_file_compression(za, i, it.compression, 0), 0);
      if (it.encryption != ZIP_EM_NONE) {
        EXPECT_EQ(zip_file_set_encryption(za, i, it.encryption, password), 0) << zip_strerror(za);
      }
    }
    // The archive is written here, so the file can be read back only after this.
    EXPECT_EQ(zip_close(za), 0) << zip_strerror(za);
    auto bytes = fs::read_all(file);
    EXPECT_TRUE(bytes.ok());
    return bytes.value_or("");
  }

  stdfs::path dir_;
  int made_ = 0;
};

// Repeats seven consecutive characters: seed 'a' gives "abcdefgabc...". It deflates well, and the
// seeds 'a', 'h' and 'p' share no letter, so mixed-up bodies cannot compare equal.
std::string text_of(size_t n, char seed) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(seed + static_cast<char>(i % 7)));
  return s;
}

// Looks for both passwords, so it serves whichever of them the archive was opened with.
void expect_no_password(const Error& e) {
  EXPECT_EQ(e.message.find(kPassword), std::string::npos) << e.message;
  EXPECT_EQ(e.message.find(kWrongPassword), std::string::npos) << e.message;
}

TEST_F(ZipTest, EntriesInArchiveOrderWithFoldersStripped) {
  const std::string hero = "id,name\n1,Alpha\n" + text_of(3000, 'a');
  const std::string item = "id\n7\n";
  const std::string bytes = make({
      {"tables/", ""},
      {"tables/hero.csv", hero},
      {"tables/sub/item.csv", item, ZIP_CM_STORE},
      {"readme.txt", ""},
      {"win\\style.csv", "w"},
  });
  auto archive = Archive::open(bytes);
  ASSERT_TRUE(archive.ok()) << archive.error().message;
  EXPECT_FALSE(archive->damage());

  const auto& entries = archive->entries();
  // Dropping the folder shifts the indexes: read(1) below is "tables/sub/item.csv", which was
  // added third.
  ASSERT_EQ(entries.size(), 4u);  // the folder entry is not listed
  // The bare name is what follows the last separator, and a backslash counts as one too.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"tables/hero.csv", "hero.csv"},
      {"tables/sub/item.csv", "item.csv"},
      {"readme.txt", "readme.txt"},
      {"win\\style.csv", "style.csv"},
  };
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(entries[i].name, names[i].first);
    EXPECT_EQ(entries[i].bare_name, names[i].second);
  }
  EXPECT_EQ(entries[0].size, hero.size());
  EXPECT_EQ(entries[1].size, item.size());
  EXPECT_EQ(entries[2].size, 0u);

  EXPECT_EQ(archive->read(1).value_or(""), item);
  const ReadAll all = archive->read_all();
  EXPECT_FALSE(all.error);
  ASSERT_EQ(all.files.size(), 4u);
  EXPECT_EQ(all.files[0].bare_name, "hero.csv");
  EXPECT_EQ(all.files[0].bytes, hero);
  EXPECT_EQ(all.files[2].bytes, "");

  // With 4 entries the valid indexes are 0 to 3, so 4 is the first one outside.
  auto past = archive->read(4);
  ASSERT_FALSE(past.ok());
  EXPECT_EQ(past.error().message, "zip: entry 4 is past the end (4 entries)");
}

TEST_F(ZipTest, PasswordSchemes) {
  struct Scheme {
    const char* what;
    uint16_t encryption;
    int32_t compression;
  };
  const Scheme schemes[] = {
      {"traditional, deflate", ZIP_EM_TRAD_PKWARE, ZIP_CM_DEFLATE},
      {"traditional, stored", ZIP_EM_TRAD_PKWARE, ZIP_CM_STORE},
      {"AES-256, deflate", ZIP_EM_AES_256, ZIP_CM_DEFLATE},
      {"AES-256, stored", ZIP_EM_AES_256, ZIP_CM_STORE},
  };
  const std::string first = "key,value\n" + text_of(5000, 'k');
  const std::string second = "second entry";
  for (const Scheme& s : schemes) {
    SCOPED_TRACE(s.what);
    const std::string bytes = make({{"loc/first.csv", first, s.compression, s.encryption},
                                    {"loc/second.csv", second, s.compression, s.encryption}});

    auto right = Archive::open(bytes, Secret(kPassword));
    ASSERT_TRUE(right.ok()) << right.error().message;
    const ReadAll all = right->read_all();
    // The streamed message is evaluated only when the expectation fails, so an empty error is not
    // dereferenced.
    EXPECT_FALSE(all.error) << all.error->message;
    ASSERT_EQ(all.files.size(), 2u);
    EXPECT_EQ(all.files[0].bytes, first);
    EXPECT_EQ(all.files[1].bytes, second);

    auto wrong = Archive::open(bytes, Secret(kWrongPassword));
    ASSERT_TRUE(wrong.ok()) << wrong.error().message;  // the directory itself is not encrypted
    auto read = wrong->read(0);
    // Only a failure is asked for, not a certain code. The traditional scheme checks a password
    // against very few bits, so a wrong one can get past that check and fail later on the content.
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("loc/first.csv"), std::string::npos);
    expect_no_password(read.error());
    const ReadAll none = wrong->read_all();
    EXPECT_TRUE(none.files.empty());
    ASSERT_TRUE(none.error);
    expect_no_password(*none.error);

    // Without a password the archive still opens and lists its entries; reading one is what fails.
    auto without = Archive::open(bytes);
    ASSERT_TRUE(without.ok());
    EXPECT_FALSE(without->read(1).ok());
  }
}

TEST_F(ZipTest, ReadAllStopsAtTheFirstFailingEntry) {
  const std::string bytes = make({{"a.csv", "plain"},
                                  {"b.csv", "locked", ZIP_CM_DEFLATE, ZIP_EM_AES_256},
                                  {"c.csv", "never read"}});
  auto archive = Archive::open(bytes, Secret(kWrongPassword));
  ASSERT_TRUE(archive.ok());
  // "c.csv" is not encrypted and could be read on its own. Its absence shows that read_all stops
  // at the failure instead of skipping the entry.
  const ReadAll all = archive->read_all();
  ASSERT_EQ(all.files.size(), 1u);
  EXPECT_EQ(all.files[0].bytes, "plain");
  ASSERT_TRUE(all.error);
  EXPECT_NE(all.error->message.find("entry 1 \"b.csv\""), std::string::npos) << all.error->message;
  EXPECT_EQ(all.error->code, ZIP_ER_WRONGPASSWD);
  expect_no_password(*all.error);
}

TEST_F(ZipTest, CorruptArchives) {
  for (const std::string& garbage :
       {std::string(), std::string("not a zip archive at all"), std::string("PK\x03\x04", 4)}) {
    auto archive = Archive::open(garbage, Secret(kPassword));
    ASSERT_FALSE(archive.ok()) << garbage;
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(archive.error().message.rfind("zip: cannot open archive: ", 0), 0u);
    expect_no_password(archive.error());
  }

  // A damaged byte in the second entry's data fails its checksum. The entry's name holds the
  // password, which still never shows in the message.
  const std::string body(200, 'x');
  const std::string name = std::string("dir/") + kPassword + ".csv";
  std::string bytes =
      make({{"ok.csv", "fine", ZIP_CM_STORE}, {name, body, ZIP_CM_STORE, ZIP_EM_TRAD_PKWARE}});
  const Layout l = layout_of(bytes);
  ASSERT_EQ(l.data.size(), 2u);
  // The body is stored, so the entry's data is 12 + 200 bytes and offset 112 falls in the middle
  // of the text. The encryption header stays intact, so the password is still accepted and the
  // checksum is what fails.
  bytes[l.data[1] + 12 + 100] ^= 0x55;  // past the 12-byte encryption header
  auto archive = Archive::open(bytes, Secret(kPassword));
  ASSERT_TRUE(archive.ok());
  const ReadAll all = archive->read_all();
  ASSERT_EQ(all.files.size(), 1u);
  EXPECT_EQ(all.files[0].bytes, "fine");
  ASSERT_TRUE(all.error);
  EXPECT_EQ(all.error->code, ZIP_ER_CRC) << all.error->message;
  // Only the password is masked; the rest of the name still tells which entry failed.
  EXPECT_NE(all.error->message.find("dir/***.csv"), std::string::npos) << all.error->message;
  expect_no_password(*all.error);
}

// An entry that names the strong-encryption scheme, which no reader here knows, fails its read
// with the scheme's error and leaves nothing behind (the sanitizer build checks for leaks), and
// the entries before it still read.
TEST_F(ZipTest, AnEntryOfAnUnknownEncryptionSchemeFailsItsRead) {
  std::string bytes = make(
      {{"a.csv", "plain", ZIP_CM_STORE}, {"b.csv", "locked", ZIP_CM_STORE, ZIP_EM_TRAD_PKWARE}});
  // Mark the second entry's flags (local header offset 6, central header offset 8) "strong".
  const std::string local("PK\x03\x04", 4), central("PK\x01\x02", 4);
  // Counts the headers found, from 0, so the value 1 picks the second entry. The flags are marked
  // in both kinds of header, so the two copies agree whichever one a reader goes by.
  size_t seen = 0;
  for (size_t at = bytes.find(local); at != std::string::npos; at = bytes.find(local, at + 4)) {
    if (seen++ == 1) bytes[at + 6] = static_cast<char>(bytes[at + 6] | 0x40);
  }
  seen = 0;
  for (size_t at = bytes.find(central); at != std::string::npos; at = bytes.find(central, at + 4)) {
    if (seen++ == 1) bytes[at + 8] = static_cast<char>(bytes[at + 8] | 0x40);
  }
  auto archive = Archive::open(bytes, Secret(kPassword));
  // The mark does not stop the archive from opening; it takes effect when the entry is read.
  ASSERT_TRUE(archive.ok()) << archive.error().message;
  const ReadAll all = archive->read_all();
  ASSERT_EQ(all.files.size(), 1u);
  EXPECT_EQ(all.files[0].bytes, "plain");
  ASSERT_TRUE(all.error);
  EXPECT_EQ(all.error->code, ZIP_ER_ENCRNOTSUPP) << all.error->message;
  EXPECT_NE(all.error->message.find("entry 1 \"b.csv\""), std::string::npos);
  expect_no_password(*all.error);
}

// A download cut short has no central directory; the complete entries before the cut are kept.
TEST_F(ZipTest, TruncatedArchivesKeepTheirLeadingEntries) {
  const std::vector<std::string> bodies = {text_of(700, 'a'), text_of(900, 'h'),
                                           text_of(1100, 'p')};
  struct Scheme {
    const char* what;
    uint16_t encryption;
    int32_t compression;
  };
  const Scheme schemes[] = {
      {"deflate", ZIP_EM_NONE, ZIP_CM_DEFLATE},
      {"stored", ZIP_EM_NONE, ZIP_CM_STORE},
      {"traditional password", ZIP_EM_TRAD_PKWARE, ZIP_CM_DEFLATE},
      {"AES password", ZIP_EM_AES_256, ZIP_CM_DEFLATE},
  };
  for (const Scheme& s : schemes) {
    const std::string full = make({{"t/one.csv", bodies[0], s.compression, s.encryption},
                                   {"t/two.csv", bodies[1], s.compression, s.encryption},
                                   {"t/three.csv", bodies[2], s.compression, s.encryption}});
    const Layout l = layout_of(full);
    ASSERT_EQ(l.local.size(), 3u);
    struct Cut {
      const char* what;
      size_t length;
      // Entries expected to survive the cut. 0 means that open itself fails.
      size_t kept;
      // Part of the damage message. It is null where kept is 0, and that case is left before the
      // pointer is used.
      const char* reason;
    };
    // Offsets come from the whole archive. A header has 30 fixed bytes, so 20 of them end inside
    // it, and 2 end inside the 4-byte signature. In the last two cuts all three entries are kept,
    // because their data lies in front of the central directory.
    const Cut cuts[] = {
        {"mid-data of the third", l.data[2] + l.data_size[2] / 2, 2,
         "entry 2 \"t/three.csv\" is cut off"},
        {"mid-header of the third", l.local[2] + 20, 2, "entry 2 is cut off in its header"},
        {"mid-signature of the third", l.local[2] + 2, 2, "cut off in a header"},
        {"right before the third", l.local[2], 2, "the data ends there"},
        {"mid-data of the first", l.data[0] + 3, 0, nullptr},
        {"in the central directory", l.central + 30, 3, "central directory there is unreadable"},
        {"before the end record", full.size() - 10, 3, "central directory there is unreadable"},
    };
    for (const Cut& c : cuts) {
      SCOPED_TRACE(std::string(s.what) + ", cut " + c.what);
      // Without this, a message left by an earlier cut could satisfy the log check below.
      log::clear_recent();
      auto archive = Archive::open(full.substr(0, c.length), Secret(kPassword));
      if (c.kept == 0) {
        ASSERT_FALSE(archive.ok());
        expect_no_password(archive.error());
        continue;
      }
      ASSERT_TRUE(archive.ok()) << archive.error().message;
      ASSERT_TRUE(archive->damage());
      EXPECT_TRUE(log::recent_contains(archive->damage()->message));
      EXPECT_NE(archive->damage()->message.find(c.reason), std::string::npos)
          << archive->damage()->message;
      ASSERT_EQ(archive->entries().size(), c.kept);
      // Index 1 exists in every case that gets here, as kept is then 2 or 3.
      EXPECT_EQ(archive->entries()[1].bare_name, "two.csv");
      const ReadAll all = archive->read_all();
      ASSERT_EQ(all.files.size(), c.kept);
      for (size_t i = 0; i < c.kept; ++i) EXPECT_EQ(all.files[i].bytes, bodies[i]);
      ASSERT_TRUE(all.error);  // the cut itself ends the read
      EXPECT_EQ(all.error->message, archive->damage()->message);
      expect_no_password(*all.error);
    }
  }
}

// Entries written by a streaming tool carry their sizes in a data descriptor after the data,
// with or without the descriptor's signature.
TEST_F(ZipTest, TruncatedArchiveWithDataDescriptors) {
  const std::vector<std::string> bodies = {text_of(600, 'a'), "short", text_of(800, 'm')};
  const std::string full = make(
      {{"one.csv", bodies[0]}, {"two.csv", bodies[1], ZIP_CM_STORE}, {"three.csv", bodies[2]}});
  const Layout l = layout_of(full);
  ASSERT_EQ(l.local.size(), 3u);

  // Rebuilds the archive in streamed form. Bytes 14 to 25 of each header (checksum and both sizes)
  // are zeroed and put after the data instead, and flag 0x08 announces this. No central directory
  // is added, so the entries can be found only by walking the headers.
  std::string streamed;
  for (size_t i = 0; i < 3; ++i) {
    std::string header = full.substr(l.local[i], l.data[i] - l.local[i]);
    const std::string crc_and_sizes = header.substr(14, 12);
    header[6] = static_cast<char>(header[6] | 0x08);
    header.replace(14, 12, std::string(12, '\0'));
    streamed += header;
    streamed += full.substr(l.data[i], l.data_size[i]);
    // Only the first descriptor gets the signature, so both forms occur in one archive.
    if (i == 0) streamed += std::string("PK\x07\x08", 4);
    streamed += crc_and_sizes;
  }
  // The third descriptor has no signature and is 12 bytes long, so 7 remain. That entry's data is
  // complete, but it still counts as cut off.
  streamed.resize(streamed.size() - 5);  // the third entry's descriptor is cut

  auto archive = Archive::open(streamed);
  ASSERT_TRUE(archive.ok()) << archive.error().message;
  ASSERT_EQ(archive->entries().size(), 2u);
  // The header now says 0, so the right size can come only from what follows it. The second entry
  // is the harder one: stored data, unlike deflated data, has no end mark of its own.
  EXPECT_EQ(archive->entries()[0].size, bodies[0].size());
  const ReadAll all = archive->read_all();
  ASSERT_EQ(all.files.size(), 2u);
  EXPECT_EQ(all.files[0].bytes, bodies[0]);
  EXPECT_EQ(all.files[1].bytes, bodies[1]);
  ASSERT_TRUE(all.error);
  EXPECT_NE(all.error->message.find("entry 2 \"three.csv\" is cut off"), std::string::npos)
      << all.error->message;
}

}  // namespace
}  // namespace engine::zip
