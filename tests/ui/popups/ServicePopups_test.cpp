// The popups of texts and links: the review request (no back key, one callback from either button,
// the store page whenever the review flow fails or is missing), the help pages (the priority's
// order, empty pages, parameters and sounds), the community buttons and their frame.
#include "ui/popups/ServicePopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "net/GameServer.h"
#include "ui/UiWorld.h"
#include "ui/service/ServiceManager.h"

namespace uitest {
namespace {

using Layer = GuiManager::ELayerType;
namespace driver = engine::ui::driver;
using Strings = std::vector<std::string>;

// Each test opens a service popup in the UI world, works its buttons through the driver or by
// direct calls, and then reads back what came out: pages opened, sounds played, flags stored and
// callbacks made. The addresses the popups use are static members of GameServer, so the fixture
// saves them before a test changes them and puts them back afterwards. Opened pages pile up over a
// test, so one that runs several cases has to compare only the new entries.
class ServicePopupsTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    ServicePopups::Register();
    savedUrls = GameServer::URL;
    savedCommunity = GameServer::CommunityURL;
    GameServer::URL[GameServer::URL_MARKET] = "https://store.example/app";
  }
  void TearDown() override {
    // Closes the windows while the test's addresses are still in place, then restores the saved
    // ones.
    GuiManager::ClearAll();
    GameServer::URL = savedUrls;
    GameServer::CommunityURL = savedCommunity;
    UiWorld::TearDown();
  }
  const Strings& Opened() { return world().application().opened_urls(); }
  std::array<std::string, 5> savedUrls;
  Shared<GameServer::CommunityMap> savedCommunity;
};

TEST_F(ServicePopupsTest, TheReviewRequestCallsBackOnceAndFallsBackToTheStorePage) {
  // One row per outcome of the review flow. The entries of failures name the service calls that
  // are made to fail, and opened lists the pages expected from this case alone.
  struct Case {
    const char* what;
    bool service;
    Strings failures;
    Strings opened;
    Strings calls;  // the review service's calls
  } cases[] = {
      {"flow shown", true, {}, {}, {"review.request_flow()", "review.launch_flow(1)"}},
      {"request fails",
       true,
       {"review.request_flow"},
       {"https://store.example/app"},
       {"review.request_flow()"}},
      {"launch fails",
       true,
       {"review.launch_flow"},
       {"https://store.example/app"},
       {"review.request_flow()", "review.launch_flow(1)"}},
      {"no review service", false, {}, {"https://store.example/app"}, {}},
  };
  for (const Case& c : cases) {
    // Created anew for each case, so failures and the call log do not carry over. Without
    // install() the log stays empty, as the last case expects.
    engine::services::LocalServices local;
    local.settings.failures = c.failures;
    if (c.service) local.install();
    // Marks where this case's pages begin. Cases two and three each add one store page, so
    // relative to the start of the loop the fourth case begins at index 2 and sees only its own.
    const size_t before = Opened().size();
    // The previous case left both flags true, so they are reset here; otherwise the checks below
    // would pass without the popup doing anything.
    DataStorage::DATA_PLAYRECORD::SetReadReview(false);
    DataStorage::DATA_PLAYRECORD::SetReadFirstReview(false);
    DataStorage::DATA_PLAYRECORD::AddReviewCount(3);
    int exits = 0;
    auto* popup = gui->Show<ReviewRequestPopup>(Layer::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitializePopup([&] { ++exits; });
    // The count drops from 3 to 0 on opening, before any button is pressed.
    EXPECT_EQ(DataStorage::DATA_PLAYRECORD::GetReviewCount(), 0) << c.what;
    EXPECT_TRUE(gui->OnEscape());  // the back key reaches it and does nothing
    EXPECT_TRUE(gui->IsShowExistGUI<ReviewRequestPopup>()) << c.what;
    EXPECT_TRUE(driver::click("Front/ReviewRequestPopup/Frame/Review"));
    // While the store answers, "later" is ignored; without a review service there is no wait.
    if (c.service) {
      // The click lands, hence true, but it must not call back: exits is still expected to be 1
      // after the wait.
      EXPECT_TRUE(driver::click("Front/ReviewRequestPopup/Frame/Later"));
    }
    // Gives the review service time to answer before the results are read.
    world().run_seconds(0.2);
    EXPECT_EQ(exits, 1) << c.what;
    EXPECT_FALSE(gui->IsShowExistGUI<ReviewRequestPopup>()) << c.what;
    EXPECT_TRUE(DataStorage::DATA_PLAYRECORD::GetReadReview()) << c.what;
    EXPECT_TRUE(DataStorage::DATA_PLAYRECORD::GetReadFirstReview()) << c.what;
    EXPECT_EQ(Strings(Opened().begin() + static_cast<long>(before), Opened().end()), c.opened)
        << c.what;
    EXPECT_EQ(local.log.texts(), c.calls) << c.what;
  }
  // Later: no review, the first request answered, one callback.
  DataStorage::DATA_PLAYRECORD::SetReadReview(false);
  DataStorage::DATA_PLAYRECORD::SetReadFirstReview(false);
  int exits = 0;
  gui->Show<ReviewRequestPopup>(Layer::Front, true)->InitializePopup([&] { ++exits; });
  ClearSounds();
  EXPECT_TRUE(driver::click("Front/ReviewRequestPopup/Frame/Later"));
  // No time passes between click and check, so "later" has to call back within the click itself.
  // It marks the first request as answered but leaves the review flag false.
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(DataStorage::DATA_PLAYRECORD::GetReadReview());
  EXPECT_TRUE(DataStorage::DATA_PLAYRECORD::GetReadFirstReview());
  EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Btn_Normal});
}

