// The skin room against the loopback game server: a hero type with its own look A and the skins
// B (owned) and C (priced, not owned). The door opens the room and back waits for it; the
// thumbnails wrap; the buttons follow the table of row kinds; wearing B sends Skin/Equip, the own
// row Skin/Unequip; a purchase wears at once with its own sound and the entry voice; try queues
// the room's return and starts the demo battle; the book shows no button; and the skin rules'
// tables.

#include "screens/heroes/growth/HeroSkinPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "screens/heroes/ui/HeroScreenFixture.h"
#include "screens/shop/BuySkinConfirmPopup.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/widgets/ItemBoxCache.h"

namespace {

namespace drv = engine::ui::driver;
using namespace herotest;
using gametest::Action;
using gametest::Area;
namespace D = ZKShare::Define;

constexpr int32_t kA = 100;   // the type's own row
constexpr int32_t kB = 1001;  // owned
constexpr int32_t kC = 1002;  // priced, not owned
// The path ends in a slash, so a test appends the widget's name directly: kRoom + "Content/Right".
constexpr const char* kRoom = "Front/HeroSkinPopup/";

// A stand-alone door skeleton with two animations of one second. The times the tests run are
// measured against it: 0.4 s lies between the open event at 0.3 and the alpha event at 0.5, and
// 1.2 s in all lies past the end. Moving an event means changing those waits too.
std::shared_ptr<engine::anim::SkeletonData> Door() {
  auto parsed = engine::anim::parse_skeleton(R"({"name": "door",
      "bones": [{"name": "root"}],
      "animations": [
        {"name": "open", "duration": 1, "events": [{"name": "open", "time": 0.3},
                                                   {"name": "alpha", "time": 0.5}]},
        {"name": "close", "duration": 1, "events": [{"name": "alpha", "time": 0.5}]}]})");
  // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot stand
  // in a function that returns one.
  EXPECT_TRUE(parsed.ok());
  return std::make_shared<engine::anim::SkeletonData>(std::move(parsed).value());
}

class SkinRoomTest : public HeroScreenTest {
 protected:
  // The order of the ids decides the room's order. With A first, B becomes index 1 and C index 2,
  // which the thumbnail and try tests rely on. OriginUnitID ties both skins to A.
  void AddRows(TableData::TableGroup& group) override {
    for (int32_t id : {kB, kC}) {
      auto skin = registrytest::AddRow(group.UnitBaseTable);
      skin->ID = id;
      skin->OriginUnitID = kA;
      skin->Enable = true;
      skin->UnitType = "HERO";
      skin->Name = "skin_" + std::to_string(id);
    }
    // B gets no row here: it is owned, so its button is Wear whether or not a price exists.
    auto priced = registrytest::AddRow(group.SkinBasicTable);
    priced->UnitID = kC;
    priced->RequireItem = "CURRENCY,GOLD,50";
    // Links C to the clip that SetUp prepares under the same name, so the purchase test can
    // recognise the entry voice among the sounds heard.
    auto voice = registrytest::AddRow(group.VoiceTable);
    voice->UnitID = kC;
    voice->Key = "ENTRY";
    voice->Valuse = "voice_c";
  }
  // Both popups are registered before a test shows the room or its Buy button opens the
  // confirmation. The list given to the skin manager makes B owned but not worn; the room
  // therefore starts on A.
  void SetUp() override {
    HeroScreenTest::SetUp();
    // The UI sounds and the voice of C.
    testsupport::PrepareUiSounds({{TrackPlayType::VOICE, testsupport::MakeClip("voice_c", 0.5f)}});
    HeroSkinPopup::Register();
    BuySkinConfirmPopup::Register();
    HeroSkinManager::Instance()->SetEquipSkinUnit(List({kB}), nullptr);
  }
  // Builds a skin list in which each entry carries just its index, in the order given.
  static HeroSkinManager::SkinList List(std::initializer_list<int32_t> ids) {
    auto list = MakeSharedList<Shared<D::SSkin>>();
    for (int32_t id : ids) {
      auto s = std::make_shared<D::SSkin>();
      s->index = id;
      list->push_back(s);
    }
    return list;
  }
  // Shows the room and swaps in the test's door before InitializeSkin, so the opening runs with
  // the event times of Door(). On return the door is still moving; a test that wants to press
  // buttons first runs 1.2 s. Returns null when the popup cannot be shown, which callers check.
  HeroSkinPopup* Open(bool book = false) {
    auto* room = GuiManager::Instance()->Show<HeroSkinPopup>(GuiManager::ELayerType::Front, true);
    if (!room) return nullptr;
    room->m_DoorSkeleton->data = Door();
    room->m_DoorSkeleton->initialize(true);
    room->InitializeSkin(TableManager::Unit::Base::Find(kA), true, book);
    return room;
  }
  // The ids the three thumbnails show.
  static std::vector<int32_t> Thumbs(const HeroSkinPopup& room) {
    std::vector<int32_t> out;
    // A slot without a unit is recorded as 0 rather than skipped, so positions stay comparable:
    // left neighbour, shown look, right neighbour.
    for (const auto& slot : room.m_liSkinInfoSlot)
      out.push_back(slot->unitInfo ? slot->unitInfo->ID : 0);
    return out;
  }
  // Gives 0 when the room has no current row, a value that matches none of the test's ids.
  static int32_t Shown(const HeroSkinPopup& room) {
    const auto* row = room.CurrentRow();
    return row ? row->ID : 0;
  }
  // The field comes back as request text, so callers compare it with std::to_string of an id.
  std::string LastSkinId(const char* path) const { return LastField(path, "skinid"); }
  // Reads the hero held by HeroManager, so it tells whether the server's answer reached the
  // client's state; 0 means no skin. The hero must be in the list, as the result is dereferenced
  // at once, so this is not for a test that empties the list.
  static int32_t WornSkin() { return HeroManager::Instance()->FindHerobyHeroID(kHero)->skinid; }
};

