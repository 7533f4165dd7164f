// Founding a guild and editing its settings against the loopback game server, worked through the
// UI driver: the defaults of the form, the name through the name popup, the guide through the
// notice popup, the emblem and language popups, the level steps, the price checks and Guild/Create
// with what it sends; the settings form of a held guild, sending each change at once; the name and
// notice refusals; the master-change notice and the mail and calendar popups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizeManager.h"
#include "model/DataStorage/Option_Game.h"
#include "screens/guild/GuildScreensTest.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/membership/GuildEmblemSettingPopup.h"
#include "screens/guild/membership/GuildLanguageChangePopup.h"
#include "screens/guild/membership/GuildPastChangeMasterPopup.h"
#include "screens/guild/membership/GuildPostCalanderPopups.h"
#include "screens/guild/membership/GuildSearchPopup.h"
#include "screens/guild/membership/GuildTextPopups.h"

namespace {

using namespace guildtest::names;
using AcceptType = ZKShare::Define::GuildAcceptType;

// A control's full path is this prefix plus its name, so the trailing slash matters: adding
// "NameChange" gives Front/GuildCreateWithSettingPopup/Frame/NameChange.
constexpr const char* kForm = "Front/GuildCreateWithSettingPopup/Frame/";

// The form under test has two modes. Without a guild it founds one; once Enter has put a guild in
// place it edits that guild's settings. A test therefore picks the mode by calling Enter before
// OpenForm, or by leaving Enter out.
class GuildFoundingTest : public guildtest::GuildScreensTest {
 protected:
  // The expectations below rest on these rows: the notice limit of 10 refuses a text of ten
  // characters, the unlock lists give the emblems 1, 2, 5, 5, and the three frames cover free, not
  // held and timed.
  void AddTables(TableData::TableGroup& group) override {
    auto row = registrytest::AddRow(group.ConfigTable);
    row->Name = "Guild.Notice.Length";
    row->Value = "10";
    // Emblems 1 and 2 from level 1, emblem 5 from level 3 (listed again at level 4).
    for (auto& level : group.GuildLevelTable->List) {
      // The level row is copied, changed and put back into the list as a new object, so whoever
      // still holds the old pointer keeps the old unlock list.
      auto copy = std::make_shared<TableData::TableData_Guildlevel>(*level);
      copy->GuildCrestUnlock = copy->GuildLV == 1                         ? "1,2"
                               : copy->GuildLV == 3 || copy->GuildLV == 4 ? "5"
                                                                          : "";
      level = copy;
    }
    // Frame 1 is free, frame 2 is neither free nor granted to the guild in these tests, and frame
    // 3 carries a FrameDate of 7. The frame tab needs one of each kind to tell its cases apart.
    for (int index : {1, 2, 3}) {
      auto frame = registrytest::AddRow(group.ProfileSkinTable);
      frame->ProfileSkinType = "GUILD";
      frame->Use = true;
      frame->index = index;
      frame->IsFree = index == 1;
      frame->FrameDate = index == 3 ? 7 : 0;
    }
  }
  // Returns null when the popup can't be shown, so callers assert on the result before using it.
  // InitPopup fills the form from the current state, which means a guild and its settings must be
  // set before this call.
  GuildCreateWithSettingPopup* OpenForm() {
    auto* form = GuiManager::Instance()->Show<GuildCreateWithSettingPopup>(
        GuiManager::ELayerType::Front, true);
    if (form) form->InitPopup();
    return form;
  }
  // A failed click is recorded with its path, but the test goes on, so a missing button may also
  // show up as later failures.
  void Click(const std::string& path) { EXPECT_TRUE(drv::click(drv::find(path))) << path; }
  // Copies the newest request into the member and returns a reference to that member. The next
  // call overwrites what an earlier reference shows, so read the fields of one request before
  // calling again. At least one request must have been made.
  const gametest::ServerRequest& Last() {
    last = game_.requests().back();
    return last;
  }
  static std::string Field(const gametest::ServerRequest& r, const std::string& name) {
    for (const auto& [k, v] : r.fields)
      if (k == name) return v;
    return "<none>";
  }
  gametest::ServerRequest last;
};

TEST_F(GuildFoundingTest, AFoundingTakesEachSettingFromItsPopupAndSendsGuildCreate) {
  // The saved language decides the default founding language, so it has to be set before the form
  // opens.
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::Global, true);
  auto* search =
      GuiManager::Instance()->Show<GuildSearchPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(search, nullptr);
  search->InitPopup();
  Click("Front/GuildSearchPopup/Frame/Create");
  GuildCreateWithSettingPopup* form = GuiManager::Instance()->Find<GuildCreateWithSettingPopup>();
  ASSERT_NE(form, nullptr);
  // The defaults.
  EXPECT_EQ(form->m_joinGuide, "ui_localize_guild_join_welcome");
  // This default is never changed in the test, so it is what the accepttype of "0" in Guild/Create
  // comes from.
  EXPECT_EQ(form->m_guildRequireType, AcceptType::IMMEDIATELY);
  EXPECT_EQ(form->m_guildRequireDropdown->m_MainText->key, "ui_localize_guild_join_immediately");
  EXPECT_EQ(form->m_levelRequire, 10);
  EXPECT_EQ(form->m_guildEmblemIndex, 1);
  EXPECT_EQ(form->m_guildFrameIndex, 1);
  EXPECT_EQ(form->m_guildLang, "EN");  // Global founds in English
  EXPECT_TRUE(drv::visible(form->m_createObject.get()));
  EXPECT_FALSE(drv::visible(form->m_settingButton.get()));
  // The price is 300 and the player holds 500. The same two numbers drive the price cases of the
  // next test.
  EXPECT_EQ(form->m_costPriceText->GetText(), "300");
  EXPECT_EQ(form->m_userPriceText->GetText(), "500");

