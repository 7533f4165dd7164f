// The requests of the hero, equipment, item, skin, relation, resonance, ability and troop calls:
// the queries and forms they make, and the texts their list fields carry.

#include "net/protocol/HeroCallRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/secret.h"
#include "engine/io/crypto.h"
#include "engine/io/http.h"
#include "net/protocol/AbilityRecords.h"
#include "net/protocol/EquipRecords.h"
#include "net/protocol/ItemRecords.h"
#include "net/protocol/RelationRecords.h"
#include "net/protocol/RequestFields.h"
#include "net/protocol/ResonanceRecords.h"
#include "net/protocol/SkinRecords.h"
#include "net/protocol/TroopRecords.h"

namespace ServerProtocol {
namespace {

// Every request here carries this token. It is plain letters, so percent-encoding leaves it alone,
// and the expected texts can show it as "token=tk&" in a query and "tk" in a form.
engine::Secret Tok() { return engine::Secret("tk"); }

// ---- Requests -----------------------------------------------------------------------------------

TEST(HeroCallRecordsRequest, EveryQueryListsOwnFieldsInOrderThenTheToken) {
  constexpr int64_t kTroop = 8000000001;  // beyond 32 bits: a troop index is a long
  // The query is built while the table is initialised, from a request that is a temporary, so the
  // row keeps its own string. The what text only labels a failure.
  struct Case {
    const char* what;
    std::string query;
    const char* expected;
  };
  // The texts are compared whole, so field order counts, and so does the "&" that closes each
  // pair, the last one too. Booleans are written True and False with a capital. Values are
  // percent-encoded: "5;;7" becomes "5%3B%3B7", a closing "=" becomes "%3D" and a space becomes
  // "%20", not "+". A number 0 is still sent, as "type=0" shows, while an empty text drops its
  // whole pair.
  const Case cases[] = {
      // Hero
      {"Hero/Inven", BuildQuery(ReqHeroInven(Tok())), "token=tk&"},
      {"Hero/Equip", BuildQuery(ReqHeroEquip(Tok(), 501, 9001)),
       "heroid=501&equipid=9001&token=tk&"},
      {"Hero/AutoEquip", BuildQuery(ReqHeroAutoEquip(Tok(), 501)), "heroid=501&token=tk&"},
      {"Hero/Unequip", BuildQuery(ReqHeroUnequip(Tok(), 501, 9002)),
       "heroid=501&equipid=9002&token=tk&"},
      {"Hero/UnequipAll", BuildQuery(ReqHeroAllUnequip(Tok(), 502)), "heroid=502&token=tk&"},
      {"Hero/Promote", BuildQuery(ReqHeroPromote(Tok(), 501, "5;;7")),
       "heroid=501&feedheroids=5%3B%3B7&token=tk&"},
      {"Hero/PromoteMulti", BuildQuery(ReqHeroPromoteMulti(Tok(), "BwAAAAIIAAAACQAAAA==")),
       "heroids=BwAAAAIIAAAACQAAAA%3D%3D&token=tk&"},
      {"Hero/LevelUp fast", BuildQuery(ReqHeroLevelUp(Tok(), 501, 10, true)),
       "heroid=501&count=10&fast=True&token=tk&"},
      {"Hero/LevelUp", BuildQuery(ReqHeroLevelUp(Tok(), 501, 1, false)),
       "heroid=501&count=1&fast=False&token=tk&"},
      {"Hero/Lock", BuildQuery(ReqHeroLock(Tok(), 501, true)), "heroid=501&locking=True&token=tk&"},
      {"Hero/Lock off", BuildQuery(ReqHeroLock(Tok(), 501, false)),
       "heroid=501&locking=False&token=tk&"},
      {"Hero/ExtendSlot", BuildQuery(ReqHeroExtendSlot(Tok())), "token=tk&"},
      {"Hero/BookReward", BuildQuery(ReqHeroBookReward(Tok(), 1203)), "tableid=1203&token=tk&"},
      {"Hero/Wagon", BuildQuery(ReqHeroWagon(Tok(), 503)), "heroid=503&token=tk&"},
      {"Hero/Revert", BuildQuery(ReqHeroRevert(Tok(), 504)), "heroid=504&token=tk&"},
      {"Hero/Dismiss", BuildQuery(ReqHeroDismiss(Tok(), "AQAAAA==")),
       "heroids=AQAAAA%3D%3D&token=tk&"},
      {"Hero/ArtifactEquip", BuildQuery(ReqHeroArtifactEquip(Tok(), 501, 60001)),
       "heroid=501&artifactid=60001&token=tk&"},
      {"Hero/ArtifactSwap", BuildQuery(ReqHeroArtifactSwap(Tok(), 501, 502)),
       "heroid=501&destheroid=502&token=tk&"},
      {"Hero/ArtifactUnequip", BuildQuery(ReqHeroArtifactUnequip(Tok(), 501)),
       "heroid=501&token=tk&"},
      // Equip
      {"Equip/ResetFactionBonus", BuildQuery(ReqEquipResetFactionBonus(Tok(), 9001)),
       "equipid=9001&token=tk&"},
      {"Equip/ConfirmFactionBonus", BuildQuery(ReqEquipConfirmFactionBonus(Tok())), "token=tk&"},
      {"Equip/Promote", BuildQuery(ReqEquipPromote(Tok(), 9002)), "equipid=9002&token=tk&"},
      {"Equip/Reinforce", BuildQuery(ReqEquipReinforce(Tok(), 9001, "AQAAAAABAAA=", "5001;3")),
       "equipid=9001&feedequipids=AQAAAAABAAA%3D&feeditemids=5001%3B3&token=tk&"},
      {"Equip/Signature", BuildQuery(ReqEquipSignature(Tok(), 501, 2)),
       "heroid=501&count=2&token=tk&"},
      {"Equip/ArtifactReinforce", BuildQuery(ReqEquipArtifactReinforce(Tok(), 60001)),
       "artifactid=60001&token=tk&"},
      // Item
      {"Item/Use choice", BuildQuery(ReqItemUse(Tok(), 7001, 3, "3;1;5;2")),
       "tableid=7001&count=3&choice=3%3B1%3B5%3B2&token=tk&"},
      {"Item/Use without choice: the empty text is left out",
       BuildQuery(ReqItemUse(Tok(), 7002, 1, "")), "tableid=7002&count=1&token=tk&"},
      // Skin
      {"Skin/Buy", BuildQuery(ReqSkinBuy(Tok(), 120301)), "skinid=120301&token=tk&"},
      {"Skin/Equip", BuildQuery(ReqSkinEquip(Tok(), 120302)), "skinid=120302&token=tk&"},
      {"Skin/Unequip", BuildQuery(ReqSkinUnequip(Tok(), 120303)), "skinid=120303&token=tk&"},
      // Relation
      {"Relation/Activate", BuildQuery(ReqRelationActivate(Tok(), 12)), "index=12&token=tk&"},
      // Resonance
      {"Resonance/Enter", BuildQuery(ReqResonanceEnter(Tok())), "token=tk&"},
      {"Resonance/Open type 0 is kept", BuildQuery(ReqResonanceOpen(Tok(), 0)), "type=0&token=tk&"},
      {"Resonance/Open", BuildQuery(ReqResonanceOpen(Tok(), 1)), "type=1&token=tk&"},
      {"Resonance/Clean", BuildQuery(ReqResonanceClean(Tok(), 3)), "syncid=3&token=tk&"},
      {"Resonance/Push", BuildQuery(ReqResonancePush(Tok(), 3, 501)),
       "syncid=3&heroid=501&token=tk&"},
      {"Resonance/Pop", BuildQuery(ReqResonancePop(Tok(), 501)), "heroid=501&token=tk&"},
      {"Resonance/Unlock", BuildQuery(ReqResonanceUnlock(Tok())), "token=tk&"},
      {"Resonance/Reinforce", BuildQuery(ReqResonanceReinforce(Tok(), 1)), "count=1&token=tk&"},
      {"Resonance/LevelUp", BuildQuery(ReqResonanceLevelUp(Tok())), "token=tk&"},
      // Ability
      {"Ability/FreeRoll", BuildQuery(ReqAbilityFreeRoll(Tok(), 4)), "tableid=4&token=tk&"},
      {"Ability/CurrencyRoll", BuildQuery(ReqAbilityCurrencyRoll(Tok(), 4, 2, 3)),
       "tableid=4&currency=2&lockability=3&token=tk&"},
      {"Ability/ItemRoll", BuildQuery(ReqAbilityItemRoll(Tok(), 4, 9101)),
       "tableid=4&itemid=9101&token=tk&"},
      {"Ability/Confirm", BuildQuery(ReqAbilityConfirm(Tok(), 5)), "tableid=5&token=tk&"},
      // Troop: a name is sent as given, percent-encoded, never made full-width
      {"Troop/Load", BuildQuery(ReqTroopLoad(Tok())), "token=tk&"},
      {"Troop/Make", BuildQuery(ReqTroopMake(Tok(), "Boss & co", "12;;34;;")),
       "name=Boss%20%26%20co&heroids=12%3B%3B34%3B%3B&token=tk&"},
      {"Troop/Make without a name", BuildQuery(ReqTroopMake(Tok(), "", ";;;;")),
       "heroids=%3B%3B%3B%3B&token=tk&"},
      {"Troop/UpdateName", BuildQuery(ReqTroopUpdateName(Tok(), kTroop, "Arena")),
       "index=8000000001&name=Arena&token=tk&"},
      {"Troop/UpdateOrder", BuildQuery(ReqTroopUpdateOrder(Tok(), kTroop)),
       "index=8000000001&token=tk&"},
      {"Troop/UpdateHeroes", BuildQuery(ReqTroopUpdateHeroes(Tok(), kTroop, "12;;34;;")),
       "index=8000000001&heroids=12%3B%3B34%3B%3B&token=tk&"},
      {"Troop/Remove", BuildQuery(ReqTroopRemove(Tok(), kTroop)), "index=8000000001&token=tk&"},
  };
  // EXPECT rather than ASSERT lets the loop go on, so one run reports each row that differs.
  for (const Case& c : cases) {
    EXPECT_EQ(c.query, c.expected) << c.what;
  }
}

// A default-made request has no token either, and the token follows the rule for texts: being
// empty, it leaves no "token=" pair behind.
TEST(HeroCallRecordsRequest, DefaultRequestsSendZerosAndFalseButNoEmptyText) {
  EXPECT_EQ(BuildQuery(ReqHeroLevelUp{}), "heroid=0&count=0&fast=False&");
  // The feed list is a text, so of the two own fields only the number remains.
  EXPECT_EQ(BuildQuery(ReqHeroPromote{}), "heroid=0&");
  // Name, hero list and token are all texts, so nothing is left to write, not even a lone "&".
  EXPECT_EQ(BuildQuery(ReqTroopMake{}), "");
}

// The form-posted calls keep every field, an empty text too, the token last.
TEST(HeroCallRecordsRequest, FormPostedCallsKeepEmptyTexts) {
  using Form = engine::http::Form;
  // Both sides are forms rather than joined strings, so names and values are compared before any
  // encoding for the wire.
  struct Case {
    const char* what;
    Form form;
    Form expected;
  };
  // Values stay raw here: the packed text keeps its "==", where the query of the same request has
  // "%3D%3D". Numbers become decimal text, so 9001 is "9001". The empty feeditemids entry must
  // stay in the form, although BuildQuery would leave it out.
  const Case cases[] = {
      {"Hero/PromoteMulti", BuildForm(ReqHeroPromoteMulti(Tok(), "BwAAAAIIAAAACQAAAA==")),
       Form{{"heroids", "BwAAAAIIAAAACQAAAA=="}, {"token", "tk"}}},
      {"Hero/Dismiss without heroes", BuildForm(ReqHeroDismiss(Tok(), "")),
       Form{{"heroids", ""}, {"token", "tk"}}},
      {"Equip/Reinforce with pieces only",
       BuildForm(ReqEquipReinforce(Tok(), 9001, "AQAAAAABAAA=", "")),
       Form{{"equipid", "9001"},
            {"feedequipids", "AQAAAAABAAA="},
            {"feeditemids", ""},
            {"token", "tk"}}},
      {"Equip/Signature", BuildForm(ReqEquipSignature(Tok(), 501, 2)),
       Form{{"heroid", "501"}, {"count", "2"}, {"token", "tk"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.form, c.expected) << c.what;
  }
}

// ---- Request texts ------------------------------------------------------------------------------

// The bytes behind a packed text, as hex; a text that is not Base64 fails the test.
std::string PackedHex(std::string_view text) {
  // The decoder returns a result that may hold no bytes, so ok() is asked before value() is
  // touched.
  auto bytes = engine::crypto::base64_decode(text);
  // ASSERT macros return without a value and so cannot be used in a function that returns a
  // string. The failure is recorded here, and the helper goes on to return an empty text.
  EXPECT_TRUE(bytes.ok()) << text;
  return bytes.ok() ? engine::crypto::to_hex(bytes.value(), engine::crypto::Case::Lower) : "";
}

// The separator stands between items only, so n items give n - 1 semicolons. The three writers
// differ on 0: TroopHeroIds and PromoteFeedHeroIds write nothing for it, ReinforceFeedItemIds
// writes "0".
TEST(HeroCallRecordsText, SlotAndIdListsJoinedBySemicolons) {
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  // Five slots, of which the second, fourth and fifth are empty. The items "12", "", "34", "", ""
  // joined by four semicolons give "12;;34;;", so the trailing semicolons carry the last two slots
  // and must not be trimmed.
  const std::vector<int32_t> troop{12, 0, 34, 0, 0};
  const std::vector<int32_t> feeds{5, 0, 7};
  const std::vector<int32_t> one{5};
  const std::vector<int32_t> none;
  // Five empty slots give four semicolons, which keeps such a troop apart from a list without
  // slots, whose text is empty.
  const std::vector<int32_t> emptyTroop{0, 0, 0, 0, 0};
  // A flat list in which each id is followed by its amount: 3 of item 5001, then 1 of item 5002.
  const std::vector<int32_t> itemPairs{5001, 3, 5002, 1};
  const std::vector<int32_t> zeroItem{0, 2};
  const Case cases[] = {
      {"troop slots: an empty text for each 0", TroopHeroIds(troop), "12;;34;;"},
      {"troop of empty slots", TroopHeroIds(emptyTroop), ";;;;"},
      {"troop without slots", TroopHeroIds(none), ""},
      {"promotion feeds: a 0 is an empty middle item", PromoteFeedHeroIds(feeds), "5;;7"},
      {"one feed", PromoteFeedHeroIds(one), "5"},
      {"no feed", PromoteFeedHeroIds(none), ""},
      {"reinforcement items: id and amount pairs", ReinforceFeedItemIds(itemPairs),
       "5001;3;5002;1"},
      {"reinforcement items keep a 0", ReinforceFeedItemIds(zeroItem), "0;2"},
      {"no reinforcement item", ReinforceFeedItemIds(none), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, c.expected) << c.what;
  }
}

TEST(HeroCallRecordsText, ItemChoicePairsInTheOrderFirstChosen) {
  // The picks are a vector of pairs, so the order of insertion is the order written in the row.
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> picks;
    const char* expected;
  };
  const Case cases[] = {
      {"two rewards", {{3, 1}, {5, 2}}, "3;1;5;2"},
      {"insertion order, not key order", {{1002, 2}, {1001, 3}}, "1002;2;1001;3"},
      {"one picked hero", {{2005, 1}}, "2005;1"},
      {"nothing picked", {}, ""},
  };
  for (const Case& c : cases) {
    // A new map for each row, so no choice carries over. With ids 1002 then 1001, a map sorted by
    // key would give "1001;3;1002;2" and fail the second row.
    engine::OrderedMap<int32_t, int32_t> choices;
    for (const auto& [id, amount] : c.picks) choices.insert_or_assign(id, amount);
    EXPECT_EQ(ItemUseChoice(choices), c.expected) << c.what;
  }
}

TEST(HeroCallRecordsText, TroopSlotsReadBackSlotBySlot) {
  struct Case {
    const char* text;
    std::vector<int32_t> slots;
  };
  // Reading is the reverse of TroopHeroIds: n semicolons give n + 1 slots, and an empty item reads
  // as 0. The empty text is the exception, giving no slot at all instead of one empty slot.
  const Case cases[] = {
      {"12;;34;;", {12, 0, 34, 0, 0}},
      {";;;;", {0, 0, 0, 0, 0}},
      {"12;x;34", {12, 0, 34}},  // a damaged item is an empty slot, the others keep their place
      {"7", {7}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadTroopHeroIds(c.text), c.slots) << c.text;
  }
  // Writing and reading back must keep all five slots, the trailing empty ones included, since a
  // hero's place in the troop is its position in the list.
  const std::vector<int32_t> troop{12, 0, 34, 0, 0};
  EXPECT_EQ(ReadTroopHeroIds(TroopHeroIds(troop)), troop);
}

TEST(HeroCallRecordsText, PackedIdsAreLittleEndianInPaddedBase64) {
  // These values make the byte order visible: 1 packs as 01 00 00 00 and 256 as 00 01 00 00. Both
  // packers must give the same text for the same ids.
  const std::vector<int32_t> pair{1, 256};
  EXPECT_EQ(ReinforceFeedEquipIds(pair), "AQAAAAABAAA=");  // 8 bytes: twelve characters, one "="
  EXPECT_EQ(DismissHeroIds(pair), "AQAAAAABAAA=");
  // Three ids take 12 bytes, which divide evenly by three, so the Base64 text has 16 characters
  // and no padding. 501 is 0x01F5 and is therefore packed as f5 01 00 00.
  const std::vector<int32_t> three{501, 502, 503};
  EXPECT_EQ(DismissHeroIds(three).size(), 16u);
  EXPECT_EQ(PackedHex(DismissHeroIds(three)), "f5010000f6010000f7010000");
  // Four different bytes show a swap of any two, and -1 shows that a negative id is packed as its
  // two's complement bits, ff ff ff ff.
  const std::vector<int32_t> wide{0x01020304, -1};
  EXPECT_EQ(PackedHex(DismissHeroIds(wide)), "04030201ffffffff");
  const std::vector<int32_t> none;
  EXPECT_EQ(DismissHeroIds(none), "");
  EXPECT_EQ(ReinforceFeedEquipIds(none), "");
}

// Each promotion is packed as the hero id in four bytes, the number of feeds in one byte, then
// four bytes for each feed id.
TEST(HeroCallRecordsText, PromoteMultiPacksEachPromotionWithItsFeedCount) {
  struct Case {
    const char* what;
    std::vector<PromoteMultiEntry> entries;
    std::string hex;
  };
  // 257 modulo 256 is 1, so the count byte is 01 although all 257 ids follow it. The expected
  // bytes are 4 + 1 + 257 * 4 = 1033, too many for a literal, so the loop below appends them.
  std::vector<int32_t> many(257, 2);  // the count byte wraps at 256
  std::string manyHex =
      "01000000"
      "01";
  for (size_t i = 0; i < many.size(); ++i) manyHex += "02000000";
  // Adjacent literals are joined by the compiler, one per packed value. In the row of two
  // promotions the second starts right after the last feed of the first, with no separator: 13 + 9
  // = 22 bytes, with 20 as 14 and 21 as 15 in hex.
  const Case cases[] = {
      {"hero 7 consuming 8 and 9",
       {{7, {8, 9}}},
       "07000000"
       "02"
       "08000000"
       "09000000"},
      {"hero 1 consuming 2 and 3",
       {{1, {2, 3}}},
       "01000000"
       "02"
       "02000000"
       "03000000"},
      {"two promotions concatenated before the Base64 step",
       {{7, {8, 9}}, {20, {21}}},
       "07000000"
       "02"
       "08000000"
       "09000000"
       "14000000"
       "01"
       "15000000"},
      {"a promotion without feeds",
       {{7, {}}},
       "07000000"
       "00"},
      {"257 feeds: the count is taken modulo 256", {{1, many}}, manyHex},
  };
  // Comparing the bytes instead of the Base64 text lets a failure show which id or count is off.
  for (const Case& c : cases) {
    EXPECT_EQ(PackedHex(PromoteMultiHeroIds(c.entries)), c.hex) << c.what;
  }
  // The 13 bytes of the first row, now as the text that is sent: 20 characters, two of them
  // padding. The request tests above use this same text as their heroids value.
  const std::vector<PromoteMultiEntry> example{{7, {8, 9}}};
  EXPECT_EQ(PromoteMultiHeroIds(example), "BwAAAAIIAAAACQAAAA==");
  EXPECT_EQ(PromoteMultiHeroIds({}), "");
}

}  // namespace
}  // namespace ServerProtocol
