// The options popup against the loopback game server, through the UI driver: it opens on the
// information tab with the player's name, guild, id, campaign, message and gender mark and the
// first five heroes of the sorted roster; its buttons open the profile editors and copy the id;
// the settings tab stores volumes and switches, keeps the other push choice of a pair, shows the
// coupon and region buttons as the gate allows and lifts the loading indicator once a push change
// is stored; the coupon popup sends the code as typed and toasts either outcome.

#include "screens/options/OptionPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "battle/presentation/AudioManager.h"
#include "content/RequestFixture.h"
#include "content/heroes/HeroManager.h"
#include "engine/core/world.h"
#include "engine/io/settings.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/OPTION_ALRAM.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/Option_Sound.h"
#include "net/GameServer.h"
#include "net/NetTestSupport.h"
#include "platform/DravManager.h"
#include "platform/DravSDKProcesser.h"
#include "screens/options/OptionChangeGenderPopup.h"
#include "screens/options/OptionChangeNickNamePopup.h"
#include "screens/options/OptionChangeProfilePopup.h"
#include "screens/options/OptionCustomProfilePopup.h"
#include "screens/options/OptionInputCouponPopup.h"
#include "screens/options/RegionSelectPopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Currency.h"
#include "ui/popups/LoadingPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace D = ZKShare::Define;
using Strings = std::vector<std::string>;
using gametest::Action;
using gametest::Area;

// The pane paths end in a slash so that a node's name can be appended. The tab is a full path
// because it is clicked as it stands.
constexpr const char* kInfo = "Front/OptionPopup/Frame/UserInfo/";
constexpr const char* kSettings = "Front/OptionPopup/Frame/Option/";
constexpr const char* kSettingsTab = "Front/OptionPopup/Frame/Tabs/OptionInfo";

// The player "Kim" (7) in campaign 3-4 with the heroes 11, 12 and 13 and a power of 12,345; the
// publisher's SDK stands ready for the push topics.
class OptionPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // The base fixture and the login come first. The tables, account, roster and registered windows
  // must all be in place before a test opens the popup.
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    ServicePopups::Register();
    // Each roster hero needs a row in the unit table. Index and ID get the same number, which the
    // roster below uses as tableid.
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t id : {11, 12, 13}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = id;
      row->UnitType = "HERO";
      row->Enable = true;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    LogInAs(R"("guildname":"","message":"","basic":{"playerid":7,"nickname":"Kim",
              "campaign":"3-4","gender":1,"level":30})");
    // The roster is filled in ascending order with equal grades, and each level equals the id. The
    // 13, 12, 11 seen on screen therefore comes from sorting, not from the order of insertion.
    auto roster = MakeSharedList<Shared<D::SHero>>();
    for (int32_t id : {11, 12, 13}) {
      auto hero = std::make_shared<D::SHero>();
      hero->heroid = id;
      hero->tableid = id;
      hero->grade = 3;
      hero->level = id;
      roster->push_back(hero);
    }
    HeroManager::Instance()->SetHeroList(roster);
    Helper_UserStatus::SetTotalPower(12345);
    local_.emplace();
    local_->install();
    DRAVSDK::DravSDKProcesser::Instance();
    DRAVSDK::DravSDKProcesser::IsInitialized(true);
    OptionChangeNickNamePopup::Register();
    OptionChangeGenderPopup::Register();
    OptionChangeProfilePopup::Register();
    OptionCustomProfilePopup::Register();
    RegionSelectPopup::Register();
    OptionInputCouponPopup::Register();
    OptionPopup::Register();
  }
  // The windows, status, gate flags and SDK state are static and would leak into the next test, so
  // they are reset here. The services are released last, after the base fixture has shut down.
  void TearDown() override {
    GuiManager::ClearAll();
    Helper_UserStatus::Reset();
    GameServer::UseCouponSystem = GameServer::UseMoveRegion = false;
    DRAVSDK::DravSDKProcesser::ResetStatics();
    RequestTestOn::TearDown();
    local_.reset();
  }
  // Wraps the fields in a complete login reply and decodes it as the server's own type, so a case
  // lists only what it cares about. The argument is a run of JSON members without outer braces:
  // "basic":{"playerid":7} lands after result, token and now in one object.
  static void LogInAs(const std::string& fields) {
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":")" + std::string(nettest::kToken) +
            R"(","now":"2024-03-01T12:00:00",)" + fields + "}"));
  }
  // Gives null when the popup did not come up, so a test can stop at an ASSERT_NE instead of using
  // a window that is not shown.
  static OptionPopup* Open() {
    OptionPopup::Open();
    return GuiManager::Instance()->IsShowExistGUI<OptionPopup>()
               ? GuiManager::Instance()->Find<OptionPopup>()
               : nullptr;
  }
  // Reads a label's localization key rather than its drawn text, which keeps the checks
  // independent of the language. A missing node and a node without a label both give "?", so a
  // wrong path fails the comparison instead of crashing.
  static std::string Key(const std::string& path) {
    const engine::SceneObject* o = drv::find(path);
    const LocalizeString* label = o ? o->get_component<LocalizeString>() : nullptr;
    return label ? label->key : "?";
  }
  // The key of the toast on screen, or an empty string when no toast is shown or it has no label.
  static std::string ToastKey() {
    auto* gui = GuiManager::Instance();
    auto* toast =
        gui->IsShowExistGUI<ToastMessagePopup>() ? gui->Find<ToastMessagePopup>() : nullptr;
    return toast && toast->m_ViewText ? toast->m_ViewText->key : std::string();
  }
  // Takes the switch's name below the settings pane: "HpView" resolves to
  // Front/OptionPopup/Frame/Option/HpView. The name is printed if the node is not found.
  static engine::ui::Toggle& Switch(const char* name) {
    engine::SceneObject* o = drv::find(std::string(kSettings) + name);
    EXPECT_NE(o, nullptr) << name;
    return *o->get_component<engine::ui::Toggle>();
  }
  static bool Loading() { return GuiManager::Instance()->IsShowExistGUI<LoadingPopup>(); }

  std::optional<engine::services::LocalServices> local_;
};

