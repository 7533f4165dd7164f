// The legion editor against the loopback game server: entered from the war screen through the
// line-up fetch, its grid of hero kinds by faction, the counts and the placed kinds' power, the
// tabs, a tap by a member (refused, nothing sent) and by the side's captain (the member copies
// asked), a kind nobody owns, and leaving with unfinished legions.

#include "screens/guild/war/GuildWarEditWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../GuildScreenFixture.h"
#include "battle/Helper_Hero.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/guild/war/GuildWarSelectPopups.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "screens/heroes/troops/TroopTemplates.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;
using testsupport::At;

// Heroes per faction 1..6: 72 cells, six to a row, twelve rows.
constexpr int32_t kEditFactionSizes[] = {12, 9, 10, 8, 7, 11};

// Fixture behind the tests below. SetUp loads a table of 57 hero kinds, Guild() writes the guild
// state straight into GuildManager, and OpenEditor() goes through the war screen with canned
// replies. Guild() must run before OpenEditor(), since the rights it sets decide what the editor
// allows. Tests then drive the window directly and compare requests, toasts and popups.
class GuildWarEditScreen : public guildscreentest::GuildScreenTest {
 protected:
  // The base SetUp comes first, then the popup registration and the tables, then the login. A
  // fatal failure here makes gtest skip the test body, so no test runs on a half-loaded table.
  void SetUp() override {
    GuildScreenTest::SetUp();
    GuildWarPopup::Register();
    auto group = registrytest::MakeMinimalGroup();
    // Ids run on across the factions: faction 1 gets 100 to 111, faction 2 gets 112 to 120, and so
    // on up to 156. Tests name heroes by these numbers, so changing a faction size shifts the ids
    // of the factions after it.
    int32_t id = 100;
    for (int32_t f = 0; f < 6; ++f) {
      for (int32_t n = 0; n < kEditFactionSizes[f]; ++n) {
        auto row = registrytest::AddRow(group->UnitBaseTable);
        row->Index = row->ID = id++;
        row->UnitType = "HERO";
        row->Enable = true;
        row->FactionID = f + 1;
        // For faction 1 this puts 102, 105, 108, 111 at grade 2, then 101, 104, 107, 110 at grade
        // 1, then 100, 103, 106, 109 at grade 0. That is also the sorted order, so the first cell
        // of the grid holds 102, not 100.
        row->INITGrade = n % 3;  // grades 0, 1, 2 in turn: the sort must reorder them
        row->Name = "hero_" + std::to_string(row->ID);
        row->HP = 100.0f * static_cast<float>(n + 1);
      }
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    // Marks the first-visit help as already seen, so it stays out of the way of the other tests.
    // The help test at the end clears the flag again for each case.
    DataStorage::DATA_GUILD::SetShowGuildWarContentHelp(true);
    LogIn();
    TimeManager::Instance()->SetBaseTime(At(2024, 2, 20, 12));  // the ready period
  }
  // The local player 7 of this guild position and war right; member 8 an ordinary member.
  static void Guild(GuildDefine::GUILD_POSITION position, int32_t warauth) {
    // GuildManager is a singleton that outlives a loop iteration, so the guild, its member list
    // and the war information are all replaced here. Tests with several cases call this once per
    // case for that reason.
    GuildManager& g = *GuildManager::Instance();
    g.m_playerGuild = std::make_shared<D::SGuild>();
    g.m_playerGuildMemberList = MakeSharedList<Shared<D::SGuildMember>>();
    auto own = std::make_shared<D::SGuildMember>();
    own->playerid = 7;
    // The position travels as a plain integer in the shared struct, hence the conversion from the
    // enum.
    own->position = engine::to_underlying(position);
    own->warauth = warauth;
    g.m_playerGuildMemberList->push_back(own);
    auto other = std::make_shared<D::SGuildMember>();
    other->playerid = 8;
    g.m_playerGuildMemberList->push_back(other);
    // Drops the line-ups and captains of an earlier case; the next Form reply fills them again.
    g.guildWarInfomation = GuildWarInfomation{};
  }
  // `count` placed table ids from 100 on, a copy of 100, 101 (placed) and 102 (not placed).
  static std::string Form(int32_t count, int64_t captain) {
    std::string ids;
    // The comma goes before every id but the first, so the array has no trailing comma and stays
    // valid JSON.
    for (int32_t i = 0; i < count; ++i) ids += (i ? "," : "") + std::to_string(100 + i);
    return R"({"tableids":[)" + ids +
           R"(],"heroes":[{"tableid":100,"heroid":1,"playerid":8,"level":1,"grade":1},)"
           R"({"tableid":101,"heroid":2,"playerid":8,"level":1,"grade":1},)"
           R"({"tableid":102,"heroid":3,"playerid":8,"level":1,"grade":1}],"captain":{"playerid":)" +
           std::to_string(captain) + "}}";
  }
  // Opens the war screen, then its editor, and returns the window, or null if either did not
  // appear. It returns a value, so it can only use EXPECT, as gtest's ASSERT macros need a void
  // function; callers must check the result with ASSERT_NE. The defence captain is fixed at 9, who
  // is in neither member record made by Guild().
  GuildWarEditWindow* OpenEditor(int32_t attackCount, int32_t defenceCount,
                                 int64_t attackCaptain = 9) {
    game_.answer(Area::GuildWar, Action::Enter, Ok(""));
    popup_ = GuiManager::Instance()->Show<GuildWarPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup_, nullptr);
    if (!popup_) return nullptr;
    popup_->InitializePopup();
    EXPECT_TRUE(Settle());
    // The line-up reply has to be in place before the settings click, because the editor is
    // entered through that fetch. Each side carries its own placed ids and captain.
    game_.answer(Area::GuildWar, Action::Form,
                 Ok(R"("attack":)" + Form(attackCount, attackCaptain) + R"(,"defense":)" +
                    Form(defenceCount, 9)));
    popup_->OnClick_Settings();
    EXPECT_TRUE(Settle());
    // One frame passes before the lookup, so that the window is searched for in the settled scene.
    world().tick();
    engine::SceneObject* root = popup_->m_editParent->find_child("EditWindow");
    return root ? root->get_component<GuildWarEditWindow>() : nullptr;
  }
  // Returns the localization key, not the translated text, so the checks do not depend on a
  // language. A toast that exists but is hidden counts as none and gives an empty string.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_self() && toast->m_ViewText ? toast->m_ViewText->key
                                                                       : "";
  }
  // Find can return a box that is no longer visible, so the active flag is checked as well.
  static bool BoxShown() {
    auto* box = GuiManager::Instance()->Find<ConfirmPopup>();
    return box && box->object().active_self();
  }
  // Gives the first field of that name. A missing field and an empty one both come back as an
  // empty string.
  static std::string Field(const gametest::ServerRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.fields)
      if (key == name) return value;
    return "";
  }
  // Number of requests the server has received so far. Tests take it before an action and compare
  // afterwards, which shows that a refused action sent nothing.
  size_t Sent() const { return game_.requests().size(); }
  // Not owned here; OpenEditor() sets it anew each time, so it refers to the screen opened last.
  GuildWarPopup* popup_ = nullptr;
};