TEST(HeroSkinRules, ThumbnailIndicesWrapAtBothEnds) {
  struct Case {
    int32_t index, count, row;
  };
  // One step outside either end lands on the opposite end: -1 of 3 gives 2 and 3 of 3 gives 0. A
  // count of 0 must give 0, since there is no row to wrap to and a remainder by zero is undefined.
  const Case cases[] = {{-1, 3, 2}, {0, 3, 0}, {2, 3, 2}, {3, 3, 0}, {4, 3, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(HeroSkinManager::WrapIndex(c.index, c.count), c.row) << c.index << " of " << c.count;
  }
}

TEST_F(SkinRoomTest, TheButtonFollowsTheRowKindAndTheWornSkin) {
  using Kind = HeroSkinManager::SkinButton::Kind;
  using Button = HeroSkinManager::SkinButton;
  // The rows are copied, so a case can change one without touching the loaded tables.
  auto own = *TableManager::Unit::Base::Find(kA);
  auto owned = *TableManager::Unit::Base::Find(kB);
  auto priced = *TableManager::Unit::Base::Find(kC);
  // Differs from C in its id alone. Id 1003 is neither owned nor in the skin table, which leaves a
  // Buy button that cannot be pressed.
  TableData::TableData_Unitbase unpriced = priced;
  unpriced.ID = 1003;  // no skin row
  struct Case {
    const char* what;
    const TableData::TableData_Unitbase* row;
    int32_t worn;
    Button button;
  };
  // A worn value of 0 means no skin. The own row then counts as the worn look, so its Wear button
  // is disabled, and it becomes pressable once B is worn.
  const Case cases[] = {
      {"own row, no skin worn", &own, 0, {Kind::Wear, false, HeroSkinManager::kApplying}},
      {"own row, B worn", &own, kB, {Kind::Wear, true, HeroSkinManager::kWear}},
      {"owned B, worn", &owned, kB, {Kind::Wear, false, HeroSkinManager::kApplying}},
      {"owned B, not worn", &owned, 0, {Kind::Wear, true, HeroSkinManager::kWear}},
      {"C with a price", &priced, 0, {Kind::Buy, true, HeroSkinManager::kPurchase}},
      {"a skin without a skin row",
       &unpriced,
       0,
       {Kind::Buy, false, HeroSkinManager::kBuyImpossible}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Button got = HeroSkinManager::Instance()->ButtonOf(*c.row, c.worn);
    EXPECT_EQ(got.kind, c.button.kind);
    EXPECT_EQ(got.enabled, c.button.enabled);
    // The keys are C strings, so the text is compared and not the pointers.
    EXPECT_STREQ(got.key, c.button.key);
  }
}

TEST_F(SkinRoomTest, TheDoorOpensTheRoomAndThumbnailsWrapAroundTheShownLook) {
  HeroSkinPopup* room = Open();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->bIsPlayingAnimation);
  EXPECT_FALSE(room->m_Parent->active_self()) << "shown on the door's open event";
  // Back does nothing while the door moves.
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Back"));
  EXPECT_TRUE(room->object().active_self());
  // Past the open event at 0.3 s but before the animation ends, so the content is visible while
  // the door still moves.
  RunSeconds(0.4);
  EXPECT_TRUE(room->m_Parent->active_self());
  // Brings the total to 1.2 s, beyond the door's one second.
  RunSeconds(0.8);
  EXPECT_FALSE(room->bIsPlayingAnimation);
  EXPECT_FALSE(room->m_FrontGround->active_self());
  EXPECT_FLOAT_EQ(room->m_LetterBoxCanvas->alpha, 1.0f);

  // Showing A (no skin worn): C, A, B; the right arrow steps on and wraps.
  EXPECT_EQ(Shown(*room), kA);
  // The middle slot is the shown look. At index 0 of 3 the neighbours are -1, wrapped to 2 (C),
  // and 1 (B).
  EXPECT_EQ(Thumbs(*room), (std::vector<int32_t>{kC, kA, kB}));
  // Two steps go from index 0 to 2, where the right neighbour 3 wraps to 0: B, C, A. A third step
  // lands on A itself.
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Right"));
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Right"));
  EXPECT_EQ(Shown(*room), kC);
  EXPECT_EQ(Thumbs(*room), (std::vector<int32_t>{kB, kC, kA}));
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Right"));
  EXPECT_EQ(Shown(*room), kA) << "the right arrow on C shows A";
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Left"));
  EXPECT_EQ(Shown(*room), kC) << "the left arrow on A shows C";
  // A thumbnail tap shows its look.
  room->m_liSkinInfoSlot[2]->OnClick();
  EXPECT_EQ(Shown(*room), kA);

  // Closing: the door closes, then the room and the window manager's queue.
  GuiManager::AddKey("Queued", GuiManager::ELayerType::Front);
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Back"));
  EXPECT_TRUE(room->bIsPlayingAnimation);
  // Passes the close animation's alpha event at 0.5 s but not its end, so the content is hidden
  // while the popup object is still active.
  RunSeconds(0.6);
  EXPECT_FALSE(room->m_Parent->active_self()) << "hidden on the close's alpha event";
  RunSeconds(0.6);
  EXPECT_FALSE(room->object().active_self());
  // The key queued before the close has been taken off the list, which shows that closing the room
  // hands over to the window manager.
  EXPECT_TRUE(GuiManager::GuiList.empty());
}

TEST_F(SkinRoomTest, WearingBThenTheOwnRowSendsEquipThenUnequip) {
  HeroSkinPopup* room = Open();
  ASSERT_NE(room, nullptr);
  // Lets the door finish first, since input is held back while it moves.
  RunSeconds(1.2);
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Right"));
  ASSERT_EQ(Shown(*room), kB);
  EXPECT_TRUE(room->m_EquipButton->object().active_self());
  EXPECT_EQ(room->m_EquipBtnText->key, HeroSkinManager::kWear);
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Equip"));
  // Done lets the request finish; the tick after it gives the room a frame to show the new state.
  Done();
  world().tick();
  EXPECT_EQ(LastSkinId("/Skin/Equip"), std::to_string(kB));
  EXPECT_EQ(WornSkin(), kB);
  EXPECT_TRUE(HeroSkinManager::Instance()->IsEquipSkin(kB));
  // The room stays on B, and the same button turns from the wear text to the disabled applying
  // text without being reopened.
  EXPECT_EQ(room->m_EquipBtnText->key, HeroSkinManager::kApplying);
  EXPECT_FALSE(room->m_EquipButton->interactable);
  EXPECT_EQ(testsupport::HeardClips().back(), "Effect_Hero_Equip");

  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Left"));
  ASSERT_EQ(Shown(*room), kA);
  EXPECT_TRUE(room->m_EquipButton->interactable);
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Equip"));
  Done();
  world().tick();
  // The request names the skin being taken off, B, and not the shown row A, which is no skin.
  EXPECT_EQ(LastSkinId("/Skin/Unequip"), std::to_string(kB));
  EXPECT_EQ(WornSkin(), 0);
  EXPECT_EQ(room->m_EquipBtnText->key, HeroSkinManager::kApplying);
  EXPECT_FALSE(room->m_EquipButton->interactable);
}

TEST_F(SkinRoomTest, APurchaseIsWornAtOnceWithItsSoundAndTheNewLooksVoice) {
  HeroSkinPopup* room = Open();
  ASSERT_NE(room, nullptr);
  RunSeconds(1.2);
  // From A, index 0, one step left wraps to C, the last row.
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Left"));
  ASSERT_EQ(Shown(*room), kC);
  EXPECT_FALSE(room->m_EquipButton->object().active_self());
  EXPECT_TRUE(room->m_BuyButton->object().active_self());
  EXPECT_TRUE(room->m_BuyButton->interactable);
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Buy"));
  auto* buy = GuiManager::Instance()->Find<BuySkinConfirmPopup>();
  ASSERT_TRUE(buy && buy->object().active_self());
  // Drops the sounds made so far, so the checks below hear just those of the purchase and the
  // wearing that follows.
  engine::AudioLog::clear();
  // Prepares the server's answer before the click that sends the request.
  Answer(Area::Skin, Action::Buy, R"("currency":{"gold":250})");
  ASSERT_TRUE(drv::click("Front/BuySkinConfirmPopup/Frame/Buy"));
  // Two rounds are needed: the first completes Skin/Buy, and the Skin/Equip that the purchase sets
  // off completes in the second.
  Done();
  world().tick();
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Skin/Buy"), 1);
  EXPECT_EQ(LastSkinId("/Skin/Equip"), std::to_string(kC));
  EXPECT_EQ(WornSkin(), kC);
  const auto heard = testsupport::HeardClips();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "Effect_Buy"), heard.end());
  // Wearing through a purchase must not add the equip sound that the Equip button plays.
  EXPECT_EQ(std::find(heard.begin(), heard.end(), "Effect_Hero_Equip"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "voice_c"), heard.end());
  EXPECT_EQ(room->m_EquipBtnText->key, HeroSkinManager::kApplying);
}

