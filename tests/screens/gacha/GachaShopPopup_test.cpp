// The summon shop through the UI driver against the loopback game server: the kind moves and the
// swipe thresholds, the carousel's placement and one-step wrap, the opening behind the page wipe
// with its currency bar and a single result-exit listener, banner taps and swipes behind the
// fade, the gauge's count-up after a draw (the reward at 30) and leaving mid-way, the element
// kind's own Gacha/Enter at the server's midnight, the shopkeeper's lines and voices, and the tab
// bar (locked rooms hidden, the current tab inert, the attic opened behind the wipe).

#include "screens/gacha/GachaShopPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "content/gacha/GachaManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "screens/gacha/GachaBonusSilder.h"
#include "screens/gacha/GachaButtonWindow.h"
#include "screens/gacha/GachaElementPopups.h"
#include "screens/gacha/GachaPercentPopup.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Texts = std::vector<std::string>;

// The attic room as the tab bar sees it: a window that counts its initializations.
class GachaShopTestAttic : public PopupBase {
 public:
  // Static, so the count outlives each popup and each test. SetUp puts it back to 0, which lets
  // the attic test read 1 as exactly one initialization.
  static inline int inits = 0;
  void InitPopup() { ++inits; }
};

// One kind of summon. AddGachaShopRows turns each entry into two table rows, a single draw and a
// ten-draw, both with the same category and faction type.
struct GachaKindRows {
  int32_t category;
  const char* faction;
};

// Kinds 1 Random, 2 Rotation and 3 Select, two rows each; bonus steps at 10, 30, 50 and 100.
void AddGachaShopRows(TableData::TableGroup& group, const std::vector<GachaKindRows>& kinds) {
  // The index runs on across kinds instead of restarting, so kind 1 owns rows 1 and 2, kind 2 rows
  // 3 and 4, and kind 3 rows 5 and 6. The price button checks below rely on this numbering.
  int32_t index = 1;
  for (const GachaKindRows& kind : kinds) {
    for (int32_t count : {1, 10}) {
      auto row = registrytest::AddRow(group.GachaTable);
      row->Index = index++;
      row->Category = kind.category;
      row->GachaCount = count;
      row->FactionType = kind.faction;
      row->Name = "gacha_kind_" + std::to_string(kind.category);
      row->TitleColor = "#FF0000";
      // This string does not parse as a colour. The opening test expects the outline to end as (0,
      // 0, 0, 0), while the title colour above must come out as opaque red.
      row->TitleOutColor = "not a colour";
      row->Background = "Center" + std::to_string(kind.category);
      row->Background_Small = "Banner" + std::to_string(kind.category);
      row->PriceType = "CURRENCY";
      row->PriceArg1 = "STAR";
      // The price follows the count: 100 for the single draw and 1000 for ten.
      row->PriceArg2 = std::to_string(count * 100);
    }
  }
}

