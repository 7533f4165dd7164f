#pragma once
// The notice board: the list of the login notices (NoticeEntity rows, an unread mark on the ones
// not yet read on this device) and, in its place, the view of one notice. Reading a notice marks
// it read; "all read" marks every notice read and clears the notice red dots. The back key in a
// notice's view returns to the list; from the list it closes the board and calls back.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "model/define/ContentRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

// One notice row: title, begin date and the unread mark; a tap plays the button sound, calls back
// with the notice, hides the mark and refreshes the notice red dots.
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
  // "yyyy.MM.dd" of the date.
  static std::string DateText(engine::DateTime date);
  // Read on this device.
  static bool IsRead(int32_t id);
};

class ScrollContent_NoticeEntity : public ScrollContent<NoticeEntity> {};

// One notice in full: title, body and date.
class NoticeDescriptionView : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<LocalizeString> m_Body;
  engine::Ref<LocalizeString> m_Date;

  void Initialize(const Shared<ZKShare::Define::SNotice>& data);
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
