// The dungeon's tile actions against the loopback game server: for each tile kind the box it
// shows (found and answered as the player would), the request that reaches the server, whether
// the tile ends, the toast, and the moment the party's move is told to go on; the explanation
// boxes shown once, the boxes closed without an answer, the failures of the wall, coin reward and
// frozen hero requests, and the condition reward's progress text.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "content/dungeon/DungeonManager.h"
#include "content/dungeon/RecordingDungeonUi.h"
#include "content/dungeon/labyrinth/MazeHeroes.h"
#include "content/heroes/HeroManager.h"
#include "engine/core/world.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ImageConfirmPopup.h"
#include "ui/windows/GuiManager.h"

namespace {

using DefineDungeon::GridPoint;
using gametest::Action;
using gametest::Area;
using T = DefineDungeon::TILETYPE;
namespace D = ZKShare::Define;

// The tile under test. The coin reward row stands on the same point, and the party waits on (1,0)
// beside it.
constexpr GridPoint kPoint{2, 0};

// The party's figure, recording the step backs and cheers the tiles ask for.
class TileFigure : public DungeonFieldCharacter {
 public:
  std::vector<std::string> calls;
  // Records the step back without moving anything, so the party's point in the dungeon manager
  // stays whatever the replies made it.
  void PlayForceMove(GridPoint point) override {
    calls.push_back("back " + DefineDungeon::PointToText(point));
  }
  void PlayWinningAnim(std::function<void()> onEnd) override {
    calls.push_back("win");
    // Ends the cheer at once. The tile's continuation hangs on this callback, so without the call
    // a cleared bomb would not let the move go on.
    if (onEnd) onEnd();
  }
};

// Runs a single tile through DungeonFunction::PressTile and watches what comes out: goes counts
// the continuations, ui->lines holds the toasts, figure->calls the party's movements and Sent()
// the requests. The usual order in a test is Reset, then state and SetKind, then Press, then an
// answer to the box or window, and Settle if a request may be under way.
class DungeonTileActionsTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    auto row = registrytest::AddRow(group->DungeonTable);
    row->DungeonID = 1;
    row->WallKeyUse = true;
    // The price that the coin tests work around: 9 coins are too few, 10 are just enough and 50
    // are plenty.
    row->CoinRewardTileCost = 10;
    auto reward = registrytest::AddRow(group->DungeonRewardTable);
    reward->DungeonID = 1, reward->PositionX = kPoint.x, reward->PositionY = kPoint.y;
    reward->Reward = "CURRENCY,GOLD,2";
    // One tile row per kind, its index the kind's value + 100.
    for (int32_t k = 0; k <= 33; ++k) {
      auto tile = registrytest::AddRow(group->DungeonTileTable);
      tile->Index = 100 + k;
      tile->TileType = engine::enum_name(static_cast<T>(k));
      tile->ObjectImage = "Object" + std::to_string(k);
      const T kind = static_cast<T>(k);
      // The value's form depends on the kind: a range for the two buffs, a pair for the bomb and a
      // single number for the rest. The 4 comes back as the last part of the heal, revival and
      // trap toasts.
      tile->TileValue = kind == T::BUFFATK || kind == T::BUFFDEFENCE ? "5~6"
                        : kind == T::BOMB                            ? "3,2"
                                                                     : "4";
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    RewardEnvironment::SetUi(std::make_shared<contenttest::QuietRewardUi>());
    // The party is heroes 1 and 2, so setting the condition of both to zero makes the whole party
    // fallen.
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<D::SHero>>>(
        std::vector<Shared<D::SHero>>{mazetest::Hero(1, 30), mazetest::Hero(2, 30)}));
    DungeonManager::SetUi(ui);
    dungeon().Init();
    // The exploration is started through a real request, with its reply scripted first, so that
    // the manager is in its playing state before a tile is pressed.
    Answer(Area::Dungeon, Action::ExploreStart, "");
    dungeon().Send_DungeonExploreStart(1, nullptr);
    Done();
    // Set after the start has finished. A step back with no successful move in between therefore
    // leads to "back 1_0".
    dungeon().m_playerPoint = {1, 0};
    figure = world().create_object("Party")->add_component<TileFigure>();
    tile = world().create_object("Tile")->add_component<DungeonTileBase>();
    tile->m_tilePoint = kPoint;
    DungeonFunction::Windows() = {};
  }
  void TearDown() override {
    // The window hooks are global and the tests fill them with lambdas that refer to their own
    // locals, so they are emptied before anything else is taken down.
    DungeonFunction::Windows() = {};
    DungeonManager::SetUi(nullptr);
    RewardEnvironment::SetUi(nullptr);
    DungeonManager::OnRefreshUI.clear();
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // Static so that the captureless lambdas in the case table can call it without a fixture object.
  static DungeonManager& dungeon() { return *DungeonManager::Instance(); }
  void Answer(Area area, Action action, const std::string& members) {
    contenttest::Answer(game_, area, action, members);
  }
  // Sets the kind and the id together, since the id selects the table row and the two have to
  // agree. Call it before each Press, because a tile that has ended no longer has its old kind.
  void SetKind(T kind) {
    tile->m_tileType = kind;
    tile->m_tileID = 100 + static_cast<int32_t>(kind);
  }
  // Presses the tile; `goes` counts the continuations.
  void Press(bool isFinish = true) {
    DungeonFunction::PressTile(figure, tile, nullptr, {1, 0}, isFinish, [this] { ++goes; });
  }
  // Looks for the box with an image first, then for the plain one. Find may return a popup that
  // has been closed, so an inactive one counts as no box.
  ConfirmPopup* Box() {
    if (ConfirmPopup* image = GuiManager::Instance()->Find<ImageConfirmPopup>()) {
      if (image->object().active_self()) return image;
    }
    ConfirmPopup* box = GuiManager::Instance()->Find<ConfirmPopup>();
    return box && box->object().active_self() ? box : nullptr;
  }
  std::string BoxTitle() {
    ConfirmPopup* box = Box();
    return box && box->GetParams() ? (*box->GetParams())[0] : "";
  }
  std::vector<std::string> Paths() {
    std::vector<std::string> out;
    const auto got = game_.requests();
    for (const auto& r : got) out.push_back(r.path);
    return out;
  }
  bool Used() const { return dungeon().IsUseTile(kPoint); }
  // Makes one test body usable for many cases. It forgets open popups, the explanation boxes
  // already shown, the used tiles, the toasts, the figure's calls and the continuations. It leaves
  // the bomb count, keys, drawn coin rewards and hero conditions alone, so a case that depends on
  // those has to set them itself.
  void Reset() {
    GuiManager::ClearAll();
    GuiManager::Instance();
    DataStorage::DATA_DUNGEON::Reset();
    // The used tiles are held both as a list and as a set; both are emptied so that they keep
    // agreeing.
    dungeon().m_useTileList.clear();
    dungeon().m_useTileSet.clear();
    ui->lines.clear();
    figure->calls.clear();
    goes = 0;
    // Moves the mark to the end of the log instead of clearing it, which hides the start request
    // of SetUp and those of earlier cases from Sent().
    sent = game_.requests().size();
  }
  // The requests sent since the last Reset.
  std::vector<std::string> Sent() {
    std::vector<std::string> all = Paths();
    return {all.begin() + static_cast<std::ptrdiff_t>(sent), all.end()};
  }

  std::shared_ptr<RecordingDungeonUi> ui = std::make_shared<RecordingDungeonUi>();
  TileFigure* figure = nullptr;
  DungeonTileBase* tile = nullptr;
  int goes = 0;
  size_t sent = 0;
};