  // The name through its popup.
  Click(std::string(kForm) + "NameChange");
  auto* name = GuiManager::Instance()->Find<GuildNameChangePopup>();
  ASSERT_NE(name, nullptr);
  // Naming a guild that does not exist yet costs nothing. The rename of a held guild, in the last
  // test of this suite, shows 300 instead.
  EXPECT_EQ(name->m_costCurrencyText->key, "ui_localize_free");
  ASSERT_TRUE(drv::type(drv::find("Front/GuildNameChangePopup/Frame/Input"), "Nine"));
  Click("Front/GuildNameChangePopup/Frame/Confirm");
  EXPECT_FALSE(Shown("GuildNameChangePopup"));
  EXPECT_EQ(form->m_guildName, "Nine");
  EXPECT_EQ(form->m_guildNameText->GetText(), "Nine");
  // The guide through the notice popup: handed over by event, nothing sent.
  Click(std::string(kForm) + "GuideChange");
  auto* notice = GuiManager::Instance()->Find<GuildNoticePopup>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->m_isJoinNotify);
  EXPECT_EQ(notice->m_notifyInputField->text(), "ui_localize_guild_join_welcome");
  // The field opens filled with the present guide. Emptying it first makes the typed word the
  // whole text, and its seven characters stay under the limit of 10.
  notice->m_notifyInputField->set_text("");
  ASSERT_TRUE(drv::type(drv::find("Front/GuildNoticePopup/Frame/Input"), "Welcome"));
  Click("Front/GuildNoticePopup/Frame/Confirm");
  EXPECT_FALSE(Shown("GuildNoticePopup"));
  EXPECT_EQ(ToastKey(), "Toast_guild_signin_notice_change");
  EXPECT_EQ(form->m_joinGuide, "Welcome");
  // The emblem: no tabs while founding; emblem 5 is locked.
  Click(std::string(kForm) + "EmblemChange");
  auto* emblems = GuiManager::Instance()->Find<GuildEmblemSettingPopup>();
  ASSERT_NE(emblems, nullptr);
  EXPECT_FALSE(drv::visible(emblems->m_toggleParent.get()));
  // The list joins the unlock lists in level order without removing repeats: "1,2" from level 1,
  // then "5" from level 3 and "5" again from level 4.
  EXPECT_EQ(emblems->m_emblemList, (std::vector<int32_t>{1, 2, 5, 5}));
  // The slots are read only after a tick, which gives the scroll list a frame to lay them out.
  world().tick();
  GuildEmblemSettingSlot* two = nullptr;
  GuildEmblemSettingSlot* five = nullptr;
  for (const auto& slot : emblems->m_scrollContent->GetInstnaceList()) {
    // The instance list can hold empty or inactive entries, and an inactive slot's index says
    // nothing about what is on screen.
    if (!slot || !slot->object().active_self()) continue;
    if (slot->m_emblemIndex == 2) two = slot.get();
    // A later match replaces an earlier one, so with emblem 5 listed twice this ends on the last
    // of its active slots.
    if (slot->m_emblemIndex == 5) five = slot.get();
  }
  ASSERT_NE(two, nullptr);
  ASSERT_NE(five, nullptr);
  EXPECT_FALSE(five->m_isUnlock);
  EXPECT_TRUE(drv::visible(&five->m_requireText->object()));
  // The slot names level 3, the lowest level that unlocks emblem 5, although level 4 lists it too.
  EXPECT_EQ(five->m_requireText->paramList.value_or(std::vector<std::string>{}),
            std::vector<std::string>{"3"});
  five->OnClickEmblem();  // locked: ignored
  EXPECT_EQ(emblems->m_currentEmblemIndex, 1);
  two->OnClickEmblem();
  EXPECT_EQ(emblems->m_currentEmblemIndex, 2);
  Click("Front/GuildEmblemSettingPopup/Frame/Confirm");
  EXPECT_EQ(form->m_guildEmblemIndex, 2);
  // The language: Korean.
  Click(std::string(kForm) + "Language");
  auto* language = GuiManager::Instance()->Find<GuildLanguageChangePopup>();
  ASSERT_NE(language, nullptr);
  // The popup starts from the language the form holds by default, and the choice reaches the form
  // only through Confirm.
  EXPECT_EQ(language->m_localizeTypeIndex, static_cast<int32_t>(LocaleLanguageType::Global));
  Click("Front/GuildLanguageChangePopup/Frame/Language1");
  Click("Front/GuildLanguageChangePopup/Frame/Confirm");
  EXPECT_EQ(form->m_guildLang, "KR");
  // The level: two steps up.
  Click(std::string(kForm) + "LevelPlus");
  Click(std::string(kForm) + "LevelPlus");
  // One step is 5 levels, so two clicks take the default of 10 to 20.
  EXPECT_EQ(form->m_levelRequire, 20);
  EXPECT_EQ(Sent("/Guild/UpdateInfo"), 0u);  // founding sends no update

  // Create, yes: Guild/Create, then the guild home.
  Click(std::string(kForm) + "CreateGroup/Create");
  ASSERT_NE(Box(), nullptr);
  // Clicking Create only opens the confirmation. The request waits for OnConfirm below.
  EXPECT_EQ(Sent("/Guild/Create"), 0u);
  // Both replies are prepared before OnConfirm, because a successful Guild/Create leads on to
  // Guild/Enter and each needs its answer ready when it is sent.
  Answer(Area::Guild, Action::Create,
         R"("info":{"guildid":9,"name":"Nine","level":1},"member":)" + Member(kMe, 2));
  Answer(Area::Guild, Action::Enter,
         R"("info":{"guildid":9,"name":"Nine","level":1},"members":[)" + Member(kMe, 2) + "]");
  Box()->OnConfirm();
  Done();
  ASSERT_EQ(Sent("/Guild/Create"), 1u);
  // Guild/Enter follows the founding, so Last() would return the wrong request. The loop looks for
  // the path instead.
  gametest::ServerRequest create;
  for (const auto& r : game_.requests())
    if (r.path == "/Guild/Create") create = r;
  EXPECT_EQ(Field(create, "name"), "Nine");
  EXPECT_EQ(Field(create, "emblemid"), "2");
  EXPECT_EQ(Field(create, "accepttype"), "0");
  EXPECT_EQ(Field(create, "guide"), "Welcome");
  EXPECT_EQ(Field(create, "lang"), "KR");
  EXPECT_EQ(Field(create, "reqlevel"), "20");
  // The form holds frame 1 by default, but founding does not send a frame at all, which is
  // different from sending an empty or negative one.
  EXPECT_EQ(Field(create, "frameid"), "<none>");
  EXPECT_FALSE(Shown("GuildCreateWithSettingPopup"));
  EXPECT_FALSE(Shown("GuildSearchPopup"));
  EXPECT_TRUE(Shown("GuildMainPopup"));
  // The saved language is not part of the form and would carry over to whatever runs next, so it
  // is set to English again.
  DataStorage::Option_Game::SaveLanguage(LocaleLanguageType::English, true);
}