// Checks the sort and then the mapping from cell index to hero, including the gaps that arise
// because the factions differ in size.
TEST_F(GuildWarEditScreen, TheFactionListsAreSortedAndTheGridSpansTheLongestOne) {
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(2, 0);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->dicUnitInfo.size(), 6u);
  for (int32_t f = 0; f < 6; ++f) {
    const auto& list = window->dicUnitInfo.at(f + 1);
    ASSERT_EQ(list.size(), static_cast<size_t>(kEditFactionSizes[f]));
    // Higher grade first, and within one grade the lower id first. The second key makes the order
    // definite, so tests can rely on fixed cell positions.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const auto* a, const auto* b) {
      return a->INITGrade != b->INITGrade ? a->INITGrade > b->INITGrade : a->ID < b->ID;
    }));
    // Every faction has at least seven heroes, so each one has a grade 2 hero to lead its list.
    EXPECT_EQ(list.front()->INITGrade, 2);
  }
  // The count follows the longest faction, 12 rows times 6 columns, not the 57 heroes; the other
  // 15 cells are blank.
  EXPECT_EQ(window->GridCellCount(), 72);
  EXPECT_EQ(window->m_guildEditSlotScroll->itemCount(), 72);

  // Cell i: faction i mod 6 + 1, row i div 6; past a faction's count the cell is empty.
  HeroGuildWarEditSlot* cell = window->m_guildEditSlotScroll->GetInstance(0);
  // This one cell widget is bound again and again below, so going from a filled index to a blank
  // one also shows that old content is cleared.
  ASSERT_NE(cell, nullptr);
  const struct {
    int32_t index;
    const TableData::TableData_Unitbase* unit;
  } cells[] = {
      {0, window->dicUnitInfo.at(1)[0]},
      {6 * 3 + 2, window->dicUnitInfo.at(3)[3]},
      {6 * 7 + 4, nullptr},                         // faction 5 holds seven
      {6 * 10 + 5, window->dicUnitInfo.at(6)[10]},  // faction 6's last
      {6 * 11 + 0, window->dicUnitInfo.at(1)[11]},  // the last row holds only faction 1
      {6 * 11 + 5, nullptr},
      {6 * 11 + 1, nullptr},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.index);
    // Calling the handler directly binds any index without scrolling to it. Index 20 is 6 * 3 + 2,
    // so it must give faction 3, row 3.
    window->HandlerEditScrollContent(c.index, cell);
    // Compares pointers: the cell refers to the very table row held in dicUnitInfo, and to null on
    // a blank cell.
    EXPECT_EQ(cell->tableInfo, c.unit);
    EXPECT_EQ(cell->m_Slot->object().active_self(), c.unit != nullptr);
  }
}

