// The chat state: the channel order, the rewrite of a logged message, each hub event's channels,
// logs and unread counts (a blocked sender leaving no trace), the whisper queue, the language
// move, the lucky and administrator notices, and the window's own private messages.
// The device clock stands one hour behind the server, so a logged time is the received one
// minus an hour.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountServices.h"
#include "content/chat/ChatHooks.h"
#include "content/chat/ChatServerLogger.h"
#include "content/friends/FriendManager.h"
#include "core/TimeManager.h"
#include "engine/base/device_clock.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace {

using ChatSystem::ChannelInfo;
using Room = ChatServerLogger::Room;
using SMessage = ChatServerLogger::SMessage;
namespace Chatting = DataStorage::DATA_CHATTING;

// SetUp makes 7 the logged-in account and puts 99 on the blacklist. 42 and 43 are ordinary other
// players; having two shows that counting doesn't depend on one sender.
constexpr int64_t kMe = 7, kKim = 42, kBlocked = 99, kLee = 43;

// All test times fall on one day, so hours can be compared at a glance. The result of from_fields
// is dereferenced unchecked, so hour and minute must form a real time.
engine::DateTime At(int hour, int minute) {
  return *engine::DateTime::from_fields(2024, 5, 1, hour, minute, 0);
}

// Makes a new message on every call, with its time on the server's clock. Logging rewrites the
// object it is given, so a message handed over twice would have its time moved twice.
Shared<SMessage> Msg(int64_t sender, std::string text, engine::DateTime time = At(10, 0)) {
  auto m = std::make_shared<SMessage>();
  m->time = time;
  m->playerid = sender;
  m->nickname = sender == kKim ? "Kim" : sender == kMe ? "Me" : "P" + std::to_string(sender);
  m->profileids = "1;2;3";
  m->msg = std::move(text);
  return m;
}

// Leaves channeltype at its default, which the logger takes as a group room keyed by groupid. The
// records list is set even when it has no entries, unlike the room without records in the login
// test.
Shared<Room> GroupRoom(std::string name, std::vector<Shared<SMessage>> records) {
  auto r = std::make_shared<Room>();
  r->groupid = std::move(name);
  r->records = std::make_shared<std::vector<Shared<SMessage>>>(std::move(records));
  return r;
}

// Lists the unique keys in the order of GetInfoList. For a private chat the key is the other
// player's id as text, such as "42", and not the name shown.
std::vector<std::string> Keys(ChatServerLogger& logger) {
  std::vector<std::string> keys;
  for (const auto& info : logger.GetInfoList()) keys.push_back(info->uniquekey);
  return keys;
}

// Keeps the logger with the state its hooks reach: the whisper queue, a switch for the chat window
// and counters for the signals raised. Tests change windowOpen_ between calls and the hook reads
// it anew each time.
class ChatState : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    AccountServices::Install();
    // The device reads 9:00 and the account answer below says 10:00. That difference is the hour
    // by which logged times are moved throughout these tests.
    engine::DeviceClock::set_local_now(At(9, 0));
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"t","now":"2024-05-01T10:00:00",)"
            R"("basic":{"playerid":7,"nickname":"Me"}})"));
    FriendManager::Instance()->SetBlacklist(MakeSharedList<int64_t>({kBlocked}));
    DataStorage::Option_Game::SaveWhisperNotice(true);
    // The logger gets a plain pointer to the fixture's own deque, so a test can read and clear the
    // queue directly.
    logger_.whisperQueue = &whispers_;
    ChatHooks::IsOpenChatWindow = [this] { return windowOpen_; };
    ChatHooks::ChannelInitalize = [this] { ++channelInits_; };
    whisperSignal_ = ChatHooks::OnWhisper.add([this] { ++whisperRaised_; });
  }
  // The hooks are shared by the whole program and their lambdas capture the fixture or a test's
  // locals, so they have to be emptied before those are gone. Hooks that only single tests install
  // are reset here too, which covers a test that stops early at an ASSERT.
  void TearDown() override {
    ChatHooks::OnWhisper.remove(whisperSignal_);
    ChatHooks::IsOpenChatWindow = nullptr;
    ChatHooks::ChannelInitalize = nullptr;
    ChatHooks::MaskFilteredWords = nullptr;
    ChatHooks::LuckyNotice = nullptr;
    ChatHooks::AdminNotice = nullptr;
    ChatHooks::HeroGradeColor = nullptr;
    ChatHooks::UnitGradeName = nullptr;
    DataStorage::Environment::ServerNow = nullptr;
    engine::DeviceClock::use_system();
    SingletonWorld::TearDown();
  }

  ChatServerLogger logger_;
  std::deque<std::string> whispers_;
  bool windowOpen_ = false;
  int channelInits_ = 0;
  int whisperRaised_ = 0;
  engine::Connection whisperSignal_;
};

