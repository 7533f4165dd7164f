// The account and server area popups against the loopback game server, through the UI driver,
// opened from the options popup's buttons: the account popup's rows follow the linked providers
// (the address masked), its log-out and deletion end at the game server and in a restart; the
// area popup asks for the areas, lists the recommended ones and the groups of all of them, and a
// tap on another area asks before it moves the player there.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "content/RequestFixture.h"
#include "content/chat/ChatServerManager.h"
#include "core/GameRestart.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/Option_Game.h"
#include "net/GameServer.h"
#include "net/NetTestSupport.h"
#include "platform/DravManager.h"
#include "platform/DravSDKProcesser.h"
#include "screens/ShownRows.h"
#include "screens/options/ChannelSelectPopup.h"
#include "screens/options/OptionAccountSettingsPopup.h"
#include "screens/options/OptionLanguagePopup.h"
#include "screens/options/OptionPopup.h"
#include "screens/options/RegionSelectPopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace optionaccounttest {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using LoginType = DRAVSDK::DefineDravSDK::DravLoginType;

constexpr const char* kInfoButtons = "Front/OptionPopup/Frame/UserInfo/Buttons/";
constexpr const char* kSettingButtons = "Front/OptionPopup/Frame/Option/Buttons/";
constexpr const char* kAccount = "Front/OptionAccountSettingsPopup/Frame/";
constexpr const char* kChannel = "Front/ChannelSelectPopup/Frame/";
constexpr const char* kConfirm = "Front/ConfirmPopup/Frame/";

// The player 7 in area 150; the publisher's SDK stands ready on the local stand-ins, signed in
// with the providers a test gives.
class OptionAccountChannelTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // The popups are registered before a test opens one, and the tables and the player's data are in
  // place by then. The player stands in area 150, which the area tests count on as the current
  // one.
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    ServicePopups::Register();
    ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
    AccountManager::Instance()->SetUserDataInfo(testsupport::Decode<
                                                ServerProtocol::ResAccountLogin_Normal>(
        R"({"result":0,"token":")" + std::string(nettest::kToken) +
        R"(","now":"2024-03-01T12:00:00","basic":{"playerid":7,"nickname":"Kim","area":150}})"));
    // Counts the restarts instead of carrying them out, so a test can go on after one and check
    // the number.
    GameRestart::SetHandler([this] { ++restarts_; });
    AccountRequestHooks::Logout = [] { DravManager::Instance()->Logout(); };
    OptionPopup::Register();
    OptionAccountSettingsPopup::Register();
    ChannelSelectPopup::Register();
    RegionSelectPopup::Register();
    SignIn({});
  }
  // The restart handler captures this fixture, so it is taken away before the fixture goes. The
  // windows are cleared first, and the local services go last, after the SDK's statics that were
  // set up on them are reset. UseMoveRegion is static and would otherwise carry over into the next
  // test.
  void TearDown() override {
    GuiManager::ClearAll();
    GameRestart::SetHandler(nullptr);
    AccountRequestHooks::Logout = nullptr;
    GameServer::UseMoveRegion = false;
    DRAVSDK::DravSDKProcesser::ResetStatics();
    RequestTestOn::TearDown();
    local_.reset();
  }
  // The SDK's user signed in with these provider ids ("google.com").
  void SignIn(const std::vector<std::string>& providers) {
    // May run several times in one test, so the earlier services are dropped before new ones are
    // built and installed.
    local_.reset();
    engine::services::LocalServicesSettings settings;
    settings.signed_in_user = providers.empty() ? "" : "u1";
    settings.signed_in_providers = providers;
    // The address is set for a guest too; the guest's row must still show the not-linked text, not
    // this address.
    settings.google_email = "john.doe@example.com";
    local_.emplace(settings);
    local_->install();
    DRAVSDK::DravSDKProcesser::Instance();
    DRAVSDK::DravSDKProcesser::IsInitialized(true);
  }
  // Pass true for a test that uses the buttons under Option, since those are reached through the
  // OptionInfo tab. A failed assertion here ends just this helper, not the test that called it.
  static void OpenOptions(bool settings) {
    OptionPopup::Open();
    ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<OptionPopup>());
    if (settings) ASSERT_TRUE(drv::click("Front/OptionPopup/Frame/Tabs/OptionInfo"));
  }
  // Repeated calls stay in the result, so its size tells how often the path was requested since
  // the index before.
  std::vector<std::string> PathsOf(size_t before, const std::string& path) const {
    std::vector<std::string> out;
    for (const std::string& p : PathsSince(before))
      if (p == path) out.push_back(p);
    return out;
  }
  // Searches from the first request of the test and returns the first match, so an earlier request
  // to the same path would hide a later one. The fallback text marks a field that was not sent, as
  // opposed to one sent empty.
  std::string FieldOf(const std::string& path, const std::string& key) const {
    for (const auto& r : game_.requests()) {
      if (r.path != path) continue;
      for (const auto& [k, v] : r.fields)
        if (k == key) return v;
    }
    return "<none>";
  }
  // Compares by the label's text key, which doesn't depend on the language or on loaded texts. A
  // missing object or label gives a question mark, so the check fails instead of crashing.
  static std::string Key(const std::string& path) {
    const engine::SceneObject* o = drv::find(path);
    const LocalizeString* label = o ? o->get_component<LocalizeString>() : nullptr;
    return label ? label->key : "?";
  }
  static void HideAll() {
    for (const char* name : {"OptionAccountSettingsPopup", "OptionPopup"})
      GuiManager::Instance()->Hide(name);
  }
  // Frames until the publisher's stand-ins answered.
  void Frames() {
    // The answers can come in a chain, as the deletion's quit is followed by a log-out. Each round
    // handles what has arrived and then runs a frame; six rounds are a fixed allowance, not a wait
    // for a condition, so a longer chain would need more.
    for (int i = 0; i < 6; ++i) {
      Done();
      tick();
    }
  }

  std::optional<engine::services::LocalServices> local_;
  int restarts_ = 0;
};

