// The red-dot registry: badges register while their object is active and hide by colour, a
// refresh re-checks one type and cascades to its hub, every refresh asks the top menu bars to
// re-compute, and the hero equipment checks cover the first five roster positions.
#include "ui/service/RedDotManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/StatusEnvironment.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/HeroManager.h"
#include "content/shop/CashShopManager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "ui/UiWorld.h"
#include "ui/service/RedDotBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/TopMenuBase.h"

namespace uitest {
namespace {

using engine::SceneObject;

// A badge that writes its type to the log on every re-check and shows what `shown` says.
class LoggingDot : public RedDotBase {
 public:
  static inline std::vector<RedDotType> log;
  bool shown = false;
  void HandleRedDotEvent() override {
    log.push_back(m_RedDotType);
    EnableDot(shown);
  }
};

class RedDotManagerTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    // A release empties the lists of the badge types only, not that of the badges without a
    // type: each test starts from an empty registry, whatever earlier tests showed.
    RedDotManager::m_dicRedDot.clear();
    RedDotManager::Instance()->Initialize();
    LoggingDot::log.clear();
    TopMenuBase::OnRefreshReddot.clear();
    TopMenuBase::OnRefreshReddot.add([this] { ++topRefreshes; });
  }
  void TearDown() override {
    TopMenuBase::OnRefreshReddot.clear();
    StatusEnvironment::ReadySmartEquip = savedSmartEquip;
    UiWorld::TearDown();
  }
  // A badge of the type on an image, made active (so registered) unless told otherwise.
  LoggingDot* Dot(RedDotType type, bool active = true) {
    SceneObject* obj =
        engine::create_object("Dot", &GuiManager::Instance()->FrontCanvas()->object());
    obj->set_active(false);
    obj->add_component<engine::ui::Image>();
    obj->add_component<AtlasImage>();
    auto* dot = obj->add_component<LoggingDot>();
    dot->m_RedDotType = type;
    obj->set_active(active);
    return dot;
  }
  static engine::Color ColorOf(LoggingDot* dot) { return dot->m_cDotImage->Parent()->color; }

  int topRefreshes = 0;
  std::function<bool(int, int, bool, int)> savedSmartEquip =
      StatusEnvironment::ReadySmartEquip.function();
};

TEST_F(RedDotManagerTest, ARefreshRechecksItsTypeThenItsHubAndRaisesTheTopBarsOncePerRefresh) {
  using T = RedDotType;
  struct Case {
    RedDotType type;
    std::vector<RedDotType> rechecked;
    int topRefreshes;
  } cases[] = {
      {T::GACHA, {T::GACHA, T::CAMP_MENU}, 2},
      {T::RANKINGBOARD, {T::RANKINGBOARD, T::CAMP_MENU}, 2},
      {T::ASEND, {T::ASEND, T::CAMP_MENU}, 2},
      {T::MINIGAME, {T::MINIGAME, T::AREA_MENU}, 2},
      {T::BOUNTY, {T::BOUNTY, T::AREA_MENU}, 2},
      {T::CAMP_MENU, {T::CAMP_MENU}, 1},
      {T::AREA_MENU, {T::AREA_MENU}, 1},
      {T::RACE_REWARD, {T::RACE_REWARD}, 1},
      {T::MAIL, {T::MAIL}, 1},
  };
  for (RedDotType t : {T::GACHA, T::RANKINGBOARD, T::ASEND, T::MINIGAME, T::BOUNTY, T::CAMP_MENU,
                       T::AREA_MENU, T::RACE_REWARD, T::MAIL}) {
    Dot(t);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    LoggingDot::log.clear();
    topRefreshes = 0;
    RedDotManager::Refresh(c.type);
    EXPECT_EQ(LoggingDot::log, c.rechecked);
    EXPECT_EQ(topRefreshes, c.topRefreshes);
  }
}

// The content managers' refresh requests re-check the badges of the type of the same name.
TEST_F(RedDotManagerTest, AContentRefreshRechecksTheTypeOfItsName) {
  using H = HeroHooks::RedDot;
  const std::pair<H, RedDotType> cases[] = {{H::ASEND, RedDotType::ASEND},
                                            {H::RELATION, RedDotType::RELATION},
                                            {H::CAMP_MENU, RedDotType::CAMP_MENU},
                                            {H::FRIEND, RedDotType::FRIEND}};
  for (auto [hook, type] : cases) Dot(type);
  for (auto [hook, type] : cases) {
    SCOPED_TRACE(engine::enum_name(hook));
    LoggingDot::log.clear();
    HeroHooks::Call(HeroHooks::RefreshRedDot, hook);
    ASSERT_FALSE(LoggingDot::log.empty());
    EXPECT_EQ(LoggingDot::log.front(), type);
  }
}

