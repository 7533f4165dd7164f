// The reward popup as the reward helpers open it through the window manager's reward UI: each form
// shows its own list only, the entrance shows the title 0.1 s of real time after the effect (also
// at time scale 0) and runs again only after a close, and the hero view groups equal heroes into
// one slot with their count, sized by its entries, its slots tapped and held through the UI driver.

#include "screens/items/RewardPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/heroes/HeroHooks.h"
#include "engine/assets/templates.h"
#include "engine/media/particles.h"
#include "model/DefineObjectPool.h"
#include "screens/heroes/growth/HeroPromoteRecmdPopup.h"
#include "screens/heroes/ui/HeroRecordFixtures.h"
#include "screens/items/HeroRewardController.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/ItemSlotWorld.h"
#include "ui/windows/GuiServices.h"

namespace uitest {
namespace {

namespace drv = engine::ui::driver;
using ZKShare::Define::SHero;

constexpr const char* kPopup = "Front/RewardPopup";

Shared<SHero> Hero(int32_t tableid, int32_t grade, int32_t level) {
  return herotest::MakeHero(0, tableid, grade, level);
}

SharedList<Shared<SHero>> Heroes(std::vector<Shared<SHero>> list) {
  return std::make_shared<std::vector<Shared<SHero>>>(std::move(list));
}

TEST(HeroRewardGrouping, EqualTableGradeAndLevelShareAnEntryInTheOrderFirstMet) {
  struct Case {
    const char* what;
    std::vector<Shared<SHero>> heroes;
    std::vector<std::string> entries;  // "tableid/grade/level x amount"
  };
  // Equal heroes need not be neighbours: in the second case the first and third share an entry
  // around the level 2 one. The fourth case starts with 16, which shows that entries are not
  // sorted by id.
  const Case cases[] = {
      {"five copies",
       {Hero(15, 5, 1), Hero(15, 5, 1), Hero(15, 5, 1), Hero(15, 5, 1), Hero(15, 5, 1)},
       {"15/5/1 x5"}},
      {"another level",
       {Hero(15, 5, 1), Hero(15, 5, 2), Hero(15, 5, 1)},
       {"15/5/1 x2", "15/5/2 x1"}},
      {"another grade", {Hero(15, 5, 1), Hero(15, 6, 1)}, {"15/5/1 x1", "15/6/1 x1"}},
      {"another hero first",
       {Hero(16, 5, 1), Hero(15, 5, 1), Hero(16, 5, 1)},
       {"16/5/1 x2", "15/5/1 x1"}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // GroupHeroes is given the heroes themselves, so the shared ones are copied out first.
    std::vector<SHero> heroes;
    for (const auto& h : c.heroes) heroes.push_back(*h);
    std::vector<std::string> got;
    for (const auto& e : HeroRewardController::GroupHeroes(heroes)) {
      got.push_back(std::to_string(e.hero.tableid) + "/" + std::to_string(e.hero.grade) + "/" +
                    std::to_string(e.hero.level) + " x" + std::to_string(e.amount));
    }
    EXPECT_EQ(got, c.entries);
  }
}

// Puts the reward popup into the slot world, with a small hero table behind it. Tests open the
// popup through Helper_Reward, as the game code does, and read it back with Popup, Shown and
// HeroSlots.
class RewardPopupTest : public ItemSlotWorld {
 protected:
  void SetUp() override {
    ItemSlotWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Ids 15 to 21 cover all the heroes these tests show; the widest case uses 15 to 20.
    for (int32_t id = 15; id <= 21; ++id) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = id, unit->Enable = true, unit->UnitType = "HERO", unit->INITGrade = 3;
    }
    engine::Result<void> built = TableManager::Init(group);
    // A failed ASSERT in SetUp keeps the test body from running, so a broken table is reported
    // here and not as a missing popup.
    ASSERT_TRUE(built.ok()) << built.error().message;
    RewardPopup::Register();
    // Its hero slots open the promotion's result window, which registers its opener.
    HeroPromoteResultPopup::Register();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    // Both logs are static and their entries are compared or counted from the start, so each test
    // has to begin with empty ones.
    InfoPopups::OpenedLog.clear();
    engine::ParticleLog::clear();
  }
  // The static hooks are dropped before the base takes the world down, so the next test does not
  // start with callbacks from this one.
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    RewardPopupBase::InitHeroRewards = nullptr;
    HeroHooks::OpenHeroRewardWindow = nullptr;
    InfoPopups::OpenedLog.clear();
    ItemSlotWorld::TearDown();
  }

