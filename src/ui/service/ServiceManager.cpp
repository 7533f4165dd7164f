/*
 * Decides when the login announcements are offered and what counts as unread. Banners pass through
 * a flag that lets the automatic popup come once, while the button's overload ignores it. Notices
 * are fetched again before their popup opens, and their read marks live in DATA_PLAYRECORD, so
 * CheckNewNotice and AllRead work on the same marks.
 */
#include "ui/service/ServiceManager.h"

#include <utility>

#include "account/AccountManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "net/NetworkManager.h"
#include "ui/service/RedDotManager.h"

namespace {

// Reads list->size() when no popup is installed, so callers must pass a present list; both check
// CheckUseImageBanner first.
void OpenBanners(const ServiceManager::Banners& list, bool toggle, std::function<void()> onExit) {
  if (ServiceManager::OpenImageBannerPopup) {
    ServiceManager::OpenImageBannerPopup(list, toggle, std::move(onExit));
    return;
  }
  ServiceManager::OpenedLog.push_back(
      std::string("ImageBannerPopup ") + std::to_string(list->size()) +
      (toggle ? " toggle" : " no-toggle") + (onExit ? " exit" : " no-exit"));
}

void OpenNotices(std::function<void()> onExit) {
  if (ServiceManager::OpenNoticePopup) {
    ServiceManager::OpenNoticePopup(std::move(onExit));
    return;
  }
  ServiceManager::OpenedLog.push_back("NoticePopup");
}

}  // namespace

bool ServiceManager::CheckUseImageBanner() const {
  return liImageBanner && !liImageBanner->empty();
}

bool ServiceManager::CheckNewImageBanner() const {
  return !bReadImageBanner && CheckUseImageBanner();
}

void ServiceManager::ShowImageBanner(std::function<void()> onExit) {
  if (!CheckNewImageBanner()) return;
  // Set before anything opens, so a second call, even from within onExit, finds the banners
  // already offered.
  bReadImageBanner = true;
  if (DataStorage::DATA_PLAYRECORD::GetEnableImageBanner()) {
    OpenBanners(liImageBanner, true, std::move(onExit));
  } else if (onExit) {
    onExit();
  }
}

void ServiceManager::ShowImageBanner() {
  if (CheckUseImageBanner()) OpenBanners(liImageBanner, false, nullptr);
}

void ServiceManager::ShowNotice(std::function<void()> onExit) {
  const engine::Secret token = AccountManager::Instance()->UserToken();
  NetworkManager::Instance()->Send_AccountNotice(
      true, ServerProtocol::ReqAccountNotice(token),
      [this, onExit = std::move(onExit)](Shared<ServerProtocol::ResAccountNotice> res) {
        liNotice = res->notices;
        OpenNotices(onExit);
      });
}

bool ServiceManager::CheckNewNotice() {
  if (!liNotice || liNotice->empty()) return false;
  const engine::DateTime now = DataStorage::Environment::GetServerNow();
  bool found = false;
  for (const Shared<ZKShare::Define::SNotice>& notice : *liNotice) {
    if (!notice) continue;
    // Marked before the unread test below, so a notice begun 100 days ago that expires tomorrow
    // does not count as new.
    if ((now - notice->begin).days() >= kNoticeReadAfterDays) {
      DataStorage::DATA_PLAYRECORD::SetReadNotice(notice->id, true);
    }
    if (now < notice->expire) {
      // A notice without a record on the device counts as unread.
      const bool read = DataStorage::DATA_PLAYRECORD::HasNotice(notice->id) &&
                        DataStorage::DATA_PLAYRECORD::GetReadNotice(notice->id);
      // The loop goes on after a hit, since later notices may still need their old-age mark.
      if (!read) found = true;
    }
  }
  return found;
}

void ServiceManager::AllRead() {
  if (!liNotice || liNotice->empty()) return;
  for (const Shared<ZKShare::Define::SNotice>& notice : *liNotice) {
    if (notice) DataStorage::DATA_PLAYRECORD::SetReadNotice(notice->id, true);
  }
  // Comes after all marks are written, so the badges re-check against the final state.
  RedDotManager::Refresh(RedDotType::NOTICE);
}
