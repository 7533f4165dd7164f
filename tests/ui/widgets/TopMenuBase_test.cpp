// The lobby's top menu bars: a rebuild reuses its buttons and replaces a handler in place when
// the class changes (with the badge of the new kind), the offer buttons follow the running
// offers, AddMenu of a present type never rebuilds, the collapsed row's summary dot counts the
// hidden buttons only, and the offer countdown texts.
#include "ui/widgets/TopMenuBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "content/events/EventManager.h"
#include "content/shop/CashShopManager.h"
#include "core/TimeManager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "engine/ui/controls.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/EventTables.h"
#include "ui/UiWorld.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/windows/UIScreenEffect.h"

// Two badge kinds of the test, registered by class name as the menu settings name them.
class TestMailDot : public RedDotBase {
 public:
  void HandleRedDotEvent() override { EnableDot(true); }
};
class TestQuestDot : public RedDotBase {
 public:
  // This kind turns its dot off, yet the rebuild test expects the badge object to be active with
  // it. There, an active badge object means that the button has a badge kind, not that there is
  // news.
  void HandleRedDotEvent() override { EnableDot(false); }
};

namespace uitest {
namespace {

using engine::SceneObject;

// The row calls this through m_MenuTemplate whenever it needs another button. Each part the cache
// points to is made here, under the new button, so a handler can be swapped later without touching
// the objects.
engine::SceneObject* Button(engine::SceneObject& parent) {
  SceneObject* obj = engine::create_object("Menu", &parent);
  auto* cache = obj->add_component<TopMenuCache>();
  cache->m_cButton = obj->add_component<CustomButton>();
  SceneObject* dot = PopupTemplates::Child(*obj, "RedDot", {0, 0}, {30, 30});
  dot->add_component<engine::ui::Image>();
  cache->m_RedDot = dot->add_component<AtlasImage>();
  cache->m_timerObject = PopupTemplates::Child(*obj, "Timer", {0, 0}, {30, 30});
  // The label hangs under the timer object, so switching that one object off hides the countdown
  // text too.
  cache->m_timer = PopupTemplates::Label(*cache->m_timerObject, "Text", {0, 0}, {30, 30});
  cache->m_hotIcon = PopupTemplates::Child(*obj, "Hot", {0, 0}, {30, 30});
  return obj;
}

class TopMenuBaseTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // The settings rows name handler and badge classes as strings, so the classes have to be
    // registered under exactly those names before a row builds its buttons.
    TopMenuKinds::Register();
    engine::TypeRegistry::add<TestMailDot>("TestMailDot");
    engine::TypeRegistry::add<TestQuestDot>("TestQuestDot");
    auto group = registrytest::MakeMinimalGroup();
    // An empty dot means a button without a badge. EVENT_MENU and FIRST_INAPP share one handler
    // class and differ only in their key.
    struct Setting {
      const char* key;
      const char* component;
      const char* dot;
    } settings[] = {
        {"SHOP", "TopMenuShop", ""},
        {"POST", "TopMenuPost", "TestMailDot"},
        {"QUEST", "TopMenuQuest", "TestQuestDot"},
        {"NOTICE", "TopMenuNotice", ""},
        {"FRIEND", "TopMenuFriend", "TestMailDot"},
        {"EVENT_MENU", "TopMenuBuyInApp", ""},
        {"FIRST_INAPP", "TopMenuBuyInApp", ""},
        {"LIMITED_SELLER", "TopMenuLimitedSeller", ""},
        {"SPECIAL_SELLER", "TopMenuSpecialSeller", ""},
    };
    int32_t index = 1;
    for (const Setting& s : settings) {
      auto row = registrytest::AddRow(group->MenuSettingBaseTable);
      row->Index = index++;
      row->Key = s.key;
      row->Component = s.component;
      row->RedDotComponent = s.dot;
      row->Name = std::string("menu_") + s.key;
    }
    // The event offer's rows: its buy-in-app offer, its preset and the preset's pages, the first
    // of them without a template.
    auto offer = registrytest::AddRow(group->EventBuyInAppTable);
    // The three tables are chained by id: an event with TypeEventID 30 finds this offer, its
    // EventPreset 40 finds the preset, and the preset's EventPageID 400 finds the pages. The index
    // 3 differs from the id 30 so that a lookup by the wrong column shows up.
    offer->index = 3;
    offer->EventBuyInAppID = 30;
    offer->Trigger = "StageClear:5";
    auto preset = registrytest::AddRow(group->EventPresetTable);
    preset->index = 40;
    preset->EventPageID = 400;
    for (const char* prefab : {"", "Page_Offer", "Page_Later"}) {
      auto page = registrytest::AddRow(group->EventPageTable);
      page->EventPageID = 400;
      page->EventPagePrefab = prefab;
    }
    // The special seller offers 1 and 2; offer 3 has no row.
    for (int32_t index : {1, 2}) registrytest::AddRow(group->CashShopInstantTable)->Index = index;
    // The tables are handed over only once every row is in, and before the menu row exists, since
    // building buttons reads them.
    ASSERT_TRUE(TableManager::Init(group).ok());

