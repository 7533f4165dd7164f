// JPEG encoding and decoding of textures: a picture comes back the right way up and close to its
// colours with every alpha 1, a higher quality costs more bytes, and bytes that are no whole JPEG
// leave the texture as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/media/texture.h"

namespace {

using engine::Color;
using engine::Texture2D;

// 64 x 64: the bottom half red, the top half blue, a green square in the bottom-left quarter,
// half-transparent everywhere (the JPEG keeps no alpha).
void FillQuarters(Texture2D& t) {
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      Color c = y < t.height() / 2 ? Color{1, 0, 0, 0.5f} : Color{0, 0, 1, 0.5f};
      if (x < t.width() / 4 && y < t.height() / 4) c = {0, 1, 0, 0.5f};
      t.set_pixel(x, y, c);
    }
  }
}

bool Near(Color a, Color b) {
  const float tolerance = 0.1f;
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
         std::fabs(a.b - b.b) < tolerance && a.a == b.a;
}

TEST(JpegTest, PicturesComeBackTheRightWayUpWithoutAlpha) {
  Texture2D t(64, 64, false);
  FillQuarters(t);
  const std::string jpeg = t.encode_jpeg(50);
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
  Texture2D back(1, 1, false);
  ASSERT_TRUE(back.load_jpeg(jpeg));
  EXPECT_EQ(back.width(), 64);
  EXPECT_EQ(back.height(), 64);
  EXPECT_TRUE(Near(back.pixel(4, 4), {0, 1, 0, 1}));    // bottom left: green
  EXPECT_TRUE(Near(back.pixel(40, 20), {1, 0, 0, 1}));  // bottom right: red
  EXPECT_TRUE(Near(back.pixel(20, 56), {0, 0, 1, 1}));  // top: blue
  // PNG and JPEG readers stay apart.
  EXPECT_FALSE(Texture2D(1, 1, false).load_image(jpeg));
  // Quality is clamped to 1..100 and a higher one spends more bytes.
  EXPECT_LT(t.encode_jpeg(-5).size(), t.encode_jpeg(95).size());
  EXPECT_EQ(t.encode_jpeg(500), t.encode_jpeg(100));
  EXPECT_TRUE(Texture2D(0, 0, false).encode_jpeg(50).empty());
}

TEST(JpegTest, BytesThatAreNoCompleteJpegLeaveTheTextureAsItWas) {
  Texture2D source(32, 32, false);
  FillQuarters(source);
  const std::string jpeg = source.encode_jpeg(80);
  std::string no_frame = jpeg;  // the baseline frame marker renamed to an unknown one
  no_frame[no_frame.find("\xFF\xC0") + 1] = '\xCC';
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "not a picture"},
      {"start marker only", jpeg.substr(0, 2)},
      {"header only", jpeg.substr(0, 200)},
      {"truncated", jpeg.substr(0, jpeg.size() * 3 / 4)},
      {"no frame", no_frame},
      {"a PNG", source.encode_png()},
  };
  for (const Case& c : cases) {
    Texture2D t(1, 1, false);
    t.set_pixel(0, 0, {0, 0, 1, 1});
    EXPECT_FALSE(t.load_jpeg(c.bytes)) << c.what;
    EXPECT_EQ(t.width(), 1) << c.what;
    EXPECT_EQ(t.pixel(0, 0), (Color{0, 0, 1, 1})) << c.what;
  }
}

}  // namespace
