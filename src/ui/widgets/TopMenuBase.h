#pragma once
// The lobby's top menu bars: two rows of small menu buttons (left and right), each built from a
// list of menu types whose looks and press handler come from the MenuSettingBase table. Offer
// buttons (the event offer, the limited and special sellers) join a row while their offers run.
// A row collapses to its first button; while collapsed, a summary red dot tells whether a hidden
// button has news.
//
// The class-wide events stand here with the row because their raisers stand in the UI layer or
// above it: the red dots' refresh and the spreading menus raise OnRefreshReddot, the lobby's
// opening OnOpenLeftMenu.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/hook.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "model/TopMenuType.h"
#include "model/content/events/TriggerData.h"
#include "model/content/shop/DefineCashShop.h"
#include "model/define/ContentRecords.h"
#include "ui/widgets/AtlasType.h"

class AtlasImage;
class CustomButton;
class LocalizeString;
class MenuSpread;
class RedDotBase;
namespace TableData {
struct TableData_Event;
struct TableData_Eventbuyinapp;
struct TableData_Eventpreset;
struct TableData_Menusettingbase;
}  // namespace TableData
namespace engine {
class SceneObject;
}

#define ZK_ENUM_TopMenuPosition(X) X(LEFT, 0) X(RIGHT, 1)
ENGINE_ENUM(TopMenuPosition, int32_t, ZK_ENUM_TopMenuPosition)

// What the rows read of the cash shop, the events, the bag and the quests; start-up installs them
// (LobbyMenuSources::Install), and until then no offer runs and nothing has news.
namespace TopMenuSources {
// The first running event that shows an offer button (SubMenuShow), in the events' list order;
// none without one.
inline engine::Hook<const TableData::TableData_Event*()> BuyInAppEvent{
    "TopMenuSources::BuyInAppEvent"};
// Whether the cash shop's Limited tab has packages on sale.
inline engine::Hook<bool()> LimitedSellerOnSale{"TopMenuSources::LimitedSellerOnSale"};
// The menu types of the running special seller offers with an instant-package row (their
// SubMenuKey), at most "SpecialSellerMaxCount" of them, in offer order.
inline engine::Hook<std::vector<TopMenuType>()> SpecialSellerMenus{
    "TopMenuSources::SpecialSellerMenus"};
// Special seller offer number k (CashShopManager::GetSpeiclaSeller(k)); none out of range.
inline engine::Hook<Shared<ZKShare::Define::SInstant>(int32_t k)> SpecialSellerOffer{
    "TopMenuSources::SpecialSellerOffer"};
// The ends (EndDate with EndTime) of the cash shop's Limited packages that have an end date;
// none without a Limited list (CashShopManager::GetSellItemList(Limited)).
inline engine::Hook<std::optional<std::vector<engine::DateTime>>()> LimitedSellerEnds{
    "TopMenuSources::LimitedSellerEnds"};
// The news of SHOP, EVENT, INVENTORY and QUEST.
inline engine::Hook<bool(TopMenuType)> News{"TopMenuSources::News"};
// The windows the buttons open, each shown on the Front layer and filled by its own initialiser.
// A window's registration installs its opener, so an opener left unset is a window the client
// does not register: the hook census names it, and its button opens nothing.
// The event button's road: the running events fetched, the wipe, the event list initialized.
inline engine::Hook<void()> OpenEventList{"TopMenuSources::OpenEventList"};
// The quest button's road: the quest state entered, then the quest popup initialized.
inline engine::Hook<void()> OpenQuest{"TopMenuSources::OpenQuest"};
// The mail popup on the mailbox just fetched.
inline engine::Hook<void()> OpenMail{"TopMenuSources::OpenMail"};
inline engine::Hook<void()> OpenFriends{"TopMenuSources::OpenFriends"};
// The bag on its All tab.
inline engine::Hook<void()> OpenInventory{"TopMenuSources::OpenInventory"};
}  // namespace TopMenuSources

