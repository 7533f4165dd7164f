// The tower list through the UI driver: each door filled from its tower row (floor, lock and open
// days by the server's weekday), a locked door refusing with its message, an open door selecting
// its tower behind the page wipe, the daily reset re-filling the doors, and the tower manager
// opening the list once the faction towers are unlocked.

#include "screens/tower/StageTowerListPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "content/tower/StagetowerManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "net/protocol/AccountRecords.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/TowerTables.h"
#include "ui/UiWorld.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;

struct TowerRow {
  const char* towerId;
  const char* days;
  int32_t faction;
};

class TowerListTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    PopupTemplates::RegisterCommonPopups();
    StageTowerListPopup::Register();
    testsupport::PrepareUiSounds();
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"t","now":"2024-03-04T12:00:00","towerfloors":[7,3,2,1,1]})"));
  }
  void TearDown() override {
    TowerHooks::OpenTowerScreen = nullptr;
    TowerHooks::IsUnlockContent = nullptr;
    UiWorld::TearDown();
  }
  static void Tables(const std::vector<TowerRow>& rows) {
    auto group = registrytest::MakeMinimalGroup();
    group->TowerTable = std::make_shared<TableData::TowerTable>();
    for (const TowerRow& r : rows) {
      auto row = registrytest::AddRow(group->TowerTable);
      row->TowerId = r.towerId;
      row->EnterDay = r.days;
      row->UseFaction = r.faction;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  // 2024-03-04 is a Monday: 5 Tuesday, 6 Wednesday.
  static void Today(int dayOfMonth) {
    char text[32];
    std::snprintf(text, sizeof text, "2024-03-%02dT12:00:00", dayOfMonth);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(text));
  }
  StageTowerListPopup* Open() {
    auto* list = gui->Show<StageTowerListPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(list, nullptr);
    if (list) list->InitPopup();
    world().tick();
    return list;
  }
  static StageTowerDoorEntity& Door(StageTowerListPopup& list, size_t i) {
    return *list.m_doorEntitys[i].get();
  }
  static bool Locked(const StageTowerDoorEntity& d) {
    return d.m_isLock && drv::visible(d.m_lockObject.get());
  }
};

TEST_F(TowerListTest, EachDoorShowsItsFloorAndLocksOnItsClosedDays) {
  Tables({{"NORMALTOWER", "ALL", 0},
          {"FIRETOWER", "[MON,WED]", 1},
          {"WINDTOWER", "[ALL,MON]", 2},
          {"NATURETOWER", "[TUE,MON]", 3},
          {"ICETOWER", "[MON]", 4}});
  struct Case {
    int day;
    std::vector<bool> locked;
    std::string fireDays;  // the fire door's open-day key while locked
  };
  const Case cases[] = {{6, {false, false, false, true, true}, ""},     // Wednesday
                        {5, {false, true, false, false, true}, "/"},    // Tuesday
                        {4, {false, false, false, false, false}, ""}};  // Monday
  for (const Case& c : cases) {
    Today(c.day);
    StageTowerListPopup* list = Open();
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < c.locked.size(); ++i)
      EXPECT_EQ(Locked(Door(*list, i)), c.locked[i]) << "day " << c.day << " door " << i;
    // The short names of Monday and Wednesday joined by "/" are the label's key (a key without a
    // text shows as written); no language is loaded here, so each name is empty.
    if (!c.fireDays.empty()) {
      EXPECT_EQ(Door(*list, 1).m_openDay->key, c.fireDays);
    }
  }
  StageTowerListPopup* list = gui->Find<StageTowerListPopup>();
  // The player's floor of each door's tower; the unknown kind is a door of the general tower.
  EXPECT_EQ(Door(*list, 1).GetCurFaction(), 1);
  EXPECT_EQ(Door(*list, 4).GetCurFaction(), 0);
  EXPECT_EQ(Door(*list, 1).m_floor->key, "ui_localize_stagetower_floor");
  EXPECT_EQ(Door(*list, 1).m_floor->paramList, (std::vector<std::string>{"3"}));
  EXPECT_EQ(Door(*list, 4).m_floor->paramList, (std::vector<std::string>{"7"}));
  EXPECT_FALSE(drv::visible(&Door(*list, 0).m_propertyIcon->object()));  // faction 0: no icon
  EXPECT_TRUE(drv::visible(&Door(*list, 4).m_propertyIcon->object()));   // follows UseFaction
}

TEST_F(TowerListTest, AnEmptyOpenDayTextKeepsTheDoorsLastLockAndTheDailyResetRefills) {
  Tables({{"NORMALTOWER", "ALL", 0}, {"FIRETOWER", "[WED]", 1}});
  Today(5);
  StageTowerListPopup* list = Open();
  ASSERT_TRUE(Locked(Door(*list, 1)));
  // The day changes while the list is shown: the reset re-fills every door.
  Today(6);
  TimeEventManager::OnDailyChange.raise();
  EXPECT_FALSE(Locked(Door(*list, 1)));
  Today(5);
  TimeEventManager::OnDailyChange.raise();
  ASSERT_TRUE(Locked(Door(*list, 1)));
  TableData::TableData_Tower row;
  row.TowerId = "FIRETOWER";
  row.UseFaction = 1;
  row.EnterDay = "";
  Door(*list, 1).InitEntity(row);
  EXPECT_TRUE(Locked(Door(*list, 1)));
  // A door without a row is left out.
  EXPECT_FALSE(Door(*list, 2).object().active_self());
}

TEST_F(TowerListTest, ALockedDoorRefusesAndAnOpenOneSelectsItsTowerBehindTheWipe) {
  Tables({{"NORMALTOWER", "ALL", 0}, {"FIRETOWER", "[WED]", 1}, {"WINDTOWER", "ALL", 2}});
  Today(5);
  StageTowerListPopup* list = Open();
  StagetowerManager::Instance()->SetFactionType(0);
  ASSERT_TRUE(drv::click(&Door(*list, 1).m_backGround->object()));
  world().tick();
  EXPECT_EQ(StagetowerManager::Instance()->m_factionType, 0);
  EXPECT_FALSE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  EXPECT_NE(gui->GetCurrentGUIName(), "StageTowerListPopup");  // the message box is on top
  gui->HideGuiBaseAll(false);
  list = Open();
  ASSERT_TRUE(drv::click(&Door(*list, 2).m_backGround->object()));
  EXPECT_EQ(StagetowerManager::Instance()->m_factionType, 2);
  EXPECT_TRUE(UIScreenEffectManager::Instance()->IsPlayingEffect());
  world().run_seconds(0.7);  // the wipe's cover
  EXPECT_EQ(gui->Find<StageTowerListPopup>(), nullptr);
}

TEST_F(TowerListTest, TheManagerOpensTheListOnceTheFactionTowersAreUnlocked) {
  Tables({{"NORMALTOWER", "ALL", 0}, {"FIRETOWER", "ALL", 1}});
  TowerHooks::IsUnlockContent = [](ContentType t) { return t == ContentType::FactionTower; };
  StagetowerManager::Instance()->OpenTowerPopup(false);
  world().tick();
  StageTowerListPopup* list = gui->Find<StageTowerListPopup>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Door(*list, 1).m_towerType, DefineStageTower::TOWER_TYPE::FIRETOWER);
}

}  // namespace
