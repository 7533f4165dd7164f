// The guild war's formation editor, opened from its template and worked through the UI driver
// against the loopback game server: the tactic cuts the main troop and keeps what stays, the
// automatic filling takes the tactic's classes first and the support troop from the rest, only
// the deck's captain (or the guild master) changes a deck, the saved deck's unique-ids text, the
// defence save's power and chat update, the enemy side of a battle preparation, the start checks
// and the hand-over of both troops, and the stored line-up form.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TroopFixture.h"
#include "account/AccountManager.h"
#include "battle/Helper_Hero.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "content/guild/GuildManager.h"
#include "screens/heroes/troops/HeroTroopPopup_GuildWar.h"
#include "support/DecodeJson.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rows/GuildWarTables.h"

namespace trooptest {
namespace {

using gametest::Action;
using gametest::Area;
using Slots = std::vector<int32_t>;
using Position = D::GuildWarPosition;
using GuildPosition = GuildDefine::GUILD_POSITION;

constexpr int64_t kMe = 7;  // the logged-in player

Shared<D::SGuildWarHero> WarHero(int32_t heroid, int32_t tableid, int64_t player, int32_t deckid) {
  auto h = std::make_shared<D::SGuildWarHero>();
  h->heroid = heroid;
  h->tableid = tableid;
  h->level = 10;
  h->grade = 1;
  h->playerid = player;
  h->deckid = deckid;
  h->uniqueid = "u" + std::to_string(heroid);
  return h;
}

// One hero per member: hero 10 + k of unit 100 + k, owned by player 100 + k (hero 11 is the
// player's own), each at its place.
BattleStageManager::GuildWarHeroList Pool(const std::vector<int32_t>& deckids) {
  auto list = MakeSharedList<Shared<D::SGuildWarHero>>();
  for (size_t i = 0; i < deckids.size(); ++i) {
    const auto k = static_cast<int32_t>(i) + 1;
    list->push_back(WarHero(10 + k, 100 + k, k == 1 ? kMe : 100 + k, deckids[i]));
  }
  return list;
}
int64_t Owner(int32_t heroid) { return heroid == 11 ? kMe : heroid + 90; }

class GuildWarEditor : public TroopScreenTest {
 protected:
  void SetUp() override {
    TroopScreenTest::SetUp();
    auto group = BaseGroup();
    // Tactic 1: five places of any class; 5: places 1, 3 and 5 wanting a mage or supporter, a
    // knight or warrior and a ranger; 8: five places.
    for (auto [id, position, classes] :
         {std::tuple{1, "1,2,3,4,5", "0,0,0,0,0"}, std::tuple{5, "1,3,5", "3,1,2"},
          std::tuple{8, "2,4,6,8,10", "0,0,0,0,0"}}) {
      auto row = registrytest::AddRow(group->GuildWarTacticTable);
      row->TacticID = id;
      row->Position = position;
      row->Class = classes;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    GuildManager& guild = *GuildManager::Instance();
    guild.currentDefenseCaptainPlayer = std::make_shared<D::SGuildWarPlayer>();
    guild.currentDefenseCaptainPlayer->playerid = kMe;
    guild.currentAttackCaptainPlayer = std::make_shared<D::SGuildWarPlayer>();
    guild.currentAttackCaptainPlayer->playerid = 99;
    guild.m_playerGuildMemberList = MakeSharedList<Shared<D::SGuildMember>>();
    auto own = std::make_shared<D::SGuildMember>();
    own->playerid = kMe;
    guild.m_playerGuildMemberList->push_back(own);
    auto member = std::make_shared<D::SGuildMember>();
    member->playerid = 102;
    member->nickname = "Bo";
    guild.m_playerGuildMemberList->push_back(member);
  }
  void TearDown() override {
    TroopEditorServices::Reset();
    InGameController::Instance()->IsGuildWarTest = false;
    BattleStageManager& setup = *BattleStageManager::Instance();
    setup.CurrentSGuildWarHero_Ally = setup.CurrentSGuildWarHero_Enemy = nullptr;
    setup.m_DicSGuildWarHero_Ally.clear();
    setup.m_DicSGuildWarHero_Enemy.clear();
    GuildManager::Instance()->m_playerGuildMemberList->clear();
    TroopScreenTest::TearDown();
  }

  HeroTroopPopup_GuildWar& Show() {
    gw = GuiManager::Instance()->Show<HeroTroopPopup_GuildWar>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(gw, nullptr);
    editor = gw;
    return *gw;
  }
  // Deck editing of the deck type with the tactic as the guild's current one.
  HeroTroopPopup_GuildWar& EditDeck(Position deck, int32_t tactic,
                                    const BattleStageManager::GuildWarHeroList& pool) {
    GuildManager::Instance()->CurrentDefenseTactics = tactic;
    GuildManager::Instance()->CurrentAttackTactics = tactic;
    Show().InitializePopupForTroopMode_GuildWar(pool, deck);
    tick();
    return *gw;
  }
  bool TapWar(int32_t heroid) { return Tap(heroid, Owner(heroid)); }
  std::string Path(const std::string& child) { return "Front/HeroTroopPopup_GuildWar/" + child; }
  std::string Toast() { return drv::text_of("Front/ToastMessagePopup/Frame/Text"); }
  bool EditorOpen() { return GuiManager::Instance()->Find<HeroTroopPopup_GuildWar>() != nullptr; }
  // The active places of a view, by place index.
  static std::vector<int32_t> ActivePlaces(const TroopCharacterViewGroup_New& view) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < view.m_liCharacterEntity.size(); ++i) {
      if (view.m_liCharacterEntity[i]->object().active_self())
        out.push_back(static_cast<int32_t>(i));
    }
    return out;
  }

