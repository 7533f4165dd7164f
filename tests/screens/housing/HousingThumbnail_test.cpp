// The saved layout's picture: the capture square centred on the screen, the captured square
// shrunk, encoded and read back at the thumbnail's size with its colours, the length limit of the
// text sent, texts that are no picture read as none, and pictures far larger than the client
// captures refused unread.
#include "screens/housing/HousingThumbnail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "engine/io/crypto.h"

namespace {

namespace T = HousingThumbnail;
using engine::Color;

// The capture: the left half red, the right half green, opaque.
std::unique_ptr<engine::Texture2D> Capture(int size) {
  auto t = std::make_unique<engine::Texture2D>(size, size, false);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      t->set_pixel(x, y, x < size / 2 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
  return t;
}

std::string Base64(const std::string& bytes) {
  return engine::crypto::base64_encode(
      std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
}

TEST(HousingThumbnailTest, ACaptureBecomesASendableTextThatReadsBackAtThumbnailSize) {
  EXPECT_EQ(T::CaptureArea(1080, 1920), (engine::ui::Rect{412, 832, 256, 256}));
  EXPECT_EQ(T::CaptureArea(256, 256), (engine::ui::Rect{0, 0, 256, 256}));
  const std::string text = T::Encode(*Capture(T::kCaptureSize));
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(T::Fits(text));
  ASSERT_TRUE(engine::crypto::base64_decode(text).ok());
  const auto back = T::Read(text);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->width(), 128);
  EXPECT_EQ(back->height(), 128);
  EXPECT_EQ(back->apply_count(), 1);
  EXPECT_TRUE(Near(back->pixel(10, 64), {1, 0, 0, 1}));
  EXPECT_TRUE(Near(back->pixel(118, 64), {0, 1, 0, 1}));
  // A picture of another size is shrunk or stretched to the thumbnail's.
  const auto stretched = T::Read(Base64(Capture(16)->encode_jpeg(90)));
  ASSERT_NE(stretched, nullptr);
  EXPECT_EQ(stretched->width(), 128);
  EXPECT_TRUE(Near(stretched->pixel(120, 5), {0, 1, 0, 1}));
  // The limit: shorter than 30000 characters.
  EXPECT_TRUE(T::Fits(std::string(29999, 'A')));
  EXPECT_FALSE(T::Fits(std::string(30000, 'A')));
}

TEST(HousingThumbnailTest, TextsThatAreNoPictureReadAsNone) {
  const std::string text = Base64(Capture(32)->encode_jpeg(50));
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no Base64", "a picture?"},
      {"Base64 of text", "bm8gc3VjaCBwaWN0dXJl"},
      {"a PNG", Base64(Capture(8)->encode_png())},
      {"cut short", text.substr(0, text.size() / 2 / 4 * 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(T::Read(c.text), nullptr) << c.what;
}

// A strip of that width and height (the left half red).
std::string Strip(int width, int height) {
  engine::Texture2D t(width, height, false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      t.set_pixel(x, y, x < width / 2 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
  return Base64(t.encode_jpeg(50));
}

TEST(HousingThumbnailTest, APictureLargerThanAFewCapturesIsRefusedUnreadAndTheLimitsOneIsRead) {
  const int side = T::kMaxReadSide;
  EXPECT_EQ(side, 4 * T::kCaptureSize);
  const struct {
    const char* what;
    int width, height;
    bool read;
  } cases[] = {
      {"the limit's width", side, 8, true},    {"the limit's height", 8, side, true},
      {"one column more", side + 1, 8, false}, {"one row more", 8, side + 1, false},
      {"far wider", 8 * side, 2, false},
  };
  for (const auto& c : cases) {
    const auto picture = T::Read(Strip(c.width, c.height));
    EXPECT_EQ(picture != nullptr, c.read) << c.what;
    if (picture) EXPECT_EQ(picture->width(), T::kPictureSize) << c.what;
  }
}

}  // namespace
