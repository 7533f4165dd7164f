// The completion event's page: the step lighting, bar and cake of a completion percentage, the
// material slide's text, the most units a hand-in allows, and the page against the loopback game
// server: opened from its banner after Manufacture/Enter, its material rows, a hand-in of 3 sent
// from the insert popup and the page redrawn from the reply with its toast, the amount buttons'
// bounds and nothing sent without units, a material without target or status entry, the step
// rewards' bubble in pooled slots, the cake picture from the event textures, the close through
// the wipe to the event list, and the day change after the event's end closing both popups.

#include "screens/events/EventCompletePopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "EventPageFixture.h"
#include "account/TimeEventManager.h"
#include "content/items/ItemFixture.h"
#include "content/items/ItemManager.h"
#include "content/items/ItemServices.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "localization/LocalizeManager.h"
#include "model/DefineObjectPool.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventScreens.h"
#include "support/TempPaths.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/ToastMessagePopup.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Lit = std::vector<bool>;

// The bar stands at the last step reached, not at the percentage itself: 55 against steps 20, 50
// and 80 lights two steps, fills 0.5 and picks cake 2. Reaching a step is inclusive, so 20 lights
// the step at 20 and a step at 0 is lit from the start, with cake 1 although the fill is still 0.
TEST(EventCompleteRulesTest, StepsLightTheBarStandsAtTheLastStepReachedAndTheCakeGrows) {
  const std::vector<int32_t> steps{20, 50, 80};
  const struct {
    float percent;
    std::vector<int32_t> steps;
    // The number of step objects on the page, which may differ from the number of steps; lit has
    // one entry for each object.
    size_t objects;
    Lit lit;
    float fill;
    // Index of the cake picture: the count of steps reached, where 0 is the picture before the
    // first step.
    size_t cake;
  } cases[] = {
      {55, steps, 5, {true, true, false, false, false}, 0.5f, 2},
      {10, steps, 5, {false, false, false, false, false}, 0.0f, 0},
      {20, steps, 3, {true, false, false}, 0.2f, 1},
      {100, steps, 3, {true, true, true}, 0.8f, 3},
      // The fifth step and any later one show the last picture.
      {100, {10, 20, 30, 40, 50}, 5, {true, true, true, true, true}, 0.5f, 5},
      {100, {10, 20, 30, 40, 50, 60, 70}, 7, Lit(7, true), 0.7f, 5},
      // More step objects than steps: the rest stay dark.
      {100, {10}, 3, {true, false, false}, 0.1f, 1},
      {0, {0, 30}, 2, {true, false}, 0.0f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << " with " << c.steps.size() << " steps");
    // The last argument is the number of cake pictures, so the index stays within 0 to 5: seven
    // steps reached still give 5.
    const auto progress = EventCompleteRules::GetProgress(c.percent, c.steps, c.objects, 6);
    EXPECT_EQ(progress.lit, c.lit);
    EXPECT_FLOAT_EQ(progress.fill, c.fill);
    EXPECT_EQ(progress.cake, c.cake);
  }
}