// Fixture for the shop tests. The managers, storage, static events and source hooks it touches are
// shared by the whole process, so SetUp gives them known values and TearDown unhooks whatever
// would outlast the fixture.
class GachaShopPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    AddGachaShopRows(*group, {{1, "Random"}, {2, "Rotation"}, {3, "Select"}});
    int32_t index = 1;
    for (int32_t count : {10, 30, 50, 100}) {
      auto row = registrytest::AddRow(group->GachaBonusTable);
      row->Index = index++;
      row->UpgradePt = 0;
      row->Count = count;
      // The gold amount equals the step's count, so a reward of 30 can come from no other step
      // than the one at 30.
      row->Rewards = "CURRENCY,GOLD," + std::to_string(count);
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    // The chosen element is kept in shared storage, outside the fixture. It is cleared here and
    // again in TearDown so that one test's choice is not carried into the next.
    DataStorage::DATA_GACHA::ClearCurrentProperty();
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    PopupTemplates::RegisterCommonPopups();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    // One half-second clip per shopkeeper line, named GACHASHOP_TALK1 up to the popup's own line
    // count, so whichever line is picked at random has a clip to play.
    std::vector<std::pair<TrackPlayType, AudioManager::Clip>> voices;
    for (int32_t n = 1; n <= GachaShopPopup::kInfoLines; ++n)
      voices.emplace_back(TrackPlayType::VOICE,
                          testsupport::MakeClip("GACHASHOP_TALK" + std::to_string(n), 0.5f));
    testsupport::PrepareUiSounds(voices);
    GachaResultPopup::Register();
    GachaSelectPopup::Register();
    GachaPercentPopup::Register();
    GachaShopPopup::Register();
    engine::TemplateRegistry::add("UI/Popup/AtticPopup", [](engine::SceneObject& root) {
      engine::ui::rect_of(root).stretch();
      root.add_component<GachaShopTestAttic>();
    });
    // The window manager takes a template's window by the class registered under its key.
    engine::TypeRegistry::add<GachaShopTestAttic>("AtticPopup")
        .method("InitPopup", &GachaShopTestAttic::InitPopup);
    GachaShopTestAttic::inits = 0;
    // The hook captures this fixture, so TearDown must reset it before the fixture is destroyed.
    // Opening and redrawing the shop both call it, which makes the tutorials list a counter of
    // redraws.
    LobbySources::BeginTutorial = [this](const std::string& type) { tutorials.push_back(type); };
    // Noon keeps the day change far away from tests that are not about it. The midnight test sets
    // its own base time before it opens the shop.
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
  }
  void TearDown() override {
    // Windows go first, while the hooks and managers they may still use are in place. The static
    // listener lists are emptied afterwards, since a listener left there would outlive its window
    // and fire in a later test.
    GuiManager::ClearAll();
    LobbySources::BeginTutorial = nullptr;
    RedDotSources::IsUnlockContent = nullptr;
    GachaManager::SetUi(nullptr);
    GachaSelectPopup::OnSelectEvent.clear();
    GachaSelectItem::OnClickEvent.clear();
    GachaResultPopup::OnExitEvent.clear();
    RewardEnvironment::SetUi(nullptr);
    DataStorage::DATA_GACHA::ClearCurrentProperty();
    RequestTestOn::TearDown();
  }
  static GachaManager& Gacha() { return *GachaManager::Instance(); }
  void AnswerEnter(int32_t count) {
    // The flags count from element 1, so a true in the second place opens element 2, the wind one.
    // The count becomes the player's accumulated draws, from which the bonus gauge is drawn.
    Answer(Area::Gacha, Action::Enter,
           R"("accgacha":)" + std::to_string(count) + R"(,"pools":[false,true,false,false])");
  }
  // Opens the shop as the camp's tavern does: Gacha/Enter, then the shop after the wipe.
  GachaShopPopup* Open(int32_t count = 0) {
    // The answer has to be queued before the request goes out. Done then completes the exchange,
    // and the wipe has to run before the window can be found. The result is null when the shop did
    // not appear, so callers assert on it.
    AnswerEnter(count);
    Gacha().OpenGachaShop(false);
    Done();
    Wipe();
    return GuiManager::Instance()->Find<GachaShopPopup>();
  }
  // 0.7 seconds is enough for the windows to change behind the wipe, but the effect itself may
  // still be playing. Tests that go on to use the shop call WipeEnds as well.
  void Wipe() { world().run_seconds(0.7); }
  void WipeEnds() {
    // The loop is bounded to 300 steps of 0.01 seconds, three seconds in all, so an effect that
    // never finishes shows up as a failed check and not as a hang.
    for (int i = 0; i < 300 && UIScreenEffectManager::Instance()->IsPlayingEffect(); ++i)
      world().run_seconds(0.01);
  }
  // Runs frames until the kind change's fade is over.
  void FadeEnds(GachaButtonWindow& window) {
    // Gives up silently after 100 frames. The expectations that follow each call are what reveal a
    // fade that did not finish.
    for (int i = 0; i < 100 && window.m_bIsPlayingAnimation; ++i) world().tick();
  }
  size_t Sent(const char* path) const {
    size_t n = 0;
    // Adds one for each request whose path matches exactly. The log holds everything sent so far,
    // so tests about a later request note the count beforehand and compare.
    for (const auto& r : game_.requests()) n += r.path == path;
    return n;
  }
  // A swipe across the kind window from its centre by (dx, dy) pixels.
  void Swipe(GachaButtonWindow& window, float dx, float dy) {
    const engine::ui::Vec2 from = drv::world_rect(&window.m_CanterImage->object()).center();
    // Press and release fall in separate frames, so the window sees the pointer go down before it
    // comes up. There is no drag in between, and the distance comes from the release point alone.
    engine::ui::InputSim::press(from);
    world().tick();
    engine::ui::InputSim::release({from.x + dx, from.y + dy});
    world().tick();
  }
  static GachaTabWindow* FindTabs(GachaShopPopup& shop) {
    const auto bars = shop.object().components_in_children<GachaTabWindow>(true);
    return bars.empty() ? nullptr : bars.front();
  }
  GachaSelectItem* Banner(GachaButtonWindow& window, int32_t category) {
    // Looks a banner up by its kind and not by its place in the list. Kinds without a banner, such
    // as the Select kind, give null.
    for (const auto& ref : window.m_cGachaSelectScroll->m_liSelectItem)
      if (ref && ref->ItemIndex == category) return ref.get();
    return nullptr;
  }

  // The reward popups opened.
  std::vector<RecordingRewardUi::Shown> Popups() const {
    // Returns copies of the recorded popups, each with its exit callback, so a test can close a
    // popup by calling exit on the copy.
    std::vector<RecordingRewardUi::Shown> out;
    for (const auto& s : rewardUi->shown)
      if (s.kind == RecordingRewardUi::Kind::RewardList) out.push_back(s);
    return out;
  }

  std::shared_ptr<RecordingRewardUi> rewardUi;
  std::vector<std::string> tutorials;
};

