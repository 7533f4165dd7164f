// The guild records: request queries and reply decoding.

#include "net/protocol/GuildRecords.h"

#include <gtest/gtest.h>

#include <string>

#include "RecordChecks.h"
#include "engine/base/datetime.h"
#include "net/protocol/RequestFields.h"
#include "support/DecodeJson.h"

namespace ServerProtocol {
namespace {

using recordcheck::ExpectQueries;
using recordcheck::kToken;
using testsupport::Decode;
using ZKShare::Define::RecordKind;

// Checks the query text of guild requests and the decoding of guild replies. Requests run through
// BuildQuery and are compared as whole texts, including how free text is escaped or replaced.
// Replies are decoded from JSON literals and read field by field, then samples go through a decode
// and encode pass, and finally every reply type is listed once for the check of its defaults. The
// tests depend on each other in no way, but a new reply type has to be entered by hand in the
// lists it belongs to.
TEST(GuildRecords, RequestQueries) {
  // Guide and notice replace characters that have a meaning in a query by their full-width forms
  // before escaping: "&" becomes U+FF06, whose UTF-8 bytes appear as %EF%BC%86, and "?", "#" and
  // "=" are treated alike. A name skips that step, so A&B is merely escaped to A%26B. Empty texts
  // are left out with their keys, but numbers are sent whatever their value. An update that
  // changes only the language therefore still carries emblemid=-1, frameid=-1, accepttype=-1 and
  // reqlevel=-1, and a reqlevel of 0 is sent as well.
  ExpectQueries({
      {"enter", BuildQuery(ReqGuildEnter(kToken)), "token=K&"},
      {"search", BuildQuery(ReqGuildSearch(kToken, "Lantern Keepers")),
       "query=Lantern%20Keepers&token=K&"},
      {"search without a name sends only the token", BuildQuery(ReqGuildSearch(kToken, "")),
       "token=K&"},
      {"create: only the guide is made safe, the name stays as given",
       BuildQuery(ReqGuildCreate(kToken, "A&B", 3, 1, "Join us & be kind? #1", "en", 30)),
       "name=A%26B&emblemid=3&accepttype=1&"
       "guide=Join%20us%20%EF%BC%86%20be%20kind%EF%BC%9F%20%EF%BC%831&lang=en&reqlevel=30&"
       "token=K&"},
      {"accept", BuildQuery(ReqGuildAcceptReq(kToken, 9000000000001)),
       "playerid=9000000000001&token=K&"},
      {"accept all", BuildQuery(ReqGuildAcceptReqAll(kToken)), "token=K&"},
      {"deny", BuildQuery(ReqGuildDenyReq(kToken, 42)), "playerid=42&token=K&"},
      {"deny all", BuildQuery(ReqGuildDenyReqAll(kToken)), "token=K&"},
      {"detail", BuildQuery(ReqGuildDetail(kToken, 77)), "guildid=77&token=K&"},
      {"recommend", BuildQuery(ReqGuildRecommend(kToken)), "token=K&"},
      {"send request", BuildQuery(ReqGuildSendReq(kToken, 78)), "guildid=78&token=K&"},
      {"requestors", BuildQuery(ReqGuildRequestors(kToken)), "token=K&"},
      {"rename: the name stays as given", BuildQuery(ReqUpdateName(kToken, "A&B")),
       "name=A%26B&token=K&"},
      {"kick", BuildQuery(ReqGuildKick(kToken, 5)), "playerid=5&token=K&"},
      {"leave", BuildQuery(ReqGuildLeave(kToken)), "token=K&"},
      {"devolve", BuildQuery(ReqGuildDevolve(kToken, 6)), "playerid=6&token=K&"},
      {"set position", BuildQuery(ReqGuildSetPosition(kToken, 7, 1)),
       "playerid=7&position=1&token=K&"},
      {"set authority", BuildQuery(ReqGuildSetAuth(kToken, 7, 2)), "playerid=7&auth=2&token=K&"},
      {"update info: only the language changes",
       BuildQuery(ReqGuildUpdateInfo(kToken, -1, -1, -1, "", "ko", -1, "")),
       "emblemid=-1&frameid=-1&accepttype=-1&lang=ko&reqlevel=-1&token=K&"},
      {"update info: a notice with \"&\" does not split the query",
       BuildQuery(ReqGuildUpdateInfo(kToken, -1, -1, -1, "", "", -1, "war at 9 & 10")),
       "emblemid=-1&frameid=-1&accepttype=-1&reqlevel=-1&notice=war%20at%209%20%EF%BC%86%2010&"
       "token=K&"},
      {"update info: everything, guide and notice made safe",
       BuildQuery(ReqGuildUpdateInfo(kToken, 4, 2, 0, "a=b", "en", 0, "x?")),
       "emblemid=4&frameid=2&accepttype=0&guide=a%EF%BC%9Db&lang=en&reqlevel=0&"
       "notice=x%EF%BC%9F&token=K&"},
      {"set camp", BuildQuery(ReqGuildSetCamp(kToken, 3, 4, 5)), "x=3&y=4&playerid=5&token=K&"},
      {"clean", BuildQuery(ReqGuildClean(kToken, 10)), "count=10&token=K&"},
      {"office", BuildQuery(ReqGuildOffice(kToken)), "token=K&"},
      {"boss open", BuildQuery(ReqGuildBossOpen(kToken, 2)), "bossindex=2&token=K&"},
      {"begin with an empty slot and a hired hero",
       BuildQuery(ReqGuildBegin(kToken, 2, "11;;r9000000000001.57;12;")),
       "bossindex=2&heroids=11%3B%3Br9000000000001.57%3B12%3B&token=K&"},
      {"finish", BuildQuery(ReqGuildFinish(kToken, 1234567890123, "1;2;3", "p", "100;50")),
       "lcp=1234567890123&statistics=1%3B2%3B3&playdata=p&hpmps=100%3B50&token=K&"},
      {"mop-up", BuildQuery(ReqGuildMopUp(kToken, 1)), "bossindex=1&token=K&"},
      {"boss history", BuildQuery(ReqGuildBossHistory(kToken, 3)), "bossindex=3&token=K&"},
      {"replay", BuildQuery(ReqGuildReplay(kToken, "gb-77-3")), "replayid=gb-77-3&token=K&"},
      {"ranking", BuildQuery(ReqGuildRanking(kToken, 1)), "index=1&token=K&"},
      {"guild ranking", BuildQuery(ReqGuildGuildRanking(kToken, 2)), "index=2&token=K&"},
  });
}

// ---- Replies ------------------------------------------------------------------------------------

TEST(GuildRecords, DecodeEnter) {
  // The second member and the boss leave out several fields on purpose of the checks below, which
  // read both sent values and defaults.
  const auto enter = Decode<ResGuildEnter>(R"({
      "result": 0, "table": "9e107d9d372bb6826bd81d3542a419d6",
      "info": {"guildid": 77, "name": "Lanterns", "level": 6, "emblemid": 3, "frameid": 2,
               "create": "2023-11-02T08:00:00", "lang": "en", "notice": "be kind",
               "accepttype": 1, "reqlevel": 30},
      "members": [{"playerid": 9000000000001, "nickname": "Aria", "position": 2,
                   "camppos": "3,4", "lastaccess": "2024-05-01T09:30:00"},
                  {"playerid": 9000000000002, "nickname": "Bram"}],
      "todaypoint": 120,
      "bosses": [{"index": 1, "expire": "2024-05-05T00:00:00", "count": 2,
                  "lastdamage": 7000000000, "topplayerid": 9000000000001,
                  "topdamage": 3000000000}],
      "newrequestor": true, "newoffice": false, "newguildwar": true,
      "joinsecs": 86400, "oldmasterid": 9000000000003,
      "frames": [{"index": 5, "expire": "2024-06-01T12:00:00"}]})");
  // The table is an optional text, so its presence is asserted before the next line dereferences
  // it.
  ASSERT_TRUE(enter.table.has_value());
  EXPECT_EQ(*enter.table, "9e107d9d372bb6826bd81d3542a419d6");
  ASSERT_NE(enter.info, nullptr);
  EXPECT_EQ(enter.info->kind, RecordKind::SGuild);
  // from_fields gives a result that must be dereferenced. The fields left out count as zero, so
  // 2023, 11, 2, 8 equals the text 2023-11-02T08:00:00.
  EXPECT_EQ(enter.info->create, *engine::DateTime::from_fields(2023, 11, 2, 8));
  EXPECT_EQ(enter.info->reqlevel, 30);
  // Must stop the test on a wrong size, because the lines below index elements 0 and 1 without a
  // further check.
  ASSERT_EQ(enter.members->size(), 2u);
  EXPECT_EQ((*enter.members)[0]->kind, RecordKind::SGuildMember);
  // The position stays one text, "3,4", and is not split into two numbers by decoding.
  EXPECT_EQ((*enter.members)[0]->camppos, "3,4");
  // Bram's entry has no lastaccess. Such a date becomes the smallest DateTime, so code that shows
  // or compares it has to expect that value.
  EXPECT_EQ((*enter.members)[1]->lastaccess, engine::DateTime::min_value());
  // Damage can exceed 32 bits: 7000000000 is more than three times 2147483647.
  EXPECT_EQ((*enter.bosses)[0]->lastdamage, 7000000000);
  // Without an hour from_fields means midnight, which matches T00:00:00 in the reply.
  EXPECT_EQ((*enter.bosses)[0]->expire, *engine::DateTime::from_fields(2024, 5, 5));
  EXPECT_TRUE(enter.newrequestor);
  EXPECT_FALSE(enter.newoffice);
  EXPECT_EQ(enter.joinsecs, 86400);
  // Player ids of this size also need a 64-bit field.
  EXPECT_EQ(enter.oldmasterid, 9000000000003);
  EXPECT_EQ((*enter.frames)[0]->expire, *engine::DateTime::from_fields(2024, 6, 1, 12));
}

// Decodes three replies whose useful values sit in nested records, so the checks follow pointers
// several levels down.
TEST(GuildRecords, DecodeBossReplies) {
  const auto finish = Decode<ResGuildFinish>(R"({
      "currency": {"gold": 5000000000, "guildcoin": 40},
      "items": [{"tableid": 501, "count": 3}],
      "gain": {"currency": {"guildcoin": 15}, "items": [{"tableid": 501, "count": 1}]},
      "huntingcount": 2, "usemercenary": {"guildboss": 1, "campaign": 4}})");
  // The reply holds two currencies. The outer one has 40 guildcoin and the one inside gain has 15,
  // so reading the wrong record would give a different number.
  EXPECT_EQ(finish.currency->gold, 5000000000);
  // The same item appears twice as well, with count 3 in the outer list and count 1 inside gain.
  EXPECT_EQ((*finish.items)[0]->count, 3);
  EXPECT_EQ(finish.gain->currency->guildcoin, 15);
  EXPECT_EQ(finish.huntingcount, 2);
  EXPECT_EQ(finish.usemercenary->guildboss, 1);
  EXPECT_EQ(finish.usemercenary->campaign, 4);

