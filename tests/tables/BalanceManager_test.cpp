/*
 * Tests the download of the balance and localization archives, from the request through the cache
 * file and the stored digest to the tables in CSVBank. The fixture plays the game server: its
 * hooks record each request and keep the reply handler, and a test hands the handler a body
 * through Reply. Cache files and settings live in a temporary folder of the test, while
 * CSVBank::Map and the hooks are static state that the fixture resets around each test. The last
 * tests cover the sequence on a host component, restarts, the table reader, the CSV parser and a
 * process killed in mid-download.
 */
#include "tables/BalanceManager.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/io/crypto.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/BankOnlyTableSource.h"
#include "support/KillLoop.h"
#include "support/SingletonWorld.h"
#include "tables/BalanceConfig.h"
#include "tables/CSVBank.h"
#include "tables/CSVTableReader.h"

namespace {

namespace stdfs = std::filesystem;
using ZKShare::Define::LanguageCode;

constexpr const char* kPassword = "Xq4Wv7Js4Rn0Iy3Nu8Id2Qp9Lb4Qv9Db3Bk1Jt0Xw4";
constexpr const char* kOtherPassword = "Bn1Dz1Go2Ou3Xr3Xe7Hg2Pn1Fk4Jm4Cr7Pi3Nc2Wi6";

struct Entry {
  std::string name;  // a name ending in '/' is a folder entry
  std::string text;
};

// In each table the first line names the columns and the second holds their types, which the bank
// drops. The samples also carry a quoted comma, a leading byte-order mark and doubled quotes, so
// the parser meets them inside a real archive.
const std::string kHeroCsv = "ID,Name,Grade\nint,string,int\n1,Alpha,3\n2,\"Be,ta\",5\n";
const std::string kItemCsv = "\xEF\xBB\xBFIndex,Count\nint,int\n7,1\n";
const std::string kTextCsv = "key,value\nstring,string\nhello,\"He said \"\"hi\"\"\"\n";

// Sixteen raw bytes made from a seed, each 13 above the one before: 'A' gives 65, 78, 91 and so
// on, passing 127 at the sixth byte, so high bytes are covered too. It is not the MD5 of any
// archive; the tests that use it show that the balance download stores the digest it is sent
// without comparing it.
std::string Digest(char seed) {
  std::string d;
  for (int i = 0; i < 16; ++i) d.push_back(static_cast<char>(seed + i * 13));
  return d;
}

// The expected stored form of a digest: two lower-case digits a byte, 32 for the 16 bytes.
std::string LowerHex(const std::string& bytes) {
  std::vector<uint8_t> v(bytes.begin(), bytes.end());
  return engine::crypto::to_hex(v, engine::crypto::Case::Lower);
}

class BalanceManagerTest : public testsupport::SingletonWorld {
 protected:
  // The temporary paths must be in place before the settings are opened, since their file lies in
  // the data folder. The archive password is then set to the one Zip uses by default.
  void SetUp() override {
    SingletonWorld::SetUp();
    saved_paths_ = engine::paths();
    paths_ = engine::make_temp_paths();
    engine::set_paths(paths_);
    OpenSettings();
    settings_->set_string(BalanceConfig::kArchivePasswordKey, kPassword);
    CSVBank::Map.clear();
    // The hooks capture the fixture, so TearDown has to clear them before the fixture is gone.
    BalanceManager::SendBalanceRequest = [this](const std::string& md5,
                                                BalanceManager::ReplyHandler h) {
      sent_.push_back("balance:" + md5);
      handler_ = std::move(h);
    };
    BalanceManager::SendLocalizeRequest = [this](const std::string& code,
                                                 BalanceManager::ReplyHandler h) {
      sent_.push_back("localize:" + code);
      handler_ = std::move(h);
    };
    // Without a host the reply is written and unpacked within the handler call, so most tests need
    // no frame; those about the frame set a host themselves.
    BalanceManager::SequenceHost = nullptr;
    engine::log::set_echo(false);
    engine::log::clear_recent();
    listener_ = engine::log::add_listener(
        [this](engine::log::Level, std::string_view text) { log_.emplace_back(text); });
  }

