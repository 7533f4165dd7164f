#pragma once
// The friend popup: two tabs, the friend list and hero lending. The friend list shows one row per
// friend (sorted by connection or name through the dropdown), the friendship points owned, the
// friend count and the gifts sent today; a row takes and sends the day's gift within the daily
// limits and starts a sparring battle; the manage button opens the management popup on the
// incoming requests, the all-gifts button takes and sends every gift at once.
//
// Opening shows the friend tab with the lists already held and no tab sound; coming back from the
// lending tab fetches the friend list first. Closing goes through the page wipe. The friend tab
// redraws after a row's gift, a management row's change or a profile's friend or block change.

#include <cstdint>
#include <string>
#include <vector>

#include "content/friends/FriendManager.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/widgets/ScrollContent.h"

class FriendMercenaryWindow;

// One friend: name, power, chapter, server, online state, the gift icons and buttons.
class FriendEntity : public engine::Component {
 public:
  static constexpr const char* kTakeLimitToast = "ui_localize_notice_impossiable present";
  static constexpr const char* kSendLimitToast = "ui_localize_notice_impossiable send present";

  // Raised after a gift of a row was taken or sent.
  static inline engine::Signal<> OnChangeStateEvent;

  engine::Ref<engine::ui::Text> m_PlayerName;
  engine::Ref<LocalizeString> m_TotalPower, m_Chapter, m_Server, m_OnlineStatus;
  engine::Ref<AtlasImage> m_ReceiveIcon, m_SendIcon;
  engine::Ref<engine::SceneObject> m_OnlineIcon;
  engine::Ref<PlayerProfileSlot> m_ProfileSlot;
  Shared<ZKShare::Define::SFriend> m_FriendInfo;
  ZKShare::Define::FriendShipRecvState m_eReceiveState =
      ZKShare::Define::FriendShipRecvState::NO_RECV;
  ZKShare::Define::FriendShipSendState m_eSendState = ZKShare::Define::FriendShipSendState::NO_SEND;
  bool m_bOnline = false;

  void InitializePopup(Shared<ZKShare::Define::SFriend> _friend);
  void SetViewStatus();
  // Takes the friend's gift (Friend/TakePoint) while the day's limit allows.
  void OnClickReceiveFriendShip();
  // Sends the friend a gift (Friend/SendPoint) while the day's limit allows.
  void OnClickSendFriendShip();
  // A sparring battle against the friend (Friend/Sparring).
  void OnClickFight();
  bool IsPossiableReceive() const;
  bool IsPossiableSend() const;

  // "<b>", the server label, " :</b> S" and the server number.
  static std::string ServerText(int32_t area);
};

class ScrollContent_FriendList : public ScrollContent<FriendEntity> {};

// The sort choice: a button showing the current order and a list of one toggle per order.
class FriendWindowDropdown : public engine::Component {
 public:
  struct FriendToggle {
    FriendSortType type = FriendSortType::NONE;
    std::string keyName;
    engine::Ref<engine::ui::Toggle> toggle;
  };

  std::vector<FriendToggle> m_liToggle;
  engine::Ref<engine::SceneObject> m_ToggleBackground;
  engine::Ref<engine::SceneObject> m_ToggleTemplete;  // the open list
  engine::Ref<engine::SceneObject> m_ToggleArrow;
  engine::Ref<LocalizeString> m_MainText;
  bool m_bIsShow = false;

  // Raised with the order chosen in the list.
  engine::Signal<FriendSortType> OnChangeDropdownEvent;

  // The label of `_type`, the list closed, the toggles wired.
  void InitializeDropdown(FriendSortType _type);
  // Opens or closes the list.
  void ToggleDropdown();
  void SetDropdownName(FriendSortType _type);
  // The list and its background shown or hidden, the arrow up (open) or down (closed).
  void ViewDropdown(bool _isShow);
  void SetDropdown();

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void HandlerChangeDropdown(FriendSortType type);
  std::vector<engine::ui::Toggle*> Toggles() const;
  // The toggle of the order on, the others off, without notice.
  void MarkChosen(FriendSortType type);
};

// The friend tab.
class FriendGenericWindow : public engine::Component {
 public:
  static constexpr const char* kDailyLimitTitle = "ui_localize_friend_daily_present limit";

  engine::Ref<ScrollContent_FriendList> m_ScrollContent_FriendList;
  engine::Ref<FriendWindowDropdown> m_FriendWindowDropdown;
  engine::Ref<LocalizeString> m_FShipAmountText, m_FriendAmountText, m_DailyLimitText;
  engine::Ref<engine::SceneObject> m_NotFriend;
  FriendSortType m_eSortType = FriendSortType::STATUS;
  FriendManager::FriendList m_curFriendList;

  void InitializeWindow();
  // The manager's friends in the chosen order; the empty text without any.
  void InitializeScroll();
  // The friendship points, the friend count and the gifts sent today against the daily limit.
  void SetViewStatus();
  void HandlerScrollContent(int32_t _index, FriendEntity* _instance);
  // The incoming requests fetched, then the management popup on them.
  void OpenManage();
  // Every gift taken and sent at once (Friend/AllPoint); the reply decides what was.
  void AllRecvSendFriendPoint();

  // The title, a line break, then "(<b>sent</b><color=#af9c89>/limit</color>)".
  static std::string DailyLimitText(const std::string& title, int32_t sent, int32_t limit);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void HandlerChangeDropdown(FriendSortType type);
  void HandlerChangeState();
  void Unsubscribe();
};

class FriendPopup : public PopupBase {
 public:
  // Raised when the popup leaves the screen; the stage map redraws its friends on it.
  static inline engine::Signal<> OnExitEvent;

  engine::Ref<LocalizeString> m_TitleText;
  engine::Ref<engine::ui::Toggle> m_FriendToggle, m_SoldierToggle;
  engine::Ref<FriendGenericWindow> m_FriendWindow;
  engine::Ref<FriendMercenaryWindow> m_SoldierWindow;
  FriendSortType m_eSortType = FriendSortType::STATUS;
  bool m_isPlayingSound = false;
  bool m_isSelectFriendTab = false;

  // Opens on the friend tab, drawn from the lists held, without a tab sound.
  void InitializePopup();
  void InitializeToggle();
  void SetActiveContents(bool _friend, bool _soldier);
  // The help of the friend content on the friend tab, of hero lending on the other.
  void OnClick_Help();
  // Behind the page wipe: closes and plays the back sound.
  void OnExit() override;

  // Shows the popup on the Front layer and initializes it; false without its window.
  static bool Open();
  // The popup, the management and profile popups, their templates, and the top menu's opener
  // (the friend list fetched, the wipe, the popup and the friend tutorial).
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override { OnExitEvent.raise(); }
  void OnDelete() override { OnExitEvent.clear(); }

 private:
  void HandlerFriendTab(bool on);
  void HandlerSoldierTab(bool on);
  void ShowFriendTab();
  void PlayTabSound() const;
};
