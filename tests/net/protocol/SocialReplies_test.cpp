// The friend and mail replies as the server sends them: nested records, lists, date-times, the
// Mail/Take alternatives held through their base, the defaults of a bare reply, and encode/decode
// round trips.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "net/protocol/FriendRecords.h"
#include "net/protocol/MailRecords.h"
#include "net/protocol/RecordChecks.h"
#include "support/DecodeJson.h"

namespace ServerProtocol {
namespace {

using recordcheck::At;
using recordcheck::ExpectKeepsSample;
using testsupport::Decode;
using ZKShare::Define::RecordKind;

// Decodes friend and mail replies into typed records, checks their values, null pointers and kind
// tags, and then runs samples through encode and decode. This body and kSparring stand at
// namespace scope because each serves a field-by-field test and the round trip, so an edit has to
// suit both. Nested records and lists are held by pointer, and stay null when their key is absent.
// The Mail/Take test decodes one body as the base and as both alternatives, then compares what
// each kept and what it writes.
constexpr std::string_view kFriends = R"({"result":0,"table":"9f2c","todayrecv":12,"todaysend":30,
  "friendlist":[
    {"playerid":9000000001,"nickname":"Mira","profileids":"1;2;3","gender":1,"level":58,"area":2,
     "campaign":"12-5","lastwin":"2024-05-01T08:00:00","cp":1250000,
     "lastaccess":"2024-05-01T09:30:00","recvstate":1,"sendstate":2},
    {"playerid":9000000002,"nickname":"\uAE40","lastaccess":null}],
  "newrequestor":true,"newmercenary":false})";

TEST(SocialReplies, FriendRepliesGiveFriendsWithTheirPlayerFields) {
  const auto friends = Decode<ResFriendFriends>(kFriends);
  EXPECT_EQ(friends.todayrecv, 12);
  EXPECT_EQ(friends.todaysend, 30);
  ASSERT_NE(friends.friendlist, nullptr);
  // Indexing past the end of a vector is undefined, so the size is asserted before the elements
  // are read.
  ASSERT_EQ(friends.friendlist->size(), 2u);
  const auto& mira = *(*friends.friendlist)[0];
  EXPECT_EQ(mira.kind, RecordKind::SFriend);
  // Player ids such as 9000000001 exceed 32 bits and need a 64-bit field all the way through.
  EXPECT_EQ(mira.playerid, 9000000001LL);
  EXPECT_EQ(mira.campaign, "12-5");
  EXPECT_EQ(mira.lastwin, At(2024, 5, 1, 8));
  EXPECT_EQ(mira.cp, 1250000);
  EXPECT_EQ(mira.sendstate, 2);
  EXPECT_EQ((*friends.friendlist)[1]->nickname, "\xEA\xB9\x80");
  EXPECT_EQ((*friends.friendlist)[1]->lastaccess, engine::DateTime());  // null keeps the default
  EXPECT_TRUE(friends.newrequestor);
  EXPECT_FALSE(friends.newmercenary);

  const auto all = Decode<ResFriendAllPoint>(R"({"result":0,"currency":{"fship":120},
      "todayrecv":20,"todaysend":20,"recvlist":[9000000001,9000000002],"sendlist":[],
      "friendlist":[{"playerid":9000000001,"recvstate":2,"sendstate":2}]})");
  EXPECT_EQ(all.currency->fship, 120);
  // The parentheses around the vector are needed: without them the preprocessor would split the
  // macro arguments at the comma inside the braces.
  EXPECT_EQ(*all.recvlist, (std::vector<int64_t>{9000000001LL, 9000000002LL}));
  ASSERT_NE(all.sendlist, nullptr);  // present but empty, not absent
  EXPECT_TRUE(all.sendlist->empty());
  EXPECT_EQ((*all.friendlist)[0]->recvstate, 2);

  const auto found = Decode<ResFriendSearch>(
      R"({"result":0,"list":[{"playerid":5,"nickname":"Kim","send":true},{"playerid":6}]})");
  ASSERT_NE(found.list, nullptr);
  EXPECT_EQ((*found.list)[0]->kind, RecordKind::SSearchPlayer);
  EXPECT_TRUE((*found.list)[0]->send);
  // The second player has no send key, so the flag falls back to false.
  EXPECT_FALSE((*found.list)[1]->send);
}

