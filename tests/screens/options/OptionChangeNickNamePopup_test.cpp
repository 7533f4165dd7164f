// The nickname popup against the loopback game server, through the UI driver: the general arena
// opens it in its forced form while the free change is unused (the back key and the close refused,
// an unrelated account change leaving it open), a typed name is sent with Account/UpdateNickName
// and the reply closes it with the new name; the refused names keep it open with their toasts, a
// refused request too; a paid change checks the premium currency and asks first.

#include "screens/options/OptionChangeNickNamePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/arena/ArenaSeasonTables.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

constexpr const char* kPopup = "Front/OptionChangeNickNamePopup";
constexpr const char* kFrame = "Front/OptionChangeNickNamePopup/Frame/";
constexpr int32_t kPrice = 300;

// A player named "Kim" with the premium currency given, the nickname's price kPrice, the arena
// screens' general season, and the forced popup installed as start-up installs it.
class NickNamePopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    auto group = registrytest::MakeMinimalGroup();
    arenatest::AddArenaSeason(*group);
    group->SystemBasicTable->List.clear();
    registrytest::AddRow(group->SystemBasicTable)->NICK_EDIT_DIA = kPrice;
    ASSERT_TRUE(TableManager::Init(group).ok());
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-06T12:00:00"));
    GeneralArenaPopup::Register();
    OptionChangeNickNamePopup::Register();
    WorldArenaScreenHooks::OpenForcedNicknamePopup = [] { OptionChangeNickNamePopup::Open(true); };
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
  }
  void TearDown() override {
    WorldArenaScreenHooks::OpenForcedNicknamePopup = nullptr;
    RewardEnvironment::Wallet = nullptr;
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  // The player "Kim" with `star` of the premium currency and the free change unused or used; the
  // first data's attendance call answered.
  void Player(int64_t star, bool nickfree) {
    AccountManager& account = *AccountManager::Instance();
    account.SetUserDataInfo(testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
        R"({"result":0,"token":")" + std::string(nettest::kToken) +
        R"(","now":"2024-03-01T12:00:00","basic":{"playerid":7,"nickname":"Kim"}})"));
    account.OnCallbackAccountFirst(testsupport::Decode<ServerProtocol::ResAccountFirst>(
                                       R"({"result":0,"currency":{"star":)" + std::to_string(star) +
                                       R"(},"nickfree":)" + (nickfree ? "true" : "false") + "}"),
                                   nullptr, nullptr);
    Done();
  }
  // The general arena, entered.
  void EnterArena() {
    Answer(Area::Arena, Action::Enter, R"("myrank":4,"mypoint":1500)");
    auto* arena =
        GuiManager::Instance()->Show<GeneralArenaPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(arena, nullptr);
    arena->InitializePopup();
    Done();
    tick();
  }
  static OptionChangeNickNamePopup* Popup() {
    return GuiManager::Instance()->IsShowExistGUI<OptionChangeNickNamePopup>()
               ? GuiManager::Instance()->Find<OptionChangeNickNamePopup>()
               : nullptr;
  }
  // Erases the input as the player would, then types `name` and confirms.
  void TypeAndConfirm(const std::string& name) {
    OptionChangeNickNamePopup* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->m_inputField->set_text("");
    if (!name.empty()) {
      ASSERT_TRUE(drv::type(drv::find(std::string(kFrame) + "Input"), name));
    }
    GuiManager::Instance()->Hide("ToastMessagePopup");
    ASSERT_TRUE(drv::click(std::string(kFrame) + "Confirm"));
  }
  static std::string ToastKey() {
    if (!GuiManager::Instance()->IsShowExistGUI<ToastMessagePopup>()) return "";
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->m_ViewText ? toast->m_ViewText->key : std::string();
  }
  std::string SentNickname(size_t before) const {
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) {
      if (got[i].path != "/Account/UpdateNickName") continue;
      for (const auto& [key, value] : got[i].fields)
        if (key == "nickname") return value;
    }
    return "<none>";
  }
};

