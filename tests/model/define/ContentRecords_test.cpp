/*
 * Checks how content records such as housing objects, dungeon runs, bounties, quests and mail are
 * read from JSON replies, cloned and written back. Replies pass through Decode into typed records,
 * whose nested records and lists sit behind shared pointers, so a null pointer means absent and an
 * empty list means present but empty. Fields that a reply leaves out keep their defaults, which
 * the tests check beside the decoded values. The clone and encode tests build records by hand and
 * compare their encoded text. The tests share no state and can run in any order.
 */
#include "model/define/ContentRecords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json.h"
#include "model/define/ServerEnums.h"
#include "support/DecodeJson.h"

namespace ZKShare::Define {
namespace {

using testsupport::Decode;

// Every field gets a value other than its default, so a field forgotten by Clone() shows up when
// the encoded texts are compared.
TEST(ContentRecords, HousingObjectCloneOwnsItsLocationAndWork) {
  auto source = std::make_shared<SHousingObj>();
  source->housingobjid = 3001;
  source->tableid = 70010;
  source->lv = 4;
  source->exp = 15;
  source->locking = true;
  source->loc = std::make_shared<SHousingObjLocation>();
  source->loc->floor = 1;
  source->loc->layer = 2;
  source->loc->x = 5;
  source->loc->y = 6;
  source->loc->rot = 1;
  source->state = std::make_shared<SHousingObjCondition>();
  source->state->state = 1;
  source->state->arg = "5;0";
  source->state->time = *engine::DateTime::from_fields(2024, 5, 1, 10);

  const Shared<SHousingObj> clone = source->Clone();
  // The kind is checked on its own because it is not part of the encoded text, so the comparison
  // below could not notice a wrong one.
  EXPECT_EQ(clone->kind, RecordKind::SHousingObj);
  EXPECT_EQ(engine::json::encode(*clone), engine::json::encode(*source));
  // Equal contents are not enough: the location and the work must be separate objects, or the
  // writes to the clone below would move the source as well. The assertions stop the test before
  // those writes.
  ASSERT_NE(clone->loc, source->loc);
  ASSERT_NE(clone->state, source->state);

  clone->loc->x = 9;  // moving the clone
  clone->loc->floor = 2;
  clone->state->arg = "6";
  EXPECT_EQ(source->loc->x, 5);
  EXPECT_EQ(source->loc->floor, 1);
  EXPECT_EQ(source->state->arg, "5;0");

  // Both nested records are null here, so Clone() must carry the null over and not create an empty
  // location or follow the pointer.
  SHousingObj stored;  // in storage, no work running
  stored.housingobjid = 3002;
  const Shared<SHousingObj> storedClone = stored.Clone();
  EXPECT_EQ(storedClone->loc, nullptr);
  EXPECT_EQ(storedClone->state, nullptr);
  EXPECT_EQ(storedClone->housingobjid, 3002);
}

TEST(ContentRecords, DecodeAHousingReply) {
  const auto objs = Decode<std::vector<Shared<SHousingObj>>>(R"([
      {"housingobjid": 3001, "tableid": 70010, "lv": 4, "exp": 15,
       "loc": {"floor": 1, "layer": 0, "x": 5, "y": 6, "rot": 1},
       "state": {"state": 1, "arg": "5;1200", "time": "2024-05-01T10:00:00"}, "locking": true},
      {"housingobjid": -4, "tableid": -1, "loc": null, "state": null}])");
  ASSERT_EQ(objs.size(), 2u);
  EXPECT_EQ(objs[0]->loc->rot, 1);
  // The record holds the state as a plain integer, so the enumerator is converted to its number
  // before the comparison.
  EXPECT_EQ(objs[0]->state->state, engine::to_underlying(HousingObjState::LEVEL_UP));
  EXPECT_EQ(objs[0]->state->arg, "5;1200");
  EXPECT_TRUE(objs[0]->locking);
  // Negative ids are kept as sent; decoding neither rejects nor clamps them.
  EXPECT_EQ(objs[1]->housingobjid, -4);
  EXPECT_EQ(objs[1]->loc, nullptr);
  EXPECT_EQ(objs[1]->state, nullptr);