    SceneObject* panel =
        engine::create_object("Row", &GuiManager::Instance()->FrontCanvas()->object());
    // The panel is 110 by 150 and a cell 100 by 100, so just one button fits while the row is
    // collapsed.
    engine::ui::rect_of(*panel).size_delta = {110, 150};
    row = panel->add_component<TopMenuBase>();
    auto* spread = panel->add_component<MenuSpread>();
    spread->m_Parent = &engine::ui::rect_of(*panel);
    SceneObject* grid = PopupTemplates::Stretched(*panel, "Grid");
    auto* layout = grid->add_component<engine::ui::GridLayout>();
    layout->cell_size = {100, 100};
    spread->m_GridLayoutGroup = layout;
    row->m_MenuSpread = spread;
    row->m_GridLayoutGroup = grid;
    row->m_reddot = PopupTemplates::Child(*panel, "Summary", {0, 0}, {30, 30});
    row->m_MenuTemplate = Button;
  }
  void TearDown() override {
    // The tests store lambdas here that capture their locals by reference, and those locals are
    // gone when this runs. The hooks are static, so one left set would be called by a later test
    // with dangling references.
    TopMenuSources::BuyInAppEvent = nullptr;
    TopMenuSources::LimitedSellerOnSale = nullptr;
    TopMenuSources::SpecialSellerMenus = nullptr;
    TopMenuSources::SpecialSellerOffer = nullptr;
    TopMenuSources::LimitedSellerEnds = nullptr;
    TopMenuSources::News = nullptr;
    TopMenuChild::OpenedLog.clear();
    CashShopHooks::ShowInstantPopup = nullptr;
    UiWorld::TearDown();
  }
  // The row's shown handlers, with the row spread out (collapsed, it shows its first only).
  std::vector<std::string> Handlers() const {
    // Despite being const this changes the row: it stays spread out afterwards, which matters to
    // any check that expects the collapsed state.
    row->m_MenuSpread->Refresh(true, false);
    std::vector<std::string> names;
    for (const auto& c : row->m_liChildMenu) {
      // Buttons beyond the current menu are kept but inactive, so they are left out: after
      // shrinking to the shop alone, three exist and one name is returned.
      if (c.get() && c->object().active_self())
        names.push_back(engine::demangled_type_name(typeid(*c.get())));
    }
    return names;
  }
  // An empty string stands for a button without a badge component, which lets the cases compare
  // plain strings.
  static std::string DotKind(TopMenuChild* child) {
    RedDotBase* dot = child->m_cTopMenuCache->GetRedDotComponent();
    return dot ? engine::demangled_type_name(typeid(*dot)) : "";
  }
  bool Summary() const { return row->m_reddot->active_self(); }

  TopMenuBase* row = nullptr;
};

