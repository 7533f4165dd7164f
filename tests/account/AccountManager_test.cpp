/*
 * Drives AccountManager directly, with no network: login replies are decoded from JSON and handed
 * to the manager, then its getters, its update methods and the order of its outgoing calls are
 * checked. Hooks, OnChangeUserInfo handlers and the unlock refresh write to one shared trace, so a
 * single comparison covers both what was called and in which order. Loops that compare traces
 * clear it before each case. Server time is set by the tests themselves, so expiry dates can be
 * compared exactly.
 */
#include "account/AccountManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AccountFixture.h"
#include "model/DataStorage/Option_Game.h"
#include "support/DecodeJson.h"

namespace {

using accounttest::trace;
using engine::DateTime;
using testsupport::At;
using ZKShare::Define::LanguageCode;

class AccountManagerTest : public accounttest::AccountWorld {
 protected:
  // Takes the path of a decoded login reply without sending anything; members missing from the
  // JSON reach the manager as the record's defaults.
  void Login(const std::string& json) {
    account().SetUserDataInfo(testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(json));
  }
};

// Nearly every field has a value of its own, so a field copied into the wrong place shows up. The
// mail flag, the free nickname flag and the fast idle count are left out on purpose of the
// defaults checked below.
constexpr const char* kFullLogin = R"({"result":0,"now":"2024-03-01T12:00:00","token":"tok-1",
  "chatip":"10.0.0.2:7000","exp":420,"vippoint":35,"campaignchapter":3,"hcampaignchapter":1,
  "towerfloors":[12,3,0,4,1],"admin":true,"guildid":88,"guildname":"Night","currency":{"gold":900,
  "star":15,"pvecoin2":7},"lastidle":"2024-03-01T10:30:00","heroslot":60,"language":"JP",
  "tutorial":255,"basic":{"playerid":77,"nickname":"Ari","profileids":"3;5;7","gender":2,
  "level":12,"area":4,"campaign":"3-4","hcampaign":"1-2"},"message":"hello","passs":[{}],
  "olduser":true,"ibanners":[{}],"notices":[{},{}]})";