// The cash shop's requests: the mail dots after a claim sent mail, its own dots after the limited
// offer was seen, and the account top's cash-shop flag read back.
TEST_F(RedDotManagerTest, TheCashShopsHooksRecheckMailAndShopAndReadTheAccountTop) {
  const std::pair<std::function<void()>*, RedDotType> cases[] = {
      {&CashShopHooks::RefreshMailReddot, RedDotType::MAIL},
      {&CashShopHooks::RefreshCashShopReddot, RedDotType::CASH_SHOP}};
  for (auto [hook, type] : cases) Dot(type);
  for (auto [hook, type] : cases) {
    SCOPED_TRACE(engine::enum_name(type));
    LoggingDot::log.clear();
    ASSERT_TRUE(*hook);
    (*hook)();
    ASSERT_FALSE(LoggingDot::log.empty());
    EXPECT_EQ(LoggingDot::log.front(), type);
  }
  RedDotManager::Instance()->newCashShopAccountTop = true;
  EXPECT_TRUE(CashShopHooks::AccountTopReddot());
  RedDotManager::Instance()->newCashShopAccountTop = false;
  EXPECT_FALSE(CashShopHooks::AccountTopReddot());
}

TEST_F(RedDotManagerTest, ATypeWithoutBadgesStillCascadesAndRaisesTheTopBars) {
  Dot(RedDotType::CAMP_MENU);
  RedDotManager::Refresh(RedDotType::GACHA);
  EXPECT_EQ(LoggingDot::log, std::vector<RedDotType>{RedDotType::CAMP_MENU});
  EXPECT_EQ(topRefreshes, 2);
}

TEST_F(RedDotManagerTest, AHiddenBadgeStaysRegisteredAndAnInactiveOneIsNotRechecked) {
  LoggingDot* dot = Dot(RedDotType::MAIL);
  RedDotManager::Refresh(RedDotType::MAIL);
  EXPECT_EQ(ColorOf(dot), RedDotBase::kHidden);
  EXPECT_TRUE(dot->object().active_self());

  dot->shown = true;
  RedDotManager::Refresh(RedDotType::MAIL);
  EXPECT_EQ(ColorOf(dot), RedDotBase::kShown);
  EXPECT_EQ(LoggingDot::log.size(), 2u);

  // Inactive: out of the registry and of the global refresh, keeping its last colour.
  dot->shown = false;
  dot->object().set_active(false);
  RedDotManager::Refresh(RedDotType::MAIL);
  RedDotManager::OnRedDotEvent.raise();
  EXPECT_EQ(LoggingDot::log.size(), 2u);
  EXPECT_EQ(ColorOf(dot), RedDotBase::kShown);

  // Shown again: registered once, not twice.
  dot->object().set_active(true);
  RedDotManager::Refresh(RedDotType::MAIL);
  EXPECT_EQ(LoggingDot::log.size(), 3u);
  EXPECT_EQ(RedDotManager::m_dicRedDot[static_cast<int32_t>(RedDotType::MAIL)].size(), 1u);
}

TEST_F(RedDotManagerTest, RemovingAnUnknownBadgeOrTypeIsIgnoredAndReleaseEmptiesTheRegistry) {
  LoggingDot* dot = Dot(RedDotType::QUEST);
  LoggingDot* other = Dot(RedDotType::MAIL, false);
  RedDotManager::DelDics(RedDotType::QUEST, other);
  RedDotManager::DelDics(RedDotType::FRIEND, dot);
  RedDotManager::DelDicsAll(RedDotType::FRIEND);
  RedDotManager::Refresh(RedDotType::QUEST);
  EXPECT_EQ(LoggingDot::log, std::vector<RedDotType>{RedDotType::QUEST});

  RedDotManager::Instance()->ReleaseSingleton();
  EXPECT_TRUE(RedDotManager::m_dicRedDot.empty());
  LoggingDot::log.clear();
  RedDotManager::OnRedDotEvent.raise();
  EXPECT_TRUE(LoggingDot::log.empty());
}

// A badge gone without leaving the registry (its world ended without hiding it, as a test's or a
// restart's does) is skipped by a refresh and dropped when another badge of its type comes.
TEST_F(RedDotManagerTest, ABadgeGoneWithoutLeavingIsSkippedAndDroppedLater) {
  LoggingDot* gone = Dot(RedDotType::MAIL, false);
  RedDotManager::AddDics(RedDotType::MAIL, gone);
  engine::destroy_immediate(&gone->object());
  RedDotManager::Refresh(RedDotType::MAIL);
  EXPECT_TRUE(LoggingDot::log.empty());
  Dot(RedDotType::MAIL);
  EXPECT_EQ(RedDotManager::m_dicRedDot[static_cast<int32_t>(RedDotType::MAIL)].size(), 1u);
}

