// The wish list through the UI driver: an element opened and closed, heroes tapped into the first
// empty slot and out again (slots, covers, sounds), a full element ignoring taps, an emptied slot
// ignoring taps, and leaving with an empty slot (the question; no stays, yes sends the joined
// list).

#include "screens/gacha/WishListPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "content/gacha/GachaManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Texts = std::vector<std::string>;

constexpr const char* kWishMain = "Front/WishListPopup/Main/";

// Fixture for the wish list tests. The list and its changed flag live in the GachaManager
// singleton, so SetUp writes both before every test and no edit carries over.
class WishListPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    // Fire heroes 101-104 (103 hidden: not enabled; 105 grade 1), a wind hero 201.
    struct Unit {
      int32_t id, faction, grade;
      bool enable;
    };
    auto group = registrytest::MakeMinimalGroup();
    int32_t index = 1;
    // The fire panel lists 101, 102, 104 and 106 out of these. 103 is not enabled, 105 has grade 1
    // and 201 belongs to another faction, while 104 shows that grade 2 is enough.
    for (const Unit& u : {Unit{101, 1, 3, true}, Unit{102, 1, 4, true}, Unit{103, 1, 3, false},
                          Unit{104, 1, 2, true}, Unit{105, 1, 1, true}, Unit{106, 1, 3, true},
                          Unit{201, 2, 3, true}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = index++;
      row->ID = u.id;
      row->FactionID = u.faction;
      row->INITGrade = u.grade;
      row->Enable = u.enable;
      row->UnitType = "HERO";
    }
    auto voice = registrytest::AddRow(group->VoiceTable);  // 104's entry voice
    voice->UnitID = 104;
    voice->Key = "ENTRY";
    voice->Valuse = "v104_entry";
    ASSERT_TRUE(TableManager::Init(group).ok());
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds()->PrepareClipGroups(
        {{TrackPlayType::VOICE, testsupport::MakeClip("v104_entry", 0.1f)}});
    PopupTemplates::RegisterCommonPopups();
    WishListPopup::Register();
    // One string per element with three slots parted by semicolons, so "101;102;" is two heroes
    // and an empty third slot. An element without heroes is ";;", not an empty string.
    GachaManager::Instance()->SetWishList({"101;102;", "201;;", ";;", ";;"});
    GachaManager::Instance()->SetChangedWishlist(false);
  }
  void TearDown() override {
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  WishListPopup* Open() {
    // The Front layer is where the "Front/" at the start of the driver paths comes from.
    auto* popup = GuiManager::Instance()->Show<WishListPopup>(GuiManager::ELayerType::Front, true);
    world().tick();
    return popup;
  }
  // The ids shown by the fire entity's slots (0: the plus icon).
  static std::vector<int32_t> FireSlots(WishListPopup& popup) {
    std::vector<int32_t> out;
    for (const auto& ref : popup.m_liListEntity[0]->m_liWishSlot) {
      WishSlot* slot = ref.get();
      // Checks on every call that the plus icon is visible exactly when the slot is empty. Any id
      // below 1 counts as empty and is reported as 0.
      EXPECT_EQ(drv::visible(slot->m_PlusIcon.get()), slot->m_nUnitId < 1);
      out.push_back(slot->m_nUnitId < 1 ? 0 : slot->m_nUnitId);
    }
    return out;
  }
  // The hero rows shown: unit id and whether its cover is shown.
  static std::vector<std::pair<int32_t, bool>> Rows(WishListPopup& popup) {
    std::vector<std::pair<int32_t, bool>> out;
    ScrollContent_HeroWishSlot* list = popup.m_cScrollWishSlot.get();
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::SceneObject* o = list->GetInstanceObject(i);
      WishPropertySlot* slot = o ? o->get_component<WishPropertySlot>() : nullptr;
      // Rows without an object or without hero data are skipped, so the result matches the row
      // numbers used by TapRow as long as each row has been built.
      if (slot && slot->GetBase())
        out.emplace_back(slot->GetBase()->ID, drv::visible(slot->m_Fade.get()));
    }
    return out;
  }
  static void TapRow(WishListPopup& popup, int32_t i) {
    engine::SceneObject* o = popup.m_cScrollWishSlot->GetInstanceObject(i);
    // A failed assertion here ends just this helper; the test goes on and fails again at its next
    // check.
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(drv::click(o->find("Button")));
  }
  static void TapFireSlot(int32_t i) {
    // The result of the click is dropped, because the test also taps an emptied slot and judges it
    // by what the slots hold afterwards.
    drv::click(std::string(kWishMain) + "Entity0/Slot" + std::to_string(i) + "/Button");
  }
  static std::vector<std::string> Sounds() {
    // Reading also empties the log, so each call reports what was heard since the one before.
    std::vector<std::string> out = testsupport::HeardClips();
    engine::AudioLog::clear();
    return out;
  }
};

