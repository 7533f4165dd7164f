// The pass page against the loopback game server and the local store service: the levels reached,
// the point text, slider, rank and markers by points; a level row's claim button, sold-out marks,
// grey slots and highlights by its claim state, redrawn row by row on one recycled row; a reached
// level's claim (Event/PassReward, the row redrawn; a refused claim keeps it); the premium's
// purchase popup with every level's premium rewards summed and the store's price, and its
// purchase (CashShop/Check, the store's payment, CashShop/Purchase) marking the pass premium,
// hiding the buy button and making the levels whose free reward is taken claimable; its cancel
// and back key; the time left; and a pass without its record.

#include "screens/events/BattlePassPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EventPageFixture.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/CashShopPurchase.h"
#include "engine/services/local_services.h"
#include "platform/StoreService.h"
#include "screens/events/EventScreens.h"
#include "screens/items/RewardPopup.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/CashShopTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr int32_t kBattlePass = 2;  // the battle pass: its kind and its event id
// Level indexes are built from the kind, so royal levels start at 101 and battle pass levels at
// 201.
constexpr int32_t kRoyal = 1;
// Package and product are two ids of one sale: the pass row names the package, and the row added
// in Tables() maps that package to the product the store is asked for.
constexpr const char* kPackage = "pkg_battlepass";
constexpr const char* kProduct = "store_battlepass";
constexpr int32_t kPassItem = 501;

