// The housing and furniture requests: the queries and forms they make, and the placement,
// id-list, Base64 and thumbnail texts their callers build.

#include "net/protocol/HousingRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/crypto.h"
#include "net/protocol/HousingObjRecords.h"
#include "net/protocol/RequestFields.h"

namespace ServerProtocol {
namespace {

// Builds request records with a fixed one-letter token and compares the text made from them with
// exact literals. The list builders run first and their text goes into a record's constructor;
// BuildQuery or BuildForm then writes the record's own fields followed by the token. The two
// differ on an empty text: a query drops the key, a form keeps it. The larger tests are tables
// whose loops name the failing row through SCOPED_TRACE.
engine::Secret Token() { return engine::Secret("K"); }

// The comparison is exact, so swapping two fields of a record or losing the & after the last pair
// fails a row. The rows also fix how values are written: truth values as True or False, a zero
// kept as in floor=0 and unsetid=0, an empty loc dropped together with its key.
TEST(HousingRecords, RequestQueriesListOwnFieldsInOrderThenTheToken) {
  struct Case {
    const char* call;
    std::string query;
    const char* expected;
  };
  // Separators inside a value are percent-escaped so that they cannot end it early: a comma
  // becomes %2C, a semicolon %3B, and in Base64 text / becomes %2F, + becomes %2B and = becomes
  // %3D. The player id 9000000001 is above the 32-bit range, so its rows also catch an id field
  // that is too narrow.
  const Case cases[] = {
      {"Housing/Enter", BuildQuery(ReqHousingEnter(Token())), "token=K&"},
      {"Housing/OpenStart", BuildQuery(ReqHousingOpenStart(Token(), 3)), "floor=3&token=K&"},
      {"Housing/OpenEnd", BuildQuery(ReqHousingOpenEnd(Token(), 4)), "floor=4&token=K&"},
      {"Housing/FastOpen", BuildQuery(ReqHousingFastOpen(Token(), 0)), "floor=0&token=K&"},
      {"Housing/Update",
       BuildQuery(ReqHousingUpdate(Token(), 2, "31,1,4,7,0;32,2,0,0,1", "40;41;")),
       "floor=2&setobjs=31%2C1%2C4%2C7%2C0%3B32%2C2%2C0%2C0%2C1&unsetobjids=40%3B41%3B&token=K&"},
      {"Housing/UpdateDeck", BuildQuery(ReqHousingUpdateDeck(Token(), "1001,1;1002,2", "1003;")),
       "setheroes=1001%2C1%3B1002%2C2&unsetunitids=1003%3B&token=K&"},
      {"Housing/ClearStart", BuildQuery(ReqHousingClearStart(Token(), 2, 17)),
       "floor=2&wasteid=17&token=K&"},
      {"Housing/ClearEnd", BuildQuery(ReqHousingClearEnd(Token(), 2, 17, true)),
       "floor=2&wasteid=17&fast=True&token=K&"},
      {"Housing/SendPoint", BuildQuery(ReqHousingSendPoint(Token(), 9000000001LL)),
       "toplayerid=9000000001&token=K&"},
      {"Housing/TakePoint", BuildQuery(ReqHousingTakePoint(Token(), 9000000001LL, 20240501)),
       "fromplayerid=9000000001&dayid=20240501&token=K&"},
      {"Housing/AllPoint", BuildQuery(ReqHousingAllPoint(Token())), "token=K&"},
      {"Housing/Visit", BuildQuery(ReqHousingVisit(Token(), 9000000001LL, 3)),
       "toplayerid=9000000001&floor=3&token=K&"},
      {"Housing/History", BuildQuery(ReqHousingHistory(Token())), "token=K&"},
      {"Housing/SaveList", BuildQuery(ReqHousingSaveList(Token())), "token=K&"},
      {"Housing/Save", BuildQuery(ReqHousingSave(Token(), 1, 2, "/9j/4A+=")),
       "slot=1&floor=2&thumb=%2F9j%2F4A%2B%3D&token=K&"},
      {"Housing/SaveName", BuildQuery(ReqHousingSaveName(Token(), 2, "Cosy")),
       "slot=2&name=Cosy&token=K&"},
      {"Housing/Delete", BuildQuery(ReqHousingDelete(Token(), 2)), "slot=2&token=K&"},
      {"HousingObj/Upgrade", BuildQuery(ReqHousingObjUpgrade(Token(), 3001, "AQAAAAIBAAA=")),
       "housingobjid=3001&feedobjids=AQAAAAIBAAA%3D&token=K&"},
      {"HousingObj/Complete", BuildQuery(ReqHousingObjComplete(Token(), 3001, false)),
       "housingobjid=3001&fast=False&token=K&"},
      {"HousingObj/Purchase", BuildQuery(ReqHousingObjPurchase(Token(), 5, "1;0;3;2;0", 3002)),
       "index=5&loc=1%3B0%3B3%3B2%3B0&unsetid=3002&token=K&"},
      {"HousingObj/Purchase, kept unplaced", BuildQuery(ReqHousingObjPurchase(Token(), 5, "", 0)),
       "index=5&unsetid=0&token=K&"},
      {"HousingObj/Sell", BuildQuery(ReqHousingObjSell(Token(), "3001")),
       "housingobjids=3001&token=K&"},
      {"HousingObj/Dismiss", BuildQuery(ReqHousingObjDismiss(Token(), "3001;3002")),
       "housingobjids=3001%3B3002&token=K&"},
      {"HousingObj/Buy", BuildQuery(ReqHousingObjBuy(Token(), 2, 1)),
       "gachaid=2&priceid=1&token=K&"},
      {"HousingObj/Lock", BuildQuery(ReqHousingObjLock(Token(), 3001, true)),
       "housingobjid=3001&locking=True&token=K&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(c.query, c.expected);
  }
}

TEST(HousingRecords, PlacingOneObjectLeavesTheEmptyRemovalTextOutOfTheAddress) {
  const HousingObjPlacement placement{.housingobjid = 31, .layer = 1, .x = 4, .y = 7, .rot = 0};
  // The pointer and count pass the single placement as a list of one. The empty id list gives an
  // empty text, which is why unsetobjids is missing from the query below.
  const ReqHousingUpdate update(Token(), 1, BuildHousingSetObjs({&placement, 1}),
                                BuildHousingUnsetObjIds({}));
  // A placement is written as id, layer, x, y, rot with commas; a lone entry gets no semicolon
  // after it.
  EXPECT_EQ(update.setobjs, "31,1,4,7,0");
  EXPECT_EQ(BuildQuery(update), "floor=1&setobjs=31%2C1%2C4%2C7%2C0&token=K&");
}

// A form holds plain name and value pairs, so the Base64 padding stays = here, while the query of
// the same request writes it as %3D.
TEST(HousingRecords, FormPostsKeepBase64TextsAndEmptyTexts) {
  // 258 is 0x0102 and shows the byte order: the two ids become 01 00 00 00 02 01 00 00, which
  // encodes to AQAAAAIBAAA=.
  const std::vector<int32_t> feed = {1, 258};
  EXPECT_EQ(BuildForm(ReqHousingObjUpgrade(Token(), 3001, BuildHousingObjFeedIds(feed))),
            (engine::http::Form{
                {"housingobjid", "3001"}, {"feedobjids", "AQAAAAIBAAA="}, {"token", "K"}}));
  // In a query an empty value would remove the key; in the form thumb is still sent, with nothing
  // in it.
  EXPECT_EQ(BuildForm(ReqHousingSave(Token(), 1, 2, "")),
            (engine::http::Form{{"slot", "1"}, {"floor", "2"}, {"thumb", ""}, {"token", "K"}}));
}

// The constructor swaps &, = and ? in a name for their full-width forms (U+FF06, U+FF1D, U+FF1F).
// Spaces and other UTF-8 characters are stored unchanged and are only escaped when the query is
// built.
TEST(HousingRecords, ALayoutNameCannotSplitTheQuery) {
  struct Case {
    const char* typed;
    // The expected bytes are written as several adjacent literals because a hex escape takes in
    // every hex digit after it: \x86 directly followed by B would be read as one longer escape.
    const char* stored;
    const char* query;
  };
  const Case cases[] = {
      {"A&B=C?D",
       "A\xEF\xBC\x86"
       "B\xEF\xBC\x9D"
       "C\xEF\xBC\x9F"
       "D",
       "slot=1&name=A%EF%BC%86B%EF%BC%9DC%EF%BC%9FD&token=K&"},
      {"my room 2", "my room 2", "slot=1&name=my%20room%202&token=K&"},  // blanks stay
      {"\xEB\xB0\xA9", "\xEB\xB0\xA9", "slot=1&name=%EB%B0%A9&token=K&"},
      {"", "", "slot=1&token=K&"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const ReqHousingSaveName request(Token(), 1, c.typed);
    // The stored name is checked apart from the query to show that the swap happens in the record,
    // before any escaping.
    EXPECT_EQ(request.name, c.stored);
    EXPECT_EQ(BuildQuery(request), c.query);
  }
}

// The list texts look alike but end differently. setobjs, setheroes and housingobjids put a
// semicolon only between entries; unsetunitids puts one after each id, even a single one;
// unsetobjids leaves one id bare but ends a longer list with a semicolon. Merging these builders
// into one would break rows of this table.
TEST(HousingRecords, PlacementAndIdTexts) {
  const std::vector<HousingObjPlacement> two = {{31, 1, 4, 7, 0}, {32, 2, 10, 3, 1}};
  const std::vector<HousingHeroPlacement> heroes = {{1001, 1}, {1002, 3}};
  const std::vector<int32_t> none;
  const std::vector<int32_t> one = {3001};
  const std::vector<int32_t> three = {3001, 3002, 3003};
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  // A loc text separates its five numbers with semicolons, not commas, and writes the last, a
  // truth value, as 0 or 1. A negative cell keeps its minus sign.
  const Case cases[] = {
      {"setobjs: none", BuildHousingSetObjs({}), ""},
      {"setobjs: two entries", BuildHousingSetObjs(two), "31,1,4,7,0;32,2,10,3,1"},
      {"unsetobjids: none", BuildHousingUnsetObjIds(none), ""},
      {"unsetobjids: one id alone", BuildHousingUnsetObjIds(one), "3001"},
      {"unsetobjids: each followed by ;", BuildHousingUnsetObjIds(three), "3001;3002;3003;"},
      {"setheroes: none", BuildHousingSetHeroes({}), ""},
      {"setheroes: one", BuildHousingSetHeroes({heroes.data(), 1}), "1001,1"},
      {"setheroes: two", BuildHousingSetHeroes(heroes), "1001,1;1002,3"},
      {"unsetunitids: none", BuildHousingUnsetUnitIds(none), ""},
      {"unsetunitids: one", BuildHousingUnsetUnitIds(one), "3001;"},
      {"unsetunitids: three", BuildHousingUnsetUnitIds(three), "3001;3002;3003;"},
      {"housingobjids: none", BuildHousingObjIds(none), ""},
      {"housingobjids: one sold", BuildHousingObjIds(one), "3001"},
      {"housingobjids: three dismantled", BuildHousingObjIds(three), "3001;3002;3003"},
      {"loc: the example", BuildHousingObjPurchaseLoc({1, 0, 3, 2, false}), "1;0;3;2;0"},
      {"loc: mirrored floor tile", BuildHousingObjPurchaseLoc({2, 5, 0, 0, true}), "2;5;0;0;1"},
      {"loc: negative cell", BuildHousingObjPurchaseLoc({1, 1, -3, 4, true}), "1;1;-3;4;1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(HousingRecords, FeedIdsAreBase64OfLittleEndianInt32s) {
  struct Case {
    std::vector<int32_t> ids;
    const char* text;
  };
  // Each id takes four bytes with no count or separator. 3001 is 0x0BB9 and gives B9 0B 00 00, -4
  // gives FC FF FF FF, and 70010 gives 7A 11 01 00; these twelve bytes fill sixteen characters
  // without padding.
  const Case cases[] = {
      {{}, ""},
      {{1, 258}, "AQAAAAIBAAA="},
      {{3001, -4, 70010}, "uQsAAPz///96EQEA"},  // a negative id in two's complement
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BuildHousingObjFeedIds(c.ids), c.text);
  }
}

TEST(HousingRecords, AThumbnailOf30000Base64CharactersIsNotSent) {
  // 22497 bytes make 29996 characters, 22498 bytes 30000.
  const std::vector<uint8_t> fits(22497, 0xAB);
  // Base64 writes four characters for each three bytes begun. 22497 bytes are exactly 7499 groups;
  // one more byte opens group 7500. Lengths move in steps of four, so the two inputs lie on either
  // side of the limit with nothing between.
  const std::vector<uint8_t> tooLong(22498, 0xAB);
  const std::optional<std::string> sent = BuildHousingThumb(fits);
  // The optional is dereferenced below, so the test must stop here if it is empty.
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->size(), 29996u);
  // Decoding back to the same bytes shows that the text is whole and was not cut to fit.
  EXPECT_EQ(engine::crypto::base64_decode(*sent).value(), fits);
  EXPECT_FALSE(BuildHousingThumb(tooLong).has_value());
  // An input far above the limit, 53336 characters once encoded, is refused like one that just
  // reaches it.
  EXPECT_FALSE(BuildHousingThumb(std::vector<uint8_t>(40000, 0)).has_value());

  const std::vector<uint8_t> jpegStart = {0xFF, 0xD8, 0xFF, 0xE0};
  // Four bytes need two padding characters. The leading / shows the standard Base64 alphabet, not
  // the URL one.
  EXPECT_EQ(BuildHousingThumb(jpegStart), "/9j/4A==");
}

}  // namespace
}  // namespace ServerProtocol
