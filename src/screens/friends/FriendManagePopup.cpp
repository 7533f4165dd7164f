/*
 * Draws the three management tabs and turns their button presses into FriendManager calls.
 * Choosing a tab runs HandlerTab, which stores the tab, fetches its list where one is needed and
 * redraws parts, texts and rows. The popup keeps no list of its own: the scroll's callback reads
 * the manager's list again for the index it fills. A row call that succeeds raises a static event,
 * which the popup hears from OnEnter to OnLeave and answers by drawing list and texts again.
 * InitializePopup belongs after OnEnter, which puts in the toggle handlers it relies on.
 */
#include "screens/friends/FriendManagePopup.h"

#include <utility>

#include "battle/presentation/ButtonSound.h"
#include "content/friends/FriendManager.h"
#include "content/friends/FriendRules.h"
#include "core/Utils_Object.h"
#include "screens/friends/FriendScreenParts.h"
#include "screens/friends/OtherProfileInfomationPopup.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/SystemTables.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

namespace {

FriendManager& Manager() { return *FriendManager::Instance(); }

// A null list counts as 0, so callers can size a scroll or test for emptiness without checking the
// pointer first.
template <class List>
int32_t Count(const List& list) {
  return list ? static_cast<int32_t>(list->size()) : 0;
}

// Gives nullptr for a null list or an index outside it: with 3 entries index 2 is the last record
// and index 3 yields nullptr. The element type therefore has to be a pointer type.
template <class List>
auto At(const List& list, int32_t index) -> typename List::element_type::value_type {
  if (!list || index < 0 || index >= Count(list)) return nullptr;
  return (*list)[static_cast<size_t>(index)];
}

}  // namespace

// ---- FriendManageEntity ----

int64_t FriendManageEntity::PlayerID() const {
  // The type picks the record to read, so a SEARCH row must be bound through the SSearchPlayer
  // overload; the other one resets m_PlayerSearchInfo and the id would read 0.
  if (m_eType == FriendManageType::SEARCH)
    return m_PlayerSearchInfo ? m_PlayerSearchInfo->playerid : 0;
  return m_PlayerInfo ? m_PlayerInfo->playerid : 0;
}

// Draws what both kinds of record share. The type and the record pointer have to be stored before
// the call, because the button part below reads them as well.
void FriendManageEntity::Show(const D::SPlayer& player) {
  FriendScreenParts::SetPlainText(m_PlayerName, player.nickname);
  if (LocalizeString* power = m_TotalPower.get())
    power->SetCustomText(Helper_Currency::ChangeMeasureToNumber(player.cp));
  if (PlayerProfileSlot* icon = m_ProfileSlot.get()) {
    icon->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::GENERIC, player),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
  const bool pair = m_eType == FriendManageType::INVITE;
  Utils::SafeActive(m_SelectBtnObject, pair);
  Utils::SafeActive(m_RequestBtnObject, !pair);
  if (pair) return;
  // Only a search hit can count as already asked, so a blocked player's button stays pressable.
  const bool asked =
      m_eType == FriendManageType::SEARCH && m_PlayerSearchInfo && m_PlayerSearchInfo->send;
  if (LocalizeString* label = m_RequestBtnText.get()) {
    if (m_eType == FriendManageType::BLACKLIST)
      label->SetLocaleKey("ui_localize_Release");
    else
      label->SetLocaleKey(asked ? "ui_localize_complete subscription" : "ui_localize_subscription");
  }
  // Written for both outcomes, since a row drawn earlier for an asked player may now show another
  // one.
  if (engine::ui::Button* button = m_RequestBtn.get()) button->interactable = !asked;
}

void FriendManageEntity::InitializeEntity(FriendManageType _eType, Shared<D::SPlayer> _player) {
  m_eType = _eType;
  // A null record is replaced by an empty one, so the dereference for Show holds.
  m_PlayerInfo = _player ? std::move(_player) : std::make_shared<D::SPlayer>();
  m_PlayerSearchInfo = nullptr;
  Show(*m_PlayerInfo);
}

void FriendManageEntity::InitializeEntity(FriendManageType _eType,
                                          Shared<D::SSearchPlayer> _player) {
  m_eType = _eType;
  m_PlayerSearchInfo = _player ? std::move(_player) : std::make_shared<D::SSearchPlayer>();
  // The other record is dropped, so a row that changes its kind keeps nothing of the player it
  // showed before.
  m_PlayerInfo = nullptr;
  Show(*m_PlayerSearchInfo);
}