// The first hero has all its fields filled and the second only tableid and slot, so one body
// covers both sent values and defaults.
constexpr std::string_view kSparring = R"({"result":0,"cp":3456789,
  "statbonus":{"traininglv":4,"relations":[{"index":2,"level":3}],"dungeonbuff":{"atk":5,"def":6},
               "resonancecount":7,"housinggroup":"AQID"},
  "decks":[{"tableid":1001,"grade":6,"level":140,"skinid":0,"slot":1,"signature":3,
            "equips":[{"tableid":201,"lv":5,"bonusid":9,"equipid":70001,"exp":40}],
            "abilitys":[11,12]},
           {"tableid":1002,"slot":2}]})";

TEST(SocialReplies, ASparringReplyGivesTheFriendsLineUp) {
  const auto r = Decode<ResFriendSparring>(kSparring);
  EXPECT_EQ(r.cp, 3456789);
  ASSERT_NE(r.statbonus, nullptr);
  EXPECT_EQ((*r.statbonus->relations)[0]->level, 3);
  EXPECT_EQ(r.statbonus->dungeonbuff->def, 6);
  // The field is compared as plain text, exactly as it stands in the body.
  EXPECT_EQ(r.statbonus->housinggroup, "AQID");
  ASSERT_NE(r.decks, nullptr);
  ASSERT_EQ(r.decks->size(), 2u);
  const auto& first = *(*r.decks)[0];
  EXPECT_EQ(first.kind, RecordKind::SBattleHero);
  EXPECT_EQ(first.slot, 1);
  EXPECT_EQ(first.signature, 3);
  EXPECT_EQ((*first.equips)[0]->equipid, 70001);
  EXPECT_EQ(*first.abilitys, (std::vector<int32_t>{11, 12}));
  EXPECT_EQ((*r.decks)[1]->signature, -1);  // a hero without a signature item
  // Absent equips give a null pointer, not an empty list, so code that walks them has to test the
  // pointer first.
  EXPECT_EQ((*r.decks)[1]->equips, nullptr);
}

TEST(SocialReplies, MailRepliesGiveMailsAndWhatTheyGranted) {
  const auto inbox = Decode<ResMailInbox>(R"({"result":0,"mails":[
      {"mailid":77,"post":"2024-05-01T10:00:00","expire":"2024-05-08T10:00:00","title":"Gift",
       "body":"For you","attached":{"currency":{"star":50},"items":[{"tableid":401,"count":2}]},
       "recved":false},
      {"mailid":78,"title":"Notice","attached":null,"recved":true}]})");
  ASSERT_NE(inbox.mails, nullptr);
  ASSERT_EQ(inbox.mails->size(), 2u);
  const auto& gift = *(*inbox.mails)[0];
  // Post and expire share the same hour and differ only in the day, 1 against 8, so this also
  // catches the two being swapped.
  EXPECT_EQ(gift.expire, At(2024, 5, 8, 10));
  EXPECT_EQ(gift.attached->currency->star, 50);
  EXPECT_EQ((*gift.attached->items)[0]->tableid, 401);
  // A mail without an attachment has a null pointer here, so reading through it needs a check; the
  // first mail shows the filled case.
  EXPECT_EQ((*inbox.mails)[1]->attached, nullptr);
  EXPECT_TRUE((*inbox.mails)[1]->recved);

  const auto all = Decode<ResMailTakeAll>(R"({"result":0,"mailids":[77,79],
      "gain":{"userexp":10,"vippoint":2},"currency":{"gold":900}})");
  EXPECT_EQ(*all.mailids, (std::vector<int32_t>{77, 79}));
  EXPECT_EQ(all.gain->userexp, 10);
  EXPECT_EQ(all.currency->gold, 900);

  // The list belongs to the temporary reply, which lives until the statement ends. Keeping a
  // reference to it for a later line would leave it dangling.
  EXPECT_EQ(*Decode<ResMailRemoveAll>(R"({"result":0,"mailids":[1,2,3]})").mailids,
            (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Decode<ResMailRemove>(R"({"result":0,"mailid":5})").mailid, 5);
}