TEST_F(OptionPopupTest, OpensOnThePlayersInformationWithTheFirstFiveHeroes) {
  OptionPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // One node from each pane stands for the whole pane, since the tab in use decides which of the
  // two is visible.
  EXPECT_TRUE(drv::visible(std::string(kInfo) + "NickName"));
  EXPECT_FALSE(drv::visible(std::string(kSettings) + "BGM"));
  EXPECT_EQ(Key("Front/OptionPopup/Frame/Title"), "ui_localize_UserInformation");
  EXPECT_EQ(drv::text_of(std::string(kInfo) + "NickName"), "Kim");
  // The login in SetUp sends an empty guild name and an empty message. The guild falls back to a
  // row of dashes and the message to a default key.
  EXPECT_EQ(drv::text_of(std::string(kInfo) + "Guild"), "---------");
  EXPECT_EQ(drv::text_of(std::string(kInfo) + "PlayerId/Text"), "7");
  EXPECT_EQ(drv::text_of(std::string(kInfo) + "Campaign"), "3-4");
  EXPECT_EQ(Key(std::string(kInfo) + "Message"), "ui_localize_default_profile_text");
  EXPECT_EQ(drv::text_of(std::string(kInfo) + "Power"),
            Helper_Currency::ChangeMeasureToNumber(12345));
  // Three heroes fill the first slots; the other two are empty and marked.
  UserInfoViewEntity& view = *popup->m_cUserInfoView;
  // This has to hold before the loop, because the expected lists below have exactly five entries.
  ASSERT_EQ(view.m_SlotTroop.size(), 5u);
  std::vector<int32_t> shown;
  std::vector<bool> marked;
  for (const auto& slot : view.m_SlotTroop) {
    // Zero stands for an empty slot, which is unambiguous because the roster's ids are 11 to 13.
    shown.push_back(slot->GetSHero() ? slot->GetSHero()->heroid : 0);
    marked.push_back(slot->Cache()->m_Selected->active_self());
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{13, 12, 11, 0, 0}));
  EXPECT_EQ(marked, (std::vector<bool>{false, false, false, true, true}));

  // The id is copied with a toast.
  ASSERT_TRUE(drv::click(std::string(kInfo) + "PlayerId"));
  EXPECT_EQ(engine::World::current()->application().clipboard().text(), "7");
  EXPECT_EQ(ToastKey(), "ui_toast_clipboard");
}

