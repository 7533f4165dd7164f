// The lending and rent popups against the loopback game server, worked through the UI driver:
// the rent popup lists a hero kind's offers highest level first, a row's request sends
// Mercenary/Rent and the popup rebuilds with the count one higher, the limits stop a request
// with their toast; the lending popup opens on the lent tab, its request tab lists one row per
// asking player, and lending, refusing, lending all and refusing all rebuild it from the replies;
// the rent page of the friends' window lists one offer per kind by faction.

#include "screens/mercenary/MercenaryPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../content/RequestFixture.h"
#include "content/friends/FriendManager.h"
#include "content/heroes/HeroManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/ShownRows.h"
#include "screens/heroes/ui/HeroInventoryPage_Pickers.h"
#include "screens/lobby/RedDotSources.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using gametest::Action;
using gametest::Area;

// The tests seed the manager's lists by hand, queue a reply on the loopback server, click a widget
// by its path or by a row's part, and call Settle so that the request and its reply run before
// they read the sent fields and the shown rows. The setup order counts: tables and login first,
// then the popups' registration, then the first use of the manager, whose own request has to be
// over before a test counts anything. The lend fixture puts its lists on top and can refill them
// between cases. Hooks and events are static, so the teardown empties them.
constexpr const char* kLend = "Front/MercenaryLendPopup/Frame/";

// The open number is printed as given, even above the allowed one: 12 of 3 stays 12 and is not
// clamped.
TEST(MercenaryRentPopupText, TheOpenRequestsInBoldAndTheAllowedNumberInGrey) {
  struct Case {
    int32_t open, allowed;
    const char* text;
  } cases[] = {{2, 5, "<b>2</b><color=#AFA9A7>/5</color>"},
               {0, 5, "<b>0</b><color=#AFA9A7>/5</color>"},
               {12, 3, "<b>12</b><color=#AFA9A7>/3</color>"}};
  for (const Case& c : cases)
    EXPECT_EQ(MercenaryRentPopup::RequestCountText(c.open, c.allowed), c.text) << c.open;
}

// The short form of an offer for the test tables. The two members with defaults pick the row's
// state: myreq is an offer the player already asked for, a reserved name is one lent out to
// somebody.
struct OfferSpec {
  int32_t heroid;
  int64_t playerid;
  int32_t tableid;
  int32_t level;
  const char* nickname;
  bool myreq = false;
  const char* reserved = "";
};

// Grade is the same for every offer, so only the level can order the rows of one kind. The faction
// is not set here; the rent page's test, which filters by it, fills it in afterwards.
Shared<D::SMercenaryRent> MakeOffer(const OfferSpec& o) {
  auto rent = std::make_shared<D::SMercenaryRent>();
  rent->heroid = o.heroid;
  rent->playerid = o.playerid;
  rent->tableid = o.tableid;
  rent->level = o.level;
  rent->grade = 5;
  rent->nickname = o.nickname;
  rent->myreq = o.myreq;
  rent->reservedname = o.reserved;
  return rent;
}

// Own heroes share kind, level and grade, so only the hero id tells them apart.
Shared<D::SHero> OwnHero(int32_t heroid) {
  auto hero = std::make_shared<D::SHero>();
  hero->heroid = heroid;
  hero->tableid = 101;
  hero->level = 10;
  hero->grade = 5;
  return hero;
}

class MercenaryPopupsTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // The row is copied and the copy takes its place in the list, so the new limits reach only
    // this group and not another holder of the row. This has to come before Init, which takes the
    // group.
    auto limits = std::make_shared<TableData::TableData_Friend>(*group->FriendTable->List.front());
    // The tests count on these two numbers: three rentals stop a request, and so do five open
    // requests. The 5 is also the number behind the slash in the count text.
    limits->SupplyMercenaryCount = 3;
    limits->RequestMercenaryCount = 5;
    group->FriendTable->List.front() = limits;
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    gui = GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    MercenaryScreens::Register();
    // The manager's start fetches the request entries: none.
    mercs();
    // Waits the manager's first request out, so that it cannot mix with the replies a test queues
    // or with the requests it counts.
    ASSERT_TRUE(Settle());
    // Heroes 1, 2 and 9 are the ones the lend fixture uses. Hero 8 is left out on purpose: one
    // test needs a request for a hero the roster does not have.
    HeroManager::Instance()->SetHeroList(std::make_shared<std::vector<Shared<D::SHero>>>(
        std::vector<Shared<D::SHero>>{OwnHero(1), OwnHero(2), OwnHero(9)}));
  }
  void TearDown() override {
    // These hooks and events are static and outlive the fixture; left filled, they would carry
    // this test's handlers into the next one.
    RedDotSources::MercenaryLendRequest = nullptr;
    HeroSlotCache::GetRantHeroID = nullptr;
    MercenaryRentEntity::OnChangeEvent.clear();
    MercenaryLendRequestEntity::OnChangeEvent.clear();
    // The windows go before the base fixture is taken down, the reverse of the setup order.
    GuiManager::ClearAll();
    NetTest::TearDown();
  }

  MercenaryManager& mercs() { return *MercenaryManager::Instance(); }
  void Answer(Action action, const std::string& members) {
    contenttest::Answer(game_, Area::Mercenary, action, members);
  }
  // Refills the manager's own list object in place. The offers keep the order given here, so a
  // test that passes them unsorted sees whether the popup sorts them.
  void Offers(std::initializer_list<OfferSpec> offers) {
    mercs().m_curMercenaryList->clear();
    for (const OfferSpec& o : offers) mercs().m_curMercenaryList->push_back(MakeOffer(o));
  }
  // The requests sent to one address.
  std::vector<gametest::ServerRequest> Sent(const std::string& path) const {
    // Nothing is taken out of the log here, so a test that loops over cases has to compare with a
    // count taken before its click.
    std::vector<gametest::ServerRequest> out;
    for (const auto& got : game_.requests()) {
      if (got.path == path) out.push_back(got);
    }
    return out;
  }
  // One request sent to the address, with these fields and then the token.
  void ExpectSentOnce(const std::string& path, gametest::Fields fields) const {
    const auto sent = Sent(path);
    // A failed assert leaves only this helper, not the calling test, but it keeps the next lines
    // from reading an element that is not there.
    ASSERT_EQ(sent.size(), 1u) << path;
    // The fields are compared in order, so the caller lists them as they are sent and the token is
    // added at the end.
    fields.emplace_back("token", std::string(nettest::kToken));
    EXPECT_EQ(sent[0].fields, fields) << path;
  }
  template <class List>
  static auto Rows(List* list) {
    // The rows shown at this moment; after a reply has rebuilt the list, read them again before
    // counting on their number or order.
    return screenstest::ShownRows(*list);
  }
  static engine::SceneObject* Part(engine::Component* row, const char* part, const char* child) {
    // A null child asks for the part itself, and a missing part gives null instead of a crash.
    engine::SceneObject* p = row->object().find_child(part);
    return p && child ? p->find_child(child) : p;
  }

  // Showing and filling are two steps, and the kind is handed over in the second. Settle is
  // checked with EXPECT because an ASSERT cannot be used in a function that returns a value; a
  // null popup goes back to the test, which asserts on it.
  MercenaryRentPopup* OpenRent(int32_t tableid) {
    auto* popup = gui->Show<MercenaryRentPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitializePopup(tableid);
    EXPECT_TRUE(Settle());
    return popup;
  }
  MercenaryLendPopup* OpenLend() {
    auto* popup = gui->Show<MercenaryLendPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitializePopup();
    EXPECT_TRUE(Settle());
    return popup;
  }
  // (player, hero) of each shown request row.
  std::vector<std::pair<int64_t, int32_t>> RequestRows(MercenaryLendPopup& popup) {
    // A row without a hero record is reported with hero -1, so {11, -1} is player 11 asking for a
    // hero the roster lacks.
    std::vector<std::pair<int64_t, int32_t>> out;
    for (MercenaryLendRequestEntity* row : Rows(popup.m_RequestWindow->m_ScrollContent.get()))
      out.emplace_back(row->m_PlayerID, row->m_Hero ? row->m_Hero->heroid : -1);
    return out;
  }

  // Attached to the base fixture's server, which is already built because bases are constructed
  // before members.
  gametest::LoopbackGameServer game_{server_};
  GuiManager* gui = nullptr;
};