TEST_F(GuildWarEditScreen, TheCellsBadgesAndPulseFollowPlacementOnTheShownSide) {
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(2, 0);
  ASSERT_NE(window, nullptr);
  HeroGuildWarEditSlot* cell = window->m_guildEditSlotScroll->GetInstance(0);
  ASSERT_NE(cell, nullptr);
  const auto& fire = window->dicUnitInfo.at(1);
  // Finds a hero's row in the sorted faction 1 list, as its id does not tell the row: 102 is at
  // row 0, 100 at row 8 and 106 at row 10.
  const auto find = [&](int32_t id) {
    return static_cast<int32_t>(
        std::find_if(fire.begin(), fire.end(), [id](const auto* u) { return u->ID == id; }) -
        fire.begin());
  };
  // 100 is placed with a copy, 102 has a copy but is not placed, 106 has no copy (faction 1).
  const struct {
    int32_t tableid;
    bool hero, badge;
  } fireCases[] = {{100, true, true}, {102, true, false}, {106, false, false}};
  for (const auto& c : fireCases) {
    SCOPED_TRACE(c.tableid);
    // Faction 1 is column 0, so the row times six is the cell index: 48 for 100, 0 for 102 and 60
    // for 106.
    window->HandlerEditScrollContent(find(c.tableid) * 6, cell);
    ASSERT_NE(cell->tableInfo, nullptr);
    EXPECT_EQ(cell->tableInfo->ID, c.tableid);
    EXPECT_EQ(cell->heroInfo != nullptr, c.hero);
    EXPECT_EQ(cell->m_arrPositionIcon[0]->active_self(), c.badge);
    // The defence was opened with nothing placed, so the second icon must stay off in every case.
    EXPECT_FALSE(cell->m_arrPositionIcon[1]->active_self());
    EXPECT_EQ(cell->IsActiveEffect(), c.badge);
  }
}

// The pulse time has to move on with the frames and stay within 0 to 1. Two ticks are run so that
// it has left zero.
TEST_F(GuildWarEditScreen, ThePlacedCellsPulseInStep) {
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(3, 0);  // 102, the first fire cell, is placed
  ASSERT_NE(window, nullptr);
  HeroGuildWarEditSlot* first = window->m_guildEditSlotScroll->GetInstance(0);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->tableInfo->ID, 102);
  ASSERT_TRUE(first->IsActiveEffect());
  world().tick();
  world().tick();
  EXPECT_GT(first->tweenTime, 0.0f);
  EXPECT_LE(first->tweenTime, 1.0f);
}

// 19 and 20 stand on either side of a full legion, where the colour of the count changes. The case
// with 2 is there for the power, as it leaves out a kind that has a copy.
TEST_F(GuildWarEditScreen, TheCountsAndPowerShowThePlacedKindsOfTheSide) {
  const struct {
    int32_t placed;
    const char* color;
  } cases[] = {{19, "#d34316"}, {20, "#8fca22"}, {2, "#d34316"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.placed);
    Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
    GuildWarEditWindow* window = OpenEditor(c.placed, 0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->eEditPosition, D::GuildWarPosition::Attacker);
    EXPECT_EQ(window->m_legionCount->GetText(), std::to_string(c.placed) + "/20");
    EXPECT_EQ(window->m_legionCount->localizeTarget->color(), *engine::parse_html_color(c.color));
    // The Form reply names a captain for the side, so the count reads 1 of 1.
    EXPECT_EQ(window->m_captainCount->GetText(), "1<color=#d1d1d1>/1</color>");
    EXPECT_EQ(window->m_captainTitle->key, "ui_localize_guild_attacker_captain");
    // The kinds 100 and 101 are placed, 102 is not (with 2 placed).
    GuildManager& g = *GuildManager::Instance();
    // Adds up the expected power from the manager's own list. Only kinds with a copy can
    // contribute: 100, 101 and 102 when 19 or 20 are placed, and just 100 and 101 when 2 are.
    int64_t power = 0;
    for (const auto& hero : *g.GetCurrentMostHeroList(D::GuildWarPosition::Attacker))
      if (g.IsCurrentUsingHero(D::GuildWarPosition::Attacker, hero->tableid))
        power += Helper_Hero::GetTotalPowerHero(hero, hero->bonus, 0);
    EXPECT_EQ(window->m_totalPower->GetText(), Helper_Currency::ChangeMeasureToNumber(power));
    EXPECT_TRUE(window->m_GuildWarTestButton->active_self());  // the ready period
    EXPECT_TRUE(BattleStageManager::Instance()->GuildWarTest_IsAttackCaptain);
    // Closes everything so that the next case starts from a newly shown war screen.
    GuiManager::Instance()->HideGuiBaseAll(true);
  }
}

// The two sides get different counts, 20 and 3, so a label still showing the attack side after the
// switch would be caught.
TEST_F(GuildWarEditScreen, TheDefenceTabRaisesItselfAndShowsItsSide) {
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(20, 3);
  ASSERT_NE(window, nullptr);
  EXPECT_FLOAT_EQ(window->m_editTapToggle[0]->object().transform().local_position().y, 10.0f);
  // Only the second toggle is set; the first must go off and drop back to height 0 as a result.
  window->m_editTapToggle[1]->set_is_on(true);
  EXPECT_EQ(window->eEditPosition, D::GuildWarPosition::Defender);
  EXPECT_FLOAT_EQ(window->m_editTapToggle[1]->object().transform().local_position().y, 10.0f);
  EXPECT_FLOAT_EQ(window->m_editTapToggle[0]->object().transform().local_position().y, 0.0f);
  EXPECT_FALSE(window->m_editTapToggle[0]->is_on());
  EXPECT_EQ(window->m_legionCount->GetText(), "3/20");
  EXPECT_EQ(window->m_captainTitle->key, "ui_localize_guild_defender_captain");
  // The flag for the test battle follows the shown tab; it is true while the attack side is open.
  EXPECT_FALSE(BattleStageManager::Instance()->GuildWarTest_IsAttackCaptain);
}

