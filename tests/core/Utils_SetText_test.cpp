#include <gtest/gtest.h>

#include "core/Utils_Text.h"
#include "localization/LocalizeManager.h"
#include "support/SingletonWorld.h"

namespace {

class SetTextTest : public testsupport::SingletonWorld {
 protected:
  engine::ui::Text* MakeText() {
    return world().create_object("Label")->add_component<engine::ui::Text>();
  }
};

TEST_F(SetTextTest, SetsTextColourAndSizeAndIgnoresAbsentLabels) {
  engine::ui::Text* t = MakeText();
  const engine::Color red{1, 0, 0, 1};
  Utils::SetText(t, "a");
  EXPECT_EQ(t->text(), "a");
  Utils::SetText(t, "b", red);
  EXPECT_EQ(t->text(), "b");
  EXPECT_EQ(t->color(), red);
  Utils::SetText(t, "c", 30);
  EXPECT_EQ(t->font_size(), 30);
  EXPECT_EQ(t->color(), red);  // unchanged by the size form
  Utils::SetText(t, "d", engine::Color{}, 12);
  EXPECT_EQ(t->text(), "d");
  EXPECT_EQ(t->color(), engine::Color{});
  EXPECT_EQ(t->font_size(), 12);
  Utils::SetText(nullptr, "x");  // nothing happens
  Utils::SetLocalizeString(nullptr, "x");
}

TEST_F(SetTextTest, LocalizedTextsFallBackToTheKey) {
  engine::ui::Text* t = MakeText();
  LocalizeManager* lm = LocalizeManager::Instance();
  lm->SetTexts({{"ui_localize_ok", "OK"}, {"toast_gain", "Gained {0} x{1} {2}"}});
  Utils::SetLocalizeString(t, "ui_localize_OK");
  EXPECT_EQ(t->text(), "");  // no language chosen yet
  lm->ChangeLocale(LocaleLanguageType::English, false, false, false);
  Utils::SetLocalizeString(t, "ui_localize_OK");
  EXPECT_EQ(t->text(), "OK");  // looked up in lower case
  Utils::SetLocalizeString(t, "ui_localize_missing");
  EXPECT_EQ(t->text(), "ui_localize_missing");
  EXPECT_EQ(lm->GetLocalizeStr("toast_gain", {"Gold", "3"}), "Gained Gold x3 {2}");
}

}  // namespace