  HeroTroopPopup_GuildWar* gw = nullptr;
};

TEST_F(GuildWarEditor, TacticTextsReadAsPlacesAndClasses) {
  struct Case {
    const char* position;
    const char* classes;
    std::vector<int32_t> places;
    std::vector<int32_t> codes;
  };
  const Case cases[] = {
      {"1,3,5", "1,2,3", {0, 2, 4}, {1, 2, 3}},
      {"", "", {}, {}},
      {" 2 , x3,,27", "0, a,3", {1, 26}, {0, 3}},
      {"-2147483648,1", "99999999999,2", {0}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    TableData::TableData_Guildwartactic row;
    row.Position = c.position;
    row.Class = c.classes;
    EXPECT_EQ(TableData::GuildWarTacticPlaces(row), c.places);
    EXPECT_EQ(TableData::GuildWarTacticClasses(row), c.codes);
  }
}

TEST_F(GuildWarEditor, AutoFillTakesTheTacticsClassesThenTheSupportFromTheRest) {
  EditDeck(Position::DefendCaptain, 5, Pool({-1, -1, -1, -1, -1, -1}));
  ASSERT_TRUE(gw->IsTroopCaptain);
  EXPECT_EQ(gw->m_lisFormationIndex, (Slots{0, 2, 4}));
  EXPECT_EQ(ActivePlaces(*gw->m_AllyGroup), (Slots{0, 2, 4}));
  EXPECT_EQ(gw->m_CurTableIDList, (Slots{0, 0, 0}));
  EXPECT_TRUE(drv::visible(Path("SupportSelect/RedDot")));
  ASSERT_TRUE(drv::click(Path("Auto")));
  // A mage, a knight and a ranger for the three places; the other three support.
  EXPECT_EQ(gw->m_CurHeroIDList, (Slots{13, 11, 12}));
  EXPECT_EQ(gw->CurHeroIDList_Support, (Slots{14, 15, 16, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gw->GetTroopSetting(15, Owner(15))->gw_supportCount, 2);
  EXPECT_TRUE(gw->GetTroopSetting(15, Owner(15))->gw_isSupport);
  EXPECT_TRUE(gw->GetTroopSetting(13, Owner(13))->gw_isMain);
  EXPECT_EQ(drv::text_of(Path("AllyCount")), "x6");
  EXPECT_FALSE(drv::visible(Path("SupportSelect/RedDot")));
  // The owner's nickname from the member list, else the unit's name.
  EXPECT_EQ(gw->GetTroopSetting(12, Owner(12))->nickname, "Bo");
}

TEST_F(GuildWarEditor, ASmallerTacticDropsTheLastPlacesAndTheDeckSavesTwentyFields) {
  // Five places filled from the stored places, one supporter, then three places.
  EditDeck(Position::DefendCaptain, 8, Pool({0, 1, 2, 3, 4, 10}));
  EXPECT_EQ(gw->m_CurHeroIDList, (Slots{11, 12, 13, 14, 15}));
  EXPECT_EQ(gw->CurHeroIDList_Support[0], 16);
  EXPECT_EQ(gw->GetTroopSetting(16, Owner(16))->gw_supportCount, 1);
  gw->SetFormation(5, true);
  EXPECT_EQ(gw->m_CurHeroIDList, (Slots{11, 12, 13}));
  EXPECT_EQ(gw->m_nCurrentFormationID, 5);
  for (int32_t heroid : {14, 15}) {
    EXPECT_FALSE(gw->GetTroopSetting(heroid, Owner(heroid))->isShade) << heroid;
    EXPECT_FALSE(Row(heroid, Owner(heroid))->IsShaded) << heroid;
  }
  // Hero 12 taken out: the main heroes stand in slots 0 and 2.
  ASSERT_TRUE(TapWar(12));
  EXPECT_EQ(gw->m_CurHeroIDList, (Slots{11, 0, 13}));
  Answer(Area::GuildWar, Action::UpdateDeck,
         R"("defheroes":[{"heroid":13,"tableid":103,"level":10,"grade":1,"playerid":103}])");
  GuildManager::Instance()->guildWarInfomation.cp = -1;
  const int64_t power = gw->m_nCurTotalPowerAlly;
  EXPECT_GT(power, 0);
  std::vector<WarJoinInfo> chat;
  TroopEditorServices::UpdateGuildWarDefenseDeck = [&chat](const std::vector<WarJoinInfo>& list) {
    chat = list;
  };
  ASSERT_TRUE(drv::click(Path("Save")));
  tick();
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  tick();
  ASSERT_FALSE(game_.requests().empty());
  EXPECT_EQ(game_.requests().back().path, "/GuildWar/UpdateDeck");
  EXPECT_EQ(LastField(game_, "type"), "1");
  EXPECT_EQ(LastField(game_, "tacticid"), "5");
  EXPECT_EQ(LastField(game_, "uniqueids"), "u11;;u13;;;;;;;;u16;;;;;;;;;");
  EXPECT_EQ(GuildManager::Instance()->guildWarInfomation.cp, power);
  // The captain's deck records their places.
  const auto& setup = *BattleStageManager::Instance();
  EXPECT_EQ(setup.FindGuildWarHero(13, Owner(13), true)->deckid, 2);
  EXPECT_EQ(setup.FindGuildWarHero(16, Owner(16), true)->deckid, 10);
  // Every member in the chat update; only hero 13's owner has a defence hero.
  ASSERT_EQ(chat.size(), 6u);
  for (const WarJoinInfo& entry : chat) {
    SCOPED_TRACE(entry.playerid);
    EXPECT_EQ(entry.heroid, entry.playerid == 103 ? 13 : 0);
  }
  EXPECT_FALSE(EditorOpen());
}

TEST_F(GuildWarEditor, OnlyTheDecksCaptainOrTheGuildMasterChangesIt) {
  struct Case {
    const char* name;
    Position deck;
    int64_t defenceCaptain;
    GuildPosition rank;
    bool captain;
  };
  const Case cases[] = {
      {"defence captain", Position::DefendCaptain, kMe, GuildPosition::NORMAL, true},
      {"master, not captain", Position::Defender, 99, GuildPosition::MASTER, true},
      {"elder", Position::Defender, 99, GuildPosition::ELDER, false},
      // The attack deck asks for the attack captain (another player).
      {"attack deck", Position::Attacker, kMe, GuildPosition::NORMAL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuildManager::Instance()->currentDefenseCaptainPlayer->playerid = c.defenceCaptain;
    GuildManager::Instance()->GetLocalPlayerMemberData()->position = static_cast<int32_t>(c.rank);
    EditDeck(c.deck, 1, Pool({0, -1, -1}));
    EXPECT_EQ(gw->IsTroopCaptain, c.captain);
    for (const char* control : {"Save", "Auto", "EmptyAll", "Formation"})
      EXPECT_EQ(drv::visible(Path(control)), c.captain) << control;
    // A tap on a free hero and a tap on the placed one.
    ASSERT_TRUE(TapWar(12));
    ASSERT_TRUE(drv::click(Path("Views/Ally/Place0")));
    tick();
    EXPECT_EQ(gw->m_CurHeroIDList, c.captain ? (Slots{0, 12, 0, 0, 0}) : (Slots{11, 0, 0, 0, 0}));
    // The player's own hero is marked on its place.
    EXPECT_EQ(drv::visible(Path("Views/Ally/Place0/MyUnit")), !c.captain);
    Close();
  }
}

TEST_F(GuildWarEditor, TheSupportLineUpTakesTapsWhileItIsCurrent) {
  // Hero 15's stored place lies beyond both line-ups: it stands nowhere.
  EditDeck(Position::DefendCaptain, 5, Pool({-1, -1, -1, -1, 25}));
  EXPECT_TRUE(HeroTroopPopup_New::IsEmptyUnitList(gw->m_CurHeroIDList));
  EXPECT_TRUE(HeroTroopPopup_New::IsEmptyUnitList(gw->CurHeroIDList_Support));
  ASSERT_TRUE(drv::visible(Path("SupportSelect")));
  EXPECT_FALSE(drv::visible(Path("MainSelect")));
  ASSERT_TRUE(drv::click(Path("SupportSelect")));
  tick();
  EXPECT_TRUE(gw->m_bSupportMode);
  EXPECT_TRUE(drv::visible(Path("MainSelect")));
  EXPECT_FALSE(drv::visible(Path("Formation")));
  EXPECT_FLOAT_EQ(gw->m_TopUnitViewTrans->anchored_position.x, -1080.0f);
  ASSERT_TRUE(TapWar(14));
  ASSERT_TRUE(TapWar(12));
  EXPECT_EQ(gw->CurHeroIDList_Support, (Slots{14, 12, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gw->m_CurHeroIDList, (Slots{0, 0, 0}));
  // Hero 14 dragged onto hero 12's place: the two supporters change places and numbers.
  ASSERT_TRUE(
      drv::drag(Path("Views/Support/Place0"), {TroopTemplates::kGuildWarPlacePitch.x, 0}, 4));
  EXPECT_EQ(gw->CurHeroIDList_Support, (Slots{12, 14, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gw->GetTroopSetting(12, Owner(12))->gw_supportCount, 1);
  EXPECT_EQ(gw->GetTroopSetting(14, Owner(14))->gw_supportCount, 2);
  // A supporter is no main hero: the deck cannot be saved yet.
  ASSERT_TRUE(drv::click(Path("Save")));
  tick();
  EXPECT_EQ(Toast(), "ui_localize_arena_NoSave");
  ASSERT_TRUE(drv::click(Path("MainSelect")));
  tick();
  EXPECT_FALSE(gw->m_bSupportMode);
  EXPECT_FLOAT_EQ(gw->m_TopUnitViewTrans->anchored_position.x, 0.0f);
  // The supporters are dimmed in the main line-up; a tap on one takes it out of the support.
  ASSERT_TRUE(TapWar(14));
  EXPECT_EQ(gw->CurHeroIDList_Support, (Slots{12, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gw->m_CurHeroIDList, (Slots{0, 0, 0}));
}

class GuildWarBattle : public GuildWarEditor {
 protected:
  void SetUp() override {
    GuildWarEditor::SetUp();
    BattleStageManager& setup = *BattleStageManager::Instance();
    setup.SetGuildWarHeroList(Pool({-1, -1, -1, -1}), true);
    auto enemies = MakeSharedList<Shared<D::SGuildWarHero>>();
    for (auto [heroid, tableid, deckid] : {std::tuple{51, 104, 0}, std::tuple{52, 105, 1},
                                           std::tuple{53, 106, 10}, std::tuple{54, 101, -1}})
      enemies->push_back(WarHero(heroid, tableid, 200 + heroid, deckid));
    setup.SetGuildWarHeroList(enemies, false);
    setup.CurrentFormationID_Ally = 5;
    setup.CurrentFormationID_Enemy = 0;
    // The player's profile: icon 3001.
    AccountManager::Instance()->SetUserDataInfo(testsupport::Decode<
                                                ServerProtocol::ResAccountLogin_Normal>(
        R"({"result":0,"token":")" + std::string(nettest::kToken) +
        R"(","now":"2024-03-01T12:00:00","basic":{"playerid":7,"profileids":"3001;4001;5001"}})"));
  }
  HeroTroopPopup_GuildWar& Prepare() {
    Show().InitializePopup_GuildWar();
    tick();
    return *gw;
  }
  static int64_t Power(int32_t tableid) {
    auto record = std::make_shared<D::SHero>();
    record->tableid = tableid;
    record->grade = 1;
    record->level = 10;
    return Helper_Hero::GetTotalPowerHero(
        record, BattleStageManager::Instance()->FindGuildWarStatBonusWithUnitID(tableid, false), 0);
  }
};

TEST_F(GuildWarBattle, TheEnemyGuildStandsOnItsTacticAndCountsItsSupport) {
  Prepare();
  // Tactic 0 is tactic 1: five places; the two placed enemies on the first two.
  EXPECT_EQ(BattleStageManager::Instance()->CurrentFormationID_Enemy, 1);
  EXPECT_EQ(ActivePlaces(*gw->m_EnemyGroup), (Slots{0, 1, 2, 3, 4}));
  EXPECT_FALSE(gw->m_EnemyGroup->m_liCharacterEntity[0]->IsEmpty);
  EXPECT_FALSE(gw->m_EnemyGroup->m_liCharacterEntity[1]->IsEmpty);
  EXPECT_TRUE(gw->m_EnemyGroup->m_liCharacterEntity[2]->IsEmpty);
  EXPECT_EQ(drv::text_of(Path("EnemyCount")), "x3");
  EXPECT_EQ(gw->m_nCurTotalPowerEnemy, Power(104) + Power(105) + Power(106));
  // Battle preparation: no deck buttons beyond the tactic's, the start button shown.
  EXPECT_TRUE(drv::visible(Path("Start")));
}

TEST_F(GuildWarBattle, TheStartChecksThenHandsBothTroopsToTheSetUp) {
  struct Refusal {
    const char* name;
    Slots taps;
    bool test;
    const char* toast;
  };
  const Refusal refusals[] = {
      {"no main hero", {}, false, "ui_localize_vanguard_not_unit"},
      {"test battle without a challenger", {11}, true, "ui_localize_No_Challenger"},
      {"one hero left out", {11, 12, 13}, false, "tooltip_guildwar_pick_not_all"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    InGameController::Instance()->IsGuildWarTest = r.test;
    // The test battle's challenger has no heroes.
    if (r.test)
      BattleStageManager::Instance()->SetGuildWarHeroList(
          MakeSharedList<Shared<D::SGuildWarHero>>(), false);
    Prepare();
    for (int32_t heroid : r.taps) ASSERT_TRUE(TapWar(heroid));
    ASSERT_TRUE(drv::click(Path("Start")));
    tick();
    EXPECT_EQ(Toast(), r.toast);
    EXPECT_TRUE(EditorOpen());
    Close();
  }
  InGameController::Instance()->IsGuildWarTest = false;
  Prepare();
  for (int32_t heroid : {13, 11, 12}) ASSERT_TRUE(TapWar(heroid));
  ASSERT_TRUE(drv::click(Path("SupportSelect")));
  tick();
  ASSERT_TRUE(TapWar(14));
  ASSERT_TRUE(drv::click(Path("Start")));
  tick();
  EXPECT_FALSE(EditorOpen());
  const BattleStageManager& setup = *BattleStageManager::Instance();
  EXPECT_EQ(setup.CurrentGuildWarUniqueIDs, "u13;u11;u12;;;;;;;;u14;;;;;;;;;");
  EXPECT_EQ(setup.FindGuildWarHero(12, Owner(12), true)->deckid, 2);
  EXPECT_EQ(setup.FindGuildWarHero(14, Owner(14), true)->deckid, 10);
  // Tactic 5's cells 0, 2 and 4 hold the three main heroes; the supporter waits.
  const auto& spawned = setup.CurrentSpawnInfo_Ally;
  ASSERT_TRUE(spawned);
  for (auto [cell, unit] : {std::pair{0, 103}, std::pair{2, 101}, std::pair{4, 102}}) {
    ASSERT_TRUE((*spawned)[static_cast<size_t>(cell)]) << cell;
    EXPECT_EQ((*spawned)[static_cast<size_t>(cell)]->unitID, unit);
  }
  ASSERT_EQ(setup.CurrentSupportSpawnInfo_Ally->size(), 1u);
  EXPECT_EQ(setup.CurrentSupportSpawnInfo_Ally->front()->unitID, 104);
  EXPECT_EQ(setup.CurrentGuildWarMyProfileUnitID, 3001);
}

// The test battle's deck comes placed from the server (each hero at its deck place): the editor
// shows it placed and marked so, and starts it as it stands, every legion hero in it.
TEST_F(GuildWarBattle, ADeckPlacedByTheServerIsMarkedPlacedAndStartsAsItStands) {
  BattleStageManager::Instance()->SetGuildWarHeroList(Pool({1, 0, 2, 10}), true);
  Prepare();
  EXPECT_EQ(gw->m_CurHeroIDList, (Slots{12, 11, 13}));
  EXPECT_EQ(gw->CurHeroIDList_Support[0], 14);
  for (int32_t heroid : {11, 12, 13, 14}) {
    const auto setting = gw->GetTroopSetting(heroid, Owner(heroid));
    ASSERT_TRUE(setting) << heroid;
    EXPECT_TRUE(setting->isSelected) << heroid;
  }
  ASSERT_TRUE(drv::click(Path("Start")));
  tick();
  EXPECT_FALSE(EditorOpen()) << Toast();
  // Tactic 5's cells 0, 2 and 4 hold the deck's places 0 to 2.
  const auto& spawned = BattleStageManager::Instance()->CurrentSpawnInfo_Ally;
  ASSERT_TRUE(spawned);
  for (auto [cell, unit] : {std::pair{0, 102}, std::pair{2, 101}, std::pair{4, 103}}) {
    ASSERT_TRUE((*spawned)[static_cast<size_t>(cell)]) << cell;
    EXPECT_EQ((*spawned)[static_cast<size_t>(cell)]->unitID, unit);
  }
}

TEST_F(GuildWarBattle, TheStoredFormHoldsBothTroopsAndOnlyAFullOneLoads) {
  // Heroes 11 and 14 are the player's own (no owner id), in the roster too; 12 and 13 are other
  // members'.
  auto pool = MakeSharedList<Shared<D::SGuildWarHero>>();
  for (auto [heroid, tableid, player] :
       {std::tuple{11, 101, int64_t{0}}, std::tuple{12, 102, int64_t{102}},
        std::tuple{13, 103, int64_t{103}}, std::tuple{14, 104, int64_t{0}}})
    pool->push_back(WarHero(heroid, tableid, player, -1));
  BattleStageManager::Instance()->SetGuildWarHeroList(pool, true);
  Roster({{11, 101}, {14, 104}});
  Prepare();
  ASSERT_TRUE(Tap(13, 103));
  ASSERT_TRUE(Tap(11, 0));
  const std::vector<Battle::HeroSelectValue> stored = gw->ConvertCurrentHeroToHeroSelectArray();
  ASSERT_EQ(stored.size(), 37u);
  EXPECT_EQ(stored[0].HeroID, 13);
  EXPECT_EQ(stored[0].PlayerID, 103);
  EXPECT_EQ(stored[1].HeroID, 11);
  for (size_t i = 2; i < stored.size(); ++i) EXPECT_EQ(stored[i].HeroID, 0) << i;
  struct Case {
    const char* name;
    size_t entries;
    Slots main;
    int32_t firstSupporter;
  };
  // Entry 0 names another member's hero, which the roster cannot find: its slot stays empty.
  const Case cases[] = {{"36 entries", 36, {0, 0, 0}, 0}, {"37 entries", 37, {0, 11, 0}, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gw->ResetSelectAll();
    gw->m_HeroSelectValues.assign(c.entries, Battle::HeroSelectValue(0, 0));
    gw->m_HeroSelectValues[0] = Battle::HeroSelectValue(12, 102);
    gw->m_HeroSelectValues[1] = Battle::HeroSelectValue(11, 0);
    gw->m_HeroSelectValues[27] = Battle::HeroSelectValue(14, 0);
    gw->LoadImportHeroList();
    EXPECT_EQ(gw->m_CurHeroIDList, c.main);
    EXPECT_EQ(gw->CurHeroIDList_Support[0], c.firstSupporter);
  }
}

}  // namespace
}  // namespace trooptest