TEST_F(MercenaryPopupsTest, TheRentPopupListsAKindsOffersAndARequestRebuildsItOneHigher) {
  // Three of the four offers are of kind 101, given as levels 30, 60 and 45, so a sorted popup
  // shows 60, 45, 30. Mid is already asked for, which starts the open count at 1.
  Offers({{11, 50, 101, 30, "Low"},
          {12, 51, 101, 60, "High"},
          {13, 52, 102, 70, "Other kind"},
          {14, 53, 101, 45, "Mid", true}});
  MercenaryRentPopup* popup = OpenRent(101);
  ASSERT_NE(popup, nullptr);
  auto rows = Rows(popup->m_ScrollContent.get());
  std::vector<std::string> names;
  for (MercenaryRentEntity* row : rows) names.push_back(drv::text_of(Part(row, "Name", nullptr)));
  EXPECT_EQ(names, (std::vector<std::string>{"High", "Mid", "Low"}));
  EXPECT_EQ(popup->m_MercenaryReqCount->GetText(), "<b>1</b><color=#AFA9A7>/5</color>");
  // The offer already asked for shows its withdraw button.
  EXPECT_FALSE(drv::visible(Part(rows[1], "Request", "RequestButton")));
  EXPECT_TRUE(drv::visible(Part(rows[1], "Request", "CancelButton")));

  // Queued before the click so that the answer is ready when the request arrives. The 3 in it is
  // what the row's count must show afterwards: the number comes from the reply.
  Answer(Action::Rent, R"("toplayerid":51,"heroid":12,"reqcount":3)");
  ASSERT_TRUE(drv::click(Part(rows[0], "Request", "RequestButton")));
  ASSERT_TRUE(Settle());
  ExpectSentOnce("/Mercenary/Rent", {{"toplayerid", "51"}, {"heroid", "12"}});
  EXPECT_EQ(popup->m_MercenaryReqCount->GetText(), "<b>2</b><color=#AFA9A7>/5</color>");
  // The reply rebuilt the list, so the rows are read again. An offer asked for stays listed, hence
  // still three.
  rows = Rows(popup->m_ScrollContent.get());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(drv::text_of(Part(rows[0], "ReqCount", nullptr)), "3");
  EXPECT_FALSE(drv::visible(Part(rows[0], "Request", "RequestButton")));
  EXPECT_TRUE(drv::visible(Part(rows[0], "Request", "CancelButton")));

  // Withdrawing goes back to the request button and the count one lower.
  Answer(Action::RentCancel, R"("toplayerid":51,"heroid":12,"reqcount":2)");
  ASSERT_TRUE(drv::click(Part(rows[0], "Request", "CancelButton")));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Sent("/Mercenary/RentCancel").size(), 1u);
  EXPECT_EQ(popup->m_MercenaryReqCount->GetText(), "<b>1</b><color=#AFA9A7>/5</color>");
  EXPECT_TRUE(drv::visible(Part(rows[0], "Request", "RequestButton")));

  // Once hidden the popup no longer follows the rows' event.
  ASSERT_TRUE(drv::click("Front/MercenaryRentPopup/Frame/Close"));
  mercs().m_curMercenaryList->clear();
  // The manager's list is empty now, so a popup that still listened would rebuild to 0 offers; the
  // 3 it keeps shows that closing it took its handler off the event.
  MercenaryRentEntity::OnChangeEvent.raise();
  EXPECT_EQ(popup->m_curMercenaryRent->size(), 3u);
}

