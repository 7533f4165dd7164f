// The chat hub's protocol without a server: the method ids, the packing of every call's
// arguments, the records as arrays, and the events' dispatch to the receiver. Frames and records
// are written with the loopback hub's own MessagePack writer (the server's side of the wire).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/chat/ChatHubClient.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatRecords.h"
#include "engine/io/msgpack.h"
#include "engine/io/rpc/hub_frame.h"
#include "support/net/LoopbackChatHub.h"

namespace {

using namespace ChatApp::Shared::Hubs;
using namespace ChatApp::Shared::MessagePackObjects;
using Hub = gametest::LoopbackChatHub;

// Writes bytes as upper-case hex pairs with one space between them, so a failed comparison can be
// read byte by byte. The loop variable has to be unsigned: a byte from 0x80 up held in a signed
// char would shift to a negative index into digits. Empty input gives an empty string.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out.push_back(' ');
    out.push_back(digits[c >> 4]);
    out.push_back(digits[c & 15]);
  }
  return out;
}

// A function that returns a value can't use ASSERT_TRUE, whose early return carries none, so a
// parse error is recorded with EXPECT_TRUE. Callers keep the Document in a local for as long as
// they read from its root.
engine::mpack::Document Parse(const std::string& bytes) {
  auto doc = engine::mpack::Document::parse(bytes);
  EXPECT_TRUE(doc.ok()) << (doc.ok() ? "" : doc.error().message);
  return std::move(doc).value();
}

// The expected ids are literals, so the test doesn't depend on the code that computes them. Each
// is given twice: as the hash's 32 bits and as the signed number those bits make. 0xB6C4CC06 is
// 3066350598, and less 2^32 that is -1228616698.
TEST(ChatHubMethods, EveryIdIsTheHashOfItsName) {
  const struct {
    const char* name;
    uint32_t hex;
    int32_t decimal;
  } calls[] = {
      {"LoginAsync", 0xB6C4CC06, -1228616698},
      {"UpdatePlayerAsync", 0x4955C413, 1230357523},
      {"LuckyAsync", 0x971B995D, -1759798947},
      {"MoveLangChannelAsync", 0x663EE225, 1715397157},
      {"GroupChatAsync", 0x2D2702FE, 757531390},
      {"PrivateChatAsync", 0x0679907E, 108630142},
      {"AdminNoticeAsync", 0xD1E83A64, -773309852},
      {"UpdateGuildWarDefenseDeckAsync", 0x15C78748, 365397832},
      {"UpdateAllCpAsync", 0xB1FA4DC0, -1308996160},
      {"UpdateArenaCpAsync", 0x7B49879C, 2068416412},
      {"UpdateWorldArenaCpAsync", 0x3C9F3980, 1017067904},
      {"UpdateGuildWarCpAsync", 0x4D7AB8FC, 1299888380},
      {"ExitPrivateAsync", 0xBF744850, -1082898352},
      {"LogoutAsync", 0x87B6929D, -2018078051},
  };
  // Events stand in a table of their own because IsCallId has to tell the two kinds apart: true
  // for the ids above, false for these.
  const struct {
    const char* name;
    uint32_t hex;
    int32_t decimal;
  } events[] = {
      {"OnLogin", 0x5136375D, 1362507613},
      {"OnGroupChat", 0xD468DE0D, -731324915},
      {"OnPrivateChat", 0x2FBA75A5, 800748965},
      {"OnMoveLangChannel", 0x84DB43BC, -2066005060},
      {"OnLucky", 0x09493A48, 155793992},
      {"OnAdminNotice", 0xD98506DF, -645593377},
      {"OnUpdatedGuildWarHero", 0x10E7AB38, 283618104},
  };
  // The loops index the shared lists and the local tables with the same i. A differing length has
  // to end the test here, or a loop would read past the shorter one.
  ASSERT_EQ(kCalls.size(), std::size(calls));
  ASSERT_EQ(kEvents.size(), std::size(events));
  for (size_t i = 0; i < kCalls.size(); ++i) {
    // Entries are compared slot by slot, so moving a method within kCalls fails here even when its
    // id is still right.
    EXPECT_EQ(kCalls[i].name, calls[i].name) << "slot order";
    EXPECT_EQ(kCalls[i].id, calls[i].decimal) << calls[i].name;
    EXPECT_EQ(static_cast<uint32_t>(kCalls[i].id), calls[i].hex) << calls[i].name;
    EXPECT_TRUE(IsCallId(kCalls[i].id)) << calls[i].name;
  }
  for (size_t i = 0; i < kEvents.size(); ++i) {
    EXPECT_EQ(kEvents[i].name, events[i].name) << "slot order";
    EXPECT_EQ(kEvents[i].id, events[i].decimal) << events[i].name;
    EXPECT_EQ(static_cast<uint32_t>(kEvents[i].id), events[i].hex) << events[i].name;
    EXPECT_FALSE(IsCallId(kEvents[i].id)) << events[i].name << " answers nothing";
  }
}