// The percentage is cut, not rounded, so 99.99 reads 99% and a material just short of its target
// doesn't show as complete. The counts are printed as given beside it.
TEST(EventCompleteRulesTest, TheSlideShowsTheTruncatedPercentAndTheCounts) {
  const struct {
    float percent;
    int32_t curr, max;
    const char* text;
  } cases[] = {
      {24.6f, 123, 500, "24%  <color=#F7D250>(123/500)</color>"},
      {100.0f, 500, 500, "100%  <color=#F7D250>(500/500)</color>"},
      {99.99f, 9999, 10000, "99%  <color=#F7D250>(9999/10000)</color>"},
      {0.0f, 0, 40, "0%  <color=#F7D250>(0/40)</color>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EventCompleteRules::SlideText(c.percent, c.curr, c.max), c.text);
}

// Each cost allows owned / amount whole units; the smallest of these, the units still needed and
// 9999 is the answer. 35 owned at 10 each gives 3, and with only 2 units needed gives 2. With 45
// owned, costs of 10 and 20 allow 4 and 2, so 2 remains.
TEST(EventCompleteRulesTest, TheMostIsWhatTheOwnedMaterialAffordsWithinTheUnitsStillNeeded) {
  const auto currency = [](int64_t amount) {
    return Helper_Reward::MakeCurrency(D::Currency::GOLD, amount);
  };
  // A cost that is neither currency nor item: the case below owns 0 of it and still gets all 40
  // units.
  Rewards hero;
  hero.wealth = D::Wealth::HERO;
  hero.Hero.Amount = 5;
  const struct {
    const char* name;
    RewardList costs;
    int64_t owned;
    int32_t needed, most;
  } cases[] = {
      {"35 owned, 10 each, 100 needed", {currency(10)}, 35, 100, 3},
      {"35 owned, 10 each, 2 needed", {currency(10)}, 35, 2, 2},
      {"nothing owned", {currency(10)}, 0, 100, 0},
      {"more than 9999 hand-ins", {currency(1)}, 50000, 20000, 9999},
      {"a cost of nothing never limits", {currency(0)}, 0, 40, 40},
      {"other kinds always suffice", {hero}, 0, 40, 40},
      {"nothing more needed", {currency(10)}, 35, 0, 0},
      {"two costs: the scarcer limits", {currency(10), currency(20)}, 45, 100, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The lookup answers the same count for whichever cost it is asked about, so in the case with
    // two costs each is measured against the full 45.
    const int64_t owned = c.owned;
    EXPECT_EQ(
        EventCompleteRules::MaxAmount(c.costs, c.needed, [owned](const Rewards&) { return owned; }),
        c.most);
  }
}

// Complete fills the tables and starts the events, then OpenFromList walks from the list's banner
// to the page; a test calls them in that order. Bundles a test ships into the temporary paths are
// written before Complete. The managers are singletons that outlive a test, so TearDown has to
// undo what was put into them.
class EventCompletePage : public eventscreentest::EventScreenTest {
 protected:
  static constexpr int32_t kMaterialItem = 900;
  void SetUp() override {
    // Made before the base fixture sets up and dropped after it has torn down, so the paths exist
    // for as long as the base runs.
    temp_.emplace();
    EventScreenTest::SetUp();
    EventScreens::Register();
    game_.answer(Area::Mission, Action::Enter, Ok(""));
    game_.answer(Area::Quest, Action::Enter, Ok(""));
    LocalizeManager* localize = LocalizeManager::Instance();
    localize->ChangeLocale(LocaleLanguageType::English, false, true, false);
    // The item row's name is this key, so the page's texts receive "Flour" as their parameter.
    ASSERT_TRUE(localize->InitLocalizeCmd("item_cake_flour", "Flour").ok());
  }
  void TearDown() override {
    // The event state, the item stack and the refresh handlers would otherwise carry over into the
    // next test.
    EventManager::Instance()->m_completePacketData = nullptr;
    ItemManager::Instance()->ImportItem(std::make_shared<D::SItem>(kMaterialItem, 0));
    itemtest::ClearItemServices();
    EventListEvents::OnRefresh.clear();
    EventScreenTest::TearDown();
    temp_.reset();
  }
  // Completion event 3 ending on `end`: material 31 (10 of item 900 per unit, target 100) and 32
  // (50 gold per unit, target `goldTarget`), steps at 80, 20 and 50 % with rewards of 5, 1 and 2
  // gold and a gem; the player owns 35 of the item.
  void Complete(const char* end = "2024-03-08 00:00:00", int32_t goldTarget = 500) {
    // The number 3 joins the preset, the page, the event and the material rows; the page's prefab
    // name decides which popup the host opens.
    Preset(3);
    Page(3, "EventCompletePopup");
    Event("COMPLETE", 3, 3, end);
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = kMaterialItem, item->Name = "item_cake_flour", item->UIIcon = "Icon_Flour";
    const struct {
      int32_t index;
      const char* cost;
      int32_t count;
    } materials[] = {{31, "ITEM,900,10", 100}, {32, "CURRENCY,GOLD,50", goldTarget}};
    // The row order is the order on the page: Row(page, 0) is material 31 and Row(page, 1) is
    // material 32. Both name mission 30, the key under which the step rows below are found.
    for (const auto& m : materials) {
      auto row = registrytest::AddRow(group->EventCompleteTable);
      row->index = m.index, row->EventCompleteID = 3, row->EventCompleteMissionID = 30;
      row->ExchageCurrency = m.cost, row->CompleteCount = m.count;
    }
    // The steps stand out of order in the table, so the page has to sort them and keep each reward
    // with its own percentage: 20 gives 1 gold, 50 gives 2 gold and the gem, 80 gives 5 gold.
    const std::pair<const char*, const char*> steps[] = {
        {"EVENT_COMPLETE;80", "CURRENCY,GOLD,5"},
        {"EVENT_COMPLETE;20", "CURRENCY,GOLD,1"},
        {"EVENT_COMPLETE;50", "CURRENCY,GOLD,2,CURRENCY,STAR,1"}};
    for (const auto& [trigger, reward] : steps) {
      auto row = registrytest::AddRow(group->EventCompleteMissionTable);
      row->index = static_cast<int32_t>(group->EventCompleteMissionTable->List.size());
      row->EventCompleteMissionID = 30, row->Trigger = trigger,
      row->EventCompleteMissionReward = reward;
    }
    // Start comes after the last row is added, because it builds the tables from the group.
    Start();
    ItemServices::Install();
    // An import sets the stack's count and doesn't add to it, which is how a later import of 0
    // takes the material away.
    ItemManager::Instance()->ImportItem(std::make_shared<D::SItem>(kMaterialItem, 35));
  }
  // The event list, the completion banner tapped, the state's reply and the wipe: the page.
  EventCompletePopup* OpenFromList(const std::string& state) {
    // The state is the reply's JSON fields and must be registered before the banner is clicked. A
    // step that fails returns null, so callers assert on the page first.
    game_.answer(Area::Manufacture, Action::Enter, Ok(state));
    auto* list = GuiManager::Instance()->Show<EventListPopup>(GuiManager::ELayerType::Front, true);
    if (!list) return nullptr;
    list->InitEventList();
    // Complete adds a single event, so its banner is the first row.
    engine::SceneObject* row = list->m_scrollContent->GetInstanceObject(0);
    if (!row || !drv::click(row->find_child("Banner"))) return nullptr;
    // Both values are read between the click and the reply: the count to prove that exactly one
    // request follows, the flag to prove that the page isn't up before its state has arrived.
    const size_t sent = game_.requests().size();
    shownBeforeReply = Shown<EventParentPopup>() != nullptr;
    if (!Settle()) return nullptr;
    const auto requests = game_.requests();
    enterSent = requests.size() == sent + 1 && requests.back().path == "/Manufacture/Enter";
    world().run_seconds(0.7);  // the wipe's cover
    EventParentPopup* host = Shown<EventParentPopup>();
    // The host owns the page; the returned pointer is valid only while the host keeps it as its
    // current event.
    auto* page = host ? dynamic_cast<EventCompletePopup*>(host->m_currEvent.get()) : nullptr;
    // Lets the wipe run out, so that it no longer covers the page when the test starts clicking.
    world().run_seconds(1.0);
    return page;
  }
  static EventCompleteEntity* Row(EventCompletePopup* page, int32_t index) {
    engine::SceneObject* obj = page->m_scrollcontentEntity->GetInstanceObject(index);
    return obj ? obj->get_component<EventCompleteEntity>() : nullptr;
  }
  // A missing row gives a text that matches no expectation, so the test fails with a readable
  // message and doesn't dereference null.
  static std::string SlideOf(EventCompleteEntity* row) {
    return row ? row->m_slide->m_percent->GetText() : "(no row)";
  }
  // The page has five step objects while the tables have three steps, so the last two entries stay
  // false.
  static Lit LitSteps(EventCompletePopup* page) {
    Lit out;
    for (const auto& step : page->m_progressActiveSteps) out.push_back(step->active_self());
    return out;
  }
  // The localization key of the toast on screen, or an empty string when there is none, it is
  // inactive or it has no text.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_self() && toast->m_ViewText ? toast->m_ViewText->key
                                                                       : "";
  }
  // Looked up afresh on each call, so a null result tells that the popup has closed.
  static EventCompleteInsertPopup* Insert() { return Shown<EventCompleteInsertPopup>(); }
  static engine::SceneObject* InsertControl(const char* name) {
    EventCompleteInsertPopup* popup = Insert();
    return popup ? popup->object().find_child("Frame")->find_child(name) : nullptr;
  }

  std::optional<testsupport::TempPaths> temp_;
  // Both start at the value that fails the test, so an OpenFromList that returns early can't pass
  // for a correct order.
  bool enterSent = false, shownBeforeReply = true;
};

// The steps follow the event's own percentage (55 passes 20 and 50), while each material's slide
// follows its pushcnt against its target.
TEST_F(EventCompletePage, TheBannerFetchesTheStateFirstAndThePageShowsStepsAndMaterials) {
  Complete();
  EventCompletePopup* page = OpenFromList(
      R"("percent":55,"status":[{"index":31,"pushcnt":90},{"index":32,"pushcnt":123}])");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(enterSent);
  EXPECT_FALSE(shownBeforeReply) << "the page waits for the state";
  EXPECT_EQ(page->m_completeStepList, (std::vector<int32_t>{20, 50, 80}));
  EXPECT_EQ(LitSteps(page), (Lit{true, true, false, false, false}));
  EXPECT_FLOAT_EQ(page->m_progressImage->Parent()->fill_amount, 0.5f);
  EXPECT_EQ(page->m_scrollcontentEntity->itemCount(), 2);
  EventCompleteEntity* flour = Row(page, 0);
  EventCompleteEntity* gold = Row(page, 1);
  ASSERT_TRUE(flour && gold);
  EXPECT_EQ(SlideOf(flour), "90%  <color=#F7D250>(90/100)</color>");
  EXPECT_FLOAT_EQ(flour->m_slide->m_slider->value(), 0.9f);
  EXPECT_EQ(flour->m_slide->m_itemIcon->GetImageName(), "Icon_Flour");
  EXPECT_EQ(SlideOf(gold), "24%  <color=#F7D250>(123/500)</color>");
  // 123 of 500 is 24.6 %: the text cuts it to 24%, but the slider keeps the fraction.
  EXPECT_NEAR(gold->m_slide->m_slider->value(), 0.246f, 1e-6f);
  EXPECT_EQ(flour->m_title->Key(), "event_1years_cake_material_title");
  ASSERT_TRUE(flour->m_title->paramList);
  EXPECT_EQ(*flour->m_title->paramList, std::vector<std::string>{"Flour"});
  EXPECT_EQ(gold->m_desc->Key(), "event_1years_cake_material_desc");
}

TEST_F(EventCompletePage, AHandInOfThreeSendsInsertAndTheReplyRedrawsThePage) {
  Complete();
  EventCompletePopup* page = OpenFromList(R"("percent":45,"status":[{"index":31,"pushcnt":90}])");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(LitSteps(page), (Lit{true, false, false, false, false}));
  EventCompleteEntity* flour = Row(page, 0);
  ASSERT_NE(flour, nullptr);
  ASSERT_TRUE(drv::click(flour->object().find_child("Send")));
  EventCompleteInsertPopup* popup = Insert();
  ASSERT_NE(popup, nullptr);
  // 35 of the item at 10 a unit with 10 units still needed: 3 at most, 1 to start.
  EXPECT_EQ(popup->m_nMaxAmount, 3);
  EXPECT_EQ(popup->m_nAmount, 1);
  EXPECT_EQ(popup->m_SilderText->GetText(), "<color=#73EF37>1</color>/3");
  EXPECT_EQ(popup->m_ExchangeCountText->GetText(), "<color=#795A37>1</color>/3");
  EXPECT_EQ(popup->m_titleText->Key(), "event_1years_cake_title");
  ASSERT_TRUE(popup->m_desc->paramList);
  EXPECT_EQ(*popup->m_desc->paramList, std::vector<std::string>{"Flour"});
  // Two presses take the amount from 1 to the most, 3, which puts the slider at its end.
  ASSERT_TRUE(drv::click(InsertControl("Plus1")));
  ASSERT_TRUE(drv::click(InsertControl("Plus1")));
  EXPECT_EQ(popup->m_nAmount, 3);
  EXPECT_FLOAT_EQ(popup->m_AmountSilder->value(), 1.0f);

  // Registered before the click that asks for it. The numbers fit a hand-in of 3: 90 + 3 = 93
  // units and 35 - 30 = 5 items left; the percentage rises from 45 to 60 and so passes the step at
  // 50.
  game_.answer(
      Area::Manufacture, Action::Insert,
      Ok(R"("percent":60,"status":[{"index":31,"pushcnt":93}],"items":[{"tableid":900,"count":5}])"));
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(InsertControl("Insert")));
  ASSERT_TRUE(Settle());
  const auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 1);
  EXPECT_EQ(requests.back().path, "/Manufacture/Insert");
  const auto* insert = requests.back().as<ServerProtocol::ReqManufactureInsert>();
  ASSERT_NE(insert, nullptr);
  EXPECT_EQ(insert->index, 31);
  EXPECT_EQ(insert->amount, 3);
  // The page redrawn from the reply, the toast, the popup closed, the material's stack written.
  EXPECT_EQ(SlideOf(Row(page, 0)), "93%  <color=#F7D250>(93/100)</color>");
  EXPECT_EQ(LitSteps(page), (Lit{true, true, false, false, false}));
  EXPECT_EQ(ToastKey(), "event_1years_give_item_toast");
  EXPECT_EQ(Insert(), nullptr);
  // The stack comes from the reply's items entry.
  EXPECT_EQ(ItemManager::Instance()->GetItemAmount(kMaterialItem), 5);
}