  const auto ranking = Decode<ResGuildRanking>(R"({
      "ranks": [{"playerid": 1, "nickname": "A", "score": 12000000000,
                 "guild": {"guildid": 77, "name": "Lanterns"}}],
      "myrank": 14, "myscore": 3000000000, "myguild": {"guildid": 77, "emblemid": 3}})");
  // An entry of this ranking is a player record of kind SLongRanker, with the player's guild
  // nested inside it.
  EXPECT_EQ((*ranking.ranks)[0]->kind, RecordKind::SLongRanker);
  // 12000000000 does not fit in 32 bits, so a narrower score would be cut.
  EXPECT_EQ((*ranking.ranks)[0]->score, 12000000000);
  EXPECT_EQ((*ranking.ranks)[0]->guild->name, "Lanterns");
  EXPECT_EQ(ranking.myscore, 3000000000);
  // Only guildid and emblemid are sent for this guild, which shows that a partly filled record
  // decodes.
  EXPECT_EQ(ranking.myguild->emblemid, 3);

  const auto replay = Decode<ResGuildReplay>(R"({
      "replay": {"playerid": 9000000000001, "randomseed": -77, "playdata": "1:2",
                 "left": {"tacticid": 0, "heroes": [{"tableid": 1203, "slot": 2}]},
                 "bossindex": 3}})");
  EXPECT_EQ(replay.replay->kind, RecordKind::SGuildBossReplay);
  // Seeds may be negative, and the sign has to be kept for the value to stay the same.
  EXPECT_EQ(replay.replay->randomseed, -77);
  EXPECT_EQ(replay.replay->bossindex, 3);
  // Follows replay, left side, hero list and first hero. Each step is a pointer, so the chain
  // relies on the literal above sending all of them.
  EXPECT_EQ((*replay.replay->left->heroes)[0]->slot, 2);
  // The hero sends no signature and gets -1, so an absent signature can be told from a signature
  // of 0.
  EXPECT_EQ((*replay.replay->left->heroes)[0]->signature, -1);
}