// Shares its name with the fixture's Box() method. Inside the tests Box() calls the method, while
// Box::None still finds the enum, because a name before :: is looked up among namespaces, types
// and templates.
enum class Box { None, Ok, YesNo };

// One press of a tile and everything expected from it. Title and confirm matter just for cases
// with a box, and a reply may be scripted even where no request is expected; an empty request list
// then proves that it was not asked for.
struct TileCase {
  const char* name;
  T kind;
  std::function<void()> prepare;  // may be none
  Box box;
  const char* title;  // the box's title key
  bool confirm;       // the player's answer
  Action reply;       // the server's scripted answer
  std::vector<std::string> requests;
  // Checked after the press and before the box is answered. 0 means that the move waits for the
  // player; 1 means that it has gone on already, as with the escape tile, whose box does not hold
  // it up.
  int goesBeforeAnswer;
  int goesAfter;
  // Whether the tile ended. It is independent of the move going on: a declined heal continues but
  // leaves the tile usable.
  bool used;
  std::vector<std::string> toasts;
  // "back *" is a placeholder, filled in once the replies have set the party's point.
  std::vector<std::string> figureCalls;
};

TEST_F(DungeonTileActionsTest, EachKindShowsItsBoxSendsItsRequestAndGoesOnAtItsMoment) {
  const auto dead = [] { dungeon().SetHeroCondition(1, 0, 0); };
  const auto keys = [] { dungeon().m_dungeonItem.keyAmount = 1; };
  const auto noKeys = [] { dungeon().m_dungeonItem.keyAmount = 0; };
  const auto allDead = [] {
    dungeon().SetHeroCondition(1, 0, 0);
    dungeon().SetHeroCondition(2, 0, 0);
  };
  // Hero conditions carry over from case to case, so the heal cases and the revival without a
  // fallen hero first bring both heroes back.
  const auto alive = [] {
    dungeon().SetHeroCondition(1, 100, 0);
    dungeon().SetHeroCondition(2, 100, 0);
  };
  // The pairs show what an answer changes. Declining the wall, or having no key, sends a Move and
  // steps the party back, while using the key sends Wall and ends the tile. With the whole party
  // fallen, "no" also steps back, but "yes" cancels the exploration and the move does not go on at
  // all, so goes stays 0. A bomb tile pressed while a bomb runs shows no box and is kept, and a
  // bomb clear ends, with a cheer, just when there is a bomb to clear.
  const TileCase cases[] = {
      {"normal", T::NORMAL, nullptr, Box::None, "", false, Action::Move, {}, 1, 1, true, {}, {}},
      {"null", T::NULL_, nullptr, Box::None, "", false, Action::Move, {}, 1, 1, true, {}, {}},
      {"above null",
       static_cast<T>(40),
       nullptr,
       Box::None,
       "",
       false,
       Action::Move,
       {},
       1,
       1,
       true,
       {},
       {}},
      {"heal yes",
       T::HEAL,
       alive,
       Box::YesNo,
       "ui_localize_Dungeon_tile_heal",
       true,
       Action::Heal,
       {"/Dungeon/Heal"},
       0,
       1,
       true,
       {"toast Toast_Dungeon_tile_heal 1 150 4"},
       {}},
      {"heal no",
       T::HEAL,
       alive,
       Box::YesNo,
       "ui_localize_Dungeon_tile_heal",
       false,
       Action::Heal,
       {},
       0,
       1,
       false,
       {},
       {}},
      {"revival",
       T::REVIVAL,
       dead,
       Box::YesNo,
       "ui_localize_Dungeon_tile_revival",
       true,
       Action::Revival,
       {"/Dungeon/Revival"},
       0,
       1,
       true,
       {"toast Toast_Dungeon_tile_revival 1 150 4"},
       {}},
      {"revival no fallen",
       T::REVIVAL,
       alive,
       Box::None,
       "",
       false,
       Action::Revival,
       {},
       1,
       1,
       false,
       {"toast Toast_Maze_Tile_Revival_No_Hero 1 150"},
       {}},
      {"battle all fallen, go on",
       T::BATTLE,
       allDead,
       Box::YesNo,
       "ui_localize_dungeon_stop",
       false,
       Action::Move,
       {"/Dungeon/Move"},
       0,
       1,
       false,
       {},
       {"back *"}},
      {"battle all fallen, give up",
       T::BATTLEBOSS,
       allDead,
       Box::YesNo,
       "ui_localize_dungeon_stop",
       true,
       Action::ExploreCancel,
       {"/Dungeon/ExploreCancel"},
       0,
       0,
       false,
       {},
       {}},
      {"buff first time",
       T::BUFFATK,
       nullptr,
       Box::Ok,
       "ui_localize_Dungeon_tile_buff_atk",
       true,
       Action::Move,
       {},
       0,
       1,
       true,
       {"toast Toast_Dungeon_tile_buff_atk 1 150 0"},
       {}},
      {"jail without a jailed hero",
       T::JAIL,
       nullptr,
       Box::Ok,
       "ui_localize_Dungeon_tile_jail",
       true,
       Action::Move,
       {},
       0,
       1,
       false,
       {},
       {}},
      {"escape",
       T::ESCAPE,
       nullptr,
       Box::Ok,
       "ui_localize_dungeon_tile_jailkey",
       true,
       Action::Move,
       {},
       1,
       1,
       true,
       {},
       {}},
      {"trap",
       T::TRAP,
       nullptr,
       Box::Ok,
       "ui_localize_Dungeon_tile_trap",
       true,
       Action::Move,
       {},
       0,
       1,
       true,
       {"toast Toast_Dungeon_tile_trap 1 150 4"},
       {}},
      {"wall with a key",
       T::WALL,
       keys,
       Box::YesNo,
       "ui_localize_dungeon_tile_wall",
       true,
       Action::Wall,
       {"/Dungeon/Wall"},
       0,
       1,
       true,
       {"toast toast_dungeon_tile_wall_usedkey 1 150"},
       {}},
      {"wall declined",
       T::WALL,
       keys,
       Box::YesNo,
       "ui_localize_dungeon_tile_wall",
       false,
       Action::Move,
       {"/Dungeon/Move"},
       0,
       1,
       false,
       {},
       {"back *"}},
      {"wall without a key",
       T::WALL,
       noKeys,
       Box::Ok,
       "ui_localize_dungeon_tile_wall",
       true,
       Action::Move,
       {"/Dungeon/Move"},
       0,
       1,
       false,
       {"toast toast_dungeon_tile_wall_nokey 1 150"},
       {"back *"}},
      {"buff reset",
       T::BUFFRESET,
       nullptr,
       Box::Ok,
       "ui_localize_dungeon_tile_reset",
       false,
       Action::Move,
       {},
       0,
       1,
       true,
       {},
       {}},
      {"explore",
       T::EXPLORE,
       nullptr,
       Box::Ok,
       "ui_localize_dungeon_tile_explore",
       true,
       Action::Move,
       {},
       0,
       1,
       true,
       {},
       {}},
      {"debuff defence first time",
       T::DEBUFFDEFENCE,
       nullptr,
       Box::Ok,
       "ui_localize_Dungeon_tile_debuff_defance",
       false,
       Action::Move,
       {},
       0,
       1,
       true,
       {"toast Toast_Dungeon_tile_debuff_defance 1 150 0"},
       {}},
      {"broken",
       T::BROKEN,
       nullptr,
       Box::Ok,
       "ui_localize_dungeon_tile_Broken",
       true,
       Action::Move,
       {},
       0,
       1,
       true,
       {},
       {}},
      {"bomb",
       T::BOMB,
       nullptr,
       Box::Ok,
       "ui_localize_dungeon_tile_Bomb",
       true,
       Action::Move,
       {},
       0,
       1,
       true,
       {},
       {}},
      {"bomb running",
       T::BOMB,
       [] { dungeon().m_bombCount = 2; },
       Box::None,
       "",
       false,
       Action::Move,
       {},
       1,
       1,
       false,
       {},
       {}},
      {"bomb clear with no bomb",
       T::BOMBCLEAR,
       [] { dungeon().m_bombCount = -1; },
       Box::Ok,
       "ui_localize_dungeon_tile_BombClear",
       true,
       Action::Move,
       {},
       0,
       1,
       false,
       {},
       {}},
      {"bomb clear",
       T::BOMBCLEAR,
       [] { dungeon().m_bombCount = 2; },
       Box::Ok,
       "ui_localize_dungeon_tile_BombClear",
       true,
       Action::Move,
       {},
       0,
       1,
       true,
       {},
       {"win"}},
      {"frozen without a hero",
       T::CLIENT_FREEZE,
       nullptr,
       Box::None,
       "",
       false,
       Action::Jail,
       {},
       1,
       1,
       false,
       {},
       {}},
      {"condition reward not met",
       T::CONDITIONREWARD,
       nullptr,
       Box::Ok,
       "ui_localize_dungeon_tile_conditionreward",
       true,
       Action::Move,
       {},
       0,
       1,
       false,
       {},
       {}},
      // The empty move's reply names no record: the failure goes on with the step back.
      {"element wall, no window, no hero",
       T::WALL_FIRE,
       nullptr,
       Box::None,
       "",
       false,
       Action::Move,
       {"/Dungeon/Move"},
       0,
       1,
       false,
       {},
       {"back *"}},
  };
  for (const TileCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Comes before prepare, so that the bomb cases can put their own count over the idle one.
    dungeon().m_bombCount = DungeonManager::BOMB_IDLE;
    if (c.prepare) c.prepare();
    SetKind(c.kind);
    Answer(Area::Dungeon, c.reply, "");
    Press();
    EXPECT_EQ(goes, c.goesBeforeAnswer);
    ConfirmPopup* box = Box();
    if (c.box == Box::None) {
      EXPECT_EQ(box, nullptr);
    } else {
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(BoxTitle(), c.title);
      // Yes/No boxes have their cancel button and stay on a tap outside; OK boxes the reverse.
      EXPECT_EQ(box->m_ButtonCancel->object().active_self(), c.box == Box::YesNo);
      EXPECT_EQ(box->m_IsExitBackground, c.box == Box::Ok);
      // OK boxes are answered both ways in the table: the buff reset and the defence debuff are
      // cancelled and yet end their tiles, because such a box just informs.
      if (c.confirm) {
        box->OnConfirm();
      } else {
        box->OnCancel();
      }
    }
    // Waits for the requests to finish before anything is compared, since the step back and the
    // toasts can follow a reply.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(), c.requests);
    EXPECT_EQ(goes, c.goesAfter);
    EXPECT_EQ(Used(), c.used);
    EXPECT_EQ(ui->lines, c.toasts);
    // "back *": back to the point the dungeon holds after the replies.
    std::vector<std::string> calls = c.figureCalls;
    for (std::string& call : calls) {
      if (call == "back *") call = "back " + DefineDungeon::PointToText(dungeon().GetPlayerPoint());
    }
    EXPECT_EQ(figure->calls, calls);
  }
  alive();
}