  const SHousingSave save = Decode<SHousingSave>(R"({"slot":2,"name":"Cosy","thumb":"",
      "housingobjs":[{"housingobjid":3001,"layer":1,"x":2,"y":3,"rot":0}]})");
  EXPECT_EQ((*save.housingobjs)[0]->y, 3);

  const SHousingEffect effect = Decode<SHousingEffect>(R"({"type":3,"value":12.5})");
  // 12.5 has an exact binary form, so comparing the float for equality is sound here.
  EXPECT_EQ(effect.value, 12.5f);
}

TEST(ContentRecords, DecodeADungeonRun) {
  const SDungeonPlay play = Decode<SDungeonPlay>(R"({
      "dungeonid": 12, "coinrewardrecvs": ["1", "3"], "condrewardrecvs": [],
      "posx": 4, "posy": 7, "doorkey": 1, "hammer": 0, "mustbattle": true,
      "buff": {"atk": 10, "def": 5},
      "randomtileids": {"4_8": 301, "1_1": 302, "9_2": 300},
      "jailheroids": {"3_3": 1203}, "wallheroids": null,
      "opentiles": ["4_7", "4_8"], "usedtiles": [],
      "enemies": [{"tableid": 2001, "slot": 0, "hp": 50000, "mp": 1000}],
      "candidates": [{"tableid": 1301, "level": 40, "grade": 4}],
      "mates": [{"tableid": 1302, "level": 41, "grade": 5, "heroid": 88}],
      "conditions": [{"heroid": 88, "hp": 100000, "mp": 0}],
      "bombtile": "5_5", "bombcount": 2})");
  EXPECT_EQ(play.kind, RecordKind::SDungeonPlay);
  EXPECT_EQ(play.dungeonid, 12);
  EXPECT_EQ(*play.coinrewardrecvs, (std::vector<std::string>{"1", "3"}));
  // An empty array in the reply gives a list without entries, not a null pointer. The null
  // `wallheroids` in the same reply is the opposite case.
  ASSERT_NE(play.condrewardrecvs, nullptr);
  EXPECT_TRUE(play.condrewardrecvs->empty());
  EXPECT_TRUE(play.mustbattle);
  EXPECT_EQ(play.buff->atk, 10);

  // Tile maps keep the reply's order and answer lookups without inserting.
  ASSERT_NE(play.randomtileids, nullptr);
  std::vector<std::string> keys;
  for (const auto& [key, value] : *play.randomtileids) keys.push_back(key);
  // Neither sorted nor reversed order would give this sequence, so it shows that the map keeps the
  // order of arrival.
  EXPECT_EQ(keys, (std::vector<std::string>{"4_8", "1_1", "9_2"}));
  // find() returns a pointer to the value, or null for a key that is not there, so a result must
  // be checked before it is dereferenced.
  ASSERT_NE(play.randomtileids->find("1_1"), nullptr);
  EXPECT_EQ(*play.randomtileids->find("1_1"), 302);
  EXPECT_EQ(play.randomtileids->find("0_0"), nullptr);
  EXPECT_EQ(play.wallheroids, nullptr);

  const SConditionHero& enemy = *(*play.enemies)[0];
  EXPECT_EQ(enemy.hp, 50000);
  // The enemy entry has no signature, and the default is -1 because 0 is a value a reply can send.
  EXPECT_EQ(enemy.signature, -1);
  // Elements take their kind from the element type declared for the list; the JSON carries no kind
  // of its own.
  EXPECT_EQ((*play.candidates)[0]->kind, RecordKind::SMateCandidate);
  EXPECT_EQ((*play.mates)[0]->kind, RecordKind::SMate);
  EXPECT_EQ((*play.mates)[0]->heroid, 88);
  EXPECT_EQ((*play.conditions)[0]->hp, 100000);
  EXPECT_EQ(play.bombtile, "5_5");

  const SDungeon dungeon = Decode<SDungeon>(R"({"dungeonid":3,"progress":0.75,"makecoin":40})");
  EXPECT_EQ(dungeon.progress, 0.75f);
  EXPECT_EQ(dungeon.coinrewardrecvs, nullptr);

  const SMaze maze = Decode<SMaze>(
      R"({"clear":false,"step":2,"courseid":5,"tileids":[1,4,4,2],"pos":2,"tiledone":true})");
  // The repeated 4 must survive: the list is a sequence of tiles, not a set.
  EXPECT_EQ(*maze.tileids, (std::vector<int32_t>{1, 4, 4, 2}));
  EXPECT_TRUE(maze.tiledone);
  EXPECT_EQ(maze.history, nullptr);
}

