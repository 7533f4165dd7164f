/*
 * Builds rows of menu buttons from lists of menu types and the settings table. A row's Init runs
 * SetMenu, which renews the offer types in the list and then reuses, replaces or creates a handler
 * component for each button; the handler sets the button's looks through the TopMenuCache on its
 * object. A press reaches the handler's ButtonEvent, which for most kinds leads to a window, in
 * several cases behind the page wipe. While a row is enabled, class-wide signals send it back
 * through Init or have it recompute its summary dot.
 */
#include "ui/widgets/TopMenuBase.h"

#include <algorithm>
#include <cstdio>

#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "content/events/EventManager.h"
#include "content/friends/FriendManager.h"
#include "content/items/ItemManager.h"
#include "content/mail/MailManager.h"
#include "content/shop/CashShopManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "tables/Hooks.h"
#include "tables/registry/Content.h"
#include "tables/registry/Event.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/EventTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

// Pads to at least two digits: 5 gives "05" and 123 stays "123". The buffer holds any 64-bit
// value, which takes at most 20 characters with its sign.
std::string D2(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

std::vector<std::string> HoursMinutesSeconds(engine::TimeSpan t) {
  return {D2(t.hours()), D2(t.minutes()), D2(t.seconds())};
}

using CountdownText = std::pair<std::string, std::vector<std::string>> (*)(engine::TimeSpan);

// Each second of real time: one second less, then its text on the countdown label.
engine::Sequence CoCountdown(engine::Ref<TopMenuCache> cache, engine::TimeSpan remaining,
                             CountdownText text) {
  const engine::TimeSpan second = engine::TimeSpan::from_seconds(1);
  for (;;) {
    // Subtracted before the first text, so a countdown started with 10 seconds left shows 9 at
    // once. The loop has no end of its own: it runs until the owner's sequence slot is stopped.
    remaining = remaining - second;
    // Resolved anew on each pass, because the button can be destroyed during the wait.
    if (TopMenuCache* c = cache.get()) {
      const auto [key, params] = text(remaining);
      c->SetTimer(key, params);
    }
    // The time left is counted in steps and not read from the server clock again; only a restart
    // by the owner does that.
    co_await engine::real_seconds(1.0f);
  }
}

}  // namespace

// ---- Countdowns ----

bool TopMenuCountdown::ShowsSpecialSeller(engine::DateTime expire) { return expire.year() <= 2049; }

std::pair<std::string, std::vector<std::string>> TopMenuCountdown::SpecialSellerText(
    engine::TimeSpan remaining) {
  return {kTimeOut, HoursMinutesSeconds(remaining)};
}

std::pair<std::string, std::vector<std::string>> TopMenuCountdown::LimitedSellerText(
    engine::TimeSpan remaining) {
  // The comparison uses fractional days and the cast below cuts the fraction off: 1.5 days show as
  // day count 1, while 0.9 days show as hours, minutes and seconds.
  if (remaining.total_days() < 1.0) return {kTimeOut, HoursMinutesSeconds(remaining)};
  return {kDays, {std::to_string(static_cast<int64_t>(remaining.total_days()))}};
}

engine::TimeSpan TopMenuCountdown::LimitedSellerRemaining(const std::vector<engine::DateTime>& ends,
                                                          engine::DateTime now) {
  // An empty list has no smallest element to dereference, so it is answered here with a zero span.
  if (ends.empty()) return {};
  // With ends at 12:00 and 15:00 and the time at 11:00, one hour is left.
  return *std::ranges::min_element(ends) - now;
}

// ---- TopMenuCache ----

void TopMenuCache::SetAtlasIcon(AtlasType type, const std::string& name) {
  if (AtlasImage* icon = m_ImageIcon.get()) icon->SetAtlas(type, name);
}

void TopMenuCache::SetActiveRedDot(bool active) {
  if (AtlasImage* dot = m_RedDot.get()) dot->object().set_active(active);
}

// Looks the badge up by the base class, so a red dot of any kind is found; Init then compares its
// actual class.
RedDotBase* TopMenuCache::GetRedDotComponent() const {
  AtlasImage* dot = m_RedDot.get();
  return dot ? dot->object().get_component<RedDotBase>() : nullptr;
}