TEST_F(OptionPopupTest, GuildMessageAndGenderFollowTheAccount) {
  const struct {
    const char* fields;
    const char* guild;
    const char* message;  // the label's key
    const char* mark;
    float opacity;
  } cases[] = {
      {R"("guildname":"Nine","message":"hello","basic":{"playerid":7,"gender":2})", "Nine", "hello",
       "Female1", 1.0f},
      // The guild's name shows as typed, never as markup.
      {R"("guildname":"<b>Nine","basic":{"playerid":7,"gender":2})", "<\u200Bb>Nine",
       "ui_localize_default_profile_text", "Female1", 1.0f},
      {R"("basic":{"playerid":7,"gender":1})", "---------", "ui_localize_default_profile_text",
       "Male1", 1.0f},
      {R"("basic":{"playerid":7,"gender":0})", "---------", "ui_localize_default_profile_text",
       "No_Gender1", 0.7f},
  };
  // The account is replaced before each opening, so each case checks what the popup reads from a
  // fresh login. Fields absent from a case, such as the message in the last three, must fall back
  // in the same way as empty ones.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mark);
    LogInAs(c.fields);
    OptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // For the name typed as <b>Nine the expected text has a zero-width space after the "<". That
    // breaks the tag, so the characters are drawn instead of turning the text bold.
    EXPECT_EQ(drv::text_of(std::string(kInfo) + "Guild"), c.guild);
    // The player's own message is carried in the label's key as it is, so "hello" comes back
    // unchanged.
    EXPECT_EQ(Key(std::string(kInfo) + "Message"), c.message);
    AtlasImage& mark = *popup->m_cUserInfoView->m_curGender;
    EXPECT_EQ(mark.GetImageName(), c.mark);
    // The opacity is read from the image on the mark's own object. Only gender 0 is dimmed, to
    // 0.7; genders 1 and 2 stay at full strength.
    EXPECT_FLOAT_EQ(mark.object().get_component<engine::ui::Image>()->color.a, c.opacity);
    // Leaves the popup so that the next case opens it again on the next account.
    popup->OnExit();
  }
}

TEST_F(OptionPopupTest, TheInformationButtonsOpenTheProfileEditors) {
  const struct {
    const char* button;
    const char* window;
  } cases[] = {{"Buttons/NickName", "OptionChangeNickNamePopup"},
               {"Buttons/Message", "OptionChangeProfilePopup"},
               {"Gender", "OptionChangeGenderPopup"},
               {"Icon", "OptionCustomProfilePopup"}};
  // Opened once for all four buttons, so each case has to return to this popup before the next
  // click.
  ASSERT_NE(Open(), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(drv::click(std::string(kInfo) + c.button));
    EXPECT_EQ(GuiManager::Instance()->GetCurrentGUIName(), c.window);
    // Escape must be consumed by the editor on top and close that window alone, leaving the
    // options beneath it current.
    EXPECT_TRUE(GuiManager::Instance()->OnEscape());
    EXPECT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "OptionPopup");
  }
}

TEST_F(OptionPopupTest, TheSettingsStoreVolumesAndSwitchesAndShowWhatTheGateAllows) {
  // Stored before opening, so that the switch has to show a stored "off" while PowerSaving shows
  // "on". A pane that ignored storage could not satisfy both checks.
  DataStorage::Option_Game::SaveHpView(false);
  // The two gate flags are set to opposite values, which shows that each button follows its own
  // flag.
  GameServer::UseCouponSystem = true;
  GameServer::UseMoveRegion = false;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(drv::click(kSettingsTab));
  EXPECT_EQ(Key("Front/OptionPopup/Frame/Title"), "ui_localize_setting");
  EXPECT_FALSE(drv::visible(std::string(kInfo) + "NickName"));
  EXPECT_TRUE(drv::visible(std::string(kSettings) + "Buttons/Coupon"));
  EXPECT_FALSE(drv::visible(std::string(kSettings) + "Buttons/Region"));
  // Shown from storage, nothing written by showing.
  EXPECT_FALSE(Switch("HpView").is_on());
  EXPECT_TRUE(Switch("PowerSaving").is_on());

  // Moving the slider must reach both the stored option and the running audio, so both are read
  // back afterwards.
  drv::find(std::string(kSettings) + "Effect")
      ->get_component<engine::ui::Slider>()
      ->set_value(0.25f);
  EXPECT_FLOAT_EQ(DataStorage::Option_Sound::LoadEffectVolume(), 0.25f);
  EXPECT_FLOAT_EQ(AudioManager::Instance()->GetSoundVolume(TrackPlayType::SFX), 0.25f);

  // Pairs each switch with the function that loads its stored value, so one loop can cover them
  // all.
  const struct {
    const char* name;
    bool (*load)();
  } switches[] = {{"PowerSaving", &DataStorage::Option_Game::LoadPowerSaving},
                  {"HpView", &DataStorage::Option_Game::LoadHpView},
                  {"TouchEffect", &DataStorage::Option_Game::LoadTouchEffect},
                  {"WhisperNotice", &DataStorage::Option_Game::LoadWhisperNotice}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.name);
    // The stored value is read first and the tap is expected to invert it, so the check does not
    // depend on defaults. HpView, saved as false above, must become true.
    const bool before = s.load();
    ASSERT_TRUE(drv::click(std::string(kSettings) + s.name));
    EXPECT_EQ(s.load(), !before);
  }

  // Tapping the shown tab keeps it; the information tab comes back on a tap of its own.
  ASSERT_TRUE(drv::click(kSettingsTab));
  EXPECT_TRUE(drv::visible(std::string(kSettings) + "BGM"));
  ASSERT_TRUE(drv::click("Front/OptionPopup/Frame/Tabs/UserInfo"));
  EXPECT_TRUE(drv::visible(std::string(kInfo) + "NickName"));
  EXPECT_FALSE(drv::visible(std::string(kSettings) + "BGM"));
}