// ---- The account popup ----

TEST(AccountPlatformEntityMask, KeepsTheFirstCharacterAndEverythingFromTheAtSign) {
  // Each character before the first at sign, except the very first, becomes a star: john.doe has
  // eight, so seven stars follow the j. With one character or none there is nothing to hide, and a
  // text without an at sign stays as it is.
  const struct {
    const char* mail;
    const char* shown;
  } cases[] = {
      {"john.doe@example.com", "j*******@example.com"},
      {"ab@x.io", "a*@x.io"},
      {"a@x.io", "a@x.io"},
      {"@x.io", "@x.io"},
      {"no address", "no address"},
      {"", ""},
      {"a.b@c@d", "a**@c@d"},                      // the first at sign counts
      {"\xC3\xA9lise@x.fr", "\xC3\xA9****@x.fr"},  // one star a character, the first kept whole
  };
  for (const auto& c : cases) EXPECT_EQ(AccountPlatformEntity::MaskMail(c.mail), c.shown) << c.mail;
}

TEST_F(OptionAccountChannelTest, TheAccountPopupFollowsTheLoginTypeAndTheLinkedProviders) {
  const struct {
    const char* what;
    LoginType type;
    std::vector<std::string> providers;
    const char* loginKey;
    bool deleteShown;
    const char* email;
    const char* linkKey;
    bool linkEnabled;
  } cases[] = {
      {"a guest",
       LoginType::Guest,
       {},
       "ui_localize_register_another_account",
       false,
       "ui_localize_register_account_notlink",
       "ui_localize_register_account_conversion",
       true},
      {"a Google account",
       LoginType::Google,
       {"google.com"},
       "ui_localize_account_logout",
       true,
       "j*******@example.com",
       "ui_localize_register_account_linked",
       false},
  };
  // The login type and the linked providers are separate inputs and are set together here, before
  // the popup opens and reads them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SignIn(c.providers);
    DravManager::Instance()->SetCurrentLoginType(c.type);
    OpenOptions(false);
    ASSERT_TRUE(drv::click(std::string(kInfoButtons) + "Account"));
    ASSERT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "OptionAccountSettingsPopup");
    EXPECT_EQ(Key(std::string(kAccount) + "Login/Text"), c.loginKey);
    EXPECT_EQ(drv::visible(std::string(kAccount) + "Delete"), c.deleteShown);
    const std::string google = std::string(kAccount) + "Platforms/Google/";
    EXPECT_EQ(Key(google + "Name"), "ui_platform_google");
    EXPECT_EQ(drv::text_of(google + "Email"), c.email);
    EXPECT_EQ(Key(google + "Link/Text"), c.linkKey);
    EXPECT_EQ(drv::find(google + "Link")->get_component<engine::ui::Button>()->interactable,
              c.linkEnabled);
    // Only Google is offered.
    EXPECT_FALSE(drv::visible(std::string(kAccount) + "Platforms/Apple"));
    HideAll();
  }
}