void FriendManageEntity::OnClickRequestButton() {
  const int64_t id = PlayerID();
  if (id == 0) return;
  // Captures nothing of the row, so the reply can arrive after the row was bound to another player
  // or is gone.
  auto changed = [] { OnChangeStateEvent.raise(); };
  if (m_eType == FriendManageType::SEARCH) {
    Manager().Send_InviteFriend(changed, id);
  } else if (m_eType == FriendManageType::BLACKLIST) {
    Manager().Send_RemoveBlacklist(changed, id);
  } else {
    // Request rows use the accept and ignore pair; a press arriving here for one sends nothing and
    // makes no sound.
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void FriendManageEntity::OnClickAcceptButton() {
  if (PlayerID() == 0) return;
  Manager().Send_AcceptFriend(
      [] {
        GuiManager::Instance()->ShowToastMessage("ui_localize_notice_success add friend", 1.0f);
        OnChangeStateEvent.raise();
        RedDotManager::Refresh(RedDotType::FRIEND);
      },
      PlayerID());
}

void FriendManageEntity::OnClickIgnoreButton() {
  if (PlayerID() == 0) return;
  Manager().Send_DenyFriend([] { OnChangeStateEvent.raise(); }, PlayerID());
}

// ---- FriendManagePopup ----

engine::ui::Toggle* FriendManagePopup::ToggleOf(FriendManageType type) const {
  for (const FriendToggle& entry : m_liFriendToggle) {
    if (entry.type == type) return entry.toggle.get();
  }
  return nullptr;
}

void FriendManagePopup::OnEnter() {
  // The text is cleared without notifying and the manager's results are dropped before the first
  // InitializeScroll, so the rows of an earlier search are not drawn again.
  if (engine::ui::InputField* field = m_SearchField.get()) field->set_text_without_notify("");
  Manager().ClearSearchPlayerList();
  InitializeScroll();
  // Removing before adding leaves one subscription even if the popup is entered twice in a row.
  Unsubscribe();
  FriendManageEntity::OnChangeStateEvent.add(this, &FriendManagePopup::HandlerChangeFriendState);
  OtherInfomationSubWindow::OnChangeStateEvent.add(this,
                                                   &FriendManagePopup::HandlerChangeFriendState);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  InitializeToggle();
}

void FriendManagePopup::OnLeave() {
  UnbindLists();
  // The events are static and outlast the popup, so its handlers have to come off here.
  Unsubscribe();
}

void FriendManagePopup::Unsubscribe() {
  FriendManageEntity::OnChangeStateEvent.remove(this, &FriendManagePopup::HandlerChangeFriendState);
  OtherInfomationSubWindow::OnChangeStateEvent.remove(this,
                                                      &FriendManagePopup::HandlerChangeFriendState);
}

void FriendManagePopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void FriendManagePopup::InitializeToggle() {
  for (const FriendToggle& entry : m_liFriendToggle) {
    engine::ui::Toggle* toggle = entry.toggle.get();
    if (!toggle) continue;
    // Entering again wires the toggles again; without the clear each switch would run HandlerTab
    // once per entry.
    toggle->on_value_changed.clear();
    toggle->on_value_changed.add([this, type = entry.type](bool on) { HandlerTab(type, on); });
  }
}

void FriendManagePopup::InitializePopup(FriendManageType _tapType) {
  // Both flags go off before the switch is turned on, because set_is_on can run HandlerTab, which
  // would otherwise fetch the list again and sound the tab.
  m_isPlayingSound = false;
  m_isFetchingOnSwitch = false;
  m_eTapType = _tapType;
  if (engine::ui::Toggle* toggle = ToggleOf(_tapType)) toggle->set_is_on(true);
  // Drawn by a direct call, since HandlerTab stops short of drawing while m_isFetchingOnSwitch is
  // off.
  HandleToggleContent();
  m_isPlayingSound = true;
  m_isFetchingOnSwitch = true;
}

void FriendManagePopup::HandlerTab(FriendManageType type, bool on) {
  if (!FriendScreenParts::SwitchInGroup(
          {ToggleOf(FriendManageType::BLACKLIST), ToggleOf(FriendManageType::SEARCH),
           ToggleOf(FriendManageType::INVITE)},
          ToggleOf(type), on))
    return;
  m_eTapType = type;
  if (!m_isFetchingOnSwitch) return;  // drawn by InitializePopup
  // Holds a Ref instead of `this`, as the popup may be gone when the reply comes. The reply draws
  // the tab chosen by then: INVITE followed quickly by SEARCH redraws SEARCH.
  auto redraw = [self = engine::Ref<FriendManagePopup>(this)] {
    if (FriendManagePopup* popup = self.get()) popup->HandleToggleContent();
  };
  switch (type) {
    case FriendManageType::INVITE:
      Manager().Send_FriendRequestors(redraw);
      return;
    case FriendManageType::BLACKLIST:
      Manager().Send_BlackList(redraw);
      return;
    // The search tab has nothing to fetch; it shows the results the manager holds.
    default:
      HandleToggleContent();
      return;
  }
}

void FriendManagePopup::HandleToggleContent() {
  const bool search = m_eTapType == FriendManageType::SEARCH;
  Utils::SafeActive(m_SearchInputParent, search);
  Utils::SafeActive(m_SearchListParent, search);
  Utils::SafeActive(m_BlackOrRequestParent, !search);
  SetViewContents();
  // For a fetched tab this runs in the reply, so the sound comes with the new content and not with
  // the tap.
  if (m_isPlayingSound) PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  InitializeScroll();
}

void FriendManagePopup::SetViewContents() {
  const TableData::TableData_Friend* limits = TableManager::Friend();
  // The friend count is read through the connection order, which leaves the list so sorted.
  const std::string friends =
      FriendScreenParts::FriendCountText(Count(Manager().GetCurFriendList(FriendSortType::STATUS)),
                                         limits ? limits->MaxFriendCount : 0);
  struct Texts {
    const char* title;
    const char* amountTitle;
    std::string amount;
    const char* emptyKey;
    bool empty;
  };
  // Title, count and empty notice are picked together per tab. INVITE and SEARCH show the friend
  // count against its limit, BLACKLIST just the number of blocked players.
  Texts texts{};
  switch (m_eTapType) {
    case FriendManageType::INVITE:
      texts = {"ui_localize_request_friend", "ui_localize_friend_amount", friends,
               "ui_localize_notice_dont request firend",
               Count(Manager().GetReqFriendListToMe()) == 0};
      break;
    case FriendManageType::SEARCH:
      texts = {"ui_localize_add_friend", "ui_localize_friend_amount", friends,
               "ui_localize_notice_empty", Count(Manager().GetSearchPlayerList()) == 0};
      break;
    case FriendManageType::BLACKLIST:
      texts = {"ui_localize_blacklist", "ui_localize_blacklist_amount",
               std::to_string(Count(Manager().GetBlackList())), "ui_localize_notice_empty",
               Count(Manager().GetBlackList()) == 0};
      break;
    default:
      return;
  }
  if (LocalizeString* title = m_TitleText.get()) title->SetLocaleKey(texts.title);
  if (LocalizeString* title = m_AmountTitleText.get()) title->SetLocaleKey(texts.amountTitle);
  if (LocalizeString* amount = m_AmountText.get()) amount->SetCustomText(texts.amount);
  const bool search = m_eTapType == FriendManageType::SEARCH;
  LocalizeString* empty = (search ? m_EmptySearchListText : m_EmptyBlackOrRequestListText).get();
  if (empty) {
    empty->SetLocaleKey(texts.emptyKey);
    // Set both ways, so the notice also disappears once the list has entries.
    empty->object().set_active(texts.empty);
  }
}

void FriendManagePopup::UnbindLists() {
  // Both scrolls are released, not just the current tab's, so the scroll of a tab that was left
  // stops filling rows.
  for (const auto& list : {m_ScrollContent_FriendBlackOrRequest, m_ScrollContent_SearchList}) {
    if (ScrollContent_FriendManageEntity* l = list.get()) l->eventItemUpdate = nullptr;
  }
}

namespace {

// Binds the rows of `list` to the manager's list `get` as rows of the tab `type`, sized to it.
template <class Records>
void BindRows(ScrollContent_FriendManageEntity* list, FriendManageType type,
              const Records& (FriendManager::*get)() const) {
  if (!list) return;
  // Captures the getter and not the list, so each row reads the manager's current data. If the
  // list has shrunk since it was sized, At returns nullptr and the row is left as it was.
  list->eventItemUpdate = [type, get](int32_t index, FriendManageEntity* row) {
    if (auto player = At((Manager().*get)(), index); player && row)
      row->InitializeEntity(type, player);
  };
  // Comes after the callback is in place, so that rows filled by this update find it.
  list->TryListUpdate(Count((Manager().*get)()));
}

}  // namespace

void FriendManagePopup::InitializeScroll() {
  UnbindLists();
  // INVITE and BLACKLIST share one scroll; the type handed to the rows decides which buttons they
  // show.
  switch (m_eTapType) {
    case FriendManageType::INVITE:
      BindRows(m_ScrollContent_FriendBlackOrRequest.get(), m_eTapType,
               &FriendManager::GetReqFriendListToMe);
      return;
    case FriendManageType::SEARCH:
      BindRows(m_ScrollContent_SearchList.get(), m_eTapType, &FriendManager::GetSearchPlayerList);
      return;
    case FriendManageType::BLACKLIST:
      BindRows(m_ScrollContent_FriendBlackOrRequest.get(), m_eTapType,
               &FriendManager::GetBlackList);
      return;
    default:
      return;
  }
}

// Redraws from the lists the manager holds, with no new fetch and no tab sound.
void FriendManagePopup::HandlerChangeFriendState() {
  InitializeScroll();
  SetViewContents();
}

void FriendManagePopup::OnSearchPlayer() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  const engine::ui::InputField* field = m_SearchField.get();
  const std::string query = FriendRules::SearchQuery(field ? field->text() : std::string());
  // A missing field or a text of nothing but spaces ends here, after the click sound and before
  // any call.
  if (query.empty()) return;
  Manager().Send_SearchFriend(
      [self = engine::Ref<FriendManagePopup>(this)] {
        if (FriendManagePopup* popup = self.get()) popup->HandlerChangeFriendState();
      },
      query);
}
