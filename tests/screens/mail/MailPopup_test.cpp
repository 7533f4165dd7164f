// The mailbox screen against the loopback game server, worked through the UI driver from the
// lobby's mail button: the fetched list in its order with each row's title, days left and look,
// the reading view and its buttons, taking one mail (the reward popup shown with its boxes) or
// all, removing the taken mails, a failed take, the console's refresh and the way back out.

#include "screens/mail/MailPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "content/mail/MailManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DefineSpriteAtlas.h"
#include "net/NetTestSupport.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/items/RewardPopup.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/ShownRows.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Ids = std::vector<int32_t>;

// Ends with a slash, so the helpers below can append a part's name, such as "Right" or
// "View/Title", to get the path the driver looks up.
constexpr const char* kFrame = "Front/MailPopup/Frame/";

// A mail of the inbox reply: id, post hour of 2024-03-01, taken, with 10 gold attached or not.
std::string Mail(int32_t id, int hour, bool taken, bool attached) {
  // The text is 19 characters and its terminator for a two-digit hour; "%02d" pads 9 to "09",
  // which the date format needs.
  char post[32];
  std::snprintf(post, sizeof post, "2024-03-01T%02d:00:00", hour);
  // The title field holds a text key and its parameters, split by semicolons:
  // "mail_title;reward_gold" shows as "Mail of Gold" with the texts of SetUp. Without an
  // attachment the member is left out altogether.
  return R"({"mailid":)" + std::to_string(id) + R"(,"post":")" + post +
         R"(","expire":"2024-03-08T00:00:00","title":"mail_title;reward_gold","body":"mail_body",)" +
         R"("recved":)" + (taken ? "true" : "false") +
         (attached ? R"(,"attached":{"currency":{"gold":10}})" : "") + "}";
}

// Taken at 10:00 with gold, untaken at 09:00 with gold, untaken at 11:00 without attachment.
const std::vector<std::string> kBox = {Mail(1, 10, true, true), Mail(2, 9, false, true),
                                       Mail(3, 11, false, false)};

