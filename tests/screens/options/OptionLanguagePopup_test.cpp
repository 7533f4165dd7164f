// The language popup and the options' closing against the loopback game server and the loopback
// chat hub, through the UI driver: saving sends the profile with the language code, then asks for
// that language's texts and closes; once the texts are stored the language is stored, the push
// topics move to it and the chat logs in again; texts that did not come change nothing. Closing
// the options tells the chat hub the player's current profile.

#include "screens/options/OptionLanguagePopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/chat/ChatHubMethods.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/Option_Game.h"
#include "net/NetworkManager.h"
#include "platform/DravManager.h"
#include "platform/DravSDKProcesser.h"
#include "screens/chat/ChatWorld.h"
#include "screens/options/OptionPopup.h"
#include "tables/BalanceManager.h"
#include "ui/windows/GuiManager.h"

namespace optionlanguagetest {

namespace drv = engine::ui::driver;
namespace Method = ChatApp::Shared::Hubs::Method;

constexpr const char* kLanguages = "Front/OptionLanguagePopup/Frame/Languages/Language";

// The chat lobby with the publisher's SDK on the local stand-ins; the texts' download recorded.
class OptionLanguageTest : public chattest::ChatWorld {
 protected:
  void SetUp() override {
    ChatWorld::SetUp();
    local_.emplace();
    local_->install();
    DRAVSDK::DravSDKProcesser::Instance()->isInitializedPush = true;
    DRAVSDK::DravSDKProcesser::IsInitialized(true);
    DRAVSDK::DravSDKProcesser::FbPushToken = engine::Secret("local-push-token");
    BalanceManager::SendLocalizeRequest =
        [this](const std::string& code, BalanceManager::ReplyHandler) { codes_.push_back(code); };
    OptionPopup::Register();
    OptionLanguagePopup::Register();
    ASSERT_NO_FATAL_FAILURE(StartChatLobby());
    // The network client installs its own download when it starts; the test's records the codes.
    NetworkManager::Instance();
    BalanceManager::SendLocalizeRequest =
        [this](const std::string& code, BalanceManager::ReplyHandler) { codes_.push_back(code); };
  }
  void TearDown() override {
    BalanceManager::SendLocalizeRequest = nullptr;
    ChatWorld::TearDown();
    DRAVSDK::DravSDKProcesser::ResetStatics();
    local_.reset();
  }
  void OpenLanguages() {
    OptionPopup::Open();
    ASSERT_TRUE(drv::click("Front/OptionPopup/Frame/UserInfo/Buttons/Language"));
    ASSERT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "OptionLanguagePopup");
    tick(2);  // the stored language's toggle goes on a frame later
  }
  static bool On(int32_t language) {
    const engine::SceneObject* o = drv::find(std::string(kLanguages) + std::to_string(language));
    return o && o->get_component<engine::ui::Toggle>()->is_on();
  }
  std::string SentLanguage(size_t before) const {
    std::string out = "<none>";
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) {
      if (got[i].path != "/Account/UpdateProfile") continue;
      for (const auto& [k, v] : got[i].fields)
        if (k == "language") out = v;
    }
    return out;
  }
  // The stored texts' answer to the download under way.
  static void TextsStored(bool stored) {
    auto done = BalanceManager::Instance()->OnCallResult;
    ASSERT_TRUE(done);
    done(stored);
  }

  std::optional<engine::services::LocalServices> local_;
  std::vector<std::string> codes_;
};

TEST_F(OptionLanguageTest, SavingSendsTheProfileThenTheTextsThenStoresAndLogsInToTheChatAgain) {
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::English, true);
  const struct {
    int32_t toggle;
    LocaleLanguageType language;
    const char* code;
  } cases[] = {
      {1, LocaleLanguageType::Korean, "KR"},
      {15, LocaleLanguageType::Global, "EN"},
      {0, LocaleLanguageType::English, "EN"},
      {0, LocaleLanguageType::English, "EN"},  // saving the language in use goes the same way
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toggle);
    const LocaleLanguageType old = DataStorage::Option_Game::LanguageType();
    ASSERT_NO_FATAL_FAILURE(OpenLanguages());
    EXPECT_TRUE(On(static_cast<int32_t>(old)));
    ASSERT_TRUE(drv::click(std::string(kLanguages) + std::to_string(c.toggle)));
    EXPECT_TRUE(On(c.toggle));
    if (c.toggle != static_cast<int32_t>(old)) EXPECT_FALSE(On(static_cast<int32_t>(old)));
    const size_t before = game_.requests().size();
    codes_.clear();
    ASSERT_TRUE(drv::click("Front/OptionLanguagePopup/Frame/Save"));
    // Nothing more before the profile's reply.
    EXPECT_TRUE(codes_.empty());
    Done();
    EXPECT_EQ(SentLanguage(before), c.code);
    EXPECT_EQ(codes_, std::vector<std::string>{c.code});
    EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<OptionLanguagePopup>());
    EXPECT_EQ(DataStorage::Option_Game::LanguageType(), old);  // not before the texts are stored

    const size_t logins = CallsOf(Method::LoginAsync).size();
    ASSERT_NO_FATAL_FAILURE(TextsStored(true));
    EXPECT_EQ(DataStorage::Option_Game::LanguageType(), c.language);
    ASSERT_TRUE(Wait([&] { return CallsOf(Method::LoginAsync).size() == logins + 1; }));
    Run(0.1);  // the push topics' stand-ins answer
    EXPECT_EQ(local_->topics(), std::vector<std::string>{c.code});
    GuiManager::Instance()->Hide("OptionPopup");
  }
}

TEST_F(OptionLanguageTest, TextsThatDidNotComeChangeNothing) {
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::English, true);
  ASSERT_NO_FATAL_FAILURE(OpenLanguages());
  ASSERT_TRUE(drv::click(std::string(kLanguages) + "5"));
  ASSERT_TRUE(drv::click("Front/OptionLanguagePopup/Frame/Save"));
  Done();
  EXPECT_EQ(codes_, std::vector<std::string>{"FR"});
  const size_t logins = CallsOf(Method::LoginAsync).size();
  ASSERT_NO_FATAL_FAILURE(TextsStored(false));
  Run(0.2);
  EXPECT_EQ(DataStorage::Option_Game::LanguageType(), LocaleLanguageType::English);
  EXPECT_EQ(CallsOf(Method::LoginAsync).size(), logins);
}

TEST_F(OptionLanguageTest, ARefusedProfileStopsTheChangeBeforeTheTexts) {
  game_.answer_result(gametest::Area::Account, gametest::Action::UpdateProfile, 5);
  ASSERT_NO_FATAL_FAILURE(OpenLanguages());
  ASSERT_TRUE(drv::click(std::string(kLanguages) + "2"));
  ASSERT_TRUE(drv::click("Front/OptionLanguagePopup/Frame/Save"));
  Done();
  EXPECT_TRUE(codes_.empty());
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<OptionLanguagePopup>());
}

TEST_F(OptionLanguageTest, ClosingTheOptionsTellsTheChatHubEvenWithoutChanges) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    OptionPopup::Open();
    ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<OptionPopup>());
    ASSERT_TRUE(drv::click("Front/OptionPopup/Frame/Close"));
    EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<OptionPopup>());
    ASSERT_TRUE(Wait(
        [&] { return CallsOf(Method::UpdatePlayerAsync).size() == static_cast<size_t>(round); }));
  }
}

}  // namespace optionlanguagetest