TEST_F(AccountManagerTest, LoginFillsTheStateInItsOrder) {
  // Writes down the clock's base time as well as the list sizes. Year 1 in the expected trace
  // proves that the notices were handed over while the clock had not yet taken the reply's time.
  AccountEnvironment::SetServiceNotices = [](auto banners, auto notices) {
    trace().push_back("notices " + std::to_string(banners->size()) + "," +
                      std::to_string(notices->size()) + " at " +
                      TimeManager::Instance()->BaseTime().to_iso());
  };
  // Reads the stored option rather than the account, so the trace shows that the language had been
  // saved by the time the event was sent.
  AccountEnvironment::EventLogin = [] {
    trace().push_back("login event, stored " +
                      engine::enum_name(DataStorage::Option_Game::LanguageCode()));
  };
  // The screens showing account data hear of the new account once it is filled in.
  auto changed = AccountManager::OnChangeUserInfo.add([] {
    // Reads the nickname through the manager inside the handler; had the event been raised before
    // the fields were filled, the trace would lack "Ari".
    trace().push_back("changed, nickname " + AccountManager::Instance()->GetUserData().nickname);
  });
  // If this advance were counted into the server time, the last check of the test would read a
  // time after 12:00.
  Advance(50.0);  // the manager started long before the reply
  Login(kFullLogin);
  // The signal is static, so the handler is taken off as soon as the login it observes is over.
  AccountManager::OnChangeUserInfo.remove(changed);
  const UserData d = account().GetUserData();
  EXPECT_EQ(d.token.reveal(), "tok-1");
  EXPECT_EQ(account().UserToken().reveal(), "tok-1");
  EXPECT_EQ(d.chatip, "10.0.0.2:7000");
  EXPECT_EQ(d.now, At(2024, 3, 1, 12));
  EXPECT_EQ(d.nickname, "Ari");
  EXPECT_EQ(d.level, 12);
  EXPECT_EQ(d.exp, 420);
  EXPECT_EQ(d.campaign, "3-4");
  EXPECT_EQ(d.hcampaign, "1-2");
  EXPECT_EQ(d.campaignchapter, 3);
  EXPECT_EQ(d.hcampaignchapter, 1);
  ASSERT_TRUE(d.towerFloors);
  EXPECT_EQ(*d.towerFloors, (std::vector<int32_t>{12, 3, 0, 4, 1}));
  EXPECT_TRUE(d.admin);
  EXPECT_EQ(d.guildid, 88);
  EXPECT_EQ(d.guildname, "Night");
  EXPECT_EQ(d.lastidle, At(2024, 3, 1, 10, 30));
  EXPECT_EQ(d.heroslot, 60);
  // These three members are absent from the reply and must come out as false, false and 0.
  EXPECT_FALSE(d.newmail);
  EXPECT_FALSE(d.nickfree);
  EXPECT_EQ(d.fastidleCount, 0);
  EXPECT_EQ(d.playerid, 77);
  EXPECT_EQ(d.language, "JP");
  EXPECT_EQ(d.tutorial, 255);
  EXPECT_EQ(d.vipPoint, 35);
  EXPECT_TRUE(d.olduser);
  ASSERT_TRUE(d.basic && d.passs);
  EXPECT_EQ(d.basic->area, 4);
  // The player's server is the area of the basic record, 4 here; without that record it is 0, as
  // the next test checks.
  EXPECT_EQ(account().PlayerServer(), 4);
  EXPECT_EQ(d.passs->size(), 1u);
  EXPECT_EQ(account().Gold(), 900);
  EXPECT_EQ(account().Cash(), 15);
  EXPECT_EQ(account().PveCoin2(), 7);
  // Compares addresses, not amounts: the manager and the user data share one currency record, so a
  // change to it is seen through both.
  EXPECT_EQ(account().GetCurrency().get(), d.currency.get());  // the record itself
  const SProfile p = account().GetPlayer();
  EXPECT_EQ(p.profileids, "3;5;7");
  EXPECT_EQ(p.gender, ZKShare::Define::Gender::FEMALE);
  EXPECT_EQ(p.message, "hello");
  EXPECT_EQ(p.language, LanguageCode::JP);
  // The notices come before the clock restarts; the language is stored before the login event.
  EXPECT_EQ(trace(), (std::vector<std::string>{"notices 1,2 at 0001-01-01T00:00:00",
                                               "login event, stored JP", "changed, nickname Ari"}));
  // The clock counts from the reply's arrival, not from the manager's start.
  EXPECT_EQ(TimeManager::Instance()->GetServerNow(), At(2024, 3, 1, 12));
}