TEST_F(TopMenuBaseTest, ARebuildReusesButtonsAndReplacesAHandlerOfAnotherClassWithItsBadge) {
  row->m_liDefaultMenu = {TopMenuType::SHOP, TopMenuType::NOTICE, TopMenuType::POST};
  row->Init();
  EXPECT_EQ(Handlers(), (std::vector<std::string>{"TopMenuShop", "TopMenuNotice", "TopMenuPost"}));
  // The object's address is remembered to prove that later rebuilds keep the same button and
  // change only the handler on it.
  SceneObject* third = &row->m_liChildMenu[2]->object();
  EXPECT_EQ(DotKind(row->m_liChildMenu[2].get()), "TestMailDot");

  struct Case {
    const char* name;
    std::vector<TopMenuType> menus;
    std::vector<std::string> handlers;
    std::string thirdDot;  // the badge kind on the third button
    bool thirdDotShown;
  } cases[] = {
      {"post becomes quest",
       {TopMenuType::SHOP, TopMenuType::NOTICE, TopMenuType::QUEST},
       {"TopMenuShop", "TopMenuNotice", "TopMenuQuest"},
       "TestQuestDot",
       true},
      {"quest becomes notice without a badge",
       {TopMenuType::SHOP, TopMenuType::QUEST, TopMenuType::NOTICE},
       {"TopMenuShop", "TopMenuQuest", "TopMenuNotice"},
       "",
       false},
      {"the row shrinks", {TopMenuType::SHOP}, {"TopMenuShop"}, "", false},
  };
  // The cases run on one row without a reset, so each one starts from the buttons the previous
  // case left. Their order is part of the test: the second turns quest into notice only because
  // the first turned post into quest.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row->m_liDefaultMenu = c.menus;
    row->Init();
    EXPECT_EQ(Handlers(), c.handlers);
    EXPECT_EQ(row->m_liChildMenu.size(), 3u);  // buttons are made once and kept
    EXPECT_EQ(&row->m_liChildMenu[2]->object(), third);
    EXPECT_EQ(DotKind(row->m_liChildMenu[2].get()), c.thirdDot);
    EXPECT_EQ(row->m_liChildMenu[2]->m_cTopMenuCache->m_RedDot->object().active_self(),
              c.thirdDotShown);
  }
}

TEST_F(TopMenuBaseTest, OfferButtonsFollowTheRunningOffersAndAddMenuOfAPresentTypeNeverRebuilds) {
  // The event offer is listed although no event source is set, to show that building the row takes
  // out an offer that is not running.
  row->m_liDefaultMenu = {TopMenuType::SHOP, TopMenuType::EVENT_MENU, TopMenuType::LIMITED_SELLER};
  row->m_useBuyInapp = row->m_useLimitedSeller = row->m_useSpecialSeller = true;
  // The source reads this flag by reference, so flipping it changes what the next rebuild sees
  // without installing a new source.
  bool limited = true;
  TopMenuSources::LimitedSellerOnSale = [&] { return limited; };
  TopMenuSources::SpecialSellerMenus = [] {
    return std::vector<TopMenuType>{TopMenuType::SPECIAL_SELLER, TopMenuType::SPECIAL_SELLER};
  };
  row->Init();
  // The event offer is gone (no event shows one); the sellers follow their offers.
  EXPECT_EQ(row->m_liDefaultMenu,
            (std::vector<TopMenuType>{TopMenuType::SHOP, TopMenuType::LIMITED_SELLER,
                                      TopMenuType::SPECIAL_SELLER, TopMenuType::SPECIAL_SELLER}));
  limited = false;
  // The limited offer has ended by now, so any rebuild would drop its button. The count staying at
  // 4 therefore proves that adding a type already in the list does not rebuild.
  row->AddMenu(TopMenuType::SHOP, true);
  EXPECT_EQ(row->m_liDefaultMenu.size(), 4u);  // no rebuild: the limited seller stays
  // An absent type does rebuild: the limited seller goes, and the notice lands before the special
  // sellers, which are put back at the end. One out and one in leaves four again.
  row->AddMenu(TopMenuType::NOTICE, true);
  EXPECT_EQ(row->m_liDefaultMenu,
            (std::vector<TopMenuType>{TopMenuType::SHOP, TopMenuType::NOTICE,
                                      TopMenuType::SPECIAL_SELLER, TopMenuType::SPECIAL_SELLER}));
  // Removing a type that is not in the list leaves the list as it was.
  row->DelMenu(TopMenuType::QUEST, true);
  EXPECT_EQ(row->m_liDefaultMenu.size(), 4u);
}