// The countdown texts of the offer buttons.
namespace TopMenuCountdown {
inline constexpr const char* kTimeOut = "ui_localize_instant_purchase_time_out";
inline constexpr const char* kDays = "ui_localize_Mail Expire";
// An offer expiring in a year after 2049 never ends: it shows no countdown.
bool ShowsSpecialSeller(engine::DateTime expire);
// The key and its parameters: hours, minutes and seconds in two digits (days are not shown);
// the limited seller shows the day count from one whole day on.
std::pair<std::string, std::vector<std::string>> SpecialSellerText(engine::TimeSpan remaining);
std::pair<std::string, std::vector<std::string>> LimitedSellerText(engine::TimeSpan remaining);
// The limited seller's time left: the soonest of the ends from now, zero without one.
engine::TimeSpan LimitedSellerRemaining(const std::vector<engine::DateTime>& ends,
                                        engine::DateTime now);
}  // namespace TopMenuCountdown

// The parts of one button object; each setter does nothing when its part is missing.
class TopMenuCache : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_ImageIcon;
  engine::Ref<AtlasImage> m_RedDot;
  engine::Ref<LocalizeString> m_cTitle;
  engine::Ref<CustomButton> m_cButton;
  engine::Ref<engine::SceneObject> m_timerObject;
  engine::Ref<LocalizeString> m_timer;
  engine::Ref<engine::SceneObject> m_hotIcon;

  void SetAtlasIcon(AtlasType type, const std::string& name);
  void SetActiveRedDot(bool active);
  RedDotBase* GetRedDotComponent() const;
  // Adds the red-dot kind of that class name to the badge object.
  void AddRedDotComponent(const std::string& kind);
  void SetHotIcon(bool active);
  void SetLocalizeKeyTitle(const std::string& key);
  void SetCustomTitle(const std::string& text);
  void SetTimerEnable(bool enable);
  void SetTimer(const std::string& key, const std::vector<std::string>& params);
  // Replaces the press callbacks added by code with this one.
  void ClearAddButtonEvent(std::function<void()> callback);
};

// The press handler of one button; its kind is added to the button object by class name.
class TopMenuChild : public engine::Component {
 public:
  // The popups of contents that have not landed, as the buttons asked for them.
  static inline std::vector<std::string> OpenedLog;

  const TableData::TableData_Menusettingbase* m_MenuInfo = nullptr;
  engine::Ref<TopMenuCache> m_cTopMenuCache;
  TopMenuType MenuType = TopMenuType::NONE;

  virtual void Init(TopMenuType type, const TableData::TableData_Menusettingbase* base);
  // The click sound; the kinds add their action.
  virtual void ButtonEvent();
  void CacheComponent();
  bool IsUseCacheComponent() const { return m_cTopMenuCache.get() != nullptr; }

 protected:
  void on_create() override { CacheComponent(); }
  // Runs a window's opener, behind the page wipe when asked. An opener that no window installed
  // opens nothing and writes an error line naming it.
  static void OpenLater(const engine::Hook<void()>& open, bool wipe);
  // The cash shop on the category and tab (InitializePopup of its window), behind the page wipe;
  // logged as "CashShopPopup::InitializePopup <category> <tab>" while the shop has no window.
  static void OpenCashShopLater(DefineCashShop::CashShopCategoryType category,
                                DefineCashShop::CashShopTabType tab);
};

#define ZK_TOPMENU_KIND(Name)        \
  class Name : public TopMenuChild { \
   public:                           \
    void ButtonEvent() override;     \
  };
ZK_TOPMENU_KIND(TopMenuShop)
ZK_TOPMENU_KIND(TopMenuEvent)
ZK_TOPMENU_KIND(TopMenuDaily)
ZK_TOPMENU_KIND(TopMenuPost)
ZK_TOPMENU_KIND(TopMenuFriend)
ZK_TOPMENU_KIND(TopMenuInventory)
ZK_TOPMENU_KIND(TopMenuQuest)
ZK_TOPMENU_KIND(TopMenuNotice)
#undef ZK_TOPMENU_KIND

// The event-offer button: the running event with its buy-in-app offer and its preset.
class TopMenuBuyInApp : public TopMenuChild {
 public:
  const TableData::TableData_Event* m_eventData = nullptr;
  const TableData::TableData_Eventbuyinapp* m_eventBuyInAppData = nullptr;
  const TableData::TableData_Eventpreset* m_eventPreset = nullptr;
  DefineEvent::TriggerData m_triggerData;

  // Takes the event, its offer row and its preset row; the offer's trigger when it has one.
  // Without an event nothing changes.
  void SetBuyInAppData(const TableData::TableData_Event* event);
  // The template of the event's first page that names one; empty without one.
  std::string PageTemplate() const;
  // Behind the page wipe, the event popup at the event's page.
  void ButtonEvent() override;
};