TEST_F(OptionAccountChannelTest, AGuestAttachesTheProviderAndAFinishedLinkClosesThePopup) {
  DravManager::Instance()->SetCurrentLoginType(LoginType::Guest);
  OpenOptions(false);
  ASSERT_TRUE(drv::click(std::string(kInfoButtons) + "Account"));
  ASSERT_TRUE(drv::click(std::string(kAccount) + "Platforms/Google/Link"));
  DravManager* drav = DravManager::Instance();
  // The tap alone sets up the attachment: Google becomes the login type and requestAttach is set,
  // while the flags autoLogin and loginProtocol are off.
  EXPECT_EQ(drav->dravLoginType, LoginType::Google);
  EXPECT_TRUE(drav->requestAttach);
  EXPECT_FALSE(drav->autoLogin);
  EXPECT_FALSE(drav->loginProtocol);
  GuiManager::Instance()->ShowLoading(false, false);

  // Raised by hand in place of a finished link. The popup is still there right after the event and
  // is gone two frames later.
  DravManager::OnRefreshEvent.raise();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<OptionAccountSettingsPopup>());
  tick(2);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<OptionAccountSettingsPopup>());
  // Left, the popup no longer listens.
  OpenOptions(false);
  // The closed popup must have taken its handler off the static event; a handler left behind would
  // be called on a popup no longer shown.
  EXPECT_NO_FATAL_FAILURE(DravManager::OnRefreshEvent.raise());
}

TEST_F(OptionAccountChannelTest, LogOutAndDeletionEndAtTheServerAndRestart) {
  SignIn({"google.com"});
  DravManager::Instance()->SetCurrentLoginType(LoginType::Google);
  OpenOptions(false);
  ASSERT_TRUE(drv::click(std::string(kInfoButtons) + "Account"));
  size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kAccount) + "Login"));
  Frames();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Account/Logout"});
  EXPECT_EQ(restarts_, 1);
  EXPECT_EQ(DravManager::Instance()->GetCurrentLoginType(), LoginType::None);

  // Deletion asks first; no asks nothing of the server, yes quits and then logs out.
  DravManager::Instance()->SetCurrentLoginType(LoginType::Google);
  // Closed and opened again so the popup starts from the Google login just set, since the log-out
  // left the type at None.
  HideAll();
  OpenOptions(false);
  ASSERT_TRUE(drv::click(std::string(kInfoButtons) + "Account"));
  for (const char* answer : {"Cancel", "Confirm"}) {
    SCOPED_TRACE(answer);
    before = game_.requests().size();
    ASSERT_TRUE(drv::click(std::string(kAccount) + "Delete"));
    EXPECT_EQ(drv::text_of(std::string(kConfirm) + "Title"), "ui_localize_register_account_delete");
    ASSERT_TRUE(drv::click(std::string(kConfirm) + answer));
    Frames();
  }
  EXPECT_EQ(PathsSince(before), (std::vector<std::string>{"/Account/Quit", "/Account/Logout"}));
  // One restart from the log-out and one from the deletion; a restart after Cancel would make it
  // three.
  EXPECT_EQ(restarts_, 2);
}

// ---- The server area popup ----

TEST(ChannelGroups, SplitTheAreasIntoGroupsOfTheLimit) {
  using View = ChannelAllChannelView;
  const struct {
    int32_t newest, limit;
    std::vector<std::string> labels;
  } cases[] = {
      {250, 100, {"S1 ~ S100", "S101 ~ S200", "S201 ~ S250"}},
      {200, 100, {"S1 ~ S100", "S101 ~ S200"}},
      {1, 100, {"S1 ~ S1"}},
      {7, 3, {"S1 ~ S3", "S4 ~ S6", "S7 ~ S7"}},
      {150, 0, {"S1 ~ S100", "S101 ~ S150"}},  // a size of 0 or less counts as 100
      {150, -5, {"S1 ~ S100", "S101 ~ S150"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.newest) + "/" + std::to_string(c.limit));
    std::vector<std::string> labels;
    // Groups count from 0, areas from 1, and both ends of a range belong to it. With 250 areas and
    // a limit of 100, group 2 is 201 to 250; with 200 areas there are exactly two groups and no
    // empty third.
    for (int32_t k = 0; k < View::GroupCount(c.newest, c.limit); ++k) {
      const auto [first, last] = View::GroupRange(k, c.newest, c.limit);
      labels.push_back(ChannelGroupEntity::Label(first, last));
    }
    EXPECT_EQ(labels, c.labels);
  }
  // The last area of a group still belongs to it: 100 is in group 0, while 101 opens group 1. The
  // third call shows that a limit of 0 counts as 100 here as well.
  EXPECT_EQ(View::GroupOf(150, 100), 1);
  EXPECT_EQ(View::GroupOf(100, 100), 0);
  EXPECT_EQ(View::GroupOf(101, 0), 1);
}