TEST_F(TopMenuBaseTest, ASpecialSellerButtonOpensItsOwnOffer) {
  TopMenuSources::SpecialSellerMenus = [] {
    // Parentheses are needed: they make three copies of the type, where braces would try to list
    // two elements.
    return std::vector<TopMenuType>(3, TopMenuType::SPECIAL_SELLER);
  };
  TopMenuSources::SpecialSellerOffer = [](int32_t k) {
    auto offer = std::make_shared<ZKShare::Define::SInstant>();
    // The source counts from 0 and the offers from 1, so the third button asks for k = 2 and gets
    // offer 3, which the tables do not hold.
    offer->index = k + 1;
    offer->expire = *engine::DateTime::from_fields(2050, 1, 1);
    return offer;
  };
  std::vector<int32_t> opened;
  CashShopHooks::ShowInstantPopup = [&](const ZKShare::Define::SInstant& offer,
                                        DefineCashShop::SpecialSellerType) {
    opened.push_back(offer.index);
  };
  row->m_useSpecialSeller = true;
  row->m_liDefaultMenu = {TopMenuType::SHOP};
  row->Init();
  ASSERT_EQ(row->m_liChildMenu.size(), 4u);
  // The second button opens the second offer; the third's offer has no row and opens nothing.
  for (size_t i : {2u, 3u, 1u}) row->m_liChildMenu[i]->ButtonEvent();
  // The buttons are pressed in the order 2, 3, 1, so a handler that used the first or the latest
  // offer for every press would give another list. Button 2 opens offer 2, button 3 nothing,
  // button 1 offer 1.
  EXPECT_EQ(opened, (std::vector<int32_t>{2, 1}));
  EXPECT_TRUE(TopMenuChild::OpenedLog.empty());
}

TEST_F(TopMenuBaseTest, EachSpecialSellerButtonCountsDownItsOwnOffer) {
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  TopMenuSources::SpecialSellerMenus = [] {
    return std::vector<TopMenuType>{TopMenuType::SPECIAL_SELLER, TopMenuType::SPECIAL_SELLER};
  };
  // The start time is captured by value, so the end stays fixed however often a button asks for
  // its offer.
  TopMenuSources::SpecialSellerOffer = [now](int32_t k) {
    auto offer = std::make_shared<ZKShare::Define::SInstant>();
    offer->index = k + 1;
    offer->expire = k == 0
                        ? now + engine::TimeSpan::from_hours(26) + engine::TimeSpan::from_seconds(5)
                        : *engine::DateTime::from_fields(2050, 1, 1);  // never ends
    return offer;
  };
  row->m_useSpecialSeller = true;
  row->m_liDefaultMenu = {TopMenuType::SHOP};
  row->Init();
  // Collapsed, the row shows only the shop. It is spread out so that the two seller buttons are
  // active and can count.
  row->m_MenuSpread->Refresh(true, false);
  world().tick();
  TopMenuCache* first = row->m_liChildMenu[1]->m_cTopMenuCache.get();
  TopMenuCache* second = row->m_liChildMenu[2]->m_cTopMenuCache.get();
  EXPECT_TRUE(first->m_timerObject->active_self());
  EXPECT_EQ(first->m_timer->key, TopMenuCountdown::kTimeOut);
  ASSERT_TRUE(first->m_timer->paramList);
  const std::vector<std::string> shown = *first->m_timer->paramList;
  EXPECT_EQ(shown[0], "02");  // 26 hours: the day is not shown
  EXPECT_EQ(shown[1], "00");
  EXPECT_EQ(shown[2], "04");  // the first step already takes one second off
  EXPECT_FALSE(second->m_timerObject->active_self());

  // A second of real time takes a second off; a hidden row stops counting.
  world().run_seconds(2.5);
  EXPECT_EQ((*first->m_timer->paramList)[2], "02");
  row->object().set_active(false);
  world().run_seconds(2.0);
  EXPECT_EQ((*first->m_timer->paramList)[2], "02");
  // The second offer's label never received any numbers, so its countdown did not merely hide but
  // never ran.
  EXPECT_FALSE(second->m_timer->paramList && !second->m_timer->paramList->empty());
}