// The offer buttons with a countdown box.
class TopMenuSpecialSeller : public TopMenuChild {
 public:
  Shared<ZKShare::Define::SInstant> m_packetData;  // the offer the button opens; none without one
  engine::SequenceSlot m_countdown;
  void Init(TopMenuType type, const TableData::TableData_Menusettingbase* base) override;
  // Opens the offer's popup (CashShopManager::ShowInstantPopup); nothing without an offer.
  void ButtonEvent() override;
  // Gives the button its offer and (re)starts the countdown to the offer's end, once a second of
  // real time; an offer that never ends shows none.
  void SetOffer(Shared<ZKShare::Define::SInstant> offer);

 protected:
  // Shown again, the countdown restarts from the server time.
  void on_enable() override { SetOffer(m_packetData); }
  void on_disable() override { m_countdown.stop(); }
};

// Counts down to the soonest end of the Limited packages, once a second of real time, while shown.
class TopMenuLimitedSeller : public TopMenuChild {
 public:
  engine::SequenceSlot m_countdown;
  void Init(TopMenuType type, const TableData::TableData_Menusettingbase* base) override;
  void ButtonEvent() override;
  void StartCountdown();

 protected:
  void on_enable() override { StartCountdown(); }
  void on_disable() override { m_countdown.stop(); }
};

class TopMenuBase : public engine::Component {
 public:
  static constexpr std::array<TopMenuType, 2> EVENT_TOPMENUS{TopMenuType::EVENT_MENU,
                                                             TopMenuType::FIRST_INAPP};
  static constexpr std::array<TopMenuType, 2> SPECIALSELLER_TOPMENUS{
      TopMenuType::SPECIAL_SELLER, TopMenuType::SPECIAL_SELLER_SELECT};
  // Every row re-computes its summary dot.
  static inline engine::Signal<> OnRefreshReddot;
  // Rows with m_leftMenu expand.
  static inline engine::Signal<> OnOpenLeftMenu;

  // Builds one button object under the parent (a TopMenuCache with its parts).
  std::function<engine::SceneObject*(engine::SceneObject& parent)> m_MenuTemplate;
  engine::Ref<MenuSpread> m_MenuSpread;
  engine::Ref<engine::SceneObject> m_GridLayoutGroup;
  std::vector<TopMenuType> m_liDefaultMenu;
  bool m_useSpecialSeller = false;
  bool m_useBuyInapp = false;
  bool m_useLimitedSeller = false;
  bool m_leftMenu = false;
  engine::Ref<engine::SceneObject> m_reddot;
  std::vector<engine::Ref<TopMenuChild>> m_liChildMenu;

  void Init();
  void SetMenu();
  void UpdateReddot();
  void AddMenu(TopMenuType type, bool refresh);
  void DelMenu(TopMenuType type, bool refresh);
  void CleanMenus(std::span<const TopMenuType> types);
  static bool IsContainsMenu(TopMenuType check, std::span<const TopMenuType> types);
  void SetActive(bool enable);
  void HandleRefresh() { Init(); }
  void HandleExpireSpecialSeller(const ZKShare::Define::SInstant&) { Init(); }
  void HandleShow();
  // Whether the type has news for the summary dot.
  static bool HasNews(TopMenuType type);
  // The offer button's type of an event: its SubMenuEventKey in capitals, EVENT_MENU when that
  // names no type.
  static TopMenuType BuyInAppMenuOf(const TableData::TableData_Event& event);

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void Unsubscribe();
};

namespace TopMenuKinds {
// Registers every button handler kind with the type registry by class name.
void Register();
}  // namespace TopMenuKinds

// The two rows of the lobby's button panel, in TopMenuPosition order.
class TopMenuController : public engine::Component {
 public:
  std::vector<engine::Ref<TopMenuBase>> m_liTopMenuList;

  // Rebuilds every row in order.
  void InitializeMenu();
  TopMenuBase* GetMenu(TopMenuPosition pos) const;
  void AddMenu(TopMenuPosition pos, TopMenuType type);
  void DelMenu(TopMenuPosition pos, TopMenuType type);
  // Shows or hides both rows.
  void SetActiveMenus(bool active);
  bool IsMenusShown() const;
};