TEST_F(SkinRoomTest, TryQueuesTheRoomsReturnAndStartsTheDemoThenReopensAtTheSameLook) {
  HeroSkinPopup* room = Open();
  ASSERT_NE(room, nullptr);
  RunSeconds(1.2);
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Right"));
  ASSERT_TRUE(drv::click(std::string(kRoom) + "Content/Experience"));
  EXPECT_EQ(BattleStageManager::Instance()->CurrentGameMode, Battle::GameModeType::DEMO);
  // The queue is kept per popup name; each entry pairs a method name with its arguments, to be
  // called when the room returns.
  const auto& calls = GuiManager::GuiActionList["HeroSkinPopup"];
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, "InitializeFastSkin");
  ASSERT_EQ(calls[0].second.size(), 3u);
  // The second argument is the shown index, 1 for B, so the return lands on the look that was
  // tried.
  EXPECT_EQ(calls[0].second[1], engine::Value(int64_t{1}));

  // The return: the room at once at that look, the door open.
  room->Release();
  // Calls directly what the queued entry names, with the same index. Row 1 is B, and no door
  // animation may run.
  room->InitializeFastSkinById(kA, 1, false);
  EXPECT_EQ(Shown(*room), kB);
  EXPECT_FALSE(room->bIsPlayingAnimation);
  EXPECT_TRUE(room->m_Parent->active_self());
  EXPECT_FLOAT_EQ(room->m_LetterBoxCanvas->alpha, 1.0f);
  // Past the last row: the first; -1: the worn look (none worn: A).
  room->InitializeFastSkinById(kA, 7, false);
  EXPECT_EQ(Shown(*room), kA);
  room->InitializeFastSkinById(kA, -1, false);
  EXPECT_EQ(Shown(*room), kA);
}

TEST_F(SkinRoomTest, TheBookShowsNoButtonAndARoomWithoutAHeroStartsOnTheOwnRow) {
  // An empty list rather than null: the player owns no hero of this type, so there is no worn skin
  // to start on.
  HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<SHero>>>());
  HeroSkinPopup* room = Open(true);
  ASSERT_NE(room, nullptr);
  room->nCurrentIndex = 9;  // left from an earlier room of another type
  // Initialising again must replace the stale index: 9 lies outside the three rows, and the room
  // has to come up on row 0, A.
  room->InitializeSkin(TableManager::Unit::Base::Find(kA), true, true);
  RunSeconds(1.2);
  EXPECT_EQ(Shown(*room), kA);
  EXPECT_FALSE(room->m_EquipButton->object().active_self());
  EXPECT_FALSE(room->m_BuyButton->object().active_self());
}

}  // namespace
