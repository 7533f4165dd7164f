// The roulette page and its reels: the turns and steps of a spin, its phases and landing at 30 and
// 60 frames per second, and the page against the loopback game server: a free spin sends
// Event/Roulette, the reels stop on the prize and the reward popup shows it, the page switches to
// the prices after the last free spin, the prices' costs and names, skip lands at once, spins and
// the page's close ignored while a reel spins (the back key still closes the host), a refused or
// unaffordable spin changing nothing, a gain without its entry or a roulette without rows shown at
// once, and several reels starting one interval apart, each stop showing the prize.

#include "screens/events/EventRoulettePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventPageFixture.h"
#include "core/Utils_Transform.h"
#include "engine/core/world.h"
#include "screens/events/EventScreens.h"
#include "screens/items/RewardPopup.h"
#include "screens/lobby/LobbySources.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace D = ZKShare::Define;
namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Phase = WheelSpinEntity::Phase;

// The window manager's reward popups, counted.
class CountingRewardUi : public RewardUi {
 public:
  void ShowToastMessage(std::string text, float duration) override {
    gui.ShowToastMessage(std::move(text), duration);
  }
  void ShowRewardBag(Shared<D::SProperty> property, std::function<void()> exit,
                     std::vector<int32_t> ignore) override {
    ++bags;
    gui.ShowRewardBag(std::move(property), std::move(exit), std::move(ignore));
  }
  void ShowRewardList(RewardList rewards, bool combine, std::function<void()> exit) override {
    gui.ShowRewardList(std::move(rewards), combine, std::move(exit));
  }
  void ShowActorReward(SharedList<Shared<D::SHero>> heroes, std::function<void()> exit) override {
    gui.ShowActorReward(std::move(heroes), std::move(exit));
  }
  void ShowLevelup(int32_t level) override { gui.ShowLevelup(level); }
  void PlaySound(std::string name, bool duplicates, float volume) override {
    gui.PlaySound(std::move(name), duplicates, volume);
  }
  GuiRewardUi gui;
  int bags = 0;
};