TEST_F(OptionPopupTest, APushSwitchKeepsTheOtherOfItsPairAndLiftsTheIndicator) {
  namespace ALRAM = DataStorage::OPTION_ALRAM;
  // Each case stores a pair, taps one switch and expects only that one to flip. In the second,
  // general is off and night is on; tapping PushNight gives off and off, so the general choice is
  // not switched on along the way.
  struct Case {
    const char* what;
    bool general, night;  // stored before
    const char* tap;
    bool generalAfter, nightAfter;
  } cases[] = {
      {"night on keeps the general push on", true, false, "PushNight", true, true},
      {"night off keeps the general push off", false, true, "PushNight", false, false},
      {"general off keeps the night push on", true, true, "PushAll", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both choices are saved before the popup opens, so its switches start from the case's pair
    // and not from what the previous case left behind.
    ALRAM::SavePushGeneric(c.general, c.general ? "Always" : "");
    ALRAM::SavePushGenericNight(c.night, c.night ? "NoDawn-000" : "");
    OptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(drv::click(kSettingsTab));
    ASSERT_TRUE(drv::click(std::string(kSettings) + c.tap));
    // The change completes over later frames, so the indicator and the stored values are read only
    // after these ticks.
    tick(12);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(ALRAM::LoadPushGeneric().first, c.generalAfter);
    EXPECT_EQ(ALRAM::LoadPushGenericNight().first, c.nightAfter);
    // The switches are compared as well as the storage, since the screen and the stored choice
    // must agree once the change is through.
    EXPECT_EQ(Switch("PushAll").is_on(), c.generalAfter);
    EXPECT_EQ(Switch("PushNight").is_on(), c.nightAfter);
    popup->OnExit();
  }
}

// A push change the publisher's services refuse lifts the indicator and shows the stored choices
// again, instead of leaving the indicator up.
TEST_F(OptionPopupTest, ARefusedPushChangeLiftsTheIndicatorAndShowsTheStoredChoices) {
  namespace ALRAM = DataStorage::OPTION_ALRAM;
  engine::services::LocalServicesSettings settings;
  // Both directions of a push change are made to fail, so neither switching off nor switching on
  // can succeed.
  settings.failures = {"push.unsubscribe", "push.subscribe"};
  // The services installed by SetUp are dropped and replaced by failing ones before the popup
  // opens.
  local_.reset();
  local_.emplace(settings);
  local_->install();
  DRAVSDK::DravSDKProcesser::Instance()->isInitializedPush = true;
  DRAVSDK::DravSDKProcesser::FbPushToken = engine::Secret("local-push-token");
  // One choice starts on and the other off. Tapping PushAll therefore tries to switch off, and
  // tapping PushAdvertise tries to switch on.
  ALRAM::SavePushGeneric(true, "Always");
  ALRAM::SavePushAdverse(false, "");
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(drv::click(kSettingsTab));
  for (const char* tap : {"PushAll", "PushAdvertise"}) {
    SCOPED_TRACE(tap);
    ASSERT_TRUE(drv::click(std::string(kSettings) + tap));
    tick(12);
    EXPECT_FALSE(Loading());
    // Both switches are checked after each tap, so a refused change must neither leave its own
    // switch flipped nor disturb the other.
    EXPECT_TRUE(Switch("PushAll").is_on());
    EXPECT_FALSE(Switch("PushAdvertise").is_on());
  }
  EXPECT_TRUE(ALRAM::LoadPushGeneric().first);
  DRAVSDK::DravSDKProcesser::FbPushToken = engine::Secret();
}

TEST_F(OptionPopupTest, TheRegionButtonOpensTheRegionsAndThePrivacyPageOpensOnlyAsHttp) {
  GameServer::UseMoveRegion = true;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(drv::click(kSettingsTab));
  // The button is clicked once for each address, and both clicks succeed as clicks. What differs
  // is whether a page opens.
  for (const char* address : {"javascript:alert(1)", "https://example.com/privacy"}) {
    GameServer::URL[GameServer::URL_PRIVACY] = address;
    ASSERT_TRUE(drv::click(std::string(kSettings) + "Buttons/Privacy"));
  }
  // The list must hold exactly one entry, which shows that the script address opened nothing and
  // the web address opened once.
  EXPECT_EQ(engine::World::current()->application().opened_urls(),
            Strings{"https://example.com/privacy"});
  // The address table is static and TearDown does not touch it, so the entry is emptied here.
  GameServer::URL[GameServer::URL_PRIVACY].clear();
  ASSERT_TRUE(drv::click(std::string(kSettings) + "Buttons/Region"));
  EXPECT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "RegionSelectPopup");
  EXPECT_EQ(Key("Front/RegionSelectPopup/Frame/Region4/Name"), "ui_localize_server_local_europe");
}