TEST_F(EventCompletePage, TheAmountButtonsKeepWithinOneAndTheMostAndNoUnitsSendNothing) {
  Complete();
  EventCompletePopup* page = OpenFromList(R"("percent":0,"status":[{"index":31,"pushcnt":90}])");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(drv::click(Row(page, 0)->object().find_child("Send")));
  ASSERT_NE(Insert(), nullptr);
  // The presses run on one popup, each from the amount the last one left: at 1 both minus buttons
  // change nothing, Plus10 stops at 3, and Minus10 from 2 stops at 1.
  const struct {
    const char* button;
    int32_t amount;
  } presses[] = {{"Minus1", 1}, {"Minus10", 1}, {"Plus10", 3},
                 {"Plus1", 3},  {"Minus1", 2},  {"Minus10", 1}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.button);
    ASSERT_TRUE(drv::click(InsertControl(p.button)));
    EXPECT_EQ(Insert()->m_nAmount, p.amount);
  }
  // The popup is closed so that the next Send opens it with limits worked out from the changed
  // stack.
  Insert()->OnExit();
  ASSERT_TRUE(Settle());

  // Without the material nothing may be handed in: the amount is 0 and the hand-in sends nothing.
  ItemManager::Instance()->ImportItem(std::make_shared<D::SItem>(kMaterialItem, 0));
  ASSERT_TRUE(drv::click(Row(page, 0)->object().find_child("Send")));
  EventCompleteInsertPopup* popup = Insert();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_nMaxAmount, 0);
  EXPECT_EQ(popup->m_nAmount, 0);
  // 0 of 0 must give a slider value of 0; a plain division would give NaN, which fails this
  // comparison.
  EXPECT_EQ(popup->m_AmountSilder->value(), 0.0f);
  ASSERT_TRUE(drv::click(InsertControl("Plus1")));
  EXPECT_EQ(popup->m_nAmount, 0);
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(InsertControl("Insert")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent);
  // With nothing sent the popup stays open.
  EXPECT_NE(Insert(), nullptr);
}