TEST_F(ChatState, ANewKeyTakesTheMostRecentlyFreedPlaceAndReplacingKeepsItsPlace) {
  const auto add = [&](const char* key) {
    logger_.AddChannelInfo(std::make_shared<ChannelInfo>(key));
  };
  for (const char* k : {"A", "B", "C"}) add(k);
  // Frees the second place, which D then takes, giving A, D, C. Appending D at the end would give
  // A, C, D.
  logger_.DeleteChannelInfo("B");
  add("D");
  EXPECT_EQ(Keys(logger_), (std::vector<std::string>{"A", "D", "C"}));
  logger_.DeleteChannelInfo("A");
  logger_.DeleteChannelInfo("C");
  add("E");  // C's place, the last freed
  add("F");  // then A's
  add("G");  // then the end
  EXPECT_EQ(Keys(logger_), (std::vector<std::string>{"F", "D", "E", "G"}));
  // The second argument is the unique key and the first the name, so this entry matches the
  // existing D and replaces it where it stands.
  auto renamed = std::make_shared<ChannelInfo>("Kim", "D");
  logger_.AddChannelInfo(renamed);
  EXPECT_EQ(Keys(logger_), (std::vector<std::string>{"F", "D", "E", "G"}));
  EXPECT_EQ(logger_.FindChannelInfo("D"), renamed);
  logger_.SetCurrentChannel(renamed);
  logger_.ClearChannelInfo();
  EXPECT_EQ(logger_.GetCurrentChannel(), nullptr);
  add("H");
  add("I");
  EXPECT_EQ(Keys(logger_), (std::vector<std::string>{"H", "I"})) << "clearing starts over";
}

TEST_F(ChatState, ALogEntryRewritesItsMessageInPlace) {
  // Replaces each "bad" until none is found. The loop ends because the replacement doesn't contain
  // the searched word.
  ChatHooks::MaskFilteredWords = [](const std::string& text) {
    std::string out = text;
    for (size_t at; (at = out.find("bad")) != std::string::npos;) out.replace(at, 3, "***");
    return out;
  };
  // The bytes C2 A0 are a no-break space in UTF-8. Trailing spaces of both kinds are cut, also
  // when mixed, while leading and inner ones stay. A text that is empty from the start is still
  // logged.
  struct Case {
    const char* received;
    const char* logged;
  } cases[] = {
      {"hello bad  ", "hello ***"},
      {"hi\xC2\xA0 \xC2\xA0", "hi"},
      {" keep\xC2\xA0inner ", " keep\xC2\xA0inner"},
      {"", ""},
  };
  for (const Case& c : cases) {
    Shared<SMessage> msg = Msg(kKim, c.received, At(11, 30));
    Shared<ChatSystem::ChatLog> entry = logger_.AddChatLog("Area", msg);
    EXPECT_EQ(entry->message, msg) << "the same message object";
    EXPECT_EQ(msg->msg, c.logged) << c.received;
    EXPECT_EQ(msg->time, At(10, 30)) << "an hour earlier, on the device's clock";
  }
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo("Area")), 4);
  // One of the four entries is left. The last case logged the empty text, so an empty message at
  // the front shows that the older ones were removed.
  logger_.RemovePartsChatLog("Area", 1);
  ASSERT_EQ(logger_.ChatLogCount(ChannelInfo("Area")), 1);
  EXPECT_EQ(logger_.GetChatLogs(ChannelInfo("Area")).front()->message->msg, "") << "the newest";
}