// Every field of these samples comes back under its wire name after decoding and encoding.
TEST(GuildRecords, RepliesKeepTheirSamples) {
  using recordcheck::ExpectKeepsSample;
  // Dates must be written again after being parsed, so this sample covers both directions of the
  // date conversion, in the guild, a boss and a frame.
  ExpectKeepsSample<ResGuildEnter>(R"({"result":0,"table":"ab12",
      "info":{"guildid":77,"name":"Lanterns","create":"2023-11-02T08:00:00","guide":"hi"},
      "members":[{"playerid":9000000000001,"position":2,"auth":1,"warauth":1,"point":40}],
      "todaypoint":120,"bosses":[{"index":1,"expire":"2024-05-05T00:00:00","topdamage":3000000000}],
      "newrequestor":true,"newoffice":true,"newguildwar":true,"joinsecs":86400,
      "oldmasterid":9000000000003,"frames":[{"index":5,"expire":"2024-06-01T12:00:00"}]})");
  ExpectKeepsSample<ResGuildSearch>(R"({"list":[{"guildid":77,"membercnt":20,"sendreq":true}]})");
  // One reply with four nested parts of different shapes: a currency, a list of items, a guild and
  // a single member.
  ExpectKeepsSample<ResGuildCreate>(R"({"currency":{"star":90},"items":[{"tableid":7,"count":1}],
      "info":{"guildid":77,"lang":"en"},"member":{"playerid":5,"position":2}})");
  ExpectKeepsSample<ResGuildAcceptReq>(R"({"member":{"playerid":5,"camppos":"1,2"}})");
  ExpectKeepsSample<ResGuildAcceptReqAll>(R"({"members":[{"playerid":5},{"playerid":6}]})");
  ExpectKeepsSample<ResGuildDenyReqAll>(R"({"denycount":4})");
  // The cp of 123456789012 is too large for 32 bits and must come back unchanged.
  ExpectKeepsSample<ResGuildDetail>(R"({"info":{"guildid":78,"exp":4200},
      "members":[{"playerid":7,"cp":123456789012}]})");
  // The guildid appears both in the reply itself and inside the list entry, and the two are
  // separate fields.
  ExpectKeepsSample<ResGuildRecommend>(R"({"guildid":79,"list":[{"guildid":79,"point":900}]})");
  ExpectKeepsSample<ResGuildSendReq>(R"({"requested":true,"info":{"guildid":80},
      "members":[{"playerid":8}]})");
  ExpectKeepsSample<ResGuildRequestors>(R"({"list":[{"playerid":9,"campaign":"5-12",
      "lastwin":"2024-04-30T22:15:00"}]})");
  // An empty items list counts as a sent field, so it has to be encoded as [] and not left out.
  ExpectKeepsSample<ResUpdateName>(R"({"currency":{"star":10},"items":[]})");
  ExpectKeepsSample<ResGuildClean>(R"({"gain":{"userexp":3,"currency":{"guildcoin":2}},
      "wastecount":6,"currency":{"gold":1}})");
  ExpectKeepsSample<ResGuildOffice>(R"({"wastecount":6})");
  ExpectKeepsSample<ResGuildBossOpen>(R"({"lastdamage":7000000000})");
  // The signature is 2 here and not the default of -1, so losing it in either direction would be
  // noticed. The exp of 0 has to be kept even though it is zero.
  ExpectKeepsSample<ResGuildBegin>(R"({"randomseed":-5,"myheroes":[{"tableid":1203,"slot":1,
      "signature":2,"equips":[{"tableid":31001,"lv":9,"equipid":4,"exp":0}],"abilitys":[1,2]}]})");
  // Gives eventboss a value, a field that the decoding test above leaves out.
  ExpectKeepsSample<ResGuildFinish>(R"({"gain":{"vippoint":1},"huntingcount":2,
      "usemercenary":{"guildboss":1,"eventboss":2}})");
  ExpectKeepsSample<ResGuildMopUp>(R"({"gain":{"items":[{"tableid":501,"count":1}]},
      "huntingcount":3})");
  ExpectKeepsSample<ResGuildBossHistory>(
      R"({"histories":[{"playerid":1,"time":"2024-05-01T10:00:00",
      "replayid":"gb-1","damage":9000000000,"myheroes":[{"tableid":1203}]}]})");
  ExpectKeepsSample<ResGuildReplay>(R"({"replay":{"randomseed":1,"bossindex":2,
      "left":{"tacticid":3,"heroes":[{"tableid":1203}]}}})");
  // Here an entry ranks a player and carries the guild as a nested record.
  ExpectKeepsSample<ResGuildRanking>(R"({"ranks":[{"playerid":1,"score":12000000000,
      "guild":{"guildid":77}}],"myrank":14,"myscore":3000000000,"myguild":{"guildid":77}})");
  // In this reply the entry is the guild itself, so guildid stands beside the score with no
  // nesting.
  ExpectKeepsSample<ResGuildGuildRanking>(R"({"ranks":[{"guildid":77,"score":12000000000}],
      "myrank":2,"myscore":12000000000,"myguild":{"guildid":77,"frameid":2}})");
}

// Takes only type names and no JSON, so replies without a sample above, such as ResGuildKick and
// ResGuildLeave, are covered at least here.
TEST(GuildRecords, BareRepliesKeepTheirDefaults) {
  recordcheck::ExpectBareReplies<
      ResGuildEnter, ResGuildSearch, ResGuildCreate, ResGuildAcceptReq, ResGuildAcceptReqAll,
      ResGuildDenyReq, ResGuildDenyReqAll, ResGuildDetail, ResGuildRecommend, ResGuildSendReq,
      ResGuildRequestors, ResUpdateName, ResGuildKick, ResGuildLeave, ResGuildDevolve,
      ResGuildSetPosition, ResGuildUpdateInfo, ResGuildSetCamp, ResGuildClean, ResGuildOffice,
      ResGuildBossOpen, ResGuildBegin, ResGuildFinish, ResGuildMopUp, ResGuildBossHistory,
      ResGuildReplay, ResGuildRanking, ResGuildGuildRanking>();
}

}  // namespace
}  // namespace ServerProtocol