TEST(ChannelRecommended, TheCharactersAreasAndTheNewestWhenNoCharacterIsThere) {
  auto player = [](int32_t area) {
    auto p = std::make_shared<ZKShare::Define::SAreaPlayer>();
    p->area = area;
    return p;
  };
  const struct {
    std::vector<AreaPlayerRecord> players;
    int32_t newest;
    std::vector<int32_t> areas;
    std::vector<bool> records;
  } cases[] = {
      {{player(3), player(7)}, 9, {3, 7, 9}, {true, true, false}},
      {{player(3), player(9)}, 9, {3, 9}, {true, true}},
      {{}, 9, {9}, {false}},                                       // a reply without its list
      {{player(3), nullptr}, 9, {3, 0, 9}, {true, false, false}},  // a missing entry: an empty row
  };
  for (const auto& c : cases) {
    std::vector<int32_t> areas;
    std::vector<bool> records;
    // The characters' areas keep their order, and the newest area is added at the end, without a
    // record, unless a character is already there: 3 and 7 with newest 9 give 3, 7, 9, but 3 and 9
    // stay as they are.
    for (const ChannelRow& r : ChannelBestChannelView::Rows(c.players, c.newest)) {
      areas.push_back(r.area);
      records.push_back(r.record != nullptr);
    }
    EXPECT_EQ(areas, c.areas);
    EXPECT_EQ(records, c.records);
  }
}

TEST_F(OptionAccountChannelTest, TheAreaPopupListsTheAreasAndATapMovesThePlayerThere) {
  OpenOptions(true);
  // Set before the tap, because opening the popup sends the request. The newest area is 250, and
  // characters are in 3 and 150, the latter being the player's own area from SetUp.
  Answer(Area::Account, Action::Players,
         R"("maxarea":250,"list":[{"area":3,"nickname":"Third","profileids":"1;1;1","level":5},)"
         R"({"area":150,"nickname":"Kim","profileids":"1;1;1","level":30}])");
  size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kSettingButtons) + "Channel"));
  ASSERT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "ChannelSelectPopup");
  Done();
  tick(2);
  EXPECT_EQ(PathsOf(before, "/Account/Players").size(), 1u);
  auto* popup = GuiManager::Instance()->Find<ChannelSelectPopup>();
  ASSERT_NE(popup, nullptr);

  // The recommended tab: the characters' areas, then the newest one.
  EXPECT_TRUE(drv::visible(std::string(kChannel) + "BestView"));
  EXPECT_FALSE(drv::visible(std::string(kChannel) + "AllView"));
  struct Shown {
    std::string label;
    bool nickname, current, newest;
    bool operator==(const Shown&) const = default;
  };
  auto shown = [](const ScrollContent_ChannelSelectEntity& list, size_t n) {
    std::vector<Shown> out;
    for (ChannelSelectEntity* row : screenstest::ShownRows(list)) {
      if (out.size() == n) break;
      out.push_back({row->m_ServerText->GetText(), row->m_Nickname->object().active_self(),
                     row->m_SelectFrame->active_self(), row->m_NewImage->active_self()});
    }
    return out;
  };
  EXPECT_EQ(
      shown(*popup->m_ChannelBestView->m_ChannelEntityScroll, 5),
      (std::vector<Shown>{
          {"S3", true, false, false}, {"S150", true, true, false}, {"S250", false, false, true}}));

  // All areas: the current group selected with its hundred areas.
  ASSERT_TRUE(drv::click(std::string(kChannel) + "Tabs/All"));
  tick(2);
  EXPECT_FALSE(drv::visible(std::string(kChannel) + "BestView"));
  ChannelAllChannelView& all = *popup->m_ChannelAllView;
  std::vector<std::string> groups;
  std::vector<bool> on;
  for (ChannelGroupEntity* g : screenstest::ShownRows(*all.m_ChannelGroupScroll)) {
    groups.push_back(g->m_ServerText->GetText());
    on.push_back(g->IsOn());
  }
  EXPECT_EQ(groups, (std::vector<std::string>{"S1 ~ S100", "S101 ~ S200", "S201 ~ S250"}));
  EXPECT_EQ(on, (std::vector<bool>{false, true, false}));
  // Opens on the group of the player's area: 150 lies in 101 to 200, which is index 1 and holds
  // 100 areas.
  EXPECT_EQ(all.nCurrentSelectGroup, 1);
  EXPECT_EQ(all.m_ChannelEntityScroll->itemCount(), 100);
  EXPECT_EQ(shown(*all.m_ChannelEntityScroll, 2),
            (std::vector<Shown>{{"S101", false, false, false}, {"S102", false, false, false}}));

  // Another group shows its own areas and keeps one group selected.
  ASSERT_TRUE(drv::click(&screenstest::ShownRows(*all.m_ChannelGroupScroll).at(2)->object()));
  tick(2);
  EXPECT_EQ(all.nCurrentSelectGroup, 2);
  EXPECT_EQ(all.m_ChannelEntityScroll->itemCount(), 50);
  EXPECT_EQ(shown(*all.m_ChannelEntityScroll, 1),
            (std::vector<Shown>{{"S201", false, false, false}}));

  // The current area asks nothing; another asks, and only yes moves the player.
  ASSERT_TRUE(drv::click(std::string(kChannel) + "Tabs/Best"));
  tick(2);
  // The rows are fetched again after the tab change. By the order checked above, index 1 is S150,
  // the current area, and index 2 is S250.
  auto rows = screenstest::ShownRows(*popup->m_ChannelBestView->m_ChannelEntityScroll);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(drv::click(&rows[1]->object()));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConfirmPopup>());
  // Taken once, before both answers, so a request sent after Cancel would show up in the list and
  // fail the check.
  before = game_.requests().size();
  for (const char* answer : {"Cancel", "Confirm"}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(drv::click(&rows[2]->object()));
    EXPECT_EQ(drv::text_of(std::string(kConfirm) + "Title"), "ui_localize_server_select");
    ASSERT_TRUE(drv::click(std::string(kConfirm) + answer));
    Done();
  }
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/Account/MoveArea"});
  EXPECT_EQ(FieldOf("/Account/MoveArea", "area"), "250");
  EXPECT_EQ(restarts_, 1);
}