TEST_F(ChatState, TheLoginAnswerRebuildsTheChannelsAndCountsWhatCameAfterTheStoredTime) {
  logger_.AddChannelInfo(std::make_shared<ChannelInfo>("Old"));
  logger_.AddChatLog("Old", Msg(kKim, "gone"));
  // Stores a count of zero together with the time of reading. The login answer counts from that
  // time, so the stamp has to be there before TCLoginAck.
  Chatting::SetReadInChattingCount("Area", 0);  // stamped at 10:00 server time
  auto whisper = std::make_shared<Room>();
  whisper->channeltype = 1;
  whisper->toplayerid = kKim;
  whisper->nickname = "Kim";
  whisper->records = MakeSharedList<Shared<SMessage>>({Msg(kKim, "psst", At(11, 5))});
  // The room has a name and a message, so its kind 5 is the one thing that can keep it out of the
  // channels.
  auto unknown = GroupRoom("Strange", {Msg(kKim, "x")});
  unknown->channeltype = 5;
  auto noRecords = std::make_shared<Room>();
  noRecords->groupid = "Guild.3";
  // Of Area's six records, the 9:30 one is logged but too early to count, 10:30 and 11:30 are
  // logged and counted, the player's own is logged only, the blocked sender's is neither, and the
  // null is skipped. That makes four logged and two unread.
  auto rooms = MakeSharedList<Shared<Room>>(
      {GroupRoom("Area", {Msg(kKim, "old", At(9, 30)), Msg(kLee, "after", At(10, 30)),
                          Msg(kKim, "new", At(11, 30)), Msg(kMe, "mine", At(12, 0)),
                          Msg(kBlocked, "spam", At(12, 0)), nullptr}),
       nullptr, whisper, unknown, noRecords});
  windowOpen_ = true;
  logger_.TCLoginAck(rooms);

  EXPECT_EQ(Keys(logger_), (std::vector<std::string>{"Area", "42", "Guild.3"}))
      << "no nil room, no unknown kind, nothing kept from before";
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo("Old")), 0);
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo("Area")), 4) << "the blocked sender's is not logged";
  // Logging moves the 10:30 message to 9:30 on the device's clock. Comparing that moved time with
  // the 10:00 stamp would miss it and give 1.
  EXPECT_EQ(Chatting::GetReadInChattingCount("Area"), 2)
      << "another player's messages sent at or after 10:00, both on the server's clock";
  const auto kim = logger_.FindChannelInfo("42");
  ASSERT_NE(kim, nullptr);
  EXPECT_TRUE(kim->IsWhisper());
  EXPECT_EQ(kim->channelname, "Kim");
  // This room was never read, so the server's present time of 10:00 stands in for the stamp, and
  // the message of 11:05 comes after it.
  EXPECT_EQ(Chatting::GetReadInChattingCount("42"), 1) << "no stored time reads as now";
  EXPECT_EQ(channelInits_, 1) << "the shown chat window takes its channel anew";
  // A null room list is taken like an empty one: the channels from the answer before are cleared
  // and none are added.
  logger_.TCLoginAck(nullptr);
  EXPECT_TRUE(logger_.GetInfoList().empty());
}

