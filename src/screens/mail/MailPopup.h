#pragma once
// The mailbox screen: the list of mails (MailEntity rows) and, in its place, the reading view of
// one mail (MailView), with two buttons whose meaning follows the view:
//   list          left "remove all taken"     right "take all"
//   reading view  left "back to the list"     right "take this mail" (only while not taken)
// It shows MailManager's mailbox and sends its take and remove requests. The lobby's mail button
// fetches the mailbox and opens this screen on the front layer once the reply is applied.

#include <functional>
#include <memory>

#include "content/mail/MailManager.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "screens/mail/MailEntity.h"
#include "screens/mail/MailView.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiBase.h"

class MailPopup : public GuiBase {
 public:
  using SMail = ZKShare::Define::SMail;
  using Gain = Shared<ZKShare::Define::SProperty>;

  static constexpr const char* kRemoveAllKey = "ui_localize_Mail DeleteAll";
  static constexpr const char* kTakeAllKey = "ui_localize_Mail ReceiveAll";
  static constexpr const char* kBackKey = "ui_localize_Check";
  static constexpr const char* kTakeKey = "ui_localize_Mail Receive";

  engine::Ref<ScrollContent_MailEntity> m_cScrollContent;
  engine::Ref<engine::SceneObject> m_MailListGroup;
  engine::Ref<MailView> m_MailViewGroup;
  engine::Ref<engine::SceneObject> m_EmptyMailText;
  engine::Ref<engine::ui::Button> m_LeftButton;
  engine::Ref<engine::ui::Button> m_RightButton;
  engine::Ref<LocalizeString> m_cLeftBtnText;
  engine::Ref<LocalizeString> m_cRightBtnText;
  Shared<SMail> m_curMailInfo;

  static const MailManager::MailList& m_liMailList() { return Mail().GetMailList(); }
  static bool UseReceiveMail() { return Mail().FindPossiableReceiveMail(); }
  static bool UseDeleteMail() { return Mail().FindPossiableDeleteMail(); }

  void OpenMailList();
  void OpenMailView(bool noAttach);
  void RefreshScrollContent();
  void RefreshInteractableButton(bool left, bool right);
  void OnClickLeftButton();
  void OnClickRightButton();
  void RemoveMailAll();
  // Takes the current mail, its reply handled by OnTakeMailEvent or by the given callback.
  void TakeMail();
  void TakeMail(MailManager::GainCallback callback);
  void TakeMailAll();
  void OpenRewardPopup(const Gain& gain);
  void OnRemoveMailAllEvent();
  void OnTakeMailEvent(Gain gain);
  void OnTakeMailAllEvent(Gain gain);
  void HandleTryItemUpdate(int32_t index, MailEntity* row);
  void HandlerClickMailEntity(Shared<SMail> mail);
  void CallbackEmptyMailEvent(Gain gain);
  void HandlerRefreshWindow();
  // From the reading view back to the list; from the list the screen closes and the mail red dot
  // is refreshed.
  void OnExit() override;

  // Registers the window class, its template and its row's template (and the reward popup's,
  // which it opens).
  static void Register();

 protected:
  void OnCreate() override {}
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override;
  void OnDelete() override {}

 private:
  static MailManager& Mail() { return *MailManager::Instance(); }
  bool IsViewOpen() const;
  void Subscribe();
  void Unsubscribe();
  void SetButtonTexts(const char* left, const char* right);
};