TEST_F(TopMenuBaseTest, TheLimitedSellerCountsDownToItsSoonestEndInDaysFromOneDay) {
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  using engine::TimeSpan;
  // The remainder is that of the earliest end and is not clamped: an end one hour ago wins over
  // one in two hours and gives minus one hour. An empty list gives zero.
  struct Case {
    const char* name;
    std::vector<TimeSpan> ends;  // from now
    TimeSpan remaining;
  } remainders[] = {
      {"no end", {}, TimeSpan{}},
      {"the soonest", {TimeSpan::from_hours(30), TimeSpan::from_hours(3)}, TimeSpan::from_hours(3)},
      {"one past", {TimeSpan::from_hours(-1), TimeSpan::from_hours(2)}, TimeSpan::from_hours(-1)},
  };
  // A fixed date serves here because the function takes the present as an argument and does not
  // read the clock.
  const engine::DateTime at = *engine::DateTime::from_fields(2025, 6, 1);
  for (const Case& c : remainders) {
    std::vector<engine::DateTime> ends;
    for (TimeSpan e : c.ends) ends.push_back(at + e);
    EXPECT_EQ(TopMenuCountdown::LimitedSellerRemaining(ends, at), c.remaining) << c.name;
  }

  // The later end comes first in the list, so taking the first entry would fail. The soonest is
  // 24:00:02; the first step makes it 24:00:01, still one day, and two more steps make it
  // 23:59:59.
  std::optional<std::vector<engine::DateTime>> ends = std::vector<engine::DateTime>{
      now + TimeSpan::from_hours(26), now + TimeSpan::from_hours(24) + TimeSpan::from_seconds(2)};
  TopMenuSources::LimitedSellerOnSale = [] { return true; };
  TopMenuSources::LimitedSellerEnds = [&] { return ends; };
  row->m_useLimitedSeller = true;
  row->m_liDefaultMenu = {TopMenuType::LIMITED_SELLER};
  row->Init();
  world().tick();
  LocalizeString* timer = row->m_liChildMenu[0]->m_cTopMenuCache->m_timer.get();
  EXPECT_EQ(timer->key, TopMenuCountdown::kDays);
  ASSERT_TRUE(timer->paramList);
  EXPECT_EQ(*timer->paramList, std::vector<std::string>{"1"});
  // Under a day left, the hours, minutes and seconds.
  world().run_seconds(2.5);
  EXPECT_EQ(timer->key, TopMenuCountdown::kTimeOut);
  EXPECT_EQ(*timer->paramList, (std::vector<std::string>{"23", "59", "59"}));

  // Without a Limited list, a button shown again counts nothing.
  ends.reset();
  row->object().set_active(false);
  // The key is blanked while the row is hidden, so any later step of the countdown would betray
  // itself by writing a key again.
  timer->SetLocaleKey("");
  row->object().set_active(true);
  world().run_seconds(1.5);
  EXPECT_EQ(timer->key, "");
}