TEST_F(OptionPopupTest, ACouponIsSentAsTypedAndEitherOutcomeIsToasted) {
  // Only an empty input or one made of spaces is held back. Inner and outer spaces do not block
  // sending, and a lone tab counts as content.
  const struct {
    const char* input;
    bool sent;
  } inputs[] = {{"", false}, {"   ", false}, {"AB 12", true}, {" x ", true}, {"\t", true}};
  for (const auto& c : inputs)
    EXPECT_EQ(OptionInputCouponPopup::Sendable(c.input), c.sent) << '"' << c.input << '"';

  GameServer::UseCouponSystem = true;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(drv::click(kSettingsTab));
  ASSERT_TRUE(drv::click(std::string(kSettings) + "Buttons/Coupon"));
  ASSERT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "OptionInputCouponPopup");
  constexpr const char* kCoupon = "Front/OptionInputCouponPopup/Frame/";
  engine::SceneObject* input = drv::find(std::string(kCoupon) + "Input");
  // Collects the serials of the coupon requests recorded from index "before" onwards, passing over
  // requests to other paths. Taking the count just before an action limits the answer to what that
  // action sent.
  auto sentSerials = [&](size_t before) {
    Strings serials;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) {
      if (got[i].path != "/Event/Coupon") continue;
      for (const auto& [key, value] : got[i].fields)
        if (key == "serial") serials.push_back(value);
    }
    return serials;
  };
  size_t before = game_.requests().size();
  ASSERT_TRUE(drv::type(input, "   "));
  ASSERT_TRUE(drv::click(std::string(kCoupon) + "Confirm"));
  Done();
  EXPECT_TRUE(sentSerials(before).empty());

  // A refusal, whatever its code, toasts the failure alone and keeps the input.
  game_.answer_result(Area::Event, Action::Coupon, 7);
  // The three spaces from the blank attempt are removed first, so that the field holds exactly "AB
  // 12" after typing.
  input->get_component<engine::ui::InputField>()->set_text("");
  ASSERT_TRUE(drv::type(input, "AB 12"));
  ASSERT_TRUE(drv::click(std::string(kCoupon) + "Confirm"));
  Done();
  tick();
  // The starting index still dates from before the blank attempt, so a single serial here also
  // confirms that the blank one sent nothing.
  EXPECT_EQ(sentSerials(before), Strings{"AB 12"});
  EXPECT_EQ(ToastKey(), "Toast_Coupon_Fail");
  // The new mail mark belongs to a successful coupon only, so a refusal must leave it unset.
  EXPECT_FALSE(AccountManager::Instance()->GetUserData().newmail);
  EXPECT_EQ(input->get_component<engine::ui::InputField>()->text(), "AB 12");
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<OptionInputCouponPopup>());

  // The failure toast is taken down so that the next key read can only come from the second
  // attempt.
  GuiManager::Instance()->Hide("ToastMessagePopup");
  Answer(Area::Event, Action::Coupon, "");
  before = game_.requests().size();
  // Nothing is typed again: the text kept after the refusal is what goes out, so the same serial
  // is expected once more.
  ASSERT_TRUE(drv::click(std::string(kCoupon) + "Confirm"));
  Done();
  tick();
  EXPECT_EQ(sentSerials(before), Strings{"AB 12"});
  EXPECT_EQ(ToastKey(), "Toast_Coupon_SendMail");
  // Success marks new mail on the account and empties the field. The popup stays open, as it does
  // after a refusal, ready for another code.
  EXPECT_TRUE(AccountManager::Instance()->GetUserData().newmail);
  EXPECT_EQ(input->get_component<engine::ui::InputField>()->text(), "");
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<OptionInputCouponPopup>());
}

}  // namespace