class RoulettePage : public eventscreentest::EventScreenTest {
 protected:
  void SetUp() override {
    EventScreenTest::SetUp();
    EventScreens::Register();
    RewardPopup::Register();
    RewardEnvironment::SetUi(ui);
    RewardEnvironment::UpdateSAsset = [](Shared<D::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  }
  void TearDown() override {
    time_->set_step(1.0 / 60.0);
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardEnvironment::Wallet = nullptr;
    EventManager::Instance()->SetRouletteFreeCount(0);
    LobbySources::OpenEventRoulettePopup = nullptr;
    LobbySources::RouletteShown = nullptr;
    EventScreenTest::TearDown();
  }
  // Roulette event 6 kept off the list with `prizes` rows of 10..(9 + prizes) gold, the banner
  // on row `banner`; one free spin a day; the prices 100 stars and one item 900; the player holds
  // `stars` stars.
  void Roulette(int32_t prizes, int32_t banner = 0, int64_t stars = 500) {
    Preset(6);
    Page(6, "EventRoulettePopup");
    Event("ROULETTE", 6, 6).EventListShow = false;
    for (int32_t i = 0; i < prizes; ++i) {
      auto prize = registrytest::AddRow(group->EventRouletteTable);
      prize->index = 60 + i, prize->EventID = 6;
      prize->RouletteReward = "CURRENCY,GOLD," + std::to_string(10 + i);
      prize->RouletteBanner = i == banner;
      prize->Atlas = "uievent", prize->RewardImage = "Roulette_Gold";
    }
    registrytest::AddRow(group->ItemTable)->Index = 900;
    registrytest::AddConfigRows(*group, {{"RouletteDailyFree", "1"},
                                         {"RouletteCurrency1", "CURRENCY,STAR,100"},
                                         {"RouletteCurrency2", "ITEM,900,1"}});
    Start();
    LogIn(R"("currency":{"star":)" + std::to_string(stars) + "}");
  }
  EventRoulettePopup* Open() {
    LobbySources::OpenEventRoulettePopup();
    EventParentPopup* host = Shown<EventParentPopup>();
    return host ? dynamic_cast<EventRoulettePopup*>(host->m_currEvent.get()) : nullptr;
  }
  static WheelSpinEntity* Reel(EventRoulettePopup* page, size_t i = 0) {
    return page->m_wheelSpinSystem->m_wheels[i].get();
  }
  static engine::SceneObject* Control(EventRoulettePopup* page, const char* group,
                                      const char* name) {
    engine::SceneObject* frame = page->object().find_child("Frame");
    return group ? frame->find_child(group)->find_child(name) : frame->find_child(name);
  }
  // The entry in the middle cell's place: cell 1 at rest, cell 2 after a landing.
  static int32_t MiddleEntry(WheelSpinEntity* reel) {
    const float y = reel->object().transform().local_position().y;
    const int32_t cell = y >= reel->Height() - 0.5f ? 2 : 1;
    return WheelSpinEntity::Cyclic(reel->m_currIndex + cell,
                                   static_cast<int32_t>(reel->m_rewardList->size()));
  }
  // A spin reply granting `gold` (the wallet then holds it) with `free` free spins used.
  void AnswerSpin(int32_t gold, int32_t free) {
    game_.answer(
        Area::Event, Action::Roulette,
        Ok(R"("gain":{"currency":{"gold":)" + std::to_string(gold) + R"(}},"currency":{"gold":)" +
           std::to_string(gold) + R"(},"evrolettefree":)" + std::to_string(free)));
  }
  // The page opened and its free spin answered with `gold`.
  EventRoulettePopup* OpenAndSpinFree(int32_t gold) {
    EventRoulettePopup* page = Open();
    if (!page) return nullptr;
    AnswerSpin(gold, 1);
    if (!drv::click(Control(page, "Free", "Spin")) || !Settle()) return nullptr;
    return page;
  }
  // Runs frames of 1/60 s until every reel of the page rests, at most `seconds`.
  bool RunToRest(EventRoulettePopup* page, double seconds = 30) {
    time_->set_step(1.0 / 60.0);
    return world().run_until([page] { return page->m_wheelSpinSystem->IsReadySpin(); },
                             static_cast<int>(seconds * 60));
  }
  template <class W>
  static W* ShownWindow() {
    return Shown<W>();
  }

  std::shared_ptr<CountingRewardUi> ui = std::make_shared<CountingRewardUi>();
};

TEST_F(RoulettePage, TheTurnsAndStepsFollowTheNumberOfEntries) {
  const struct {
    size_t entries;
    int32_t turns;
  } turns[] = {{15, 3}, {20, 3}, {14, 4}, {10, 4}, {9, 5}, {1, 5}};
  for (const auto& c : turns) {
    SCOPED_TRACE(c.entries);
    auto* system = engine::create_object("Wheel")->add_component<WheelSpinSystem>();
    system->m_rewardList = std::make_shared<RewardList>(c.entries);
    system->SetSpinCount();
    EXPECT_EQ(system->m_spinCount, c.turns);
    engine::destroy_immediate(&system->object());
  }
  const struct {
    int32_t goal, turns, n, curr, steps;
  } steps[] = {
      {0, 4, 10, -1, 50},  // goal 0 is goal N: 10 + 40 + 1 - 1
      {0, 3, 15, -1, 60}, {7, 4, 10, 3, 43}, {14, 3, 15, 14, 44}, {1, 5, 9, -8, 53},
  };
  for (const auto& c : steps) {
    SCOPED_TRACE(testing::Message() << c.goal << " of " << c.n << " from " << c.curr);
    EXPECT_EQ(WheelSpinEntity::StepsOf(c.goal, c.turns, c.n, c.curr), c.steps);
  }
  const struct {
    int32_t k, n, entry;
  } cyclic[] = {{-1, 10, 9}, {10, 10, 0}, {23, 10, 3}, {-11, 10, 9}, {5, 0, 0}};
  for (const auto& c : cyclic) EXPECT_EQ(WheelSpinEntity::Cyclic(c.k, c.n), c.entry);
}

// The phases a spin goes through, each with the steps left when it began.
struct PhaseChange {
  Phase phase;
  int32_t stepsLeft;
  friend bool operator==(const PhaseChange&, const PhaseChange&) = default;
};

TEST_F(RoulettePage, ASpinSlowsAtItsStepMarksAndLandsOnTheGoalAtBothFrameRates) {
  Roulette(10);
  const struct {
    double fps;
    size_t entries;
  } cases[] = {{60, 10}, {30, 10}, {60, 15}, {30, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fps << " fps, " << c.entries << " entries");
    time_->set_step(1.0 / c.fps);
    engine::SceneObject* obj = engine::instantiate("UI/Slot/WheelSpinEntity", nullptr);
    ASSERT_NE(obj, nullptr);
    WheelSpinEntity* reel = obj->get_component<WheelSpinEntity>();
    RewardList entries;
    for (size_t i = 0; i < c.entries; ++i)
      entries.push_back(
          Helper_Reward::MakeCurrency(D::Currency::GOLD, 10 + static_cast<int64_t>(i)));
    reel->InitEntity(std::make_shared<const RewardList>(entries), {}, 0);
    const int32_t n = static_cast<int32_t>(c.entries);
    const int32_t turns = n > 14 ? 3 : 4;
    const int32_t total = WheelSpinEntity::StepsOf(0, turns, n, -1);
    int ended = 0;
    const auto connection = WheelSpinEntity::OnSpinEnd.add([&ended] { ++ended; });
    ASSERT_TRUE(reel->Spin(0.0f, turns, 0));
    EXPECT_FALSE(reel->Spin(0.0f, turns, 0)) << "one spin at a time";
    std::vector<PhaseChange> changes;
    int32_t lastIndex = reel->m_currIndex;
    float windUpStart = -1, landingStart = -1;
    bool slowFloorKept = true;
    for (int frame = 0; frame < 60 * 30 && !reel->IsReady(); ++frame) {
      world().tick();
      EXPECT_LE(reel->m_currIndex - lastIndex, 1) << "one step a frame at most";
      lastIndex = reel->m_currIndex;
      if (reel->m_phase != Phase::Delay &&
          (changes.empty() || changes.back().phase != reel->m_phase)) {
        changes.push_back({reel->m_phase, reel->m_stepsLeft});
        if (reel->m_phase == Phase::WindUp) windUpStart = world().time().time();
        if (reel->m_phase == Phase::Landing) landingStart = world().time().time();
      }
      if (reel->m_phase == Phase::Slowing) slowFloorKept &= reel->m_speed >= 800.0f;
      if (reel->m_phase == Phase::Crawl) slowFloorKept &= reel->m_speed >= 400.0f;
    }
    EXPECT_TRUE(reel->IsReady());
    EXPECT_EQ(ended, 1);
    // Slowing from 30 % of the steps, the crawl at 5, the landing at 1.
    const int32_t slowAt = static_cast<int32_t>(0.3f * static_cast<float>(total));
    EXPECT_EQ(changes, (std::vector<PhaseChange>{{Phase::WindUp, total},
                                                 {Phase::Full, total},
                                                 {Phase::Slowing, slowAt},
                                                 {Phase::Crawl, 5},
                                                 {Phase::Landing, 1},
                                                 {Phase::Idle, 1}}));
    EXPECT_TRUE(slowFloorKept);
    EXPECT_GE(landingStart - windUpStart, 0.75f);
    // One pitch up with the goal where the middle cell stands at rest.
    EXPECT_FLOAT_EQ(reel->object().transform().local_position().y, reel->Height());
    EXPECT_EQ(WheelSpinEntity::Cyclic(reel->m_currIndex, n), n - 2);
    EXPECT_EQ(MiddleEntry(reel), 0);
    WheelSpinEntity::OnSpinEnd.remove(connection);
    engine::destroy_immediate(obj);
  }
}

TEST_F(RoulettePage, AFreeSpinLandsOnThePrizeShowsItAndSwitchesToThePrices) {
  Roulette(10, 2);
  ASSERT_TRUE(LobbySources::RouletteShown);
  EXPECT_TRUE(LobbySources::RouletteShown());
  EventRoulettePopup* page = Open();
  ASSERT_NE(page, nullptr);
  WheelSpinEntity* reel = Reel(page);
  // At rest the banner row's entry stands in the middle cell.
  EXPECT_EQ(MiddleEntry(reel), 2);
  EXPECT_TRUE(drv::visible(page->m_freeParent.get()));
  EXPECT_FALSE(drv::visible(page->m_currencyParent.get()));
  EXPECT_EQ(page->m_freeAmount->GetText(), "1");
  EXPECT_FALSE(drv::visible(page->m_wheelSpinSystem->m_skipButton.get()));

  AnswerSpin(17, 1);  // entry 7
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(Control(page, "Free", "Spin")));
  ASSERT_TRUE(Settle());
  auto requests = game_.requests();
  ASSERT_EQ(requests.size(), sent + 1);
  const auto* spin = requests.back().as<ServerProtocol::ReqEventRoulette>();
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(spin->eventid, 6);
  EXPECT_EQ(spin->priceid, EventRoulettePopup::kFreeSpin);
  // The reply switched the page to the prices before the reels stop.
  EXPECT_FALSE(page->m_wheelSpinSystem->IsReadySpin());
  EXPECT_TRUE(drv::visible(page->m_wheelSpinSystem->m_skipButton.get()));
  EXPECT_FALSE(drv::visible(page->m_freeParent.get()));
  EXPECT_TRUE(drv::visible(page->m_currencyParent.get()));
  EXPECT_EQ(ShownWindow<RewardPopup>(), nullptr);