void TopMenuCache::AddRedDotComponent(const std::string& kind) {
  if (AtlasImage* dot = m_RedDot.get())
    engine::TypeRegistry::add_component_by_name(dot->object(), kind);
}

void TopMenuCache::SetHotIcon(bool active) {
  if (engine::SceneObject* hot = m_hotIcon.get()) hot->set_active(active);
}

void TopMenuCache::SetLocalizeKeyTitle(const std::string& key) {
  if (LocalizeString* title = m_cTitle.get()) title->SetLocaleKey(key);
}

void TopMenuCache::SetCustomTitle(const std::string& text) {
  if (LocalizeString* title = m_cTitle.get()) title->SetCustomText(text);
}

void TopMenuCache::SetTimerEnable(bool enable) {
  if (engine::SceneObject* timer = m_timerObject.get()) timer->set_active(enable);
}

void TopMenuCache::SetTimer(const std::string& key, const std::vector<std::string>& params) {
  if (LocalizeString* timer = m_timer.get()) timer->SetLocaleKey(key, params);
}

// Init comes here on every rebuild of the row. Without the clearing, a reused button would collect
// one more callback each time and a single press would run them all.
void TopMenuCache::ClearAddButtonEvent(std::function<void()> callback) {
  CustomButton* button = m_cButton.get();
  if (!button) return;
  button->ClearEvent();
  button->AddEvent(std::move(callback));
}

// ---- TopMenuChild ----

void TopMenuChild::CacheComponent() { m_cTopMenuCache = object().get_component<TopMenuCache>(); }

void TopMenuChild::Init(TopMenuType type, const TableData::TableData_Menusettingbase* base) {
  // The row and type are kept even when the cache or the row is missing and the looks cannot be
  // set.
  m_MenuInfo = base;
  MenuType = type;
  TopMenuCache* cache = m_cTopMenuCache.get();
  if (!cache || !base) return;
  cache->SetAtlasIcon(Utils::ParseEnum(base->AssBundle, AtlasType::NONE), base->Icon);
  cache->SetLocalizeKeyTitle(base->Name);
  // The button object can outlive this handler, since SetMenu swaps handlers on the same object.
  // The weak reference makes a press on a handler that is gone do nothing.
  cache->ClearAddButtonEvent([self = engine::Ref<TopMenuChild>(this)] {
    if (TopMenuChild* c = self.get()) c->ButtonEvent();
  });
  // A badge of another kind than the row names is replaced: a reused button must not keep the
  // news of the type it showed before (mail news on the quest button).
  RedDotBase* dot = cache->GetRedDotComponent();
  // typeid on the dereferenced pointer gives the class of the actual object, not RedDotBase, so
  // its name can be compared with the class name in the table row.
  if (dot && engine::demangled_type_name(typeid(*dot)) != base->RedDotComponent) {
    // Destroyed at once, so that the old badge is gone before the new kind is added to the same
    // object.
    engine::destroy_immediate(dot);
    dot = nullptr;
  }
  // A row that names no kind has already lost any old badge above, since no class name equals an
  // empty string.
  if (base->RedDotComponent.empty()) {
    cache->SetActiveRedDot(false);
  } else {
    cache->SetActiveRedDot(true);
    // A badge that is still here is of the right kind and is kept.
    if (!dot) cache->AddRedDotComponent(base->RedDotComponent);
  }
  cache->SetHotIcon(base->HotIcon);
  // Hidden for every kind. The two seller kinds show the countdown box again in their own Init,
  // which therefore has to call this one first.
  cache->SetTimerEnable(false);
}

