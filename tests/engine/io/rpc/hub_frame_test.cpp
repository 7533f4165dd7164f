// The hub's frames read by shape: answers, errors and events, and what is not a frame.

#include "engine/io/rpc/hub_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::rpc::HubFrame;
using engine::rpc::read_hub_frame;

// Built byte by byte, so the zero bytes in the frames below are kept.
std::string B(std::initializer_list<int> list) {
  std::string out;
  for (int b : list) out.push_back(static_cast<char>(b));
  return out;
}

// The array's length tells the kind: three elements are an answer (message id, method id, result),
// four an error (message id, status, detail, one more value), two an event (method id, argument).
// Fields a kind does not carry read as 0 or "", and so does a nil detail.
TEST(HubFrame, ReadsEachKind) {
  const struct {
    const char* name;
    std::string bytes;
    HubFrame::Kind kind;
    int32_t message_id, method_id, status;
    const char* detail;
  } cases[] = {
      {"answer", B({0x93, 0x02, 0xD2, 0xB6, 0xC4, 0xCC, 0x06, 0xC0}), HubFrame::Kind::Answer, 2,
       -1228616698, 0, ""},
      {"error", B({0x94, 0x03, 0xCD, 0x01, 0xF4, 0xA2, 'n', 'o', 0xC0}), HubFrame::Kind::Error, 3,
       0, 500, "no"},
      {"error without detail", B({0x94, 0x03, 0x05, 0xC0, 0x90}), HubFrame::Kind::Error, 3, 0, 5,
       ""},
      {"event", B({0x92, 0xCE, 0x09, 0x49, 0x3A, 0x48, 0x92, 0x01, 0xA1, 'k'}),
       HubFrame::Kind::Event, 0, 155793992, 0, ""},
  };
  for (const auto& c : cases) {
    auto frame = read_hub_frame(c.bytes);
    ASSERT_TRUE(frame.ok()) << c.name << ": " << frame.error().message;
    EXPECT_EQ(frame.value().kind, c.kind) << c.name;
    EXPECT_EQ(frame.value().message_id, c.message_id) << c.name;
    EXPECT_EQ(frame.value().method_id, c.method_id) << c.name;
    EXPECT_EQ(frame.value().status, c.status) << c.name;
    EXPECT_EQ(frame.value().detail, c.detail) << c.name;
  }
  auto event = read_hub_frame(cases[3].bytes);
  ASSERT_TRUE(event.ok());
  EXPECT_EQ(event.value().payload[1].to_str(), "k") << "the argument stays readable";
}

// "id past 32 bits" holds 4294967296 in a 64-bit form. The event's 0x80000000 is 2147483648, one
// more than int32_t can hold, though it fits an unsigned 32-bit form.
TEST(HubFrame, RefusesWhatIsNotAFrame) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"not an array", B({0x01})},
      {"one element", B({0x91, 0x01})},
      {"five elements", B({0x95, 0x01, 0x02, 0x03, 0x04, 0x05})},
      {"text id", B({0x93, 0xA1, 'x', 0x01, 0xC0})},
      {"id past 32 bits", B({0x93, 0xCF, 0, 0, 0, 1, 0, 0, 0, 0, 0x01, 0xC0})},
      {"event id past 32 bits", B({0x92, 0xCE, 0x80, 0, 0, 0, 0xC0})},
      {"error detail a number", B({0x94, 0x01, 0x02, 0x03, 0xC0})},
      {"truncated", B({0x93, 0x01})},
      {"not MessagePack", B({0xC1})},
  };
  for (const auto& c : cases) EXPECT_FALSE(read_hub_frame(c.bytes).ok()) << c.name;
}

// The argument goes in byte for byte after the header, message id and method id, so the caller
// must pass exactly one encoded value.
TEST(HubFrame, CallsCarryTheirArgumentAsEncoded) {
  EXPECT_EQ(engine::rpc::encode_hub_call(1, -1228616698, B({0xA3, 'a', 'b', 'c'})),
            B({0x93, 0x01, 0xD2, 0xB6, 0xC4, 0xCC, 0x06, 0xA3, 'a', 'b', 'c'}));
}

}  // namespace