// No argument packs as nil, a single one as the bare value, and two or more as an array headed by
// their number. A list passed alone is still one argument: the 91 before the deck is the length of
// the list, not of an argument array.
TEST(ChatHubClient, ArgumentsPackAsNilOneValueOrAnArrayInDeclarationOrder) {
  // The three values each need a different integer width. 70000 is 0x11170 and takes CE with four
  // bytes, 12 fits the single byte 0C, and 5000000000 is 0x12A05F200 and takes CF with eight. The
  // 93 before them is the record's own array of three.
  WarJoinInfo deck;
  deck.playerid = 70000;
  deck.heroid = 12;
  deck.cp = 5000000000;
  // Integers are expected in their shortest MessagePack form, whatever their C++ type: the int64_t
  // 2 is 02, -3 is FD and 1001 is CD 03 E9. A wider encoding of the same number would fail the
  // comparison.
  const struct {
    const char* call;
    std::string bytes;
    const char* hex;
  } cases[] = {
      {"UpdatePlayerAsync / LogoutAsync", ChatHubClient::PackNone(), "C0"},
      {"LoginAsync", ChatHubClient::Pack(std::string("abc")), "A3 61 62 63"},
      {"LuckyAsync (nickname, unit)", ChatHubClient::Pack(std::string("Kim"), int64_t{1001}),
       "92 A3 4B 69 6D CD 03 E9"},
      {"MoveLangChannelAsync", ChatHubClient::Pack(int64_t{2}), "02"},
      {"GroupChatAsync", ChatHubClient::Pack(std::string("Area"), std::string("hi")),
       "92 A4 41 72 65 61 A2 68 69"},
      {"PrivateChatAsync", ChatHubClient::Pack(int64_t{-3}, std::string("yo")), "92 FD A2 79 6F"},
      {"UpdateAllCpAsync", ChatHubClient::Pack(int64_t{5000000000}), "CF 00 00 00 01 2A 05 F2 00"},
      {"UpdateGuildWarDefenseDeckAsync", ChatHubClient::Pack(std::vector<WarJoinInfo>{deck}),
       "91 93 CE 00 01 11 70 0C CF 00 00 00 01 2A 05 F2 00"},
      {"UpdateGuildWarDefenseDeckAsync, empty", ChatHubClient::Pack(std::vector<WarJoinInfo>{}),
       "90"},
  };
  for (const auto& c : cases) EXPECT_EQ(Hex(c.bytes), c.hex) << c.call;
  // The frame is an array of three: message id 01, the method id as D2 with four big-endian bytes,
  // then the packed argument. The argument's bytes go in as they are, so A3 61 62 63 follows
  // directly with no further string or binary header.
  EXPECT_EQ(Hex(engine::rpc::encode_hub_call(1, Method::LoginAsync,
                                             ChatHubClient::Pack(std::string("abc")))),
            "93 01 D2 B6 C4 CC 06 A3 61 62 63")
      << "the first call of a connection";
}

// A message as the server writes it: [time, playerid, nickname, profileids, msg].
std::string Message(int64_t seconds, int64_t player, const std::string& text) {
  std::string out;
  // The header states the count and nothing closes the array, so it has to match the five writes
  // that follow. The result is one complete value, which lets callers append it as an element of
  // an outer array.
  Hub::WriteArray(out, 5);
  Hub::WriteTimestamp(out, seconds, 0);
  Hub::WriteInt(out, player);
  Hub::WriteStr(out, "Kim");
  Hub::WriteStr(out, "1;2;3");
  Hub::WriteStr(out, text);
  return out;
}

