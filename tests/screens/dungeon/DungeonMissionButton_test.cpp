// The dungeon screen's mission button against the loopback game server: the open missions with
// their progress in a box with the first open mission's tile (a plain box when the map lacks it),
// every finished mission when all are done, a box only its button closes when there is none, and
// the automatic explanation that shows nothing without an open mission.

#include "screens/dungeon/DungeonMissionButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonWalkFixture.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ImageConfirmPopup.h"

namespace dungeontest {
namespace {

class DungeonMissionTest : public DungeonWalkTest {
 protected:
  // Reward rows: a map-clear mission on the map at (1, 0), a gate mission off the map, a plain
  // reward between them.
  void BuildMissions(bool withMissions = true) {
    editGroup = [withMissions](TableData::TableGroup& group) {
      struct Row {
        GridPoint p;
        const char* open;
      };
      for (const Row& r : {Row{{1, 0}, withMissions ? "MAP_CLEAR;50" : ""}, Row{{2, 0}, " "},
                           Row{{9, 9}, withMissions ? "GATE_OPEN;2" : ""}}) {
        auto row = registrytest::AddRow(group.DungeonRewardTable);
        row->DungeonID = 1, row->PositionX = r.p.x, row->PositionY = r.p.y;
        row->Reward = "CURRENCY,GOLD,1", row->OpenCondition = r.open;
      }
    };
    Build();
    button = world().create_object("Mission")->add_component<DungeonMissionButton>();
    button->InitButton(map);
  }
  // The shown box: whether it has a picture, its texts, whether a tap outside closes it.
  struct Shown {
    bool picture = false;
    std::vector<std::string> texts;
    bool backgroundCloses = false;
  };
  std::optional<Shown> Box() {
    ConfirmPopup* box = GuiManager::Instance()->Find<ImageConfirmPopup>();
    bool picture = box && box->object().active_self();
    if (!picture) box = GuiManager::Instance()->Find<ConfirmPopup>();
    if (!box || !box->object().active_self() || !box->GetParams()) return std::nullopt;
    return Shown{picture, *box->GetParams(), box->m_IsExitBackground};
  }
  void CloseBox() {
    for (ConfirmPopup* box :
         {static_cast<ConfirmPopup*>(GuiManager::Instance()->Find<ImageConfirmPopup>()),
          GuiManager::Instance()->Find<ConfirmPopup>()})
      if (box && box->object().active_self()) box->OnConfirm();
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  DungeonMissionButton* button = nullptr;
};

TEST_F(DungeonMissionTest, TheOpenMissionsShowTheirProgressWithTheFirstOpenTile) {
  BuildMissions();
  Answer(Area::Dungeon, Action::Progress,
         R"("progresses":[{"posx":1,"posy":0,"score":3550,"goalscore":10000},)"
         R"({"posx":9,"posy":9,"score":1,"goalscore":2}])");
  button->OnClick();
  Done();
  const std::optional<Shown> box = Box();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->picture);
  ASSERT_EQ(box->texts.size(), 2u);
  EXPECT_EQ(box->texts[0], "ui_localize_dungeon_tile_conditionreward");
  const std::string& desc = box->texts[1];
  EXPECT_EQ(desc.rfind("ui_localize_dungeon_box_mission_desc\n\n", 0), 0u) << desc;
  EXPECT_EQ(Count(desc, "ui_localize_dungeon_box_mission_desc"), 1);
  EXPECT_NE(desc.find("<<color=red>35%</color> / 100%>"), std::string::npos) << desc;
  EXPECT_NE(desc.find("<<color=red>1</color> / 2>"), std::string::npos) << desc;
  EXPECT_TRUE(box->backgroundCloses);
}

TEST_F(DungeonMissionTest, AnOpenMissionOffTheMapIsExplainedInAPlainBox) {
  BuildMissions();
  dungeon().AddUseTile({1, 0});  // the first mission done: the one off the map is the first open
  Answer(Area::Dungeon, Action::Progress,
         R"("progresses":[{"posx":9,"posy":9,"score":1,"goalscore":2}])");
  button->ShowOpenDesc();
  Done();
  const std::optional<Shown> box = Box();
  ASSERT_TRUE(box);
  EXPECT_FALSE(box->picture);
}

TEST_F(DungeonMissionTest, AllMissionsDoneListsEachWithItsRewardAndTheHeaderOnce) {
  BuildMissions();
  dungeon().AddUseTile({1, 0});
  dungeon().AddUseTile({9, 9});
  const size_t sent = Paths().size();
  button->OnClick();
  EXPECT_EQ(Paths().size(), sent);  // no progress is asked
  const std::optional<Shown> box = Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(Count(box->texts[1], "ui_localize_dungeon_box_mission_getreward"), 2);
  EXPECT_EQ(Count(box->texts[1], "ui_localize_dungeon_box_mission_desc"), 1);
  // The automatic explanation has nothing open to show.
  CloseBox();
  button->ShowOpenDesc();
  EXPECT_FALSE(Box());
}

TEST_F(DungeonMissionTest, WithoutMissionsOnlyItsButtonClosesTheBox) {
  BuildMissions(false);
  button->OnClick();
  const std::optional<Shown> box = Box();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->texts[1], "ui_localize_dungeon_box_mission_nothing_desc");
  EXPECT_FALSE(box->backgroundCloses);
  CloseBox();
  button->ShowOpenDesc();
  EXPECT_FALSE(Box());
}

}  // namespace
}  // namespace dungeontest
