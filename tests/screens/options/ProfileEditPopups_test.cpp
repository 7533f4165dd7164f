// The gender, message and icon decoration popups against the loopback game server, through the
// UI driver: each sends the account's profile with its change through Account/UpdateProfile; the
// gender and message popups close only once the account shows what they sent (a refused request
// keeps them open, also when another account change arrives), the message is checked for its
// length and masked; the decoration popup previews locked portraits and frames greyed, reverts
// them before a tab change and before confirming, and closes at once on confirm.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "content/heroes/HeroManager.h"
#include "content/heroes/HeroSkinManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "localization/LocalizeManager.h"
#include "net/NetTestSupport.h"
#include "screens/ShownRows.h"
#include "screens/options/OptionChangeGenderPopup.h"
#include "screens/options/OptionChangeProfilePopup.h"
#include "screens/options/OptionCustomProfilePopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

constexpr const char* kGenderFrame = "Front/OptionChangeGenderPopup/Frame/";
constexpr const char* kMessageFrame = "Front/OptionChangeProfilePopup/Frame/";
constexpr const char* kDecorFrame = "Front/OptionCustomProfilePopup/Frame/";

// The player "Kim" (male, message "hello", portrait 11 in frame 6 on background 1) who owns hero
// type 11 and skin 12 but never hero 15, holds frame 6 for good and frame 5 expired; the tables
// offer those heroes, the frames 1 (free), 5 (30 days) and 6 and the backgrounds 1 and 2.
class ProfileEditPopupsTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    auto group = registrytest::MakeMinimalGroup();
    for (auto [id, type] : {std::pair{11, "HERO"}, {12, "HERO_SKIN"}, {15, "HERO"}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = id;
      row->UnitType = type;
      row->Enable = true;
      row->Name = "unit_" + std::to_string(id);
    }
    const struct {
      const char* type;
      int32_t index;
      bool free;
      int32_t days;
      const char* name;
    } skins[] = {{"PROFILE", 1, true, 0, "frame_plain"},
                 {"PROFILE", 5, false, 30, "frame_gold"},
                 {"PROFILE", 6, false, 0, "frame_star"},
                 {"BACKGROUND", 1, true, 0, "bg_sky"},
                 {"BACKGROUND", 2, false, 0, "bg_sea"}};
    for (const auto& s : skins) {
      auto row = registrytest::AddRow(group->ProfileSkinTable);
      row->ProfileSkinType = s.type;
      row->index = s.index;
      row->Use = true;
      row->IsFree = s.free;
      row->FrameDate = s.days;
      row->ProfileSkinName = s.name;
      row->ProfileSkinGetDesc = std::string(s.name) + "_how";
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-06T12:00:00"));
    AccountManager& account = *AccountManager::Instance();
    account.SetUserDataInfo(testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
        R"({"result":0,"token":")" + std::string(nettest::kToken) +
        R"(","now":"2024-03-01T12:00:00","message":"hello","basic":{"playerid":7,"nickname":"Kim",
            "profileids":"11;6;1","gender":1,"level":30}})"));
    auto held = MakeSharedList<Shared<ZKShare::Define::SProfileDecorate>>();
    for (auto [index, expire] : {std::pair{5, "2024-03-01T00:00:00"}, {6, "2000-01-01T00:00:00"}}) {
      auto frame = std::make_shared<ZKShare::Define::SProfileDecorate>();
      frame->index = index;
      frame->expire = *engine::DateTime::parse(expire);
      held->push_back(frame);
    }
    account.SetProfileDecorate(held);
    auto book = std::make_shared<ZKShare::Define::SBook>();
    book->tableid = 11;
    HeroManager::Instance()->SetBookList(
        std::make_shared<std::vector<Shared<ZKShare::Define::SBook>>>(1, book));
    auto skin = std::make_shared<ZKShare::Define::SSkin>();
    skin->index = 12;
    HeroSkinManager::Instance()->liUseSkin =
        std::make_shared<std::vector<Shared<ZKShare::Define::SSkin>>>(1, skin);
    OptionChangeGenderPopup::Register();
    OptionChangeProfilePopup::Register();
    OptionCustomProfilePopup::Register();
  }
  void TearDown() override {
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  template <class T>
  static T* Shown() {
    return GuiManager::Instance()->IsShowExistGUI<T>() ? GuiManager::Instance()->Find<T>()
                                                       : nullptr;
  }
  static std::string ToastKey() {
    auto* toast = Shown<ToastMessagePopup>();
    return toast && toast->m_ViewText ? toast->m_ViewText->key : std::string();
  }
  static void ClearToast() { GuiManager::Instance()->Hide("ToastMessagePopup"); }
  // The fields of the profile updates sent since `before`: "profileids|gender|message".
  std::vector<std::string> SentProfiles(size_t before) const {
    std::vector<std::string> out;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) {
      if (got[i].path != "/Account/UpdateProfile") continue;
      std::string ids, gender, message;
      for (const auto& [key, value] : got[i].fields) {
        if (key == "profileids") ids = value;
        if (key == "gender") gender = value;
        if (key == "message") message = value;
      }
      out.push_back(ids + "|" + gender + "|" + message);
    }
    return out;
  }
  void Confirm(const std::string& frame) {
    ASSERT_TRUE(drv::click(frame + "Confirm"));
    Done();
    tick();
  }
};