// The right to edit comes from being master or from leading the shown side. Each case taps the
// same kind, so only the player's role differs.
TEST_F(GuildWarEditScreen, ATapOnAKindNeedsTheSidesCaptainOrTheMaster) {
  const struct {
    GuildDefine::GUILD_POSITION position;
    int64_t attackCaptain;
    bool sends;
  } cases[] = {
      {GuildDefine::GUILD_POSITION::ELDER, 9, false},  // a member: refused
      {GuildDefine::GUILD_POSITION::NORMAL, 7, true},  // the side's captain
      {GuildDefine::GUILD_POSITION::MASTER, 9, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attackCaptain);
    // When the local player 7 is the captain, the member record gets war right 2 as well, so that
    // it agrees with the captain named in the Form reply.
    Guild(c.position, c.attackCaptain == 7 ? 2 : 0);
    GuildWarEditWindow* window = OpenEditor(2, 0, c.attackCaptain);
    ASSERT_NE(window, nullptr);
    HeroGuildWarEditSlot* cell = window->m_guildEditSlotScroll->GetInstance(0);
    ASSERT_NE(cell, nullptr);
    // Cell 0 holds 102, which has a copy. The tap therefore gets past the check for kinds nobody
    // owns and reaches the one for rights.
    window->HandlerEditScrollContent(0, cell);
    ASSERT_NE(cell->heroInfo, nullptr);
    // Hides any toast left from opening the editor or from an earlier case, so the key read below
    // belongs to this tap.
    GuiManager::Instance()->Hide("ToastMessagePopup");
    // The reply is prepared for the refused case too; there the unchanged request count is what
    // proves the refusal.
    game_.answer(Area::GuildWar, Action::FormDetail, Ok(R"("heroes":[])"));
    const size_t sent = Sent();
    cell->m_Slot->OnClick();
    ASSERT_TRUE(Settle());
    if (!c.sends) {
      EXPECT_EQ(Sent(), sent);
      EXPECT_EQ(ToastKey(), "toast_guild_war_member_setting_impossible");
    } else {
      ASSERT_EQ(Sent(), sent + 1);
      const auto last = game_.requests().back();
      EXPECT_EQ(last.path, "/GuildWar/FormDetail");
      // Type 0 stands for the attack side, the tab the editor opens on.
      EXPECT_EQ(Field(last, "type"), "0");
      EXPECT_EQ(Field(last, "tableid"), std::to_string(cell->heroInfo->tableid));
      // The kind's copies open in the selection popup on the tapped side.
      world().tick();
      auto* select = GuiManager::Instance()->Find<GuildWarEditSelectPlayerPopup>();
      ASSERT_NE(select, nullptr);
      EXPECT_TRUE(select->object().active_self());
      EXPECT_EQ(select->eEditPosition, D::GuildWarPosition::Attacker);
      EXPECT_EQ(select->heroInfo->tableid, cell->heroInfo->tableid);
    }
    GuiManager::Instance()->HideGuiBaseAll(true);
  }
}

// The player is the master here, so missing rights cannot be the cause of the refusal; the lack of
// a copy is.
TEST_F(GuildWarEditScreen, AKindNobodyOwnsToastsAndSendsNothing) {
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(2, 0);
  ASSERT_NE(window, nullptr);
  HeroGuildWarEditSlot* cell = window->m_guildEditSlotScroll->GetInstance(0);
  ASSERT_NE(cell, nullptr);
  // Index 6 is row 1 of faction 1, which is hero 105 after the sort.
  window->HandlerEditScrollContent(6, cell);  // faction 1's second kind: no copy
  ASSERT_EQ(cell->heroInfo, nullptr);
  const size_t sent = Sent();
  cell->m_Slot->OnClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(), sent);
  EXPECT_EQ(ToastKey(), "ui_localize_guild_not_participation");
}

// Whose legion counts depends on the player: the master answers for both sides, a captain for his
// own (war right 1 is defence, 2 is attack), and a plain member for none. The full side and the
// short side are swapped between cases to show that the right one is examined.
TEST_F(GuildWarEditScreen, LeavingWithAnUnfinishedLegionAsksFirst) {
  const struct {
    GuildDefine::GUILD_POSITION position;
    int32_t warauth, attack, defence;
    bool asks;
  } cases[] = {
      {GuildDefine::GUILD_POSITION::MASTER, 0, 20, 20, false},
      {GuildDefine::GUILD_POSITION::MASTER, 0, 20, 19, true},
      {GuildDefine::GUILD_POSITION::NORMAL, 1, 3, 20, false},  // the defence captain, defence full
      {GuildDefine::GUILD_POSITION::NORMAL, 1, 20, 3, true},
      {GuildDefine::GUILD_POSITION::NORMAL, 2, 20, 3, false},  // the attack captain, attack full
      {GuildDefine::GUILD_POSITION::NORMAL, 0, 3, 3, false},   // no rights: never asked
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.warauth) + " " + std::to_string(c.attack) + "/" +
                 std::to_string(c.defence));
    Guild(c.position, c.warauth);
    GuildWarEditWindow* window = OpenEditor(c.attack, c.defence);
    ASSERT_NE(window, nullptr);
    game_.answer(Area::GuildWar, Action::Enter, Ok(""));
    window->OnClick_Confirm();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(BoxShown(), c.asks);
    // While the question is open the editor stays; it gives way to the general contents only after
    // the confirmation below.
    EXPECT_EQ(popup_->IsContents(GuildWarPopup::GuildWarEditType::GENERAL), !c.asks);
    if (c.asks) {
      GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
      ASSERT_TRUE(Settle());
      EXPECT_TRUE(popup_->IsContents(GuildWarPopup::GuildWarEditType::GENERAL));
    }
    GuiManager::Instance()->HideGuiBaseAll(true);
  }
}