TEST_F(MercenaryPopupsTest, AnOfferLentOutShowsToWhomAndAKindWithoutOffersShowsTheCount) {
  Offers(
      {{11, 50, 101, 30, "Lender", false, "<size=400>Borrower"}, {12, 51, 102, 60, "Other", true}});
  MercenaryRentPopup* popup = OpenRent(101);
  ASSERT_NE(popup, nullptr);
  auto rows = Rows(popup->m_ScrollContent.get());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(drv::visible(Part(rows[0], "Request", nullptr)));
  EXPECT_TRUE(drv::visible(Part(rows[0], "Rented", nullptr)));
  // The borrower's name goes into the rich label as typed, never as markup.
  ASSERT_TRUE(rows[0]->m_ProcessText->paramList.has_value());
  // A zero-width space behind the opening bracket breaks the tag, so the label cannot take the
  // name for a size tag while it still looks the same on screen.
  EXPECT_EQ(rows[0]->m_ProcessText->paramList->at(0), "<\u200Bsize=400>Borrower");

  // The checks below go on using the first pointer, so they rely on Show handing out the same
  // popup when it is opened again for another kind.
  OpenRent(103);
  EXPECT_TRUE(Rows(popup->m_ScrollContent.get()).empty());
  // The one open request is for kind 102 while kind 103 is shown, so the count covers the other
  // kinds too.
  EXPECT_EQ(popup->m_MercenaryReqCount->GetText(), "<b>1</b><color=#AFA9A7>/5</color>");
}

TEST_F(MercenaryPopupsTest, ARequestOverALimitShowsItsToastAndSendsNothing) {
  struct Case {
    const char* name;
    // The manager's state before the click. The first case stays one below each limit, 2 of 3 and
    // 4 of 5; the others reach one limit or both.
    int32_t rentals, openRequests;
    bool sent;
  } cases[] = {
      {"within both limits", 2, 4, true},
      {"rentals at the limit", 3, 0, false},
      {"open requests at the limit", 0, 5, false},
      {"both at the limit: the rentals' toast", 3, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A toast left over from the case before would pass for this one's, so each case starts
    // without windows.
    GuiManager::ClearAll();
    game_.reset(Area::Mercenary, Action::Rent);
    mercs().m_curRentList->clear();
    // The ids count up from 100 here and from 200 below, so neither series meets hero 11, the free
    // offer.
    for (int32_t i = 0; i < c.rentals; ++i)
      mercs().m_curRentList->push_back(MakeOffer({100 + i, 40, 101, 1, "Rented"}));
    mercs().m_curMercenaryList->clear();
    // These are of kind 102, so they use up the request limit without adding rows to the popup
    // opened for kind 101, which lists just the free offer.
    for (int32_t i = 0; i < c.openRequests; ++i)
      mercs().m_curMercenaryList->push_back(MakeOffer({200 + i, 41, 102, 1, "Asked", true}));
    mercs().m_curMercenaryList->push_back(MakeOffer({11, 50, 101, 30, "Free"}));
    const size_t before = Sent("/Mercenary/Rent").size();
    MercenaryRentPopup* popup = OpenRent(101);
    ASSERT_NE(popup, nullptr);
    auto rows = Rows(popup->m_ScrollContent.get());
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(drv::click(Part(rows[0], "Request", "RequestButton")));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("/Mercenary/Rent").size(), before + (c.sent ? 1 : 0));
    EXPECT_EQ(gui->IsShowExistGUI<ToastMessagePopup>(), !c.sent);
    if (!c.sent) {
      // The rentals are tested first: with 3 rentals and 5 open requests at once, the rentals'
      // toast is the one shown.
      EXPECT_EQ(
          drv::text_of("Front/ToastMessagePopup/Frame/Text"),
          c.rentals >= 3 ? MercenaryRentEntity::kMaxRentals : MercenaryRentEntity::kMaxRequests);
    }
    // The click's own sound is the last clip in both outcomes, so a refused request adds none
    // after it.
    EXPECT_EQ(testsupport::HeardClips().back(), "Btn_Normal");
  }
}

