// The drop-down on the front canvas: the caption shows the chosen option, a tap opens and closes
// the list, a tap on a row chooses it (a change raises once, the shown option nothing), the value
// stays inside the options, and a drop-down that is not interactable opens nothing.

#include "ui/widgets/DropDown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/driver.h"
#include "ui/UiWorld.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;

class DropDownTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    dropDown = DropDown::Build(GuiManager::Instance()->FrontCanvas()->object(), "Choice", {0, 300},
                               {300, 80});
    dropDown->AddOptions({"one", "two", "three"});
    dropDown->onValueChanged.add([this](int index) { raised.push_back(index); });
  }
  std::string Caption() const { return drv::text_of(&dropDown->object()); }

  DropDown* dropDown = nullptr;
  std::vector<int> raised;
};

TEST_F(DropDownTest, TapsOpenTheListAndChooseAnOption) {
  EXPECT_EQ(Caption(), "one");
  EXPECT_FALSE(dropDown->IsExpanded());
  ASSERT_TRUE(drv::click(&dropDown->object()));
  ASSERT_TRUE(dropDown->IsExpanded());
  EXPECT_EQ(drv::text_of(dropDown->OptionObject(2)), "three");
  EXPECT_EQ(dropDown->OptionObject(3), nullptr);
  // The caption again closes the list.
  ASSERT_TRUE(drv::click(&dropDown->object()));
  EXPECT_FALSE(dropDown->IsExpanded());
  EXPECT_EQ(dropDown->OptionObject(0), nullptr);

  ASSERT_TRUE(DropDownDriver::Pick(&dropDown->object(), 2));
  EXPECT_FALSE(dropDown->IsExpanded());
  EXPECT_EQ(dropDown->value, 2);
  EXPECT_EQ(Caption(), "three");
  // The shown option raises nothing.
  ASSERT_TRUE(DropDownDriver::Pick(&dropDown->object(), 2));
  EXPECT_EQ(raised, std::vector<int>{2});
  EXPECT_FALSE(DropDownDriver::Pick(&dropDown->object(), 5));
}

TEST_F(DropDownTest, TheValueStaysInsideTheOptionsAndSettingWithoutNotifyRaisesNothing) {
  struct Case {
    int set;
    int value;
  };
  for (const Case& c : {Case{1, 1}, Case{7, 2}, Case{-3, 0}}) {
    SCOPED_TRACE(c.set);
    dropDown->SetValueWithoutNotify(c.set);
    EXPECT_EQ(dropDown->value, c.value);
    EXPECT_EQ(Caption(), dropDown->options[static_cast<size_t>(c.value)]);
  }
  EXPECT_TRUE(raised.empty());
  dropDown->SetValue(9);
  EXPECT_EQ(raised, std::vector<int>{2});
  // Fewer options after a reopening: the old rows beyond them stay closed.
  ASSERT_TRUE(DropDownDriver::Pick(&dropDown->object(), 0));
  dropDown->ClearOptions();
  EXPECT_EQ(dropDown->value, 0);
  EXPECT_EQ(Caption(), "");
  dropDown->AddOptions({"only"});
  ASSERT_TRUE(drv::click(&dropDown->object()));
  EXPECT_TRUE(drv::visible(dropDown->OptionObject(0)));
  EXPECT_FALSE(drv::visible(dropDown->list->find_child("Option1")));
}

TEST_F(DropDownTest, ANonInteractableDropDownOpensNothing) {
  dropDown->interactable = false;
  EXPECT_FALSE(DropDownDriver::Pick(&dropDown->object(), 1));
  EXPECT_FALSE(dropDown->IsExpanded());
  EXPECT_EQ(dropDown->value, 0);
  EXPECT_TRUE(raised.empty());
}

}  // namespace
}  // namespace uitest