  RewardPopup* Popup() { return gui->Find<RewardPopup>(); }
  static bool Shown(const char* part) { return drv::visible(std::string(kPopup) + "/" + part); }
  static int EffectPlays() {
    int n = 0;
    // Adds 1 for each log line that is exactly this text. The count grows through the whole test
    // and is not reset by closing the popup.
    for (const std::string& call : engine::ParticleLog::calls()) n += call == "play Main";
    return n;
  }
  // Needs a popup that has been shown before, since Popup() is used without a null check. Empty
  // and hidden rows are left out, so the size is the number of slots on screen.
  std::vector<HeroSlotRewrad*> HeroSlots() {
    std::vector<HeroSlotRewrad*> out;
    auto* controller = Popup()->m_HeroRewradController->get_component<HeroRewardController>();
    for (const auto& row : controller->scrollContentsHeroRewards->GetInstnaceList()) {
      if (row && drv::visible(&row->object())) out.push_back(row.get());
    }
    return out;
  }
};

// The quest boxes and the attendance chests take this slot from the common UI pool by its pooled
// name; registering the popup's templates at start-up registers it.
TEST_F(RewardPopupTest, ThePooledRewardSlotIsRegisteredWithThePopup) {
  const std::string name(DefineObjectPool::ITEM_TABLE_BOX);
  // SetUp has already registered the popup, so the name is taken out first; otherwise the check
  // below would pass without the second Register.
  engine::TemplateRegistry::remove(name);
  RewardPopup::Register();
  ASSERT_TRUE(engine::TemplateRegistry::has(name));
  engine::SceneObject* slot = engine::instantiate(name, &gui->FrontCanvas()->object());
  ASSERT_NE(slot, nullptr);
  auto* reward = slot->get_component<ItemTableRewardSlot>();
  ASSERT_NE(reward, nullptr);
  ::Rewards gold;
  gold.wealth = ZKShare::Define::Wealth::CURRENCY;
  gold.Currency.CurrencyType = ZKShare::Define::Currency::GOLD;
  gold.Currency.Amount = 250;
  reward->InitializeBox(gold);
  // The inner item slot has to exist once the box is filled, and the reward is kept in the outer
  // slot.
  ASSERT_NE(reward->m_ItemRewardCache.get(), nullptr);
  EXPECT_EQ(reward->m_RewardInfo.Currency.Amount, 250);
}

TEST_F(RewardPopupTest, EachFormShowsOnlyItsOwnList) {
  auto bag = std::make_shared<ZKShare::Define::SProperty>();
  bag->currency = std::make_shared<ZKShare::Define::SCurrency>();
  // Two currencies with an amount, which make the two entries counted at the end.
  bag->currency->gold = 100;
  bag->currency->star = 5;
  struct Case {
    const char* what;
    std::function<void()> show;
    const char* list;
  };
  const Case cases[] = {
      {"bag", [&] { Helper_Reward::ShowReward(bag, nullptr, {}); }, "Rewards"},
      {"rewards", [&] { Helper_Reward::ShowReward(RewardList{}, nullptr); }, "Singles"},
      {"heroes", [&] { Helper_Reward::ShowActorReward(Heroes({Hero(15, 5, 1)}), nullptr); },
       "Heroes"},
  };
  // The popup is not closed between cases, so a list left over from the form before would be seen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    world().tick();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(gui->IsShowExistGUI<RewardPopup>());
    // Each list is checked, the two that must be hidden as well as the one that must show. An
    // empty reward list still shows its own part.
    for (const char* list : {"Rewards", "Singles", "Heroes"})
      EXPECT_EQ(Shown(list), std::string(list) == c.list) << list;
  }
  // Returns from the hero form to the bag without a tick in between: the lists have to switch
  // during the call itself.
  Helper_Reward::ShowReward(bag, nullptr, {});
  EXPECT_EQ(Popup()->m_ItemRewardGroup->Count(), 2);
  EXPECT_TRUE(Shown("Rewards"));
  EXPECT_FALSE(Shown("Heroes"));
}

TEST_F(RewardPopupTest, TheTitleFollowsTheEffectAfterATenthOfARealSecondEvenWhilePaused) {
  // At scale 0 game time stands still, so a title waiting on scaled time would never appear.
  world().time().set_time_scale(0.0f);
  Helper_Reward::ShowReward(RewardList{}, nullptr);
  EXPECT_FALSE(Shown("Title"));
  EXPECT_EQ(EffectPlays(), 1);
  // 0.05 s is short of the 0.1 s delay, and the further 0.07 s makes 0.12 s, just past it.
  world().run_seconds(0.05);
  EXPECT_FALSE(Shown("Title"));
  world().run_seconds(0.07);
  EXPECT_TRUE(Shown("Title"));

  // Shown again while visible: filled again, no new entrance.
  Helper_Reward::ShowReward(RewardList{}, nullptr);
  world().tick();
  EXPECT_TRUE(Shown("Title"));
  // Still the one play from the first showing, so filling the popup again did not start the
  // effect.
  EXPECT_EQ(EffectPlays(), 1);

  // Closed, the next showing enters again.
  ASSERT_TRUE(drv::click(std::string(kPopup) + "/Close"));
  world().tick();
  EXPECT_FALSE(gui->IsShowExistGUI<RewardPopup>());
  Helper_Reward::ShowReward(RewardList{}, nullptr);
  // The title has to be hidden again at once; left over from the last showing, it would come
  // before its effect.
  EXPECT_FALSE(Shown("Title"));
  EXPECT_EQ(EffectPlays(), 2);
  world().run_seconds(0.12);
  EXPECT_TRUE(Shown("Title"));
}

