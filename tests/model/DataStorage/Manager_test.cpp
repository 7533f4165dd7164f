// What the game applies of the local settings at login, the reset to the default options, and
// the option screen's switches.

#include "model/DataStorage/Manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "localization/LocalizeManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/LocalSettingsTest.h"
#include "model/DataStorage/OPTION_ALRAM.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/Option_Sound.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/OptionManager.h"
#include "net/GameServer.h"

namespace {

using DataStorage::PrefsManager;
namespace OG = DataStorage::Option_Game;
using namespace DataStorage;

class SettingsManager : public testsupport::LocalSettingsTest {};

TEST_F(SettingsManager, InitForgetsTheGachaPropertyAndReloadsTheRepresentatives) {
  DATA_GACHA::SetCurrentProperty(PropertyType::Water);
  PrefsManager::SetInt("option_data_playerinfo_user_key_1", 55);
  Manager::Init();
  EXPECT_EQ(DATA_GACHA::GetCurrentProperty(), PropertyType::None);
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

  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::Japanese);
  EXPECT_TRUE(OG::LoadHpView());
  EXPECT_TRUE(OG::LoadTouchEffect());
  EXPECT_TRUE(OG::LoadGachaNotice());
  EXPECT_TRUE(OG::LoadUserGuestID().empty());
  EXPECT_EQ(OG::LoadUserRegion(), ServerRegion::None);
  EXPECT_EQ(GameServer::curBaseAddress(), "");
  EXPECT_EQ(Option_Sound::LoadBGMVolume(), 1.0f);
  EXPECT_EQ(Option_Sound::LoadVoiceVolume(), 1.0f);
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

TEST_F(SettingsManager, OptionSwitchesStoreTheOption) {
  OptionManager* options = OptionManager::Instance();
  const struct {
    const char* name;
    std::function<void(bool)> update;
    std::function<bool()> load;
  } cases[] = {
      {"power saving", [&](bool v) { options->Update_PowerSaving(v); }, OG::LoadPowerSaving},
      {"hp view", [&](bool v) { options->Update_HpView(v); }, OG::LoadHpView},
      {"play video", [&](bool v) { options->Update_PlayVideo(v); }, OG::LoadPlayVideo},
      {"combat text", [&](bool v) { options->Update_CombatTextView(v); }, OG::LoadCombatTextView},
      {"gacha notice", [&](bool v) { options->Update_GachaNotice(v); }, OG::LoadGachaNotice},
      {"whisper notice", [&](bool v) { options->Update_WhisperNotice(v); }, OG::LoadWhisperNotice},
      {"touch effect", [&](bool v) { options->Update_TouchEffect(v); }, OG::LoadTouchEffect},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.update(false);
    EXPECT_FALSE(c.load());
    c.update(true);
    EXPECT_TRUE(c.load());
  }
}

TEST_F(SettingsManager, TouchEffectSwitchTellsTheTouchLayer) {
  std::vector<bool> told;
  auto connection = OptionManager::OnEventChangeTouchEffect.add([&](bool v) { told.push_back(v); });
  OptionManager::Instance()->Update_TouchEffect(false);
  OptionManager::Instance()->Update_HpView(false);
  OptionManager::Instance()->Update_TouchEffect(true);
  OptionManager::OnEventChangeTouchEffect.remove(connection);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(SettingsManager, RestoreGameModeIsTheReset) {
  OG::SaveLanguage(LocaleLanguageType::Korean, true);
  OG::SaveCombatTextView(false);
  Option_Sound::SaveEffectVolume(0.5f);
  OptionManager::Instance()->Restore_GameMode();
  EXPECT_TRUE(OG::LoadCombatTextView());
  EXPECT_EQ(Option_Sound::LoadEffectVolume(), 1.0f);
  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::Korean);
}

}  // namespace