  // While the reel spins another spin and the page's close do nothing.
  ASSERT_TRUE(drv::click(Control(page, "Prices", "Spin1")));
  ASSERT_TRUE(drv::click(Control(page, nullptr, "Close")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent + 1);
  EXPECT_NE(ShownWindow<EventParentPopup>(), nullptr);

  ASSERT_TRUE(RunToRest(page));
  EXPECT_EQ(MiddleEntry(reel), 7);
  EXPECT_EQ(ui->bags, 1);
  EXPECT_NE(ShownWindow<RewardPopup>(), nullptr);
  EXPECT_FALSE(drv::visible(page->m_wheelSpinSystem->m_skipButton.get()));
  EXPECT_EQ(AccountManager::Instance()->Gold(), 17);
  // At rest the page closes through its control.
  GuiManager::Instance()->Hide<RewardPopup>();
  ASSERT_TRUE(drv::click(Control(page, nullptr, "Close")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ShownWindow<EventParentPopup>(), nullptr);
}

TEST_F(RoulettePage, ThePricesShowTheirCostsAndNamesAndAPaidSpinSendsItsPrice) {
  Roulette(10);
  EventManager::Instance()->SetRouletteFreeCount(1);
  EventRoulettePopup* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(drv::visible(page->m_freeParent.get()));
  ASSERT_EQ(page->m_currencyAmount.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(drv::visible(&page->m_currencyAmount[i]->object()));
    EXPECT_TRUE(drv::visible(page->m_currencyText[i]->object().parent()));
  }
  EXPECT_EQ(page->m_currencyAmount[0]->m_amount->GetText(), "100");
  AnswerSpin(13, 2);
  const size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(Control(page, "Prices", "Spin1")));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(game_.requests().size(), sent + 1);
  EXPECT_EQ(game_.requests().back().as<ServerProtocol::ReqEventRoulette>()->priceid,
            EventRoulettePopup::kPrice1);
  ASSERT_TRUE(RunToRest(page));
  EXPECT_EQ(MiddleEntry(Reel(page)), 3);
}

TEST_F(RoulettePage, SkipLandsEveryReelAtOnceOnThePrize) {
  Roulette(10);
  EventRoulettePopup* page = OpenAndSpinFree(15);
  ASSERT_NE(page, nullptr);
  world().run_seconds(0.3);  // within the wind-up
  ASSERT_FALSE(page->m_wheelSpinSystem->IsReadySpin());
  ASSERT_TRUE(drv::click(page->m_wheelSpinSystem->m_skipButton.get()));
  WheelSpinEntity* reel = Reel(page);
  EXPECT_TRUE(page->m_wheelSpinSystem->IsReadySpin());
  EXPECT_EQ(reel->object().transform().local_position().y, 0.0f);
  EXPECT_EQ(MiddleEntry(reel), 5);
  EXPECT_EQ(ui->bags, 1);
  EXPECT_FALSE(drv::visible(page->m_wheelSpinSystem->m_skipButton.get()));
  // Nothing of the spin goes on: no tween moves the reel afterwards.
  world().run_seconds(4.0);
  EXPECT_EQ(reel->object().transform().local_position().y, 0.0f);
  EXPECT_EQ(ui->bags, 1);
}

TEST_F(RoulettePage, TheBackKeyClosesTheHostAndStopsTheReelsWithoutThePrize) {
  Roulette(10);
  EventRoulettePopup* page = OpenAndSpinFree(12);
  ASSERT_NE(page, nullptr);
  world().run_seconds(1.0);
  ASSERT_TRUE(GuiManager::Instance()->OnEscape());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ShownWindow<EventParentPopup>(), nullptr);
  world().run_seconds(12.0);
  EXPECT_EQ(ui->bags, 0);
  EXPECT_EQ(AccountManager::Instance()->Gold(), 12) << "the reply applied the prize";
}

