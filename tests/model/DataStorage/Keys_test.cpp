// Every settings key with its exact text, its encoding in the store and the value an absent key
// reads as. A fresh store reads every default; one write of the other value stores it under the
// key in its encoding and reads back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/LocalSettingsTest.h"
#include "model/DataStorage/OPTION_ALRAM.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/Option_Sound.h"
#include "model/DataStorage/PrefsManager.h"

namespace {

using DataStorage::PrefsManager;
namespace OG = DataStorage::Option_Game;
namespace OS = DataStorage::Option_Sound;
namespace OA = DataStorage::OPTION_ALRAM;
using namespace DataStorage;  // the DATA_<Area> namespaces

// Describes the settings entries as tables and runs one set of checks over each table. A row joins
// the exact key with the functions that load and store it, so a new setting is covered by adding a
// row. The checks write through the row's own function and read the raw store, which proves both
// the key and its encoding, then load the value again. All rows of a test share one store, so no
// row may write a key that a later row still expects to be absent. This enum selects how a flag's
// raw entry is compared.
enum class Flag {
  Text,       // "True" / "False"
  Int,        // 1 / 0, true only for 1
  NonZero,    // 1 / 0, true for anything but 0
  ZeroShows,  // 0 shows, any other integer hides
};

// A row for one yes-or-no setting. The test assumes that flip stores the opposite of absent, so a
// row whose default is true must write false, or hide its popup.
struct FlagKey {
  const char* key;
  Flag encoding;
  bool absent;  // what the key reads as before anything is stored
  // Goes through the public reader, so the default and the decoding are tested together.
  std::function<bool()> load;
  std::function<void()> flip;  // writes the other value through the record's writer
};

// Player 1001 is logged in; the dungeon id is 7, the notice id 42, the hero 501 with slot 2.
std::vector<FlagKey> FlagKeys() {
  using DefineCashShop::CashShopTabType;
  using DefineDungeon::TILETYPE;
  // Keys with an id are spelled out for the ids passed in the same row, so both must change
  // together. The first shop row loads with STAR and stores with Cash on purpose: the two tabs
  // share one entry. The push readers return a pair; its first half is the flag checked here and
  // its second half is checked among the texts.
  return {
      {"option_power_saveing", Flag::Text, true, OG::LoadPowerSaving,
       [] { OG::SavePowerSaving(false); }},
      {"option_touch_effect", Flag::Text, true, OG::LoadTouchEffect,
       [] { OG::SaveTouchEffect(false); }},
      {"option_movie_play", Flag::Text, true, OG::LoadPlayVideo, [] { OG::SavePlayVideo(false); }},
      {"option_hp_view", Flag::Text, true, OG::LoadHpView, [] { OG::SaveHpView(false); }},
      {"option_combat_text_view", Flag::Text, true, OG::LoadCombatTextView,
       [] { OG::SaveCombatTextView(false); }},
      {"option_guildbattle_hp_view", Flag::Text, true, OG::LoadGuildBattleHpView,
       [] { OG::SaveGuildBattleHpView(false); }},
      {"option_guildbattle_buff_view", Flag::Text, false, OG::LoadGuildBattleBuffView,
       [] { OG::SaveGuildBattleBuffView(true); }},
      {"option_guildbattle_damage_view", Flag::Text, true, OG::LoadGuildBattleDamageView,
       [] { OG::SaveGuildBattleDamageView(false); }},
      {"option_gacha_notice", Flag::Int, true, OG::LoadGachaNotice,
       [] { OG::SaveGachaNotice(false); }},
      {"option_whisper_notice", Flag::Int, true, OG::LoadWhisperNotice,
       [] { OG::SaveWhisperNotice(false); }},
      {"user_privacy_agree", Flag::Int, false, OG::LoadPrivacyAgree,
       [] { OG::SavePrivacyAgree(true); }},
      {"user_camera_permission", Flag::Int, false, OG::LoadUserCameraPermission,
       [] { OG::SaveUserCameraPermission(true); }},
      {"option_push_generic_enable", Flag::Text, false, [] { return OA::LoadPushGeneric().first; },
       [] { OA::SavePushGeneric(true, "t"); }},
      {"option_push_generic_night_enable", Flag::Text, false,
       [] { return OA::LoadPushGenericNight().first; },
       [] { OA::SavePushGenericNight(true, "t"); }},
      {"option_push_adverse_enable", Flag::Text, false,
       [] { return OA::LoadPushAdvertise().first; }, [] { OA::SavePushAdverse(true, "t"); }},
      {"USER_CAMPAIGN_MODE1001", Flag::Int, false, DATA_PLAYINFO::LoadCampaignModeIsHard,
       [] { DATA_PLAYINFO::SaveCampaignModeIsHard(true); }},
      {"auto_1001", Flag::Int, false, DATA_BATTLE::GetAuto, [] { DATA_BATTLE::SetAuto(true); }},
      {"CashShopNewItemReddotCash", Flag::NonZero, false,
       [] { return DATA_CASHSHOP::GetNewItemReddot(CashShopTabType::STAR); },
       [] { DATA_CASHSHOP::SetNewItemReddot(CashShopTabType::Cash, true); }},
      {"CashShopNewItemReddotSkein", Flag::NonZero, false,
       [] { return DATA_CASHSHOP::GetNewItemReddot(CashShopTabType::Skein); },
       [] { DATA_CASHSHOP::SetNewItemReddot(CashShopTabType::Skein, true); }},
      {"ShowHealTilePopup", Flag::Int, true, DATA_MAZE::IsShowHealTile,
       DATA_MAZE::DontShowHealPopup},
      {"ShowReviveTilePopup", Flag::Int, true, DATA_MAZE::IsShowReviveTile,
       DATA_MAZE::DontShowRevivePopup},
      {"MazeFast", Flag::Int, false, DATA_MAZE::GetFast, [] { DATA_MAZE::SetFast(true); }},
      {"play_record_review", Flag::Int, false, DATA_PLAYRECORD::GetReadReview,
       [] { DATA_PLAYRECORD::SetReadReview(true); }},
      {"play_record_first_review", Flag::Int, false, DATA_PLAYRECORD::GetReadFirstReview,
       [] { DATA_PLAYRECORD::SetReadFirstReview(true); }},
      {"play_record_notice_42", Flag::Int, false, [] { return DATA_PLAYRECORD::GetReadNotice(42); },
       [] { DATA_PLAYRECORD::SetReadNotice(42, true); }},
      {"IsGuildLevelUp", Flag::Int, false, DATA_GUILD::IsShowGuildLevelupEffect,
       [] { DATA_GUILD::EnableGuildLevelupEffect(true); }},
      {"guildwarcontenthelp", Flag::Int, false, DATA_GUILD::IsShowGuildWarContentHelp,
       [] { DATA_GUILD::SetShowGuildWarContentHelp(true); }},
      {"ShowDungeonPopupBROKEN", Flag::Int, true,
       [] { return DATA_DUNGEON::IsShowTile(TILETYPE::BROKEN); },
       [] { DATA_DUNGEON::DontShowPopup(TILETYPE::BROKEN); }},
      {"ShowDungeonPopupNULL", Flag::Int, true,
       [] { return DATA_DUNGEON::IsShowTile(TILETYPE::NULL_); },
       [] { DATA_DUNGEON::DontShowPopup(TILETYPE::NULL_); }},
      {"ShowDungeonClearPopup7", Flag::Int, true, [] { return DATA_DUNGEON::IsShowClearPopup(7); },
       [] { DATA_DUNGEON::DontShowClearPopup(7); }},
      {"ShowOpenDoor7", Flag::Int, true, [] { return DATA_DUNGEON::IsShowOpenDoor(7); },
       [] { DATA_DUNGEON::DontShowOpenDoor(7); }},
      {"DungeonFast", Flag::Int, false, DATA_DUNGEON::IsFast, [] { DATA_DUNGEON::SetFast(true); }},
      {"ShowWorldBossBanner3", Flag::ZeroShows, true,
       [] { return DATA_WORLDBOSS::IsShowBanner(3); }, [] { DATA_WORLDBOSS::DontShowBanner(3); }},
      {"ShowWorldBossTutorial3", Flag::ZeroShows, true,
       [] { return DATA_WORLDBOSS::IsShowTutorial(3); },
       [] { DATA_WORLDBOSS::DontShowTutorial(3); }},
      {"Ability_Lock501_2", Flag::Int, false, [] { return DATA_ABILITY::GetLock(501, 2); },
       [] { DATA_ABILITY::SetLock(501, 2, true); }},
      {"AbilityAlarmKey", Flag::Int, true, DATA_ABILITY::IsOnAlarm,
       [] { DATA_ABILITY::SetAlarm(false); }},
      {"12345_DissmissSelect", Flag::Int, true, [] { return DATA_DISMISS::IsSelect(12345); },
       [] { DATA_DISMISS::SetSelect(12345, false); }},
  };
}

// A row for one whole-number setting. Its written value must differ from absent, or the test could
// not tell a write from a default.
struct IntKey {
  const char* key;
  int32_t absent;
  // Passed to store and then expected both in the raw entry and from load.
  int32_t written;
  std::function<int32_t()> load;
  // Some functions fix the value themselves and ignore the argument; written must then match what
  // they store.
  std::function<void(int32_t)> store;
};

std::vector<IntKey> IntKeys() {
  // Enumerations are stored as their number, so language 2 is a plain 2. ClearTutorial can store
  // only 1, which is why that row expects 1. AddReviewCount adds to the old count, and works here
  // as a plain write because the count starts at 0. The faction reads 0 when it was never stored,
  // unlike the -1 that an equipment reset leaves.
  return {
      {"option_language", 0, 2, [] { return engine::to_underlying(OG::LanguageType()); },
       [](int32_t v) { OG::SaveLanguage(static_cast<LocaleLanguageType>(v), true); }},
      {"fast_1001", 0, 3, DATA_BATTLE::GetFast, DATA_BATTLE::SetFast},
      {"current_property", 0, 4,
       [] { return engine::to_underlying(DATA_GACHA::GetCurrentProperty()); },
       [](int32_t v) { DATA_GACHA::SetCurrentProperty(static_cast<PropertyType>(v)); }},
      {"read_in_chatcountguild_77", 0, 9,
       [] { return DATA_CHATTING::GetReadInChattingCount("guild_77"); },
       [](int32_t v) { DATA_CHATTING::SetReadInChattingCount("guild_77", v); }},
      {"TutorialIndex 5", 0, 1, [] { return DATA_TUTORIAL::LoadTutorial(5); },
       [](int32_t) { DATA_TUTORIAL::ClearTutorial(5); }},
      {"play_record_review_count", 0, 2, DATA_PLAYRECORD::GetReviewCount,
       DATA_PLAYRECORD::AddReviewCount},
      {"race_lasted_replay", 0, 812, DATA_RACE::GetLastedReplay, DATA_RACE::SetLastedReplay},
      {"ResetFactionID", 0, 3, DATA_RESET_EQUIP::GetFaction,
       [](int32_t v) { DATA_RESET_EQUIP::SetResetEquipData(55, v); }},
      {"AbilitySelectHeroKey", 0, 10023, DATA_ABILITY::GetSelecHeroTableId,
       DATA_ABILITY::SetSelectHeroTableId},
      {"PveDifficulty", 0, 2, DATA_PVERANK::GetDifficult, DATA_PVERANK::SetDifficult},
  };
}

// Has no field for the default because every setting in this table reads 1.0 when absent. One with
// another default would need a new field.
struct FloatKey {
  const char* key;
  std::function<float()> load;
  std::function<void(float)> store;
};

std::vector<FloatKey> FloatKeys() {
  // The volumes and the zoom values have the same shape: full scale until stored, and one entry
  // for the whole device, with no player id in the key.
  return {
      {"option_bgm_volume", OS::LoadBGMVolume, OS::SaveBGMVolume},
      {"option_effect_volume", OS::LoadEffectVolume, OS::SaveEffectVolume},
      {"option_voice_volume", OS::LoadVoiceVolume, OS::SaveVoiceVolume},
      {"MazeZoomValue", DATA_MAZE::GetZoomValue, DATA_MAZE::SetZoomValue},
      {"DungeonZoomValue", DATA_DUNGEON::GetZoomValue, DATA_DUNGEON::SetZoomValue},
      {"DungeonMiniMapZoomValue", DATA_DUNGEON::GetMinimapZoomValue,
       DATA_DUNGEON::SetMiniMapZoomValue},
      {"HousingZoomValue", DATA_HOUSING::GetZoomValue, DATA_HOUSING::SetZoomValue},
  };
}

// A row for one text setting. The store function takes no argument because the writers accept
// different types: text, an enumeration, a secret or nothing at all.
struct TextKey {
  const char* key;
  const char* absent;
  // Must repeat the text that the row's store function writes; the two are kept in step by hand.
  const char* written;
  std::function<std::string()> load;
  std::function<void()> store;  // writes `written`
};

std::vector<TextKey> TextKeys() {
  using DRAVSDK::DefineDravSDK::DravLoginType;
  // The login platform is stored by its name, and an absent one reads as "Guest".
  // SaveCurrentTimeZone gets no text: it finds the zone itself, and under this fixture that is
  // "Asia/Seoul". The last row has no reader of its own, so it loads straight from the store.
  return {
      {"option_user_guest", "", "g-1", [] { return OG::LoadUserGuestID().reveal(); },
       [] { OG::SaveUserGuestID(engine::Secret("g-1")); }},
      {"option_user_platform", "Guest", "Apple", OG::LoadLoginPlatform,
       [] { OG::SaveLoginPlatform(DravLoginType::Apple); }},
      {"option_push_generic", "", "day", [] { return OA::LoadPushGeneric().second; },
       [] { OA::SavePushGeneric(true, "day"); }},
      {"option_push_generic_night", "", "night", [] { return OA::LoadPushGenericNight().second; },
       [] { OA::SavePushGenericNight(true, "night"); }},
      {"option_push_adverse", "", "ads", [] { return OA::LoadPushAdvertise().second; },
       [] { OA::SavePushAdverse(true, "ads"); }},
      {"option_push_timezone", "", "Asia/Seoul", OA::LoadCurrentTimeZone, OA::SaveCurrentTimeZone},
      {"BalanceMD5Key", "", "0f1e", DATA_PLAYINFO::LoadBalanceMD5,
       [] { DATA_PLAYINFO::SaveBalanceMD5("0f1e"); }},
      {"LimitedLastStartDateTime", "", "2024-05-01 10:00:00", DATA_CASHSHOP::GetLastStartDateTime,
       [] { DATA_CASHSHOP::SetLastStartDateTime("2024-05-01 10:00:00"); }},
      {"localizeMD5", "", "ab12", [] { return PrefsManager::GetString("localizeMD5"); },
       [] { DATA_PLAYINFO::SaveLocalizeMD5("ab12"); }},
  };
}

// Adds nothing to the base fixture. Its name groups the tests, each of which needs a store where
// none of its keys exists yet.
class SettingsKeys : public testsupport::LocalSettingsTest {};

TEST_F(SettingsKeys, FlagsReadTheirDefaultAndStoreTheirEncoding) {
  for (const FlagKey& k : FlagKeys()) {
    SCOPED_TRACE(k.key);
    // Checked before anything is written, so the value loaded next can only be the default.
    EXPECT_FALSE(PrefsManager::HasKey(k.key));
    EXPECT_EQ(k.load(), k.absent);
    k.flip();
    // Stops the test when the entry is missing, since the raw checks below would then say nothing
    // about the encoding.
    ASSERT_TRUE(PrefsManager::HasKey(k.key));
    EXPECT_EQ(k.load(), !k.absent);
    // The value the flag now has. The cases below turn it into the raw form expected in the store.
    const bool stored = !k.absent;
    switch (k.encoding) {
      // The text form is spelled with a capital letter, and the writer must match it exactly, even
      // though the reader is more lenient.
      case Flag::Text:
        EXPECT_EQ(PrefsManager::GetString(k.key), stored ? "True" : "False");
        break;
      case Flag::Int:
      // Both kinds are written alike as 1 or 0. They differ only in how they read other numbers,
      // which the next test covers.
      case Flag::NonZero:
        EXPECT_EQ(PrefsManager::GetInt(k.key, -7), stored ? 1 : 0);
        break;
      // Here the meaning is reversed: the flag says "show", while the stored 1 says "hide". After
      // the flip the flag is false and the entry still holds 1.
      case Flag::ZeroShows:
        EXPECT_EQ(PrefsManager::GetInt(k.key, -7), 1);
        break;
    }
  }
}

// What a stored value that no writer of these records produces reads as.
TEST_F(SettingsKeys, FlagsReadForeignValuesByTheirEncoding) {
  for (const FlagKey& k : FlagKeys()) {
    SCOPED_TRACE(k.key);
    switch (k.encoding) {
      // Spaces around the word and the case of its letters do not matter. A word that is neither
      // true nor false falls back to the row's default, so "yes" reads true for some rows and
      // false for others.
      case Flag::Text:
        PrefsManager::SetString(k.key, " true ");
        EXPECT_TRUE(k.load());
        PrefsManager::SetString(k.key, "FALSE");
        EXPECT_FALSE(k.load());
        PrefsManager::SetString(k.key, "yes");
        EXPECT_EQ(k.load(), k.absent);
        break;
      // A 2 reads as false even where the default is true: the entry exists, so the default no
      // longer applies, and only 1 means true.
      case Flag::Int:
        PrefsManager::SetInt(k.key, 2);
        EXPECT_FALSE(k.load());
        break;
      // The same 2 is true for these rows, because anything but 0 counts.
      case Flag::NonZero:
        PrefsManager::SetInt(k.key, 2);
        EXPECT_TRUE(k.load());
        break;
      // Negative numbers hide as well. The zero afterwards shows that an existing entry can still
      // mean "show".
      case Flag::ZeroShows:
        PrefsManager::SetInt(k.key, -3);
        EXPECT_FALSE(k.load());
        PrefsManager::SetInt(k.key, 0);
        EXPECT_TRUE(k.load());
        break;
    }
    // A value of another kind under the key reads as absent.
    PrefsManager::DeleteKey(k.key);
    // The old entry was deleted first, so only the entry of the wrong kind is there. If the reader
    // converted the text "1" to a number, the integer flags that default to false would turn true;
    // they must keep their default.
    if (k.encoding == Flag::Text) {
      PrefsManager::SetInt(k.key, 1);
    } else {
      PrefsManager::SetString(k.key, "1");
    }
    EXPECT_EQ(k.load(), k.absent);
  }
}

// The order matters: the default can be read only before the first store. The raw check then ties
// the value to the exact key, and the last load proves that reader and writer agree on it.
TEST_F(SettingsKeys, IntegersReadTheirDefaultAndStoreUnderTheirKey) {
  for (const IntKey& k : IntKeys()) {
    SCOPED_TRACE(k.key);
    EXPECT_FALSE(PrefsManager::HasKey(k.key));
    EXPECT_EQ(k.load(), k.absent);
    k.store(k.written);
    // The fallback -7 is no row's written value, so a missing entry cannot pass as a stored one.
    EXPECT_EQ(PrefsManager::GetInt(k.key, -7), k.written);
    EXPECT_EQ(k.load(), k.written);
  }
}

TEST_F(SettingsKeys, FloatsReadFullScaleAndStoreUnderTheirKey) {
  for (const FloatKey& k : FloatKeys()) {
    SCOPED_TRACE(k.key);
    EXPECT_FALSE(PrefsManager::HasKey(k.key));
    EXPECT_EQ(k.load(), 1.0f);
    // Any value other than the default would do. The comparison is exact, so the store must return
    // the same float and not a rounded one.
    k.store(0.35f);
    // The negative fallback differs from both the default and the written value, so it would
    // reveal a wrong key.
    EXPECT_EQ(PrefsManager::GetFloat(k.key, -7.0f), 0.35f);
    EXPECT_EQ(k.load(), 0.35f);
  }
}

// Works like the integer test, with the written text repeated in the row because store takes no
// argument.
TEST_F(SettingsKeys, TextsReadTheirDefaultAndStoreUnderTheirKey) {
  for (const TextKey& k : TextKeys()) {
    SCOPED_TRACE(k.key);
    EXPECT_FALSE(PrefsManager::HasKey(k.key));
    EXPECT_EQ(k.load(), k.absent);
    k.store();
    // No row writes "-", so reading it back would mean that the entry is missing.
    EXPECT_EQ(PrefsManager::GetString(k.key, "-"), k.written);
    EXPECT_EQ(k.load(), k.written);
  }
}

// The keys with no reader of their own, and the defaults that only show through other readers.
TEST_F(SettingsKeys, DefaultsThatShowThroughOtherReaders) {
  // The region is stored by name; absent, it is None.
  EXPECT_EQ(OG::LoadUserRegion(), ServerRegion::None);
  // The name reader gives the same default as text, so both readers agree on a region that was
  // never chosen.
  EXPECT_EQ(OG::LoadUserRegionName(), "None");
  // The equipment reset reads "none" (-1) as the stored equipment.
  EXPECT_TRUE(DATA_RESET_EQUIP::IsDontSelectionEquip(-1));
  // Zero is an ordinary equipment id here; only -1 matches the missing entry.
  EXPECT_FALSE(DATA_RESET_EQUIP::IsDontSelectionEquip(0));
  // The guild level last seen is 1: level 1 is no level-up.
  DATA_GUILD::UpdateLevel(1);
  EXPECT_FALSE(DATA_GUILD::IsShowGuildLevelupEffect());
  // The level is stored even though it raised no effect, so the next call compares against a real
  // entry.
  EXPECT_EQ(PrefsManager::GetInt("GuildLastLevel"), 1);
  // Representative heroes: nothing stored, nothing listed.
  EXPECT_TRUE(DATA_PLAYINFO::LoadRepresentative().empty());
  // Chat read time: the server's current time.
  EXPECT_EQ(DATA_CHATTING::GetReadInChattingTime("world"), serverNow.ticks());
  // Saved troops: none.
  EXPECT_TRUE(DATA_BATTLE::GetTroop(DATA_BATTLE::TroopModeType::CAMPAIN).empty());
  // Nothing stored gives nullopt here, while the slot reader above gives an empty list; callers
  // have to handle the two differently.
  EXPECT_EQ(DATA_BATTLE::GetTroopToString(DATA_BATTLE::TroopModeType::CAMPAIN), std::nullopt);
}

}  // namespace