// Fixture that fills the tables, the player's records and the claims by hand, then opens the page
// on them. The order matters: Pass() adds rows, Tables() starts the game on them and copies them
// into the event manager, Record() and Claimed() add what the player has, and Open() shows the
// page. The tests read the page's own fields as well as what is visible.
class PassPages : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    secrets_.push_back("local-purchase-token");
    EventScreens::Register();
    RewardPopup::Register();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    local_ = std::make_unique<engine::services::LocalServices>();
    local_->install();
    StoreService::Install();
    // The time left is the first text followed by the second, with days, hours and minutes filled
    // in, for example "Ends in 3d 4h 5m".
    texts_ = {{"event_royalpass_time", "Ends in "}, {"event_common_time", "<%1%>d <%2%>h <%3%>m"}};
  }
  // The event manager's lists are filled directly by the helpers below, so they are emptied here;
  // otherwise a record or claim left by one test could be found by the next.
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    // A static member, so its value would outlive the fixture if it were not cleared.
    CashShopStore::Purchase = nullptr;
    EventManager& events = *EventManager::Instance();
    events.m_passDataList.clear();
    events.m_passRewardDataList.clear();
    events.m_passPacketList->clear();
    events.m_passRewardPacketList->clear();
    GuiManager::ClearAll();
    local_.reset();
    EventScreenTest::TearDown();
  }
  // The pass event of `kind` (its event id is its kind) with levels needing `steps` points
  // (index kind * 100 + level), each paying `free` and `paid`; the pass row sells kPackage.
  void Pass(int32_t kind, const std::vector<int32_t>& steps, const char* free = "CURRENCY,GOLD,1",
            const char* paid = "CURRENCY,STAR,2") {
    // The event id is overwritten with the kind, which lets the tests use one number for the
    // event, its pass row, its levels and its record.
    Event("PASS", kind, 0).EventID = kind;
    auto pass = registrytest::AddRow(group->EventPassTable);
    pass->EventID = kind, pass->PassInappID = kPackage, pass->VipPoint = 100;
    pass->PassName = kind == kBattlePass ? "BATTLEPASS" : "ROYALPASS";
    pass->ResetPointType = kind == kBattlePass ? "BATTLEEXP" : "ROYALEXP";
    for (size_t i = 0; i < steps.size(); ++i) {
      auto level = registrytest::AddRow(group->EventPassRewardTable);
      // The level number comes from the position in `steps`: {10, 20, 30} for kind 2 gives the
      // indexes 201, 202 and 203. Each step is a running total of points, not the cost of that
      // level alone, so 25 points reach the second level.
      level->index = kind * 100 + static_cast<int32_t>(i) + 1, level->EventID = kind;
      level->PassStepCount = steps[i], level->PassBasicReward = free, level->PassPayReward = paid;
    }
  }
  // Call it after every Pass() of the test: the event manager gets a copy of the rows found at
  // this moment, and a row added later would be missing from its lists.
  void Tables() {
    auto index = registrytest::AddRow(group->CashShopIndexTable);
    index->PackageId = kPackage, index->Android = kProduct;
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = kPassItem, item->Name = "ITEM_501", item->UIIcon = "Icon_501";
    Start();
    EventManager& events = *EventManager::Instance();
    const auto& passes = TableManager::Event::Pass::FindAll();
    events.m_passDataList.assign(passes.begin(), passes.end());
    const auto& levels = TableManager::Event::Pass::Reward::FindAll();
    events.m_passRewardDataList.assign(levels.begin(), levels.end());
  }
  // The player's record of the pass `kind`, ending 3 days 4 hours 5 minutes after the login.
  Shared<D::SPass> Record(int32_t kind, int32_t points, bool premium) {
    // The same object goes into the packet list and back to the caller, so a test can change
    // points or premium through the returned pointer and the page's next redraw sees it.
    auto pass = std::make_shared<D::SPass>();
    pass->eventid = kind, pass->resetpoint = points, pass->premium = premium;
    // The 30 seconds beyond the full minute keep the text at 5 minutes while the first frames
    // pass; without them the count could drop to 4 at once.
    pass->expire = *engine::DateTime::from_fields(2024, 3, 4, 16, 5, 30);
    EventManager::Instance()->m_passPacketList->push_back(pass);
    return pass;
  }
  // Gives the level with this table index a claim record. A level without one counts as having
  // nothing taken.
  static void Claimed(int32_t index, REWARD_STATE state) {
    auto claim = std::make_shared<D::SPassReward>();
    claim->index = index, claim->state = static_cast<int32_t>(state);
    EventManager::Instance()->m_passRewardPacketList->push_back(claim);
  }
  // Returns null when the event does not open, when no host popup is shown or when the host
  // carries another kind of page, so callers assert on the result before using it.
  BattlePassPopup* Open(int32_t kind) {
    if (!EventParentPopup::OpenEventPage("BattlePassPopup", Running(kind))) return nullptr;
    world().tick();  // the list lays out its rows
    EventParentPopup* host = Shown<EventParentPopup>();
    return host ? dynamic_cast<BattlePassPopup*>(host->m_currEvent.get()) : nullptr;
  }
  static engine::SceneObject* Control(BattlePassPopup& page, const char* name) {
    return page.object().find_child("Frame")->find_child(name);
  }
  // Takes the position in the list, from 0, not the table index: position 1 of the battle pass is
  // level 202.
  static BattlePassEntity* Row(BattlePassPopup& page, int32_t index) {
    return page.m_scrollContent->GetInstance(index);
  }
  // A null component counts as not visible, so a control that was never made reads the same as a
  // hidden one.
  static bool Visible(const engine::Component* c) { return c && drv::visible(&c->object()); }
  static bool Visible(const engine::Ref<engine::SceneObject>& o) { return drv::visible(o.get()); }
  // Each marker: its number, "on" or "off", then "=" for a lit line, "-" for an unlit one.
  static std::string Markers(const BattlePassPopup& page) {
    std::string out;
    for (const auto& marker : page.m_battlePassLineList) {
      if (!out.empty()) out += " ";
      out += marker->m_passNumberTexts[0]->GetText() + ":";
      // Exactly one of the two images may show. Reading the active one alone would miss a marker
      // drawing both or neither.
      EXPECT_NE(Visible(marker->m_activeButtonImage.get()),
                Visible(marker->m_disableButtonImage.get()));
      out += Visible(marker->m_activeButtonImage.get()) ? "on" : "off";
      const AtlasImage* line = marker->m_nextLineImage.get();
      if (Visible(line)) out += line->GetImageName() == "Pass_Battle_Stick2" ? "=" : "-";
    }
    return out;
  }
  // Runs the purchase through: the check, the store's answer some frames later, the purchase.
  void ThroughStore() {
    // Each round settles the open requests and then runs three frames, which gives the store time
    // to answer between the check and the purchase. A failed assertion leaves this helper only;
    // the calling test carries on with its own expectations.
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(Settle());
      tick(3);
    }
  }
  // Pass the number of requests noted just before the action under test; the paths come back in
  // sending order, so a comparison checks order and count as well.
  std::vector<std::string> PathsSince(size_t before) const {
    std::vector<std::string> out;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) out.push_back(got[i].path);
    return out;
  }

  // Reset by hand in TearDown() so that it goes before the base fixture is torn down; left to the
  // destructor, it would go after.
  std::unique_ptr<engine::services::LocalServices> local_;
};