TEST_F(OptionAccountChannelTest, AFailedAreaCallLeavesThePopupWithoutLists) {
  OpenOptions(true);
  // The server answers the area request with a failing result. The popup remains open, but neither
  // view appears, because there are no areas to list.
  game_.answer_result(Area::Account, Action::Players, 5);
  ASSERT_TRUE(drv::click(std::string(kSettingButtons) + "Channel"));
  Done();
  tick();
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ChannelSelectPopup>());
  EXPECT_FALSE(drv::visible(std::string(kChannel) + "BestView"));
  EXPECT_FALSE(drv::visible(std::string(kChannel) + "AllView"));
}

TEST_F(OptionAccountChannelTest, ARegionChosenFromTheSettingsRestarts) {
  GameServer::UseMoveRegion = true;
  OpenOptions(true);
  ASSERT_TRUE(drv::click(std::string(kSettingButtons) + "Region"));
  ASSERT_TRUE(drv::click("Front/RegionSelectPopup/Frame/Region3"));
  ASSERT_TRUE(drv::click(std::string(kConfirm) + "Confirm"));
  // The choice is stored as well as acted on: after the yes the saved region is the new one and
  // one restart has run.
  EXPECT_EQ(DataStorage::Option_Game::LoadUserRegion(), ServerRegion::NORTHAMERICA);
  EXPECT_EQ(restarts_, 1);
}

// An account without a chat address has no chat connection: the stored texts still switch the
// language, and nothing logs in.
TEST_F(OptionAccountChannelTest, WithoutAChatAddressAStoredLanguageSkipsTheChatLogin) {
  // States the condition the test rests on: the account data of SetUp names no chat address, so
  // there is no connection.
  ASSERT_EQ(ChatServerManager::Connection(), nullptr);
  // Starts from a different language, so that German afterwards proves a change. The callback is
  // then called directly, without opening the language popup.
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::English, true);
  OptionLanguagePopup::OnLocalizeStored(LocaleLanguageType::German, true);
  EXPECT_EQ(DataStorage::Option_Game::LanguageType(), LocaleLanguageType::German);
}

}  // namespace optionaccounttest