// Back works in two steps: the first closes the captain panel and keeps the editor, the second
// leaves the editor. The legions hold 2 and 0 here, yet this way out reaches the general contents
// without a confirmation, unlike OnClick_Confirm.
TEST_F(GuildWarEditScreen, TheWarScreensBackClosesTheCaptainPanelFirst) {
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(2, 0);
  ASSERT_NE(window, nullptr);
  window->SetActiveCaptain(true);
  EXPECT_TRUE(window->m_cancelButton->active_self());
  popup_->OnExit();
  EXPECT_FALSE(window->IsCaptainCategory());
  EXPECT_TRUE(popup_->IsContents(GuildWarPopup::GuildWarEditType::EDIT));
  popup_->OnExit();
  EXPECT_TRUE(popup_->IsContents(GuildWarPopup::GuildWarEditType::GENERAL));
}

// Fills the card by hand with each side in turn and then with no captain, so the server data plays
// no part in the checks.
TEST_F(GuildWarEditScreen, TheCaptainCardShowsTheSidesRecord) {
  // No battles at all must give 0% and not divide by zero. The rate is rounded to the nearest
  // whole number: 2 wins of 3 are 66.7, shown as 67%.
  EXPECT_EQ(GuildWarCaptainInfo::WinRate(0, 0), "0%");
  EXPECT_EQ(GuildWarCaptainInfo::WinRate(3, 1), "75%");
  EXPECT_EQ(GuildWarCaptainInfo::WinRate(2, 1), "67%");
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(2, 0);
  ASSERT_NE(window, nullptr);
  GuildWarCaptainInfo* card = window->m_guildCaptainInfo.get();
  ASSERT_NE(card, nullptr);
  using Status = GuildWarCaptainInfo::GuildWarCaptainStatus;
  // Status values serve as indexes into m_liStatusInfo, so the order of the enum and of the card's
  // lines must match.
  const auto line = [card](Status s) { return card->m_liStatusInfo[static_cast<size_t>(s)].get(); };
  auto captain = std::make_shared<D::SGuildWarPlayer>();
  captain->nickname = "Cap";
  captain->atkwin = 3;
  captain->atklose = 1;
  captain->atkcmaxwin = 4;
  captain->gcscore = 12345;
  captain->defwin = 6;
  captain->defcmaxwin = 2;

  // The attack side reads the atk fields and gcscore. The def fields hold other numbers, so a
  // mix-up of the sides would show.
  card->InitializeEntity(D::GuildWarPosition::Attacker, captain, nullptr);
  EXPECT_TRUE(card->m_Active->active_self());
  EXPECT_FALSE(card->m_DeActive->active_self());
  EXPECT_EQ(card->m_playerName->GetText(), "Cap");
  EXPECT_EQ(line(Status::RECORD)->m_Context->key, "ui_localize_guild_attack_captain_win_rate");
  // The parameters are wins, losses and the rate: 3 / (3 + 1) gives 75%.
  EXPECT_EQ(*line(Status::RECORD)->m_Context->paramList,
            (std::vector<std::string>{"3", "1", "75%"}));
  EXPECT_EQ(line(Status::MOST_WINS)->m_Context->GetText(), "4");
  EXPECT_TRUE(line(Status::MASTER_SCORE)->object().active_self());
  EXPECT_EQ(line(Status::MASTER_SCORE)->m_Context->GetText(), "12,345");

  card->InitializeEntity(D::GuildWarPosition::Defender, captain, nullptr);
  // The score line belongs to the attack captain only and must go away when the same card is bound
  // to the defence.
  EXPECT_FALSE(line(Status::MASTER_SCORE)->object().active_self());
  EXPECT_EQ(line(Status::RECORD)->m_TooltipData, "ui_localize_battle_record");
  // rfind with position 0 tests for a prefix: the text must start with the 6 defence wins,
  // whatever words follow.
  EXPECT_EQ(line(Status::RECORD)->m_Context->GetText().rfind("6 ", 0), 0u);
  EXPECT_EQ(line(Status::MOST_WINS)->m_Context->GetText(), "2");

  // Without a captain the card swaps to its empty state instead of keeping the last name.
  card->InitializeEntity(D::GuildWarPosition::Defender, nullptr, nullptr);
  EXPECT_FALSE(card->m_Active->active_self());
  EXPECT_TRUE(card->m_DeActive->active_self());
}

