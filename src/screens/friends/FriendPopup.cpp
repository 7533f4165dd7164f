/*
 * Draws the friend list with its gift buttons, the sort dropdown, and the popup that switches
 * between friends and mercenaries. FriendPopup::Open shows the popup and raises the friend toggle
 * by hand, which leads through HandlerFriendTab to the window's InitializeWindow. The window keeps
 * the list it last took from FriendManager in m_curFriendList and fills rows from it by index.
 * Row, management and profile changes reach it as signals while it is enabled, and it answers by
 * reading the list again. InitializeScroll has to run before SetViewStatus, which counts that
 * stored list.
 */
#include "screens/friends/FriendPopup.h"

#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/friends/FriendRules.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "core/Utils_Object.h"
#include "localization/LocalizeManager.h"
#include "model/ContentType.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/friends/FriendManagePopup.h"
#include "screens/friends/FriendScreenParts.h"
#include "screens/friends/OtherProfileInfomationPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/mercenary/FriendMercenaryWindow.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;
using FriendRules::GiftPress;

using FriendScreenParts::SetLabel;

namespace {

GuiManager& Gui() { return *GuiManager::Instance(); }

// Returns a reference, so the default row used when the table has none must be static. Callers can
// read a limit without a null check.
const TableData::TableData_Friend& Limits() {
  static const TableData::TableData_Friend none{};
  const TableData::TableData_Friend* row = TableManager::Friend();
  return row ? *row : none;
}

FriendManager& Friends() { return *FriendManager::Instance(); }

}  // namespace

// ---- FriendEntity ----

std::string FriendEntity::ServerText(int32_t area) {
  // Only the label and its colon are bold: area 12 ends in a plain S12.
  return "<b>" + Localize::TextOrKey("ui_localize_server") + " :</b> S" + std::to_string(area);
}

void FriendEntity::InitializePopup(Shared<D::SFriend> _friend) {
  // A null friend becomes an empty record, so SetViewStatus can dereference m_FriendInfo without a
  // check.
  m_FriendInfo = _friend ? std::move(_friend) : std::make_shared<D::SFriend>();
  SetViewStatus();
}

void FriendEntity::SetViewStatus() {
  const D::SFriend& buddy = *m_FriendInfo;
  FriendScreenParts::SetPlainText(m_PlayerName, buddy.nickname);
  SetLabel(m_TotalPower, Helper_Currency::ChangeMeasureToNumber(buddy.cp));
  SetLabel(m_Chapter, buddy.campaign);
  SetLabel(m_Server, ServerText(buddy.area));
  // Measured against the server's clock, so a wrong device clock does not change who counts as
  // online. The result picks the text below and switches the online icon.
  m_bOnline = FriendRules::IsOnline(TimeManager::Instance()->GetServerNow(), buddy.lastaccess,
                                    Limits().OfflineTime);
  if (LocalizeString* status = m_OnlineStatus.get()) {
    if (m_bOnline) {
      status->SetLocaleKey("ui_localize_online");
    } else {
      status->SetCustomText(LocalizeManager::Instance()->GetConvertTimeString(buddy.lastaccess));
    }
  }
  Utils::SafeActive(m_OnlineIcon, m_bOnline);
  // Both states are stored before the icons are set, because IsPossiableReceive and
  // IsPossiableSend read these members, as do the two gift buttons later.
  m_eReceiveState = static_cast<D::FriendShipRecvState>(buddy.recvstate);
  m_eSendState = static_cast<D::FriendShipSendState>(buddy.sendstate);
  // The bool serves as the index: false takes entry 0 of the icon pair and true takes entry 1.
  if (AtlasImage* icon = m_ReceiveIcon.get())
    icon->SetAtlas(AtlasType::UIICON, DefineSpriteAtlas::RECEIVEFSHIPICON[IsPossiableReceive()]);
  if (AtlasImage* icon = m_SendIcon.get())
    icon->SetAtlas(AtlasType::UIICON, DefineSpriteAtlas::SENDFSHIPICON[IsPossiableSend()]);
  if (PlayerProfileSlot* slot = m_ProfileSlot.get()) {
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, buddy),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
}

// Looks at the friend's state alone. The day's limit is weighed only on the press, so the icon can
// show a gift as available while pressing it brings the limit toast.
bool FriendEntity::IsPossiableReceive() const {
  return m_eReceiveState == D::FriendShipRecvState::RECVED;
}

