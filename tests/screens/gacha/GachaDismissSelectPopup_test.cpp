// The auto-dismiss choice through the UI driver: every grade-5 hero type as a slot with the listed
// ones marked, taps toggling the shade and the mark, the confirm returning the chosen ids in slot
// order (a listed id without a slot kept), back returning nothing, and slots beyond the types
// hidden.

#include "screens/gacha/GachaDismissSelectPopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "content/gacha/GachaManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Ids = std::vector<int32_t>;

// Path of the popup's body under the front layer. Callers append a child name directly, so the
// trailing slash has to stay.
constexpr const char* kMain = "Front/GachaDismissSelectPopup/Main/";

// Each test starts logged in, with three grade-5 types in the unit table, and reads the popup's
// answer from `returned`, which the callback installed by Open fills.
class GachaDismissSelectTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    // Grade-5 types 501, 502, 503 between a grade-4 type.
    auto group = registrytest::MakeMinimalGroup();
    int32_t index = 1;
    // The four rows share INITGrade, UnitType and Enable, so MaxGrade is what keeps 400 out. Its
    // place after 501 also shows that slots count the qualifying types and not the table rows:
    // slot 1 is 502.
    for (const auto& [id, maxGrade] :
         std::vector<std::pair<int32_t, int32_t>>{{501, 5}, {400, 4}, {502, 5}, {503, 5}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = index++;
      row->ID = id;
      row->MaxGrade = maxGrade;
      row->INITGrade = 3;
      row->UnitType = "HERO";
      row->Enable = true;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    GachaDismissSelectPopup::Register();
  }
  void TearDown() override {
    // The windows are cleared before the base fixture is torn down, the reverse of the order in
    // SetUp.
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // Shows the popup, gives it a callback that stores its answer in `returned`, and runs one frame
  // before a test taps or reads the slots. The result can be null after a recorded failure, so
  // callers assert on it first.
  GachaDismissSelectPopup* Open() {
    auto* popup =
        GuiManager::Instance()->Show<GachaDismissSelectPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitPopup([this](Ids ids) { returned = std::move(ids); });
    world().tick();
    return popup;
  }
  // The ASSERT leaves only this helper: after a failed click the test is marked failed but still
  // runs on.
  static void Tap(int32_t slot) {
    ASSERT_TRUE(
        drv::click(std::string(kMain) + "Slot" + std::to_string(slot) + "/Cache/Button/LongPress"));
  }
  // Per shown slot: whether its shade and its mark are shown (both must agree).
  static std::vector<bool> Marked(GachaDismissSelectPopup& popup) {
    std::vector<bool> out;
    for (const auto& ref : popup.m_dismissSlots) {
      HeroSlot* slot = ref.get();
      // Hidden slots add no entry, so comparing the whole vector also checks how many slots are
      // shown: three types must give three entries.
      if (!slot || !slot->object().active_self()) continue;
      HeroSlotCache& c = *slot->Cache();
      const bool shade = drv::visible(&c.m_Shade->object());
      const bool mark = c.m_Selected->active_self();
      EXPECT_EQ(shade, mark);
      out.push_back(shade && mark);
    }
    return out;
  }

  // Optional, to tell "closed without an answer" (no value) from "confirmed with nothing chosen"
  // (an empty list).
  std::optional<Ids> returned;
};

TEST_F(GachaDismissSelectTest, ListedHeroesOpenMarkedTapsToggleAndConfirmReturnsSlotOrder) {
  GachaManager::Instance()->SetAutoDismiss({503, 999});  // 999 has no slot
  GachaDismissSelectPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->m_tableList.size(), 3u);
  EXPECT_EQ(Marked(*popup), (std::vector<bool>{false, false, true}));
  // Slots beyond the three types hide.
  EXPECT_FALSE(drv::visible(std::string(kMain) + "Slot3"));
  EXPECT_TRUE(drv::visible(std::string(kMain) + "Slot2"));

  // Drops the clips heard while opening, so that the count below covers the five taps alone, those
  // that unmark a slot included.
  engine::AudioLog::clear();
  Tap(2);  // 503 off
  Tap(2);  // 503 on again
  Tap(1);  // 502 on
  Tap(0);  // 501 on
  EXPECT_EQ(Marked(*popup), (std::vector<bool>{true, true, true}));
  Tap(1);  // 502 off
  EXPECT_EQ(Marked(*popup), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(testsupport::HeardClips(), (std::vector<std::string>(5, "Btn_Tap")));

  ASSERT_TRUE(drv::click(std::string(kMain) + "Select"));
  world().tick();
  ASSERT_TRUE(returned.has_value());
  // 502 was tapped before 501 and then taken off, and 501 was tapped last, yet 501 leads: the
  // order of the taps does not matter. 999 follows the ids that have slots.
  EXPECT_EQ(*returned, (Ids{501, 503, 999}));
  EXPECT_FALSE(drv::visible("Front/GachaDismissSelectPopup"));
  EXPECT_EQ(testsupport::HeardClips().back(), "Effect_Back");
}

TEST_F(GachaDismissSelectTest, NothingChosenReturnsAnEmptyListAndBackReturnsNothing) {
  GachaDismissSelectPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Marked(*popup), (std::vector<bool>{false, false, false}));
  ASSERT_TRUE(drv::click(std::string(kMain) + "Select"));
  world().tick();
  ASSERT_TRUE(returned.has_value());
  EXPECT_TRUE(returned->empty());

  // Forgets the first popup's empty answer; otherwise the check after Close would see that one.
  returned.reset();
  popup = Open();
  ASSERT_NE(popup, nullptr);
  // Marks a hero first, so that Close has a choice to discard.
  Tap(0);
  ASSERT_TRUE(drv::click(std::string(kMain) + "Close"));
  world().tick();
  EXPECT_FALSE(returned.has_value());
  EXPECT_TRUE(GachaManager::Instance()->GetAutoDismissList().empty());
}

TEST_F(GachaDismissSelectTest, TheChoiceSentThroughTheManagerReplacesItsList) {
  GachaDismissSelectPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Takes the place of the callback from Open, so the choice goes out as a request and `returned`
  // stays unset.
  popup->m_callBack = [](Ids ids) { GachaManager::Instance()->Send_AutoDismiss(ids, nullptr); };
  Tap(1);
  // The reply is prepared before the click, because the click itself sends the request.
  Answer(gametest::Area::Gacha, gametest::Action::SetAutoDismiss, R"("autodismiss":[502])");
  ASSERT_TRUE(drv::click(std::string(kMain) + "Select"));
  Done();
  EXPECT_EQ(game_.requests().back().fields,
            (gametest::Fields{{"herotableids", "502"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(GachaManager::Instance()->GetAutoDismissList(), (Ids{502}));
}

}  // namespace
