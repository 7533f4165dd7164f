// The players popup through the UI driver: the title by list type, a row per player, the relation
// marks (a campaign player always a friend, a tower user by its relation), the open sound of the
// campaign form only, the lists emptied between two openings, the profile opened from a row's icon,
// and the openings from the campaign map's markers and the tower's floor rows.

#include "screens/campaign/StageCurrentUserPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/driver.h"
#include "net/NetTestSupport.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/tower/StageTowerPopup.h"
#include "support/AudioClips.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using ZKShare::Define::SPlayer;
using ZKShare::Define::STowerUser;

// Builds the campaign list in the order of the ids. The nickname carries bold tags on purpose:
// Players({11}) yields "<b>p11</b>", so a row that passed the raw text on would fail the
// comparison with the escaped form.
SharedList<Shared<SPlayer>> Players(std::vector<int64_t> ids) {
  auto list = MakeSharedList<Shared<SPlayer>>();
  for (int64_t id : ids) {
    auto p = std::make_shared<SPlayer>();
    p->playerid = id;
    p->nickname = "<b>p" + std::to_string(id) + "</b>";
    p->gender = 1;
    list->push_back(p);
  }
  return list;
}

// Pairs each id with the relation that decides the row's marks. The list is a plain vector, while
// Players returns a shared one, because the two opening hooks take different types.
std::vector<Shared<STowerUser>> TowerUsers(std::vector<std::pair<int64_t, int32_t>> users) {
  std::vector<Shared<STowerUser>> list;
  for (auto [id, relation] : users) {
    auto u = std::make_shared<STowerUser>();
    u->playerid = id;
    u->nickname = "t" + std::to_string(id);
    u->relation = relation;
    list.push_back(u);
  }
  return list;
}

class StageCurrentUserPopupTest : public nettest::NetTest {
 protected:
  // The base set-up runs first, and Register must come before any test body, since the tests call
  // the opening hooks without setting them.
  void SetUp() override {
    NetTest::SetUp();
    GuiManager::Instance();
    GuiManager::ClearAll();
    testsupport::PrepareUiSounds();
    StageCurrentUserPopup::Register();
    // Records the requested id in place of the real call. The lambda holds this fixture's address,
    // so TearDown has to clear it.
    Helper_Account::SendDetail = [this](auto, int64_t playerid, auto&&...) {
      profiles.push_back(playerid);
    };
  }
  // The hooks are static and outlive the fixture, which gtest destroys after each test. A
  // SendDetail left set would write into a dead object.
  void TearDown() override {
    Helper_Account::SendDetail = nullptr;
    PlayerMapPosition::ShowPlayersPopup = nullptr;
    TowerFloorHooks::LoadCurrentUsers = nullptr;
    GuiManager::ClearAll();
    NetTest::TearDown();
  }

  // Gives null for a closed popup as well as a missing one, so a non-null result also proves that
  // the popup is showing.
  static StageCurrentUserPopup* Shown() {
    GuiManager* gui = GuiManager::Instance();
    return gui->IsShowExistGUI<StageCurrentUserPopup>() ? gui->Find<StageCurrentUserPopup>()
                                                        : nullptr;
  }
  // The rows bound now, in list order.
  std::vector<ChapterUserEntity*> Rows(StageCurrentUserPopup& popup) {
    // Lets one frame pass so that the list can place its rows before they are read.
    world().tick();
    std::vector<ChapterUserEntity*> rows;
    ScrollContent_ChapterUserEntity* list = popup.m_ScrollContent.get();
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::SceneObject* o = list->GetInstanceObject(i);
      // A missing or inactive row becomes a null entry and is not skipped. The result keeps
      // itemCount entries and index i still means player i, which is why callers check an entry
      // before using it.
      rows.push_back(o && o->active_self() ? o->get_component<ChapterUserEntity>() : nullptr);
    }
    return rows;
  }
  // Requires a bound row: without a campaign player the tower record is read unchecked.
  static int64_t Shows(const ChapterUserEntity& row) {
    return row.m_PlayerInfo ? row.m_PlayerInfo->playerid : row.m_TowerUserInfo->playerid;
  }
  // A failed ASSERT returns from this helper only; the calling test is marked failed but runs on.
  static void Close() { ASSERT_TRUE(drv::click("Front/StageCurrentUserPopup/Frame/Close")); }

  std::vector<int64_t> profiles;
};