// A target of 0 can't be divided by, so the row counts as full: 100% and slider 1, with the raw
// counts 4/0. A material missing from the status counts as 0 handed in. The full row lights no
// step, since the event's percentage is still 0.
TEST_F(EventCompletePage, AMaterialWithoutTargetShowsFullAndOneWithoutStatusEntryNone) {
  Complete("2024-03-08 00:00:00", 0);
  // No status entry for material 31; material 32 has a target of 0.
  EventCompletePopup* page = OpenFromList(R"("percent":0,"status":[{"index":32,"pushcnt":4}])");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(SlideOf(Row(page, 0)), "0%  <color=#F7D250>(0/100)</color>");
  EXPECT_EQ(SlideOf(Row(page, 1)), "100%  <color=#F7D250>(4/0)</color>");
  EXPECT_FLOAT_EQ(Row(page, 1)->m_slide->m_slider->value(), 1.0f);
  EXPECT_EQ(LitSteps(page), Lit(5, false));
}

TEST_F(EventCompletePage, AStepShowsItsOwnRowsRewardAndAStepWithoutSlotsShowsNothing) {
  // The pooled slot's bundle has to be in the shipped paths before Complete starts the events.
  ASSERT_TRUE(eventscreentest::ShipPooledRewardSlot(temp_->paths()).ok());
  Complete();
  EventCompletePopup* page = OpenFromList(R"("percent":0,"status":[])");
  ASSERT_NE(page, nullptr);
  EventCompleteRewardView* view = page->m_eventCompleteView.get();
  ASSERT_FALSE(view->m_parent->active_self());
  // The gold amounts of the active slots under a step's parent, in order.
  const auto golds = [view](size_t step) {
    // Inactive children are skipped, because they don't show on the page. The amount is taken
    // whatever the currency, so the step at 50 % reads {2, 1}: 2 gold and 1 gem.
    std::vector<int64_t> out;
    for (engine::SceneObject* child : view->m_rewardParents[step]->children()) {
      auto* slot = child->get_component<ItemTableRewardSlot>();
      if (child->active_self() && slot)
        out.push_back(Helper_Reward::GetRewardAmount(slot->m_RewardInfo).second);
    }
    return out;
  };
  // The table's rows are 80, 20 and 50 %; the steps rise, and each shows its own row's reward:
  // the second step (50 %) has the gold and the gem.
  ASSERT_TRUE(drv::click(
      page->object().find_child("Frame")->find_child("Steps")->find_child("Step2")->find_child(
          "Reward")));
  EXPECT_TRUE(view->m_parent->active_self());
  EXPECT_TRUE(view->m_rewardParents[1]->active_self());
  EXPECT_EQ(golds(1), (std::vector<int64_t>{2, 1}));
  // Step 2 is already showing when the loop starts, and each click follows the last without a
  // Hide. Checking all three parents catches slots left behind under the step shown before.
  const struct {
    int32_t step;
    std::vector<int64_t> shown;
  } cases[] = {{0, {1}}, {2, {5}}, {1, {2, 1}}};
  for (const auto& c : cases) {
    page->OnClickRewardView(c.step);
    for (int32_t other = 0; other < 3; ++other) {
      EXPECT_EQ(golds(static_cast<size_t>(other)),
                other == c.step ? c.shown : std::vector<int64_t>{})
          << "step " << c.step << " shown, parent " << other
          << ": the slots went back to the pool first";
    }
  }
  // Past the step rows and the slot parents nothing more shows.
  view->Hide();
  // Index 3 is the first past the three step rows (0 to 2).
  page->OnClickRewardView(3);
  page->OnClickRewardView(9);
  EXPECT_FALSE(view->m_parent->active_self());
}