TEST_F(ChatState, UnreadCountsHoldWhicheverClockLeadsAndReconnectsCountNothingTwice) {
  // The area was read at 10:00 server time; a message before it is read, one after it is not,
  // and one at that very instant is not either. Then it is read again at 11:00 and each
  // reconnect brings the same records back. The device's clock stands an hour off the server's
  // either way.
  const auto readAt = [](engine::DateTime serverTime) {
    // The lambda holds its own copy of the time, since it stays installed after readAt returns.
    // Storing the count then stamps it with this time.
    DataStorage::Environment::ServerNow = [serverTime] { return serverTime; };
    Chatting::SetReadInChattingCount("Area", 0);
  };
  // Builds new messages for every login. Reusing them would let each login move their times by
  // another hour and spoil the comparison.
  const auto rooms = [] {
    return MakeSharedList<Shared<Room>>(
        {GroupRoom("Area", {Msg(kKim, "read", At(9, 30)), Msg(kKim, "at the read time", At(10, 0)),
                            Msg(kLee, "unread", At(10, 30))})});
  };
  for (int deviceLead : {-1, 1}) {
    SCOPED_TRACE("device lead " + std::to_string(deviceLead) + "h");
    // The device clock is set before the base time, so the server's 11:00 is paired with a device
    // reading 10:00 in the first round and 12:00 in the second.
    engine::DeviceClock::set_local_now(At(11 + deviceLead, 0));
    TimeManager::Instance()->SetBaseTime(At(11, 0));
    readAt(At(10, 0));
    logger_.TCLoginAck(rooms());
    EXPECT_EQ(Chatting::GetReadInChattingCount("Area"), 2) << "the first answer";
    readAt(At(11, 0));
    // All three records now lie before the 11:00 stamp. With the device ahead, 10:30 is logged as
    // 11:30, so a comparison by logged time would count it again on every reconnect.
    for (int reconnect = 1; reconnect <= 3; ++reconnect) {
      logger_.TCLoginAck(rooms());
      EXPECT_EQ(Chatting::GetReadInChattingCount("Area"), 0) << "reconnect " << reconnect;
    }
  }
}

TEST_F(ChatState, LogsKeepTheNewestOfABoundedNumberOfRoomsAndTheCountsStayWhole) {
  constexpr int kEntries = ChatSystem::kLogEntriesPerRoom, kRooms = ChatSystem::kLoggedRooms;
  // The texts are running numbers, so the first one still in the log tells how many were dropped.
  // No channel is current, so each message counts as unread.
  for (int i = 0; i < 5000; ++i) logger_.TCChatGroupAck(0, "Area", Msg(kKim, std::to_string(i)));
  const ChatServerLogger::LogList& area = logger_.GetChatLogs(ChannelInfo("Area"));
  ASSERT_EQ(area.size(), static_cast<size_t>(kEntries));
  EXPECT_EQ(area.front()->message->msg, std::to_string(5000 - kEntries)) << "the oldest went";
  EXPECT_EQ(area.back()->message->msg, "4999");
  EXPECT_EQ(Chatting::GetReadInChattingCount("Area"), 5000) << "every message still counts";

  // Area is now the room written longest ago; reading it keeps it while others push rooms out.
  logger_.SetCurrentChannel(std::make_shared<ChannelInfo>("Area"));
  // Ten more whisper rooms than the limit, and Area holds a place as well. That leaves kRooms - 1
  // whispers with a log, so the first eleven senders, from 1000 on, lose theirs.
  for (int64_t sender = 1000; sender < 1000 + kRooms + 10; ++sender)
    logger_.TCChatPrivateAck(Msg(sender, "hi"));
  int kept = 0;
  for (int64_t sender = 1000; sender < 1000 + kRooms + 10; ++sender)
    kept += logger_.ChatLogCount(ChannelInfo(std::to_string(sender))) > 0 ? 1 : 0;
  EXPECT_EQ(kept, kRooms - 1) << "the current room's log takes one of the places";
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo("1000")), 0) << "the first whisper went first";
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo(std::to_string(1000 + kRooms + 9))), 1);
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo("Area")), kEntries);
  EXPECT_EQ(Chatting::GetReadInChattingCount("1000"), 1) << "a dropped log keeps its count";
}