TEST_F(ServicePopupsTest, TheHelpPopupOpensThePageThePriorityNamesFirst) {
  TableData::TableData_Contenthelp row;
  row.HelpId = "help_key";
  row.StoryId = "story_key";
  row.RoleId = "";
  // Help and story are switched on and role is off. These flags decide which toggles are visible,
  // whatever page the priority opens.
  row.helponoff = row.Storyonoff = true;
  row.Roleonoff = false;
  struct Case {
    const char* priority;
    const char* title;
    const char* text;
  } cases[] = {
      {"story,help", "ui_localize_Help", "help_key"},  // help is tested first
      {"Story", "ui_localize_Story", "story_key"},
      {"role", "ui_localize_Role", ""},  // an empty key: an empty text
      {"none", "", ""},
  };
  for (const Case& c : cases) {
    row.Priority = c.priority;
    auto* popup = gui->Show<CommonStoryPopup>(Layer::Front, true);
    // Clears what the case before wrote. The last case picks no page and expects empty texts, so a
    // leftover "ui_localize_Role" would fail it.
    popup->m_cTitle->SetCustomText("");
    popup->m_cLocalizeString->SetCustomText("");
    ClearSounds();
    // Parameters are passed for the help page; the other two pages get none.
    popup->Init(row, Strings{"7"}, std::nullopt, std::nullopt);
    EXPECT_EQ(popup->m_cTitle->GetText(), c.title) << c.priority;
    EXPECT_EQ(popup->m_cLocalizeString->GetText(), c.text) << c.priority;
    EXPECT_TRUE(SoundList().empty()) << c.priority;  // no tap sound from Init
    EXPECT_TRUE(popup->m_HelpToggle->object().active_self());
    EXPECT_TRUE(popup->m_StoryToggle->object().active_self());
    // Holds in the "role" case too: the role page opens although its toggle is hidden.
    EXPECT_FALSE(popup->m_RoleToggle->object().active_self());
  }
  auto* popup = gui->Find<CommonStoryPopup>();
  // Index 0 holds the help page's parameters. A page given nullopt has no entry at all, rather
  // than an empty one.
  EXPECT_EQ(popup->liArgs.at(0), Strings{"7"});
  EXPECT_EQ(popup->liArgs.count(1), 0u);
  // Switched off silently first, so that the next line is a real change from off to on and raises
  // the toggle's event, with one tap sound.
  popup->m_StoryToggle->set_is_on_without_notify(false);
  popup->m_StoryToggle->set_is_on(true);
  EXPECT_EQ(popup->m_cLocalizeString->Key(), "story_key");
  EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Btn_Tap});
  popup->OnClick_Help();
  EXPECT_EQ(popup->m_cLocalizeString->Key(), "help_key");
  // Going back to help must bring its parameters back along with the key.
  EXPECT_EQ(popup->m_cLocalizeString->paramList, std::optional<Strings>(Strings{"7"}));
}

// A button depends on the address not being empty; whether the address may be opened is decided on
// the tap. The entries cover no scheme, no address, https, and a scheme that merely starts with
// "http".
TEST_F(ServicePopupsTest, CommunityEntriesWithAnAddressGetAButton) {
  auto map = std::make_shared<GameServer::CommunityMap>();
  map->insert_or_assign("Forum", "forum.example.com/game");
  map->insert_or_assign("Empty", "");
  map->insert_or_assign("Video", "https://video.example.com/c");
  map->insert_or_assign("Chat", "httpx://chat.example.com");
  // Set before InitializePopup, which builds the buttons from this map.
  GameServer::CommunityURL = map;
  auto* popup = gui->Show<CommunityPopup>(Layer::Front, true);
  popup->InitializePopup();
  Strings shown;
  for (const auto& b : popup->m_liCommunityEntity) {
    if (b->object().active_self()) shown.push_back(b->m_strType);
  }
  // The buttons follow the order of insertion; sorted by name, "Chat" would come first.
  EXPECT_EQ(shown, (Strings{"Forum", "Video", "Chat"}));
  EXPECT_EQ(popup->m_liCommunityEntity[0]->m_Title->Key(), "ui_localize_community_Forum");
  EXPECT_EQ(popup->m_liCommunityEntity[0]->m_Icon->m_strName, "forum_64x");
  EXPECT_FLOAT_EQ(popup->m_ParentRect->size_delta.y, 140.0f + 300.0f);
  EXPECT_EQ(popup->m_ParentRect->size_delta.x, 800.0f);
  Strings visits;
  // The hook is static and captures the local list by reference, so it is cleared again right
  // after the clicks.
  CommunityButtonEntity::ReportVisitSite = [&](const std::string& site) { visits.push_back(site); };
  // All three clicks land, including those on buttons whose address is then refused.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(driver::click("Front/CommunityPopup/Frame/Buttons/Community" + std::to_string(i)));
  CommunityButtonEntity::ReportVisitSite = nullptr;
  // Only the absolute https address opens: the scheme-less and the "httpx:" ones are refused.
  // Each page opened is reported as a visit of the community; the refused ones are not.
  EXPECT_EQ(Opened(), (Strings{"https://video.example.com/c"}));
  EXPECT_EQ(visits, (Strings{"Community"}));
  // Drops the sounds of the clicks above, leaving just the one made by the back key. Unlike the
  // review request, this popup closes on it.
  ClearSounds();
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_FALSE(gui->IsShowExistGUI<CommunityPopup>());
  EXPECT_EQ(SoundList(), std::vector<ButtonSound>{ButtonSound::Effect_Back});
}

}  // namespace
}  // namespace uitest