TEST_F(RewardPopupTest, EqualHeroesShareASlotWithTheirCountAndTheSlotsOpenTheHerosWindows) {
  int exits = 0;
  // Five equal heroes and one that differs only in level make two slots, in that order.
  Helper_Reward::ShowActorReward(Heroes({Hero(15, 5, 1), Hero(15, 5, 1), Hero(15, 5, 1),
                                         Hero(15, 5, 1), Hero(15, 5, 1), Hero(15, 5, 2)}),
                                 [&] { ++exits; });
  world().tick();
  std::vector<HeroSlotRewrad*> slots = HeroSlots();
  ASSERT_EQ(slots.size(), 2u);
  LocalizeString* five = slots[0]->Cache()->m_amount.get();
  EXPECT_EQ(five->GetText(), "5");
  const auto* text = five->object().get_component<engine::ui::Text>();
  EXPECT_EQ(text->alignment, engine::ui::TextAnchor::MiddleRight);
  EXPECT_EQ(text->font_size(), 24);
  // A single hero shows no number at all, not a 1.
  EXPECT_EQ(slots[1]->Cache()->m_amount->GetText(), "");

  // A tap opens the hero's result window with that hero; a hold its information, and the
  // release that ends the hold is a tap of the slot's button as well.
  auto resultHero = [] {
    // Gives an empty string when the window is missing, hidden or without a hero, so a window that
    // did not open fails the comparison instead of crashing.
    auto* result = GuiManager::Instance()->Find<HeroPromoteResultPopup>();
    if (!result || !result->object().active_self() || !result->m_sHeroResult) return std::string();
    const SHero& h = *result->m_sHeroResult;
    return std::to_string(h.tableid) + "/" + std::to_string(h.grade) + "/" +
           std::to_string(h.level);
  };
  ASSERT_TRUE(drv::click(&slots[1]->Cache()->m_Button->object()));
  EXPECT_EQ(resultHero(), "15/5/2");
  // Closed before the hold, so that the hero read after it can only come from the release.
  GuiManager::Instance()->Find<HeroPromoteResultPopup>()->OnExit();
  world().tick();
  // The hold is made on slot 0 and the tap before it on slot 1, so the level tells which slot
  // answered. The information window is logged with the table id and grade only.
  ASSERT_TRUE(drv::hold(&slots[0]->Cache()->m_buttonLongPress->object(), 1.1));
  EXPECT_EQ(InfoPopups::OpenedLog,
            (std::vector<std::string>{"HeroManagePopup.InitalizeInfo(15,5)"}));
  EXPECT_EQ(resultHero(), "15/5/1");
  GuiManager::Instance()->Find<HeroPromoteResultPopup>()->OnExit();

  ASSERT_TRUE(drv::click(std::string(kPopup) + "/Close"));
  world().tick();
  // The callback runs once, for the reward popup's own close; closing the hero's result window
  // twice did not call it.
  EXPECT_EQ(exits, 1);
}

TEST_F(RewardPopupTest, UpToFiveHeroEntriesTakeOneCentredRowAndSixTwoFromTheLeft) {
  struct Case {
    int32_t kinds;
    float rows;
    ScrollContent<>::AlignType align;
  };
  // The two cases sit on either side of the limit: 5 entries still fit one row, and the sixth
  // changes both the height and the alignment.
  for (const Case& c : {Case{5, 1.0f, ScrollContent<>::AlignType::Center},
                        Case{6, 2.0f, ScrollContent<>::AlignType::Left}}) {
    SCOPED_TRACE(c.kinds);
    std::vector<Shared<SHero>> heroes;
    // Each hero gets its own table id, so none are merged and the number of entries equals kinds.
    for (int32_t k = 0; k < c.kinds; ++k) heroes.push_back(Hero(15 + k, 5, 1));
    Helper_Reward::ShowActorReward(Heroes(heroes), nullptr);
    world().tick();
    auto& list = *Popup()
                      ->m_HeroRewradController->get_component<HeroRewardController>()
                      ->scrollContentsHeroRewards;
    // The list's height is a whole number of item heights, so six entries make it twice as tall as
    // five.
    EXPECT_FLOAT_EQ(engine::ui::rect_of(list.object()).size_delta.y, c.rows * list.GetItemHeight());
    EXPECT_EQ(list.itemAlignType, c.align);
    EXPECT_EQ(HeroSlots().size(), static_cast<size_t>(c.kinds));
  }
}

}  // namespace
}  // namespace uitest