TEST_F(GuildFoundingTest, TheLevelStepsStayWithinTheBoundsAndCreateChecksThePriceThenTheTexts) {
  GuildCreateWithSettingPopup* form = OpenForm();
  ASSERT_NE(form, nullptr);
  // A step is 5, cut off at 10 and 60: from 58 the sum 63 becomes 60, and from 12 the difference 7
  // becomes 10. At a bound a further step changes nothing, and 30 to 35 is the plain case.
  struct Case {
    int from;
    bool up;
    int to;
  } steps[] = {{58, true, 60}, {60, true, 60}, {12, false, 10}, {10, false, 10}, {30, true, 35}};
  for (const Case& c : steps) {
    form->m_levelRequire = c.from;
    c.up ? form->OnClickAddLevelRequire() : form->OnClickMinusLevelRequire();
    EXPECT_EQ(form->m_levelRequire, c.to) << c.from;
  }
  EXPECT_EQ(form->m_guildLevelRequireText->key, "ui_localize_guild_singin_level_detail");
  // The player holds 500, so 501 is refused and exactly 500 passes. The first row also has empty
  // texts, yet gets the cash toast, which proves the price is checked before the name and guide.
  // The next two rows each lack one text and get the same toast.
  struct Create {
    int64_t price;
    const char* name;
    const char* guide;
    const char* toast;  // nullptr: the confirmation opens
  } creates[] = {
      {501, "", "", "ERROR_NOT_ENOUGH_CASH"},  // the price in gold is tested in gold
      {300, "", "guide", "toast_guild_setting_not"},
      {300, "Nine", "", "toast_guild_setting_not"},
      {500, "Nine", "guide", nullptr},
  };
  for (const Create& c : creates) {
    SCOPED_TRACE(c.price);
    form->m_amount = c.price;
    form->HandleChangeGuildName(c.name);
    form->m_joinGuide = c.guide;
    // A toast left from the previous row would be read as this row's result, so it is hidden
    // before the click.
    GuiManager::Instance()->Hide("ToastMessagePopup");
    form->OnClickCreate();
    EXPECT_EQ(ToastKey(), c.toast ? c.toast : "");
    EXPECT_EQ(Box() != nullptr && Shown("ConfirmPopup"), c.toast == nullptr);
  }
  // The last row leaves its confirmation open. Cancelling it must send nothing, and neither may
  // the refused rows before it.
  Box()->OnCancel();
  EXPECT_EQ(Sent("/Guild/Create"), 0u);
}