TEST_F(TopMenuBaseTest, TheEventOfferButtonTakesItsEventAndOpensTheEventPopupAtItsPage) {
  // The key is matched without regard to case, and one that names no menu falls back to
  // EVENT_MENU.
  struct Case {
    const char* key;
    TopMenuType type;
  } keys[] = {{"first_inapp", TopMenuType::FIRST_INAPP},
              {"EVENT_MENU", TopMenuType::EVENT_MENU},
              {"no such menu", TopMenuType::EVENT_MENU}};
  TableData::TableData_Event event;
  for (const Case& c : keys) {
    event.SubMenuEventKey = c.key;
    EXPECT_EQ(TopMenuBase::BuyInAppMenuOf(event), c.type) << c.key;
  }

  // The press further down opens its popup behind a screen wipe, so the effect manager has to be
  // ready first.
  ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
  event.EventID = 77;
  event.TypeEventID = 30;
  event.EventPreset = 40;
  event.SubMenuEventKey = "FIRST_INAPP";
  // The button keeps the pointer it is given and not a copy, as the comparison with the event's
  // address shows, so the event has to outlive the button's use of it.
  TopMenuSources::BuyInAppEvent = [&] { return &event; };
  row->m_useBuyInapp = true;
  // The list asks for EVENT_MENU, but the event's key names FIRST_INAPP, and the rebuilt list
  // carries the event's type in its place.
  row->m_liDefaultMenu = {TopMenuType::SHOP, TopMenuType::EVENT_MENU};
  row->Init();
  EXPECT_EQ(row->m_liDefaultMenu,
            (std::vector<TopMenuType>{TopMenuType::SHOP, TopMenuType::FIRST_INAPP}));
  auto* offer = dynamic_cast<TopMenuBuyInApp*>(row->m_liChildMenu[1].get());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->m_eventData, &event);
  ASSERT_NE(offer->m_eventBuyInAppData, nullptr);
  EXPECT_EQ(offer->m_eventBuyInAppData->index, 3);
  ASSERT_NE(offer->m_eventPreset, nullptr);
  EXPECT_EQ(offer->m_eventPreset->EventPageID, 400);
  EXPECT_EQ(offer->m_triggerData.Index, 3);
  EXPECT_EQ(offer->m_triggerData.Trigger, "StageClear:5");
  // The pages are tried in table order and the first has an empty template name, so the second is
  // chosen and the third is not reached.
  EXPECT_EQ(offer->PageTemplate(), "Page_Offer");

  // The press opens the popup behind the wipe, at the first page that names a template.
  offer->ButtonEvent();
  EXPECT_TRUE(TopMenuChild::OpenedLog.empty());
  // Straight after the press the log is still empty; the popup opens only when the wipe has had
  // time to run.
  world().run_seconds(0.7);
  EXPECT_EQ(TopMenuChild::OpenedLog,
            std::vector<std::string>{"EventParentPopup::InitPopup Page_Offer 77"});

  // A rebuild without an event keeps what the button had.
  TopMenuSources::BuyInAppEvent = nullptr;
  offer->SetBuyInAppData(nullptr);
  EXPECT_EQ(offer->m_eventData, &event);
}

TEST_F(TopMenuBaseTest, TheOfferAndDayEventsRebuildOnlyTheRowsThatCarryThoseOffers) {
  // Each case pairs an event with the one switch that should make a row listen to it. The lambdas
  // capture nothing, so they convert to plain function pointers, and the switch is a member
  // pointer that the loop applies to the row.
  struct Case {
    const char* name;
    void (*raise)();
    bool TopMenuBase::*use;
  } cases[] = {
      {"a special seller ends",
       [] { CashShopManager::OnExpireInstant.raise(ZKShare::Define::SInstant{}); },
       &TopMenuBase::m_useSpecialSeller},
      {"the offers change", [] { CashShopManager::OnRefreshInstant.raise(); },
       &TopMenuBase::m_useSpecialSeller},
      {"the event offers change", [] { EventManager::OnRefreshBuyInapp.raise(); },
       &TopMenuBase::m_useBuyInapp},
      {"a new day", [] { TimeEventManager::OnDailyChange.raise(); },
       &TopMenuBase::m_useLimitedSeller},
  };
  // One flag drives all three sources, so whichever offer a case is about appears when it turns
  // true. The two other kinds stay out because their switches are off.
  bool limited = false;
  TopMenuSources::LimitedSellerOnSale = [&] { return limited; };
  TopMenuSources::SpecialSellerMenus = [&] {
    return limited ? std::vector<TopMenuType>{TopMenuType::SPECIAL_SELLER}
                   : std::vector<TopMenuType>{};
  };
  TableData::TableData_Event offerEvent;
  TopMenuSources::BuyInAppEvent = [&]() -> const TableData::TableData_Event* {
    return limited ? &offerEvent : nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool carried : {false, true}) {
      // All three switches are cleared first, so that nothing carries over from the case before
      // and just the switch under test is on.
      row->m_useSpecialSeller = row->m_useBuyInapp = row->m_useLimitedSeller = false;
      row->*c.use = carried;
      row->m_liDefaultMenu = {TopMenuType::SHOP};
      limited = false;
      // Shown again, the row takes the subscriptions of its switches.
      row->object().set_active(false);
      row->object().set_active(true);
      row->Init();
      // The offer starts only after the row is built, so the list can grow from 1 to 2 only
      // through a rebuild caused by the event.
      limited = true;
      c.raise();
      EXPECT_EQ(row->m_liDefaultMenu.size(), carried ? 2u : 1u) << carried;
      // A hidden row listens to nothing.
      limited = false;
      row->object().set_active(false);
      c.raise();
      // The offers are off again, so a hidden row that still listened would rebuild and fall back
      // to 1. Only the pass with the switch on can tell the difference.
      EXPECT_EQ(row->m_liDefaultMenu.size(), carried ? 2u : 1u) << carried;
      row->object().set_active(true);
    }
  }
}