// Starts each test with open requests and one hero lent out. Filling is apart from SetUp so that a
// test that loops can put the lists back after a case has changed them.
class MercenaryLendPopupTest : public MercenaryPopupsTest {
 protected:
  void SetUp() override {
    MercenaryPopupsTest::SetUp();
    Fill();
  }
  // Hero 1 asked for by players 11 and 12, hero 2 by player 13; hero 9 lent out.
  void Fill() {
    // One entry stands for one hero and carries the ids of the players who asked, while the
    // request tab shows a row per player: the two entries below make three rows.
    auto lend = [](int32_t heroid, std::vector<int64_t> players) {
      auto e = std::make_shared<D::SMercenaryLend>();
      e->heroid = heroid;
      e->reqplayerids = std::make_shared<std::vector<int64_t>>(std::move(players));
      return e;
    };
    *mercs().m_curLendList = {lend(1, {11, 12}), lend(2, {13})};
    auto lended = std::make_shared<D::SMercenaryLended>();
    lended->heroid = 9;
    lended->reservedplayerid = 60;
    // Differs from the friend's nickname on purpose, so the check of the lent row's text tells
    // which of the two names was used.
    lended->reservedname = "server's name";
    *mercs().m_curLendedList = {lended};
    // The lent row names the borrower by the friend's nickname.
    auto borrower = std::make_shared<D::SFriend>();
    borrower->playerid = 60;
    // Written as markup so that a label with rich text left on would swallow the tags.
    borrower->nickname = "<b>Borrower</b>";
    FriendManager::Instance()->SetFriendList(MakeSharedList<Shared<D::SFriend>>({borrower}));
  }
  size_t LentRows(MercenaryLendPopup& popup) {
    return Rows(popup.m_GenericWindow->m_ScrollContent.get()).size();
  }
};