TEST_F(GuildFoundingTest, TheSettingsFormSendsEachChangeAtOnceAndConfirmOnlyTheLevel) {
  Enter({Member(kMe, 2)});
  // The settings are written to the held guild before the form opens, since the form reads them
  // while it is being filled. A required level of 0 is shown as unlimited.
  guild().m_playerGuild->accepttype = 1;
  guild().m_playerGuild->reqlevel = 0;
  guild().m_playerGuild->guide = "come";
  GuildCreateWithSettingPopup* form = OpenForm();
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(drv::visible(form->m_createObject.get()));
  EXPECT_TRUE(drv::visible(form->m_settingButton.get()));
  EXPECT_EQ(form->m_guildNameText->GetText(), "Nine");
  EXPECT_EQ(form->m_joinGuide, "come");
  EXPECT_EQ(form->m_guildRequireDropdown->_nArrIndex, 1);
  EXPECT_EQ(form->m_guildLevelRequireText->key, "ui_localize_unlimited");
  EXPECT_EQ(form->m_guildEmblemIndex, 3);
  EXPECT_EQ(form->m_guildFrameIndex, 4);

  // A join-type change: Guild/UpdateInfo with only the join type set.
  Answer(Area::Guild, Action::UpdateInfo, "");
  // The list is opened first, then its third option is switched on. Index 2 is the value of the
  // join type, which is why the request below carries "2".
  form->m_guildRequireDropdown->ToggleDropdown();
  form->m_guildRequireDropdown->m_liToggle[2].toggle->set_is_on(true);
  Done();
  ASSERT_EQ(Sent("/Guild/UpdateInfo"), 1u);
  const gametest::ServerRequest& change = Last();
  EXPECT_EQ(Field(change, "accepttype"), "2");
  // A value of -1 marks a setting this request leaves alone, so one change can go out without
  // repeating the others.
  EXPECT_EQ(Field(change, "reqlevel"), "-1");
  EXPECT_EQ(Field(change, "emblemid"), "-1");
  // The form takes over the new join type as well, checked here after the reply has arrived.
  EXPECT_EQ(form->m_guildRequireType, AcceptType::IMMPOSSIBLE);

  // Confirm sends only the level requirement, then closes.
  form->OnClickAddLevelRequire();
  // The lower bound of 10 does not lift a step up from 0: the result is 0 + 5.
  EXPECT_EQ(form->m_levelRequire, 5);  // one step up from unlimited
  Answer(Area::Guild, Action::UpdateInfo, "");
  Click(std::string(kForm) + "Confirm");
  Done();
  ASSERT_EQ(Sent("/Guild/UpdateInfo"), 2u);
  const gametest::ServerRequest& confirm = Last();
  EXPECT_EQ(Field(confirm, "reqlevel"), "5");
  EXPECT_EQ(Field(confirm, "accepttype"), "-1");
  EXPECT_FALSE(Shown("GuildCreateWithSettingPopup"));
}