TEST(ContentRecords, BountyHelperNameTellsAbsentFromEmpty) {
  struct Case {
    const char* json;
    // An absent name and a null both decode to nullopt, while "" decodes to a string that is
    // present and empty. Code that tests only for an empty string would lose this difference.
    std::optional<std::string> helpnick;
  };
  const Case cases[] = {
      {R"({"heroid":5})", std::nullopt},
      {R"({"heroid":5,"helpnick":null})", std::nullopt},
      {R"({"heroid":5,"helpnick":""})", std::string()},
      {R"({"heroid":5,"helpnick":"Aria"})", std::string("Aria")},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode<SBountyHero>(c.json).helpnick, c.helpnick) << c.json;

  const SBountyHeroExtend other = Decode<SBountyHeroExtend>(R"({
      "tableid": 1203, "grade": 6, "level": 50, "skinid": 0, "heroid": 91,
      "helpnick": "Me", "questid": 14, "playerid": 9000000000005, "nickname": "Owner"})");
  EXPECT_EQ(other.kind, RecordKind::SBountyHeroExtend);
  // The skin is 0 in the reply, so the answer falls back to the table id, 1203.
  EXPECT_EQ(other.GetSkinID(), 1203);
  EXPECT_EQ(other.questid, 14);
  // This id does not fit in 32 bits, so a narrower field or a detour through int32_t would corrupt
  // it.
  EXPECT_EQ(other.playerid, 9000000000005);

  const SBountyQuest quest = Decode<SBountyQuest>(R"({"id":1,"index":201,"faction1":2,
      "faction2":4,"expire":"2024-05-03T00:00:00","dispatchids":["91","r9000000000005.92"]})");
  EXPECT_EQ((*quest.dispatchids)[1], "r9000000000005.92");
  // A date that the reply leaves out reads as the minimum date, so that value stands for "not set"
  // and not for a moment in the past.
  EXPECT_EQ(quest.finish, engine::DateTime::min_value());
}