// As with receiving, the day's limit plays no part here.
bool FriendEntity::IsPossiableSend() const {
  return m_eSendState == D::FriendShipSendState::NO_SEND;
}

namespace {

// A gift button's press: nothing, the day's-limit toast, or the call whose success toasts and
// raises the rows' event (then its sound).
void PressGift(GiftPress press, const char* limitToast, const char* doneToast,
               void (FriendManager::*send)(std::function<void()>, int64_t), int64_t friendID) {
  if (press == GiftPress::Nothing) return;
  if (press == GiftPress::DailyLimit) {
    Gui().ShowToastMessage(limitToast, 1.0f);
    return;
  }
  (Friends().*send)(
      [doneToast] {
        // The callback holds only the text pointer, which outlives the call because both callers
        // pass string literals. The row is not captured, so it may show another friend by the time
        // the reply arrives.
        Gui().ShowToastMessage(doneToast, 1.0f);
        FriendEntity::OnChangeStateEvent.raise();
      },
      friendID);
  // Sounds as soon as the call is made, whether or not it succeeds later.
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

}  // namespace

void FriendEntity::OnClickReceiveFriendShip() {
  if (!m_FriendInfo) return;
  // Weighs the stored gift state with the points taken today and the table's daily limit for
  // taking.
  PressGift(FriendRules::TakePress(static_cast<int32_t>(m_eReceiveState),
                                   Friends().GetTodayRecvPoint(), Limits().DailyFshipTake),
            kTakeLimitToast, "ui_localize_notice_receive fship",
            &FriendManager::Send_TakePointFriend, m_FriendInfo->playerid);
}

void FriendEntity::OnClickSendFriendShip() {
  if (!m_FriendInfo) return;
  // The same path for giving, with today's sent points and the limit for giving; the two limits
  // are counted apart.
  PressGift(FriendRules::SendPress(static_cast<int32_t>(m_eSendState),
                                   Friends().GetTodaySendPoint(), Limits().DailyFshipGive),
            kSendLimitToast, "ui_localize_notice_send fship", &FriendManager::Send_SendPointFriend,
            m_FriendInfo->playerid);
}

void FriendEntity::OnClickFight() {
  // A row that was not bound yet has no record, so the press ends before the id is read.
  if (!m_FriendInfo) return;
  Friends().Send_Sparring(m_FriendInfo->playerid);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
}

// ---- FriendWindowDropdown ----

void FriendWindowDropdown::on_enable() {
  // Taken off before it is added, so enabling twice does not make the handler run twice.
  OnChangeDropdownEvent.remove(this, &FriendWindowDropdown::HandlerChangeDropdown);
  OnChangeDropdownEvent.add(this, &FriendWindowDropdown::HandlerChangeDropdown);
}

void FriendWindowDropdown::on_disable() {
  OnChangeDropdownEvent.remove(this, &FriendWindowDropdown::HandlerChangeDropdown);
}

// Puts label, marks and list in line with the given order without raising the change event, so the
// window can call it while drawing itself.
void FriendWindowDropdown::InitializeDropdown(FriendSortType _type) {
  SetDropdownName(_type);
  MarkChosen(_type);
  m_bIsShow = false;
  ViewDropdown(false);
  SetDropdown();
}

void FriendWindowDropdown::ToggleDropdown() {
  m_bIsShow = !m_bIsShow;
  ViewDropdown(m_bIsShow);
}

// The first entry with this order gives the label; an order without an entry leaves the old text.
void FriendWindowDropdown::SetDropdownName(FriendSortType _type) {
  for (const FriendToggle& entry : m_liToggle) {
    if (entry.type != _type) continue;
    if (LocalizeString* label = m_MainText.get()) label->SetLocaleKey(entry.keyName);
    return;
  }
}

void FriendWindowDropdown::ViewDropdown(bool _isShow) {
  // Stored here as well, since HandlerChangeDropdown closes the list without ToggleDropdown;
  // otherwise the next tap would flip from an outdated state.
  m_bIsShow = _isShow;
  Utils::SafeActive(m_ToggleBackground, _isShow);
  Utils::SafeActive(m_ToggleTemplete, _isShow);
  if (engine::SceneObject* arrow = m_ToggleArrow.get()) {
    engine::Vec3 scale = arrow->transform().local_scale();
    // Sets y outright instead of negating it, so closing twice leaves the arrow at -1. The x and z
    // scales are kept.
    scale.y = _isShow ? 1.0f : -1.0f;
    arrow->transform().set_local_scale(scale);
  }
  // Only opening sounds here; a choice that closes the list has its own sound in the toggle's
  // handler.
  if (_isShow) PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void FriendWindowDropdown::SetDropdown() {
  for (const FriendToggle& entry : m_liToggle) {
    engine::ui::Toggle* toggle = entry.toggle.get();
    if (!toggle) continue;
    // InitializeDropdown runs each time the window is initialised, so without the clear one tap
    // would raise the event several times.
    toggle->on_value_changed.clear();
    toggle->on_value_changed.add([this, toggle, type = entry.type](bool on) {
      // The orders' toggles act as one group: the current order's stays on when tapped again.
      if (!FriendScreenParts::SwitchInGroup(Toggles(), toggle, on)) return;
      // Reaches the dropdown itself, which relabels and closes, and the window, which reads the
      // list in the new order.
      OnChangeDropdownEvent.raise(type);
      PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
    });
  }
}

// Keeps a null for an entry without a toggle, so the result matches m_liToggle position by
// position.
std::vector<engine::ui::Toggle*> FriendWindowDropdown::Toggles() const {
  std::vector<engine::ui::Toggle*> out;
  for (const FriendToggle& entry : m_liToggle) out.push_back(entry.toggle.get());
  return out;
}

// Marks without notifying: on a later call the handlers are already in place and would raise a
// change of order nobody made.
void FriendWindowDropdown::MarkChosen(FriendSortType type) {
  for (const FriendToggle& entry : m_liToggle) {
    if (engine::ui::Toggle* toggle = entry.toggle.get())
      toggle->set_is_on_without_notify(entry.type == type);
  }
}

void FriendWindowDropdown::HandlerChangeDropdown(FriendSortType type) {
  SetDropdownName(type);
  ViewDropdown(false);
}

// ---- FriendGenericWindow ----

std::string FriendGenericWindow::DailyLimitText(const std::string& title, int32_t sent,
                                                int32_t limit) {
  // With 3 sent and a limit of 20 the second line reads (3/20), the 3 in bold and the /20 in its
  // own colour.
  return title + "\n(<b>" + std::to_string(sent) + "</b><color=#af9c89>/" + std::to_string(limit) +
         "</color>)";
}

void FriendGenericWindow::on_enable() {
  // Starts from a clean state, so a repeated enable leaves one subscription to each signal.
  Unsubscribe();
  if (ScrollContent_FriendList* list = m_ScrollContent_FriendList.get()) {
    list->eventItemUpdate = [this](int32_t index, FriendEntity* row) {
      HandlerScrollContent(index, row);
    };
  }
  if (FriendWindowDropdown* dropdown = m_FriendWindowDropdown.get())
    dropdown->OnChangeDropdownEvent.add(this, &FriendGenericWindow::HandlerChangeDropdown);
  // A gift from a row, a change in the management popup and one in an opened profile can all alter
  // the list, so the three share one handler.
  FriendEntity::OnChangeStateEvent.add(this, &FriendGenericWindow::HandlerChangeState);
  FriendManageEntity::OnChangeStateEvent.add(this, &FriendGenericWindow::HandlerChangeState);
  OtherInfomationSubWindow::OnChangeStateEvent.add(this, &FriendGenericWindow::HandlerChangeState);
}

void FriendGenericWindow::on_disable() { Unsubscribe(); }

// Also drops the row callback, which holds a bare `this` and must not stay in the scroll once the
// window is disabled.
void FriendGenericWindow::Unsubscribe() {
  if (ScrollContent_FriendList* list = m_ScrollContent_FriendList.get())
    list->eventItemUpdate = nullptr;
  if (FriendWindowDropdown* dropdown = m_FriendWindowDropdown.get())
    dropdown->OnChangeDropdownEvent.remove(this, &FriendGenericWindow::HandlerChangeDropdown);
  FriendEntity::OnChangeStateEvent.remove(this, &FriendGenericWindow::HandlerChangeState);
  FriendManageEntity::OnChangeStateEvent.remove(this, &FriendGenericWindow::HandlerChangeState);
  OtherInfomationSubWindow::OnChangeStateEvent.remove(this,
                                                      &FriendGenericWindow::HandlerChangeState);
}

void FriendGenericWindow::InitializeWindow() {
  if (FriendWindowDropdown* dropdown = m_FriendWindowDropdown.get())
    dropdown->InitializeDropdown(m_eSortType);
  InitializeScroll();
  SetViewStatus();
}

void FriendGenericWindow::InitializeScroll() {
  // Stored before the scroll is updated, because HandlerScrollContent fills the rows from
  // m_curFriendList.
  m_curFriendList = Friends().GetCurFriendList(m_eSortType);
  const int32_t count = m_curFriendList ? static_cast<int32_t>(m_curFriendList->size()) : 0;
  if (ScrollContent_FriendList* list = m_ScrollContent_FriendList.get()) list->TryListUpdate(count);
  // Covers a null list as well as an empty one, since both give a count of 0.
  Utils::SafeActive(m_NotFriend, count < 1);
}

void FriendGenericWindow::HandlerScrollContent(int32_t _index, FriendEntity* _instance) {
  // With 5 friends only indices 0 to 4 fill a row; for any other the row is left as it stands.
  if (!_instance || !m_curFriendList || _index < 0 ||
      static_cast<size_t>(_index) >= m_curFriendList->size())
    return;
  _instance->InitializePopup((*m_curFriendList)[static_cast<size_t>(_index)]);
}

void FriendGenericWindow::SetViewStatus() {
  const int32_t count = m_curFriendList ? static_cast<int32_t>(m_curFriendList->size()) : 0;
  SetLabel(m_FriendAmountText, FriendScreenParts::FriendCountText(count, Limits().MaxFriendCount));
  SetLabel(m_FShipAmountText, Helper_Currency::ChangeMeasureToNumber(
                                  Helper_Currency::GetCurrency(D::Currency::FSHIP)));
  // This line counts the points sent today, not the ones received.
  SetLabel(m_DailyLimitText,
           DailyLimitText(Localize::TextOrKey(kDailyLimitTitle), Friends().GetTodaySendPoint(),
                          Limits().DailyFshipGive));
}

void FriendGenericWindow::HandlerChangeDropdown(FriendSortType type) {
  // Has to be set first, as InitializeScroll asks for the list in this order.
  m_eSortType = type;
  InitializeScroll();
  SetViewStatus();
}

void FriendGenericWindow::HandlerChangeState() {
  InitializeScroll();
  SetViewStatus();
}

void FriendGenericWindow::OpenManage() {
  Friends().SetHideFriendRequestReddot();
  // The management popup opens only in the reply, because InitializePopup draws the requests the
  // manager holds and does not fetch them itself.
  Friends().Send_FriendRequestors([self = engine::Ref<FriendGenericWindow>(this)] {
    RedDotManager::Refresh(RedDotType::FRIEND);
    // Only the redraw depends on this window; the management popup opens even if the window is
    // gone.
    if (FriendGenericWindow* window = self.get()) window->HandlerChangeState();
    if (auto* manage = Gui().Show<FriendManagePopup>(GuiManager::ELayerType::Front, true))
      manage->InitializePopup(FriendManageType::INVITE);
  });
}

void FriendGenericWindow::AllRecvSendFriendPoint() {
  // The reply redraws list, currency and daily count together, if the window still exists; the
  // sound below does not wait for it.
  Friends().Send_AllAtOncePointFriend([self = engine::Ref<FriendGenericWindow>(this)] {
    if (FriendGenericWindow* window = self.get()) window->HandlerChangeState();
  });
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

// ---- FriendPopup ----

void FriendPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void FriendPopup::OnExit() {
  // The actual exit runs inside the function given to the wipe, so the popup is looked up again
  // there and nothing happens if it is gone.
  LobbyWipe([self = engine::Ref<FriendPopup>(this)] {
    FriendPopup* popup = self.get();
    if (!popup) return;
    // The qualified name calls the base version directly. A plain OnExit call would be virtual,
    // come back to this override and start another wipe.
    popup->GuiBase::OnExit();
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  });
}

void FriendPopup::PlayTabSound() const {
  // Off while InitializePopup raises the toggle, so opening does not add a tab sound to the
  // popup's own.
  if (m_isPlayingSound) PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
}

void FriendPopup::InitializePopup() {
  m_isPlayingSound = false;
  // Makes HandlerFriendTab draw the list already held instead of fetching it.
  m_isSelectFriendTab = true;
  InitializeToggle();
  // InitializeToggle turned the switch on without notifying, so the event is raised by hand to
  // draw the first tab. It has to follow InitializeToggle, which adds the handler.
  if (engine::ui::Toggle* toggle = m_FriendToggle.get()) toggle->on_value_changed.raise(true);
  m_isPlayingSound = true;
}

void FriendPopup::InitializeToggle() {
  engine::ui::Toggle* friends = m_FriendToggle.get();
  engine::ui::Toggle* soldier = m_SoldierToggle.get();
  // Both toggles are needed to form the group; if one is missing, neither is wired.
  if (!friends || !soldier) return;
  friends->on_value_changed.clear();
  soldier->on_value_changed.clear();
  friends->on_value_changed.add([this](bool on) { HandlerFriendTab(on); });
  soldier->on_value_changed.add([this](bool on) { HandlerSoldierTab(on); });
  soldier->set_is_on_without_notify(false);
  friends->set_is_on_without_notify(true);
}

void FriendPopup::SetActiveContents(bool _friend, bool _soldier) {
  Utils::SafeActive(m_FriendWindow, _friend);
  Utils::SafeActive(m_SoldierWindow, _soldier);
}

void FriendPopup::ShowFriendTab() {
  if (LocalizeString* title = m_TitleText.get()) title->SetLocaleKey("ui_localize_friend");
  // The window is switched on before it is initialised, because its on_enable puts in the callback
  // that fills the rows.
  SetActiveContents(true, false);
  if (FriendGenericWindow* window = m_FriendWindow.get()) window->InitializeWindow();
}

void FriendPopup::HandlerFriendTab(bool on) {
  if (!FriendScreenParts::SwitchInGroup({m_FriendToggle.get(), m_SoldierToggle.get()},
                                        m_FriendToggle.get(), on))
    return;
  // On opening the flag is true and the tab is drawn at once. After a visit to the soldier tab it
  // is false, so the list is fetched first and the soldier content stays up until the reply.
  if (m_isSelectFriendTab) {
    ShowFriendTab();
  } else {
    Friends().Send_FriendList([self = engine::Ref<FriendPopup>(this)] {
      if (FriendPopup* popup = self.get()) popup->ShowFriendTab();
    });
  }
  PlayTabSound();
  m_isSelectFriendTab = true;
}

void FriendPopup::HandlerSoldierTab(bool on) {
  if (!FriendScreenParts::SwitchInGroup({m_FriendToggle.get(), m_SoldierToggle.get()},
                                        m_SoldierToggle.get(), on))
    return;
  // Makes the next switch to the friend tab fetch a fresh list.
  m_isSelectFriendTab = false;
  // Opening the tab counts as having seen the mercenary notice; the refresh then updates the
  // friend dot.
  Friends().SetHideMercenaryReddot();
  RedDotManager::Refresh(RedDotType::FRIEND);
  if (LocalizeString* title = m_TitleText.get()) title->SetLocaleKey("ui_localize_soldier");
  SetActiveContents(false, true);
  if (FriendMercenaryWindow* window = m_SoldierWindow.get()) window->InitializeWindow();
  PlayTabSound();
}

void FriendPopup::OnClick_Help() {
  const engine::ui::Toggle* friends = m_FriendToggle.get();
  // The help follows the friend toggle: on gives the friend text, while off or a missing toggle
  // gives the mercenary one.
  const ContentType content =
      friends && friends->is_on() ? ContentType::Friend : ContentType::Mercenary;
  const TableData::TableData_Contenthelp* help = TableManager::FindContentHelp(content);
  auto* popup = Gui().Show<CommonStoryPopup>(GuiManager::ELayerType::Front, true);
  if (popup && help) popup->Init(*help, std::nullopt, std::nullopt, std::nullopt);
}

// Returns true only when the popup was shown and initialised; it is false while the game is
// quitting or when Show yields nothing. The first tab draws the friend list as the manager holds
// it, without a fetch.
bool FriendPopup::Open() {
  if (GuiManager::IsQuitting()) return false;
  auto* popup = Gui().Show<FriendPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return false;
  popup->InitializePopup();
  return true;
}