// Runs the lobby and the mail screen against a loopback server. A test queues a reply, presses a
// button through the driver, lets Done finish the request and ticks the world so that the screen
// catches up; then it reads the screen, the account and the requests the server received. The
// reply has to be queued before the press, since the press is what sends the request.
class MailScreenTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // Goes from data to screen: tables, login, clock and texts come first, then the windows are
  // registered, and the lobby is shown last. A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    uitest::AddTopMenuRows(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    // The days left are counted from this noon: an expiry of 2024-03-08T00:00:00 is 6 days 12
    // hours away and shows as "6 days".
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
    texts_ = {{"mail_title", "Mail of <%1%>"},
              {"reward_gold", "Gold"},
              {"mail_body", "Body"},
              {"ui_localize_Mail Expire", "<%1%> days"}};
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    MainUserWindow::Register();
    MailPopup::Register();
    RewardPopup::Register();
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    // Passes the currency of a reply on to the account, which is how a take changes the Gold()
    // that the tests read.
    RewardEnvironment::UpdateSAsset = [](Shared<ZKShare::Define::SCurrency> c) {
      AccountManager::Instance()->UpdateSAsset(std::move(c));
    };
    RedDotManager::Instance()->Initialize();
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    TopMenuBase* right =
        lobby->m_MainButtonWindow->m_TopMenuContorller->GetMenu(TopMenuPosition::RIGHT);
    right->m_MenuSpread->Refresh(true, false);
    world().run_seconds(1.0);  // the bar spreads out
    // Finds the mail button by its type and not by its place in the bar; post stays null if there
    // is none, which the check below catches.
    for (const auto& child : right->m_liChildMenu) {
      if (child && child->MenuType == TopMenuType::POST) post = child.get();
    }
    ASSERT_NE(post, nullptr);
  }
  // The reward hooks are static and are cut off before the windows go, and the windows go before
  // the base fixture takes down what they run on.
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardPopupBase::InitHeroRewards = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }

  // Answers the inbox with these mails, presses the lobby's mail button and waits for the screen.
  MailPopup* Open(const std::vector<std::string>& mails) {
    std::string list;
    // Puts a comma before each mail except the first; an empty box gives "mails":[].
    for (const std::string& m : mails) list += (list.empty() ? "" : ",") + m;
    Answer(Area::Mail, Action::Inbox, R"("mails":[)" + list + "]");
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. The caller
    // checks the returned popup instead.
    EXPECT_TRUE(drv::click(&post->object()));
    Done();
    world().tick();
    return GuiManager::Instance()->Find<MailPopup>();
  }
  // Queues a take reply whose form is named by kind, with attachments or empty. The members come
  // without outer braces, as the result and the table digest are put in front of them here.
  void AnswerTake(const char* kind, const std::string& members) {
    game_.answer(Area::Mail, Action::Take,
                 gametest::Reply(200,
                                 "{\"result\":0,\"table\":\"" + std::string(contenttest::kDigest) +
                                     "\"," + members + "}",
                                 {{kind, "1"}}));
  }
  // The shown rows from the top.
  std::vector<MailEntity*> Rows(MailPopup& popup) {
    return testsupport::ShownRowsFromTop(popup.m_cScrollContent->GetInstnaceList());
  }
  // "id" or "id*" (taken) of each shown row, from the top.
  std::vector<std::string> Shown(MailPopup& popup) {
    std::vector<std::string> out;
    for (MailEntity* row : Rows(popup))
      out.push_back(std::to_string(row->m_MailInfo->mailid) + (row->m_MailInfo->recved ? "*" : ""));
    return out;
  }
  // Searches the shown rows only and gives null for a mail that is not among them, so callers that
  // use the result directly rely on the mail being in the box they opened.
  MailEntity* Row(MailPopup& popup, int32_t mailid) {
    for (MailEntity* row : Rows(popup)) {
      if (row->m_MailInfo->mailid == mailid) return row;
    }
    return nullptr;
  }
  // Tells whether the button reacts, which is not the same as being visible: the list keeps an
  // unusable button in sight, while the reading view hides the right one when there is nothing to
  // take.
  static bool Usable(const char* button) {
    return drv::find(std::string(kFrame) + button)
        ->get_component<engine::ui::Button>()
        ->interactable;
  }
  static std::string Text(const char* part) { return drv::text_of(std::string(kFrame) + part); }
  static bool Visible(const char* part) { return drv::visible(std::string(kFrame) + part); }
  // The shown reward popup's boxes; -1 when it is not shown.
  static int RewardBoxes() {
    auto* popup = GuiManager::Instance()->Find<RewardPopup>();
    // Asks the manager as well, since a popup that is found need not be shown. The -1 keeps "not
    // shown" apart from a shown popup with no boxes.
    if (!popup || !GuiManager::Instance()->IsShowExistGUI<RewardPopup>()) return -1;
    return popup->m_ItemRewardGroup->Count();
  }
  // Counts from the start of the test and by exact path, so "/Mail/Take" does not include
  // "/Mail/TakeAll".
  int Requests(const char* path) const {
    int n = 0;
    for (const auto& got : game_.requests()) n += got.path == path;
    return n;
  }

  MainUserWindow* lobby = nullptr;
  TopMenuChild* post = nullptr;
};