// The captain's formation button lies over the card's lowest status line: a tap on it asks for
// the side's deck, not for the members a captain is chosen from (the card's own tap).
TEST_F(GuildWarEditScreen, TheCaptainCardsFormationButtonTakesATapOverItsStatusLines) {
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(2, 0, 7);
  ASSERT_NE(window, nullptr);
  GuildWarCaptainInfo* card = window->m_guildCaptainInfo.get();
  ASSERT_NE(card, nullptr);
  // The formation button is tested on a card with a captain, so the filled state is checked before
  // the tap.
  ASSERT_TRUE(card->m_Active->active_self());
  engine::SceneObject* button = card->object().find_child("Formation");
  ASSERT_NE(button, nullptr);
  game_.answer(Area::GuildWar, Action::Deck, Ok(R"("tacticid":1,"heroes":[])"));
  // Members are answered too, so a tap that fell through to the card would finish normally and be
  // told apart by its path.
  game_.answer(Area::GuildWar, Action::Member, Ok(R"("members":[])"));
  const size_t sent = Sent();
  // The tap goes through the UI driver rather than calling OnClick_Formation, because which
  // control receives it is the very point.
  ASSERT_TRUE(engine::ui::driver::click(button));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(), sent + 1);
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/Deck");
  EXPECT_EQ(Field(game_.requests().back(), "type"), "0");
  GuiManager::Instance()->HideGuiBaseAll(true);
}

// The master's captain panel: members 8 (attack captain) and 7 (the master) listed.
class GuildWarCaptainPanel : public GuildWarEditScreen {
 protected:
  // Opens the editor with member 8 as attack captain and then the captain panel through the card.
  // The member list is a parameter; by default the master comes first in it, so the panel's own
  // sorting becomes visible. Returns null if the editor did not open.
  GuildWarEditWindow* OpenPanel(
      const std::string& members = R"({"playerid":7},{"playerid":8,"warauth":2})") {
    Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
    GuildWarEditWindow* window = OpenEditor(2, 0, 8);
    if (!window) return nullptr;
    game_.answer(Area::GuildWar, Action::Member, Ok(R"("members":[)" + members + "]"));
    window->m_guildCaptainInfo->OnClick_Captain();
    EXPECT_TRUE(Settle());
    return window;
  }
  // The reply names the captains of both sides after the change, so callers pass the whole
  // resulting state and not just the new captain.
  void AnswerSetCaptain(int64_t attack, int64_t defence) {
    game_.answer(Area::GuildWar, Action::SetCaptain,
                 Ok(R"("attackcaptain":{"playerid":)" + std::to_string(attack) +
                    R"(},"defensecaptain":{"playerid":)" + std::to_string(defence) + "}"));
  }
};

TEST_F(GuildWarCaptainPanel, TheMasterListsTheMembersWithTheCaptainChosenAndSetsANewOne) {
  GuildWarEditWindow* window = OpenPanel();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/Member");
  EXPECT_TRUE(window->IsCaptainCategory());
  EXPECT_FALSE(window->m_legionParent->active_self());
  ASSERT_EQ(window->liCurrentPlayer.size(), 2u);
  EXPECT_EQ(window->liCurrentPlayer[0]->playerid, 8);  // the war right sorts first
  // An index into the sorted list, not a player id: 0 is member 8, the current attack captain.
  EXPECT_EQ(window->nSelectCaptainPlayer, 0);
  EXPECT_EQ(window->m_CaptainSelectDesc->key, "ui_localize_guild_attacker_captain_select");

  // The same captain again: the panel closes, nothing is sent.
  const size_t sent = Sent();
  window->OnClick_Confirm();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(), sent);
  EXPECT_FALSE(window->IsCaptainCategory());

  window->m_guildCaptainInfo->OnClick_Captain();
  ASSERT_TRUE(Settle());
  // Index 1 is the master, player 7, after the sort.
  window->OnClickCaptainPlayerCallback(1);
  AnswerSetCaptain(7, 9);
  window->OnClick_Confirm();
  ASSERT_TRUE(Settle());
  const auto last = game_.requests().back();
  EXPECT_EQ(last.path, "/GuildWar/SetCaptain");
  EXPECT_EQ(Field(last, "playerid"), "7");
  // The right sent is that of the shown side: 2 for the attack, 1 for the defence.
  EXPECT_EQ(Field(last, "auth"), "2");
  EXPECT_FALSE(window->IsCaptainCategory());
  // The card takes the new captain from the reply, without the editor being opened again.
  EXPECT_EQ(window->m_guildCaptainInfo->playerInfo->playerid, 7);
}

