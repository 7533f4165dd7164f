// Without a stand-in the publisher layer's popups are the window manager's.

#include "platform/DravUi.h"

#include <gtest/gtest.h>

#include "engine/ui/driver.h"
#include "ui/UiWorld.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/ToastMessagePopup.h"

namespace {

class DravUiTest : public uitest::UiWorld {};

// No popup recorder is installed here, so each call has to open or close a real window, which the
// window manager is then asked about.
TEST_F(DravUiTest, ThePopupsAreTheWindowManagersByDefault) {
  DravUi& ui = DravUi::Current();
  EXPECT_NE(dynamic_cast<GuiDravUi*>(&ui), nullptr);
  bool answer = false;
  ui.ShowMessageBox(GuiManager::ELayerType::Front, [&](bool yes) { answer = yes; }, false, false,
                    {"login_fail", "code 5"});
  ASSERT_TRUE(gui->IsShowExistGUI<ConfirmPopup>());
  // The path begins with the layer passed above, so the click also checks where the box was
  // opened. The answer is expected as soon as the click returns, with no frame in between.
  EXPECT_TRUE(engine::ui::driver::click("Front/ConfirmPopup/Frame/Confirm"));
  EXPECT_TRUE(answer);
  ui.ShowToastMessage("DRAV_ERROR_GETTOKEN", 1.0f);
  EXPECT_TRUE(gui->IsShowExistGUI<ToastMessagePopup>());
  ui.ShowLoading(true, true);
  EXPECT_TRUE(gui->IsShowExistGUI<LoadingPopup>());
  ui.ShowLoading(false, true);
  EXPECT_FALSE(gui->IsShowExistGUI<LoadingPopup>());
}

}  // namespace