TEST_F(MailScreenTest, TheMailButtonFetchesTheBoxAndShowsItInItsOrderWithEachRowsLook) {
  MailPopup* popup = Open(kBox);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Requests("/Mail/Inbox"), 1);
  // Untaken mails come first and the newest leads: 3 from 11:00, 2 from 09:00, then the taken 1,
  // although its 10:00 is later than mail 2. Sorting by time alone would give 3, 1, 2.
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"3", "2", "1*"}));
  // Opening the box clears the account's new-mail flag; the lobby's dot reads it at its next
  // refresh.
  EXPECT_FALSE(AccountManager::Instance()->GetUserData().newmail);

  MailEntity* untaken = Row(*popup, 2);
  MailEntity* taken = Row(*popup, 1);
  EXPECT_EQ(untaken->m_cMailTitle->GetText(), "Mail of Gold");
  EXPECT_EQ(untaken->m_cMailTime->GetText(), "6 days");  // 6 days 12 hours
  EXPECT_EQ(untaken->m_cMailIcon->GetImageName(), DefineSpriteAtlas::MAILICON[0]);
  EXPECT_EQ(taken->m_cMailIcon->GetImageName(), DefineSpriteAtlas::MAILICON[1]);
  EXPECT_TRUE(drv::visible(&untaken->m_cMailNewDot->object()));
  EXPECT_FALSE(drv::visible(&taken->m_cMailNewDot->object()));
  auto alpha = [](AtlasImage& image) {
    return image.object().get_component<engine::ui::Image>()->color.a;
  };
  EXPECT_FLOAT_EQ(alpha(*untaken->m_cMailIcon), 1.0f);
  // A taken mail is dimmed as a whole: icon, background and title share this alpha, and its reward
  // boxes are switched to their faded look.
  EXPECT_FLOAT_EQ(alpha(*taken->m_cMailIcon), 0.58f);
  EXPECT_FLOAT_EQ(alpha(*taken->m_cMailBackground), 0.58f);
  EXPECT_FLOAT_EQ(taken->m_cMailTitle->localizeTarget->color().a, 0.58f);
  EXPECT_EQ(taken->m_cItemRewardGroup->Count(), 1);
  EXPECT_TRUE(taken->m_cItemRewardGroup->m_bFadeActive);
  EXPECT_FALSE(untaken->m_cItemRewardGroup->m_bFadeActive);
  EXPECT_EQ(Row(*popup, 3)->m_cItemRewardGroup->Count(), 0);

  EXPECT_FALSE(Visible("Empty"));
  EXPECT_FALSE(Visible("View"));
  EXPECT_EQ(popup->m_cLeftBtnText->Key(), MailPopup::kRemoveAllKey);
  EXPECT_EQ(popup->m_cRightBtnText->Key(), MailPopup::kTakeAllKey);
  // Mail 1 is taken and can be removed, and mail 2 still has gold to take, so both buttons have
  // work.
  EXPECT_TRUE(Usable("Left"));
  EXPECT_TRUE(Usable("Right"));
}

// A mail of the given id, expiry, title and attachment (JSON), posted at 09:00.
std::string MailOf(int32_t id, const char* expire, const char* title, const char* attached) {
  // Leaves out "recved" and "body", so the mails count as untaken; an empty attached string leaves
  // that member out too.
  return R"({"mailid":)" + std::to_string(id) + R"(,"post":"2024-03-01T09:00:00","expire":")" +
         expire + R"(","title":")" + title + R"(")" +
         (*attached ? std::string(R"(,"attached":)") + attached : "") + "}";
}

TEST_F(MailScreenTest, EachRowShowsItsTitleDaysLeftAndAtMostFiveAttachments) {
  const char* six =
      R"({"currency":{"gold":1,"star":2,"heroexp":3,"fship":4,"crystal":5,"dismiss":6}})";
  texts_["second"] = "Star";
  texts_["ui_localize_unlimited"] = "Unlimited";
  // The rows probe the edges of the day count from 2024-03-01 12:00. Mail 2 expires 3650 days and
  // an hour later and reads "Unlimited"; mail 3, a day earlier, still reads "3649 days"; the
  // expired mail 4 stops at 0. Mail 3's title has an empty parameter, which is skipped, so
  // reward_gold still fills <%1%>. Mail 1 has no parameter and keeps the placeholder.
  struct Case {
    int32_t id;
    const char* expire;
    const char* title;
    const char* attached;
    const char* shownTitle;
    const char* days;
    int boxes;
  };
  // The server clock has run on from 12:00 by the time the rows show: the expiries keep an hour
  // beside the day counts they test.
  const Case cases[] = {
      {1, "2024-03-04T11:00:00", "mail_title", "", "Mail of <%1%>", "2 days", 0},  // 2 d 23 h
      {2, "2034-02-27T13:00:00", "mail_title;reward_gold;second", "", "Mail of Gold", "Unlimited",
       0},
      {3, "2034-02-26T13:00:00", "mail_title;;reward_gold", six, "Mail of Gold", "3649 days", 5},
      {4, "2024-02-01T00:00:00", "no_such_key", "", "no_such_key", "0 days", 0},  // past
  };
  std::vector<std::string> box;
  for (const Case& c : cases) box.push_back(MailOf(c.id, c.expire, c.title, c.attached));
  MailPopup* popup = Open(box);
  ASSERT_NE(popup, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MailEntity* row = Row(*popup, c.id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_cMailTitle->GetText(), c.shownTitle);
    EXPECT_EQ(row->m_cMailTime->GetText(), c.days);
    EXPECT_EQ(row->m_cItemRewardGroup->Count(), c.boxes);
  }
  // Both parameters are kept, though the text has a place for the first alone.
  EXPECT_EQ(Row(*popup, 2)->m_MailTitleKey.paramKeys,
            (std::vector<std::string>{"reward_gold", "second"}));
  // The reading view shows every attachment; the row's tap plays the open sound.
  engine::AudioLog::clear();
  // Mail 3 has attachments and is untaken, so it opens at once and without a take request.
  ASSERT_TRUE(drv::click(&Row(*popup, 3)->m_cMailBackground->object()));
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Popup_Open"});
  EXPECT_EQ(popup->m_MailViewGroup->m_cItemRewardList->Count(), 6);
  EXPECT_EQ(Text("View/Expire"), "3649 days");
}