// Records are read by position: channeltype, groupid, toplayerid, nickname, records. A short array
// leaves the remaining fields at their defaults, and elements beyond the known ones are passed
// over.
TEST(ChatRecords, RoomsAndMessagesReadWhatTheArrayHolds) {
  std::string three;  // a group room without nickname and records
  Hub::WriteArray(three, 3);
  Hub::WriteInt(three, 0);
  Hub::WriteStr(three, "Area.Global");
  Hub::WriteInt(three, 0);
  auto doc3 = Parse(three);
  Shared<Room> room = ReadRoom(doc3.root());
  ASSERT_TRUE(room);
  EXPECT_EQ(room->channeltype, 0);
  EXPECT_EQ(room->groupid, "Area.Global");
  EXPECT_EQ(room->nickname, "");
  // Records that were never sent stay a null pointer, not an empty list, so code using a room has
  // to check before it walks them.
  EXPECT_EQ(room->records, nullptr);

  std::string six;  // a private room with one message and an element the client does not know
  Hub::WriteArray(six, 6);
  Hub::WriteInt(six, 1);
  // The nil fills the groupid slot. Leaving it out would move 42 into groupid's place and shift
  // the fields after it.
  Hub::WriteNil(six);
  Hub::WriteInt(six, 42);
  Hub::WriteStr(six, "Kim");
  Hub::WriteArray(six, 1);
  six += Message(1714557600, 42, "hello");  // 2024-05-01 10:00:00 UTC
  Hub::WriteStr(six, "unknown");
  auto doc6 = Parse(six);
  room = ReadRoom(doc6.root());
  ASSERT_TRUE(room);
  EXPECT_EQ(room->channeltype, 1);
  EXPECT_EQ(room->groupid, "") << "nil is the null text";
  EXPECT_EQ(room->toplayerid, 42);
  EXPECT_EQ(room->nickname, "Kim");
  ASSERT_TRUE(room->records);
  ASSERT_EQ(room->records->size(), 1u);
  const Shared<SMessage>& m = (*room->records)[0];
  ASSERT_TRUE(m);
  EXPECT_EQ(m->time.ticks(), engine::DateTime::from_fields(2024, 5, 1, 10, 0, 0)->ticks())
      << "the UTC instant, with no zone applied";
  EXPECT_EQ(m->playerid, 42);
  EXPECT_EQ(m->profileids, "1;2;3");
  EXPECT_EQ(m->msg, "hello");

  // A nil record or list becomes a null pointer, which is how an event can arrive without its
  // rooms or its chat.
  std::string nil;
  Hub::WriteNil(nil);
  auto docNil = Parse(nil);
  EXPECT_EQ(ReadRoom(docNil.root()), nullptr);
  EXPECT_EQ(ReadSMessage(docNil.root()), nullptr);
  EXPECT_EQ(ReadRoomList(docNil.root()), nullptr);
  std::string text;
  Hub::WriteStr(text, "not a room");
  auto docText = Parse(text);
  EXPECT_EQ(ReadRoom(docText.root()), nullptr) << "a record reads nothing from a string";
}

// Turns each callback into one line of text, so comparing a single vector checks which method ran,
// with what arguments and how many times. Null pointers are written as "null", which keeps a
// missing room list apart from an empty one, written as 0.
class Recorder final : public IChatHubReceiver {
 public:
  std::vector<std::string> calls;
  void OnLogin(int32_t result, SharedList<Shared<Room>> rooms) override {
    calls.push_back("OnLogin " + std::to_string(result) + " " +
                    (rooms ? std::to_string(rooms->size()) : "null"));
  }
  void OnGroupChat(int32_t result, const std::string& groupid, Shared<SMessage> chat) override {
    calls.push_back("OnGroupChat " + std::to_string(result) + " " + groupid + " " +
                    (chat ? chat->msg : "null"));
  }
  void OnPrivateChat(int32_t result, Shared<SMessage> chat) override {
    calls.push_back("OnPrivateChat " + std::to_string(result) + " " + (chat ? chat->msg : "null"));
  }
  void OnMoveLangChannel(int32_t result, Shared<Room> newroom) override {
    calls.push_back("OnMoveLangChannel " + std::to_string(result) + " " +
                    (newroom ? newroom->groupid : "null"));
  }
  void OnLucky(int32_t unitid, const std::string& nickname) override {
    calls.push_back("OnLucky " + std::to_string(unitid) + " " + nickname);
  }
  void OnAdminNotice(const std::string& notice) override {
    calls.push_back("OnAdminNotice " + notice);
  }
  void OnUpdatedGuildWarHero(int32_t heroid) override {
    calls.push_back("OnUpdatedGuildWarHero " + std::to_string(heroid));
  }
};