TEST_F(DungeonTileActionsTest, ExplanationBoxesShowOnceButEscapeAndResetEveryTime) {
  // Called once, outside the loops: Reset also forgets which explanations were shown, and inside
  // them each box would look like the first. The popups are cleared separately on each pass.
  Reset();
  for (T kind : {T::BUFFDEFENCE, T::TRAP, T::BROKEN, T::ESCAPE, T::BUFFRESET}) {
    SCOPED_TRACE(engine::enum_name(kind));
    const bool once = kind != T::ESCAPE && kind != T::BUFFRESET;
    for (int time = 0; time < 2; ++time) {
      // Each time on a tile of the kind: an ended tile has turned into a used floor.
      SetKind(kind);
      GuiManager::ClearAll();
      GuiManager::Instance();
      Press();
      ConfirmPopup* box = Box();
      // Expects a box on the first press of each kind, and on the second just for the two kinds
      // that explain themselves every time.
      EXPECT_EQ(box != nullptr, !once || time == 0) << time;
      if (box) box->OnConfirm();
    }
  }
}

TEST_F(DungeonTileActionsTest, ABoxClosedWithoutAnAnswerStillLetsTheMoveGoOnOnce) {
  // A box whose template lets the back key close it without an answer drops the answer: the
  // heal tile still goes on, once, as declined.
  Reset();
  SetKind(T::HEAL);
  Press();
  ConfirmPopup* box = Box();
  ASSERT_NE(box, nullptr);
  // Set by hand to allow the close. OnExit then ends the box with neither OnConfirm nor OnCancel
  // having run.
  box->m_EnableCancel = true;
  box->OnExit();
  EXPECT_EQ(goes, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(Used());
  // A tap outside an OK box answers too.
  Reset();
  SetKind(T::JAIL);
  Press();
  ASSERT_NE(Box(), nullptr);
  Box()->OnExitBackground();
  EXPECT_EQ(goes, 1);
}

TEST_F(DungeonTileActionsTest, FailedRequestsGoOnWithoutEndingTheTile) {
  // The coin reward: a failed draw shows its notice and leaves the tile for another try.
  Reset();
  SetKind(T::COINREWARD);
  std::function<void(bool)> answer;
  bool twoButtons = false;
  // Stands in for the reward window and keeps the answer function, so the test can look at the
  // state before it plays the player's choice.
  DungeonFunction::Windows().coinReward = [&](DungeonTileBase&, int32_t cost, RewardList,
                                              bool isYesNo, std::function<void(bool)> a) {
    EXPECT_EQ(cost, 10);
    twoButtons = isYesNo;
    answer = std::move(a);
  };
  auto wallet = std::make_shared<D::SCurrency>();
  // Above the price of 10, so the window offers both buttons and the draw really reaches the
  // server.
  wallet->dungeoncoin = 50;
  RewardEnvironment::Wallet = [wallet] { return wallet; };
  game_.answer(Area::Dungeon, Action::CoinReward, gametest::Reply(500, "{}"));
  Press();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(twoButtons);
  answer(true);
  ASSERT_TRUE(Settle());
  // The failed draw was sent (and retried by the network layer), and nothing else.
  const std::vector<std::string> draws = Sent();
  ASSERT_FALSE(draws.empty());
  // The number of attempts belongs to the network layer, so each path is checked instead of an
  // exact list.
  for (const std::string& path : draws) EXPECT_EQ(path, "/Dungeon/CoinReward");
  EXPECT_EQ(goes, 1);
  EXPECT_FALSE(Used());
  ASSERT_EQ(ui->lines.size(), 1u);
  // rfind with position 0 tests for a prefix: the toast must begin with this text, whatever error
  // follows.
  EXPECT_EQ(ui->lines[0].rfind("toast ERROR_", 0), 0u);
  RewardEnvironment::Wallet = nullptr;

  // The key door: a failed request goes on with the step back.
  Reset();
  SetKind(T::WALL);
  dungeon().m_dungeonItem.keyAmount = 1;
  // The key is there and the player agrees, so the server's refusal is the sole cause of the step
  // back. No reply has moved the party, hence 1_0.
  game_.answer(Area::Dungeon, Action::Wall, gametest::Reply(500, "{}"));
  Press();
  ASSERT_NE(Box(), nullptr);
  Box()->OnConfirm();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(goes, 1);
  EXPECT_FALSE(Used());
  EXPECT_EQ(figure->calls, std::vector<std::string>{"back 1_0"});
}

TEST_F(DungeonTileActionsTest, CoinRewardAnswersByWalletAndReceivedRewards) {
  struct Case {
    const char* name;
    int64_t coins;
    bool received;  // the tile's one reward was drawn before
    bool confirm;
    bool twoButtons;
    const char* toast;  // "" for none
    bool used;
  };
  // With 9 coins the window has a single button, and either answer gives the same toast and keeps
  // the tile. With 10 the price is met, so the other two cases turn on the rewards: when
  // everything is drawn the tile ends with a notice, and when the offer is cancelled nothing
  // happens to it.
  const Case cases[] = {
      {"too few coins", 9, false, true, false, "toast ERROR_NOT_ENOUGH_DUNGEONCOIN 1 150", false},
      {"too few coins, cancelled", 9, false, false, false,
       "toast ERROR_NOT_ENOUGH_DUNGEONCOIN 1 150", false},
      {"all received", 10, true, true, false, "toast ERROR_DUNGEON_COIN_REWARD_NOTHING 1 150",
       true},
      {"cancelled", 10, false, false, true, "", false},
  };
  auto wallet = std::make_shared<D::SCurrency>();
  RewardEnvironment::Wallet = [wallet] { return wallet; };
  std::function<void(bool)> answer;
  bool twoButtons = false;
  DungeonFunction::Windows().coinReward = [&](DungeonTileBase&, int32_t, RewardList, bool isYesNo,
                                              std::function<void(bool)> a) {
    twoButtons = isYesNo;
    answer = std::move(a);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    wallet->dungeoncoin = c.coins;
    dungeon().m_coinRewardDic.clear();
    // The tile has one reward in the table, so the one entry, 0, marks all of it as drawn.
    if (c.received) dungeon().m_coinRewardDic[kPoint] = {0};
    SetKind(T::COINREWARD);
    // Cleared so that the assertion after the press proves that this case opened the window, and
    // not that an earlier answer is still stored.
    answer = nullptr;
    Press();
    ASSERT_TRUE(answer);
    EXPECT_EQ(twoButtons, c.twoButtons);
    answer(c.confirm);
    EXPECT_EQ(goes, 1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Used(), c.used);
    // An empty toast string stands for no toast at all, so it must become an empty list and not a
    // list with one empty line.
    EXPECT_EQ(ui->lines, *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
  }
  RewardEnvironment::Wallet = nullptr;
}

TEST_F(DungeonTileActionsTest, WindowsOfTheScreenAreCalledWithTheTile) {
  std::vector<std::string> calls;
  auto& windows = DungeonFunction::Windows();
  windows.mate = [&](DungeonTileBase& t) { calls.push_back("mate " + std::to_string(t.m_tileID)); };
  // The chosen callback is left uncalled, so the walls do not let the move go on and goes stays at
  // 1 through all four of them.
  windows.propertyWall = [&](GridPoint, PropertyType faction, auto chosen) {
    calls.push_back("wall " + engine::enum_name(faction));
    (void)chosen;
  };
  std::function<void()> battleExit;
  windows.battleInfo = [&](T kind, std::function<void()> exit) {
    calls.push_back("battle " + engine::enum_name(kind));
    battleExit = std::move(exit);
  };
  Reset();
  SetKind(T::MATE);
  Press();
  EXPECT_FALSE(dungeon().IsTileDone());
  EXPECT_EQ(goes, 1);
  // Pressing the mate tile left this flag false, and the stub window does nothing to change it.
  // The test sets it back for the presses that follow.
  dungeon().m_isTileDone = true;
  for (T kind : {T::WALL_FIRE, T::WALL_NATURAL, T::WALL_WATER, T::WALL_WIND}) {
    SetKind(kind);
    Press();
  }
  SetKind(T::BATTLE);
  Press();
  // Still the one from the mate tile. The battle waits for its window, and the exit it was given
  // raises the count to 2.
  EXPECT_EQ(goes, 1);
  ASSERT_TRUE(battleExit);
  battleExit();
  EXPECT_EQ(goes, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"mate 124", "wall Fire", "wall Natrue", "wall Water",
                                             "wall Wind", "battle BATTLE"}));
  // A wall a hero holds is passed in the middle of a route without its window.
  dungeon().PushWallHero(kPoint, 1);
  calls.clear();
  SetKind(T::WALL_WATER);
  Press(false);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(Used());
  EXPECT_EQ(goes, 3);
}

