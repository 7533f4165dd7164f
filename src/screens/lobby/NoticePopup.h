#pragma once
// The notice board: the list of the login notices (NoticeEntity rows, an unread mark on the ones
// not yet read on this device) and, in its place, the view of one notice with its downloaded
// banner. Reading a notice marks it read; "all read" marks every notice read and clears the notice
// red dots. The back key in a notice's view returns to the list; from the list it closes the board
// and calls back.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/io/http.h"
#include "engine/media/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "model/define/ContentRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// One notice row: the title as a text key (a title that is no key shows as it stands), the begin
// date in the player's language and the unread mark; a tap plays the button sound, calls back with
// the notice, hides the mark and refreshes the notice red dots.
class NoticeEntity : public engine::Component {
 public:
  using ClickCallback = std::function<void(Shared<ZKShare::Define::SNotice>)>;

  engine::Ref<LocalizeString> m_Title;
  engine::Ref<LocalizeString> m_Date;
  engine::Ref<engine::SceneObject> m_NewMark;
  Shared<ZKShare::Define::SNotice> m_Notice;
  ClickCallback m_onClick;

  void InitializeEntity(Shared<ZKShare::Define::SNotice> data, ClickCallback onClick);
  void OnClick();
  // Read on this device.
  static bool IsRead(int32_t id);
};

class ScrollContent_NoticeEntity : public ScrollContent<NoticeEntity> {};

// One notice in full: title and body as they stand, the begin date in the player's language, and
// the banner downloaded from the notice's picture address while the view is shown. The body
// scrolls to its top at the end of the frame the view is shown or filled in. A download that ends
// with an HTTP status (an error, or a body that is no picture) keeps the picture the banner had and
// shows it; one that ends without any status (no connection, an address that is no absolute http
// or https one) leaves the banner hidden. Hiding the view ends its work and frees the downloaded
// picture.
class NoticeDescriptionView : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<LocalizeString> m_Body;
  engine::Ref<LocalizeString> m_Date;
  // Kept hidden: notices carry no link.
  engine::Ref<engine::SceneObject> m_LinkButton;
  engine::Ref<engine::ui::Image> m_Banner;
  engine::Ref<engine::ui::ScrollRect> m_NoticeScroll;
  Shared<ZKShare::Define::SNotice> noticeData;

  void Initialize(const Shared<ZKShare::Define::SNotice>& data);
  // The downloaded picture shown in the banner, none while it shows none of its own.
  const engine::Texture2D* BannerTexture() const { return m_bannerTexture.get(); }

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  // Starts the scroll to the top and the banner's download again, for the notice now held.
  void StartShown();
  void StopShown();
  engine::Sequence CoScrollTop();
  engine::Sequence CoDownloadBanner(std::string url);
  void ReleaseBanner();

  engine::SequenceSlot m_ieScroll, m_ieBanner;
  std::shared_ptr<engine::http::Exchange> m_download;
  std::unique_ptr<engine::Texture2D> m_bannerTexture;
};

class NoticePopup : public PopupBase {
 public:
  static constexpr const char* kRowTemplate = "UI/Slot/NoticeEntity";

  engine::Ref<ScrollContent_NoticeEntity> m_ScrollContent;
  engine::Ref<NoticeDescriptionView> m_DescriptionView;
  engine::Ref<engine::SceneObject> m_allReadButton;
  std::function<void()> onExitEvent;

  void InitializePopup(std::function<void()> exitCallback);
  void OnClick_AllRead();
  // The back sound; from a notice's view back to the list, else the callback and hidden.
  void OnExit() override;
  bool IsDescriptionShown() const;

  // Registers the popup's templates and installs it as the service manager's notice popup.
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void ShowList(bool list);
  void RefreshList();
  void OnClickNotice(Shared<ZKShare::Define::SNotice> notice);
};