TEST_F(PassPages, ThePointsGiveTheLevelsReachedTheirTextsSliderRankAndMarkers) {
  Pass(kBattlePass, {10, 20, 30});
  Tables();
  Shared<D::SPass> record = Record(kBattlePass, 0, false);
  // The text shows total points over the next level's total, while the slider shows the share of
  // the current step. At 25 points the text is "25 / 30" and the slider (25 - 20) / (30 - 20) =
  // 0.5; at 12 it is (12 - 10) / (20 - 10) = 0.2. Exactly 10 points already reach level 1 and
  // start its slider at 0. The points also fall from 45 to 0 between cases, so nothing may carry
  // over from a higher level.
  const struct {
    int32_t points, reached;
    const char* text;  // "MAX" is looked up as a key
    float slider;      // -1: kept as it was
    const char* markers;
  } cases[] = {
      {25, 2, "25 / 30", 0.5f, "1:on= 2:on- 3:off"},
      {30, 3, "MAX", -1, "1:on= 2:on= 3:on"},
      {45, 3, "MAX", -1, "1:on= 2:on= 3:on"},
      {0, 0, "0 / 10", 0.0f, "1:off- 2:off- 3:off"},
      {5, 0, "5 / 10", 0.5f, "1:off- 2:off- 3:off"},
      {10, 1, "10 / 20", 0.0f, "1:on- 2:off- 3:off"},
      {12, 1, "12 / 20", 0.2f, "1:on- 2:off- 3:off"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points);
    // Closes the page of the previous case, so Open() finds the new one.
    GuiManager::Instance()->HideGuiBaseAll(false);
    record->resetpoint = c.points;
    BattlePassPopup* page = Open(kBattlePass);
    ASSERT_NE(page, nullptr);
    // No case computes 0.7, so a slider still at this value after the refill was left alone, as
    // expected once the last level is reached.
    page->m_slider->set_value(0.7f);
    // Fills the open page a second time. The markers must be replaced by this, which is why three
    // children are expected below and not six.
    page->InitEventPopup(Running(kBattlePass));
    EXPECT_EQ(page->m_currentPassLevelIndex, c.reached);
    // Compares the characters; comparing the bare `const char*` values would compare addresses.
    if (std::string(c.text) == "MAX") {
      EXPECT_EQ(page->m_pointText->Key(), "MAX");
      EXPECT_FLOAT_EQ(page->m_slider->value(), 0.7f);
    } else {
      EXPECT_EQ(page->m_pointText->GetText(), c.text);
      EXPECT_NEAR(page->m_slider->value(), c.slider, 1e-6f);
    }
    EXPECT_EQ(page->m_rankText->Key(), "event_pass_rank");
    EXPECT_EQ(page->m_rankText->paramList, (std::vector<std::string>{std::to_string(c.reached)}));
    EXPECT_EQ(Markers(*page), c.markers);
    // Built anew, never added to; drawn above the page's other parts.
    EXPECT_EQ(page->m_battlePassLineParent->children().size(), 3u);
    // Among siblings the later one is drawn over the earlier, so the last index puts the markers
    // on top.
    engine::SceneObject* markers = page->m_battlePassLineParent.get();
    EXPECT_EQ(markers->sibling_index(), static_cast<int>(markers->parent()->children().size()) - 1);
  }
}

