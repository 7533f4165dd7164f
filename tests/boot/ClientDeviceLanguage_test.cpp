// The language as the client's start-up installs it: a first start shows the device's language
// when the client has its texts and the default otherwise, and a battle unit's speech bubble
// shows its key's text in the shown language.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/UnitTemplates.h"
#include "battle/character/CharacterBase.h"
#include "boot/ClientServicesWorld.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/services/local_services.h"
#include "engine/ui/text.h"
#include "localization/LocalizeManager.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "model/LocaleLanguageType.h"

namespace {

class ClientDeviceLanguage : public boottest::ClientServicesWorld {
 protected:
  void SetUp() override {
    local_.emplace();
    local_->install();
    ClientServicesWorld::SetUp();
  }
  void TearDown() override {
    ClientServicesWorld::TearDown();
    local_.reset();
  }

  std::optional<engine::services::LocalServices> local_;
};

TEST_F(ClientDeviceLanguage, AFirstStartShowsTheDevicesLanguageWhenTheClientHasItsTexts) {
  const struct {
    const char* device;
    LocaleLanguageType shown;
  } cases[] = {
      {"Korean", LocaleLanguageType::Korean},
      {"ChineseTraditional", LocaleLanguageType::ChineseTraditional},
      // A language the client has no texts for: the default.
      {"Dutch", LocaleLanguageType::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    local_->settings.system_language = c.device;
    // A first start: no language chosen yet.
    DataStorage::PrefsManager::DeleteKey(DataStorage::Option_Game::KEY_LANGUAGE);
    LocalizeManager::Instance()->InitLocalize(true);
    EXPECT_EQ(LocalizeManager::Instance()->currentLocaleType(), c.shown);
  }
}

TEST_F(ClientDeviceLanguage, AUnitsSpeechBubbleShowsItsKeysTextInTheShownLanguage) {
  LocalizeManager* localize = LocalizeManager::Instance();
  localize->ChangeLocale(LocaleLanguageType::English, false, true, false);
  ASSERT_TRUE(localize->InitLocalizeCmd("idle_dialog_test", "Onward!").ok());
  const engine::TemplateBuilder* builder =
      engine::TemplateRegistry::find(UnitTemplates::UNIT_BUILDER);
  ASSERT_NE(builder, nullptr);
  engine::SceneObject* root = engine::instantiate_named(
      *builder, std::string(UnitTemplates::UNIT_BUILDER), nullptr, engine::Placement::World);
  auto* unit = root->get_component<CharacterBase>();
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(unit->m_DialogueParent.get(), nullptr);
  EXPECT_FALSE(unit->m_DialogueParent->active_self()) << "hidden until the unit speaks";
  unit->SetDialogue("idle_dialog_test", 2.0f);
  EXPECT_TRUE(unit->m_DialogueParent->active_self());
  ASSERT_NE(unit->m_DialogueText.get(), nullptr);
  EXPECT_EQ(unit->m_DialogueText->text(), "Onward!");
}

}  // namespace