TEST_F(GuildFoundingTest, TheEmblemPopupOfAGuildShowsFramesByUseAndExpiry) {
  // The reply grants the guild frame 3 with an expiry time, and the last argument puts the guild
  // at level 3, just enough to unlock emblem 5.
  Enter({Member(kMe, 2)}, R"("frames":[{"type":"Guild","id":3,"expire":"2024-03-01T10:30:00"}])",
        3);
  auto* emblems =
      GuiManager::Instance()->Show<GuildEmblemSettingPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(emblems, nullptr);
  emblems->InitPopup(GuildEmblemSettingPopup::GuildEmblemSetType::FRAME);
  EXPECT_TRUE(drv::visible(emblems->m_toggleParent.get()));
  world().tick();
  std::vector<std::pair<int32_t, bool>> frames;  // frame, usable
  for (const auto& slot : emblems->m_scrollContent->GetInstnaceList()) {
    if (slot && slot->object().active_self())
      frames.emplace_back(slot->m_frameIndex, slot->m_isUsableFrame);
  }
  // Sorting makes the comparison independent of the order in which the popup arranges its slots.
  std::sort(frames.begin(), frames.end());
  // Frame 1 is usable because it is free, and frame 2 is not because the guild does not hold it.
  // For frame 3 the expected value is asked from the guild itself, so the result does not depend
  // on the date of the run.
  EXPECT_EQ(frames, (std::vector<std::pair<int32_t, bool>>{
                        {1, true}, {2, false}, {3, guild().IsNotExpireGuildFrame(3)}}));
  // The icon tab: at level 3 emblem 5 is unlocked.
  emblems->m_liToggle[0]->set_is_on(true);
  EXPECT_EQ(emblems->currentToggleType, GuildEmblemSettingPopup::GuildEmblemSetType::ICON);
  world().tick();
  for (const auto& slot : emblems->m_scrollContent->GetInstnaceList()) {
    if (slot && slot->object().active_self()) {
      EXPECT_TRUE(slot->m_isUnlock) << slot->m_emblemIndex;
    }
  }
}

TEST_F(GuildFoundingTest, NameAndNoticeRefusals) {
  // The allowed length runs from 2 to 12 letters: one and thirteen are refused, two and twelve
  // pass. "Nine" is refused only when it is already the current name, as the last row shows with
  // "Ten".
  struct NameCase {
    const char* name;
    const char* current;
    const char* refusal;  // "" the lock sound; nullptr: passes
  } names[] = {
      {"", "", ""},
      {"a", "", "ERROR_EXCEED_NICKNAME_MIN_LENGTH"},
      {"ab", "", nullptr},
      {"abcdefghijkl", "", nullptr},
      {"abcdefghijklm", "", "ui_not_allow_because_of_long_nickname"},
      {"Nine", "Nine", "ui_localize_nickname_inputfield_desc"},
      {"Ni ne", "Nine", "ui_not_allow_because_of_except"},  // a blank is no guild-name letter
      {"Nine", "Ten", nullptr},
  };
  for (const NameCase& c : names) {
    // A null result means the name passes, while an empty string is a refusal of its own. Both
    // sides are turned into text so that null becomes "pass" and never reaches the std::string
    // constructor.
    const char* got = GuildNameChangePopup::Refusal(c.name, c.current);
    EXPECT_EQ(got ? std::string(got) : std::string("pass"),
              c.refusal ? std::string(c.refusal) : std::string("pass"))
        << c.name;
  }
  // The limit itself is already too long: nine characters pass at 10 and ten do not. At -1 even an
  // empty text is refused. The last text is one character of three UTF-8 bytes, so it passes a
  // limit of 2 only because bytes are not what is counted.
  struct NoticeCase {
    const char* text;
    int32_t limit;
    bool refused;
  } notices[] = {{"123456789", 10, false},
                 {"1234567890", 10, true},
                 {"", -1, true},
                 {"\xED\x95\x9C", 2, false}};
  for (const NoticeCase& c : notices)
    EXPECT_EQ(!GuildNoticePopup::Refusal(c.text, c.limit).empty(), c.refused) << c.text;
}