TEST_F(PassPages, ThePageShowsTheTimeLeftEveryFrameAndTheBuyButtonOfItsKind) {
  Pass(kBattlePass, {10, 20, 30});
  Pass(kRoyal, {10});
  Tables();
  Record(kBattlePass, 25, false);
  Record(kRoyal, 0, false);
  BattlePassPopup* page = Open(kBattlePass);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_leftTimeText->GetText(), "Ends in 3d 4h 5m");
  // One minute on, 3 days 4 hours 4 minutes 30 seconds remain. The seconds are dropped, not
  // rounded, which gives 4m. The page is not filled again here, so the new text has to come from
  // the frame update.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 1, 12, 1, 0));
  world().tick();
  EXPECT_EQ(page->m_leftTimeText->GetText(), "Ends in 3d 4h 4m");
  EXPECT_TRUE(Visible(page->m_battlePassButton.get()));
  // The kind of pass picks both the button's image and its outline colour; the royal pass opened
  // below expects the other pair.
  EXPECT_EQ(page->m_battlePassButton->GetImageName(), "Button3");
  EXPECT_EQ(page->m_battlePassOutline->effect_color, (engine::Color{0.3019f, 0.5294f, 0.5058f, 1}));

  GuiManager::Instance()->HideGuiBaseAll(false);
  page = Open(kRoyal);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_battlePassButton->GetImageName(), "Button2");
  EXPECT_EQ(page->m_battlePassOutline->effect_color, (engine::Color{0.7411f, 0.5098f, 0.247f, 1}));
}

TEST_F(PassPages, AnEndedPassShowsNoTimeLeftAsksOnceForItsRefreshAndShowsTheNewPeriod) {
  Pass(kBattlePass, {10, 20, 30});
  Tables();
  Record(kBattlePass, 25, false);
  BattlePassPopup* page = Open(kBattlePass);
  ASSERT_NE(page, nullptr);
  // Its reply comes late enough that the frames below all pass before it.
  game_.answer(Area::Event, Action::PassRefresh,
               Ok(R"("pass":{"eventid":2,"resetpoint":5,"premium":false,)"
                  R"("expire":"2024-03-06T12:00:00"})")
                   .after(0.5));
  // Counted after opening and before the clock moves, so just the requests caused by the pass
  // running out are compared.
  const size_t sent = game_.requests().size();
  // A minute past the end: no negative time, whatever the frames.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2024, 3, 4, 16, 6, 30));
  for (int i = 0; i < 3; ++i) {
    world().tick();
    EXPECT_EQ(page->m_leftTimeText->GetText(), "Ends in 0d 0h 0m");
  }
  ASSERT_TRUE(Settle());
  // Three frames past the end have led to one request.
  EXPECT_EQ(PathsSince(sent), std::vector<std::string>{"/Event/PassRefresh"});
  // The reply replaced the record: the page shows its period and its points.
  world().tick();
  // Compares pointers: the page must hold the record now in the manager's list, not the one it was
  // opened with. That record's 5 points lie below the first step of 10, hence level 0.
  EXPECT_EQ(page->m_sPass, EventManager::Instance()->FindPassPacket(kBattlePass));
  EXPECT_EQ(page->m_sPass->resetpoint, 5);
  EXPECT_EQ(page->m_currentPassLevelIndex, 0);
  // From March 4, 16:06:30 to March 6, 12:00:00 there are 1 day, 19 hours, 53 minutes and 30
  // seconds.
  EXPECT_EQ(page->m_leftTimeText->GetText(), "Ends in 1d 19h 53m");
  // The new period has not ended, so the frame after the reply asks for nothing more.
  EXPECT_EQ(PathsSince(sent).size(), 1u);
}