// The left button needs a taken mail and the right one an untaken mail with an attachment. Two
// untaken mails without attachments therefore leave both unusable, though the box is not empty.
TEST_F(MailScreenTest, TheButtonsAreUsableOnlyWithMailsToRemoveOrAttachmentsToTake) {
  struct Case {
    const char* what;
    std::vector<std::string> box;
    bool left, right, empty;
  };
  const Case cases[] = {
      {"untaken mails without attachments",
       {Mail(3, 11, false, false), Mail(4, 8, false, false)},
       false,
       false,
       false},
      {"taken only", {Mail(1, 10, true, true)}, true, false, false},
      {"empty", {}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MailPopup* popup = Open(c.box);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Usable("Left"), c.left);
    EXPECT_EQ(Usable("Right"), c.right);
    EXPECT_EQ(Visible("Empty"), c.empty);
    // Closes the screen so that the next round can press the lobby's button again and fetch its
    // own box.
    popup->OnExit();
    world().tick();
  }
}

TEST_F(MailScreenTest, TakingAnAttachedMailFromItsViewShowsTheRewardPopupAndMarksIt) {
  MailPopup* popup = Open(kBox);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(&Row(*popup, 2)->m_cMailBackground->object()));
  EXPECT_TRUE(Visible("View"));
  EXPECT_FALSE(Visible("List"));
  EXPECT_EQ(Text("View/Title"), "Mail of Gold");
  EXPECT_EQ(Text("View/Context"), "Body");
  EXPECT_EQ(Text("View/Expire"), "6 days");
  EXPECT_TRUE(Visible("View/Attachments"));
  EXPECT_EQ(popup->m_MailViewGroup->m_cItemRewardList->Count(), 1);
  EXPECT_EQ(popup->m_cLeftBtnText->Key(), MailPopup::kBackKey);
  EXPECT_EQ(popup->m_cRightBtnText->Key(), MailPopup::kTakeKey);
  EXPECT_TRUE(Visible("Right"));

  // The gain fills the reward popup, and the currency is the new balance: 500 after login and 10
  // from the mail.
  AnswerTake("ResMailTake_Attached",
             R"("mailid":2,"gain":{"currency":{"gold":10}},"currency":{"gold":510})");
  // In the reading view this same button takes the open mail; in the list it takes all.
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Right"));
  Done();
  world().tick();
  const auto sent = game_.requests().back();
  EXPECT_EQ(sent.path, "/Mail/Take");
  // Compares the complete field list, so an additional field in the request fails too.
  EXPECT_EQ(sent.fields,
            (gametest::Fields{{"mailid", "2"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(AccountManager::Instance()->Gold(), 510);
  EXPECT_EQ(RewardBoxes(), 1);
  EXPECT_TRUE(Visible("List"));
  // A fresh sort would put mail 1, from 10:00, above mail 2, from 09:00. The order 3, 2, 1 shows
  // that a take marks the row without sorting again.
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"3", "2*", "1*"}));  // taken where it stood
  // Nothing is left to take: mails 1 and 2 are taken, and mail 3 has no attachment.
  EXPECT_FALSE(Usable("Right"));

  // Closing the reward popup leaves the mail screen.
  ASSERT_TRUE(drv::click("Front/RewardPopup/Close"));
  world().tick();
  EXPECT_EQ(RewardBoxes(), -1);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<MailPopup>());
}

