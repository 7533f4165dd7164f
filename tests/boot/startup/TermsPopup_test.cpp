// The terms popup: the accept-all switch and the consents keep each other in step without
// spreading a change back, confirm works only with every mandatory consent, the confirm steps
// run in order, the back key does nothing, and the links open only absolute http(s) pages.
#include "boot/startup/TermsPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boot/startup/StartupPublisher.h"
#include "core/Localize.h"
#include "engine/base/device_clock.h"
#include "engine/base/log.h"
#include "engine/io/settings.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/GameServer.h"
#include "support/SingletonWorld.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace driver = engine::ui::driver;

// Records the publisher calls of the confirmation, in order.
class RecordingPublisher : public StartupPublisher {
 public:
  // A reference to the test's own list, so the list must outlive the installed publisher. That is
  // why the tests install null before their list goes out of scope.
  std::vector<std::string>& calls;
  explicit RecordingPublisher(std::vector<std::string>& c) : calls(c) {}
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  StartupLoginType GetCurrentLoginType() const override { return StartupLoginType::Guest; }
  // Only the type's number is kept and the three flags are dropped, so a Google login reads "login
  // 2".
  void RequestLogin(StartupLoginType type, bool, bool, bool) override {
    calls.push_back("login " + std::to_string(static_cast<int>(type)));
  }
  void Log_Terms() override { calls.push_back("log terms"); }
  void RequestAppTracking() override { calls.push_back("tracking"); }
  // Two digits, the general consent first and the night one second: "push 01" means general off,
  // night on.
  void SetGenericPush(bool enable, bool night) override {
    calls.push_back(std::string("push ") + (enable ? "1" : "0") + (night ? "1" : "0"));
  }
  void SetAdvertisePush(bool enable) override { calls.push_back(enable ? "ads 1" : "ads 0"); }
};

// The popup's agreed callback and the publisher write into one list, so a test can compare the
// order of steps across both.
class TermsPopupTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    // Confirming saves the privacy consent through these preferences. Fresh in-memory settings let
    // each test begin with nothing agreed, which the confirm test checks first.
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    StartupPublisher::Install(std::make_shared<RecordingPublisher>(calls));
    TermsPopup::Register();
    popup = GuiManager::Instance()->Show<TermsPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitializePopup([this] { calls.push_back("agreed"); });
    world().tick();
  }
  void TearDown() override {
    StartupPublisher::Install(nullptr);
    // The link test fills this static table, so it is emptied here for whichever test runs next.
    GameServer::URL = {};
    SingletonWorld::TearDown();
  }
  void Click(const std::string& name) { driver::click("Front/TermsPopup/Frame/" + name); }
  // Neither the lookup nor the component is checked for null, so the name must be that of a toggle
  // directly under Frame.
  bool On(const std::string& name) {
    return driver::find("Front/TermsPopup/Frame/" + name)
        ->get_component<engine::ui::Toggle>()
        ->is_on();
  }
  // Packs the whole state into one comparable text: "01100 confirm" is Terms and Privacy on, the
  // other three off and the confirm button usable.
  std::string States() {
    std::string s;
    for (const char* n : {"All", "Terms", "Privacy", "Push", "NightPush"}) s += On(n) ? '1' : '0';
    return s + (popup->m_ConfirmButton->interactable ? " confirm" : " locked");
  }

  std::vector<std::string> calls;
  TermsPopup* popup = nullptr;
};

TEST_F(TermsPopupTest, TheSwitchesKeepInStepWithoutSpreadingBack) {
  struct Step {
    const char* click;
    const char* after;  // All Terms Privacy Push NightPush, then the confirm button
  };
  // The rows are one continuous sequence: each click starts from the state the row before left.
  // The second "Terms" therefore turns the consent off, giving "00111 locked". Inserting or moving
  // a row changes what the later ones must expect.
  const Step steps[] = {
      {nullptr, "00000 locked"},
      {"Terms", "01000 locked"},
      {"Privacy", "01100 confirm"},  // a push consent off: accept-all stays off, confirm usable
      {"Push", "01110 confirm"},
      {"NightPush", "11111 confirm"},  // every consent on switches accept-all on
      {"Terms", "00111 locked"},       // accept-all goes off without switching the others off
      {"All", "11111 confirm"},
      {"All", "00000 locked"},  // accept-all off switches every consent off
  };
  for (const Step& s : steps) {
    if (s.click) Click(s.click);
    EXPECT_EQ(States(), s.after) << (s.click ? s.click : "start");
  }
}

TEST_F(TermsPopupTest, ConfirmNeedsEveryMandatoryConsentAndRunsItsStepsInOrder) {
  // Called straight on the popup instead of through a click, so the handler's own check is tested
  // and not just the button's locked state.
  popup->OnClick_Confirm();  // nothing on: nothing happens
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(DataStorage::Option_Game::LoadPrivacyAgree());
  Click("Terms");
  Click("Privacy");
  // Push stays off while NightPush goes on, so the two digits of the push call differ and swapped
  // arguments would show up as "push 10".
  Click("NightPush");
  Click("Confirm");
  // Comparing the whole list also catches a repeated, additional or missing step, not just a wrong
  // order.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"log terms", "agreed", "tracking", "push 01", "ads 1"}));
  EXPECT_TRUE(DataStorage::Option_Game::LoadPrivacyAgree());
  EXPECT_FALSE(driver::visible("Front/TermsPopup"));
}