TEST_F(PassPages, ALevelRowShowsItsClaimSoldOutMarksGreySlotsAndHighlightsByItsState) {
  Pass(kBattlePass, {10, 20, 30, 40, 50, 60});
  Tables();
  Shared<D::SPass> record = Record(kBattlePass, 45, false);
  // The 45 points reach four levels, yet level 5 gets a claim record too. This shows that the
  // sold-out marks follow the claim record and not the points.
  Claimed(201, REWARD_STATE::ALL);
  Claimed(202, REWARD_STATE::FREE);
  Claimed(203, REWARD_STATE::CHARGE);
  Claimed(205, REWARD_STATE::ALL);
  // One row bound to each level in turn, as a scrolled list re-binds it.
  engine::SceneObject* obj = engine::instantiate("UI/Slot/BattlePassEntity",
                                                 &GuiManager::Instance()->FrontCanvas()->object());
  ASSERT_NE(obj, nullptr);
  auto* row = obj->get_component<BattlePassEntity>();
  // The order of the cases matters because one row serves them all: a mark, grey material or blink
  // left from the case before would show up as a failure. Level 2 shows what premium changes:
  // without it a taken free reward leaves nothing to claim, with it the button returns and the
  // premium part blinks. Level 4, with nothing taken, can be claimed either way.
  const struct {
    int32_t level;
    bool premium;
    bool claim, freeOut, premiumOut, freeBlink, premiumBlink;
  } cases[] = {
      // level 1: both taken; 2: the free one; 3: the premium one; 4 reached, nothing taken;
      // 5 and 6 not reached.
      {1, false, false, true, true, false, false},  {2, false, false, true, false, false, false},
      {3, false, false, false, false, true, false}, {4, false, true, false, false, true, false},
      {5, false, false, true, true, false, false},  {6, false, false, false, false, false, false},
      {1, true, false, true, true, false, false},   {2, true, true, true, false, false, true},
      {3, true, false, false, false, true, false},  {4, true, true, false, false, true, true},
      {6, true, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " premium " << c.premium);
    // Set before the row is bound, since the row is handed just the level and has to find the
    // premium flag in the player's record.
    record->premium = c.premium;
    // Levels count from 1 and the table rows from 0. This works because Pass() added the levels in
    // order and no other pass is in the table.
    row->InitBattlePass(TableManager::Event::Pass::Reward::FindAll()[c.level - 1].get());
    EXPECT_EQ(Visible(row->m_rewardBtn.get()), c.claim);
    EXPECT_EQ(Visible(row->m_freeSoldOutObjects[0]), c.freeOut);
    EXPECT_EQ(Visible(row->m_premiumSoldOutObjects[0]), c.premiumOut);
    // The lock depends on the premium flag alone, and the active background on the points alone;
    // neither looks at the claim.
    EXPECT_EQ(Visible(row->m_premiumLockObjects[0]), !c.premium);
    EXPECT_EQ(Visible(row->m_battlePassActiveBG.get()), c.level <= 4);
    // Both parts go through the same check: the slot images carry the grey material exactly when
    // that part is marked sold out, and must lose it again when the row is bound to another level.
    // The sold-out mark itself stays in colour, as checked after this loop.
    for (const auto& [slots, grey] : {std::pair{&row->m_freeRewardSlotArray, c.freeOut},
                                      std::pair{&row->m_premiumRewardSlotArray, c.premiumOut}}) {
      for (engine::ui::Image* image :
           slots->front()->object().components_in_children<engine::ui::Image>(true))
        EXPECT_EQ(image->material, grey ? row->m_grayScaleMaterial : nullptr);
    }
    for (engine::ui::Image* image :
         row->m_freeSoldOutObjects[0]->components_in_children<engine::ui::Image>(true))
      EXPECT_EQ(image->material, nullptr);
    EXPECT_EQ(Visible(row->m_freeRewardEffects[0].get()), c.freeBlink);
    EXPECT_EQ(Visible(row->m_premiumRewardEffects[0].get()), c.premiumBlink);
    // One slot per reward of each part.
    EXPECT_TRUE(Visible(row->m_freeRewardSlotArray[0].get()));
    // Each part pays one reward here, so the second slot must be hidden.
    EXPECT_FALSE(Visible(row->m_freeRewardSlotArray[1].get()));
    // Each blinking part runs one loop however often the row is drawn.
    row->UpdateUI();
    // With the binding above this is the third draw. A draw that started a loop without stopping
    // the old one would leave three per blinking part, where the sum below allows one.
    row->UpdateUI();
    int loops = 0;
    for (const auto& info : world().sequences().running_of(*row))
      loops += info.name.find("blink") != std::string::npos;
    EXPECT_EQ(loops, int{c.freeBlink} + int{c.premiumBlink});
  }
  // A blinking highlight fades out over half a second and back in over the next.
  record->premium = false;
  // The fourth level has nothing taken, so without premium its free part is the one that blinks.
  row->InitBattlePass(TableManager::Event::Pass::Reward::FindAll()[3].get());
  // The fade is applied to the image above the effect object, so the alpha is read from there.
  engine::ui::Image* blink = row->m_freeRewardEffects[0]->Parent();
  world().run_seconds(0.25);
  EXPECT_GT(blink->color.a, 0.0f);
  EXPECT_LT(blink->color.a, 1.0f);
  // Now 0.55 seconds in, the image has just begun to fade back in and is still faint.
  world().run_seconds(0.3);
  EXPECT_LT(blink->color.a, 0.2f);
  // At 1.05 seconds the second fade out has barely started, so the image is still mostly opaque.
  world().run_seconds(0.5);
  EXPECT_GT(blink->color.a, 0.5f);
  // The row was instantiated straight onto the front canvas and belongs to no page, so the test
  // removes it itself.
  engine::destroy(obj);
}