void TopMenuChild::ButtonEvent() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void TopMenuChild::OpenLater(const engine::Hook<void()>& open, bool wipe) {
  // The hook is captured by reference and the wipe may run this after the method has returned, so
  // callers must pass a hook that lives on, like those in TopMenuSources.
  auto run = [&open] {
    // Tested when the opener runs, not when the button is pressed, so behind a wipe a hook
    // installed in between still counts.
    if (open) {
      open();
    } else {
      engine::log::error("top menu: " + std::string(open.name()) + " has no window to open");
    }
  };
  if (!wipe) {
    run();
    return;
  }
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE, run,
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void TopMenuShop::ButtonEvent() {
  // Cleared by the press itself, before the shop is opened.
  RedDotManager::Instance()->newCashShopAccountTop = false;
  TopMenuChild::ButtonEvent();
  OpenCashShopLater(DefineCashShop::CashShopCategoryType::Advenced,
                    DefineCashShop::CashShopTabType::Daily);
}

void TopMenuEvent::ButtonEvent() {
  TopMenuChild::ButtonEvent();
  OpenLater(TopMenuSources::OpenEventList, false);
}

// This kind adds no action to the click sound.
void TopMenuDaily::ButtonEvent() { TopMenuChild::ButtonEvent(); }

// The mailbox is fetched first; the mail screen opens once the reply has been applied.
void TopMenuPost::ButtonEvent() {
  TopMenuChild::ButtonEvent();
  MailManager::Instance()->Send_SearchMail([] { OpenLater(TopMenuSources::OpenMail, false); });
}

// The friend list is fetched first; the wipe and the friend popup follow once it was applied.
void TopMenuFriend::ButtonEvent() {
  RedDotManager::Instance()->newFriendAccountTop = false;
  FriendManager::Instance()->Send_FriendList([] { OpenLater(TopMenuSources::OpenFriends, true); });
}

void TopMenuInventory::ButtonEvent() {
  TopMenuChild::ButtonEvent();
  OpenLater(TopMenuSources::OpenInventory, false);
}

void TopMenuQuest::ButtonEvent() { OpenLater(TopMenuSources::OpenQuest, false); }

void TopMenuNotice::ButtonEvent() {
  TopMenuChild::ButtonEvent();
  ServiceManager::Instance()->ShowNotice(nullptr);
}

void TopMenuBuyInApp::SetBuyInAppData(const TableData::TableData_Event* event) {
  if (!event) return;
  m_eventData = event;
  // Either lookup can come back null. The offer row is tested right below, the preset in
  // PageTemplate.
  m_eventBuyInAppData = TableManager::Event::EventBuyInApp::Find(event->TypeEventID);
  m_eventPreset = TableManager::Event::EventPreset::Find(event->EventPreset);
  if (m_eventBuyInAppData) {
    m_triggerData = DefineEvent::TriggerData(m_eventBuyInAppData->Trigger, "", -1,
                                             m_eventBuyInAppData->index, {});
  }
}

// Empty in three cases: no preset, no page group for its id, or no page in the group that names a
// template. Pages naming "", "A" and "B" give "A".
std::string TopMenuBuyInApp::PageTemplate() const {
  if (!m_eventPreset) return {};
  const auto* pages = TableManager::Event::EventPage::FindMany(m_eventPreset->EventPageID);
  if (!pages) return {};
  for (const auto& page : *pages) {
    if (!page->EventPagePrefab.empty()) return page->EventPagePrefab;
  }
  return {};
}

void TopMenuBuyInApp::ButtonEvent() {
  // After the page wipe, the event's page host opens on the offer's page, initialized with the
  // event; without the event screens the request is logged.
  const TableData::TableData_Event* event = m_eventData;
  std::string page = PageTemplate();
  // The event pointer and page are captured by value, so the wipe's callback does not depend on
  // this button still existing or still holding the same event.
  auto open = [event, page] {
    // The hook is looked up when the wipe calls back, not at the press.
    const auto& host = EventManager::Hooks().openEventHost;
    if (event && host) {
      host(page, *event);
      return;
    }
    OpenedLog.push_back("EventParentPopup::InitPopup " + page + " " +
                        std::to_string(event ? event->EventID : 0));
  };
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE, open,
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void TopMenuSpecialSeller::Init(TopMenuType type,
                                const TableData::TableData_Menusettingbase* base) {
  TopMenuChild::Init(type, base);
  // Has to follow the base Init, which hides the countdown box.
  if (TopMenuCache* cache = m_cTopMenuCache.get()) cache->SetTimerEnable(true);
}

void TopMenuSpecialSeller::SetOffer(Shared<ZKShare::Define::SInstant> offer) {
  m_packetData = std::move(offer);
  // Stopped before any of the returns below, so a removed, endless or hidden offer leaves no old
  // countdown writing to the label.
  m_countdown.stop();
  TopMenuCache* cache = m_cTopMenuCache.get();
  if (!cache || !m_packetData) return;
  const engine::DateTime expire = m_packetData->expire;
  // An expiry in 2049 still gets a countdown; one in 2050 hides the box, and the offer itself
  // stays stored for the press.
  if (!TopMenuCountdown::ShowsSpecialSeller(expire)) {
    cache->SetTimerEnable(false);
    return;
  }
  cache->SetTimerEnable(true);
  // A hidden button starts its countdown when it is shown.
  if (!object().active_in_hierarchy()) return;
  // The time left is measured from the server time at this moment, so each restart corrects what
  // the one-second steps have drifted.
  m_countdown.start(*this,
                    CoCountdown(cache, expire - TimeManager::Instance()->GetServerNow(),
                                &TopMenuCountdown::SpecialSellerText),
                    "CoCountdown");
}

void TopMenuSpecialSeller::ButtonEvent() {
  TopMenuChild::ButtonEvent();
  // Without an offer the press ends with the click sound.
  if (m_packetData) CashShopManager::ShowInstantPopup(*m_packetData);
}

void TopMenuLimitedSeller::Init(TopMenuType type,
                                const TableData::TableData_Menusettingbase* base) {
  TopMenuChild::Init(type, base);
  if (TopMenuCache* cache = m_cTopMenuCache.get()) cache->SetTimerEnable(true);
}

// SetMenu does not call this directly. It hides and shows the buttons again, and on_enable then
// restarts the countdown with the current ends.
void TopMenuLimitedSeller::StartCountdown() {
  m_countdown.stop();
  const std::optional<std::vector<engine::DateTime>> ends = Hooks::Value(
      TopMenuSources::LimitedSellerEnds, std::optional<std::vector<engine::DateTime>>{});
  // No value means there is no Limited list, which is also the answer passed as the default for
  // the hook. A hidden button waits for on_enable.
  if (!ends || !object().active_in_hierarchy()) return;
  m_countdown.start(*this,
                    CoCountdown(m_cTopMenuCache,
                                TopMenuCountdown::LimitedSellerRemaining(
                                    *ends, TimeManager::Instance()->GetServerNow()),
                                &TopMenuCountdown::LimitedSellerText),
                    "CoCountdown");
}

void TopMenuLimitedSeller::ButtonEvent() {
  TopMenuChild::ButtonEvent();
  OpenCashShopLater(DefineCashShop::CashShopCategoryType::Pumpkin,
                    DefineCashShop::CashShopTabType::Limited);
}

void TopMenuChild::OpenCashShopLater(DefineCashShop::CashShopCategoryType category,
                                     DefineCashShop::CashShopTabType tab) {
  // The category and tab are captured by value because the wipe may call back after this method
  // has returned.
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [category, tab] {
        // The window is opened by its key and initialized by method name, so this code needs no
        // knowledge of the window's class.
        GuiBase* shop = GuiManager::Instance()->ShowByKey(
            "CashShopPopup", GuiManager::ELayerType::Front, true, std::nullopt);
        // The call by name takes generic values, so both enums are passed as 64-bit integers in
        // the order category, tab.
        const std::vector<engine::Value> args = {
            engine::Value(int64_t{engine::to_underlying(category)}),
            engine::Value(int64_t{engine::to_underlying(tab)})};
        // The null test comes first, so nothing is invoked on a missing window. A missing window
        // and a failed call are logged alike.
        if (!shop || !engine::TypeRegistry::invoke(*shop, "InitializePopup", args)) {
          OpenedLog.push_back("CashShopPopup::InitializePopup " + engine::enum_name(category) +
                              " " + engine::enum_name(tab));
        }
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// ---- TopMenuBase ----

void TopMenuBase::on_enable() {
  // Makes a repeated enable harmless: without it the row could be subscribed twice and rebuild
  // twice for one signal.
  Unsubscribe();
  // A special seller's end and any change of the offers rebuild the row.
  if (m_useSpecialSeller) {
    CashShopManager::OnExpireInstant.add<&TopMenuBase::HandleExpireSpecialSeller>(this);
    CashShopManager::OnRefreshInstant.add<&TopMenuBase::HandleRefresh>(this);
  }
  if (m_useBuyInapp) EventManager::OnRefreshBuyInapp.add<&TopMenuBase::HandleRefresh>(this);
  if (m_useLimitedSeller) TimeEventManager::OnDailyChange.add<&TopMenuBase::HandleRefresh>(this);
  OnRefreshReddot.add<&TopMenuBase::UpdateReddot>(this);
  OnOpenLeftMenu.add<&TopMenuBase::HandleShow>(this);
}

// Removes every handler whatever the m_use flags say, so a flag changed while the row was enabled
// leaves no subscription behind. The signals are static and outlive the row, so none may keep
// pointing to it.
void TopMenuBase::Unsubscribe() {
  CashShopManager::OnExpireInstant.remove(this, &TopMenuBase::HandleExpireSpecialSeller);
  CashShopManager::OnRefreshInstant.remove(this, &TopMenuBase::HandleRefresh);
  EventManager::OnRefreshBuyInapp.remove(this, &TopMenuBase::HandleRefresh);
  TimeEventManager::OnDailyChange.remove(this, &TopMenuBase::HandleRefresh);
  OnRefreshReddot.remove(this, &TopMenuBase::UpdateReddot);
  OnOpenLeftMenu.remove(this, &TopMenuBase::HandleShow);
}

void TopMenuBase::on_disable() { Unsubscribe(); }

void TopMenuBase::Init() {
  // Comes first, because the spread takes its size from the renewed list and the summary dot
  // searches that same list.
  SetMenu();
  if (MenuSpread* spread = m_MenuSpread.get()) {
    spread->InitializeSpread(1, static_cast<int32_t>(m_liDefaultMenu.size()));
  }
  UpdateReddot();
}

void TopMenuBase::SetMenu() {
  // 1-3: the offer buttons of the offers running now.
  CleanMenus(EVENT_TOPMENUS);
  // Kept in a local because the button loop below hands the same event to the offer button.
  const TableData::TableData_Event* event =
      m_useBuyInapp ? Hooks::Value(TopMenuSources::BuyInAppEvent,
                                   static_cast<const TableData::TableData_Event*>(nullptr))
                    : nullptr;
  // Offer types are removed and then appended, so a rebuild does not double them and they follow
  // the fixed entries. SHOP and QUEST with a running event and a limited sale become SHOP, QUEST,
  // EVENT_MENU, LIMITED_SELLER, when the event maps to EVENT_MENU.
  if (event) m_liDefaultMenu.push_back(BuyInAppMenuOf(*event));
  CleanMenus(std::array{TopMenuType::LIMITED_SELLER});
  if (m_useLimitedSeller && Hooks::Value(TopMenuSources::LimitedSellerOnSale, false)) {
    m_liDefaultMenu.push_back(TopMenuType::LIMITED_SELLER);
  }
  CleanMenus(SPECIALSELLER_TOPMENUS);
  // The hook is tested because it is called directly, without a default for the case that nothing
  // is installed.
  if (m_useSpecialSeller && TopMenuSources::SpecialSellerMenus) {
    // Added without a check for duplicates, so two running offers of the same type get two
    // buttons.
    for (TopMenuType t : TopMenuSources::SpecialSellerMenus()) m_liDefaultMenu.push_back(t);
  }
  // 4: every button hidden, 5: the list's buttons made, reused or given another handler.
  for (const auto& child : m_liChildMenu) {
    if (TopMenuChild* c = child.get()) c->object().set_active(false);
  }
  // Counts the buttons in use, not the types read, so a type that is skipped leaves no gap in the
  // row.
  size_t position = 0;
  int32_t seller = 0;  // the special seller offer the next special seller button shows
  for (TopMenuType type : m_liDefaultMenu) {
    const TableData::TableData_Menusettingbase* row = TableManager::MenuSetting::Find(type);
    if (!row) continue;  // a type without settings has no button
    TopMenuChild* child = position < m_liChildMenu.size() ? m_liChildMenu[position].get() : nullptr;
    // A button is reused only when its handler is of exactly the class the row names; otherwise
    // the object stays and just the handler is exchanged.
    if (child && engine::demangled_type_name(typeid(*child)) != row->Component) {
      // Taken before the handler is destroyed, as the object can no longer be reached through it
      // afterwards.
      engine::SceneObject& obj = child->object();
      engine::destroy_immediate(child);
      // The cast gives null when the name yields no component or one that is not a menu handler;
      // the check after the branches then skips the type.
      child = dynamic_cast<TopMenuChild*>(
          engine::TypeRegistry::add_component_by_name(obj, row->Component));
      if (child) child->CacheComponent();
      m_liChildMenu[position] = child;
    } else if (!child) {
      // Without a grid the new button goes directly under the row's own object.
      engine::SceneObject* parent = m_GridLayoutGroup.get() ? m_GridLayoutGroup.get() : &object();
      engine::SceneObject* obj = m_MenuTemplate ? m_MenuTemplate(*parent) : nullptr;
      if (!obj) continue;
      child = dynamic_cast<TopMenuChild*>(
          engine::TypeRegistry::add_component_by_name(*obj, row->Component));
      m_liChildMenu.emplace_back(child);
    }
    if (!child) continue;  // the row names no handler class
    // Needed for reused buttons too: a handler of the right class may have shown another type
    // before. It runs while the button is still hidden.
    child->Init(type, row);
    // Showing the button can run on_enable, which in a reused special seller starts a countdown
    // for the offer it held before. SetOffer below comes after this, stops that countdown and
    // starts the one for the new offer.
    child->object().set_active(true);
    if (IsContainsMenu(type, EVENT_TOPMENUS)) {
      if (auto* offer = dynamic_cast<TopMenuBuyInApp*>(child)) offer->SetBuyInAppData(event);
    } else if (IsContainsMenu(type, SPECIALSELLER_TOPMENUS)) {
      if (auto* offer = dynamic_cast<TopMenuSpecialSeller*>(child)) {
        offer->SetOffer(Hooks::Value(TopMenuSources::SpecialSellerOffer,
                                     Shared<ZKShare::Define::SInstant>{}, seller));
      }
      // Advances even when the handler's class takes no offer, so the first special seller button
      // asks for offer 0 and the second for offer 1.
      ++seller;
    }
    ++position;
  }
}

TopMenuType TopMenuBase::BuyInAppMenuOf(const TableData::TableData_Event& event) {
  return Utils::ParseEnum_Upper<TopMenuType>(event.SubMenuEventKey, TopMenuType::EVENT_MENU);
}

// Types without a case of their own, the offer types among them, never light the summary dot.
bool TopMenuBase::HasNews(TopMenuType type) {
  switch (type) {
    case TopMenuType::SHOP:
    case TopMenuType::EVENT:
    case TopMenuType::INVENTORY:
    case TopMenuType::QUEST:
      return Hooks::Value(TopMenuSources::News, false, type);
    // Either the account's new-mail flag or the mail manager is enough.
    case TopMenuType::POST:
      return AccountManager::Instance()->GetUserData().newmail ||
             MailManager::Instance()->GetEnableUseMail();
    case TopMenuType::FRIEND:
      return RedDotManager::Instance()->newFriendAccountTop;
    case TopMenuType::NOTICE:
      return ServiceManager::Instance()->CheckNewNotice();
    default:
      return false;
  }
}

void TopMenuBase::UpdateReddot() {
  engine::SceneObject* dot = m_reddot.get();
  MenuSpread* spread = m_MenuSpread.get();
  if (!dot || !spread) return;
  // An expanded row shows the buttons' own badges, so the summary dot is not needed.
  if (spread->IsShowing()) {
    dot->set_active(false);
    return;
  }
  // The first entry is left out because its button stays visible in a collapsed row: news on SHOP
  // alone in SHOP, QUEST leaves the dot off. The size test also keeps begin() + 1 inside an empty
  // list.
  const bool news = m_liDefaultMenu.size() > 1 &&
                    std::any_of(m_liDefaultMenu.begin() + 1, m_liDefaultMenu.end(), HasNews);
  dot->set_active(news);
}

// A type already in the list is ignored, and then no rebuild happens even when asked for. Without
// refresh the new button appears at the next Init. Offer types do not last here, since SetMenu
// removes them and adds back only what its hooks report.
void TopMenuBase::AddMenu(TopMenuType type, bool refresh) {
  if (IsContainsMenu(type, m_liDefaultMenu)) return;
  m_liDefaultMenu.push_back(type);
  if (refresh) Init();
}

void TopMenuBase::DelMenu(TopMenuType type, bool refresh) {
  auto it = std::find(m_liDefaultMenu.begin(), m_liDefaultMenu.end(), type);
  if (it == m_liDefaultMenu.end()) return;
  // Removes the first entry of the type only.
  m_liDefaultMenu.erase(it);
  if (refresh) Init();
}

void TopMenuBase::CleanMenus(std::span<const TopMenuType> types) {
  std::erase_if(m_liDefaultMenu, [&](TopMenuType t) { return IsContainsMenu(t, types); });
}

bool TopMenuBase::IsContainsMenu(TopMenuType check, std::span<const TopMenuType> types) {
  return std::find(types.begin(), types.end(), check) != types.end();
}

// Hiding the row also disables it, which drops its subscriptions, so signals raised while it is
// hidden do not reach it.
void TopMenuBase::SetActive(bool enable) { object().set_active(enable); }

void TopMenuBase::HandleShow() {
  MenuSpread* spread = m_MenuSpread.get();
  // Only left rows answer, and one that is already expanded is not spread again.
  if (m_leftMenu && spread && !spread->IsShowing()) spread->Show();
}

// ---- TopMenuController ----

void TopMenuController::InitializeMenu() {
  for (const auto& row : m_liTopMenuList) {
    if (TopMenuBase* r = row.get()) r->Init();
  }
}

TopMenuBase* TopMenuController::GetMenu(TopMenuPosition pos) const {
  // A negative position turns into a very large unsigned number, so the single bound check below
  // rejects it as well. Null is returned for a position without a row and for a row that is gone.
  const auto i = static_cast<size_t>(pos);
  return i < m_liTopMenuList.size() ? m_liTopMenuList[i].get() : nullptr;
}

void TopMenuController::AddMenu(TopMenuPosition pos, TopMenuType type) {
  if (TopMenuBase* row = GetMenu(pos)) row->AddMenu(type, true);
}

void TopMenuController::DelMenu(TopMenuPosition pos, TopMenuType type) {
  if (TopMenuBase* row = GetMenu(pos)) row->DelMenu(type, true);
}

void TopMenuController::SetActiveMenus(bool active) {
  for (const auto& row : m_liTopMenuList) {
    if (TopMenuBase* r = row.get()) r->SetActive(active);
  }
}

bool TopMenuController::IsMenusShown() const {
  // A missing row counts as shown, and so does an empty list. The test reads each row's own active
  // switch, not whether its parents are active.
  return std::ranges::all_of(m_liTopMenuList,
                             [](const auto& r) { return !r.get() || r->object().active_self(); });
}

// Has to run before the first row is built. Each name must be the class name exactly as the
// table's Component column has it: SetMenu creates handlers by that name and also compares it with
// the class of an existing handler. A new kind needs its own line here.
void TopMenuKinds::Register() {
  using engine::TypeRegistry;
  TypeRegistry::add<TopMenuShop>("TopMenuShop");
  TypeRegistry::add<TopMenuEvent>("TopMenuEvent");
  TypeRegistry::add<TopMenuDaily>("TopMenuDaily");
  TypeRegistry::add<TopMenuPost>("TopMenuPost");
  TypeRegistry::add<TopMenuFriend>("TopMenuFriend");
  TypeRegistry::add<TopMenuInventory>("TopMenuInventory");
  TypeRegistry::add<TopMenuQuest>("TopMenuQuest");
  TypeRegistry::add<TopMenuNotice>("TopMenuNotice");
  TypeRegistry::add<TopMenuSpecialSeller>("TopMenuSpecialSeller");
  TypeRegistry::add<TopMenuLimitedSeller>("TopMenuLimitedSeller");
  TypeRegistry::add<TopMenuBuyInApp>("TopMenuBuyInApp");
}