// The return value of DispatchHubEvent and the recorded calls are checked separately. An unknown
// method id returns true and calls nothing, while a known id whose argument has the wrong shape
// returns false and calls nothing.
TEST(ChatHubClient, EventsReachTheReceiverByMethodIdAndOtherShapesAreDropped) {
  // Wraps its parts in an array whose header is their number; the fold appends them from left to
  // right. Each part must already be one complete MessagePack value: args(i(0), s("Area")) gives
  // 92 00 A4 41 72 65 61.
  const auto args = [](auto&&... parts) {
    std::string out;
    Hub::WriteArray(out, static_cast<uint32_t>(sizeof...(parts)));
    (out.append(parts), ...);
    return out;
  };
  // Takes 64 bits so that a case can send a number too large for an int32_t parameter, as the hero
  // id of 2^40 does.
  const auto i = [](int64_t v) {
    std::string out;
    Hub::WriteInt(out, v);
    return out;
  };
  const auto s = [](const std::string& v) {
    std::string out;
    Hub::WriteStr(out, v);
    return out;
  };
  std::string nil;
  Hub::WriteNil(nil);
  std::string room;
  // Two elements are enough for a room here, since the reader leaves the missing ones at their
  // defaults.
  Hub::WriteArray(room, 2);
  room += i(0) + s("Lang.EN.1");
  // Events with one parameter carry it bare, so a notice wrapped in an array of one is refused.
  // The lucky event sends the unit before the nickname, the reverse of the LuckyAsync call, and
  // mixing up the two orders has to fail as a wrong shape.
  const struct {
    const char* name;
    int32_t method;
    std::string argument;
    bool shape;
    const char* call;  // empty: nothing called
  } cases[] = {
      {"login", Method::OnLogin, args(i(0), args(room)), true, "OnLogin 0 1"},
      {"login with nil rooms", Method::OnLogin, args(i(7), nil), true, "OnLogin 7 null"},
      {"group chat", Method::OnGroupChat, args(i(0), s("Area"), Message(0, 9, "yo")), true,
       "OnGroupChat 0 Area yo"},
      {"private chat", Method::OnPrivateChat, args(i(5), nil), true, "OnPrivateChat 5 null"},
      {"language channel", Method::OnMoveLangChannel, args(i(0), room), true,
       "OnMoveLangChannel 0 Lang.EN.1"},
      {"lucky: unit, then nickname", Method::OnLucky, args(i(1001), s("Kim")), true,
       "OnLucky 1001 Kim"},
      {"admin notice", Method::OnAdminNotice, s("maintenance"), true, "OnAdminNotice maintenance"},
      {"guild war hero", Method::OnUpdatedGuildWarHero, i(0), true, "OnUpdatedGuildWarHero 0"},
      {"unknown event", 12345, s("x"), true, ""},
      {"lucky in the call's order", Method::OnLucky, args(s("Kim"), i(1001)), false, ""},
      {"group chat of two", Method::OnGroupChat, args(i(0), s("Area")), false, ""},
      {"login result as text", Method::OnLogin, args(s("0"), nil), false, ""},
      {"login rooms as a number", Method::OnLogin, args(i(0), i(3)), false, ""},
      {"notice as an array", Method::OnAdminNotice, args(s("x")), false, ""},
      {"hero id past 32 bits", Method::OnUpdatedGuildWarHero, i(int64_t{1} << 40), false, ""},
  };
  for (const auto& c : cases) {
    // A new receiver for each case keeps the calls of earlier cases out of the comparison.
    Recorder receiver;
    auto doc = Parse(c.argument);
    EXPECT_EQ(DispatchHubEvent(receiver, c.method, doc.root()), c.shape) << c.name;
    // An empty call text has to become an empty vector. A vector holding one empty string would
    // expect a call that recorded nothing.
    const std::vector<std::string> expected =
        std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call};
    EXPECT_EQ(receiver.calls, expected) << c.name;
  }
}

}  // namespace