TEST_F(MercenaryLendPopupTest, ItOpensOnTheLentTabAndALendLeavesThatHerosRowsGone) {
  MercenaryLendPopup* popup = OpenLend();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(drv::visible(std::string(kLend) + "Generic"));
  EXPECT_FALSE(drv::visible(std::string(kLend) + "Request"));
  EXPECT_TRUE(popup->m_GenericToggle->is_on());
  // No click has happened yet: the second clip comes from the opening itself, after the popup's
  // own sound.
  EXPECT_EQ(testsupport::HeardClips(), (std::vector<std::string>{"Effect_Popup_Open", "Btn_Tap"}));
  auto lent = Rows(popup->m_GenericWindow->m_ScrollContent.get());
  ASSERT_EQ(lent.size(), 1u);
  EXPECT_EQ(lent[0]->m_HeroSlot->GetSHero()->heroid, 9);
  // A player's name is shown as written, never read as markup.
  EXPECT_FALSE(lent[0]->m_NameText->rich_text);
  EXPECT_EQ(lent[0]->m_NameText->text(), "<b>Borrower</b>");

  ASSERT_TRUE(drv::click(std::string(kLend) + "RequestTab"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(drv::visible(std::string(kLend) + "Generic"));
  EXPECT_TRUE(drv::visible(std::string(kLend) + "Request"));
  EXPECT_FALSE(popup->m_GenericToggle->is_on());
  using RowKeys = std::vector<std::pair<int64_t, int32_t>>;
  // Rows follow the entries and, within one, its players, so index 1 is player 12 asking for hero
  // 1.
  EXPECT_EQ(RequestRows(*popup), (RowKeys{{11, 1}, {12, 1}, {13, 2}}));
  // Tapping the shown tab's switch again keeps it.
  ASSERT_TRUE(drv::click(std::string(kLend) + "RequestTab"));
  EXPECT_TRUE(popup->m_RequestToggle->is_on());
  EXPECT_TRUE(drv::visible(std::string(kLend) + "Request"));

  // The reply names only hero 1 and player 12, yet player 11's row has to go as well, because the
  // whole entry of a lent hero is dropped.
  Answer(Action::Lend, R"("lended":{"heroid":1,"reservedplayerid":12,"reservedname":"B"})");
  auto rows = Rows(popup->m_RequestWindow->m_ScrollContent.get());
  ASSERT_TRUE(drv::click(Part(rows[1], "Confirm", nullptr)));
  ASSERT_TRUE(Settle());
  ExpectSentOnce("/Mercenary/Lend", {{"heroid", "1"}, {"toplayerid", "12"}});
  EXPECT_EQ(RequestRows(*popup), (RowKeys{{13, 2}}));

  // Back on the lent tab, the hero lent now is listed too.
  ASSERT_TRUE(drv::click(std::string(kLend) + "GenericTab"));
  ASSERT_TRUE(Settle());
  // Hero 9 from the fixture and hero 1 lent just now.
  EXPECT_EQ(LentRows(*popup), 2u);
}

TEST_F(MercenaryLendPopupTest, ARequestForAHeroTheRosterLacksIsLentOrRefusedByItsId) {
  using RowKeys = std::vector<std::pair<int64_t, int32_t>>;
  // Hero 8 was dismissed since (or the roster is not loaded): the rows have no hero record.
  auto lend = std::make_shared<D::SMercenaryLend>();
  // The setup's roster holds heroes 1, 2 and 9 only.
  lend->heroid = 8;
  lend->reqplayerids = std::make_shared<std::vector<int64_t>>(std::vector<int64_t>{11, 12});
  *mercs().m_curLendList = {lend};
  MercenaryLendPopup* popup = OpenLend();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(std::string(kLend) + "RequestTab"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(RequestRows(*popup), (RowKeys{{11, -1}, {12, -1}}));

  // The reply carries what is left of the entry, player 11 alone, and the rebuilt tab must show
  // just that.
  Answer(Action::LendDeny, R"("lend":{"heroid":8,"reqplayerids":[11]})");
  auto rows = Rows(popup->m_RequestWindow->m_ScrollContent.get());
  ASSERT_TRUE(drv::click(Part(rows[1], "Ignore", nullptr)));
  ASSERT_TRUE(Settle());
  // With no hero record on the row, the 8 must come from an id kept apart from it.
  ExpectSentOnce("/Mercenary/LendDeny", {{"heroid", "8"}, {"toplayerid", "12"}});
  ASSERT_EQ(RequestRows(*popup), (RowKeys{{11, -1}}));

  Answer(Action::Lend, R"("lended":{"heroid":8,"reservedplayerid":11})");
  // The refusal rebuilt the tab, so player 11 is looked up again and is now row 0.
  rows = Rows(popup->m_RequestWindow->m_ScrollContent.get());
  ASSERT_TRUE(drv::click(Part(rows[0], "Confirm", nullptr)));
  ASSERT_TRUE(Settle());
  ExpectSentOnce("/Mercenary/Lend", {{"heroid", "8"}, {"toplayerid", "11"}});
  EXPECT_EQ(RequestRows(*popup), RowKeys{});
}

TEST_F(MercenaryLendPopupTest, RefusalsAndTheAllButtonsRebuildTheRequestTabFromTheReplies) {
  using RowKeys = std::vector<std::pair<int64_t, int32_t>>;
  struct Case {
    const char* name;
    Action action;
    const char* reply;
    const char* button;  // a row's (of the first row) or the tab's
    bool rowButton;
    RowKeys rows;
    // The manager's lent heroes afterwards. The fixture lends out one, so refusing keeps 1 and
    // lending heroes 1 and 2 makes 3.
    size_t lent;
  };
  const Case cases[] = {
      {"refuse one: the entry takes the server's list",
       Action::LendDeny,
       R"("lend":{"heroid":1,"reqplayerids":[12]})",
       "Ignore",
       true,
       {{12, 1}, {13, 2}},
       1},
      {"lend all",
       Action::LendFast,
       R"("lendedlist":[{"heroid":1,"reservedplayerid":11},{"heroid":2,"reservedplayerid":13}])",
       "FastLend",
       false,
       {},
       3},
      {"refuse all", Action::LendDenyAll, "", "AllIgnore", false, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuiManager::ClearAll();
    // The case before has emptied or shortened the lists, and the popup must open on the full
    // ones.
    Fill();
    MercenaryLendPopup* popup = OpenLend();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(drv::click(std::string(kLend) + "RequestTab"));
    ASSERT_TRUE(Settle());
    Answer(c.action, c.reply);
    if (c.rowButton) {
      auto rows = Rows(popup->m_RequestWindow->m_ScrollContent.get());
      ASSERT_FALSE(rows.empty());
      // The first row is player 11 asking for hero 1; the reply leaves player 12 in that entry,
      // which gives the rows {12, 1} and {13, 2}.
      ASSERT_TRUE(drv::click(Part(rows[0], c.button, nullptr)));
    } else {
      ASSERT_TRUE(drv::click(std::string(kLend) + "Request/" + c.button));
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(RequestRows(*popup), c.rows);
    // One condition drives three widgets: without rows the empty text shows and both buttons for
    // the whole tab are locked.
    const bool empty = c.rows.empty();
    EXPECT_EQ(drv::visible(std::string(kLend) + "Request/Nothing"), empty);
    EXPECT_EQ(popup->m_RequestWindow->m_FastLendButton->interactable, !empty);
    EXPECT_EQ(popup->m_RequestWindow->m_AllIgnoreButton->interactable, !empty);
    EXPECT_EQ(mercs().GetLendedList()->size(), c.lent);
  }
}

TEST_F(MercenaryLendPopupTest, AFailedLendLeavesTheRowsAndNoHeroLentIsTheEmptyText) {
  mercs().m_curLendedList->clear();
  MercenaryLendPopup* popup = OpenLend();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(drv::visible(std::string(kLend) + "Generic/Nothing"));
  EXPECT_EQ(LentRows(*popup), 0u);

  ASSERT_TRUE(drv::click(std::string(kLend) + "RequestTab"));
  ASSERT_TRUE(Settle());
  // The server answers with an error result instead of a lent hero, so nothing may be taken off
  // the list.
  game_.answer_result(Area::Mercenary, Action::Lend, 120);
  auto rows = Rows(popup->m_RequestWindow->m_ScrollContent.get());
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(drv::click(Part(rows[0], "Confirm", nullptr)));
  ASSERT_TRUE(Settle());
  // Sent once and not repeated after the error.
  EXPECT_EQ(Sent("/Mercenary/Lend").size(), 1u);
  EXPECT_EQ(RequestRows(*popup).size(), 3u);
  EXPECT_FALSE(drv::visible(std::string(kLend) + "Request/Nothing"));
}

TEST_F(MercenaryPopupsTest, TheLobbysLendRequestDotAndTheHeroSlotsReadTheManager) {
  // Starts from a known off state, so the dot seen later can only come from the reply's newlend
  // flag.
  mercs().m_isLendRequest = false;
  EXPECT_FALSE(RedDotSources::Ask(RedDotSources::MercenaryLendRequest));
  Answer(Action::RentList, R"("rentlist":[{"heroid":8,"playerid":70}],"newlend":true)");
  mercs().Send_RentList(nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(RedDotSources::Ask(RedDotSources::MercenaryLendRequest));
  // Clears the dot locally; no reply is queued or waited for between this and the next check.
  mercs().SetHideLendReddot();
  EXPECT_FALSE(RedDotSources::Ask(RedDotSources::MercenaryLendRequest));
  // The hook is asserted before the call because an empty one cannot be called.
  ASSERT_TRUE(HeroSlotCache::GetRantHeroID);
  auto rented = HeroSlotCache::GetRantHeroID(8);
  ASSERT_NE(rented, nullptr);
  EXPECT_EQ(rented->playerid, 70);
  // Hero 9 is in the player's own roster but not in the rent list, and the hook looks only at the
  // latter.
  EXPECT_EQ(HeroSlotCache::GetRantHeroID(9), nullptr);
}

}  // namespace

namespace {

TEST_F(MercenaryPopupsTest, TheRentPageListsOneOfferPerKindByFactionAndOpensTheKindsLenders) {
  // Kind 101 offered twice (wind), kind 102 once (fire) and already asked for.
  Offers({{11, 500, 101, 30, "a"}, {12, 501, 101, 40, "b"}, {13, 502, 102, 20, "c", true}});
  // Set on the finished offers because MakeOffer leaves the faction out; the 2 and the 1 are what
  // the Wind and Fire filters below pick by.
  for (auto& offer : *mercs().m_curMercenaryList) offer->factionid = offer->tableid == 101 ? 2 : 1;
  HeroSlotTemplates::RegisterTemplates();
  engine::SceneObject* root =
      PopupTemplates::Child(gui->FrontCanvas()->object(), "RentPage", {0, 0}, {900, 1200});
  // Built inactive, as a template is, and shown once wired.
  root->set_active(false);
  auto* page = root->add_component<HeroInventoryPage_Rent>();
  page->m_cScrollContentHeroSlot =
      HeroInventoryTemplates::BuildList(*root, "Scroll", {0, -50}, {900, 1000}, 5);
  page->m_EmptyText = &PopupTemplates::Label(*root, "Empty", {0, 0}, {600, 50})->object();
  root->set_active(true);
  world().tick();
  page->InitializePage();
  world().tick();

  // The cases run on one page in this order, so each filter also has to undo the one before; Water
  // comes last and matches no offer, which must leave an empty list and its text.
  struct Case {
    PropertyType faction;
    std::vector<int32_t> kinds;  // the rows' table ids, in order
    std::vector<bool> marks;     // the request mark per row
  };
  const Case cases[] = {
      {PropertyType::None, {101, 102}, {false, true}},
      {PropertyType::Wind, {101}, {false}},
      {PropertyType::Fire, {102}, {true}},
      {PropertyType::Water, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.faction));
    page->HandleChangeProperty(static_cast<int32_t>(c.faction));
    world().tick();
    std::vector<int32_t> kinds;
    std::vector<bool> marks;
    for (HeroSlot* row : Rows(page->m_cScrollContentHeroSlot.get())) {
      kinds.push_back(row->GetSHero()->tableid);
      marks.push_back(row->m_cHeroSlotCache->m_Flag->object().active_self());
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(marks, c.marks);
    EXPECT_EQ(page->m_EmptyText->active_self(), c.kinds.empty());
  }

  // The last case left the list empty, so the filter is taken off again to have a row to tap.
  page->HandleChangeProperty(static_cast<int32_t>(PropertyType::None));
  world().tick();
  HeroSlot* first = Rows(page->m_cScrollContentHeroSlot.get()).at(0);
  // Kind 101 has hero 11 at level 30 and hero 12 at level 40; the higher one stands for the kind.
  EXPECT_EQ(first->GetSHero()->heroid, 12) << "the kind's representative: the first after the sort";
  ASSERT_TRUE(drv::click(&first->m_cHeroSlotCache->m_Button->object()));
  ASSERT_TRUE(Settle());
  auto* rent = gui->Find<MercenaryRentPopup>();
  ASSERT_TRUE(rent && rent->object().active_self());
  // The tapped slot passes on its kind and not its hero, so the popup lists both lenders of 101.
  EXPECT_EQ(rent->m_nTableID, 101);
}

}  // namespace