TEST_F(NickNamePopupTest, TheArenaAsksForTheFreeNicknameAndTheReplyClosesThePopup) {
  // With the free change used the arena opens no popup.
  Player(50, false);
  EnterArena();
  EXPECT_EQ(Popup(), nullptr);
  GuiManager::Instance()->Hide<GeneralArenaPopup>();
  tick();

  Player(50, true);
  engine::AudioLog::clear();
  EnterArena();
  OptionChangeNickNamePopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(GuiManager::Instance()->GetCurrentGUIName(), "OptionChangeNickNamePopup");
  EXPECT_EQ(testsupport::HeardClips(),
            (Strings{"Effect_Popup_Open", "Btn_Normal", "Effect_Popup_Open"}));
  EXPECT_TRUE(popup->m_bDefenseExit);
  EXPECT_FALSE(drv::visible(std::string(kFrame) + "TopExit"));
  EXPECT_FALSE(drv::visible(std::string(kFrame) + "BottomExit"));
  EXPECT_EQ(popup->m_inputField->text(), "Kim");
  EXPECT_EQ(popup->m_textNeedMoney->key, "ui_localize_free");
  EXPECT_EQ(drv::text_of(std::string(kFrame) + "Owned"), "50");
  // The back key and the close are refused; an account change that leaves the name keeps it.
  EXPECT_TRUE(GuiManager::Instance()->OnEscape());
  popup->OnExit();
  AccountManager::OnChangeUserInfo.raise();
  tick();
  EXPECT_EQ(Popup(), popup);

  // The typed name is sent at once, no price asked; the reply closes the popup with the new name.
  const size_t before = game_.requests().size();
  Answer(Area::Account, Action::UpdateNickName, R"("currency":{"star":50})");
  ASSERT_TRUE(drv::type(drv::find(std::string(kFrame) + "Input"), "Lee"));
  ASSERT_TRUE(drv::click(std::string(kFrame) + "Confirm"));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI("ConfirmPopup"));
  Done();
  tick();
  EXPECT_EQ(PathsSince(before), Strings{"/Account/UpdateNickName"});
  EXPECT_EQ(SentNickname(before), "KimLee");
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(popup->m_bDefenseExit);
  EXPECT_EQ(AccountManager::Instance()->NickName(), "KimLee");
  EXPECT_FALSE(AccountManager::Instance()->GetUserData().nickfree);
  EXPECT_EQ(ToastKey(), "ui_localize_done_nickname");
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<GeneralArenaPopup>());

  // The next change costs the price: the popup opened from the options shows it, with its exits.
  OptionChangeNickNamePopup::Open(false);
  popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(drv::visible(std::string(kFrame) + "TopExit"));
  EXPECT_TRUE(drv::visible(std::string(kFrame) + "BottomExit"));
  EXPECT_EQ(drv::text_of(std::string(kFrame) + "Price"), std::to_string(kPrice));
  EXPECT_EQ(popup->m_inputField->text(), "KimLee");
}

TEST_F(NickNamePopupTest, RefusedNamesAndARefusedRequestKeepTheForcedPopupOpen) {
  Player(0, true);
  OptionChangeNickNamePopup::Open(true);
  ASSERT_NE(Popup(), nullptr);
  const struct {
    const char* name;
    const char* toast;
  } refused[] = {
      {"", "ERROR_EXCEED_NICKNAME_MIN_LENGTH"},
      {"abcdefghijklm", "ui_not_allow_because_of_long_nickname"},  // 13 units
      {"Kim", "ui_Duplicate_Nickname"},
      {"kim2", nullptr},  // not the same name: passes the checks, refused by the server below
      {"Ki m", "ui_not_allow_because_of_except"},  // a blank is no nickname letter
  };
  game_.answer_result(Area::Account, Action::UpdateNickName, 5);
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const size_t before = game_.requests().size();
    TypeAndConfirm(c.name);
    Done();
    tick();
    if (c.toast) {
      EXPECT_EQ(ToastKey(), c.toast);
      EXPECT_TRUE(PathsSince(before).empty());
    } else {
      // Sent and refused: the error goes to the network client's handling, nothing changes.
      EXPECT_EQ(SentNickname(before), c.name);
      EXPECT_EQ(ToastKey(), "");
    }
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->m_bDefenseExit);
    EXPECT_EQ(Popup()->m_inputField->text(), c.name);
    EXPECT_EQ(AccountManager::Instance()->NickName(), "Kim");
    EXPECT_TRUE(AccountManager::Instance()->GetUserData().nickfree);
  }
  // Twelve units pass and the change closes the popup.
  const size_t before = game_.requests().size();
  Answer(Area::Account, Action::UpdateNickName, "");
  TypeAndConfirm("abcdefghijkl");
  Done();
  tick();
  EXPECT_EQ(SentNickname(before), "abcdefghijkl");
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(AccountManager::Instance()->NickName(), "abcdefghijkl");
}