TEST_F(GuildWarCaptainPanel, TheMemberRowsMarkTheChoiceAndTheMastersCaptainBadges) {
  // Member 8 has the lower score, 9 against 12345, yet comes first because of the war right. The
  // master is therefore row 1.
  GuildWarEditWindow* window =
      OpenPanel(R"({"playerid":7,"gcscore":12345},{"playerid":8,"warauth":2,"gcscore":9})");
  ASSERT_NE(window, nullptr);
  ScrollContent_GuildWarMemberEntity& list = *window->m_guildWarMemberScroll;
  ASSERT_EQ(list.itemCount(), 2);
  // Binds every row that has a widget and returns them by index. A row without one is kept as
  // null, so that positions still match the list.
  auto rows = [&] {
    std::vector<GuildWarMemberEntity*> shown;
    for (int32_t i = 0; i < list.itemCount(); ++i) {
      GuildWarMemberEntity* row = list.GetInstance(i);
      if (row) window->HandlerMemberScrollContent(i, row);
      shown.push_back(row);
    }
    return shown;
  };
  std::vector<GuildWarMemberEntity*> shown = rows();
  ASSERT_NE(shown[1], nullptr);
  // Row 0, the attack captain, is the choice; the master's row carries the defence badge only
  // (member 8 leads the attack, the defence has a captain of another guild member).
  EXPECT_TRUE(shown[0]->m_checkIcon->active_self());
  EXPECT_EQ(shown[0]->m_background->GetImageName(), "Square2");
  EXPECT_FALSE(shown[1]->m_checkIcon->active_self());
  EXPECT_EQ(shown[1]->m_background->GetImageName(), "Square1");
  EXPECT_EQ(shown[1]->m_gcPoint->GetText(), "12,345");
  EXPECT_FALSE(shown[1]->m_battleButtonObject->active_self());
  EXPECT_FALSE(shown[1]->m_guildBadges[3]->object().active_self());
  // A tap on the master's row makes it the choice and redraws the list.
  shown[1]->OnClick();
  EXPECT_EQ(window->nSelectCaptainPlayer, 1);
  // Rows are fetched and bound again so that the checks read their state after the new choice.
  shown = rows();
  EXPECT_TRUE(shown[1]->m_checkIcon->active_self());
  EXPECT_FALSE(shown[0]->m_checkIcon->active_self());
}

TEST_F(GuildWarEditScreen, TheLineUpButtonFetchesTheSidesDeckAndOpensTheTroopPopup) {
  // The troop popup's templates must be registered before the formation click tries to show it.
  TroopTemplates::Register();
  // The master edits at the captain position; a member only looks at the member position.
  const struct {
    GuildDefine::GUILD_POSITION position;
    D::GuildWarPosition tab;
    const char* type;
    D::GuildWarPosition troop;
  } cases[] = {{GuildDefine::GUILD_POSITION::MASTER, D::GuildWarPosition::Attacker, "0",
                D::GuildWarPosition::AttackCaptain},
               {GuildDefine::GUILD_POSITION::NORMAL, D::GuildWarPosition::Defender, "1",
                D::GuildWarPosition::Defender}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Guild(c.position, 0);
    GuildWarEditWindow* window = OpenEditor(2, 0);
    ASSERT_NE(window, nullptr);
    // Both sides' marks are set first, so the checks below can tell that only the fetched side's
    // mark was cleared.
    GuildManager::Instance()->SetGuildWarAtkDeckReddot(true);
    GuildManager::Instance()->SetGuildWarDefDeckReddot(true);
    GuildWarCaptainInfo& card = *window->m_guildCaptainInfo;
    // The side is set on the card itself instead of through the tab, as only the card's button is
    // under test.
    card.eEditPosition = c.tab;
    card.SetActiveDeckReddot(true);
    game_.answer(Area::GuildWar, Action::Deck, Ok(R"("tacticid":4,"heroes":[])"));
    card.OnClick_Formation();
    ASSERT_TRUE(Settle());
    const auto last = game_.requests().back();
    EXPECT_EQ(last.path, "/GuildWar/Deck");
    EXPECT_EQ(Field(last, "type"), c.type);
    EXPECT_FALSE(card.m_deckReddt->active_self());
    // With the attack fetched its mark is off and the defence mark stays on; in the second case it
    // is the other way round.
    EXPECT_EQ(GuildManager::Instance()->IsGuildWarAtkDeckReddot(),
              c.tab != D::GuildWarPosition::Attacker);
    EXPECT_EQ(GuildManager::Instance()->IsGuildWarDefDeckReddot(),
              c.tab == D::GuildWarPosition::Attacker);
    EXPECT_EQ(GuildManager::Instance()->CurrentAttackTactics, 4);
    world().tick();
    auto* troop = GuiManager::Instance()->Find<HeroTroopPopup_GuildWar>();
    ASSERT_NE(troop, nullptr);
    EXPECT_TRUE(troop->object().active_self());
    EXPECT_EQ(troop->m_eDeckPositionType, c.troop);
    // The qualified name calls the base class version directly, without dispatch to an override in
    // the troop popup.
    troop->GuiBase::OnExit();
    // Leaves the editor as well, so the next case can enter it again from the general contents.
    popup_->OnExit();
  }
}