TEST_F(ProfileEditPopupsTest, TheGenderPopupMarksTheChoiceAndClosesOnlyOnItsOwnChange) {
  engine::AudioLog::clear();
  OptionChangeGenderPopup::Open();
  auto* popup = Shown<OptionChangeGenderPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(testsupport::HeardClips(), (Strings{"Effect_Popup_Open", "Btn_Normal"}));
  // Pressing n marks n alone, n at full opacity and the others at 0.7; entering presses the
  // account's gender.
  const auto expectMarked = [&](size_t chosen) {
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(popup->m_obSelectImage[i]->active_self(), i == chosen) << i;
      EXPECT_FLOAT_EQ(
          popup->m_obSelectIcon[i]->object().get_component<engine::ui::Image>()->color.a,
          i == chosen ? 1.0f : OptionChangeGenderPopup::kOtherOpacity)
          << i;
    }
  };
  expectMarked(1);
  EXPECT_EQ(popup->sUpdateProfile.gender, ZKShare::Define::Gender::MALE);
  ASSERT_TRUE(drv::click(std::string(kGenderFrame) + "Female"));
  EXPECT_EQ(popup->sUpdateProfile.gender, ZKShare::Define::Gender::FEMALE);
  expectMarked(2);

  // Refused: the error goes to the network client; neither that nor another account change
  // closes the popup.
  size_t before = game_.requests().size();
  game_.answer_result(Area::Account, Action::UpdateProfile, 5);
  Confirm(kGenderFrame);
  EXPECT_EQ(SentProfiles(before), Strings{"11;6;1|2|hello"});
  AccountManager::OnChangeUserInfo.raise();
  tick();
  EXPECT_EQ(Shown<OptionChangeGenderPopup>(), popup);
  EXPECT_EQ(AccountManager::Instance()->GetPlayer().gender, ZKShare::Define::Gender::MALE);

  // Accepted: the account takes the profile sent and the popup closes.
  before = game_.requests().size();
  Answer(Area::Account, Action::UpdateProfile, "");
  engine::AudioLog::clear();
  Confirm(kGenderFrame);
  EXPECT_EQ(SentProfiles(before), Strings{"11;6;1|2|hello"});
  EXPECT_EQ(Shown<OptionChangeGenderPopup>(), nullptr);
  EXPECT_EQ(AccountManager::Instance()->GetPlayer().gender, ZKShare::Define::Gender::FEMALE);
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Back"});

  // Opened again it starts on the account's gender; confirming it unchanged still sends it.
  OptionChangeGenderPopup::Open();
  popup = Shown<OptionChangeGenderPopup>();
  ASSERT_NE(popup, nullptr);
  expectMarked(2);
  before = game_.requests().size();
  Confirm(kGenderFrame);
  EXPECT_EQ(SentProfiles(before), Strings{"11;6;1|2|hello"});
  EXPECT_EQ(Shown<OptionChangeGenderPopup>(), nullptr);
}