TEST(SocialReplies, TheMailTakeAlternativesAreToldApartThroughTheirBase) {
  constexpr std::string_view body =
      R"({"result":0,"table":"T","mailid":77,"gain":{"vippoint":3},"currency":{"gold":10}})";
  // The body is decoded as the derived type before the pointer becomes one to the base. Decoding
  // it as the base would lose gain and currency.
  const Shared<ResMailTake> attached =
      std::make_shared<ResMailTake_Attached>(Decode<ResMailTake_Attached>(body));
  const Shared<ResMailTake> empty =
      std::make_shared<ResMailTake_Empty>(Decode<ResMailTake_Empty>(body));
  // The base has no field for gain or currency, so those keys are skipped without making the
  // decode fail.
  const Shared<ResMailTake> bare = std::make_shared<ResMailTake>(Decode<ResMailTake>(body));

  // The tag travels with the object, so it still names the alternative when only a base pointer is
  // at hand.
  EXPECT_EQ(attached->kind, ResMailTakeKind::ResMailTake_Attached);
  EXPECT_EQ(empty->kind, ResMailTakeKind::ResMailTake_Empty);
  EXPECT_EQ(bare->kind, ResMailTakeKind::ResMailTake);
  for (const auto& r : {attached, empty, bare}) {
    EXPECT_EQ(r->mailid, 77);
    EXPECT_EQ(r->table, "T");
  }
  // A static_cast does no check at run time. It is valid here because the object was created as
  // ResMailTake_Attached above; on another alternative it would be undefined behaviour.
  const auto& withGain = static_cast<const ResMailTake_Attached&>(*attached);
  EXPECT_EQ(withGain.gain->vippoint, 3);
  EXPECT_EQ(withGain.currency->gold, 10);

  // The kind tag is no wire field: the empty alternative writes exactly the base's fields.
  EXPECT_EQ(engine::json::encode(static_cast<const ResMailTake_Empty&>(*empty)),
            engine::json::encode(*bare));
  // The exact text fixes the field order as result, table, mailid, and shows that the skipped gain
  // and currency do not come back.
  EXPECT_EQ(engine::json::encode(*bare), R"({"result":0,"table":"T","mailid":77})");

  // The reply header names of the alternatives.
  EXPECT_EQ(ReplyClassName<ResMailTake_Empty>(), "ResMailTake_Empty");
  EXPECT_EQ(ReplyClassName<ResMailTake_Attached>(), "ResMailTake_Attached");
}

TEST(SocialReplies, RepliesSurviveEncodeAndDecode) {
  // This sample takes an escaped nickname, a null date-time and a friend with few fields through
  // the round trip.
  ExpectKeepsSample<ResFriendFriends>(kFriends);
  ExpectKeepsSample<ResFriendSparring>(kSparring);
  ExpectKeepsSample<ResFriendRequestors>(
      R"({"result":0,"reqlist":[{"playerid":5,"hlastwin":"2024-05-01T10:00:00"}],
          "friendlist":[{"playerid":6,"recvstate":1}]})");
  // The negative id checks that the sign survives as well.
  ExpectKeepsSample<ResFriendBlacks>(R"({"result":0,"blacklist":[{"playerid":-7}]})");
  ExpectKeepsSample<ResFriendAccept>(R"({"result":0,"acceptplayer":{"playerid":5,"level":3}})");
  ExpectKeepsSample<ResFriendBlacklist>(R"({"result":0,"player":{"playerid":5,"area":9}})");
  ExpectKeepsSample<ResFriendSendPoint>(
      R"({"result":0,"toplayerid":9000000001,"todaysend":4,"currency":{"fship":3}})");
  ExpectKeepsSample<ResFriendTakePoint>(R"({"result":0,"fromplayerid":5,"todayrecv":4})");
  ExpectKeepsSample<ResMailTake_Attached>(
      R"({"result":0,"mailid":7,"gain":{"vippoint":1},"currency":{"gold":1}})");
}

TEST(SocialReplies, AReplyWithOnlyAResultKeepsEveryDefault) {
  constexpr std::string_view bare = R"({"result":0})";
  const auto sendPoint = Decode<ResFriendSendPoint>(bare);
  EXPECT_EQ(sendPoint.currency, nullptr);  // a V3 reply without currencies or items
  EXPECT_EQ(sendPoint.items, nullptr);
  // The table text is optional: an absent key gives nullopt, which differs from a table sent as
  // empty text.
  EXPECT_EQ(sendPoint.table, std::nullopt);

  EXPECT_EQ(Decode<ResFriendSparring>(bare).decks, nullptr);
  EXPECT_EQ(Decode<ResFriendAllPoint>(bare).recvlist, nullptr);
  EXPECT_EQ(Decode<ResMailTakeAll>(bare).gain, nullptr);
  const auto attached = Decode<ResMailTake_Attached>(bare);
  EXPECT_EQ(attached.gain, nullptr);
  EXPECT_EQ(attached.currency, nullptr);
  // The kind is right even though the body holds nothing but a result, so it depends on the
  // decoded type and not on which fields arrived. An attached reply can therefore still have a
  // null gain and currency.
  EXPECT_EQ(attached.kind, ResMailTakeKind::ResMailTake_Attached);
}

}  // namespace
}  // namespace ServerProtocol