// Member 8 already leads the attack. Making the same player defence captain would take him from
// the other side, so the panel asks before it sends.
TEST_F(GuildWarCaptainPanel, TheOtherSidesCaptainNeedsAConfirmation) {
  GuildWarEditWindow* window = OpenPanel();
  ASSERT_NE(window, nullptr);
  window->m_guildCaptainInfo->OnClick_Captain();  // closes the panel again
  ASSERT_FALSE(window->IsCaptainCategory());
  // The panel was closed first; the tab is then switched and the panel opened anew for the
  // defence.
  window->m_editTapToggle[1]->set_is_on(true);
  game_.answer(Area::GuildWar, Action::Member,
               Ok(R"("members":[{"playerid":7},{"playerid":8,"warauth":2}])"));
  window->m_guildCaptainInfo->OnClick_Captain();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(window->IsCaptainCategory());
  EXPECT_EQ(window->nSelectCaptainPlayer, 1);  // the defence captain 9 is not listed: the master
  window->OnClickCaptainPlayerCallback(0);     // the attack captain
  const size_t sent = Sent();
  window->OnClick_Confirm();
  ASSERT_TRUE(Settle());
  // Confirming the choice only brings up the box; the request must wait for its answer.
  EXPECT_EQ(Sent(), sent);
  ASSERT_TRUE(BoxShown());
  // The attack is left without a captain, given as player id 0, and 8 moves to the defence.
  AnswerSetCaptain(0, 8);
  GuiManager::Instance()->Find<ConfirmPopup>()->OnConfirm();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent(), sent + 1);
  EXPECT_EQ(Field(game_.requests().back(), "auth"), "1");
  EXPECT_EQ(Field(game_.requests().back(), "playerid"), "8");
}

// Player 40 is not among the members that Guild() sets up, so the guild data held locally is out
// of date and has to be fetched again.
TEST_F(GuildWarCaptainPanel, AListedStrangerRefreshesTheGuildFirst) {
  game_.answer(Area::Guild, Action::Enter, Ok(""));
  GuildWarEditWindow* window = OpenPanel(R"({"playerid":7},{"playerid":40})");
  ASSERT_NE(window, nullptr);
  const auto got = game_.requests();
  // Must be fatal: with fewer than two requests the unsigned size() - 2 below would wrap round and
  // read out of range.
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[got.size() - 2].path, "/GuildWar/Member");
  EXPECT_EQ(got.back().path, "/Guild/Enter");
}

// The editor is opened in the ready period and the clock moved only afterwards, so the refusal
// comes from the click on the card and not from entering the screen. OpenPanel() does not fit,
// since it clicks before the clock could be moved.
TEST_F(GuildWarCaptainPanel, TheBattlePeriodRefusesCaptainChanges) {
  Guild(GuildDefine::GUILD_POSITION::MASTER, 0);
  GuildWarEditWindow* window = OpenEditor(2, 0, 8);
  ASSERT_NE(window, nullptr);
  TimeManager::Instance()->SetBaseTime(At(2024, 3, 1, 21));  // the battle period
  GuiManager::Instance()->Hide("ToastMessagePopup");
  const size_t sent = Sent();
  window->m_guildCaptainInfo->OnClick_Captain();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Sent(), sent);
  EXPECT_FALSE(window->IsCaptainCategory());
  EXPECT_EQ(ToastKey(), "Tooltip_guild_captain_change_impossible");
}

// An elder without war right may look at a copy, although a tap by the same player is refused.
TEST_F(GuildWarEditScreen, ALongPressShowsTheOwnersCopyViewOnly) {
  HeroManagePopup::Register();
  HeroManagePopup::RegisterTemplate();
  Guild(GuildDefine::GUILD_POSITION::ELDER, 0);
  GuildWarEditWindow* window = OpenEditor(2, 0);
  ASSERT_NE(window, nullptr);
  HeroGuildWarEditSlot* cell = window->m_guildEditSlotScroll->GetInstance(0);
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->heroInfo, nullptr);  // 102, a copy of member 8
  cell->CustomLongPressEvent();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<HeroManagePopup>());
  // The popup must be gone before the second part, or the final check would see the one opened by
  // the long press.
  GuiManager::Instance()->HideGuiBaseAll(true);

  // A hero not in the side's list shows nothing.
  auto stranger = std::make_shared<D::SHero>();
  stranger->heroid = 99;
  // Raises the event directly, as no cell could carry this hero: the copies in the reply have hero
  // ids 1 to 3.
  HeroGuildWarEditSlot::onLongPressEvent.raise(stranger);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<HeroManagePopup>());
}

// Opening the editor should set the seen flag for players who cannot edit, elders included, and
// leave it alone for a captain or the master.
TEST_F(GuildWarEditScreen, TheFirstHelpShowsOnceForAMemberWithoutWarRight) {
  const struct {
    GuildDefine::GUILD_POSITION position;
    int32_t warauth;
    bool marked;
  } cases[] = {
      {GuildDefine::GUILD_POSITION::NORMAL, 0, true},
      {GuildDefine::GUILD_POSITION::ELDER, 0, true},
      {GuildDefine::GUILD_POSITION::NORMAL, 1, false},
      {GuildDefine::GUILD_POSITION::MASTER, 0, false},
  };
  for (const auto& c : cases) {
    // Joins position and war right into one number, so each case has its own label in a failure
    // message.
    SCOPED_TRACE(engine::to_underlying(c.position) * 10 + c.warauth);
    // SetUp and the cases before may have left the flag set, so it is cleared each time before the
    // editor opens.
    DataStorage::DATA_GUILD::SetShowGuildWarContentHelp(false);
    Guild(c.position, c.warauth);
    ASSERT_NE(OpenEditor(2, 0), nullptr);
    EXPECT_EQ(DataStorage::DATA_GUILD::IsShowGuildWarContentHelp(), c.marked);
    GuiManager::Instance()->HideGuiBaseAll(true);
  }
}

}  // namespace