TEST(DungeonConditionProgress, MapClearShowsPercentsOtherTriggersRawNumbers) {
  EXPECT_EQ(DungeonFunction::ConditionProgressText("MAP_CLEAR;50", 4599, 10000),
            "<<color=red>45%</color> / 100%>");
  EXPECT_EQ(DungeonFunction::ConditionProgressText("MAP_CLEAR", 99, 150),
            "<<color=red>0%</color> / 1%>");
  EXPECT_EQ(DungeonFunction::ConditionProgressText("KILL;3", 2, 5), "<<color=red>2</color> / 5>");
}

TEST_F(DungeonTileActionsTest, AForcedMoveEndsAtOnceAndItsBoxStartsTheDiceOfTheNextWay) {
  std::vector<std::string> dice;
  DungeonFunction::Windows().moveDice = [&](int32_t n, char letter) {
    dice.push_back(std::to_string(n) + letter);
  };
  // The server's forced way: two steps up, then one to the right.
  dungeon().m_dungeonForceMoveData.SetForceWay("UUR");
  for (T kind : {T::MOVEUP, T::MOVERIGHT}) {
    SCOPED_TRACE(engine::enum_name(kind));
    Reset();
    SetKind(kind);
    Press();
    // Checked before the box is confirmed: the move does not wait for it, and the confirmation
    // just starts the dice.
    EXPECT_EQ(goes, 1);
    EXPECT_TRUE(Used());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(BoxTitle(), "ui_localize_Dungeon_tile_move");
    Box()->OnConfirm();
  }
  EXPECT_EQ(dice, (std::vector<std::string>{"2U", "1R"}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DungeonTileActionsTest, ARandomRewardTileEndsAtOnceAndShowsTheMovesSmallReward) {
  int shown = 0;
  // The scoped connection unsubscribes when the test ends, so the event cannot call a lambda that
  // refers to the vanished counter.
  const engine::ScopedConnection watch = DungeonManager::OnShowSmallReward.add_scoped(
      [&](Shared<ZKShare::Define::SProperty>) { ++shown; });
  // With the move reply's reward the small reward shows; without one only a limit toast.
  for (bool rewarded : {true, false}) {
    SCOPED_TRACE(rewarded);
    Reset();
    shown = 0;
    // Plays the part of the reward kept from the move's reply; the tile itself sends no request.
    dungeon().m_rewardResponse =
        rewarded ? std::make_shared<ZKShare::Define::SProperty>() : nullptr;
    SetKind(T::RANDOMREWARD);
    Press();
    EXPECT_EQ(goes, 1);
    EXPECT_TRUE(Used());
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(shown, rewarded ? 1 : 0);
    // With a reward there must be no toast, and without one there must be some, so the two flags
    // have to be equal.
    EXPECT_EQ(ui->lines.empty(), rewarded);
  }
  // The manager is shared beyond this test, so the scripted reward is not left in it.
  dungeon().m_rewardResponse = nullptr;
}

}  // namespace
