#pragma once
// The friend management popup, three tabs: the incoming friend requests (accept or ignore), the
// player search (ask for friendship) and the blocked players (release). The requests and the
// blocked players are fetched when their tab is chosen; the search tab shows the last search made
// since the popup was entered (each entry starts without one). A row's change that succeeded, or
// a friend or block change made in an opened profile, redraws the tab.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "model/define/PlayerRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

// INVITE is the tab of incoming requests.
enum class FriendManageType : int32_t { NONE = 0, BLACKLIST = 1, SEARCH = 2, INVITE = 3 };

// One player of a management tab: a request (accept and ignore), a search hit (ask, or the
// completed label once asked) or a blocked player (release).
class FriendManageEntity : public engine::Component {
 public:
  // Raised after a row's call succeeded.
  static inline engine::Signal<> OnChangeStateEvent;

  engine::Ref<engine::ui::Text> m_PlayerName;
  engine::Ref<LocalizeString> m_TotalPower;
  engine::Ref<engine::ui::Button> m_RequestBtn;
  engine::Ref<LocalizeString> m_RequestBtnText;
  engine::Ref<engine::SceneObject> m_RequestBtnObject;  // the single action button
  engine::Ref<engine::SceneObject> m_SelectBtnObject;   // the accept and ignore pair
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  FriendManageType m_eType = FriendManageType::NONE;
  Shared<ZKShare::Define::SPlayer> m_PlayerInfo;
  Shared<ZKShare::Define::SSearchPlayer> m_PlayerSearchInfo;

  // A request (INVITE) or a blocked player (BLACKLIST).
  void InitializeEntity(FriendManageType _eType, Shared<ZKShare::Define::SPlayer> _player);
  // A search hit (SEARCH).
  void InitializeEntity(FriendManageType _eType, Shared<ZKShare::Define::SSearchPlayer> _player);
  // SEARCH: Friend/SendReq; BLACKLIST: Friend/BlacklistRemove.
  void OnClickRequestButton();
  // Friend/AcceptReq, then the toast and the friend dot.
  void OnClickAcceptButton();
  // Friend/DenyReq.
  void OnClickIgnoreButton();

 private:
  void Show(const ZKShare::Define::SPlayer& player);
  // The row's player, 0 before a record was bound (its buttons then do nothing).
  int64_t PlayerID() const;
};

class ScrollContent_FriendManageEntity : public ScrollContent<FriendManageEntity> {};

class FriendManagePopup : public PopupBase {
 public:
  struct FriendToggle {
    FriendManageType type = FriendManageType::NONE;
    engine::Ref<engine::ui::Toggle> toggle;
  };

  engine::Ref<LocalizeString> m_TitleText, m_AmountTitleText, m_AmountText;
  engine::Ref<LocalizeString> m_EmptySearchListText, m_EmptyBlackOrRequestListText;
  engine::Ref<ScrollContent_FriendManageEntity> m_ScrollContent_FriendBlackOrRequest;
  engine::Ref<ScrollContent_FriendManageEntity> m_ScrollContent_SearchList;
  engine::Ref<engine::SceneObject> m_SearchInputParent;
  engine::Ref<engine::ui::InputField> m_SearchField;
  engine::Ref<engine::SceneObject> m_BlackOrRequestParent, m_SearchListParent;
  std::vector<FriendToggle> m_liFriendToggle;
  FriendManageType m_eTapType = FriendManageType::BLACKLIST;
  bool m_isPlayingSound = false;
  // Whether turning a tab's switch on fetches its list; off while the popup opens, since the
  // opener has fetched the list it opens on.
  bool m_isFetchingOnSwitch = true;

  // Opens on a tab from the lists held (its opener fetched them): its switch turned on, its
  // parts, texts and list drawn, without a tab sound.
  void InitializePopup(FriendManageType _tapType);
  // Friend/Search with the typed text, every space removed; nothing for an empty query.
  void OnSearchPlayer();
  void OnExit() override;

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  void InitializeToggle();
  engine::ui::Toggle* ToggleOf(FriendManageType type) const;
  void HandlerTab(FriendManageType type, bool on);
  void HandleToggleContent();
  void SetViewContents();
  void InitializeScroll();
  void HandlerChangeFriendState();
  void UnbindLists();
  void Unsubscribe();
};
