// The store on the disk: what reaches the file when, and what a reopened store gives back.

#include "model/DataStorage/PrefsManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/LocalSettingsTest.h"
#include "model/DataStorage/OPTION_ALRAM.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/Option_Sound.h"

namespace {

using DataStorage::PrefsManager;
namespace OG = DataStorage::Option_Game;
using namespace DataStorage;

class SettingsFile : public testsupport::LocalSettingsTest {
 protected:
  void SetUp() override {
    LocalSettingsTest::SetUp();
    saved_ = engine::paths();
    temp_ = engine::make_temp_paths();
    engine::set_paths(temp_);
  }
  void TearDown() override {
    LocalSettingsTest::TearDown();  // drops the file store
    engine::set_paths(saved_);
    std::error_code ec;
    std::filesystem::remove_all(temp_.data.parent_path(), ec);
  }

  std::filesystem::path File() const { return temp_.data / PrefsManager::kFileName; }

  // A second connection to the file: what a crash right now would leave.
  std::unique_ptr<engine::Settings> OnDisk(const std::filesystem::path& file) const {
    auto r = engine::Settings::open(file);
    EXPECT_TRUE(r.ok());
    return r.ok() ? std::move(r).value() : engine::Settings::in_memory();
  }

  engine::Paths saved_;
  engine::Paths temp_;
};

// The last save runs when the program ends; its failure (here another connection holds the
// file's write lock) reaches the debug log instead of dropping the unsaved settings silently.
TEST_F(SettingsFile, AFailedSaveWhenTheProgramEndsIsLogged) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string file = File().string();
  EXPECT_EXIT(
      {
        PrefsManager::Init();
        PrefsManager::SetInt("changed_late", 1);
        sqlite3* other = nullptr;
        if (sqlite3_open(file.c_str(), &other) != SQLITE_OK ||
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
          std::exit(3);
        }
        engine::log::set_echo(true);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "Local settings could not be saved at exit");
}

TEST_F(SettingsFile, InitOpensTheStoreInTheDataFolderAndKeepsItsPathHash) {
  PrefsManager::Init();
  const std::string hash = PrefsManager::GetPathHash();
  ASSERT_FALSE(hash.empty());
  EXPECT_EQ(hash.find_first_not_of("0123456789"), std::string::npos);

  OG::SaveGachaNotice(false);  // saves at once
  EXPECT_TRUE(std::filesystem::exists(File()));

  // A second Init of the same folder keeps the open store with its unsaved values.
  OG::SaveHpView(false);
  PrefsManager::Init();
  EXPECT_FALSE(OG::LoadHpView());
  EXPECT_EQ(PrefsManager::GetPathHash(), hash);

  engine::Paths other = engine::make_temp_paths();
  engine::set_paths(other);
  PrefsManager::Init();
  EXPECT_NE(PrefsManager::GetPathHash(), hash);
  EXPECT_TRUE(OG::LoadHpView()) << "a store of another folder starts empty";
  PrefsManager::Init(engine::Settings::in_memory());
  engine::set_paths(temp_);
  std::error_code ec;
  std::filesystem::remove_all(other.data.parent_path(), ec);

  // Leaving the first folder saved what it held.
  EXPECT_EQ(OnDisk(File())->get_string("option_hp_view"), "False");
}

// Writers marked to save at once reach the disk by themselves; the others wait for Save.
TEST_F(SettingsFile, WritersThatSaveAtOnce) {
  using DefineDungeon::TILETYPE;
  struct Case {
    const char* key;
    bool savesAtOnce;
    std::function<void()> write;
  };
  const std::vector<Case> cases = {
      {"option_language", true, [] { OG::SaveLanguage(LocaleLanguageType::Korean, true); }},
      {"option_gacha_notice", true, [] { OG::SaveGachaNotice(false); }},
      {"option_whisper_notice", true, [] { OG::SaveWhisperNotice(false); }},
      {"option_user_guest", true, [] { OG::SaveUserGuestID(engine::Secret("g")); }},
      {"option_user_platform", true,
       [] { OG::SaveLoginPlatform(DRAVSDK::DefineDravSDK::DravLoginType::Google); }},
      {"user_privacy_agree", true, [] { OG::SavePrivacyAgree(true); }},
      {"user_region_server", true, [] { OG::SaveUserRegionServer(ServerRegion::ASIA1); }},
      {"user_camera_permission", true, [] { OG::SaveUserCameraPermission(true); }},
      {"option_push_generic", true, [] { OPTION_ALRAM::SavePushGeneric(true, "t"); }},
      {"option_push_generic_night", true, [] { OPTION_ALRAM::SavePushGenericNight(true, "t"); }},
      {"option_push_adverse", true, [] { OPTION_ALRAM::SavePushAdverse(true, "t"); }},
      {"option_push_timezone", true, OPTION_ALRAM::SaveCurrentTimeZone},
      {"USER_CAMPAIGN_MODE1001", true, [] { DATA_PLAYINFO::SaveCampaignModeIsHard(true); }},
      {"BalanceMD5Key", true, [] { DATA_PLAYINFO::SaveBalanceMD5("m"); }},
      {"localizeMD5", true, [] { DATA_PLAYINFO::SaveLocalizeMD5("m"); }},
      {"play_record_review", true, [] { DATA_PLAYRECORD::SetReadReview(true); }},
      {"play_record_first_review", true, [] { DATA_PLAYRECORD::SetReadFirstReview(true); }},
      {"play_record_review_count", true, [] { DATA_PLAYRECORD::AddReviewCount(1); }},
      {"play_record_imagebanner_enable", true, DATA_PLAYRECORD::SetIgnoreImageBanner},
      {"play_record_notice_9", true, [] { DATA_PLAYRECORD::SetReadNotice(9, true); }},
      {"GuildLastLevel", true, [] { DATA_GUILD::SetLevel(3); }},
      {"IsGuildLevelUp", true, [] { DATA_GUILD::EnableGuildLevelupEffect(true); }},
      {"race_lasted_replay", true, [] { DATA_RACE::SetLastedReplay(4); }},
      {"option_hp_view", false, [] { OG::SaveHpView(false); }},
      {"option_bgm_volume", false, [] { Option_Sound::SaveBGMVolume(0.5f); }},
      {"auto_1001", false, [] { DATA_BATTLE::SetAuto(true); }},
      {"TutorialIndex 3", false, [] { DATA_TUTORIAL::ClearTutorial(3); }},
      {"MazeZoomValue", false, [] { DATA_MAZE::SetZoomValue(2.0f); }},
      {"ShowDungeonPopupHEAL", false, [] { DATA_DUNGEON::DontShowPopup(TILETYPE::HEAL); }},
      {"guildwarcontenthelp", false, [] { DATA_GUILD::SetShowGuildWarContentHelp(true); }},
      {"AbilityAlarmKey", false, [] { DATA_ABILITY::SetAlarm(false); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::filesystem::path file = temp_.data / ("case" + std::to_string(n++) + ".db");
    auto store = engine::Settings::open(file);
    ASSERT_TRUE(store.ok());
    PrefsManager::Init(std::move(store).value());
    c.write();
    ASSERT_TRUE(PrefsManager::HasKey(c.key));
    EXPECT_EQ(OnDisk(file)->has_key(c.key), c.savesAtOnce);
    PrefsManager::Save();
    EXPECT_TRUE(OnDisk(file)->has_key(c.key));
  }
}

// A settings file that does not open is moved aside with one log line, and the run keeps its
// settings in a fresh file: the next start finds the guest id again.
TEST_F(SettingsFile, ADamagedFileIsReplacedByAFreshStore) {
  std::filesystem::create_directories(temp_.data);
  {
    std::FILE* f = std::fopen(File().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a settings store, just some bytes that are no database at all", f);
    std::fclose(f);
  }
  engine::log::clear_recent();
  PrefsManager::Init();
  EXPECT_TRUE(engine::log::recent_contains("settings.db.damaged"));
  EXPECT_FALSE(engine::log::recent_contains("not kept"));
  OG::SaveUserRandomID(64);
  const std::string guest = OG::LoadUserGuestID().reveal();
  PrefsManager::Save();
  PrefsManager::Init(engine::Settings::in_memory());
  PrefsManager::Init();
  EXPECT_EQ(OG::LoadUserGuestID().reveal(), guest);
}

// The integer values in the file, by key: what a restart after a kill right now would find.
std::map<std::string, int64_t> IntsOnDisk(const std::filesystem::path& file) {
  std::map<std::string, int64_t> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, ival FROM kv WHERE kind = 1", -1, &st, nullptr) ==
        SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            sqlite3_column_int64(st, 1);
      }
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

// While frames run, a changed setting reaches the disk at the end of its frame without a Save: a
// client killed in battle keeps the battle speed the player chose. A world that goes before its
// frame ended does not keep the next world from saving.
TEST_F(SettingsFile, AChangedSettingReachesTheDiskAtTheEndOfItsFrame) {
  PrefsManager::Init();
  {
    engine::World gone;
    DATA_BATTLE::SetFast(1);
  }
  PrefsManager::Save();
  ASSERT_EQ(IntsOnDisk(File()).size(), 1u);
  const std::string key = IntsOnDisk(File()).begin()->first;
  engine::World world;
  using Ints = std::map<std::string, int64_t>;
  struct Step {
    const char* name;
    std::function<void()> change;
    Ints onDisk;  // after the frame
  };
  const Step steps[] = {
      {"set", [] { DATA_BATTLE::SetFast(2); }, {{key, 2}}},
      {"set again", [] { DATA_BATTLE::SetFast(3); }, {{key, 3}}},
      {"deleted", [&] { PrefsManager::DeleteKey(key); }, {}},
      {"set once more", [] { DATA_BATTLE::SetFast(2); }, {{key, 2}}},
      {"all deleted", [] { PrefsManager::DeleteAll(); }, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const Ints before = IntsOnDisk(File());
    step.change();
    EXPECT_EQ(IntsOnDisk(File()), before);  // not before the frame ends
    world.tick();
    EXPECT_EQ(IntsOnDisk(File()), step.onDisk);
  }
}

TEST_F(SettingsFile, AReopenedStoreGivesBackWhatWasSaved) {
  using DATA_BATTLE::TroopModeType;
  using DATA_BATTLE::TroopSlots;
  PrefsManager::Init();
  OG::SaveUserRandomID(64);
  const std::string guest = OG::LoadUserGuestID().reveal();
  OG::SaveLanguage(LocaleLanguageType::Thai, true);
  OG::SaveHpView(false);
  Option_Sound::SaveVoiceVolume(0.125f);
  DATA_TUTORIAL::SetTutorialBitData(INT64_MIN | 0x5);
  DATA_BATTLE::SetAuto(true);
  DATA_BATTLE::SetTroop(TroopModeType::TOWER,
                        std::make_shared<TroopSlots>(TroopSlots{Battle::HeroSelectValue(12),
                                                                Battle::HeroSelectValue(15, 77)}));
  DATA_DUNGEON::SetMiniMapZoomValue(0.75f);
  PrefsManager::Save();

  PrefsManager::Init(engine::Settings::in_memory());
  auto reopened = engine::Settings::open(File());
  ASSERT_TRUE(reopened.ok());
  PrefsManager::Init(std::move(reopened).value());

  EXPECT_EQ(OG::LoadUserGuestID().reveal(), guest);
  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::Thai);
  EXPECT_FALSE(OG::LoadHpView());
  EXPECT_EQ(Option_Sound::LoadVoiceVolume(), 0.125f);
  EXPECT_EQ(DATA_TUTORIAL::GetTutorialBitData(), INT64_MIN | 0x5);
  EXPECT_TRUE(DATA_BATTLE::GetAuto());
  EXPECT_EQ(DATA_BATTLE::GetTroopToString(TroopModeType::TOWER), "12;r77.15");
  EXPECT_EQ(DATA_DUNGEON::GetMinimapZoomValue(), 0.75f);
}

}  // namespace
