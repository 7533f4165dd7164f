/*
 * Checks that the SetText forms change only what they are given, and that SetLocalizeString writes
 * a label only when the installed lookup returns a text. The lookup is shared through Localize, so
 * a test that installs one also removes it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Localize.h"
#include "core/Utils_Text.h"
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
  // An int as third argument selects the size form, where a Color selects the colour form.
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

TEST_F(SetTextTest, LocalizedTextsComeFromTheInstalledLookup) {
  engine::ui::Text* t = MakeText();
  Utils::SetText(t, "before");
  Utils::SetLocalizeString(t, "ui_localize_ok");
  EXPECT_EQ(t->text(), "before") << "without a language service the label keeps its text";

  std::vector<std::string> asked;
  Localize::SetLookup([&](std::string_view key,
                          const std::vector<std::string>& params) -> std::optional<std::string> {
    asked.emplace_back(key);
    EXPECT_TRUE(params.empty());
    return key == "ui_localize_ok" ? std::optional<std::string>("OK") : std::nullopt;
  });
  Utils::SetLocalizeString(t, "ui_localize_ok");
  EXPECT_EQ(t->text(), "OK");
  Utils::SetLocalizeString(t, "gone");
  EXPECT_EQ(t->text(), "OK") << "a lookup that gives nothing leaves the label";
  // The lookup holds a reference to the local vector asked, so it must be removed before the test
  // returns.
  Localize::SetLookup(nullptr);
  // The call made before the lookup was installed is absent, and each later call asked once.
  EXPECT_EQ(asked, (std::vector<std::string>{"ui_localize_ok", "gone"}));
}

}  // namespace