TEST_F(TopMenuBaseTest, TheSummaryDotCountsHiddenButtonsOnlyWhileCollapsed) {
  AccountManager* account = AccountManager::Instance();
  // The first menu in the list is the one left visible when collapsed. The mail flag gives news to
  // the post button and the shop flag to the shop button, so the same shop news counts or not
  // depending on its place.
  struct Case {
    const char* name;
    std::vector<TopMenuType> menus;
    bool mail, shop;
    bool summary;
  } cases[] = {
      {"new mail behind the shop", {TopMenuType::SHOP, TopMenuType::POST}, true, false, true},
      {"shop news on the visible button",
       {TopMenuType::SHOP, TopMenuType::POST},
       false,
       true,
       false},
      {"shop news hidden", {TopMenuType::POST, TopMenuType::SHOP}, false, true, true},
      {"no news", {TopMenuType::SHOP, TopMenuType::POST}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    account->UpdateNewMail(c.mail);
    TopMenuSources::News = [&](TopMenuType t) { return t == TopMenuType::SHOP && c.shop; };
    row->m_liDefaultMenu = c.menus;
    // The mail flag and the news source are set before the rebuild, which is what works out the
    // summary dot from them.
    row->Init();
    EXPECT_EQ(Summary(), c.summary);
  }
  // Expanding hides it; collapsing re-computes it (the spread raises the refresh each time).
  account->UpdateNewMail(true);
  row->m_liDefaultMenu = {TopMenuType::SHOP, TopMenuType::POST};
  row->Init();
  // This has to hold first: with the dot already off, the check after expanding would pass without
  // proving anything.
  ASSERT_TRUE(Summary());
  row->m_MenuSpread->Refresh(true, false);
  EXPECT_FALSE(Summary());
  row->m_MenuSpread->Refresh(false, false);
  EXPECT_TRUE(Summary());
}

TEST(TopMenuCountdown, TheOfferCountdownTexts) {
  using engine::TimeSpan;
  const TimeSpan dayAndTwoHours = TimeSpan::from_hours(26) + TimeSpan::from_seconds(5);
  struct Case {
    const char* name;
    TimeSpan remaining;
    // The two sellers word the same time differently. The special seller gives hours, minutes and
    // seconds with whole days dropped, so 26 hours and 5 seconds is 02, 00, 05. The limited seller
    // gives whole days from one day on, and the same three parts below that.
    std::pair<std::string, std::vector<std::string>> special, limited;
  } cases[] = {
      {"a day and two hours",
       dayAndTwoHours,
       {TopMenuCountdown::kTimeOut, {"02", "00", "05"}},
       {TopMenuCountdown::kDays, {"1"}}},
      {"under a day",
       TimeSpan::from_seconds(3 * 3600 + 7 * 60 + 9),
       {TopMenuCountdown::kTimeOut, {"03", "07", "09"}},
       {TopMenuCountdown::kTimeOut, {"03", "07", "09"}}},
      {"three days",
       TimeSpan::from_hours(72),
       {TopMenuCountdown::kTimeOut, {"00", "00", "00"}},
       {TopMenuCountdown::kDays, {"3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TopMenuCountdown::SpecialSellerText(c.remaining), c.special);
    EXPECT_EQ(TopMenuCountdown::LimitedSellerText(c.remaining), c.limited);
  }
  // The start of 2050 is the limit that marks an offer without an end: a day earlier still gets a
  // countdown, the date itself does not.
  EXPECT_TRUE(TopMenuCountdown::ShowsSpecialSeller(*engine::DateTime::from_fields(2049, 12, 31)));
  EXPECT_FALSE(TopMenuCountdown::ShowsSpecialSeller(*engine::DateTime::from_fields(2050, 1, 1)));
}

}  // namespace
}  // namespace uitest
