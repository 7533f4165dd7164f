// Every screen test starts with no template registered: a test registers the screens and rows it
// opens itself (their Register functions), so that none passes or fails by what an earlier test
// left registered, in whatever order the tests run.
#include <gtest/gtest.h>

#include "engine/assets/templates.h"
#include "engine/assets/templates_clear.h"

namespace {

class CleanTemplates : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { engine::clear_template_registry(); }
};

[[maybe_unused]] const bool kInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CleanTemplates);
  return true;
}();

// The UI world of most screen tests registers its test windows' templates in every set-up; none
// is left for a test without it.
TEST(CleanTemplatesTest, NoTemplateOfAnEarlierTestIsLeft) {
  EXPECT_FALSE(engine::TemplateRegistry::has("UI/Popup/WindowA"));
  EXPECT_FALSE(engine::TemplateRegistry::has("UI/Popup/WindowB"));
}

}  // namespace
