// The guest id, the language and the server region of the game options.

#include "model/DataStorage/Option_Game.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/base/log.h"
#include "model/DataStorage/LocalSettingsTest.h"
#include "model/DataStorage/PrefsManager.h"

namespace {

using DataStorage::PrefsManager;
namespace OG = DataStorage::Option_Game;
using ZKShare::Define::LanguageCode;

// Runs the game options against an in-memory store and checks both what a getter returns and,
// where it matters, the raw value kept under the key. Language tests steer the default through
// systemLanguage and see a switch of the texts through shownLanguage, which the fixture's
// ChangeLocale sets. The guest id tests cover length, alphabet and spread, and the last test ties
// the groups together through Reset.
class OptionGame : public testsupport::LocalSettingsTest {};

// ---------------------------------------------------------------------------------------------
// Guest id

TEST_F(OptionGame, RandomGuestIdHas64CharactersOfTheAlphabetAndIsStored) {
  // Empties the recent log first, so the check for the id further down sees what this test caused.
  engine::log::clear_recent();
  OG::SaveUserRandomID(64);
  const std::string id = OG::LoadUserGuestID().reveal();
  ASSERT_EQ(id.size(), 64u);
  EXPECT_EQ(OG::GUEST_ID_CHARACTERS.size(), 45u);
  EXPECT_EQ(id.find_first_not_of(OG::GUEST_ID_CHARACTERS), std::string::npos) << "alphabet only";
  // The alphabet has no x. If it did, about three ids in four of this length would contain one,
  // since (44/45)^64 is roughly 0.24.
  EXPECT_EQ(id.find('x'), std::string::npos);
  EXPECT_EQ(PrefsManager::GetString("option_user_guest"), id);
  // Stable once stored.
  EXPECT_EQ(OG::LoadUserGuestID().reveal(), id);
  // A credential: never logged.
  EXPECT_FALSE(engine::log::recent_contains(id));

  // Two ids of 64 characters match by chance once in 45^64 calls, so the comparison does not make
  // the test flaky.
  OG::SaveUserRandomID(64);
  EXPECT_NE(OG::LoadUserGuestID().reveal(), id) << "each call makes a new id";
}

TEST_F(OptionGame, RandomGuestIdOfNoLengthIsEmpty) {
  for (int32_t length : {0, -5}) {
    // Stored first so that an empty result means the old id was overwritten, not that nothing was
    // ever there.
    OG::SaveUserGuestID(engine::Secret("old"));
    OG::SaveUserRandomID(length);
    EXPECT_TRUE(OG::LoadUserGuestID().empty()) << length;
  }
  OG::SaveUserRandomID(7);
  EXPECT_EQ(OG::LoadUserGuestID().reveal().size(), 7u);
}

// 256 is not a multiple of 45: taking a byte modulo 45 would make the first 31 characters a
// fifth more likely than the other 14. Over 128000 characters chance alone moves the ratio of
// the two groups' mean counts by well under 1%.
TEST_F(OptionGame, RandomGuestIdCharactersAreUnbiased) {
  std::array<int, 256> counts{};
  for (int i = 0; i < 2000; ++i) {
    OG::SaveUserRandomID(64);
    const engine::Secret id = OG::LoadUserGuestID();
    for (unsigned char c : id.reveal()) ++counts[c];
  }
  const std::string_view alphabet = OG::GUEST_ID_CHARACTERS;
  double low = 0, high = 0;
  for (size_t i = 0; i < alphabet.size(); ++i) {
    // The cast matches the unsigned char used while counting; a plain char may be signed and could
    // give a negative index.
    const int n = counts[static_cast<unsigned char>(alphabet[i])];
    EXPECT_GT(n, 0) << alphabet[i];
    (i < 31 ? low : high) += n;
  }
  // 256 is 5 * 45 + 31, so under a plain modulo the first 31 characters would each get 6 byte
  // values and the other 14 only 5, a ratio of 6/5. Dividing by the group sizes turns the sums
  // into means per character, about 2844 each when unbiased.
  low /= 31;
  high /= 14;
  EXPECT_NEAR(low / high, 1.0, 0.05) << "modulo bias gives 1.2";
}

// ---------------------------------------------------------------------------------------------
// Language

TEST_F(OptionGame, DefaultLanguageIsTheSystemLanguageWhenTheClientHasIt) {
  // Names must match exactly, including case: "korean" falls back to English just like an unknown
  // or empty name.
  const struct {
    const char* system;
    LocaleLanguageType expected;
  } cases[] = {
      {"Korean", LocaleLanguageType::Korean},
      {"ChineseTraditional", LocaleLanguageType::ChineseTraditional},
      {"Portuguese", LocaleLanguageType::Portuguese},
      {"Klingon", LocaleLanguageType::English},
      {"korean", LocaleLanguageType::English},
      {"", LocaleLanguageType::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    systemLanguage = c.system;
    EXPECT_EQ(OG::GetDefaultLanguageType(), c.expected);
    // Reading must not store the default, or the next case would still get the language of the
    // case before it.
    EXPECT_EQ(OG::LanguageType(), c.expected) << "nothing stored";
  }
  systemLanguage = "Japanese";
  OG::SaveLanguage(LocaleLanguageType::French, true);
  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::French) << "a stored language wins";
}

TEST_F(OptionGame, LanguageCodeOfTheStoredLanguage) {
  // Portuguese maps to BR, and values without a code of their own, even a number outside the enum
  // such as 40, give EN.
  const struct {
    LocaleLanguageType type;
    LanguageCode code;
  } cases[] = {
      {LocaleLanguageType::Korean, LanguageCode::KR},
      {LocaleLanguageType::English, LanguageCode::EN},
      {LocaleLanguageType::Japanese, LanguageCode::JP},
      {LocaleLanguageType::ChineseSimplified, LanguageCode::CNS},
      {LocaleLanguageType::Indonesian, LanguageCode::IN},
      {LocaleLanguageType::Portuguese, LanguageCode::BR},
      {LocaleLanguageType::Global, LanguageCode::EN},
      {LocaleLanguageType::Unknown, LanguageCode::EN},
      {static_cast<LocaleLanguageType>(40), LanguageCode::EN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    OG::SaveLanguage(c.type, true);
    EXPECT_EQ(OG::LanguageCode(), c.code);
  }
}

TEST_F(OptionGame, SaveLanguageByCodeStoresTheLanguageNumber) {
  // The order matters: 15 follows the case that stored 14, so reading 0 shows that an unknown code
  // is written as English and not ignored.
  const struct {
    LanguageCode code;
    int32_t stored;
  } cases[] = {
      {LanguageCode::KR, 1},
      {LanguageCode::EN, 0},
      {LanguageCode::CNT, 4},
      {LanguageCode::BR, 14},
      {static_cast<LanguageCode>(15), 0},
      {static_cast<LanguageCode>(-2), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::to_underlying(c.code));
    OG::SaveLanguage(c.code, true);
    EXPECT_EQ(PrefsManager::GetInt("option_language", -7), c.stored);
  }
}

TEST_F(OptionGame, SaveLanguageSwitchesTheTextsUnlessToldNotTo) {
  // The second argument set to true stores the language but leaves the texts alone, so
  // shownLanguage keeps the fixture's English.
  OG::SaveLanguage(LocaleLanguageType::Japanese, true);
  EXPECT_EQ(shownLanguage, LocaleLanguageType::English);
  OG::SaveLanguage(LocaleLanguageType::German);
  EXPECT_EQ(shownLanguage, LocaleLanguageType::German);
  OG::SaveLanguage(LanguageCode::KR, false, true);
  EXPECT_EQ(shownLanguage, LocaleLanguageType::Korean);

  OG::SaveLanguage(LocaleLanguageType::Thai, true);
  // The save before this left the texts in Korean; loading with both flags false returns the
  // stored language and also switches the texts to it.
  EXPECT_EQ(OG::LoadLanguage(false, false), LocaleLanguageType::Thai);
  EXPECT_EQ(shownLanguage, LocaleLanguageType::Thai);
}

TEST_F(OptionGame, SaveLanguageKeepsTheLanguageWhenTheSwitchCannotRun) {
  // An empty std::function throws when called, so both saving and loading have to check it before
  // switching.
  DataStorage::Environment::ChangeLocale = nullptr;  // no language service to switch
  OG::SaveLanguage(LocaleLanguageType::Spanish);
  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::Spanish);
  EXPECT_EQ(OG::LoadLanguage(false, false), LocaleLanguageType::Spanish);
}

// ---------------------------------------------------------------------------------------------
// Server region

TEST_F(OptionGame, StoringARegionStoresItsName) {
  OG::SaveUserRegionServer(ServerRegion::EUROPE);
  EXPECT_EQ(PrefsManager::GetString("user_region_server"), "EUROPE");
  EXPECT_EQ(OG::LoadUserRegion(), ServerRegion::EUROPE);
  EXPECT_EQ(OG::LoadUserRegionName(), "EUROPE");

  // None is stored as a name like any other region; the key is not removed.
  OG::SaveUserRegionServer(ServerRegion::None);
  EXPECT_EQ(PrefsManager::GetString("user_region_server"), "None");
  EXPECT_EQ(OG::LoadUserRegion(), ServerRegion::None);
}

TEST_F(OptionGame, AStoredRegionThatNamesNoRegion) {
  PrefsManager::SetString("user_region_server", "XYZ");
  EXPECT_EQ(OG::LoadUserRegion(), ServerRegion::None);
  EXPECT_EQ(OG::LoadUserRegionName(), "XYZ");  // the network reads the text as it is
  // Text made of digits is read as the number of the region, so "3" gives NORTHAMERICA although it
  // is no region name.
  PrefsManager::SetString("user_region_server", "3");
  EXPECT_EQ(OG::LoadUserRegion(), ServerRegion::NORTHAMERICA);
}

// ---------------------------------------------------------------------------------------------
// Reset

TEST_F(OptionGame, ResetStoresTheDefaultOptionsAndTheLanguageOnlyWhenAsked) {
  // Differs from both the stored Japanese and the English fallback, so the later checks can tell
  // which source the language came from.
  systemLanguage = "Italian";
  OG::SaveLanguage(LocaleLanguageType::Japanese, true);
  // Sets all eight switches to false, so each one that reads true after the reset was changed by
  // it.
  for (auto save : {OG::SaveCombatTextView, OG::SaveHpView, OG::SavePlayVideo, OG::SavePowerSaving,
                    OG::SaveTouchEffect, OG::SaveGachaNotice, OG::SaveWhisperNotice,
                    OG::SaveGuildBattleHpView}) {
    save(false);
  }
  OG::SaveUserGuestID(engine::Secret("guest"));
  OG::SaveUserRegionServer(ServerRegion::ASIA1);

  OG::Reset(false);
  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::Japanese);
  // Switches are kept as the text "True" or "False", not as numbers.
  EXPECT_EQ(PrefsManager::GetString("option_combat_text_view"), "True");
  EXPECT_TRUE(OG::LoadCombatTextView());
  EXPECT_TRUE(OG::LoadHpView());
  EXPECT_TRUE(OG::LoadPlayVideo());
  EXPECT_TRUE(OG::LoadPowerSaving());
  EXPECT_TRUE(OG::LoadTouchEffect());
  EXPECT_TRUE(OG::LoadGachaNotice());
  EXPECT_FALSE(OG::LoadWhisperNotice()) << "not reset";
  EXPECT_FALSE(OG::LoadGuildBattleHpView()) << "not reset";
  EXPECT_TRUE(OG::LoadUserGuestID().empty());
  // The guest id is overwritten with an empty value; its key stays in the store.
  EXPECT_TRUE(PrefsManager::HasKey("option_user_guest"));
  EXPECT_EQ(OG::LoadUserRegion(), ServerRegion::None);

  // With true the language goes back to the system default, and the shown texts follow in the same
  // call.
  OG::Reset(true);
  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::Italian);
  EXPECT_EQ(shownLanguage, LocaleLanguageType::Italian);
}

}  // namespace