TEST_F(PassPages, AReachedLevelsClaimSendsItsIndexAndRedrawsTheRowARefusalKeepsIt) {
  Pass(kBattlePass, {10, 20, 30});
  Tables();
  Record(kBattlePass, 25, false);
  BattlePassPopup* page = Open(kBattlePass);
  ASSERT_NE(page, nullptr);
  BattlePassEntity* row = Row(*page, 1);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->m_battlePassData->index, 202);
  ASSERT_TRUE(Visible(row->m_rewardBtn.get()));
  // Level 203 needs 30 points and the record has 25, so its button is off from the start.
  EXPECT_EQ(Row(*page, 2)->m_rewardBtn->object().active_self(), false);

  // A result of 7 stands for a refusal here: no claim record may be stored, and the row must stay
  // claimable so that the same button can be clicked again below.
  game_.answer_result(Area::Event, Action::PassReward, 7);
  size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(&row->m_rewardBtn->object()));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(PathsSince(before), (std::vector<std::string>{"/Event/PassReward"}));
  EXPECT_EQ(EventManager::Instance()->FindPassRewardPacket(202), nullptr);
  EXPECT_TRUE(Visible(row->m_rewardBtn.get()));
  EXPECT_FALSE(Visible(row->m_freeSoldOutObjects[0]));

  game_.answer(Area::Event, Action::PassReward,
               Ok(R"("state":0,"rewards":{"currency":{"gold":1}})"));
  // Counted anew, so the refused request does not enter the check for exactly one more.
  before = game_.requests().size();
  ASSERT_TRUE(drv::click(&row->m_rewardBtn->object()));
  ASSERT_TRUE(Settle());
  const auto requests = game_.requests();
  ASSERT_EQ(requests.size(), before + 1);
  const auto* claim = requests.back().as<ServerProtocol::ReqEventPassReward>();
  ASSERT_NE(claim, nullptr);
  // The request carries the level's table index, not its position 1 in the list.
  EXPECT_EQ(claim->index, 202);
  ASSERT_NE(EventManager::Instance()->FindPassRewardPacket(202), nullptr);
  // The free reward taken without the premium part: nothing more to claim, the free part grey.
  EXPECT_FALSE(Visible(row->m_rewardBtn.get()));
  EXPECT_TRUE(Visible(row->m_freeSoldOutObjects[0]));
  EXPECT_FALSE(Visible(row->m_freeRewardEffects[0].get()));
  EXPECT_NE(Shown<RewardPopup>(), nullptr);
}

