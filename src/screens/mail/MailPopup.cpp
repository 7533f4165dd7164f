/*
 * Runs the mailbox window, which switches between the list of mails and the reading view of one
 * mail. The builders create the objects and wire them to the popup's fields; OnEnter then
 * subscribes, shows the list and fills it. The two bottom buttons change meaning with the open
 * side, which IsViewOpen decides at each tap. Taking and deleting go out as requests, and the
 * reply handlers redraw rows and buttons from the mail list. m_curMailInfo carries the tapped mail
 * to the view and to the take request.
 */
#include "screens/mail/MailPopup.h"

#include <utility>

#include "engine/assets/templates.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/items/RewardPopup.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr const char* kMailRow = "UI/Slot/MailEntity";

AtlasImage* MailImage(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos,
                      engine::ui::Vec2 size, bool catchesTouches) {
  engine::SceneObject* o = PopupTemplates::Child(parent, name, pos, size);
  o->add_component<engine::ui::Image>()->raycast_target = catchesTouches;
  return o->add_component<AtlasImage>();
}

ItemRewardGroup* MailRewardList(engine::SceneObject& parent, engine::ui::Vec2 pos,
                                engine::ui::Vec2 size) {
  auto* boxes = PopupTemplates::ScrollList<ScrollContent_ItemReward>(
      parent, "Rewards", pos, size, RewardPopup::kRewardBoxRow, MailEntity::kRewardBoxes);
  auto* group = boxes->object().add_component<ItemRewardGroup>();
  group->m_cScrollContentItemReward = boxes;
  return group;
}

// A row 900 x 200: the tap surface on the background, the icon and dot at the left, title and
// time in the middle, the attachments at the right.
void BuildMailEntity(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 200};
  auto* row = root.add_component<MailEntity>();
  // The button sits on the background, so this image must catch touches. The icon and the dot are
  // its siblings, not its children, and are built with false so that they don't take the tap away
  // from it.
  row->m_cMailBackground = MailImage(root, "Background", {0, 0}, {900, 200}, true);
  auto* tap = row->m_cMailBackground->object().add_component<CustomButton>();
  // The handler keeps a Ref instead of the raw row pointer and tests it at each tap, so a row that
  // is gone is skipped.
  tap->AddEvent([row = engine::Ref<MailEntity>(row)] {
    if (MailEntity* r = row.get()) r->OnClickMail();
  });
  row->m_cMailIcon = MailImage(root, "Icon", {-380, 0}, {100, 100}, false);
  row->m_cMailNewDot = MailImage(root, "NewDot", {-340, 40}, {24, 24}, false);
  row->m_cMailTitle = PopupTemplates::Label(root, "Title", {-150, 45}, {500, 60});
  row->m_cMailTime = PopupTemplates::Label(root, "Time", {-150, -45}, {500, 50});
  row->m_cItemRewardGroup = MailRewardList(root, {250, 0}, {380, 130});
}

void BuildMailPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<MailPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1400});
  frame->add_component<engine::ui::Image>();

  engine::SceneObject* list = Child(*frame, "List", {0, 60}, {940, 1100});
  popup->m_MailListGroup = list;
  popup->m_cScrollContent = PopupTemplates::ScrollList<ScrollContent_MailEntity>(
      *list, "Mails", {0, 0}, {940, 1100}, kMailRow, 1);
  engine::SceneObject* empty = Child(*frame, "Empty", {0, 60}, {600, 80});
  PopupTemplates::Label(*empty, "Text", {0, 0}, {600, 80})->SetLocaleKey("ui_localize_Mail Empty");
  popup->m_EmptyMailText = empty;

  // The view has the same place and size as the list, so only one of them may be active. Neither
  // is hidden here; OpenMailList, called from OnEnter, sets the first state.
  engine::SceneObject* viewObj = Child(*frame, "View", {0, 60}, {940, 1100});
  auto* view = viewObj->add_component<MailView>();
  view->m_cMailTitle = PopupTemplates::Label(*viewObj, "Title", {0, 480}, {900, 80});
  view->m_cMailContext = PopupTemplates::Label(*viewObj, "Context", {0, 150}, {900, 500});
  view->m_cMailExpire = PopupTemplates::Label(*viewObj, "Expire", {0, -150}, {600, 60});
  engine::SceneObject* area = Child(*viewObj, "Attachments", {0, -350}, {900, 300});
  view->m_MailRewardGroup = area;
  view->m_cItemRewardList = MailRewardList(*area, {0, 0}, {900, 300});
  popup->m_MailViewGroup = view;

  // Each ButtonWithLabel call gets this same variable to fill, so the label has to be stored in
  // the popup's field before the next button is built. Left and Right get no text here, since
  // SetButtonTexts writes it whenever a side opens.
  LocalizeString* label = nullptr;
  engine::ui::Button* left = PopupTemplates::ButtonWithLabel(*frame, "Left", {-220, -600}, &label);
  left->on_click.add(popup, &MailPopup::OnClickLeftButton);
  popup->m_LeftButton = left;
  popup->m_cLeftBtnText = label;
  engine::ui::Button* right = PopupTemplates::ButtonWithLabel(*frame, "Right", {220, -600}, &label);
  right->on_click.add(popup, &MailPopup::OnClickRightButton);
  popup->m_RightButton = right;
  popup->m_cRightBtnText = label;
  // The close button: from a mail's view back to the list, from the list out (OnExit).
  PopupTemplates::ButtonWithLabel(*frame, "Close", {440, 660}, &label)
      ->on_click.add(popup, &MailPopup::OnExit);
}

}  // namespace

