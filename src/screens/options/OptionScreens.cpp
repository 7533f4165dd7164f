#include "screens/options/OptionScreens.h"

#include "engine/core/signal.h"
#include "profile/OptionManager.h"
#include "screens/lobby/LobbySources.h"
#include "screens/options/ChannelSelectPopup.h"
#include "screens/options/OptionAccountSettingsPopup.h"
#include "screens/options/OptionChangeGenderPopup.h"
#include "screens/options/OptionChangeNickNamePopup.h"
#include "screens/options/OptionChangeProfilePopup.h"
#include "screens/options/OptionCustomProfilePopup.h"
#include "screens/options/OptionInputCouponPopup.h"
#include "screens/options/OptionLanguagePopup.h"
#include "screens/options/OptionPopup.h"
#include "screens/options/RegionSelectPopup.h"
#include "ui/widgets/ScreenOverlays.h"

namespace OptionScreens {

void Install() {
  RegionSelectPopup::Register();
  // The nickname popup, which the arena screens open in its forced form too, and the rest of the
  // profile editing popups, which the options screen opens.
  OptionChangeNickNamePopup::Register();
  OptionChangeGenderPopup::Register();
  OptionChangeProfilePopup::Register();
  OptionCustomProfilePopup::Register();
  // The options screen, which the lobby's profile button opens.
  OptionPopup::Register();
  OptionInputCouponPopup::Register();
  OptionAccountSettingsPopup::Register();
  OptionLanguagePopup::Register();
  ChannelSelectPopup::Register();
  LobbySources::OpenOptionPopup = [] { OptionPopup::Open(); };
  // The touch effect follows its option.
  static engine::Connection touchOption;
  OptionManager::OnEventChangeTouchEffect.remove(touchOption);
  touchOption =
      OptionManager::OnEventChangeTouchEffect.add(&TouchEffectWindow::HandlerTouchEffectView);
}

}  // namespace OptionScreens