TEST_F(RoulettePage, ARefusedOrUnaffordableSpinChangesNothing) {
  Roulette(10, 0, 50);
  EventManager::Instance()->SetRouletteFreeCount(1);
  EventRoulettePopup* page = Open();
  ASSERT_NE(page, nullptr);
  // 50 stars do not pay 100: the not-enough toast and no request.
  size_t sent = game_.requests().size();
  ASSERT_TRUE(drv::click(Control(page, "Prices", "Spin1")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent);
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->m_ViewText->key, "ui_localize_not_enought_any");

  // A refused free spin leaves the reels, the free spin and the wallet as they were.
  EventManager::Instance()->SetRouletteFreeCount(0);
  page->SetUI();
  game_.answer_result(Area::Event, Action::Roulette, 5);
  sent = game_.requests().size();
  ASSERT_TRUE(drv::click(Control(page, "Free", "Spin")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().size(), sent + 1);
  EXPECT_TRUE(page->m_wheelSpinSystem->IsReadySpin());
  EXPECT_TRUE(drv::visible(page->m_freeParent.get()));
  EXPECT_EQ(EventManager::Instance()->GetRouletteFreeCount(), 1);
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->star, 50);
  EXPECT_EQ(ui->bags, 0);
}

TEST_F(RoulettePage, AGainWithoutItsEntryOrARouletteWithoutRowsShowsAtOnce) {
  for (const int32_t prizes : {10, 0}) {
    SCOPED_TRACE(prizes);
    group = registrytest::MakeMinimalGroup();
    Roulette(prizes);
    ui->bags = 0;
    EventRoulettePopup* page = OpenAndSpinFree(99);  // no entry gives 99 gold
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_wheelSpinSystem->IsReadySpin());
    EXPECT_EQ(ui->bags, 1);
    EXPECT_NE(ShownWindow<RewardPopup>(), nullptr);
    GuiManager::Instance()->HideGuiBaseAll(true);
    EventManager::Instance()->SetRouletteFreeCount(0);
  }
}

