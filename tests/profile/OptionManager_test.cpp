// The option screen's switches: each stores its option; the touch effect tells the touch layer.

#include "profile/OptionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "model/DataStorage/LocalSettingsTest.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/Option_Sound.h"

namespace {

namespace OG = DataStorage::Option_Game;
using namespace DataStorage;

class OptionSwitches : public testsupport::LocalSettingsTest {};

// Each row pairs a switch with the loader of its own option, so a switch that wrote to another
// option would leave its loader's value unchanged and fail.
TEST_F(OptionSwitches, OptionSwitchesStoreTheOption) {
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
    // The same expectations run for every row; the trace puts the row's name in a failure message.
    SCOPED_TRACE(c.name);
    // Off, then on: whatever the option held before, a switch that stores nothing fails one of the
    // two checks.
    c.update(false);
    EXPECT_FALSE(c.load());
    c.update(true);
    EXPECT_TRUE(c.load());
  }
}

TEST_F(OptionSwitches, TouchEffectSwitchTellsTheTouchLayer) {
  std::vector<bool> told;
  auto connection = OptionManager::OnEventChangeTouchEffect.add([&](bool v) { told.push_back(v); });
  OptionManager::Instance()->Update_TouchEffect(false);
  // A different switch between the two touch changes must add no entry, so two values are
  // expected, not three.
  OptionManager::Instance()->Update_HpView(false);
  OptionManager::Instance()->Update_TouchEffect(true);
  // The event is static and the handler holds a reference to the local vector, so it must be
  // removed before the test returns.
  OptionManager::OnEventChangeTouchEffect.remove(connection);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST_F(OptionSwitches, RestoreGameModeIsTheReset) {
  OG::SaveLanguage(LocaleLanguageType::Korean, true);
  // Both values start away from those expected after the reset, false against true and 0.5 against
  // 1.0; the language must survive it.
  OG::SaveCombatTextView(false);
  Option_Sound::SaveEffectVolume(0.5f);
  OptionManager::Instance()->Restore_GameMode();
  EXPECT_TRUE(OG::LoadCombatTextView());
  EXPECT_EQ(Option_Sound::LoadEffectVolume(), 1.0f);
  EXPECT_EQ(OG::LanguageType(), LocaleLanguageType::Korean);
}

}  // namespace
