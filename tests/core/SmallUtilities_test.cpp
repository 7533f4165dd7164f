/*
 * Checks several small helpers: conversion between text and hex, a reusable timed wait, the
 * exception handler object, and AES encryption of text, byte ranges and streams. The hex and AES
 * tests compare results directly, while the wait is driven by ticking a test world until a
 * sequence has recorded its end times. Encrypted messages carry their own vector in front of the
 * cipher blocks, which explains the sizes and offsets used below.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/Aes.h"
#include "core/CacheWaitForSeconds.h"
#include "core/ExceptionHandler.h"
#include "engine/base/secret.h"
#include "engine/io/crypto.h"
#include "support/SingletonWorld.h"

namespace {

TEST(ExceptionHandlerHex, TextToHexAndBack) {
  struct Case {
    const char* hex;
    const char* text;
  };
  const Case toText[] = {
      {"4142", "AB"},
      {"41G2", "A "},  // a pair that is no hex becomes a space
      {"414", "A"},    // a last odd digit is ignored
      {"4", ""},
      {"", ""},
      {"c3a9", "\xC3\xA9"},    // either case; UTF-8 bytes
      {"FF", "\xEF\xBF\xBD"},  // not UTF-8: U+FFFD
  };
  for (const Case& c : toText) EXPECT_EQ(ExceptionHandler::HexToStr(c.hex), c.text) << c.hex;
  EXPECT_EQ(ExceptionHandler::StrToHex("AB\xC3\xA9"), "4142C3A9");
  EXPECT_EQ(ExceptionHandler::StrToHex(""), "");
  // Unicode here means UTF-16 with the low byte first: A is 0041 and becomes 4100, and U+00E9
  // becomes E900.
  EXPECT_EQ(ExceptionHandler::StrToHex("A\xC3\xA9", TextEncoding::Unicode), "4100E900");
  // The last byte, 42, is only half of a two-byte unit and is dropped.
  EXPECT_EQ(ExceptionHandler::HexToStr("4100E90042", TextEncoding::Unicode), "A\xC3\xA9");
}

class UtilityWorld : public testsupport::SingletonWorld {};

// A component that runs a sequence.
class WaitHost : public engine::Component {};

// Both waits use the same object, so the second lasts its full time only if the first re-armed it.
// The sequence keeps bare pointers, so the wait and the vector must outlive it.
engine::Sequence TwoWaits(CacheWaitForSeconds* wait, std::vector<double>* ends) {
  co_await *wait;
  ends->push_back(engine::World::current()->time().time_d());
  co_await *wait;
  ends->push_back(engine::World::current()->time().time_d());
}

TEST_F(UtilityWorld, OneCachedWaitServesTwoWaitsInARow) {
  CacheWaitForSeconds wait(1.0f);
  std::vector<double> ends;
  WaitHost* host = world().create_object("host")->add_component<WaitHost>();
  host->start(TwoWaits(&wait, &ends));
  // The limit of 200 ticks keeps a wait that never ends from hanging the test; the size check
  // below then fails instead.
  for (int i = 0; i < 200 && ends.size() < 2; ++i) world().tick();
  ASSERT_EQ(ends.size(), 2u);
  // A wait can end only on a frame, so it may run slightly late. The second end time includes the
  // lateness of both waits and gets one frame more of tolerance.
  EXPECT_NEAR(ends[0], 1.0, 2.0 / 60);
  EXPECT_NEAR(ends[1], 2.0, 3.0 / 60);
  EXPECT_FLOAT_EQ(wait.time, 1.0f);  // re-armed for the next wait

  wait.SetTime(0.5f);
  EXPECT_FLOAT_EQ(wait.defaultTime, 0.5f);
  EXPECT_FLOAT_EQ(wait.time, 0.5f);
}

TEST_F(UtilityWorld, TheExceptionHandlerIsOnePersistentObject) {
  ExceptionHandler* handler = ExceptionHandler::Instance();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->object().name(), "ExceptionHandler");
  EXPECT_EQ(ExceptionHandler::Instance(), handler);
  handler->SendLog("dropped");
}

class AesTest : public ::testing::Test {
 protected:
  // The key source is static, so one set by a test would remain for the next. The check that
  // FixedEncrypt fails without a key needs it to be null.
  void TearDown() override { Aes::ConfiguredKey = nullptr; }
  std::vector<uint8_t> key = *engine::crypto::from_hex("000102030405060708090a0b0c0d0e0f");
};

TEST_F(AesTest, TextRoundTripWithAFreshVectorPerMessage) {
  Aes& aes = *Aes::Instance();
  const std::string text = "the same text, twice, longer than one block";
  const std::string a = aes.Encrypt(key, text);
  const std::string b = aes.Encrypt(key, text);
  EXPECT_NE(a, b);  // each message has its own vector
  EXPECT_EQ(aes.Decrypt(key, a), text);
  EXPECT_EQ(aes.Decrypt(key, b), text);
  // Equal beginnings do not show: the first cipher blocks differ.
  const auto ca = *engine::crypto::base64_decode(a);
  const auto cb = *engine::crypto::base64_decode(b);
  EXPECT_NE(std::vector<uint8_t>(ca.begin() + 16, ca.begin() + 32),
            std::vector<uint8_t>(cb.begin() + 16, cb.begin() + 32));

  EXPECT_EQ(aes.Decrypt(key, aes.Encrypt(key, "")), "");
  std::vector<uint8_t> other(16, 9);
  EXPECT_NE(aes.Decrypt(other, a), text);  // wrong key: garbage, or nothing when the padding fails
  // The text forms report failure as an empty string, whereas the byte forms return a result whose
  // ok() is false.
  const std::vector<uint8_t> partial(20, 1);  // a vector and a partial block
  EXPECT_EQ(aes.Decrypt(key, engine::crypto::base64_encode(partial)), "");
  EXPECT_EQ(aes.Decrypt(key, "not base64!"), "");
  EXPECT_EQ(aes.Encrypt(std::vector<uint8_t>(15, 1), text), "");  // a short key
  ASSERT_TRUE(Aes::CreateKey().ok());
  EXPECT_NE(*Aes::CreateKey(), *Aes::CreateKey());
}

TEST_F(AesTest, ByteRangesStreamsAndTheConfiguredKey) {
  Aes& aes = *Aes::Instance();
  const std::vector<uint8_t> data = {1, 2, 3, 4, 5, 6, 7, 8};
  // Offset 2 and count 3 select the values 3, 4 and 5. Padding fills them up to one block of 16
  // bytes, and the vector adds 16 more. Without a count, the range runs to the end of the data.
  auto cipher = aes.Encrypt(key, data, 2, 3);
  ASSERT_TRUE(cipher.ok());
  EXPECT_EQ(cipher->size(), 32u);  // vector and one block
  EXPECT_EQ(*aes.Decrypt(key, *cipher, 0), (std::vector<uint8_t>{3, 4, 5}));
  EXPECT_EQ(*aes.Decrypt(key, *aes.Encrypt(key, data, 5), 0), (std::vector<uint8_t>{6, 7, 8}));
  // Both ranges leave the 8 bytes of data: the first starts at 9, the second would end at 4 + 5 =
  // 9.
  EXPECT_FALSE(aes.Encrypt(key, data, 9).ok());
  EXPECT_FALSE(aes.Encrypt(key, data, 4, 5).ok());

  std::ostringstream out;
  // The stream forms return the stream they were given, or null on failure.
  EXPECT_EQ(aes.Encrypt(key, out, data, 0), &out);
  const std::string written = out.str();
  EXPECT_EQ(written.size(), 32u);
  std::ostringstream back, none;
  const std::vector<uint8_t> bytes(written.begin(), written.end());
  EXPECT_EQ(aes.Decrypt(key, back, bytes, 0), &back);
  EXPECT_EQ(back.str(), std::string(data.begin(), data.end()));
  // Of the 20 bytes, 16 are the vector and 4 remain, which is no whole block. The call must fail
  // before it writes anything to the stream.
  EXPECT_EQ(aes.Decrypt(key, none, bytes, 0, 20), nullptr);  // a partial block
  EXPECT_TRUE(none.str().empty());

  EXPECT_FALSE(aes.FixedEncrypt(data).ok());  // no built-in key
  // A key source that is set but yields no valid hex fails just as a null one does. The 32 hex
  // digits below give the 16 bytes of a usable key.
  Aes::ConfiguredKey = [] { return engine::Secret("not hex"); };
  EXPECT_FALSE(aes.FixedEncrypt(data).ok());
  Aes::ConfiguredKey = [] { return engine::Secret("00112233445566778899aabbccddeeff"); };
  auto fixed = aes.FixedEncrypt(data);
  ASSERT_TRUE(fixed.ok());
  EXPECT_EQ(*aes.FixedDecrypt(*fixed), data);
}

}  // namespace