TEST_F(RoulettePage, SeveralReelsStartOneIntervalApartAndEachStopShowsThePrize) {
  // The page with a second reel.
  const engine::TemplateBuilder page =
      *engine::TemplateRegistry::find("UI/Popup/EventRoulettePopup");
  engine::TemplateRegistry::add("UI/Popup/EventRoulettePopup", [page](engine::SceneObject& root) {
    page(root);
    auto* wheel = root.get_component<EventRoulettePopup>()->m_wheelSpinSystem.get();
    engine::SceneObject* second = engine::instantiate("UI/Slot/WheelSpinEntity", &wheel->object());
    wheel->m_wheels.emplace_back(second->get_component<WheelSpinEntity>());
  });
  Roulette(10);
  EventRoulettePopup* roulette = OpenAndSpinFree(14);
  ASSERT_NE(roulette, nullptr);
  ASSERT_EQ(roulette->m_wheelSpinSystem->m_wheels.size(), 2u);
  const float interval = roulette->m_wheelSpinSystem->m_spinInterval;
  ASSERT_GT(interval, 0.0f);
  WheelSpinEntity* first = Reel(roulette, 0);
  WheelSpinEntity* second = Reel(roulette, 1);
  float firstWound = -1, secondWound = -1, firstRest = -1;
  time_->set_step(1.0 / 60.0);
  for (int frame = 0; frame < 60 * 30 && !roulette->m_wheelSpinSystem->IsReadySpin(); ++frame) {
    world().tick();
    const float now = world().time().time();
    if (firstWound < 0 && first->m_phase == Phase::WindUp) firstWound = now;
    if (secondWound < 0 && second->m_phase == Phase::WindUp) secondWound = now;
    if (firstRest < 0 && first->IsReady()) {
      firstRest = now;
      EXPECT_EQ(ui->bags, 1);
      EXPECT_FALSE(second->IsReady());
    }
  }
  EXPECT_NEAR(secondWound - firstWound, interval, 1.5f / 60.0f);
  EXPECT_EQ(MiddleEntry(first), 4);
  EXPECT_EQ(MiddleEntry(second), 4);
  EXPECT_EQ(ui->bags, 2);
}

}  // namespace