TEST_F(GachaShopPopupTest, MovesWrapPastSelectKindsAndStopWhenEveryKindIsSelect) {
  struct Case {
    int32_t from;
    bool left;
    int32_t to;
  };
  // With kinds 1 to 3 and kind 3 a Select kind, a step that lands on 3 goes on in the same
  // direction. Right from 2 passes 3 and wraps to 1; left from 1 wraps to 3, which is skipped, and
  // ends on 2.
  const Case cases[] = {{2, false, 1}, {1, true, 2}, {1, false, 2}, {2, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.left ? " left" : " right"));
    EXPECT_EQ(GachaButtonWindow::NextGachaType(c.from, c.left), c.to);
  }
  // A fresh table group replaces the one from SetUp. With nothing but Select kinds there is
  // nowhere to go, so the search has to end and give back the kind it started from.
  auto group = registrytest::MakeMinimalGroup();
  AddGachaShopRows(*group, {{1, "Select"}, {2, "Select"}});
  ASSERT_TRUE(TableManager::Init(group).ok());
  EXPECT_EQ(GachaButtonWindow::NextGachaType(1, false), 1);
  EXPECT_EQ(GachaButtonWindow::NextGachaType(1, true), 1);
}

TEST_F(GachaShopPopupTest, ASwipeNeedsTwoHundredPixelsMostlySideways) {
  struct Case {
    float dx, dy;
    int32_t direction;
  };
  // The length counts, not dx alone: (180, 100) is about 206 pixels long and passes although dx is
  // below 200. (-160, 130) is just as long and dx is the larger part, yet it is too steep to
  // count. A positive direction means a swipe to the right.
  const Case cases[] = {{150, 0, 0},   {-150, 0, 0},  {200, 0, 1},    {-200, 0, -1},
                        {180, 100, 1}, {100, 180, 0}, {-160, 130, 0}, {0, -300, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    EXPECT_EQ(GachaButtonWindow::SwipeDirection({c.dx, c.dy}), c.direction);
  }
}

TEST_F(GachaShopPopupTest, TheCarouselCentresTheShownKindAndWrapsOneStepOnly) {
  struct Wrap {
    int32_t position, offset, n, index;
  };
  // An index past either end lands on the opposite end, however far it overshoots. Position 4 plus
  // 2 among five gives 0, where a plain remainder would give 1, and 0 minus 2 gives 4, not 3.
  const Wrap wraps[] = {{0, -1, 3, 2}, {0, 0, 3, 0},  {0, 1, 3, 1}, {2, 1, 3, 0},
                        {0, -2, 5, 4}, {0, -1, 5, 4}, {4, 2, 5, 0}, {1, -1, 3, 0}};
  for (const Wrap& w : wraps) {
    SCOPED_TRACE(std::to_string(w.position) + "+" + std::to_string(w.offset));
    EXPECT_EQ(GachaSelectScroll::WrapIndex(w.position, w.offset, w.n), w.index);
  }
  // Three banners with kind 1 shown: banner 3 one width right, 1 centred, 2 one width left.
  engine::SceneObject* root = world().create_object("Scroll");
  auto* scroll = root->add_component<GachaSelectScroll>();
  scroll->m_fWidth = 240.0f;
  for (int32_t i = 1; i <= 3; ++i) {
    engine::SceneObject* o = world().create_object("Banner" + std::to_string(i), root);
    engine::ui::rect_of(*o);
    scroll->m_liSelectItem.emplace_back(o->add_component<GachaSelectItem>());
  }
  scroll->SelectItem(1);
  // The position is zero-based, so kind 1 sits at 0. Offset 1 is banner 2 at -240, and offset -1
  // wraps to banner 3 at +240: later kinds lie to the left, one width of 240 apart.
  const float expected[] = {0.0f, -240.0f, 240.0f};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(engine::ui::rect_of(scroll->m_liSelectItem[i]->object()).anchored_position.x,
              expected[i])
        << "banner " << i + 1;
  scroll->SelectItem(0);  // no kind 0: nothing moves
  EXPECT_EQ(scroll->m_nCurrentItem, 0);
}

// Follows one full visit and a second opening. The second half matters because the result-exit
// event is static: a listener surviving from the first shop would answer alongside the new one.
TEST_F(GachaShopPopupTest, OpeningEntersThenShowsTheShopAfterTheWipeWithItsBarAndOneListener) {
  AnswerEnter(0);
  Gacha().OpenGachaShop(false);
  Done();
  EXPECT_EQ(Sent("/Gacha/Enter"), 1u);
  EXPECT_EQ(GuiManager::Instance()->Find<GachaShopPopup>(), nullptr);  // behind the wipe
  Wipe();
  GachaShopPopup* shop = GuiManager::Instance()->Find<GachaShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(tutorials, (Texts{"JoinDrav"}));
  // The bar's entries (the pooled entry itself is the status bars' own concern).
  const std::vector<TopCurrencyInfo> bar = GachaShopPopup::CurrencyInfos();
  ASSERT_EQ(bar.size(), 4u);
  EXPECT_EQ(bar[0].currency, ZKShare::Define::Currency::STAR);
  EXPECT_EQ(bar[1].currency, ZKShare::Define::Currency::FSHIP);
  EXPECT_EQ(bar[2].wealth, ZKShare::Define::Wealth::ITEM);
  EXPECT_EQ(bar[2].id, 200);
  EXPECT_EQ(bar[3].id, 201);
  for (const TopCurrencyInfo& entry : bar) EXPECT_EQ(entry.amount, -1);
  // Kind 1: its row's name, the text colour parsed, the unreadable outline transparent black.
  GachaButtonWindow& window = *shop->m_cGachaButtonWindow;
  EXPECT_EQ(window.m_TitleText->Key(), "gacha_kind_1");
  EXPECT_EQ(window.m_TitleText->localizeTarget->color(), (engine::Color{1, 0, 0, 1}));
  ASSERT_NE(window.m_TitleText->localizeOutline.get(), nullptr);
  EXPECT_EQ(window.m_TitleText->localizeOutline->effect_color, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(window.m_CenterImageName, "Center1");
  // The change button belongs to the element kind, so it is hidden on kind 1. The banner test
  // expects it to be shown on kind 2.
  EXPECT_FALSE(window.m_ChangeButton->active_self());
  EXPECT_EQ(window.m_liPriceButton[0]->m_nGachaIndex, 1);
  EXPECT_EQ(window.m_liPriceButton[1]->m_nGachaIndex, 2);
  EXPECT_FALSE(window.m_liPriceButton[1]->m_bIsSingle);
  // With no bonus hero card the card is hidden and the count reads 0.
  EXPECT_FALSE(shop->m_BonusCard->object().active_self());
  EXPECT_EQ(shop->m_BonusCardAmount->GetText(), "0");

  // Back and open again: one result-exit listener, so one redraw per closed result.
  shop->OnExit();
  Wipe();
  WipeEnds();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GachaShopPopup>());
  shop = Open();
  ASSERT_NE(shop, nullptr);
  // Both openings have added an entry, so the list is emptied first. One raise of the event must
  // then add one entry; two would mean that the closed shop is still listening.
  tutorials.clear();
  GachaResultPopup::OnExitEvent.raise();
  world().tick();
  world().tick();
  EXPECT_EQ(tutorials, (Texts{"JoinDrav"}));
}

TEST_F(GachaShopPopupTest, BannerTapsAndSwipesChangeKindsBehindTheFade) {
  GachaShopPopup* shop = Open();
  ASSERT_NE(shop, nullptr);
  WipeEnds();
  GachaButtonWindow& window = *shop->m_cGachaButtonWindow;
  ASSERT_EQ(window.m_cGachaSelectScroll->m_liSelectItem.size(), 2u);     // kind 3 is left out
  EXPECT_EQ(Banner(window, 2)->m_BannerName, "BackGround_Wind_Small1");  // pool 2 is open
  EXPECT_EQ(Banner(window, 1)->m_BannerName, "Banner1");

  ASSERT_TRUE(drv::click(&Banner(window, 2)->object()));
  // The kind number changes at once on the tap, while the fade is only starting. The title,
  // pictures and prices are checked after FadeEnds.
  EXPECT_EQ(window.m_nCurrentType, 2);
  EXPECT_TRUE(window.m_bIsPlayingAnimation);
  EXPECT_LT(window.m_CanvasGroup->alpha, 1.0f);
  // The click itself succeeds because the driver can reach the banner. It is the window that drops
  // it, which shows in the kind staying at 2.
  ASSERT_TRUE(drv::click(&Banner(window, 1)->object()));  // during the fade: ignored
  EXPECT_EQ(window.m_nCurrentType, 2);
  FadeEnds(window);
  EXPECT_GE(window.m_CanvasGroup->alpha, 1.0f);
  // The element kind takes its title from a fixed key and not from its table row, whose name would
  // be gacha_kind_2.
  EXPECT_EQ(window.m_TitleText->Key(), GachaButtonWindow::kPropertyTitle);
  EXPECT_TRUE(window.m_ChangeButton->active_self());
  EXPECT_TRUE(window.m_TimerParent->active_self());
  EXPECT_EQ(window.m_CenterImageName, "BackGround_Wind_Big1");
  EXPECT_EQ(window.m_liPriceButton[0]->m_nPropertyType, 2);
  EXPECT_EQ(window.m_liPriceButton[0]->m_nGachaIndex, 3);
  EXPECT_FALSE(window.m_TimerText->GetText().empty());

  // An element chosen in the element popup refades with that element.
  GachaSelectPopup::OnSelectEvent.raise(4);
  EXPECT_TRUE(window.m_bIsPlayingAnimation);
  FadeEnds(window);
  EXPECT_EQ(window.m_CenterImageName, "BackGround_Water_Big1");
  EXPECT_EQ(Banner(window, 2)->m_BannerName, "BackGround_Water_Small1");

  // Too short, then a real swipe to the left (kind 2 - 1) and one to the right (wrapping 2 to 1
  // past the Select kind).
  Swipe(window, -150, 0);
  EXPECT_FALSE(window.m_bIsPlayingAnimation);
  EXPECT_EQ(window.m_nCurrentType, 2);
  Swipe(window, -250, 20);
  EXPECT_EQ(window.m_nCurrentType, 1);
  FadeEnds(window);
  EXPECT_EQ(window.m_TitleText->Key(), "gacha_kind_1");
  Swipe(window, 250, 0);
  EXPECT_EQ(window.m_nCurrentType, 2);
  FadeEnds(window);
  Swipe(window, 250, 0);
  EXPECT_EQ(window.m_nCurrentType, 1);
}

TEST_F(GachaShopPopupTest, ADrawCountsTheGaugeUpWithTheRewardAtThirtyAndLeavingDropsTheRest) {
  GachaShopPopup* shop = Open(25);
  ASSERT_NE(shop, nullptr);
  WipeEnds();
  // 25 draws lie between the steps at 10 and 30. The gauge counts within that span, so it reads 25
  // - 10 = 15 out of 30 - 10 = 20.
  EXPECT_EQ(shop->m_cGachaBonusSilder->m_Amount->GetText(), "<color=#73F138>15</color>/20");
  Answer(Area::Gacha, Action::Buy,
         R"("oldaccgacha":25,"newaccgacha":35,"recvbonus":true,"buyresult":"")");
  // Row 2 is the ten-draw of kind 1, which fits the answer's move from 25 to 35. That move crosses
  // the step at 30 on the way.
  Gacha().Send_BuyGacha(2, 0, 0, nullptr);
  Done();
  // Drops whatever the purchase itself showed, so the popup counted below can only come from the
  // gauge.
  rewardUi->shown.clear();
  // Short frames of 5 ms let the test stop while the gauge is still moving. At 0.02 seconds, four
  // frames in, it must not have reached 30.
  time_->set_step(0.005);
  tutorials.clear();
  GachaResultPopup::OnExitEvent.raise();
  world().run_seconds(0.02);
  EXPECT_EQ(tutorials, (Texts{"JoinDrav"}));
  EXPECT_LT(GachaBonusSilder::OldBonus(), 30);
  world().run_seconds(0.3);
  // The count has had time to go further, but it holds at 30 until the reward popup is closed.
  // Calling its exit below sets it moving again towards 35.
  EXPECT_EQ(GachaBonusSilder::OldBonus(), 30);
  ASSERT_EQ(Popups().size(), 1u);
  ASSERT_EQ(Popups()[0].rewards.size(), 1u);
  EXPECT_EQ(Popups()[0].rewards[0].Currency.Amount, 30);
  Popups()[0].exit();
  world().run_seconds(0.06);
  // An assertion and not an expectation: if the gauge had already reached 35, the snap checked
  // after leaving would prove nothing.
  ASSERT_LT(GachaBonusSilder::OldBonus(), 35);
  // Leaving mid-way: the old count snaps to the server's.
  shop->OnExit();
  Wipe();
  EXPECT_EQ(GachaBonusSilder::OldBonus(), 35);
  EXPECT_TRUE(Gacha().GetRewardBonusList().empty());
}

TEST_F(GachaShopPopupTest, AtTheServersMidnightTheElementKindEntersByItselfAndRedraws) {
  // Two seconds before midnight. Opening the shop and changing to kind 2 have to fit into that
  // time, because the request count is noted after them and the automatic Enter must come later.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T23:59:58"));
  GachaShopPopup* shop = Open();
  ASSERT_NE(shop, nullptr);
  WipeEnds();
  GachaButtonWindow& window = *shop->m_cGachaButtonWindow;
  ASSERT_TRUE(drv::click(&Banner(window, 2)->object()));
  FadeEnds(window);
  const size_t before = Sent("/Gacha/Enter");
  // The new day opens pool 3 only.
  Answer(Area::Gacha, Action::Enter, R"("accgacha":0,"pools":[false,false,true,false])");
  // Three seconds carry the clock past midnight. Exactly one more Enter is expected, so the timer
  // must not send again on the following frames.
  world().run_seconds(3.0);
  Done();
  EXPECT_EQ(Sent("/Gacha/Enter"), before + 1);
  EXPECT_EQ(window.m_nCurPropertyType, 3);
  EXPECT_EQ(window.m_CenterImageName, "BackGround_Nature_Big1");
  EXPECT_EQ(window.m_liPriceButton[1]->m_nPropertyType, 3);
}

TEST_F(GachaShopPopupTest, TheShopkeeperSpeaksARandomLineWithItsVoiceUnlessAResultIsOpen) {
  GachaShopPopup* shop = Open();
  ASSERT_NE(shop, nullptr);
  WipeEnds();
  EXPECT_EQ(shop->m_infoCanvas->alpha, 0.0f);
  engine::AudioLog::clear();
  time_->set_step(0.01);
  // The wait before a line is between 5 and 6 seconds, so even the longest leaves 0.3 seconds for
  // the text to fade in fully.
  world().run_seconds(6.3);
  EXPECT_GE(shop->m_fInfoWait, 5.0f);
  EXPECT_LE(shop->m_fInfoWait, 6.0f);
  ASSERT_GE(shop->m_nInfoLine, 1);
  ASSERT_LE(shop->m_nInfoLine, 5);
  // One number picks both the text key and the voice clip, so the line shown and the line heard
  // must agree.
  const std::string line = std::to_string(shop->m_nInfoLine);
  EXPECT_EQ(shop->m_ShopInfoText->Key(), "ui_localize_gachashop_dialog_" + line);
  EXPECT_NEAR(shop->m_infoCanvas->alpha, 1.0f, 1e-4f);
  const Texts heard = testsupport::HeardClips();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "GACHASHOP_TALK" + line), heard.end());

  // With a draw result open the text changes but no voice plays.
  ASSERT_NE(GuiManager::Instance()->Show<GachaResultPopup>(GuiManager::ELayerType::Front, true),
            nullptr);
  engine::AudioLog::clear();
  // Longer than the longest wait of 6 seconds. Other sounds may play in this time; just clips
  // whose name begins with GACHASHOP_TALK count as a failure.
  world().run_seconds(9.5);
  for (const std::string& clip : testsupport::HeardClips())
    EXPECT_EQ(clip.rfind("GACHASHOP_TALK", 0), std::string::npos) << clip;
}