TEST_F(NickNamePopupTest, APaidChangeChecksTheCurrencyAndAsksFirst) {
  texts_["ui_localize_name_change_purchase_desc"] = "Pay <%1%>?";
  Player(kPrice - 1, false);
  OptionChangeNickNamePopup::Open(false);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_FALSE(Popup()->m_bDefenseExit);
  EXPECT_EQ(drv::text_of(std::string(kFrame) + "Price"), "300");
  // Short of the price: a toast, nothing asked or sent.
  size_t before = game_.requests().size();
  TypeAndConfirm("Lee");
  EXPECT_EQ(ToastKey(), "ui_localize_not_enought_currency");
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI("ConfirmPopup"));
  Done();
  EXPECT_TRUE(PathsSince(before).empty());
  Popup()->OnExit();
  tick();

  // With the price owned: the box asks; no sends nothing, yes sends the name of that moment.
  Player(kPrice, false);
  before = game_.requests().size();
  OptionChangeNickNamePopup::Open(false);
  TypeAndConfirm("Lee");
  tick();
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI("ConfirmPopup"));
  EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Title"), "ui_localize_alarm");
  EXPECT_EQ(drv::text_of("Front/ConfirmPopup/Frame/Message"), "Pay 300?");
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Cancel"));
  Done();
  EXPECT_TRUE(PathsSince(before).empty());
  ASSERT_NE(Popup(), nullptr);
  Answer(Area::Account, Action::UpdateNickName, R"("currency":{"star":0})");
  TypeAndConfirm("Lee");
  tick();
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  tick();
  EXPECT_EQ(PathsSince(before), Strings{"/Account/UpdateNickName"});
  EXPECT_EQ(SentNickname(before), "Lee");
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(AccountManager::Instance()->NickName(), "Lee");
  EXPECT_EQ(AccountManager::Instance()->GetCurrency()->star, 0);

  // Outside the forced form the close hides the popup with the back sound.
  OptionChangeNickNamePopup::Open(false);
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(std::string(kFrame) + "TopExit"));
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Back"});
}

TEST_F(NickNamePopupTest, TheChecksOfANameInTheirOrder) {
  const struct {
    const char* name;
    const char* current;
    const char* refusal;  // nullptr: passes
  } cases[] = {
      {"", "", "ERROR_EXCEED_NICKNAME_MIN_LENGTH"},
      {"\xED\x95\x9C\xEA\xB8\x80", "", nullptr},  // two letters of three bytes each
      {"abcdefghijkl", "", nullptr},
      {"abcdefghijklm", "abcdefghijklm", "ui_not_allow_because_of_long_nickname"},
      {"Kim", "Kim", "ui_Duplicate_Nickname"},
      {"kim", "Kim", nullptr},  // exact comparison
      {"K!m", "K!m", "ui_Duplicate_Nickname"},
      {"K!m", "Kim", "ui_not_allow_because_of_except"},
  };
  for (const auto& c : cases) {
    const char* got = OptionChangeNickNamePopup::Refusal(c.name, c.current);
    EXPECT_EQ(got ? std::string(got) : std::string("pass"),
              c.refusal ? std::string(c.refusal) : std::string("pass"))
        << c.name;
  }
}

}  // namespace
