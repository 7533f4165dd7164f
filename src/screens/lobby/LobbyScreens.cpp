#include "screens/lobby/LobbyScreens.h"

#include <utility>

#include "account/AccountEnvironment.h"
#include "account/AccountRequestHooks.h"
#include "screens/lobby/ImageBannerPopup.h"
#include "screens/lobby/LevelupPopup.h"
#include "screens/lobby/LobbyMenuSources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/NoticePopup.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/TopStatusWindow.h"

namespace LobbyScreens {

void Install() {
  MainUserWindow::Register();
  // The top bar's player icon shows the local player.
  TopStatusWindow::ShowProfile = [](engine::SceneObject& slot, const PlayerProfileInfo& info) {
    if (auto* icon = slot.get_component<PlayerProfileSlot>())
      icon->InitializeSlot(info, nullptr, false);
  };
  // The login banners' and the notices' popups, which the service manager opens.
  ImageBannerPopup::Register();
  NoticePopup::Register();
  // The account level-up popup the reward helpers open by name.
  LevelupPopup::Register();
  // The login reply's banners and notices, and the account refresh's unread-notice flag.
  AccountEnvironment::SetServiceNotices = [](ServiceManager::Banners banners,
                                             ServiceManager::Notices notices) {
    ServiceManager::Instance()->SetImageBannerList(std::move(banners));
    ServiceManager::Instance()->SetNoticeList(std::move(notices));
  };
  AccountRequestHooks::NoticeNew = [](bool unread) {
    ServiceManager::Instance()->SetNewNotice(unread);
  };
  // The lobby's badges and top-menu rows read the cash shop, the events, the bag and the quests.
  LobbyMenuSources::Install();
}

}  // namespace LobbyScreens