TEST_F(MailScreenTest, TappingAnUntakenMailWithoutAttachmentTakesItAndOpensItWithoutThem) {
  MailPopup* popup = Open(kBox);
  ASSERT_NE(popup, nullptr);
  AnswerTake("ResMailTake_Empty", R"("mailid":3)");
  ASSERT_TRUE(drv::click(&Row(*popup, 3)->m_cMailBackground->object()));
  EXPECT_FALSE(Visible("View"));  // opened on the reply
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Mail/Take"), 1);
  EXPECT_TRUE(Visible("View"));
  EXPECT_FALSE(Visible("View/Attachments"));
  EXPECT_FALSE(Visible("Right"));
  // A take without a gain opens no reward popup.
  EXPECT_EQ(RewardBoxes(), -1);

  // Back to the list: the row looks taken.
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_TRUE(Visible("List"));
  MailEntity* row = Row(*popup, 3);
  EXPECT_EQ(row->m_cMailIcon->GetImageName(), DefineSpriteAtlas::MAILICON[1]);
  EXPECT_FALSE(drv::visible(&row->m_cMailNewDot->object()));

  // A taken mail without attachment opens at once, without a request.
  ASSERT_TRUE(drv::click(&row->m_cMailBackground->object()));
  Done();
  EXPECT_TRUE(Visible("View"));
  EXPECT_FALSE(Visible("View/Attachments"));
  // Still the one request from the first tap.
  EXPECT_EQ(Requests("/Mail/Take"), 1);
}

TEST_F(MailScreenTest, TakeAllAndRemoveAllChangeExactlyTheMailsTheirRepliesName) {
  MailPopup* popup = Open({Mail(1, 10, true, true), Mail(2, 9, false, true),
                           Mail(4, 8, false, true), Mail(3, 11, false, false)});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"3", "2", "4", "1*"}));
  Answer(Area::Mail, Action::TakeAll,
         R"("mailids":[2,4],"gain":{"currency":{"gold":20}},"currency":{"gold":520})");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Right"));
  Done();
  world().tick();
  // Mail 3 stays untaken, since the reply does not name it; the marks follow the reply's ids and
  // not the button's wording.
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"3", "2*", "4*", "1*"}));
  EXPECT_EQ(RewardBoxes(), 1);
  EXPECT_EQ(AccountManager::Instance()->Gold(), 520);
  ASSERT_TRUE(drv::click("Front/RewardPopup/Close"));
  world().tick();

  // One named mail is not in the box: the others go, it is skipped.
  engine::AudioLog::clear();
  Answer(Area::Mail, Action::RemoveAll, R"("mailids":[1,2,4,99])");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Left"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Mail/RemoveAll"), 1);
  // Mail 3 is the one mail the reply did not name, so it stays.
  EXPECT_EQ(Shown(*popup), (std::vector<std::string>{"3"}));
  EXPECT_FALSE(Usable("Left"));  // no taken mail is left
  const auto heard = testsupport::HeardClips();
  // Looks for the clip among those heard, as the press may have added sounds of its own.
  EXPECT_NE(std::ranges::find(heard, "Effect_Clear"), heard.end());
}

// A background request (here a refetch of the box) that ends while "take all" still waits
// leaves the screen covered: a second press reaches no button, and the server hears one take.
TEST_F(MailScreenTest, ABackgroundRequestEndingFirstLeavesTakeAllCoveredUntilItsReply) {
  PopupTemplates::RegisterCommonPopups();
  // Replaces the test's network UI with the real one, whose loading popup is the cover under test.
  NetworkManager::SetUi(std::make_shared<GuiNetworkUi>());
  MailPopup* popup = Open({Mail(2, 9, false, true)});
  ASSERT_NE(popup, nullptr);
  // Held back for half a second, so that the refetch below starts and ends while this request is
  // still open.
  game_.answer(
      Area::Mail, Action::TakeAll,
      gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(contenttest::kDigest) +
                               "\",\"mailids\":[2],\"gain\":{\"currency\":{\"gold\":10}}}")
          .after(0.5));
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Right"));
  MailManager::Instance()->Send_SearchMail(nullptr);  // answered at once
  // Both conditions are needed. One pending request could also mean that the refetch has not
  // started; the second inbox request at the server shows that it has, and that the one still open
  // is the take.
  ASSERT_TRUE(
      Pump([&] { return net().HttpClient().pending() == 1 && Requests("/Mail/Inbox") == 2; }));
  tick(2);
  // The result is not checked here, because the press is meant to hit nothing; the request count
  // below decides.
  drv::click(std::string(kFrame) + "Right");
  Done();
  tick(2);
  EXPECT_EQ(Requests("/Mail/TakeAll"), 1);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<LoadingPopup>());  // lifted at the last end
  // Puts the fixture's own network UI back before TearDown runs.
  NetworkManager::SetUi(ui_);
}