TEST_F(PassPages, ThePurchasePopupSumsEveryLevelsPremiumRewardsAfterTheVipPointsAndShowsThePrice) {
  // Ten battle-pass levels paying the same item, the first paying nothing; a royal-pass level.
  Pass(kBattlePass, {}, "", "");
  // Levels 2 to 11 pay 3 of the item each, so the total is 10 * 3 = 30. Level 1 has an empty
  // reward, which must add neither an amount nor an entry of its own.
  for (int32_t i = 1; i <= 11; ++i) {
    auto level = registrytest::AddRow(group->EventPassRewardTable);
    level->index = 200 + i, level->EventID = kBattlePass, level->PassStepCount = 10 * i;
    level->PassPayReward = i == 1 ? "" : "ITEM," + std::to_string(kPassItem) + ",3";
  }
  auto royal = registrytest::AddRow(group->EventPassRewardTable);
  // Pays the same item under the other pass. If the sum ignored the event id, the battle pass
  // would show 37 instead of 30.
  royal->index = 101, royal->EventID = kRoyal, royal->PassPayReward = "ITEM,501,7";
  Tables();
  auto* popup =
      GuiManager::Instance()->Show<BattlePassPurchasePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  // Opened without the page and without a callback, so the popup has to fill itself from the
  // tables alone.
  popup->InitPopup(kBattlePass, nullptr);
  ASSERT_EQ(popup->m_rewardList.size(), 2u);
  EXPECT_EQ(popup->m_rewardList[0].wealth, D::Wealth::VIPPOINT);
  EXPECT_EQ(popup->m_rewardList[0].VipPoint.Amount, 100);
  EXPECT_EQ(popup->m_rewardList[1].wealth, D::Wealth::ITEM);
  EXPECT_EQ(popup->m_rewardList[1].Item.tItem->Index, kPassItem);
  EXPECT_EQ(popup->m_rewardList[1].Item.Amount, 30);
  int shown = 0;
  // Counts the visible slots and not the list's size, since the list may hold more slots than
  // there are rewards.
  for (const auto& slot : popup->m_rewardSlotList) shown += Visible(slot.get());
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(popup->m_title->Key(), "event_battlepass_title");
  EXPECT_EQ(popup->m_desc1->Key(), "event_battlepass_open_desc_1");
  EXPECT_EQ(popup->m_desc2->Key(), "event_battlepass_open_desc_3");
  EXPECT_EQ(popup->m_rewardText->Key(), "event_battlepass_open_desc_2");
  // The store lists no price for the product.
  EXPECT_EQ(popup->m_priceText->Key(), "ui_localize_buy");
  // The price is read when the popup is filled, so it shows after the next InitPopup() and not by
  // itself.
  local_->settings.store_prices.insert_or_assign(kProduct, "$4.99");
  popup->InitPopup(kBattlePass, nullptr);
  EXPECT_EQ(popup->m_priceText->GetText(), "$4.99");
  EXPECT_EQ(popup->m_rewardList.size(), 2u) << "rebuilt, not added to";

  popup->InitPopup(kRoyal, nullptr);
  EXPECT_EQ(popup->m_title->Key(), "event_royalpass_title");
  ASSERT_EQ(popup->m_rewardList.size(), 1u) << "the royal pass has no pass row: no VIP points";
  EXPECT_EQ(popup->m_rewardList[0].Item.Amount, 7);
  // The store lists a price by now, but without a pass row there is no package to look it up by,
  // so the general buy text stays.
  EXPECT_EQ(popup->m_priceText->Key(), "ui_localize_buy");
}

TEST_F(PassPages, BuyingThePremiumThroughTheStoreMarksThePassAndMakesTakenFreeLevelsClaimable) {
  Pass(kBattlePass, {10, 20, 30});
  Tables();
  Shared<D::SPass> record = Record(kBattlePass, 25, false);
  // At 25 points both levels are reached and have their free reward taken, so neither can be
  // claimed until the pass is premium.
  Claimed(201, REWARD_STATE::FREE);
  Claimed(202, REWARD_STATE::FREE);
  // Done before the listeners are added, so this change does not appear in `steps`.
  AccountManager::Instance()->UpdateVipPoint(40);
  std::vector<std::string> steps;
  // Both listeners record the state they find when called, which pins the order: the purchase
  // event comes before the points and the premium flag change, and the points change before the
  // buy sound is played.
  const engine::Connection purchased =
      CashShopManager::OnPurchaseEvent.add([&](const std::string& id) {
        steps.push_back("purchase " + id + ": vip " +
                        std::to_string(AccountManager::Instance()->GetVipPoint()) + ", premium " +
                        (record->premium ? "yes" : "no"));
      });
  const engine::Connection vip = AccountManager::OnChangeUserInfo.add([&] {
    const std::vector<std::string> heard = testsupport::HeardClips();
    steps.push_back("vip " + std::to_string(AccountManager::Instance()->GetVipPoint()) + ", buy " +
                    std::to_string(std::count(heard.begin(), heard.end(), "Effect_Buy")));
  });
  // The points in the reply are the new total, not an addition: 40 held plus 100 from the pass
  // gives 140.
  game_.answer(Area::CashShop, Action::Purchase,
               Ok(R"("packageid":"pkg_battlepass","vippoint":140,"premiumid":2)"));
  BattlePassPopup* page = Open(kBattlePass);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Visible(Row(*page, 0)->m_rewardBtn.get()));
  ASSERT_TRUE(drv::click(Control(*page, "Premium")));
  auto* popup = Shown<BattlePassPurchasePopup>();
  ASSERT_NE(popup, nullptr);
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(popup->object().find_child("Frame")->find_child("Buy")));
  ThroughStore();
  // The listeners refer to locals of this test while the events are static, so they must be
  // removed before the test returns.
  CashShopManager::OnPurchaseEvent.remove(purchased);
  AccountManager::OnChangeUserInfo.remove(vip);
  EXPECT_EQ(PathsSince(before),
            (std::vector<std::string>{"/CashShop/Check", "/CashShop/Purchase"}));
  // The payment is logged under the store's product id, while the purchase event above names the
  // package.
  EXPECT_TRUE(local_->log.contains(std::string("store.purchase(") + kProduct + ")"));
  EXPECT_EQ(steps, (std::vector<std::string>{"purchase pkg_battlepass: vip 40, premium no",
                                             "vip 140, buy 0"}));
  EXPECT_TRUE(record->premium);
  EXPECT_EQ(Shown<BattlePassPurchasePopup>(), nullptr);
  EXPECT_NE(Shown<PurchaseNotifyPopup>(), nullptr);
  EXPECT_FALSE(Visible(page->m_battlePassButton.get()));
  // The levels whose free reward is taken now wait for their premium reward.
  for (int32_t i : {0, 1}) {
    SCOPED_TRACE(i);
    BattlePassEntity* row = Row(*page, i);
    EXPECT_TRUE(Visible(row->m_rewardBtn.get()));
    EXPECT_TRUE(Visible(row->m_premiumRewardEffects[0].get()));
    EXPECT_FALSE(Visible(row->m_premiumLockObjects[0]));
  }
  // Level 203 is not reached, and premium does not change that.
  EXPECT_FALSE(Visible(Row(*page, 2)->m_rewardBtn.get()));
  // Owned, the premium sells nothing more.
  page->OnClickPremiumActive();
  EXPECT_EQ(Shown<BattlePassPurchasePopup>(), nullptr);
}

