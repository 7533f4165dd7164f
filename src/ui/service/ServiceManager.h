#pragma once
// The service announcements of the login reply: image banners, offered once per start of the
// game as a popup when the lobby first opens, and text notices whose read marks are kept on the
// device and drive the notice red dot. A notice begun 90 days ago or more counts as read; an
// expired one never counts as new.
//
// The banner and notice popups come with the lobby's screens; they are opened through
// OpenImageBannerPopup and OpenNoticePopup, which the popups install (until then they are logged
// in OpenedLog).

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/define/ContentRecords.h"

class ServiceManager : public Singleton::Data::SingletonData<ServiceManager> {
 public:
  using Banners = SharedList<Shared<ZKShare::Define::SImageBanner>>;
  using Notices = SharedList<Shared<ZKShare::Define::SNotice>>;

  // How long after its start a notice is taken as read.
  static constexpr int kNoticeReadAfterDays = 90;

  void SetImageBannerList(Banners list) { liImageBanner = std::move(list); }
  const Banners& GetImageBannerList() const { return liImageBanner; }
  void SetNoticeList(Notices list) { liNotice = std::move(list); }
  const Notices& GetNoticeList() const { return liNotice; }
  void SetNewNotice(bool value) { bUseNewNotice = value; }
  bool GetNewNotice() const { return bUseNewNotice; }

  // The banner list is present and not empty.
  bool CheckUseImageBanner() const;
  // The banners were not offered since the start and the list is present and not empty.
  bool CheckNewImageBanner() const;
  // Offers the banners once per start: the popup with its daily hide toggle, or onExit at once
  // when they are hidden for today; nothing (not even onExit) once offered.
  void ShowImageBanner(std::function<void()> onExit);
  // The banner popup from the lobby's button: toggle hidden, no exit action.
  void ShowImageBanner();
  // Asks the server for the notices and opens the notice popup with them; a failed request opens
  // nothing.
  void ShowNotice(std::function<void()> onExit);
  // Whether an unexpired notice is unread; marks the old ones read on the way.
  bool CheckNewNotice();
  // Marks every notice read and refreshes the notice red dots; with no notices nothing happens.
  void AllRead();

  // ---- The popups (installed by them) ----
  static inline engine::Hook<void(const Banners&, bool showHideToggle, std::function<void()>)>
      OpenImageBannerPopup{"ServiceManager::OpenImageBannerPopup"};
  static inline engine::Hook<void(std::function<void()>)> OpenNoticePopup{
      "ServiceManager::OpenNoticePopup"};
  static inline std::vector<std::string> OpenedLog;

  Banners liImageBanner;
  Notices liNotice;
  bool bReadImageBanner = false;
  bool bUseNewNotice = false;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    liImageBanner.reset();
    liNotice.reset();
  }
};