// ---- Showing ----

void MailPopup::OnEnter() {
  Subscribe();
  OpenMailList();
  if (ScrollContent_MailEntity* list = m_cScrollContent.get()) {
    // Set before the count is passed on, because rows get their mail only through this handler; in
    // the other order the first rows could be asked for with no handler in place.
    list->eventItemUpdate = [self = engine::Ref<MailPopup>(this)](int32_t index, MailEntity* row) {
      if (MailPopup* p = self.get()) p->HandleTryItemUpdate(index, row);
    };
    list->TryListUpdate(static_cast<int32_t>(m_liMailList()->size()));
    list->SelectedItemIndex(0);
  }
}

// The row's click signal is static and shared by all rows, so a popup left subscribed would go on
// reacting after it was left.
void MailPopup::OnLeave() { Unsubscribe(); }

void MailPopup::Subscribe() {
  // Removing first keeps a repeated OnEnter from leaving the same handlers added twice, which
  // could handle one tap two times.
  Unsubscribe();
  MailEntity::OnClickEvent.add(this, &MailPopup::HandlerClickMailEntity);
  ConsoleCheatManager::OnCheatRefreshEvent.add(this, &MailPopup::HandlerRefreshWindow);
}

void MailPopup::Unsubscribe() {
  MailEntity::OnClickEvent.remove(this, &MailPopup::HandlerClickMailEntity);
  ConsoleCheatManager::OnCheatRefreshEvent.remove(this, &MailPopup::HandlerRefreshWindow);
}

// ---- The two views ----

bool MailPopup::IsViewOpen() const {
  // The view's active state is the only record of which side is open; a missing view counts as the
  // list.
  const MailView* view = m_MailViewGroup.get();
  return view && view->IsActive();
}

void MailPopup::SetButtonTexts(const char* left, const char* right) {
  if (LocalizeString* l = m_cLeftBtnText.get()) l->SetLocaleKey(left);
  if (LocalizeString* r = m_cRightBtnText.get()) r->SetLocaleKey(right);
}

void MailPopup::OpenMailList() {
  if (engine::SceneObject* list = m_MailListGroup.get()) list->set_active(true);
  if (MailView* view = m_MailViewGroup.get()) view->SetActive(false);
  // OpenMailView hides this button for a taken mail, so the list has to turn it on again.
  if (engine::ui::Button* right = m_RightButton.get()) right->object().set_active(true);
  SetButtonTexts(kRemoveAllKey, kTakeAllKey);
  if (engine::SceneObject* empty = m_EmptyMailText.get())
    empty->set_active(m_liMailList()->empty());
  // Both answers are asked anew at each opening. The replies to a take or a delete call
  // OpenMailList for this too, since either can change what is left to receive or delete.
  RefreshInteractableButton(UseDeleteMail(), UseReceiveMail());
}

void MailPopup::OpenMailView(bool noAttach) {
  if (engine::SceneObject* list = m_MailListGroup.get()) list->set_active(false);
  if (engine::SceneObject* empty = m_EmptyMailText.get()) empty->set_active(false);
  if (MailView* view = m_MailViewGroup.get()) {
    view->SetActive(true);
    view->InitMailView(m_curMailInfo, noAttach);
  }
  if (engine::ui::Button* right = m_RightButton.get())
    right->object().set_active(m_curMailInfo && !m_curMailInfo->recved);
  SetButtonTexts(kBackKey, kTakeKey);
  // The list may have left either button disabled; without this the way back could stay dead in
  // the view.
  RefreshInteractableButton(true, true);
}

// Passes on only the number of rows; their contents come through HandleTryItemUpdate. The buttons
// and the empty text are not touched, so callers also open the list or the view.
void MailPopup::RefreshScrollContent() {
  if (ScrollContent_MailEntity* list = m_cScrollContent.get())
    list->TryListUpdate(static_cast<int32_t>(m_liMailList()->size()));
}

void MailPopup::RefreshInteractableButton(bool left, bool right) {
  if (engine::ui::Button* l = m_LeftButton.get()) l->interactable = left;
  if (engine::ui::Button* r = m_RightButton.get()) r->interactable = right;
}

// ---- The buttons ----

void MailPopup::OnClickLeftButton() {
  if (IsViewOpen()) {
    OpenMailList();
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  } else {
    RemoveMailAll();
  }
}

void MailPopup::OnClickRightButton() {
  if (IsViewOpen())
    TakeMail();
  else
    TakeMailAll();
}

