// The first-purchase offer page: the offer's rewards in its slots (those beyond the last slot
// left out), its button going to the offer's shop only for the four purchase triggers, an event
// without offer row showing an empty page whose button does nothing, and its close playing the
// wipe and closing the host without bringing the event list back.

#include "screens/events/EventPurchasePopup.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "EventPageFixture.h"
#include "model/content/events/TriggerData.h"
#include "screens/events/EventListPopup.h"
#include "screens/events/EventScreens.h"

namespace {

namespace drv = engine::ui::driver;

// Tests declare their events with `Offer`, then call `Start`, which builds the tables and fills
// the running list, and only then `Open` a page. A page's moves don't leave the test: the
// `moveTrigger` hook is replaced by a recorder that fills `moves_`.
class OfferPages : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
    // Taken before the hook is overwritten, so that `TearDown` can put it back. The recorder
    // captures this fixture and must not outlive it.
    kept_ = DefineEvent::Hooks().moveTrigger.function();
    DefineEvent::Hooks().moveTrigger = [this](const DefineEvent::TriggerData& t) {
      // One entry per move, such as "PURCHASE_STORE;Growth #130": the trigger text and the index
      // of the offer row it came from.
      moves_.push_back(t.Trigger + " #" + std::to_string(t.Index));
    };
  }
  void TearDown() override {
    DefineEvent::Hooks().moveTrigger = kept_;
    EventScreenTest::TearDown();
  }
  // Offer event `typeId` with the page; its offer row (index 10 * typeId) when `trigger` is given.
  void Offer(const char* trigger, const char* rewards, int32_t typeId = 4) {
    // Every offer event shares preset 4 and its single page row, so only the first call adds them,
    // however many events a test declares.
    if (group->EventPresetTable->List.empty()) {
      Preset(4);
      Page(4, "FirstPurchasePopup");
    }
    Event("BUYINAPP", typeId, 4, "2024-03-05 00:00:00");
    // A null `trigger` still leaves a running event with a page, just without an offer row.
    if (trigger) {
      auto row = registrytest::AddRow(group->EventBuyInAppTable);
      row->index = 10 * typeId, row->EventBuyInAppID = typeId, row->Trigger = trigger;
      row->BuyInAppReward = rewards;
    }
  }
  // Gives nullptr when the page does not open or the host holds a page of another class. `typeId`
  // must be that of a running event.
  FirstPurchasePopup* Open(int32_t typeId = 4) {
    if (!EventParentPopup::OpenEventPage("FirstPurchasePopup", Running(typeId))) return nullptr;
    EventParentPopup* host = Shown<EventParentPopup>();
    return host ? dynamic_cast<FirstPurchasePopup*>(host->m_currEvent.get()) : nullptr;
  }
  static engine::SceneObject* Button(FirstPurchasePopup& page) {
    return page.object().find_child("Frame")->find_child("Offer");
  }
  // Amounts of the visible slots in slot order; a hidden slot is skipped whatever reward it still
  // holds.
  static std::vector<int64_t> ShownAmounts(const FirstPurchasePopup& page) {
    std::vector<int64_t> out;
    for (const auto& slot : page.m_itemSlots) {
      if (drv::visible(&slot->object())) out.push_back(slot->m_RewardInfo.Currency.Amount);
    }
    return out;
  }

  std::function<void(const DefineEvent::TriggerData&)> kept_;
  std::vector<std::string> moves_;
};

TEST_F(OfferPages, TheOffersRewardsFillTheSlotsAndThoseBeyondTheLastAreLeftOut) {
  std::string rewards;
  // Eight rewards joined into one comma-separated string, with amounts 1 to 8, so each amount
  // tells which reward landed in which slot.
  for (int i = 1; i <= 8; ++i)
    rewards += std::string(i > 1 ? "," : "") + "CURRENCY,GOLD," + std::to_string(i);
  Offer("FIRST_PURCHASE_GOODS;Monthly;3", rewards.c_str());
  Start();
  FirstPurchasePopup* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->m_eventBuyInApp, nullptr);
  EXPECT_EQ(page->m_eventBuyInApp->index, 40);
  ASSERT_EQ(page->m_itemSlots.size(), 6u);
  // With six slots, rewards 7 and 8 are dropped and the first six keep their order.
  EXPECT_EQ(ShownAmounts(*page), (std::vector<int64_t>{1, 2, 3, 4, 5, 6}));
}

TEST_F(OfferPages, OnlyThePurchaseTriggersLeadToTheShop) {
  const struct {
    const char* trigger;
    bool moves;
  } cases[] = {
      {"FIRST_PURCHASE_GOODS;Monthly;3", true},
      {"FIRST_PURCHASE_STORE;Daily", true},
      {"PURCHASE_GOODS;Weekly", true},
      {"PURCHASE_STORE;Growth", true},
      {"LOGIN", false},
      {"USER_LEVEL;10", false},
  };
  // One event per trigger, type ids 10 to 15, all added before `Start` builds the tables.
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i)
    Offer(cases[i].trigger, "CURRENCY,GOLD,1", 10 + i);
  Start();
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.trigger);
    // The recorder only appends, so the previous case's move has to go first.
    moves_.clear();
    FirstPurchasePopup* page = Open(10 + i);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(drv::click(Button(*page)));
    // The offer index is 10 * typeId with typeId 10 + i: the third case (i = 2) expects
    // "PURCHASE_GOODS;Weekly #120".
    const std::string move = std::string(c.trigger) + " #" + std::to_string(100 + 10 * i);
    EXPECT_EQ(moves_, c.moves ? std::vector<std::string>{move} : std::vector<std::string>{});
  }
}

TEST_F(OfferPages, AnEventWithoutOfferShowsAnEmptyPageWhoseButtonDoesNothing) {
  Offer(nullptr, "");
  Start();
  FirstPurchasePopup* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_eventBuyInApp, nullptr);
  EXPECT_TRUE(ShownAmounts(*page).empty());
  // The button still takes the click, so the empty `moves_` shows that the page itself declined to
  // move.
  ASSERT_TRUE(drv::click(Button(*page)));
  EXPECT_TRUE(moves_.empty());
}

TEST_F(OfferPages, ClosingThePageWipesAndClosesTheHostWithoutTheEventList) {
  Offer("FIRST_PURCHASE_GOODS;Monthly;3", "CURRENCY,GOLD,1");
  Start();
  FirstPurchasePopup* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(drv::click(page->object().find_child("Frame")->find_child("Close")));
  EXPECT_NE(Shown<EventParentPopup>(), nullptr) << "until the wipe covers the screen";
  // The host closes only as the wipe advances, so time has to pass before the closed state can be
  // checked.
  world().run_seconds(0.7);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Shown<EventParentPopup>(), nullptr);
  EXPECT_EQ(Shown<EventListPopup>(), nullptr);
}

}  // namespace