  // The listener goes first, so the collected lines no longer change while they are searched. The
  // settings are swapped for a store in memory before the folder is removed, which closes their
  // file.
  void TearDown() override {
    engine::log::remove_listener(listener_);
    engine::log::set_echo(true);
    // Checked after each test of the fixture: no log line, error paths included, may contain
    // either archive password.
    for (const std::string& line : log_) {
      EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
      EXPECT_EQ(line.find(kOtherPassword), std::string::npos) << line;
    }
    BalanceManager::SendBalanceRequest = nullptr;
    BalanceManager::SendLocalizeRequest = nullptr;
    BalanceManager::SequenceHost = nullptr;
    SingletonWorld::TearDown();
    CSVBank::Map.clear();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    settings_ = nullptr;
    engine::set_paths(saved_paths_);
    std::error_code ec;
    // Removes the whole temporary root, which also holds the fixture archives; the error code
    // keeps a failed removal from throwing.
    stdfs::remove_all(paths_.data.parent_path(), ec);
  }

  // Opens the local settings from their file, as a new start does.
  void OpenSettings() {
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());  // closes the file
    auto opened = engine::Settings::open(paths_.data / "settings.db");
    ASSERT_TRUE(opened.ok()) << opened.error().message;
    // The raw pointer is taken before the store moves to PrefsManager; moving the owner leaves the
    // object where it is. The pointer is valid until the next Init, so each reopening has to set
    // it again.
    settings_ = opened.value().get();
    DataStorage::PrefsManager::Init(std::move(opened).value());
  }

  // A restart: the managers are released and the next use creates new ones.
  void Restart() {
    // The settings and the bank are left as they are; a test that wants the state of a new process
    // reopens and clears them itself.
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }

  // An archive written by libzip with every entry encrypted under the password.
  std::string Zip(const std::vector<Entry>& entries, const char* password = kPassword,
                  uint16_t method = ZIP_EM_TRAD_PKWARE) {
    // The counter gives each archive its own file, fixture1.zip, fixture2.zip and so on, beside
    // the data folder and apart from the cache files under test.
    const stdfs::path file =
        paths_.data.parent_path() / ("fixture" + std::to_string(++made_) + ".zip");
    int err = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(za, nullptr) << err;
    if (!za) return {};
    for (const Entry& e : entries) {
      // A folder entry has no content to encrypt. The name must not be empty, as back() needs a
      // last character.
      if (e.name.back() == '/') {
        EXPECT_GE(zip_dir_add(za, e.name.c_str(), ZIP_FL_ENC_UTF_8), 0);
        continue;
      }
      // The last argument, 0, leaves the buffer with the caller, and libzip reads it when the
      // archive is closed. The entries therefore have to outlive zip_close, which the reference
      // parameter ensures.
      zip_source_t* src = zip_source_buffer(za, e.text.data(), e.text.size(), 0);
      const zip_int64_t idx = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
      EXPECT_GE(idx, 0) << zip_strerror(za);
      EXPECT_EQ(zip_file_set_encryption(za, static_cast<zip_uint64_t>(idx), method, password), 0)
          << zip_strerror(za);
    }
    // Compression, encryption and writing happen here, so the file can be read back only after
    // this call.
    EXPECT_EQ(zip_close(za), 0) << zip_strerror(za);
    auto bytes = engine::fs::read_all(file);
    EXPECT_TRUE(bytes.ok());
    return bytes.value_or("");
  }

  // Two tables, one at the top and one in a folder, so a test sees at once whether the bank files
  // them by bare name.
  std::string StandardArchive() {
    return Zip({{"Hero.csv", kHeroCsv}, {"tables/Item.csv", kItemCsv}});
  }

  // Starts a balance download; the callback's answers collect in results_.
  void AskBalance() {
    BalanceManager::Instance()->Send_BalanceData([this](bool ok) { results_.push_back(ok); });
  }
  void AskLocalize(LanguageCode code) {
    BalanceManager::Instance()->Send_LocalizeGetData(code,
                                                     [this](bool ok) { results_.push_back(ok); });
  }
  // Answers the latest request; nullopt stands for a reply without a body. The handler is moved
  // out and cleared before it runs, so one request takes one reply, and a request sent from inside
  // the handler would not be wiped afterwards.
  void Reply(std::optional<std::string> body) {
    ASSERT_TRUE(handler_) << "no request was sent";
    BalanceManager::ReplyHandler h = std::move(handler_);
    handler_ = nullptr;
    h(std::move(body));
  }