TEST_F(PassPages, CancelCallsBackFalseTheBackKeyClosesWithoutACallAndNeitherBuys) {
  Pass(kBattlePass, {10, 20, 30});
  Tables();
  Shared<D::SPass> record = Record(kBattlePass, 25, false);
  BattlePassPopup* page = Open(kBattlePass);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(drv::click(Control(*page, "Premium")));
  auto* popup = Shown<BattlePassPurchasePopup>();
  ASSERT_NE(popup, nullptr);
  std::vector<bool> answers;
  // Replaces the callback the page set when it opened the popup, so the answers land in this list.
  popup->InitPopup(kBattlePass, [&answers](bool bought) { answers.push_back(bought); });
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(popup->object().find_child("Frame")->find_child("Cancel")));
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_EQ(Shown<BattlePassPurchasePopup>(), nullptr);

  ASSERT_TRUE(drv::click(Control(*page, "Premium")));
  popup = Shown<BattlePassPurchasePopup>();
  ASSERT_NE(popup, nullptr);
  // The popup was opened again by the page, so the recording callback has to be set again.
  popup->InitPopup(kBattlePass, [&answers](bool bought) { answers.push_back(bought); });
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_EQ(Shown<BattlePassPurchasePopup>(), nullptr);
  // Still the single answer from the cancel button: the back key adds none.
  EXPECT_EQ(answers, std::vector<bool>{false});
  // Waits for anything still on its way, so a request sent late would be counted too.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), before);
  EXPECT_FALSE(record->premium);
  EXPECT_TRUE(Visible(page->m_battlePassButton.get()));
}

TEST_F(PassPages, APassWithoutItsRecordShowsAnEmptyPageWhoseButtonsDoNothing) {
  Pass(kBattlePass, {10, 20, 30});
  Tables();
  // The event and its levels are in the tables, but neither Record() nor Claimed() was called.
  BattlePassPopup* page = Open(kBattlePass);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->m_battlePassRewardDataList.empty());
  EXPECT_EQ(page->m_scrollContent->itemCount(), 0);
  EXPECT_TRUE(page->m_battlePassLineList.empty());
  EXPECT_FALSE(Visible(page->m_pointText.get()));
  EXPECT_FALSE(Visible(page->m_battlePassButton.get()));
  // The handler is called directly because the button is hidden; it has to return without opening
  // the purchase popup.
  page->OnClickPremiumActive();
  EXPECT_EQ(Shown<BattlePassPurchasePopup>(), nullptr);
  // Runs the page's frame updates for a while, as the time left is refreshed there and has no
  // record to read.
  world().run_seconds(0.5);
  EXPECT_NE(Shown<EventParentPopup>(), nullptr);
}

}  // namespace