TEST_F(ProfileEditPopupsTest, TheMessagePopupChecksTheLengthMasksWordsAndClosesOnItsOwnChange) {
  LocalizeManager::Instance()->AddFilter("bad");
  OptionChangeProfilePopup::Open();
  auto* popup = Shown<OptionChangeProfilePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_inputField->text(), "");
  const auto type = [&](const std::string& text) {
    popup->m_inputField->set_text("");
    if (!text.empty())
      ASSERT_TRUE(drv::type(drv::find(std::string(kMessageFrame) + "Input"), text));
  };

  // 81 units are refused before anything is sent.
  size_t before = game_.requests().size();
  type(std::string(81, 'a'));
  ClearToast();
  Confirm(kMessageFrame);
  EXPECT_EQ(ToastKey(), "ui_not_allow_because_of_long_message");
  EXPECT_TRUE(SentProfiles(before).empty());

  // A refused request keeps the popup open, also through another account change.
  game_.answer_result(Area::Account, Action::UpdateProfile, 5);
  type("so bad");
  ClearToast();
  Confirm(kMessageFrame);
  // The filtered word masked, a full-width asterisk for each of its letters.
  EXPECT_EQ(SentProfiles(before), Strings{"11;6;1|1|so \xEF\xBC\x8A\xEF\xBC\x8A\xEF\xBC\x8A"});
  AccountManager::OnChangeUserInfo.raise();
  tick();
  EXPECT_EQ(Shown<OptionChangeProfilePopup>(), popup);
  EXPECT_EQ(ToastKey(), "");
  EXPECT_EQ(AccountManager::Instance()->Message(), "hello");

  // 80 units pass; the reply closes the popup with its toast.
  const std::string eighty(80, 'b');
  before = game_.requests().size();
  Answer(Area::Account, Action::UpdateProfile, "");
  type(eighty);
  Confirm(kMessageFrame);
  EXPECT_EQ(SentProfiles(before), Strings{"11;6;1|1|" + eighty});
  EXPECT_EQ(Shown<OptionChangeProfilePopup>(), nullptr);
  EXPECT_EQ(ToastKey(), "ui_localize_done_profile");
  EXPECT_EQ(AccountManager::Instance()->Message(), eighty);

  // Opened again the input is empty, and an empty message is sent as the empty text.
  OptionChangeProfilePopup::Open();
  ASSERT_NE(Shown<OptionChangeProfilePopup>(), nullptr);
  EXPECT_EQ(Shown<OptionChangeProfilePopup>()->m_inputField->text(), "");
  before = game_.requests().size();
  Confirm(kMessageFrame);
  EXPECT_EQ(SentProfiles(before), Strings{"11;6;1|1|"});
  EXPECT_EQ(Shown<OptionChangeProfilePopup>(), nullptr);
  EXPECT_EQ(AccountManager::Instance()->Message(), "");
}