TEST_F(RedDotManagerTest, AllRefreshRechecksEveryShownBadgeThenTheHeroBadges) {
  Dot(RedDotType::MAIL);
  Dot(RedDotType::HERO_TAB);
  Dot(RedDotType::CHAT, false);
  RedDotManager::AllRefresh();
  // The global event (mail, hero tab), then the hero list's refreshes of HERO_MENU and HERO_TAB.
  EXPECT_EQ(LoggingDot::log, (std::vector<RedDotType>{RedDotType::MAIL, RedDotType::HERO_TAB,
                                                      RedDotType::HERO_TAB}));
  EXPECT_EQ(topRefreshes, 2);
}

Shared<ZKShare::Define::SHero> HeroWearing(int32_t heroID, int32_t equipTable) {
  auto hero = std::make_shared<ZKShare::Define::SHero>();
  hero->heroid = heroID;
  auto piece = std::make_shared<ZKShare::Define::SEquip>();
  piece->tableid = equipTable;
  hero->equips = std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>(1, piece);
  return hero;
}

TEST_F(RedDotManagerTest, TheHeroChecksCoverFivePositionsAndPositionsBeyondTheRosterReadFalse) {
  // Equipment 7 is a better piece waiting; 1 is not.
  StatusEnvironment::ReadySmartEquip = [](int32_t table, int32_t, bool, int32_t) {
    return table == 7;
  };
  auto roster = std::make_shared<std::vector<Shared<ZKShare::Define::SHero>>>();
  for (int32_t table : {1, 1, 1, 1, 1, 7})
    roster->push_back(HeroWearing(int32_t(roster->size()) + 1, table));
  HeroManager::Instance()->SetHeroList(roster);
  RedDotManager& dots = *RedDotManager::Instance();
  // The sixth hero is beyond the five checked positions.
  EXPECT_FALSE(dots.IsOnHeroReddot());

  (*roster)[1] = HeroWearing(2, 7);
  HeroManager::Instance()->SetHeroList(roster);
  dots.UpdateReddotHeroList();
  EXPECT_TRUE(dots.IsOnHeroReddot());
  EXPECT_TRUE(dots.IsOnHeroReddot(1));
  EXPECT_FALSE(dots.IsOnHeroReddot(0));
  EXPECT_FALSE(dots.IsOnHeroReddot(5));

  // The roster shrinks to one hero: position 1 no longer holds a hero and must not keep its dot.
  HeroManager::Instance()->SetHeroList(
      std::make_shared<std::vector<Shared<ZKShare::Define::SHero>>>(1, (*roster)[0]));
  dots.UpdateReddotHeroList();
  EXPECT_FALSE(dots.IsOnHeroReddot(1));
  EXPECT_FALSE(dots.IsOnHeroReddot());
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

class RedDotEffectTest : public UiWorld {};

TEST_F(RedDotEffectTest, TheRingPulsesWhileTheBadgeShowsAndTakesItsTransparencyWhenHidden) {
  SceneObject* canvas = &GuiManager::Instance()->FrontCanvas()->object();
  const auto image = [&](const char* name) {
    SceneObject* obj = engine::create_object(name, canvas);
    obj->add_component<engine::ui::Image>();
    return obj->add_component<AtlasImage>();
  };
  AtlasImage* badge = image("Badge");
  AtlasImage* ring = image("Ring");
  SceneObject* holder = engine::create_object("Effect", canvas);
  holder->set_active(false);
  auto* effect = holder->add_component<RedDotEffect>();
  effect->m_parent = badge;
  effect->m_effect = ring;
  holder->set_active(true);

  const auto scale = [&] { return ring->object().transform().local_scale().x; };
  const auto alpha = [&] { return ring->Parent()->color.a; };
  world().run_seconds(0.45);
  EXPECT_FLOAT_EQ(scale(), 1.0f);  // nothing before the first half second
  world().run_seconds(0.3);
  EXPECT_GT(scale(), 1.0f);
  EXPECT_LT(scale(), 2.0f);
  EXPECT_LT(alpha(), 0.5f);
  EXPECT_GT(alpha(), 0.1f);

  badge->SetColor(RedDotBase::kHidden);
  world().run_seconds(0.6);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);

  // Hidden, the effect stops pulsing.
  holder->set_active(false);
  badge->SetColor(RedDotBase::kShown);
  world().run_seconds(1.0);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

}  // namespace
}  // namespace uitest