  std::string StoredBalanceDigest() const {
    // The default text tells a missing key from a stored empty string.
    return settings_->get_string(DataStorage::DATA_PLAYINFO::KEY_BALANCE_MD5, "<none>");
  }
  stdfs::path BalanceZip() const { return paths_.data / "Balance.zip"; }
  stdfs::path LocalizeZip() const { return paths_.data / "Localize.zip"; }
  std::string FileBytes(const stdfs::path& p) const {
    return engine::fs::read_all(p).value_or("<missing>");
  }
  bool Logged(std::string_view text) const {
    for (const std::string& line : log_) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  engine::Paths saved_paths_;
  engine::Paths paths_;
  engine::Settings* settings_ = nullptr;  // the local settings' store, owned by PrefsManager
  // The requests in the order sent, as "balance:" with the stored digest or "localize:" with the
  // language code.
  std::vector<std::string> sent_;
  // Holds one handler: a second request before a reply replaces the first one's.
  BalanceManager::ReplyHandler handler_;
  std::vector<bool> results_;
  std::vector<std::string> log_;
  uint64_t listener_ = 0;
  int made_ = 0;
};

const CSVBank::Rows kHeroRows = {{"ID", "Name", "Grade"}, {"1", "Alpha", "3"}, {"2", "Be,ta", "5"}};
const CSVBank::Rows kItemRows = {{"Index", "Count"}, {"7", "1"}};

TEST_F(BalanceManagerTest, NewBalanceReplyIsCachedUnpackedAndItsDigestStored) {
  const std::string archive = StandardArchive();
  const std::string digest = Digest('A');
  AskBalance();
  EXPECT_EQ(sent_, (std::vector<std::string>{"balance:"}));  // no digest before the first download

  // A balance body is the archive followed directly by the 16 raw digest bytes; only the part
  // before them goes to the cache file.
  Reply(archive + digest);

  EXPECT_EQ(results_, (std::vector<bool>{true}));
  EXPECT_EQ(FileBytes(BalanceZip()), archive);
  EXPECT_EQ(StoredBalanceDigest(), LowerHex(digest));
  ASSERT_NE(CSVBank::Find("Hero.csv"), nullptr);
  EXPECT_EQ(*CSVBank::Find("Hero.csv"), kHeroRows);
  ASSERT_NE(CSVBank::Find("Item.csv"), nullptr);  // by its bare name, the byte-order mark dropped
  EXPECT_EQ(*CSVBank::Find("Item.csv"), kItemRows);
  EXPECT_EQ(CSVBank::Find("hero.csv"), nullptr);  // names compare case-sensitively
  EXPECT_EQ(CSVBank::Map.size(), 2u);
}

TEST_F(BalanceManagerTest, DigestIsTheLastSixteenBytesInLowerCaseHexWhateverTheArchive) {
  // The length is given because the first byte is zero: without it the string would end there and
  // be empty.
  const std::string digest("\x00\x01\xAB\xCD\xEF\x10\x20\x7F\x80\xFF\x0a\x0B\xc0\xDE\x99\x42", 16);
  AskBalance();
  Reply(StandardArchive() + digest);
  EXPECT_EQ(StoredBalanceDigest(), "0001abcdef10207f80ff0a0bc0de9942");
}

TEST_F(BalanceManagerTest, UnchangedReplyWritesNothingAndUnpacksTheCachedArchive) {
  const std::string archive = StandardArchive();
  AskBalance();
  Reply(archive + Digest('A'));
  // With the bank emptied, the two tables expected at the end can only come from the cached
  // archive.
  CSVBank::Map.clear();
  const auto written_at = stdfs::last_write_time(BalanceZip());

  AskBalance();
  EXPECT_EQ(sent_.back(), "balance:" + LowerHex(Digest('A')));
  // A body of one byte means that the archive is unchanged. Its value does not matter: the tests
  // send 1, 0 and the letter u.
  Reply(std::string("\x01", 1));

  EXPECT_EQ(results_, (std::vector<bool>{true, true}));
  EXPECT_EQ(FileBytes(BalanceZip()), archive);
  EXPECT_EQ(stdfs::last_write_time(BalanceZip()), written_at);
  EXPECT_EQ(StoredBalanceDigest(), LowerHex(Digest('A')));
  EXPECT_EQ(CSVBank::Map.size(), 2u);
}

TEST_F(BalanceManagerTest, UnchangedReplyWithoutCacheFailsAndForgetsTheDigest) {
  // The stored digest names an archive that is gone; keeping it would get "unchanged" forever.
  settings_->set_string(DataStorage::DATA_PLAYINFO::KEY_BALANCE_MD5, LowerHex(Digest('A')));
  AskBalance();
  // The explicit length makes this one zero byte, the unchanged reply, and not an empty body,
  // which fails as too short.
  Reply(std::string("\x00", 1));

  EXPECT_EQ(results_, (std::vector<bool>{false}));
  EXPECT_TRUE(Logged("Unknown File!"));
  EXPECT_TRUE(CSVBank::Map.empty());
  EXPECT_FALSE(engine::fs::exists(BalanceZip()));
  EXPECT_EQ(StoredBalanceDigest(), "<none>");

  AskBalance();
  EXPECT_EQ(sent_.back(), "balance:");  // the next request asks for the whole archive
}

TEST_F(BalanceManagerTest, BodiesTooShortForAnArchiveFailWithoutTouchingCacheOrDigest) {
  const std::string archive = StandardArchive();
  AskBalance();
  Reply(archive + Digest('A'));
  CSVBank::Map.clear();

  // Length 1 is left out because it means unchanged. Length 16 is the edge: once the digest is
  // taken off, no byte is left for an archive.
  for (size_t length : {size_t{0}, size_t{2}, size_t{9}, size_t{16}}) {
    SCOPED_TRACE(length);
    results_.clear();
    AskBalance();
    Reply(std::string(length, 'x'));
    EXPECT_EQ(results_, (std::vector<bool>{false}));
    EXPECT_EQ(FileBytes(BalanceZip()), archive);
    EXPECT_EQ(StoredBalanceDigest(), LowerHex(Digest('A')));
    EXPECT_TRUE(CSVBank::Map.empty());
  }
}

// No body at all differs from an empty one: the callback is not called, while an empty body
// answers false.
TEST_F(BalanceManagerTest, AbsentBodyEndsTheDownloadWithoutCallback) {
  AskBalance();
  Reply(std::nullopt);
  AskLocalize(LanguageCode::EN);
  Reply(std::nullopt);
  EXPECT_TRUE(results_.empty());
  EXPECT_FALSE(engine::fs::exists(BalanceZip()));
  EXPECT_FALSE(engine::fs::exists(LocalizeZip()));
}

TEST_F(BalanceManagerTest, FailedUnpackingReportsFailureAndStoresNoDigest) {
  const std::string good = StandardArchive();
  struct Case {
    const char* what;
    std::string archive;
    std::vector<std::string> kept;  // bank entries left by the entries before the failure
  };
  // Entries are unpacked in archive order and the first bad one ends the work. In the short row
  // case Hero.csv is already in the bank, Bad.csv fails as its row has 2 cells under 3 columns,
  // and Item.csv is not reached. The archive cut at 40 bytes has lost the central directory at its
  // end, so it does not open.
  const std::vector<Case> cases = {
      {"not an archive", std::string(300, '\x5a'), {}},
      {"archive cut inside its first entry", good.substr(0, 40), {}},
      {"other password", Zip({{"Hero.csv", kHeroCsv}}, kOtherPassword), {}},
      {"short data row stops there",
       Zip({{"Hero.csv", kHeroCsv}, {"Bad.csv", "a,b,c\nx,y,z\n1,2\n"}, {"Item.csv", kItemCsv}}),
       {"Hero.csv"}},
      {"table without header", Zip({{"Empty.csv", ""}, {"Hero.csv", kHeroCsv}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An older digest is planted first, so finding none afterwards shows that the failure removed
    // it and did not merely skip storing the new one.
    settings_->set_string(DataStorage::DATA_PLAYINFO::KEY_BALANCE_MD5, LowerHex(Digest('A')));
    CSVBank::Map.clear();
    results_.clear();
    log_.clear();

    AskBalance();
    Reply(c.archive + Digest('B'));

    EXPECT_EQ(results_, (std::vector<bool>{false}));
    EXPECT_TRUE(Logged("Exception : "));
    EXPECT_EQ(StoredBalanceDigest(), "<none>");
    std::vector<std::string> names;
    for (const auto& [name, rows] : CSVBank::Map) names.push_back(name);
    EXPECT_EQ(names, c.kept);
  }
}

TEST_F(BalanceManagerTest, ShorterNewArchiveLeavesExactlyItInTheCache) {
  // The extra line breaks are empty lines, which the parser skips, so the table still reads. The
  // assertion on the sizes keeps the test meaningful: a write that did not cut the old file would
  // leave the tail of the larger archive behind the smaller one.
  const std::string big = Zip({{"Hero.csv", kHeroCsv + std::string(5000, '\n')},
                               {"Item.csv", kItemCsv},
                               {"Text.csv", kTextCsv}});
  const std::string small = Zip({{"Item.csv", kItemCsv}});
  ASSERT_LT(small.size(), big.size());
  AskBalance();
  Reply(big + Digest('A'));
  AskBalance();
  Reply(small + Digest('B'));

  EXPECT_EQ(results_, (std::vector<bool>{true, true}));
  EXPECT_EQ(FileBytes(BalanceZip()), small);
  EXPECT_EQ(StoredBalanceDigest(), LowerHex(Digest('B')));
}

TEST_F(BalanceManagerTest, LaterEntryOfTheSameFileNameWinsAndFoldersAreSkipped) {
  // Both Hero.csv entries share one bank key, so the second replaces the first and the row holds
  // 2. The last entry shows that a backslash separates folders as a slash does.
  const std::string archive = Zip({{"a/", ""},
                                   {"a/Hero.csv", "ID\nint\n1\n"},
                                   {"b/Hero.csv", "ID\nint\n2\n"},
                                   {"b\\Text.csv", kTextCsv}});
  AskBalance();
  Reply(archive + Digest('A'));

  EXPECT_EQ(results_, (std::vector<bool>{true}));
  ASSERT_EQ(CSVBank::Map.size(), 2u);
  EXPECT_EQ(*CSVBank::Find("Hero.csv"), (CSVBank::Rows{{"ID"}, {"2"}}));
  EXPECT_EQ(*CSVBank::Find("Text.csv"),
            (CSVBank::Rows{{"key", "value"}, {"hello", "He said \"hi\""}}));
}

TEST_F(BalanceManagerTest, EntryNamesNeverReachTheDisk) {
  const std::string archive =
      Zip({{"../../Escape.csv", "ID\nint\n1\n"}, {"/abs/Root.csv", "ID\nint\n2\n"}});
  AskBalance();
  Reply(archive + Digest('A'));

  EXPECT_EQ(results_, (std::vector<bool>{true}));
  // The bank key is the part after the last separator, so leading dots and an absolute path drop
  // out of it.
  EXPECT_NE(CSVBank::Find("Escape.csv"), nullptr);
  EXPECT_NE(CSVBank::Find("Root.csv"), nullptr);
  auto files = engine::fs::list(paths_.data.parent_path(), "*.csv", true);
  ASSERT_TRUE(files.ok());
  EXPECT_TRUE(files.value().empty());
}

TEST_F(BalanceManagerTest, LocalizationReplyIsTheWholeArchiveAndItsDigestTheBodysMD5) {
  const std::string archive = Zip({{"Localize_EN.csv", kTextCsv}});
  AskLocalize(LanguageCode::EN);
  AskLocalize(LanguageCode::CNT);
  EXPECT_EQ(sent_, (std::vector<std::string>{"localize:EN", "localize:CNT"}));

  // This answers the second request, whose handler replaced the first, so one result is expected
  // from two requests. The body carries no digest at its end; the manager computes the MD5 over
  // all of it and stores that under the localization key, leaving the balance digest alone.
  Reply(archive);

  const auto md5 = engine::crypto::md5(archive);
  EXPECT_EQ(results_, (std::vector<bool>{true}));
  EXPECT_EQ(FileBytes(LocalizeZip()), archive);
  EXPECT_FALSE(engine::fs::exists(BalanceZip()));
  EXPECT_EQ(settings_->get_string(DataStorage::DATA_PLAYINFO::KEY_LOCALIZE_MD5),
            engine::crypto::to_hex(md5, engine::crypto::Case::Lower));
  EXPECT_EQ(StoredBalanceDigest(), "<none>");
  EXPECT_NE(CSVBank::Find("Localize_EN.csv"), nullptr);
}

TEST_F(BalanceManagerTest, FailedLocalizationStoresNoDigest) {
  // One body is empty and the other is 40 bytes that are no archive; both answer false and leave
  // the key absent.
  for (const std::string& body : {std::string(), std::string(40, '\x11')}) {
    SCOPED_TRACE(body.size());
    results_.clear();
    AskLocalize(LanguageCode::KR);
    Reply(body);
    EXPECT_EQ(results_, (std::vector<bool>{false}));
    EXPECT_FALSE(settings_->has_key(DataStorage::DATA_PLAYINFO::KEY_LOCALIZE_MD5));
  }
}

TEST_F(BalanceManagerTest, CacheAndDigestSurviveARestart) {
  const std::string archive = StandardArchive();
  AskBalance();
  Reply(archive + Digest('C'));
  ASSERT_EQ(results_, (std::vector<bool>{true}));

  // A new process: the store is read back from its file, the bank starts empty, and the system
  // may have cleared the cache folder meanwhile.
  Restart();
  // Reopening after the managers are gone makes the digest come from the file, not from memory.
  OpenSettings();
  CSVBank::Map.clear();
  std::error_code ec;
  stdfs::remove_all(paths_.cache, ec);

  AskBalance();
  EXPECT_EQ(sent_.back(), "balance:" + LowerHex(Digest('C')));
  // The unchanged reply succeeds only if the archive outlived the removed cache folder, which
  // holds because Balance.zip lies in the data folder.
  Reply(std::string("u"));
  EXPECT_EQ(results_, (std::vector<bool>{true, true}));
  EXPECT_EQ(*CSVBank::Find("Hero.csv"), kHeroRows);
}

TEST_F(BalanceManagerTest, ArchivePasswordComesFromTheSettingOrTheBuiltInDefault) {
  EXPECT_EQ(BalanceConfig::ArchivePassword().reveal(), kPassword);
  // With the key deleted, the password falls back to the one built in.
  settings_->delete_key(BalanceConfig::kArchivePasswordKey);
  EXPECT_EQ(BalanceConfig::ArchivePassword().reveal(), ZK_BALANCE_ARCHIVE_PASSWORD);
  EXPECT_EQ(BalanceConfig::DefaultArchivePassword().reveal(), ZK_BALANCE_ARCHIVE_PASSWORD);

  // An archive packed with another password opens once the setting names it.
  const std::string archive = Zip({{"Hero.csv", kHeroCsv}}, kOtherPassword, ZIP_EM_AES_256);
  settings_->set_string(BalanceConfig::kArchivePasswordKey, kOtherPassword);
  AskBalance();
  Reply(archive + Digest('A'));
  EXPECT_EQ(results_, (std::vector<bool>{true}));
  EXPECT_EQ(*CSVBank::Find("Hero.csv"), kHeroRows);
}

TEST_F(BalanceManagerTest, WithoutGameServerClientTheDownloadFails) {
  BalanceManager::SendBalanceRequest = nullptr;
  BalanceManager::SendLocalizeRequest = nullptr;
  AskBalance();
  AskLocalize(LanguageCode::EN);
  // Both answers are there without any Reply: a missing hook fails the request within the call
  // itself.
  EXPECT_EQ(results_, (std::vector<bool>{false, false}));
}

// The unpacking runs on the game manager's object: written at once, unpacked a frame later.
class Host : public engine::Component {};

// Between the reply and the next frame the new archive is on disk but neither the tables nor the
// digest are set. A process that ends in that gap has no digest for an archive it did not unpack,
// and asks for the whole archive again.
TEST_F(BalanceManagerTest, HostedSequenceWritesAtOnceAndUnpacksOneFrameLater) {
  Host* host = world().create_object("GameManager")->add_component<Host>();
  BalanceManager::SequenceHost = [host]() -> engine::Component* { return host; };
  const std::string archive = StandardArchive();

  AskBalance();
  Reply(archive + Digest('A'));
  EXPECT_TRUE(results_.empty());
  EXPECT_EQ(FileBytes(BalanceZip()), archive);
  EXPECT_TRUE(CSVBank::Map.empty());
  EXPECT_EQ(StoredBalanceDigest(), "<none>");  // not before the archive is unpacked

  world().tick();
  EXPECT_EQ(results_, (std::vector<bool>{true}));
  EXPECT_EQ(CSVBank::Map.size(), 2u);
  EXPECT_EQ(StoredBalanceDigest(), LowerHex(Digest('A')));
}

// The result is expected with no tick: an inactive host does not delay the unpacking to a later
// frame.
TEST_F(BalanceManagerTest, InactiveHostUnpacksAtOnce) {
  engine::SceneObject* obj = world().create_object("GameManager");
  Host* host = obj->add_component<Host>();
  obj->set_active(false);
  BalanceManager::SequenceHost = [host]() -> engine::Component* { return host; };
  AskBalance();
  Reply(StandardArchive() + Digest('A'));
  EXPECT_EQ(results_, (std::vector<bool>{true}));
  EXPECT_EQ(CSVBank::Map.size(), 2u);
}

TEST_F(BalanceManagerTest, RestartDropsDownloadsInFlight) {
  Host* host = world().create_object("GameManager")->add_component<Host>();
  BalanceManager::SequenceHost = [host]() -> engine::Component* { return host; };

  // A sequence waiting for its frame when the restart comes.
  AskBalance();
  Reply(StandardArchive() + Digest('A'));
  // A reply still on its way.
  AskLocalize(LanguageCode::EN);
  // Keeps the handler beyond the restart, so it can be called when the manager that made it has
  // been released; it must then do nothing.
  BalanceManager::ReplyHandler late = std::move(handler_);

  Restart();
  // The frame in which the waiting sequence would have unpacked. The second tick below gives the
  // late reply the same chance to show an effect.
  world().tick();
  late(Zip({{"Localize_EN.csv", kTextCsv}}));
  world().tick();

  EXPECT_TRUE(results_.empty());
  EXPECT_TRUE(CSVBank::Map.empty());
  EXPECT_EQ(StoredBalanceDigest(), "<none>");
}

TEST_F(BalanceManagerTest, TableReaderReadsUnpackedTablesOnceThroughTheBankSource) {
  TableData::CSVTableReader::SetSource(std::make_shared<testsupport::BankOnlyTableSource>());
  AskBalance();
  Reply(StandardArchive() + Digest('A'));
  ASSERT_EQ(results_, (std::vector<bool>{true}));

  std::vector<std::string> names;
  auto read = TableData::CSVTableReader::Read(
      "Hero.csv",
      [&names](const TableData::CSVTableReader::ParseString& text,
               auto&&...) -> engine::Result<void> {
        engine::Result<std::string> name = text("Name");
        if (!name) return name.error();
        names.push_back(name.value());
        return engine::ok();
      },
      false);
  // The source is static, so it is put back before the assertions below, which may leave the test
  // early.
  TableData::CSVTableReader::SetSource(nullptr);

  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Be,ta"}));
  EXPECT_EQ(CSVBank::Find("Hero.csv"), nullptr);  // read once, then gone
  EXPECT_NE(CSVBank::Find("Item.csv"), nullptr);
}

TEST(CSVBankTest, ReadRowsCutsRecordsToTheHeaderAndDropsTheSecondLine) {
  struct Case {
    const char* what;
    std::string text;
    std::optional<CSVBank::Rows> rows;  // nullopt: fails
  };
  // The header sets the width. A line holding just a comma is a row of two empty cells, and "3,"
  // has an empty second cell, but "1" alone is one cell under two columns and fails the whole
  // read. The second line is dropped whatever it holds.
  const std::vector<Case> cases = {
      {"header only", "A,B\n", CSVBank::Rows{{"A", "B"}}},
      {"header and second line", "A,B\r\nx,y\r\n", CSVBank::Rows{{"A", "B"}}},
      {"cells beyond the header dropped", "A,B\nx,y\n1,2,3\n",
       CSVBank::Rows{{"A", "B"}, {"1", "2"}}},
      {"empty lines skipped, empty cells kept", "A,B\nx,y\n\n,\n\n3,\n",
       CSVBank::Rows{{"A", "B"}, {"", ""}, {"3", ""}}},
      {"quoted line break", "A,B\nx,y\n\"l1\nl2\",q\n", CSVBank::Rows{{"A", "B"}, {"l1\nl2", "q"}}},
      {"short row", "A,B\nx,y\n1\n", std::nullopt},
      {"no header", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto rows = CSVBank::ReadRows(c.text);
    ASSERT_EQ(rows.ok(), c.rows.has_value());
    if (c.rows) {
      EXPECT_EQ(rows.value(), *c.rows);
    }
  }
}

}  // namespace

namespace {

// A kill at any moment of a download, between writing the archive and storing its digest among
// them, never leaves a stored digest that promises the server a cache the file does not hold: the
// digest, when there is one, is the digest of exactly the bytes of the cache file.
TEST_F(BalanceManagerTest, AKillNeverLeavesADigestWithoutItsArchive) {
  const std::string archives[2] = {
      StandardArchive(), Zip({{"Hero.csv", kHeroCsv + "3,Gamma,4\n"}, {"Text.csv", kTextCsv}})};
  std::string digests[2];
  for (int i = 0; i < 2; ++i) {
    // These are the real MD5s of the archives, so each digest belongs to exactly one of the two
    // possible cache contents.
    const auto md5 = engine::crypto::md5(archives[i]);
    digests[i] = std::string(md5.begin(), md5.end());
  }
  // The child reads its settings from the file, so the archive password set by SetUp must be there
  // before it starts.
  ASSERT_TRUE(settings_->save().ok());
  const stdfs::path settingsFile = paths_.data / "settings.db";
  int64_t done = 0;
  testsupport::KillLoop(
      {.kills = 200, .seed = 38, .max_delay_us = 6000},
      [&](const testsupport::Report& report) {
        OpenSettings();  // the child's own connection to the file
        // The loop has no end of its own; the kill stops it. Alternating the two archives makes
        // each round replace the cache and the digest with different ones, so a kill between the
        // two writes leaves a state the check can tell apart.
        for (int64_t i = 0;; ++i) {
          AskBalance();
          Reply(archives[i % 2] + digests[i % 2]);
          report(i);
        }
      },
      [&](std::optional<int64_t> last) {
        // Rounds count from 0, so a last report of 4 means 5 completed downloads; no report means
        // the kill came before the first was finished.
        if (last) done += *last + 1;
        // Read through a new connection after each kill, so the check sees what reached the file.
        auto opened = engine::Settings::open(settingsFile);
        ASSERT_TRUE(opened.ok()) << opened.error().message;
        const std::string stored =
            opened.value()->get_string(DataStorage::DATA_PLAYINFO::KEY_BALANCE_MD5, "");
        // No digest is an allowed state, whatever the cache holds: the next request then asks for
        // the whole archive.
        if (stored.empty()) return;
        const std::string cache = FileBytes(BalanceZip());
        // Digest and archive must match at the same index; the first archive's digest beside the
        // second archive's bytes is the failure looked for.
        bool matches = false;
        for (int i = 0; i < 2; ++i)
          matches = matches || (stored == LowerHex(digests[i]) && cache == archives[i]);
        EXPECT_TRUE(matches) << "the digest " << stored << " with a cache of " << cache.size()
                             << " bytes";
      });
  EXPECT_GT(done, 20);  // the kills came at enough moments to see downloads completed
}

}  // namespace
