// What the game applies of the local settings at login and the reset to the default options.

#include "model/DataStorage/Manager.h"

#include <gtest/gtest.h>

#include <functional>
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
using namespace DataStorage;

// Checks what Manager does to the stored settings on Init and on Logout. Each test writes values
// through the option and data-area functions, makes the one call under test, then reads the values
// back through the same functions or straight from PrefsManager. The fixture's in-memory store
// carries them from the writes to the reads, so no test touches the disk.
class SettingsManager : public testsupport::LocalSettingsTest {};

TEST_F(SettingsManager, InitForgetsTheGachaPropertyAndReloadsTheRepresentatives) {
  DATA_GACHA::SetCurrentProperty(PropertyType::Water);
  // Written straight to the store, so the list can hold 55 only if Init reads it from there.
  PrefsManager::SetInt("option_data_playerinfo_user_key_1", 55);
  Manager::Init();
  EXPECT_EQ(DATA_GACHA::GetCurrentProperty(), PropertyType::None);
  // The fallback of -7 would come back if the key were missing, so 0 proves that None was stored.
  EXPECT_EQ(PrefsManager::GetInt("current_property", -7), 0);
  EXPECT_EQ(DATA_PLAYINFO::liRepresentative, (std::vector<int32_t>{55}));
}

TEST_F(SettingsManager, LogoutResetsTheOptionsButNotTheLanguage) {
  OG::SaveLanguage(LocaleLanguageType::Japanese, true);
  OG::SaveHpView(false);
  OG::SaveTouchEffect(false);
  OG::SaveGachaNotice(false);
  OG::SaveWhisperNotice(false);
  OG::SaveGuildBattleBuffView(true);
  OG::SaveUserGuestID(engine::Secret("guest"));
  OG::SaveUserRegionServer(ServerRegion::EUROPE);
  Option_Sound::SaveBGMVolume(0.2f);
  Option_Sound::SaveVoiceVolume(0.0f);
  OPTION_ALRAM::SavePushGeneric(true, "day");
  OPTION_ALRAM::SavePushAdverse(true, "ads");
  OPTION_ALRAM::SaveCurrentTimeZone();
  DATA_PLAYINFO::SaveCampaignModeIsHard(true);
  DATA_GACHA::SetCurrentProperty(PropertyType::Fire);
  DATA_BATTLE::SetAuto(true);

  Manager::Logout();

  // The fixture's system language is empty, so a reset language would read as English; Japanese
  // shows that the saved choice survived.
  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::Japanese);
  EXPECT_TRUE(OG::LoadHpView());
  EXPECT_TRUE(OG::LoadTouchEffect());
  EXPECT_TRUE(OG::LoadGachaNotice());
  EXPECT_TRUE(OG::LoadUserGuestID().empty());
  EXPECT_EQ(OG::LoadUserRegion(), ServerRegion::None);
  EXPECT_EQ(Option_Sound::LoadBGMVolume(), 1.0f);
  EXPECT_EQ(Option_Sound::LoadVoiceVolume(), 1.0f);
  // Both halves go back: the flag and the text saved with it.
  EXPECT_EQ(OPTION_ALRAM::LoadPushGeneric(), (std::pair<bool, std::string>{false, ""}));
  EXPECT_EQ(OPTION_ALRAM::LoadPushAdvertise(), (std::pair<bool, std::string>{false, ""}));
  EXPECT_EQ(OPTION_ALRAM::LoadCurrentTimeZone(), "");
  EXPECT_FALSE(DATA_PLAYINFO::LoadCampaignModeIsHard());
  EXPECT_EQ(DATA_GACHA::GetCurrentProperty(), PropertyType::None);
  // Not part of the reset.
  EXPECT_FALSE(OG::LoadWhisperNotice());
  EXPECT_TRUE(OG::LoadGuildBattleBuffView());
  EXPECT_TRUE(DATA_BATTLE::GetAuto());
}

}  // namespace