TEST_F(GachaShopPopupTest, TheTabsHideLockedRoomsIgnoreTheCurrentOneAndOpenTheAttic) {
  // Unlocks a single content type, the one behind the attic tab, so the furniture tab must be
  // hidden. The hook is in place before the shop opens and its tabs are drawn.
  RedDotSources::IsUnlockContent = [](ContentType content) {
    return content == ContentType::HighGacha;
  };
  GachaShopPopup* shop = Open();
  ASSERT_NE(shop, nullptr);
  WipeEnds();
  GachaTabWindow* tabs = FindTabs(*shop);
  ASSERT_NE(tabs, nullptr);
  EXPECT_TRUE(tabs->m_atticButton->active_self());
  EXPECT_FALSE(tabs->m_furnitureButton->active_self());
  // The current tab carries the icon ending in 2 and frame 3, the other tabs the icon ending in 1
  // and frame 1.
  EXPECT_EQ(tabs->m_barTabImage->GetImageName(), "Icon_Bar2");
  EXPECT_EQ(tabs->m_atticTabImage->GetImageName(), "Icon_Attic1");
  EXPECT_EQ(tabs->m_barFrameImage->GetImageName(), "SlotFrame3");
  EXPECT_EQ(tabs->m_furnitureFrameImage->GetImageName(), "SlotFrame1");

  tabs->OnClickBar();  // the current tab
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  // Noted before the tap, since opening the shop has already sent one Enter. Going to the attic
  // must replace the shop without asking the server again.
  const size_t enters = Sent("/Gacha/Enter");
  tabs->OnClickAttic();
  Wipe();
  WipeEnds();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<GachaShopPopup>());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI("AtticPopup"));
  EXPECT_EQ(GachaShopTestAttic::inits, 1);
  EXPECT_EQ(Sent("/Gacha/Enter"), enters);
}

}  // namespace