TEST(ContentRecords, DecodeQuestsAndOffers) {
  const SMission mission = Decode<SMission>(R"({
      "point": 30, "exchanges": [2], "list": [{"index": 5001, "score": 3}, {"index": 5002}],
      "eventid": 700, "begin": "2024-05-01T00:00:00", "step": 2})");
  EXPECT_EQ(mission.kind, RecordKind::SMission);
  EXPECT_EQ(mission.point, 30);
  ASSERT_EQ(mission.list->size(), 2u);
  // The second entry has only an index, and its score stays at the default of 0.
  EXPECT_EQ((*mission.list)[1]->score, 0);
  EXPECT_EQ(mission.eventid, 700);

  const SAttend attend = Decode<SAttend>(
      R"({"eventid":1,"groupid":2,"accdays":10,"chaindays":3,"maxchaindays":7,"fixdays":[1,5]})");
  EXPECT_EQ(attend.maxchaindays, 7);
  EXPECT_EQ(*attend.fixdays, (std::vector<int32_t>{1, 5}));

  const SGrowth growth = Decode<SGrowth>(
      R"({"packageid":"growth_01","achieves":[{"index":1,"score":20,"recved":true}]})");
  EXPECT_TRUE((*growth.achieves)[0]->recved);

  const SInstant offer = Decode<SInstant>(R"({"index":9,"trigger":"LEVEL_30","expire":null})");
  EXPECT_EQ(offer.trigger, "LEVEL_30");
  // A null date ends up the same as an absent one, at the minimum value.
  EXPECT_EQ(offer.expire, engine::DateTime::min_value());

  const SRace race = Decode<SRace>(
      R"({"seq":4,"votetrack":0,"unit":{"2":1301,"1":1203},"rank":[2,1],"confirm":false})");
  ASSERT_NE(race.unit, nullptr);
  ASSERT_NE(race.unit->find(2), nullptr);
  // JSON object keys are strings; "2" has become the integer 2 on the way into this map.
  EXPECT_EQ(*race.unit->find(2), 1301);
  EXPECT_EQ(race.unit->begin()->first, 2);  // reply order
  EXPECT_EQ(*race.rank, (std::vector<int32_t>{2, 1}));

  const SNotice notice = Decode<SNotice>(R"({"id":1,"title":"Maintenance","body":"..."})");
  EXPECT_EQ(notice.imageurl, "");
  EXPECT_EQ(notice.begin, engine::DateTime::min_value());
}

TEST(ContentRecords, DecodeMail) {
  const auto mails = Decode<std::vector<Shared<SMail>>>(R"([
      {"mailid": 81, "post": "2024-05-01T10:00:00", "expire": "2024-05-08T10:00:00",
       "title": "MAIL_TITLE_1", "body": "",
       "attached": {"userexp": 50, "currency": {"star": 300},
                    "items": [{"tableid": 1001, "count": 2}],
                    "heroes": [{"tableid": 1203, "grade": 3, "heroid": 0}]},
       "recved": false},
      {"mailid": 82, "attached": null, "recved": true}])");
  ASSERT_EQ(mails.size(), 2u);
  const SMail& gift = *mails[0];
  EXPECT_EQ(gift.expire, *engine::DateTime::from_fields(2024, 5, 8, 10));
  ASSERT_NE(gift.attached, nullptr);
  EXPECT_EQ(gift.attached->userexp, 50);
  EXPECT_EQ(gift.attached->currency->star, 300);
  EXPECT_EQ((*gift.attached->items)[0]->count, 2);
  EXPECT_EQ((*gift.attached->heroes)[0]->kind, RecordKind::SLittleHero);
  // An attachment holds only what the mail gives, so readers must expect a null list for each sort
  // of gift that was not sent.
  EXPECT_EQ(gift.attached->equips, nullptr);
  EXPECT_EQ(mails[1]->attached, nullptr);
  EXPECT_TRUE(mails[1]->recved);
}

TEST(ContentRecords, EncodeOrderOfADerivedRecord) {
  SDungeon dungeon;
  dungeon.dungeonid = 3;
  dungeon.coinrewardrecvs = MakeSharedList<std::string>({"1"});
  dungeon.progress = 0.5f;
  dungeon.makecoin = 12;
  // The order of the fields is part of what is checked: those shared with other dungeon records
  // come first, then progress and makecoin. The list that was never set is written as null and not
  // left out.
  const std::string wire = R"({"dungeonid":3,"coinrewardrecvs":["1"],"condrewardrecvs":null,)"
                           R"("progress":0.5,"makecoin":12})";
  EXPECT_EQ(engine::json::encode(dungeon), wire);
  // Decoding and encoding again must give the same text, which also shows that the null list does
  // not turn into an empty one.
  EXPECT_EQ(engine::json::encode(Decode<SDungeon>(wire)), wire);
}

}  // namespace
}  // namespace ZKShare::Define