// Each case uses its own group, so its log starts empty and holds one entry after the first pass
// and two after the second. The player's own message opens the channel and is logged but doesn't
// count, and an open window changes nothing for groups.
TEST_F(ChatState, AGroupMessageCountsUnlessItIsMineOrForTheCurrentChannel) {
  struct Case {
    const char* current;  // "" for none
    const char* group;
    int64_t sender;
    bool channel;
    int unread;
  } cases[] = {
      {"Area", "Area", kKim, true, 0},   {"Area", "Lang.EN.0", kKim, true, 1},
      {"Area", "Guild.1", kMe, true, 0}, {"Area", "Guild.2", kBlocked, false, 0},
      {"", "Area.2", kKim, true, 1},
  };
  for (const Case& c : cases) {
    logger_.SetCurrentChannel(c.current[0] ? std::make_shared<ChannelInfo>(c.current) : nullptr);
    for (bool open : {false, true}) {
      windowOpen_ = open;
      // The stored count grows from one pass to the next, so the difference is checked, not the
      // total.
      const int before = Chatting::GetReadInChattingCount(c.group);
      logger_.TCChatGroupAck(0, c.group, Msg(c.sender, "hi"));
      EXPECT_EQ(logger_.FindChannelInfo(c.group) != nullptr, c.channel) << c.group;
      EXPECT_EQ(logger_.ChatLogCount(ChannelInfo(c.group)), c.channel ? (open ? 2 : 1) : 0);
      EXPECT_EQ(Chatting::GetReadInChattingCount(c.group) - before, c.unread)
          << c.group << (open ? " with the window open" : "");
    }
  }
}

// A private message counts as read only when the window is open and the sender's channel is the
// current one; either alone isn't enough. The whisper option governs the queue and its signal and
// not the count, as the last case shows with one unread and nothing queued.
TEST_F(ChatState, APrivateMessageCountsAndQueuesItsSenderUnlessItsChannelIsBeingRead) {
  struct Case {
    bool open;
    const char* current;
    bool option;
    int unread;
    bool queued;
  } cases[] = {
      {true, "42", true, 0, false}, {false, "42", true, 1, true},     {true, "Area", true, 1, true},
      {true, "", true, 1, true},    {false, "Area", false, 1, false},
  };
  for (const Case& c : cases) {
    // Queue and signal counter start at zero in each case, while channel, log and stored count
    // carry on. That is why the log holds five entries after the loop.
    whispers_.clear();
    whisperRaised_ = 0;
    windowOpen_ = c.open;
    DataStorage::Option_Game::SaveWhisperNotice(c.option);
    logger_.SetCurrentChannel(c.current[0] ? std::make_shared<ChannelInfo>(c.current) : nullptr);
    const int before = Chatting::GetReadInChattingCount("42");
    logger_.TCChatPrivateAck(Msg(kKim, "hey"));
    const std::string what = std::string(c.open ? "open on " : "closed on ") + c.current;
    EXPECT_EQ(Chatting::GetReadInChattingCount("42") - before, c.unread) << what;
    EXPECT_EQ(whispers_, c.queued ? std::deque<std::string>{"Kim"} : std::deque<std::string>{})
        << what;
    EXPECT_EQ(whisperRaised_, c.queued ? 1 : 0) << what;
  }
  ASSERT_NE(logger_.FindChannelInfo("42"), nullptr);
  EXPECT_EQ(logger_.FindChannelInfo("42")->channelname, "Kim");
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo("Kim", "42")), 5);

  // The signal counter is still zero from the last case, which queued nothing, so a zero after
  // this message shows that the blocked sender raised none. A last case that queues would break
  // this check.
  logger_.TCChatPrivateAck(Msg(kBlocked, "spam"));
  EXPECT_EQ(logger_.FindChannelInfo("99"), nullptr);
  EXPECT_EQ(Chatting::GetReadInChattingCount("99"), 0);
  EXPECT_EQ(whisperRaised_, 0);
}

TEST_F(ChatState, LeavingAPrivateChatKeepsItsLogForTheNextMessage) {
  logger_.AddChannelInfo(std::make_shared<ChannelInfo>("Area"));
  logger_.TCChatPrivateAck(Msg(kKim, "hi"));
  // The player's own message is logged when it is sent, without waiting for the hub, under the
  // account's id and nickname. Its inner no-break space is kept.
  logger_.CTChatPrivateReq(kKim, "hello\xC2\xA0there");
  const auto& log = logger_.GetChatLogs(ChannelInfo("Kim", "42"));
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1]->message->playerid, kMe);
  EXPECT_EQ(log[1]->message->nickname, "Me");
  EXPECT_EQ(log[1]->message->msg, "hello\xC2\xA0there");
  // Removes the channel but not its log. The reference taken above is read again at the end, so
  // the log must also stay the same object when the next message brings the channel back.
  logger_.CTExitPrivateReq(kKim);
  EXPECT_EQ(Keys(logger_), (std::vector<std::string>{"Area"}));
  logger_.TCChatPrivateAck(Msg(kKim, "back"));
  EXPECT_EQ(Keys(logger_), (std::vector<std::string>{"Area", "42"}));
  EXPECT_EQ(log.size(), 3u) << "the old log and the new message";
}