TEST_F(MailScreenTest, AFailedTakeLeavesTheMailUntakenAndOpensNoPopup) {
  MailPopup* popup = Open(kBox);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(drv::click(&Row(*popup, 2)->m_cMailBackground->object()));
  // Queues a reply with result 5 in place of success.
  game_.answer_result(Area::Mail, Action::Take, 5);
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Right"));
  Done();
  world().tick();
  EXPECT_EQ(Requests("/Mail/Take"), 1);
  EXPECT_EQ(RewardBoxes(), -1);
  // Index 1 is mail 2, the one that was opened.
  EXPECT_FALSE(MailManager::Instance()->GetMailList()->at(1)->recved);
  // The view stays open with its take button, so the player can try again.
  EXPECT_TRUE(Visible("View"));
  EXPECT_TRUE(Visible("Right"));
  EXPECT_EQ(AccountManager::Instance()->Gold(), 500);
}

TEST_F(MailScreenTest, BackLeavesTheViewThenClosesTheScreenAndRefreshesTheMailDot) {
  RedDotBase* badge = post->m_cTopMenuCache->GetRedDotComponent();
  ASSERT_NE(badge, nullptr);
  // Sets the flag and then refreshes, because the dot does not follow the account by itself.
  AccountManager::Instance()->UpdateNewMail(true);
  RedDotManager::Refresh(RedDotType::MAIL);
  ASSERT_TRUE(badge->IsDotShown());
  MailPopup* popup = Open({Mail(2, 9, false, true)});
  ASSERT_NE(popup, nullptr);
  // The screen listens on static signals, so their counts show directly whether it joined once
  // and, further down, whether it left.
  EXPECT_EQ(MailEntity::OnClickEvent.count(), 1);
  EXPECT_EQ(ConsoleCheatManager::OnCheatRefreshEvent.count(), 1);

  // The console's refresh goes back to the list.
  ASSERT_TRUE(drv::click(&Row(*popup, 2)->m_cMailBackground->object()));
  ConsoleCheatManager::OnCheatRefreshEvent.raise();
  EXPECT_TRUE(Visible("List"));

  Answer(Area::Mail, Action::TakeAll, R"("mailids":[2],"gain":{"currency":{"gold":10}})");
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Right"));
  Done();
  world().tick();
  ASSERT_TRUE(drv::click("Front/RewardPopup/Close"));
  world().tick();
  // Opening the box has already cleared the flag, so the dot shows an outdated state until the
  // screen closes.
  EXPECT_TRUE(badge->IsDotShown());  // not refreshed while the screen is up

  ASSERT_TRUE(drv::click(&Row(*popup, 2)->m_cMailBackground->object()));
  // From here the log holds the back key's sounds alone: leaving the view is silent, and closing
  // the screen plays "Effect_Back".
  engine::AudioLog::clear();
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  EXPECT_TRUE(Visible("List"));
  EXPECT_TRUE(testsupport::HeardClips().empty());
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  world().tick();
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<MailPopup>());
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Back"});
  // Closing raised the mail refresh, and the dot now reads the flag that opening had cleared.
  EXPECT_FALSE(badge->IsDotShown());
  // A listener left behind would make a tap reach a closed screen, and the next opening would
  // count two.
  EXPECT_EQ(MailEntity::OnClickEvent.count(), 0);
  EXPECT_EQ(ConsoleCheatManager::OnCheatRefreshEvent.count(), 0);

  // Shown again, it listens once.
  ASSERT_NE(Open({Mail(2, 9, true, true)}), nullptr);
  EXPECT_EQ(MailEntity::OnClickEvent.count(), 1);
}

}  // namespace