TEST_F(EventCompletePage, TheCakeIsThePictureOfTheLastStepReached) {
  // One atlas file per picture name, each with a single sprite of the same name, so the sprite's
  // name tells which picture the page chose.
  std::vector<engine::BundleFile> pictures;
  for (const char* name : EventCompletePopup::CAKE_IMAGES)
    pictures.push_back(
        {name, "spriteatlas", "png",
         std::string(R"({"sprites": [{"name": ")") + name + R"(", "rect": [0, 0, 300, 260]}]})"});
  // Packed under the name the bundle manager itself gives for event textures, and before Complete.
  ASSERT_TRUE(engine::pack_bundle(
                  temp_->paths().shipped / "AssetBundle" /
                      AssetBundleManager::GetBundleName(AssetBundleType::Texture_Event, {"png"}),
                  pictures)
                  .ok());
  Complete();
  EventCompletePopup* page = OpenFromList(R"("percent":55)");
  ASSERT_NE(page, nullptr);
  // The clone mark is stripped from the sprite's name, leaving the name from the bundle.
  const auto cake = [page] {
    const auto& sprite = page->m_cakeImage->sprite;
    return sprite ? engine::ui::strip_clone(sprite->name) : std::string("none");
  };
  // 55 reaches two steps, so the picture at index 2 shows.
  EXPECT_EQ(cake(), "1st_Cake2");
  // The page draws from this shared packet, so changing it and calling UpdateUI redraws without a
  // request. At 10 no step is reached and the picture at index 0 shows.
  EventManager::Instance()->m_completePacketData->percent = 10;
  page->UpdateUI();
  EXPECT_EQ(cake(), "1st_Cake_Slot1");
}

TEST_F(EventCompletePage, TheCloseControlWipesToTheEventList) {
  Complete();
  EventCompletePopup* page = OpenFromList(R"("percent":0)");
  ASSERT_NE(page, nullptr);
  // Hidden first, so that finding the list at the end proves that the close brought it back.
  GuiManager::Instance()->Hide<EventListPopup>();
  ASSERT_TRUE(drv::click(page->object().find_child("Frame")->find_child("Close")));
  EXPECT_NE(Shown<EventParentPopup>(), nullptr) << "the wipe covers the screen first";
  // The page is swapped for the list only once the wipe covers the screen, so the test runs past
  // that point before it looks.
  world().run_seconds(0.7);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_NE(Shown<EventListPopup>(), nullptr);
}

TEST_F(EventCompletePage, TheDayChangeAfterTheEventsEndClosesTheInsertPopupAndThePage) {
  Complete("2024-03-02 00:00:00");
  EventCompletePopup* page = OpenFromList(R"("percent":0,"status":[{"index":31,"pushcnt":0}])");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(drv::click(Row(page, 0)->object().find_child("Send")));
  ASSERT_NE(Insert(), nullptr);
  // Before the end the day change leaves both open.
  TimeEventManager::OnDailyChange.raise();
  // As long as a close behind the wipe would take, so a page that had wrongly begun to close would
  // be gone by now.
  world().run_seconds(0.7);
  EXPECT_NE(Insert(), nullptr);
  EXPECT_NE(Shown<EventParentPopup>(), nullptr);
  EXPECT_EQ(ToastKey(), "");

  // One second past the event's end.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 2, 0, 0, 1));
  TimeEventManager::OnDailyChange.raise();
  // The insert popup and the toast react at once; the page goes behind the wipe and is checked
  // after it.
  EXPECT_EQ(Insert(), nullptr);
  EXPECT_EQ(ToastKey(), "toast_event_time_expiration");
  world().run_seconds(0.7);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
}

}  // namespace