TEST_F(WishListPopupTest, HeroesGoIntoTheFirstEmptySlotAndOutAgain) {
  WishListPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Sounds(), (Texts{"Effect_Popup_Open"}));
  EXPECT_FALSE(drv::visible(std::string(kWishMain) + "Bottom"));
  EXPECT_EQ(FireSlots(*popup), (std::vector<int32_t>{101, 102, 0}));

  ASSERT_TRUE(drv::click(std::string(kWishMain) + "Entity0"));
  world().tick();
  EXPECT_TRUE(drv::visible(std::string(kWishMain) + "Bottom"));
  EXPECT_EQ(Rows(*popup), (std::vector<std::pair<int32_t, bool>>{
                              {101, true}, {102, true}, {104, false}, {106, false}}));

  TapRow(*popup, 2);  // 104 into the empty third slot
  EXPECT_EQ(FireSlots(*popup), (std::vector<int32_t>{101, 102, 104}));
  EXPECT_EQ(Sounds(), (Texts{"Effect_Placement_Hero", "v104_entry"}));
  TapRow(*popup, 3);  // full: nothing
  EXPECT_EQ(FireSlots(*popup), (std::vector<int32_t>{101, 102, 104}));
  EXPECT_TRUE(Sounds().empty());

  // A tap on a hero already in the list takes it out. The other two keep their places, so the gap
  // stays at the front, and the row stays in the list with its cover gone.
  TapRow(*popup, 0);  // 101 out
  EXPECT_EQ(FireSlots(*popup), (std::vector<int32_t>{0, 102, 104}));
  EXPECT_EQ(Sounds(), (Texts{"Effect_Lock"}));
  EXPECT_EQ(Rows(*popup)[0], (std::pair<int32_t, bool>{101, false}));
  TapFireSlot(0);  // the emptied slot ignores taps
  EXPECT_EQ(FireSlots(*popup), (std::vector<int32_t>{0, 102, 104}));
  // Slot 0 is the first empty one, so 106 goes in front of 102 and not to the end.
  TapRow(*popup, 3);  // 106 into the first empty slot
  TapFireSlot(1);     // 102 out through its slot
  EXPECT_EQ(FireSlots(*popup), (std::vector<int32_t>{106, 0, 104}));
  EXPECT_EQ(Rows(*popup)[1], (std::pair<int32_t, bool>{102, false}));
  // The empty middle slot keeps its separator, which is how 104 stays in the third place.
  EXPECT_EQ(GachaManager::Instance()->GetWishList()[0], "106;;104");
  EXPECT_TRUE(GachaManager::Instance()->IsChangedWishlist());

  // Tapping the open element again closes the panel.
  ASSERT_TRUE(drv::click(std::string(kWishMain) + "Entity0"));
  EXPECT_FALSE(drv::visible(std::string(kWishMain) + "Bottom"));

  // Leaving with an empty slot asks; no stays, yes sends the list.
  ASSERT_TRUE(drv::click(std::string(kWishMain) + "Close"));
  world().tick();
  ASSERT_TRUE(drv::visible("Front/ConfirmPopup"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Cancel"));
  world().tick();
  EXPECT_TRUE(drv::visible("Front/WishListPopup"));
  // Neither the edits nor the refused question has sent anything. The edits are kept, and the
  // second attempt to leave sends them.
  EXPECT_TRUE(game_.requests().empty());
  Answer(gametest::Area::Gacha, gametest::Action::CommitWishList,
         R"("wishlist":["106;;104","201;;",";;",";;"])");
  ASSERT_TRUE(drv::click(std::string(kWishMain) + "Close"));
  world().tick();
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  EXPECT_FALSE(drv::visible("Front/WishListPopup"));
  ASSERT_EQ(game_.requests().size(), 1u);
  // The four element strings are joined with one more semicolon between each, giving 12 slots and
  // 11 separators. After 201 come eight: its own two, then three joins and two empty elements,
  // less the join already used before 201.
  EXPECT_EQ(game_.requests()[0].fields,
            (gametest::Fields{{"herotableids", "106;;104;201;;;;;;;;"},
                              {"token", std::string(nettest::kToken)}}));
  EXPECT_FALSE(GachaManager::Instance()->IsChangedWishlist());
}

// The fire element still has an empty slot here, yet no question appears. Without a change the
// popup simply closes, so the changed flag decides and not the gap alone.
TEST_F(WishListPopupTest, LeavingUnchangedHidesAndSendsNothing) {
  ASSERT_NE(Open(), nullptr);
  Sounds();
  ASSERT_TRUE(drv::click(std::string(kWishMain) + "Close"));
  tick(3);
  EXPECT_FALSE(drv::visible("Front/WishListPopup"));
  EXPECT_EQ(Sounds(), (Texts{"Effect_Back"}));
  EXPECT_TRUE(game_.requests().empty());
}

}  // namespace