TEST_F(GuildFoundingTest, TheNoticeOfAGuildIsFilteredSentAndToastedOnSuccess) {
  // The filter belongs to the shared LocalizeManager, so the end of the test empties it again.
  LocalizeManager::Instance()->AddFilter("bad");
  Enter({Member(kMe, 2)});
  std::vector<std::string> told;
  // The event is static and the handler holds a reference to the local vector, so the connection
  // must be removed before the test returns.
  engine::Connection seen =
      GuildManagePopup::OnChangeNotify.add([&](std::string n) { told.push_back(n); });
  auto* notice =
      GuiManager::Instance()->Show<GuildNoticePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(notice, nullptr);
  // False selects the guild's own notice. Founding uses the other kind, which hands the text to
  // the form and sends nothing.
  notice->InitPopup(false, "hello");
  EXPECT_EQ(notice->m_titleText->key, "ui_localize_guild_notice");
  notice->m_notifyInputField->set_text("a bad day");
  GuiManager::Instance()->Hide("ToastMessagePopup");
  Answer(Area::Guild, Action::UpdateInfo, "");
  notice->OnClickConfirm();
  EXPECT_EQ(ToastKey(), "");  // not before the reply
  Done();
  // Listeners receive the filtered text, with one star for each letter of the filtered word.
  EXPECT_EQ(told, std::vector<std::string>{"a *** day"});
  EXPECT_EQ(ToastKey(), "Toast_guild_notice_change");
  EXPECT_FALSE(Shown("GuildNoticePopup"));
  // Too long: refused with its toast, the popup stays.
  notice = GuiManager::Instance()->Show<GuildNoticePopup>(GuiManager::ELayerType::Front, true);
  // Ten characters meet the limit of 10 from the config row, so this is the shortest text that is
  // refused.
  notice->InitPopup(false, "0123456789");
  notice->OnClickConfirm();
  EXPECT_EQ(ToastKey(), "ui_not_allow_because_of_long_message");
  EXPECT_TRUE(Shown("GuildNoticePopup"));
  GuildManagePopup::OnChangeNotify.remove(seen);
  LocalizeManager::Instance()->InitFiltter({});
}

TEST_F(GuildFoundingTest, TheMasterNoticeNamesBothMastersAndShowsOnce) {
  // Member 20 is the former master, now at grade 0, and member 21 holds grade 2, the master's. The
  // notice takes both names from the member list.
  Enter({Member(kMe, 0), Member(20, 0), Member(21, 2)}, R"("oldmasterid":20)");
  auto* main = GuiManager::Instance()->Show<GuildMainPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(main, nullptr);
  main->InitPopup();
  auto* notice = GuiManager::Instance()->Find<GuildPastChangeMasterPopup>();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->m_beforeNickname->GetText(), "m20");
  EXPECT_EQ(notice->m_afterNickname->GetText(), "m21");
  // Opening the notice resets the id to 0, and that is what keeps it from showing a second time.
  EXPECT_EQ(guild().GuildBeforeMaster, 0);
  // A former master who left: an empty name.
  guild().GuildBeforeMaster = 99;
  notice->InitializePopup();
  EXPECT_EQ(notice->m_beforeNickname->GetText(), "");
}