TEST_F(StageCurrentUserPopupTest, CampaignListsMarkEveryPlayerAFriendUnderTheirTitle) {
  struct Case {
    const char* name;
    PlayerMapPosition::PlayerMapType kind;
    const char* title;
  };
  const Case cases[] = {
      {"a chapter", PlayerMapPosition::PlayerMapType::CHAPTER, "ui_localize_currentchaptertitle"},
      {"a stage", PlayerMapPosition::PlayerMapType::STAGE, "ui_localize_currentstagetitle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared on each pass, because the closing at the end of the previous one plays a clip and
    // the check below expects exactly one.
    engine::AudioLog::clear();
    // The markers open the popup through the hook the popup installs.
    PlayerMapPosition::ShowPlayersPopup(c.kind, Players({11, 12, 13}));
    StageCurrentUserPopup* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TitleText->Key(), c.title);
    EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Popup_Open"});
    std::vector<ChapterUserEntity*> rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_NE(rows[i], nullptr);
      EXPECT_EQ(Shows(*rows[i]), static_cast<int64_t>(11 + i));
      EXPECT_TRUE(rows[i]->m_FriendIcon->object().active_self());
      EXPECT_FALSE(rows[i]->m_GuildIcon->object().active_self());
      // The nickname is the player's text as typed, never read as markup.
      EXPECT_EQ(rows[i]->m_Nickname->GetText(),
                RichText::Escape("<b>p" + std::to_string(11 + i) + "</b>"));
      EXPECT_EQ(rows[i]->m_PlayerSlot->m_Info.type, PlayerProfileType::HIDESEX);
    }
    Close();
  }
}

TEST_F(StageCurrentUserPopupTest, TowerUsersAreMarkedByTheirExactRelationWithoutSound) {
  struct Case {
    int32_t relation;
    bool friendMark, guildMark;
  };
  // Relation 3 guards against reading the value as bits: 3 is 1 + 2, so a bit test would light
  // both marks, while an exact comparison lights neither.
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}};
  std::vector<std::pair<int64_t, int32_t>> users;
  for (const Case& c : cases) users.emplace_back(100 + c.relation, c.relation);
  // Cleared before the window is shown, so the silence check covers both the showing and the
  // loading of users.
  engine::AudioLog::clear();
  GuiBase* shown = GuiManager::Instance()->ShowByKey("StageCurrentUserPopup",
                                                     GuiManager::ELayerType::Front, true, {});
  // An unset hook ends the test here, before the call below.
  ASSERT_TRUE(TowerFloorHooks::LoadCurrentUsers);
  TowerFloorHooks::LoadCurrentUsers(shown, TowerUsers(users));
  StageCurrentUserPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_TitleText->Key(), "ui_localize_currentstagetowertitle");
  EXPECT_TRUE(testsupport::HeardClips().empty());
  std::vector<ChapterUserEntity*> rows = Rows(*popup);
  // Must hold before the loop, which indexes cases by row number and would read past its end with
  // a fifth row.
  ASSERT_EQ(rows.size(), std::size(cases));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(cases[i].relation);
    ASSERT_NE(rows[i], nullptr);
    EXPECT_EQ(rows[i]->m_FriendIcon->object().active_self(), cases[i].friendMark);
    EXPECT_EQ(rows[i]->m_GuildIcon->object().active_self(), cases[i].guildMark);
  }
}

// The first list is the longer one, so leftovers would show: appending would give four players
// instead of one.
TEST_F(StageCurrentUserPopupTest, ASecondOpeningHoldsOnlyItsOwnPlayers) {
  PlayerMapPosition::ShowPlayersPopup(PlayerMapPosition::PlayerMapType::CHAPTER,
                                      Players({1, 2, 3}));
  ASSERT_NE(Shown(), nullptr);
  Close();
  PlayerMapPosition::ShowPlayersPopup(PlayerMapPosition::PlayerMapType::STAGE, Players({7}));
  StageCurrentUserPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_liPlayerList.size(), 1u);
  std::vector<ChapterUserEntity*> rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_NE(rows[0], nullptr);
  EXPECT_EQ(Shows(*rows[0]), 7);
  // Closing plays the back sound and leaves the lists empty.
  engine::AudioLog::clear();
  // The popup pointer is read again after this, so the test relies on closing to keep the window
  // object alive.
  Close();
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Back"});
  EXPECT_TRUE(popup->m_liPlayerList.empty());
  EXPECT_TRUE(popup->m_liTowerUserList.empty());
}

TEST_F(StageCurrentUserPopupTest, TappingARowsIconOpensThatPlayersProfile) {
  PlayerMapPosition::ShowPlayersPopup(PlayerMapPosition::PlayerMapType::STAGE, Players({21, 22}));
  StageCurrentUserPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  std::vector<ChapterUserEntity*> rows = Rows(*popup);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_NE(rows[1], nullptr);
  // Taps the second row, so a handler that used the first player would record 21 instead of 22.
  ASSERT_TRUE(drv::click(&rows[1]->m_PlayerSlot->m_Button->object()));
  EXPECT_EQ(profiles, std::vector<int64_t>{22});
  // Tapping the row elsewhere does nothing.
  drv::click(&rows[0]->m_Nickname->object());
  // An unchanged list shows that player 21 was not added by the tap on the nickname.
  EXPECT_EQ(profiles, std::vector<int64_t>{22});
}

}  // namespace
