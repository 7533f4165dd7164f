// The language service as the lower layers reach it once start-up installed it.

#include "localization/LocalizeManager.h"

#include <gtest/gtest.h>

#include "core/Localize.h"
#include "core/Utils_Text.h"
#include "model/DataStorage/Environment.h"
#include "support/SingletonWorld.h"

namespace {

class LocalizeServices : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    LocalizeManager::InstallServices();
  }
  void TearDown() override {
    Localize::SetLookup(nullptr);
    DataStorage::Environment::ChangeLocale = nullptr;
    SingletonWorld::TearDown();
  }
};

TEST_F(LocalizeServices, LabelsReadTheChosenLanguageAndFallBackToTheKey) {
  engine::ui::Text* t = world().create_object("Label")->add_component<engine::ui::Text>();
  LocalizeManager* lm = LocalizeManager::Instance();
  lm->SetTexts({{"ui_localize_ok", "OK"}, {"toast_gain", "Gained {0} x{1} {2}"}});
  Utils::SetLocalizeString(t, "ui_localize_OK");
  EXPECT_EQ(t->text(), "");  // no language chosen yet
  DataStorage::Environment::ApplyLocale(LocaleLanguageType::English, false, false);
  EXPECT_EQ(lm->currentLocaleType(), LocaleLanguageType::English);
  Utils::SetLocalizeString(t, "ui_localize_OK");
  EXPECT_EQ(t->text(), "OK");  // looked up in lower case
  Utils::SetLocalizeString(t, "ui_localize_missing");
  EXPECT_EQ(t->text(), "ui_localize_missing");
  EXPECT_EQ(Localize::Text("toast_gain", {"Gold", "3"}), "Gained Gold x3 {2}");
}

TEST_F(LocalizeServices, NothingAnswersWhileTheManagerIsBeingReleased) {
  LocalizeManager::Instance()->ChangeLocale(LocaleLanguageType::German, false, false, false);
  Singleton::AbleInstance::isAble = false;  // shutting down: no manager can be reached
  EXPECT_EQ(Localize::Text("ui_localize_ok"), std::nullopt);
  DataStorage::Environment::ApplyLocale(LocaleLanguageType::Korean, false, false);
  Singleton::AbleInstance::isAble = true;
  EXPECT_EQ(LocalizeManager::Instance()->currentLocaleType(), LocaleLanguageType::German);
}

}  // namespace
