// Reading a query or a form body back into its fields, and the round trip with encode_form.

#include "engine/io/query.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::http::decode_form;
using engine::http::Form;
using engine::http::percent_decode;

// A '+' becomes a space only when the flag is set. An escape needs two hex digits after the '%':
// "%4" and "%zz1" lack them and are copied through unchanged.
TEST(Query, EscapesDecodeAndBrokenOnesStayAsTheyStand) {
  struct Case {
    const char* text;
    bool plusIsSpace;
    const char* decoded;
  } cases[] = {
      {"x%20y", false, "x y"}, {"%3b%3B", false, ";;"}, {"a+b", false, "a+b"},
      {"a+b", true, "a b"},    {"100%", false, "100%"}, {"%4", false, "%4"},
      {"%zz1", false, "%zz1"}, {"%41", false, "A"},     {"", false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(percent_decode(c.text, c.plusIsSpace), c.decoded) << c.text;
}

// Splitting comes before decoding and uses the first '=': "k%3D=v=w" gives the key "k=" and the
// value "v=w". Empty parts are skipped, and repeated keys are kept in order.
TEST(Query, PartsSplitAtAmpersandsInOrder) {
  struct Case {
    const char* text;
    bool plusIsSpace;
    Form fields;
  } cases[] = {
      {"a=1&b=x%20y&", false, {{"a", "1"}, {"b", "x y"}}},
      {"b=x+y&b=2", true, {{"b", "x y"}, {"b", "2"}}},
      {"&&flag&c=", false, {{"flag", ""}, {"c", ""}}},
      {"k%3D=v=w", false, {{"k=", "v=w"}}},
      {"", false, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_form(c.text, c.plusIsSpace), c.fields) << c.text;
}

TEST(Query, AnEncodedFormReadsBackAsItWas) {
  const Form form = {
      {"token", "t/k+1=2"}, {"hpmps", "100000;0;0;0"}, {"name", "a b&c"}, {"empty", ""}};
  // Read with plusIsSpace off, so the round trip holds only if encode_form escapes spaces and does
  // not write them as '+'.
  EXPECT_EQ(decode_form(engine::http::encode_form(form), false), form);
}

}  // namespace