TEST_F(ChatState, TheLanguageMoveReplacesTheLanguageRoomInItsPlaceWithoutCounting) {
  auto rooms = MakeSharedList<Shared<Room>>({GroupRoom("Area", {}),
                                             GroupRoom("Lang.EN.0", {Msg(kKim, "old")}),
                                             GroupRoom("Guild.1", {})});
  logger_.TCLoginAck(rooms);
  // The name begins with "Lang" but the key is 50, so looking for the language room by the name
  // shown would also hit this private chat.
  logger_.AddChannelInfo(std::make_shared<ChannelInfo>("Langley", "50"));
  // Opened after the login answer, so the one channel initialisation checked below belongs to the
  // language move.
  windowOpen_ = true;
  // Both messages are dated 23:00, later than any time of reading, so a count of zero shows that
  // the move doesn't count records as the login does. The blocked sender's message is left out of
  // the log here too.
  logger_.TCMoveLangChannelAck(
      GroupRoom("Lang.EN.2", {Msg(kKim, "a", At(23, 0)), Msg(kBlocked, "b", At(23, 0))}));
  EXPECT_EQ(Keys(logger_), (std::vector<std::string>{"Area", "Lang.EN.2", "Guild.1", "50"}))
      << "the whisper partner named Langley is no language room";
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo("Lang.EN.0")), 0);
  EXPECT_EQ(logger_.ChatLogCount(ChannelInfo("Lang.EN.2")), 1);
  EXPECT_EQ(Chatting::GetReadInChattingCount("Lang.EN.2"), 0);
  EXPECT_EQ(channelInits_, 1);
}

TEST_F(ChatState, TheLuckyNoticeNamesTheGradeAndTheHeroAndTheAdminNoticeGoesAsItIs) {
  auto group = registrytest::MakeMinimalGroup();
  auto unit = registrytest::AddRow(group->UnitBaseTable);
  unit->Index = unit->ID = 1001;
  unit->INITGrade = 4;
  unit->Name = "unit_name_1001";
  ASSERT_TRUE(TableManager::Init(group).ok());
  // The colour reaches the notice as six hex digits without alpha. For 1, 0.5, 0 that is FF8000,
  // with 0.5 x 255 = 127.5 rounded up to 128, which is 80. Any other grade gets the default
  // colour, so a wrong grade would show.
  ChatHooks::HeroGradeColor = [](int32_t grade) {
    return grade == 4 ? engine::Color{1, 0.5f, 0, 1} : engine::Color{};
  };
  ChatHooks::UnitGradeName = [](int32_t grade) { return "grade " + std::to_string(grade); };
  std::vector<std::string> shown;
  ChatHooks::LuckyNotice = [&](const std::string& nick, const std::string& hex,
                               const std::string& gradeName, const std::string& hero) {
    shown.push_back(nick + "|" + hex + "|" + gradeName + "|" + hero);
  };
  ChatHooks::AdminNotice = [&](const std::string& text) { shown.push_back("admin|" + text); };
  // The nickname's markup has to arrive unchanged, which shows that the logger neither strips nor
  // escapes it before calling the hook.
  logger_.TCLuckyAck(1001, "<b>Kim</b>");
  logger_.TCLuckyAck(555, "Lee");  // no such unit: skipped
  logger_.TCAdminNoticeAck("maintenance at 5");
  EXPECT_EQ(shown, (std::vector<std::string>{"<b>Kim</b>|FF8000|grade 4|unit_name_1001",
                                             "admin|maintenance at 5"}));
}

}  // namespace