TEST_F(GuildFoundingTest, TheCalendarTurnsAWaitingDayAttendedAndTheMailSendsNothing) {
  // ConditionOf needs only the two fields set here, so the popup is never shown. With attendance
  // at day 2 and a reward waiting, day 1 is received, day 2 waits and day 3 is still open. Once
  // the reward is no longer waiting, day 2 counts as received too.
  GuildCalanderPopup calendarRules;
  calendarRules.m_attendDay = 2;
  calendarRules.m_isNowReceiveReward = true;
  using C = GuildCalanderEntity::CONDITION;
  EXPECT_EQ(calendarRules.ConditionOf(1), C::RECEIVE);
  EXPECT_EQ(calendarRules.ConditionOf(2), C::RECEIVE_WAIT);
  EXPECT_EQ(calendarRules.ConditionOf(3), C::NONE);
  calendarRules.m_isNowReceiveReward = false;
  EXPECT_EQ(calendarRules.ConditionOf(2), C::RECEIVE);

  engine::SceneObject* root =
      engine::create_object("Root", &GuiManager::Instance()->FrontCanvas()->object());
  auto* day = root->add_component<GuildCalanderEntity>();
  day->m_condition = C::RECEIVE_WAIT;
  day->OnClickCalander();
  EXPECT_EQ(day->m_condition, C::RECEIVE);
  // Clearing the log leaves only the sound of the second click, on a day that is already received.
  engine::AudioLog::clear();
  day->OnClickCalander();
  EXPECT_EQ(testsupport::HeardClips(), std::vector<std::string>{"Effect_Lock"});

  // Requests made earlier in the test would spoil a check against zero, so the count is compared
  // before and after.
  const size_t before = game_.requests().size();
  GuildManager::Instance()->Send_GuildMail("t", "b", nullptr);
  EXPECT_EQ(game_.requests().size(), before);
}

}  // namespace

namespace {

TEST_F(GuildFoundingTest, ARenameOfAHeldGuildIsPaidSentAndShownOnTheMemberScreen) {
  Enter({Member(kMe, 2)});
  auto* manage =
      GuiManager::Instance()->Show<GuildManagePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(manage, nullptr);
  manage->InitPopup(GuildDefine::GUILD_MAP_TYPE::MAIN);
  // The notice action of the master's menu opens the notice editor on the current notice.
  manage->OnClickGuildManage();
  // The window keeps its buttons in a reused list, so inactive ones are skipped.
  // OnClickGuildManage has to run first to set them up.
  for (const auto& b : manage->m_guildManageWindow->m_cashingList)
    if (b && b->object().active_self() &&
        b->m_buttonType == GuildDefine::GUILD_MANAGE_BTN::GUILD_NOTIFY_CHANGE)
      b->OnClick();
  auto* notice = GuiManager::Instance()->Find<GuildNoticePopup>();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(notice->m_isJoinNotify);
  EXPECT_EQ(notice->m_notifyInputField->text(), "hello");
  notice->OnCancel();

  auto* name =
      GuiManager::Instance()->Show<GuildNameChangePopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(name, nullptr);
  name->InitPopup("");
  // The price is in gold and is tested in gold (no stars are held).
  EXPECT_EQ(name->m_costCurrencyText->GetText(), "300");
  // White is the colour of a price the player can pay.
  EXPECT_EQ(name->m_costCurrencyText->localizeTarget->color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(drv::visible(name->m_currencyParent[0].get()));
  // Entering the current name is refused on the spot, so only the later attempt with "Ten" counts
  // as a request.
  name->m_guildName->set_text("Nine");
  name->OnClickConfirm();
  EXPECT_EQ(ToastKey(), "ui_localize_nickname_inputfield_desc");  // the current name
  name->m_guildName->set_text("Ten");
  // The reply carries the new balance: 500 held less the price of 300 leaves 200.
  Answer(Area::Guild, Action::UpdateName, R"("currency":{"gold":200})");
  name->OnClickConfirm();
  EXPECT_TRUE(Shown("GuildNameChangePopup"));  // not before the reply
  Done();
  EXPECT_EQ(Sent("/Guild/UpdateName"), 1u);
  EXPECT_FALSE(Shown("GuildNameChangePopup"));
  // The member screen was open during the rename and shows the new name without being opened
  // again.
  EXPECT_EQ(manage->m_guildNameText->GetText(), "Ten");
}

}  // namespace