// Only an exact, case-sensitive language name is accepted: "jp", an unknown word, an empty text
// and the number "3" all end as EN. The user data keeps the text as it was received, while the
// player's language and the stored option hold the resolved code.
TEST_F(AccountManagerTest, LoginLanguagesAndAbsentParts) {
  const std::pair<const char*, LanguageCode> languages[] = {
      {"KR", LanguageCode::KR},      {"BR", LanguageCode::BR}, {"jp", LanguageCode::EN},
      {"Klingon", LanguageCode::EN}, {"", LanguageCode::EN},   {"3", LanguageCode::EN}};
  for (const auto& [text, code] : languages) {
    Login(std::string(R"({"token":"t","language":")") + text + R"("})");
    EXPECT_EQ(account().GetPlayer().language, code) << text;
    EXPECT_EQ(account().GetUserData().language, text);
    EXPECT_EQ(DataStorage::Option_Game::LanguageCode(), code) << text;
  }
  // Lists and records the reply lacks stay absent, and nothing reading them fails.
  const UserData d = account().GetUserData();
  EXPECT_FALSE(d.towerFloors);
  EXPECT_FALSE(d.currency);
  EXPECT_FALSE(d.basic);
  EXPECT_FALSE(d.passs);
  EXPECT_EQ(account().Gold(), 0);
  EXPECT_EQ(account().PlayerServer(), 0);
  EXPECT_EQ(account().GetPlayer().profileids, "");
  // A reply's tower floor makes the list, the towers before it at floor 1.
  account().UpdateTowerFloor(2, 9);
  // Towers are counted from 0: index 2 on an absent list gives three entries, the first two filled
  // with 1 and the third set to 9.
  EXPECT_EQ(*account().GetUserData().towerFloors, (std::vector<int32_t>{1, 1, 9}));
}

// Pins down, for each update method, whether it raises OnChangeUserInfo, refreshes the unlocks,
// does both in a given order, or does neither. The cases run one after another on the same
// account, so the checks after the loop see the sum of all of them.
TEST_F(AccountManagerTest, UpdatesRaiseAndRefreshAsTheyShould) {
  int raised = 0;
  auto conn = AccountManager::OnChangeUserInfo.add([&] {
    ++raised;
    trace().push_back("event");
  });
  (void)conn;
  // Kept outside the case table so that its address can be compared after the loop with the record
  // the account holds.
  auto currency = std::make_shared<ZKShare::Define::SCurrency>();
  currency->gold = 5;
  struct Case {
    const char* name;
    std::function<void(AccountManager&)> run;
    std::vector<std::string> trace;
  };
  const std::vector<std::string> unlock{"unlock"}, event{"event"}, none{};
  const std::vector<std::string> unlockThenEvent{"unlock", "event"};
  const std::vector<std::string> eventThenUnlock{"event", "unlock"};
  // The order differs between methods: UpdateSAsset raises the event before the unlock refresh,
  // SetUserLevel after it. An update that changes no data can still refresh: difficulty 2 in
  // UpdateCampaign writes neither campaign text, yet gives "unlock". A null currency, in contrast,
  // does nothing at all.
  const Case cases[] = {
      {"UpdateSAsset", [&](AccountManager& a) { a.UpdateSAsset(currency); }, eventThenUnlock},
      {"UpdateSAsset none", [](AccountManager& a) { a.UpdateSAsset(nullptr); }, none},
      {"UpdateLevel", [](AccountManager& a) { a.UpdateLevel(3, 30); }, unlock},
      {"SetUserLevel", [](AccountManager& a) { a.SetUserLevel(4, 40); }, unlockThenEvent},
      {"LastIdle", [](AccountManager& a) { a.LastIdle(At(2024, 1, 1)); }, event},
      {"UpdateServerTime", [](AccountManager& a) { a.UpdateServerTime(At(2024, 1, 2)); }, none},
      {"UpdateCampaign", [](AccountManager& a) { a.UpdateCampaign(1, "2-3"); }, unlock},
      {"UpdateCampaign other", [](AccountManager& a) { a.UpdateCampaign(2, "9-9"); }, unlock},
      {"UpdateChapter", [](AccountManager& a) { a.UpdateChapter(0, 6); }, unlock},
      {"UpdateNewMail", [](AccountManager& a) { a.UpdateNewMail(true); }, none},
      {"UpdateHeroSlot", [](AccountManager& a) { a.UpdateHeroSlot(70); }, unlock},
      {"UpdateTowerFloor", [](AccountManager& a) { a.UpdateTowerFloor(1, 20); }, unlock},
      {"UpdateTowerFloor outside", [](AccountManager& a) { a.UpdateTowerFloor(5, 99); }, unlock},
      {"UpdateLanguage", [](AccountManager& a) { a.UpdateLanguage(LocaleLanguageType::French); },
       none},
      {"UpdateGuildId", [](AccountManager& a) { a.UpdateGuildId(12); }, none},
      {"UpdateFastIdleCount", [](AccountManager& a) { a.UpdateFastIdleCount(2); }, none},
      {"UpdateRewardPopup", [](AccountManager& a) { a.UpdateRewardPopup(nullptr); }, unlock},
      {"UpdateRewardIdlePopup",
       [](AccountManager& a) { a.UpdateRewardIdlePopup(At(2024, 1, 1), nullptr); }, unlock},
  };
  // The login itself raises the event; clearing the trace at the top of the loop keeps that out of
  // the first case.
  Login(kFullLogin);
  for (const Case& c : cases) {
    trace().clear();
    c.run(account());
    EXPECT_EQ(trace(), c.trace) << c.name;
  }
  const UserData d = account().GetUserData();
  EXPECT_EQ(d.currency.get(), currency.get());
  // SetUserLevel ran after UpdateLevel, so its 4 and 40 replace 3 and 30.
  EXPECT_EQ(d.level, 4);
  EXPECT_EQ(d.exp, 40);
  // Difficulty 1 writes the hcampaign text, while UpdateChapter with 0 writes campaignchapter.
  EXPECT_EQ(d.hcampaign, "2-3");
  EXPECT_EQ(d.campaign, "3-4");  // the other difficulty set nothing
  EXPECT_EQ(d.campaignchapter, 6);
  // Index 1 is overwritten with 20; index 5 is one past the five towers of the login, so the list
  // gains a sixth entry, 99.
  EXPECT_EQ(*d.towerFloors,
            (std::vector<int32_t>{12, 20, 0, 4, 1, 99}));  // a tower outside grows it
  // The locale type becomes the code's name in the user data and the code itself in the player's
  // profile; the two must stay in step.
  EXPECT_EQ(d.language, "FR");
  EXPECT_EQ(account().GetPlayer().language, LanguageCode::FR);
  EXPECT_EQ(d.guildid, 12);
  EXPECT_EQ(d.fastidleCount, 2);
  EXPECT_TRUE(d.newmail);
  // The new server time is taken as given, even though 2 January lies before the login's 1 March.
  EXPECT_EQ(TimeManager::Instance()->GetServerNow(), At(2024, 1, 2));
  // Both reward calls show a popup although the reward passed is null; the size is asserted first
  // because the next lines index the list.
  ASSERT_EQ(ui->shown.size(), 2u);
  EXPECT_EQ(ui->shown[0].kind, RecordingAccountUi::Kind::Reward);
  EXPECT_EQ(ui->shown[1].kind, RecordingAccountUi::Kind::IdleReward);
  EXPECT_EQ(ui->shown[1].clearTime, At(2024, 1, 1));
}

TEST_F(AccountManagerTest, VipPointsGrantEachLevelThenAnnounce) {
  // The level follows from the points already stored in the account, so the manager can learn the
  // old level only by asking before it stores the new points.
  AccountEnvironment::GetVipLevel = [this] { return account().GetUserData().vipPoint / 10; };
  AccountEnvironment::AddRewardVIP = [](int32_t l) {
    trace().push_back("reward " + std::to_string(l));
  };
  AccountEnvironment::ChangeVipLevel = [](int32_t a, int32_t b) {
    trace().push_back("change " + std::to_string(a) + "->" + std::to_string(b));
  };
  auto conn = AccountManager::OnChangeUserInfo.add([] { trace().push_back("event"); });
  (void)conn;
  struct Case {
    int32_t points;
    std::vector<std::string> trace;
  };
  // Each case starts from the level the one before it left. 35 points make level 3, so levels 1, 2
  // and 3 are rewarded; 39 is still level 3 and grants nothing; 12 drops to level 1, also without
  // a reward; 20 rises to level 2, which is rewarded again. The change call comes each time, even
  // for 3->3.
  const Case cases[] = {
      {35, {"reward 1", "reward 2", "reward 3", "event", "change 0->3"}},
      {39, {"event", "change 3->3"}},
      {12, {"event", "change 3->1"}},
      {20, {"reward 2", "event", "change 1->2"}},
  };
  for (const Case& c : cases) {
    trace().clear();
    account().UpdateVipPoint(c.points);
    EXPECT_EQ(trace(), c.trace) << c.points;
  }
}

TEST_F(AccountManagerTest, FramesExtendFromTheLaterOfNowAndExpiry) {
  const DateTime t0 = At(2024, 3, 1, 12);
  ServerAt(t0);
  // Builds the list a reply would carry from pairs of type and index.
  auto frames = [](std::vector<std::pair<std::string, int32_t>> list) {
    auto out = MakeSharedList<Shared<ZKShare::Define::SFrame>>();
    for (auto& [type, index] : list) {
      auto f = std::make_shared<ZKShare::Define::SFrame>();
      f->type = type;
      f->index = index;
      out->push_back(f);
    }
    return out;
  };
  EXPECT_FALSE(account().IsUseDecorateFrame(5));
  EXPECT_TRUE(account().IsUseDecorateFrame(1));  // free, not owned
  // A null list must be accepted and grant nothing.
  account().UpdateProfileDecorateFrame(nullptr);
  // Only entries of type "Frame" count: were "Guild" 5 taken as well, frame 5 would be granted
  // twice and expire after 60 days instead of 30. Index 99 has no row, and frame 7's row was
  // dropped on loading.
  account().UpdateProfileDecorateFrame(
      frames({{"Guild", 5}, {"Frame", 99}, {"Frame", 7}, {"Frame", 5}, {"Frame", 6}}));
  EXPECT_FALSE(account().GetProfileDecorate(99));
  EXPECT_FALSE(account().GetProfileDecorate(7));  // its row is not in use
  ASSERT_TRUE(account().GetProfileDecorate(5));
  EXPECT_EQ(account().GetProfileDecorate(5)->expire, t0.add_days(30));
  // A permanent frame has 0 days, so its stored expiry is simply the moment of the grant.
  EXPECT_EQ(account().GetProfileDecorate(6)->expire, t0);
  // Granted again while valid: thirty more days from the old expiry.
  ServerAt(t0.add_days(10));
  // Day 10 lies before the old expiry on day 30, so the 30 days are added to that: day 60, not day
  // 40.
  account().UpdateProfileDecorateFrame(frames({{"Frame", 5}}));
  EXPECT_EQ(account().GetProfileDecorate(5)->expire, t0.add_days(60));
  // 1 March plus 60 days is 30 April, and the hour of the first grant, 12:00, is kept.
  EXPECT_EQ(account().GetProfileDecorateExpireDate(5),
            "ui_localize_guild_border_expire[2024,04,30,12,00]");
  // For a frame that is not owned the text is empty rather than a date.
  EXPECT_EQ(account().GetProfileDecorateExpireDate(8), "");
  EXPECT_TRUE(account().IsUseDecorateFrame(5));
  // Expired: unusable, and a new grant restarts from now.
  ServerAt(t0.add_days(100));
  EXPECT_FALSE(account().IsUseDecorateFrame(5));
  // Its stored expiry, t0, is long past by now, so a permanent frame must be recognised by its
  // row's 0 days and not by its date.
  EXPECT_TRUE(account().IsUseDecorateFrame(6));  // permanent
  account().UpdateProfileDecorateFrame(frames({{"Frame", 5}, {"Guild", 6}}));
  // Day 60 has passed, so the 30 days count from day 100, giving day 130. The "Guild" entry leaves
  // frame 6 as it was.
  EXPECT_EQ(account().GetProfileDecorate(5)->expire, t0.add_days(130));
  EXPECT_EQ(account().GetProfileDecorate(6)->expire, t0);
}

// The frame is the second of the ids separated by semicolons. When it can't be used it becomes 1,
// the free default, and the other ids keep their places.
TEST_F(AccountManagerTest, ExpiredProfileFrameFallsBackToTheDefault) {
  ServerAt(At(2024, 3, 1));
  struct Case {
    std::string ids, after;
    bool toast;
    std::string named;  // the toast names the expired frame, localized (here "key[]")
  };
  // No frame has been granted in this test, so 5 and 6 both count as unusable, 6 in spite of being
  // permanent. With fewer than two ids there is nothing to replace, and the text is left alone.
  const Case cases[] = {
      {"3;5;7", "3;1;7", true, "Gold[]"},  // frame 5 not owned
      {"3;6", "3;1", true, "Star[]"},      // two ids are enough
      {"3;9;7", "3;1;7", true, ""},        // a frame without a row has no name
      {"3;1;7", "3;1;7", false, ""},       // the free default
      {"3", "3", false, ""},               // no frame to check
      {"", "", false, ""},
  };
  for (const Case& c : cases) {
    ui->shown.clear();
    // The check works on this profile object and rewrites its own ids; the account needs no login
    // for it.
    SProfile p(c.ids, LanguageCode::EN, ZKShare::Define::Gender::NONE, "");
    p.CheckProfileExpire();
    EXPECT_EQ(p.profileids, c.after) << c.ids;
    // An assertion, so that a missing toast ends the test before the first entry is read.
    ASSERT_EQ(ui->shown.size(), c.toast ? 1u : 0u) << c.ids;
    if (c.toast) {
      EXPECT_EQ(ui->shown[0].key, "ui_toast_expire_user_profileframe");
      EXPECT_EQ(ui->shown[0].duration, 3.0f);
      EXPECT_EQ(ui->shown[0].params, (std::vector<std::string>{c.named}));
    }
  }
}

TEST_F(AccountManagerTest, HeroSlotsAndCombatPowerPushes) {
  Login(kFullLogin);
  EXPECT_EQ(account().HeroSlot(), 60);
  // Until now both hooks were unset and added nothing to the 60 of the login. With them the count
  // is 60 + 5 + 3 = 68.
  AccountEnvironment::GetAddHeroSlotCount = [] { return 5; };
  AccountEnvironment::HousingHeroInvenEffect = [] { return 3; };
  EXPECT_EQ(account().HeroSlot(), 68);

  AccountEnvironment::UpdateAllCp = [](int64_t v) {
    trace().push_back("all " + std::to_string(v));
  };
  AccountEnvironment::UpdateArenaCp = [](int64_t v) {
    trace().push_back("arena " + std::to_string(v));
  };
  AccountEnvironment::UpdateWorldArenaCp = [](int64_t v) {
    trace().push_back("world " + std::to_string(v));
  };
  trace().clear();
  // With no ChatConnected hook set, the account counts as not connected and none of the three
  // values is passed on.
  account().Send_AccountUpdateCP(nullptr, 1, 2, 3);  // no chat connection
  EXPECT_TRUE(trace().empty());
  AccountEnvironment::ChatConnected = [] { return true; };
  // Each value has its own receiver and is passed on only when above 0: the first call leaves just
  // the arena's 5000, the second drops the 0 in the middle.
  account().Send_AccountUpdateCP(nullptr, -1, 5000, -1);
  account().Send_AccountUpdateCP(nullptr, 10, 0, 30);
  EXPECT_EQ(trace(), (std::vector<std::string>{"arena 5000", "all 10", "world 30"}));
}

TEST_F(AccountManagerTest, RestartEmptiesTheStateAndEvents) {
  // Gives the account a token, a player and a clock, so that the empty values below can only come
  // from the restart.
  Login(kFullLogin);
  auto a = AccountManager::OnChangeUserInfo.add([] {});
  auto b = AccountManager::OnCallbackTop.add([] {});
  (void)a;
  (void)b;
  // The first toggle turns the flag on; it must be off again in the new manager.
  EXPECT_TRUE(account().ToggleRevertFree());
  // Releasing the singletons also empties the static signals: the two handlers above are never
  // removed by hand, yet both counts fall to 0.
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  EXPECT_EQ(AccountManager::OnChangeUserInfo.count(), 0u);
  EXPECT_EQ(AccountManager::OnCallbackTop.count(), 0u);
  // This call creates the next manager. The reference must be taken after the release, since one
  // taken earlier would point to the old object.
  AccountManager& fresh = account();
  EXPECT_TRUE(fresh.UserToken().empty());
  EXPECT_EQ(fresh.PlayerID(), 0);
  EXPECT_FALSE(fresh.GetStatusRevertFree());
  EXPECT_EQ(fresh.GetPlayer().profileids, "");
  // The clock is a singleton too and goes back to its unset base time, so the new session doesn't
  // inherit the old server time.
  EXPECT_EQ(TimeManager::Instance()->BaseTime().year(), 1);
}

}  // namespace