TEST_F(TermsPopupTest, TheBackKeyDoesNothingAndLinksOpenOnlyAbsoluteWebPages) {
  popup->OnExit();
  EXPECT_TRUE(driver::visible("Front/TermsPopup"));
  struct Case {
    std::string url;
    bool opened;
  };
  const Case cases[] = {{"https://example.test/terms", true}, {"http://example.test/t", true},
                        {"javascript:alert(1)", false},       {"file:///etc/passwd", false},
                        {"example.test/terms", false},        {"", false}};
  engine::log::set_echo(false);
  for (const Case& c : cases) {
    // The popup was initialized before this address was stored, so the link has to read the table
    // at the moment of the click.
    GameServer::URL[GameServer::URL_TERMS] = c.url;
    // The list of opened addresses grows over the cases, so each case looks at the difference: the
    // second one goes from 1 to 2.
    const size_t before = world().application().opened_urls().size();
    Click("TermsLink");
    EXPECT_EQ(world().application().opened_urls().size() - before, c.opened ? 1u : 0u) << c.url;
  }
  engine::log::set_echo(true);
  GameServer::URL[GameServer::URL_PRIVACY] = "https://example.test/privacy";
  Click("PrivacyLink");
  EXPECT_EQ(world().application().opened_urls().back(), "https://example.test/privacy");
}

TEST(TermsPopupAgreePush, TheKeyOfBothFlagsWithTodayInTheLanguagesDateOrder) {
  // The lookup shows the key and its parameter; English writes month first, others year first.
  Localize::SetLookup([](std::string_view key, const std::vector<std::string>& params) {
    return std::optional<std::string>(std::string(key) + "[" + (params.empty() ? "" : params[0]) +
                                      "]");
  });
  // One second before midnight, a clock shifted forward would show the 8th. A one-digit month and
  // day that differ reveal a missing leading zero or a swapped order.
  engine::DeviceClock::set_local_now(*engine::DateTime::from_fields(2031, 3, 7, 23, 59, 59));
  struct Case {
    bool english, night, agree;
    const char* text;
  };
  const Case cases[] = {
      {true, false, true, "App_Push_Receive_Agree[03-07-2031]"},
      {true, false, false, "App_Push_Receive_Rejection[03-07-2031]"},
      {true, true, true, "App_Push_Receive_Agree_Night[03-07-2031]"},
      {true, true, false, "App_Push_Receive_Rejection_Night[03-07-2031]"},
      {false, false, true, "App_Push_Receive_Agree[2031-03-07]"},
      {false, false, false, "App_Push_Receive_Rejection[2031-03-07]"},
      {false, true, true, "App_Push_Receive_Agree_Night[2031-03-07]"},
      {false, true, false, "App_Push_Receive_Rejection_Night[2031-03-07]"},
  };
  for (const Case& c : cases) {
    // The flag is copied into the check, so the installed function holds no reference to the
    // loop's case.
    Localize::SetEnglishCheck([english = c.english] { return english; });
    EXPECT_EQ(TermsPopup::GetAgreePush(c.night, c.agree), c.text) << c.english << c.night;
  }
  // The lookup, the language check and the device clock are shared by the whole process, so each
  // is put back for the tests that follow.
  Localize::SetEnglishCheck(nullptr);
  Localize::SetLookup(nullptr);
  engine::DeviceClock::use_system();
}

TEST(LoginPlatformViewTest, TheFirstAppleButtonIsHiddenAndEveryButtonLogsIn) {
  engine::World world(std::make_unique<engine::ManualTimeSource>());
  std::vector<std::string> calls;
  StartupPublisher::Install(std::make_shared<RecordingPublisher>(calls));
  auto* view = world.create_object("Platforms")->add_component<LoginPlatformView>();
  std::vector<engine::ui::Button*> buttons;
  // Apple appears at positions 1 and 3, so the test can tell hiding the first Apple button from
  // hiding both.
  for (StartupLoginType t : {StartupLoginType::Guest, StartupLoginType::Apple,
                             StartupLoginType::Google, StartupLoginType::Apple}) {
    auto* b = world.create_object("B", &view->object())->add_component<engine::ui::Button>();
    view->m_liPlatformButton.push_back({static_cast<int32_t>(t), b});
    buttons.push_back(b);
  }
  view->InitializePlatform();
  view->InitializePlatform();  // handlers are replaced, not added
  EXPECT_TRUE(buttons[0]->object().active_self());
  EXPECT_FALSE(buttons[1]->object().active_self());
  EXPECT_TRUE(buttons[3]->object().active_self());
  // With handlers added twice by the second InitializePlatform, this single click would record
  // "login 2" twice.
  buttons[2]->on_click.raise();
  EXPECT_EQ(calls, std::vector<std::string>{"login 2"});
  StartupPublisher::Install(nullptr);
}

}  // namespace