void MailPopup::RemoveMailAll() {
  Mail().Send_RemoveMailAll([self = engine::Ref<MailPopup>(this)] {
    if (MailPopup* p = self.get()) p->OnRemoveMailAllEvent();
  });
  // Plays at the tap without waiting for the reply; the rows change in OnRemoveMailAllEvent.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Clear);
}

void MailPopup::TakeMail() {
  // The Ref is tested when the reply comes, as the popup may be gone by then; the reply is then
  // dropped.
  TakeMail([self = engine::Ref<MailPopup>(this)](Gain gain) {
    if (MailPopup* p = self.get()) p->OnTakeMailEvent(std::move(gain));
  });
}

void MailPopup::TakeMail(MailManager::GainCallback callback) {
  // With no current mail nothing is sent and the callback never runs.
  if (m_curMailInfo) Mail().Send_TakeMail(m_curMailInfo->mailid, std::move(callback));
}

void MailPopup::TakeMailAll() {
  Mail().Send_TakeMailAll([self = engine::Ref<MailPopup>(this)](Gain gain) {
    if (MailPopup* p = self.get()) p->OnTakeMailAllEvent(std::move(gain));
  });
}

// The mailbox has shown the gain already; the window manager fills the same popup again. A take
// without attachment has nothing to show.
void MailPopup::OpenRewardPopup(const Gain& gain) {
  if (gain) Helper_Reward::ShowReward(gain, nullptr);
}

// ---- The replies ----

void MailPopup::OnRemoveMailAllEvent() {
  RefreshScrollContent();
  OpenMailList();
}

void MailPopup::OnTakeMailEvent(Gain gain) {
  // The list is back and its rows updated before the reward popup is asked for; with a null gain
  // the list alone is shown.
  OpenMailList();
  RefreshScrollContent();
  OpenRewardPopup(gain);
}

void MailPopup::OnTakeMailAllEvent(Gain gain) {
  RefreshScrollContent();
  OpenRewardPopup(gain);
  // Needed even when the list is already open, for the empty text and the button states. It also
  // closes a view opened while the request was under way.
  OpenMailList();
}

void MailPopup::CallbackEmptyMailEvent(Gain) {
  if (m_curMailInfo) {
    // Looks the mail up again by its id, so that the view shows the list's present entry and not
    // the object kept from before the take. A negative index keeps the old object. If the entry
    // now has recved set, OpenMailView hides the take button.
    const int32_t index = Mail().GetMailidSearchIndex(m_curMailInfo->mailid);
    if (index >= 0) m_curMailInfo = (*m_liMailList())[static_cast<size_t>(index)];
  }
  RefreshScrollContent();
  OpenMailView(true);
}

// ---- The rows ----

void MailPopup::HandleTryItemUpdate(int32_t index, MailEntity* row) {
  const auto& mails = m_liMailList();
  // An index outside the list leaves the row as it was: with 3 mails, -1 and 3 are refused and 2
  // gets the last mail.
  if (!row || index < 0 || static_cast<size_t>(index) >= mails->size()) return;
  row->InitMailInfo((*mails)[static_cast<size_t>(index)]);
}

void MailPopup::HandlerClickMailEntity(Shared<SMail> mail) {
  if (!mail) return;
  m_curMailInfo = std::move(mail);
  // With an attachment the view opens at once, and taking is left to the right button. Without
  // one, a taken mail just opens, while an untaken mail is taken first and its view opens only
  // with the reply, in CallbackEmptyMailEvent.
  if (m_curMailInfo->attached) {
    OpenMailView(false);
  } else if (m_curMailInfo->recved) {
    OpenMailView(true);
  } else {
    TakeMail([self = engine::Ref<MailPopup>(this)](Gain gain) {
      if (MailPopup* p = self.get()) p->CallbackEmptyMailEvent(std::move(gain));
    });
  }
}

// Falls back to the list even from an open view, because the mail shown there may no longer match
// the mailbox after a cheat.
void MailPopup::HandlerRefreshWindow() {
  OpenMailList();
  RefreshScrollContent();
  if (ScrollContent_MailEntity* list = m_cScrollContent.get()) list->SelectedItemIndex(0);
}

void MailPopup::OnExit() {
  // In the view, closing is only a step back: the return keeps the window open, and the badge
  // refresh waits for the real exit.
  if (IsViewOpen()) {
    OpenMailList();
    return;
  }
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  // The mail badge re-checks on a refresh of its type, so it is asked for here, after mails may
  // have been taken or deleted.
  RedDotManager::Refresh(RedDotType::MAIL);
}

void MailPopup::Register() {
  // Its rewards show in the reward popup, which the item screens register.
  engine::TemplateRegistry::add(kMailRow, BuildMailEntity);
  // BuildMailPopup names kMailRow as its list's row template, so the row has to be registered
  // under that same name.
  engine::TemplateRegistry::add("UI/Popup/MailPopup", BuildMailPopup);
  GuiManager::RegisterWindow<MailPopup>();
  // The list fills itself from the mailbox when shown.
  TopMenuSources::OpenMail = [] {
    GuiManager::Instance()->Show<MailPopup>(GuiManager::ELayerType::Front, true);
  };
}