TEST_F(ProfileEditPopupsTest, LockedDecorationsPreviewGreyedAndRevertBeforeTabsAndConfirm) {
  engine::AudioLog::clear();
  OptionCustomProfilePopup::Open();
  auto* popup = Shown<OptionCustomProfilePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Popup_Open"});
  PlayerProfileSlot& preview = *popup->m_cHeroMainTarget;
  EXPECT_EQ(preview.GetDetail(), ProfileSlotDetail(11, 6, 1));
  EXPECT_TRUE(preview.IsEnabled());
  EXPECT_EQ(popup->m_itemName->Key(), "unit_11");
  EXPECT_TRUE(popup->m_liToggle[0]->is_on());
  tick();

  // The shown row whose icon wears the decoration `id` of the tab's kind; rows stand five a line.
  const auto row = [&](int32_t id) -> CustomProfileSlotEntity* {
    for (CustomProfileSlotEntity* r : screenstest::ShownRows(*popup->m_ScrollContent)) {
      const ProfileSlotDetail& d = r->Slot()->GetDetail();
      const int32_t part = popup->m_curToggleType == ProfileSkinType::ICON      ? d.tableid
                           : popup->m_curToggleType == ProfileSkinType::PROFILE ? d.frameid
                                                                                : d.backgroundid;
      if (part == id) return r;
    }
    ADD_FAILURE() << "no row " << id;
    return nullptr;
  };
  const auto tap = [&](int32_t id) {
    CustomProfileSlotEntity* r = row(id);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(drv::click(&r->Slot()->m_Button->object()));
  };
  // Portraits: the owned hero and skin in colour, the hero never owned greyed; each row shows its
  // portrait in the chosen frame and background.
  EXPECT_EQ(screenstest::ShownRows(*popup->m_ScrollContent).size(), 3u);
  const struct {
    int32_t id;
    bool enabled;
  } portraits[] = {{11, true}, {12, true}, {15, false}};
  for (const auto& p : portraits) {
    CustomProfileSlotEntity* r = row(p.id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Slot()->GetDetail(), ProfileSlotDetail(p.id, 6, 1)) << p.id;
    EXPECT_EQ(r->Slot()->IsEnabled(), p.enabled) << p.id;
    EXPECT_EQ(r->m_expire->Key(), "unit_" + std::to_string(p.id));
  }
  // The locked hero previews greyed.
  tap(15);
  EXPECT_EQ(preview.GetDetail(), ProfileSlotDetail(15, 6, 1));
  EXPECT_FALSE(preview.IsEnabled());
  EXPECT_EQ(popup->m_itemName->Key(), "unit_15");
  tap(12);
  EXPECT_EQ(preview.GetDetail(), ProfileSlotDetail(12, 6, 1));
  EXPECT_TRUE(preview.IsEnabled());
  tap(15);

  // The frames tab: the locked portrait goes back to the account's first.
  engine::AudioLog::clear();
  ASSERT_TRUE(drv::click(std::string(kDecorFrame) + "Tabs/Frame"));
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Btn_Tap"});
  EXPECT_TRUE(popup->m_liToggle[1]->is_on());
  EXPECT_FALSE(popup->m_liToggle[0]->is_on());
  EXPECT_EQ(preview.GetDetail(), ProfileSlotDetail(11, 6, 1));
  EXPECT_TRUE(preview.IsEnabled());
  EXPECT_EQ(popup->m_itemName->Key(), "frame_star");
  tick();
  EXPECT_EQ(screenstest::ShownRows(*popup->m_ScrollContent).size(), 3u);
  ASSERT_NE(row(5), nullptr);
  EXPECT_TRUE(row(1)->Slot()->IsEnabled());
  EXPECT_FALSE(row(5)->Slot()->IsEnabled());  // expired
  EXPECT_EQ(row(5)->m_expire->Key(), "frame_gold");
  EXPECT_EQ(row(5)->Slot()->GetDetail(), ProfileSlotDetail(11, 5, 1));
  // The expired frame previews greyed and shows how to obtain it for a moment.
  tap(5);
  EXPECT_EQ(preview.GetDetail(), ProfileSlotDetail(11, 5, 1));
  EXPECT_FALSE(preview.IsEnabled());
  EXPECT_EQ(popup->m_getDescText->Key(), "frame_gold_how");
  ASSERT_TRUE(world().run_seconds(0.3, 310));  // a millisecond a frame
  EXPECT_FLOAT_EQ(popup->m_getDescCanvas->alpha, 1.0f);
  ASSERT_TRUE(world().run_seconds(0.8, 810));
  EXPECT_FLOAT_EQ(popup->m_getDescCanvas->alpha, 1.0f);
  ASSERT_TRUE(world().run_seconds(0.4, 410));
  EXPECT_FLOAT_EQ(popup->m_getDescCanvas->alpha, 0.0f);
  // Tapping the shown tab keeps it on; the free frame is chosen.
  ASSERT_TRUE(drv::click(std::string(kDecorFrame) + "Tabs/Frame"));
  EXPECT_TRUE(popup->m_liToggle[1]->is_on());
  tap(1);
  EXPECT_EQ(preview.GetDetail(), ProfileSlotDetail(11, 1, 1));
  EXPECT_EQ(popup->m_itemName->Key(), "frame_plain");

  // Backgrounds are all usable.
  ASSERT_TRUE(drv::click(std::string(kDecorFrame) + "Tabs/Background"));
  tick();
  EXPECT_EQ(screenstest::ShownRows(*popup->m_ScrollContent).size(), 2u);
  ASSERT_NE(row(2), nullptr);
  EXPECT_TRUE(row(2)->Slot()->IsEnabled());
  tap(2);
  EXPECT_EQ(preview.GetDetail(), ProfileSlotDetail(11, 1, 2));

  // Confirming a locked portrait sends the account's portrait with the other choices, and the
  // popup closes without waiting for the reply.
  ASSERT_TRUE(drv::click(std::string(kDecorFrame) + "Tabs/Portrait"));
  tick();
  tap(15);
  EXPECT_EQ(preview.GetDetail(), ProfileSlotDetail(15, 1, 2));
  const size_t before = game_.requests().size();
  Answer(Area::Account, Action::UpdateProfile, "");
  ASSERT_TRUE(drv::click(std::string(kDecorFrame) + "Confirm"));
  EXPECT_EQ(Shown<OptionCustomProfilePopup>(), nullptr);
  Done();
  tick();
  EXPECT_EQ(SentProfiles(before), Strings{"11;1;2|1|hello"});
  EXPECT_EQ(AccountManager::Instance()->GetPlayer().profileids, "11;1;2");
}

}  // namespace
